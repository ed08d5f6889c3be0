#include "ui/screens/PauseScreen.h"

#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "ui/MenuActions.h"

namespace vel {

using namespace menu_actions;

void PauseScreen::Pause() {
  stateToReturnTo = GameState::Current();
  Time::timeScale = 0;
  GameManager::Instance().Pause();
  Tweens::PauseAll();
  // Shown after the tweens are held, so the menu's own pop-in still plays.
  Show(root, true);
  GameState::Set(GAMESTATE::PAUSED);
  Log(ANALYTICS_EVENT::Pause);
}

void PauseScreen::Unpause() {
  Show(root, false);
  GameManager::Instance().Unpause();
  Time::timeScale = 1;
  Tweens::ResumeAll();
  GameState::Set(stateToReturnTo);
  Log(ANALYTICS_EVENT::Unpause);
}

}  // namespace vel
