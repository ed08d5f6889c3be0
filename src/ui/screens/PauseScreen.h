#pragma once
#include "config/Enums.h"

namespace vel {

class SceneObject;

// The pause menu. Pausing holds game time and every tween; resuming gives back
// the state the game was paused in.
class PauseScreen {
 public:
  SceneObject* root = nullptr;
  // Holds a value only between Pause and Unpause.
  GAMESTATE stateToReturnTo = GAMESTATE::NONE;

  void Pause();
  void Unpause();
};

}  // namespace vel
