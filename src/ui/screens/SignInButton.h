#pragma once
#include "platform/Routine.h"

namespace vel {

class SceneObject;
class Text;

// The main menu's games-service button and its caption, which the games
// service writes ("Sign in" or "Sign out").
class SignInButton {
 public:
  SceneObject* button = nullptr;
  Text* label = nullptr;

  void Clicked() const;
  void Hide() const;
  // The games service writes the caption from now on; a scene without one leaves it be.
  void HandLabelToService() const;
  // The player may have signed out in the service's own screen while away.
  static Routine WaitAndCheckSignIn();
};

}  // namespace vel
