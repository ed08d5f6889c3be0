#include "ui/UIManager.h"

#include "config/GameConfig.h"
#include "core/GlobalManager.h"
#include "core/Manager.h"
#include "platform/Tween.h"
#include "pools/PoolManager.h"

namespace vel {

void UIManager::OnEnable() {
  PoolManager::OnPoolsInitialized.Add(this, [this] { ShowMainMenu(); });
  Manager::OnLocalManagersInitialized.Add(this, [this] { FadeOutTransitionOverlay(); });
}

void UIManager::OnDisable() {
  PoolManager::OnPoolsInitialized.Remove(this);
  Manager::OnLocalManagersInitialized.Remove(this);
}

void UIManager::ShowMainMenu() { GlobalManager::Instance().gameState = GAMESTATE::MAIN_MENU; }

void UIManager::FadeOutTransitionOverlay() {
  if (!transitionOverlay) return;
  SceneObject& overlay = transitionOverlay->Object();
  overlay.SetActive(true);
  transitionOverlay->color = Color::From(GameConfig::COLOR_TRANSITION_FULL);
  Tweens::ColorTo(overlay, Color::From(GameConfig::COLOR_TRANSITION_TRANSPARENT), GameConfig::TIME_TRANSITION)
      .SetEase(GameConfig::ANIMATION_TRANSITION)
      .SetOnComplete([&overlay] { overlay.SetActive(false); });
}

}  // namespace vel
