#pragma once

namespace vel {

class SceneObject;

// The advert-consent popup over the main menu. It must be confirmed: the back
// button does not take it away.
class AdConsentPopup {
 public:
  SceneObject* root = nullptr;

  // Until the player has confirmed it once, starting from the choice the consent manager starts with.
  void ShowIfDue() const;
  void Hide() const;
  bool Showing() const;
};

}  // namespace vel
