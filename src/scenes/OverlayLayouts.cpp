/*
 * Builds the layers that cover the play: the banded transition with its caption, the message
 * overlay with its separate note, and the cover shown at startup. Each builder only creates
 * objects and hands their pointers to the UIManager; texts start empty, to be filled through those
 * pointers. The transition, the message and the note start inactive, whereas the startup cover is
 * left active, so it is there as soon as the canvas is shown.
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
  ui.transition.root = &root.Object();
  for (int i = 0; i < 5; ++i) {
    // Five horizontal bands stacked over the screen, overlapping a little so no seam shows.
    const float low = i / 5.0f, high = (i + 1) / 5.0f;
    // The anchors give each band a fifth of the height, and the extra 2 units of height reach 1
    // past either end. Band 2, for example, covers 0.4 to 0.6 of the screen and overlaps bands 1
    // and 3 by 2 units each.
    RectTransform& panel = MakeRect("Panel" + std::to_string(i), root.Object(), {0, low}, {1, high},
                                    {0.5f, 0.5f}, {0, 0}, {0, 2});
    // Bands 0, 2 and 4 get the first colour, 1 and 3 the second, so neighbours always differ.
    AddImage(panel, i % 2 == 0 ? TRANSITION_A : TRANSITION_B);
    ui.transition.panels[i] = &panel;
  }
  RectTransform& label = MakeRect("Caption", root.Object(), CENTRE, CENTRE, CENTRE, {0, 0}, {700, 170});
  ui.transition.label = &AddText(label, "", 120, WHITE);
  ui.transition.label->bold = true;
  ui.transition.label->shadowColor = SHADOW;
  ui.transition.label->wrap = false;
  // Activating the root alone brings up the bands but no readable caption: its scale has to be
  // raised as well.
  label.Object().transform.localScale = GameConfig::VECTOR3_NEAR_ZERO;
  root.Object().SetActive(false);
}

void BuildMessageOverlay(UIManager& ui, SceneObject& canvas) {
  using namespace ui_build;
  RectTransform& root = MakeFullRect("MessageOverlay", canvas);
  ui.message.root = &root.Object();
  AddImage(root, {0.05f, 0.1f, 0.2f, 0.8f});
  RectTransform& icon = MakeRect("Icon", root.Object(), CENTRE, CENTRE, CENTRE, {0, 75}, {200, 200});
  ui.message.icon = &icon;
  ui.message.iconLabel = &AddText(icon, "", 130, WHITE);
  RectTransform& label = MakeRect("Text", root.Object(), CENTRE, CENTRE, {0.5f, 1}, {0, -60}, {660, 200});
  ui.message.label = &AddText(label, "", 48, WHITE);
  ui.message.label->bold = true;
  root.Object().SetActive(false);
  // The note leaves the screen to the player: it takes no touches.
  RectTransform& note = MakeRect("Note", canvas, BOTTOM, BOTTOM, BOTTOM, {0, 20}, {640, 84});
  Image& noteBack = AddImage(note, {0.05f, 0.1f, 0.2f, 0.85f});
  // Half of the note's height of 84, which makes the ends fully round; change both together.
  noteBack.cornerRadius = 42;
  noteBack.raycastTarget = false;
  // The note hangs on the canvas rather than on the overlay's root, so it can be shown while the
  // overlay is hidden.
  ui.message.noteRoot = &note.Object();
  RectTransform& noteText = MakeRect("Text", note.Object(), {0, 0}, {1, 1}, CENTRE, {0, 0}, {-40, 0});
  ui.message.noteLabel = &AddText(noteText, "", 38, WHITE);
  ui.message.noteLabel->bold = true;
  ui.message.noteLabel->wrap = false;
  // Without wrapping, a long note has to fit on one line of 600 units (640 less 20 at each side),
  // so it shrinks instead.
  ui.message.noteLabel->shrinkToFit = true;
  ui.message.noteLabel->raycastTarget = false;
  note.Object().SetActive(false);
}

void BuildStartupCover(UIManager& ui, SceneObject& canvas) {
  // Starts fully opaque so the switch from the loading scene is seamless.
  RectTransform& cover = ui_build::MakeFullRect("TransitionOverlay", canvas);
  ui.transition.coverRect = &cover;
  ui.transition.coverImage = &ui_build::AddImage(cover, Color::From(GameConfig::COLOR_TRANSITION_FULL));
  // Only a look: the main menu can be pressed while it fades.
  ui.transition.coverImage->raycastTarget = false;
}

}  // namespace vel
