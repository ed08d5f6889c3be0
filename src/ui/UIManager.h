#pragma once
#include "core/GenericSingleton.h"
#include "platform/ui/Canvas.h"

namespace vel {

// Moves the game state between menus.
class UIManager : public GenericSingleton<UIManager> {
 public:
  // Set by the main scene: the full-screen cover that fades out after start-up.
  Image* transitionOverlay = nullptr;

 protected:
  void Init() override { initialized = true; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowMainMenu();
  void FadeOutTransitionOverlay();
};

}  // namespace vel
