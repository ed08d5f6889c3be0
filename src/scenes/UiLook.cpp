/*
 * Builds the shared pieces of the menus: translated labels, buttons, dimmers, popups and windows.
 * Each function makes its rectangles and components under the given parent and returns a reference
 * for the caller to adjust further. Button captions and window titles go through AddLocalizedText,
 * and a popup gets its background from MakeDimmer. No state is kept here between calls.
 */
#include "scenes/UiLook.h"

#include "platform/SceneObject.h"
#include "text/Localize.h"
#include "ui/Popup.h"
#include "ui/UiBuild.h"

namespace vel::ui_look {

namespace {
constexpr float CORNER = 36.0f;
constexpr float ICON_SCALE = 1.15f;
// Wider than this many heights: icon and caption side by side.
constexpr float WIDE_BUTTON = 2.6f;
}  // namespace

// The label starts empty; its text is left to the Localize component on the same object, which
// holds the label and the key. The key is copied into a string, so the caller's view need only
// last for the call.
Text& AddLocalizedText(RectTransform& rect, std::string_view key, float fontSize, Color color) {
  Text& label = ui_build::AddText(rect, "", fontSize, color);
  auto& localize = rect.Object().AddComponent<Localize>();
  localize.label = &label;
  localize.key = std::string(key);
  return label;
}

// The handler name is used twice, as the object's name in the scene and as the operation the
// button calls.
Button& MakeButton(SceneObject& parent, const std::string& handler, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, Color color, std::string_view icon, std::string_view captionKey,
                   float fontSize) {
  using namespace ui_build;
  RectTransform& rect = MakeRect(handler, parent, anchor, anchor, CENTRE, position, size);
  Image& face = AddImage(rect, color);
  // Capped at half the height, so a button 60 high gets corners of 30 and one 100 high gets the
  // full 36.
  face.cornerRadius = std::min(CORNER, size.y * 0.5f);
  auto& button = rect.Object().AddComponent<Button>();
  button.handler = handler;
  const bool captioned = !captionKey.empty();
  // Wide buttons put the icon left of the caption, narrow ones above it.
  const bool stacked = captioned && !icon.empty() && size.x < size.y * WIDE_BUTTON;
  if (!icon.empty()) {
    // Alone, the icon fills the button. Stacked, it takes the upper 55 percent; beside a caption,
    // it takes a column from 0.2 to 1.0 heights from the left edge. A 200 by 100 button is
    // stacked, as 200 is below 260; a 300 by 100 one is not.
    RectTransform& iconRect =
        !captioned ? MakeFullRect("Icon", rect.Object())
        : stacked  ? MakeRect("Icon", rect.Object(), {0, 0.45f}, {1, 1}, CENTRE, {0, -6}, {0, 0})
                   : MakeRect("Icon", rect.Object(), {0, 0}, {0, 1}, {0, 0.5f}, {size.y * 0.2f, 0},
                              {size.y * 0.8f, 0});
    Text& glyph = AddText(iconRect, std::string(icon), stacked ? fontSize : fontSize * ICON_SCALE, WHITE);
    glyph.raycastTarget = false;
    glyph.wrap = false;
  }
  if (captioned) {
    // Left edge of a side-by-side caption, where the icon column ends; the right margin stays 20.
    // For a 400 by 100 button with an icon, left is 100, the centre shifts by 40 and the width is
    // 280, so the caption spans 100 to 380.
    const float left = icon.empty() || stacked ? 20.0f : size.y;
    RectTransform& captionRect =
        stacked ? MakeRect("Caption", rect.Object(), {0, 0}, {1, 0.45f}, CENTRE, {0, 8}, {-24, 0})
                : MakeRect("Caption", rect.Object(), {0, 0}, {1, 1}, CENTRE, {(left - 20.0f) * 0.5f, 0},
                           {-left - 20.0f, 0});
    Text& caption = AddLocalizedText(captionRect, captionKey, stacked ? fontSize * 0.8f : fontSize, WHITE);
    caption.bold = true;
    caption.wrap = false;
    caption.shrinkToFit = true;
    caption.raycastTarget = false;
  }
  return button;
}

Image& MakeDimmer(const std::string& name, SceneObject& parent) {
  return ui_build::AddImage(ui_build::MakeFullRect(name, parent), DIM);
}

Popup& MakePopup(const std::string& name, SceneObject& canvas) {
  RectTransform& root = ui_build::MakeFullRect(name, canvas);
  auto& popup = root.Object().AddComponent<Popup>();
  Image& background = MakeDimmer("Background", root.Object());
  popup.popupBackgroundImage = &background;
  popup.popupBackgroundRect = background.Object().GetComponent<RectTransform>();
  // OUT_BACK runs a little past full size before settling; IN_BACK mirrors that on the way out.
  popup.easingIn = Ease::OUT_BACK;
  popup.easingOut = Ease::IN_BACK;
  return popup;
}

RectTransform& MakeWindow(const std::string& name, SceneObject& parent, glm::vec2 size,
                          std::string_view titleKey) {
  using namespace ui_build;
  RectTransform& window = MakeRect(name, parent, CENTRE, CENTRE, CENTRE, {0, 0}, size);
  AddImage(window, WINDOW).cornerRadius = CORNER * 1.5f;
  if (!titleKey.empty()) {
    // The title box keeps 40 units free on each side, so a window 600 wide gives it 520. With an
    // empty key no title object is made.
    RectTransform& title =
        MakeRect("Title", window.Object(), TOP, TOP, {0.5f, 1}, {0, -40}, {size.x - 80, 100});
    Text& label = AddLocalizedText(title, titleKey, 64, INK);
    label.bold = true;
    label.wrap = false;
    label.shrinkToFit = true;
    label.raycastTarget = false;
  }
  return window;
}

}  // namespace vel::ui_look
