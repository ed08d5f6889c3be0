/*
 * Builds three full-screen layers on the canvas: a banded transition, a message overlay and a
 * startup cover. The functions only lay out objects and store pointers to them in UIManager, which
 * is how other code reaches the parts to fill or move them. The first two are left inactive with
 * empty texts, while the cover stays active.
 */
#include "config/GameConfig.h"
#include "scenes/CanvasLayouts.h"
#include "scenes/UiLook.h"
#include "ui/UIManager.h"
#include "ui/UiBuild.h"

namespace vel {

namespace {
using namespace ui_look;
constexpr Color TRANSITION_A{0.16f, 0.63f, 0.75f, 1};
constexpr Color TRANSITION_B{0.12f, 0.52f, 0.66f, 1};
}  // namespace

void BuildTransition(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  RectTransform& root = MakeFullRect("Transition", canvas);
  ui.transition = &root.Object();
  for (int i = 0; i < 5; ++i) {
    // Five horizontal bands stacked over the screen, overlapping a little so no seam shows.
    const float low = i / 5.0f, high = (i + 1) / 5.0f;
    // For i = 1 the anchors span 0.2 to 0.4 of the height, and the extra 2 units add one above and
    // one below.
    RectTransform& panel = MakeRect("Panel" + std::to_string(i), root.Object(), {0, low}, {1, high},
                                    {0.5f, 0.5f}, {0, 0}, {0, 2});
    AddImage(panel, i % 2 == 0 ? TRANSITION_A : TRANSITION_B);
    ui.transitionParts[i] = &panel;
  }
  RectTransform& label = MakeRect("Caption", root.Object(), CENTRE, CENTRE, CENTRE, {0, 0}, {700, 170});
  ui.transitionLabel = &AddText(label, "", 120, WHITE);
  ui.transitionLabel->bold = true;
  ui.transitionLabel->shadowColor = SHADOW;
  ui.transitionLabel->wrap = false;
  // Switching the root on shows just the bands until the caption is scaled up.
  label.Object().transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
  root.Object().SetActive(false);
}

void BuildMessageOverlay(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  RectTransform& root = MakeFullRect("MessageOverlay", canvas);
  ui.messageOverlay = &root.Object();
  AddImage(root, {0.05f, 0.1f, 0.2f, 0.8f});
  RectTransform& icon = MakeRect("Icon", root.Object(), CENTRE, CENTRE, CENTRE, {0, 75}, {200, 200});
  ui.messageOverlayIcon = &icon;
  ui.messageOverlayIconLabel = &AddText(icon, "", 130, WHITE);
  // Pinned by its top edge at -60, so longer text grows downwards. The icon's lower edge is at 75
  // - 100 = -25, which leaves 35 units between them.
  RectTransform& label = MakeRect("Text", root.Object(), CENTRE, CENTRE, {0.5f, 1}, {0, -60}, {660, 200});
  ui.messageOverlayLabel = &AddText(label, "", 48, WHITE);
  ui.messageOverlayLabel->bold = true;
  root.Object().SetActive(false);
}

void BuildStartupCover(UIManager& ui, SceneObject& canvas) {
  // Starts fully opaque so the switch from the loading scene is seamless.
  RectTransform& cover = ui_build::MakeFullRect("TransitionOverlay", canvas);
  ui.transitionOverlayRect = &cover;
  ui.transitionOverlayImage = &ui_build::AddImage(cover, Color::From(GameConfig::COLOR_TRANSITION_FULL));
  // Only a look: the main menu can be pressed while it fades.
  ui.transitionOverlayImage->raycastTarget = false;
}

}  // namespace vel
