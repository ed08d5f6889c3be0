#pragma once
#include "platform/Routine.h"

namespace vel {

class Component;
class SceneObject;

// The advert-consent popup over the main menu. It must be confirmed: the back
// button does not take it away. Once the popup can be read, back quits the
// game there, as it does in the consent state.
class AdConsentPopup {
 public:
  explicit AdConsentPopup(Component& host) : host(host) {}

  SceneObject* root = nullptr;

  // Until the player has confirmed it once, starting from the choice the consent manager starts with.
  void ShowIfDue();
  void Hide() const;
  bool Showing() const;
  // The back button while the popup shows; true when it took it.
  bool TookBackButton() const;

 private:
  Routine WaitTillReadable();

  Component& host;
  bool readable = false;
};

}  // namespace vel
