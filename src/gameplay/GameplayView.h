#pragma once
#include <glm/vec3.hpp>

#include "config/Enums.h"

namespace vel {

// What the game session asks the screen to show. The UI implements it and
// registers itself while enabled; without a view the game plays on unseen.
class GameplayView {
 public:
  static inline GameplayView* active = nullptr;
  // The registered view, or one that shows nothing.
  static GameplayView& Current() {
    static GameplayView unseen;
    return active ? *active : unseen;
  }

  virtual ~GameplayView() = default;

  virtual void ShowTransition(int /*level*/) {}
  virtual void HideTransition(bool /*hideText*/) {}
  virtual void CreateScoreIncrease(int /*score*/, glm::vec3 /*worldPosition*/) {}
  virtual void CreateSpeechBubble(glm::vec3 /*worldPosition*/) {}
  // The coins are in the wallet already; the view only shows them arriving.
  virtual void CreateIngameFlyingCurrency(glm::vec3 /*worldPosition*/, int /*coins*/) {}
  virtual void ShowIngameActivePowerup(POWERUP /*powerup*/, float /*duration*/) {}
  virtual void HideActivePowerup() {}
  virtual void ShowPowerupBonus(int /*bonus*/, POWERUP /*powerup*/) {}
  virtual void HidePowerupBonus() {}
};

}  // namespace vel
