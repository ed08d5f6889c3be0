#include "scenes/UiLook.h"

#include "platform/SceneObject.h"
#include "text/Localize.h"
#include "ui/UiBuild.h"

namespace vel::ui_look {

namespace {
constexpr float CORNER = 36.0f;
constexpr float ICON_SCALE = 1.15f;
}  // namespace

Text& AddLocalizedText(RectTransform& rect, std::string_view key, float fontSize, Color color) {
  Text& label = ui_build::AddText(rect, "", fontSize, color);
  auto& localize = rect.Object().AddComponent<Localize>();
  localize.label = &label;
  localize.key = std::string(key);
  return label;
}

Button& MakeButton(SceneObject& parent, const std::string& handler, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, Color color, std::string_view icon, std::string_view captionKey,
                   float fontSize) {
  using namespace ui_build;
  RectTransform& rect = MakeRect(handler, parent, anchor, anchor, CENTRE, position, size);
  Image& face = AddImage(rect, color);
  face.cornerRadius = std::min(CORNER, size.y * 0.5f);
  auto& button = rect.Object().AddComponent<Button>();
  button.handler = handler;
  const bool captioned = !captionKey.empty();
  if (!icon.empty()) {
    const float iconWidth = captioned ? size.y : size.x;
    RectTransform& iconRect = MakeRect("Icon", rect.Object(), {0, 0}, {0, 1}, {0, 0.5f},
                                       {captioned ? size.y * 0.25f : 0, 0}, {iconWidth, 0});
    Text& glyph = AddText(iconRect, std::string(icon), fontSize * ICON_SCALE, WHITE);
    glyph.raycastTarget = false;
    glyph.wrap = false;
  }
  if (captioned) {
    const float inset = icon.empty() ? 24.0f : size.y * 1.1f;
    RectTransform& captionRect =
        MakeRect("Caption", rect.Object(), {0, 0}, {1, 1}, {0, 0.5f}, {inset, 0}, {-inset - 24.0f, 0});
    captionRect.pivot = {0.5f, 0.5f};
    captionRect.anchoredPosition = {(inset - 24.0f) * 0.5f, 0};
    Text& caption = AddLocalizedText(captionRect, captionKey, fontSize, WHITE);
    caption.bold = true;
    caption.wrap = false;
    caption.raycastTarget = false;
  }
  return button;
}

Image& MakeDimmer(const std::string& name, SceneObject& parent) {
  return ui_build::AddImage(ui_build::MakeFullRect(name, parent), DIM);
}

RectTransform& MakeWindow(const std::string& name, SceneObject& parent, glm::vec2 size,
                          std::string_view titleKey) {
  using namespace ui_build;
  RectTransform& window = MakeRect(name, parent, CENTRE, CENTRE, CENTRE, {0, 0}, size);
  AddImage(window, WINDOW).cornerRadius = CORNER * 1.5f;
  if (!titleKey.empty()) {
    RectTransform& title =
        MakeRect("Title", window.Object(), TOP, TOP, {0.5f, 1}, {0, -40}, {size.x - 80, 100});
    Text& label = AddLocalizedText(title, titleKey, 64, INK);
    label.bold = true;
    label.wrap = false;
    label.raycastTarget = false;
  }
  return window;
}

}  // namespace vel::ui_look
