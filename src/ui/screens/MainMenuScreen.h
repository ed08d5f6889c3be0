#pragma once

namespace vel {

class SceneObject;
class TimerButton;

// The main menu: Play, and under it a row of the gift button with its
// countdown, settings and the games service's button (its own type,
// SignInButton), centred on the buttons that show.
class MainMenuScreen {
 public:
  static constexpr float ROW_SPACING = 200.0f;

  SceneObject* root = nullptr;
  SceneObject* buttonRow = nullptr;
  TimerButton* giftTimerButton = nullptr;

  void Show(bool on) const;
  // The gift button's countdown reads its words again.
  void UpdateLanguage() const;
  void ArrangeButtonRow() const;
};

}  // namespace vel
