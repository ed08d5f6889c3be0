#pragma once
#include "platform/Routine.h"

namespace vel {

class MessageOverlay;
class SceneObject;
class Text;

// The main menu's games-service button and its caption, which the games
// service writes ("Sign in" or "Sign out"). A sign-in or sign-out the player
// asks for, here or on a button that needs the service, is told in a note.
class SignInButton {
 public:
  explicit SignInButton(MessageOverlay& message) : message(message) {}

  SceneObject* button = nullptr;
  Text* label = nullptr;

  void Clicked();
  // Hidden during a run; it comes back with the main menu.
  void Show() const;
  void Hide() const;
  // Signed out, starts signing in and is true; signed in, false.
  bool SignInFirst();
  // The service's answer to a sign-in, noted when the player asked for it.
  void Answered(bool signedIn);
  // The games service writes the caption from now on; a scene without one leaves it be.
  void HandLabelToService() const;
  // The player may have signed out in the service's own screen while away.
  static Routine WaitAndCheckSignIn();

 private:
  void SignIn();

  MessageOverlay& message;
  bool asked = false;
};

}  // namespace vel
