#pragma once

namespace vel {

class SceneObject;
class TimerButton;

// The main menu: Play, the gift button with its countdown, settings and the
// games service's button (its own type, SignInButton).
class MainMenuScreen {
 public:
  SceneObject* root = nullptr;
  TimerButton* giftTimerButton = nullptr;

  void Show(bool on) const;
  // The gift button's countdown reads its words again.
  void UpdateLanguage() const;
};

}  // namespace vel
