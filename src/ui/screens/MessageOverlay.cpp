/*
 * Shows a message with an optional moving icon, and separately a short note that closes itself.
 * The icon moves either by one spin tween or by the HopIcon routine, which keeps starting new
 * tweens, so stopping it takes both StopRoutine and Cancel. The host component runs the routines.
 */
#include "ui/screens/MessageOverlay.h"

#include "config/GameConfig.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/ui/Canvas.h"
#include "ui/IconGlyphs.h"
#include "ui/MenuActions.h"

namespace vel {

namespace {

constexpr glm::vec2 ICON_REST{0.0f, 75.0f};
constexpr float ICON_HOP_HEIGHT = 60.0f;
constexpr float ICON_HOP_UP_TIME = 0.2f;
constexpr float ICON_HOP_DOWN_TIME = 0.4f;
// One hop takes 0.2 up and 0.4 down, which leaves about 0.25 seconds at rest. Keep this above that
// sum, or a new hop starts before the last has landed.
constexpr float ICON_HOP_EVERY = 0.85f;
constexpr float ICON_SPIN_TIME = 1.5f;
constexpr float NOTE_SECONDS = 2.5f;

void MoveIcon(RectTransform& icon, glm::vec2 from, glm::vec2 to, float duration, Ease ease) {
  Tweens::Value(&icon.Object(), glm::vec3(from, 0), glm::vec3(to, 0), duration, [&icon](glm::vec3 p) {
    icon.anchoredPosition = glm::vec2(p);
  }).SetEase(ease);
}

}  // namespace

void MessageOverlay::Show(const std::string& text, bool showIcon, std::string_view iconGlyph, bool autoClose,
                          bool iconRotate) {
  if (!root) return;
  if (label) label->text = text;
  root->SetActive(true);
  // Stopped before the icon is touched, or the earlier message's hop would go on moving it.
  host.StopRoutine(iconHop);
  if (icon) {
    SceneObject& iconObject = icon->Object();
    // Read before Cancel, which ends the very tweens it asks about.
    const bool wasMoving = Tweens::IsTweening(iconObject);
    Tweens::Cancel(iconObject);
    if (showIcon) {
      if (iconLabel) iconLabel->text = iconGlyph;
      iconObject.SetActive(true);
      icon->anchoredPosition = ICON_REST;
      iconObject.transform.localRotation = GameConfig::QUATERNION_IDENTITY;
      if (iconRotate) {
        Tweens::RotateBy(iconObject, {0, 0, -360.0f}, ICON_SPIN_TIME).SetRepeat(0);
      } else {
        iconHop = host.StartRoutine(HopIcon());
      }
    } else {
      if (wasMoving) icon->anchoredPosition = ICON_REST;
      iconObject.SetActive(false);
    }
  }
  if (autoClose) host.StartRoutine(WaitAndHide());
}

// Needs an icon, which Show has checked before starting it. The wait comes first, so the icon
// rests before its first hop.
Routine MessageOverlay::HopIcon() {
  RectTransform& hopping = *icon;
  const glm::vec2 top = ICON_REST + glm::vec2(0.0f, ICON_HOP_HEIGHT);
  while (true) {
    co_await WaitSeconds{ICON_HOP_EVERY};
    hopping.anchoredPosition = ICON_REST;
    MoveIcon(hopping, ICON_REST, top, ICON_HOP_UP_TIME, Ease::OUT_QUAD);
    // The fall is timed to begin as the rise ends, since both write the same position.
    Tweens::DelayedCall(&hopping.Object(), ICON_HOP_UP_TIME, [&hopping, top] {
      MoveIcon(hopping, top, ICON_REST, ICON_HOP_DOWN_TIME, Ease::OUT_BOUNCE);
    });
  }
}

// Neither kept nor cancelled: an earlier message's wait also closes a later one.
Routine MessageOverlay::WaitAndHide() {
  co_await WaitSeconds{GameConfig::TIME_MESSAGE_OVERLAY_AUTOCLOSE};
  Hide();
}

void MessageOverlay::Hide() {
  host.StopRoutine(iconHop);
  if (icon) Tweens::Cancel(icon->Object());
  if (root) root->SetActive(false);
}

bool MessageOverlay::Showing() const { return menu_actions::Showing(root); }

void MessageOverlay::SayNotOpened(std::string_view key) {
  std::string text = menu_actions::Localized(key);
  // Joined before Show replaces the label's text: with "A" up and "B" to say, the overlay reads A,
  // a blank line, then B.
  if (Showing() && label && !label->text.empty()) text = label->text + "\n\n" + text;
  Show(text, true, icons::ICON_ERROR, true, false);
}

void MessageOverlay::ShowNote(const std::string& text) {
  if (!noteRoot) return;
  menu_actions::SetText(noteLabel, text);
  noteRoot->SetActive(true);
  // The note's wait is kept, unlike the overlay's, so a new note gets its full time.
  host.StopRoutine(noteWait);
  noteWait = host.StartRoutine(WaitAndHideNote());
}

bool MessageOverlay::NoteShowing() const { return menu_actions::Showing(noteRoot); }

Routine MessageOverlay::WaitAndHideNote() {
  co_await WaitSeconds{NOTE_SECONDS};
  menu_actions::Show(noteRoot, false);
}

}  // namespace vel
