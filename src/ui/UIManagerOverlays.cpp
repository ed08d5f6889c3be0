/*
 * Hides a change of screen or level behind a sliding cover. ShowTransition slides it in and, once
 * the slide is over, BehindTransitionCover does the work the current game state asks for;
 * HideTransition slides it out and AfterTransition starts what comes next. Both steps read the
 * state when their delay ends, so the LOADING state has to be set by then.
 */
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "platform/Tween.h"
#include "ui/MenuActions.h"
#include "ui/UIManager.h"

namespace vel {

void UIManager::ShowTransition(int level) {
  transition.SlideIn(level);
  Tweens::DelayedCall(&Object(), TransitionScreen::SLIDE_TIME, [this] { BehindTransitionCover(); });
}

void UIManager::BehindTransitionCover() {
  switch (GameState::Current()) {
    case GAMESTATE::LOADING_GAMEPLAY:
      MainMenuToGameplay();
      break;
    case GAMESTATE::LOADING_NEXT_LEVEL:
      menu_actions::Show(hud.tapIndicator, false);
      GameManager::Instance().LevelOverlayVisible();
      break;
    case GAMESTATE::LOADING_PLAY_AGAIN:
      gameEnd.Hide();
      GameManager::Instance().ResetGameArea();
      PrepareRunBehindCover();
      break;
    default:
      // The transition owns its cover: whatever moved the menus meanwhile, it does not stay.
      HideTransition(false);
      break;
  }
}

void UIManager::HideTransition(bool hideText) {
  transition.SlideOut(hideText);
  Tweens::DelayedCall(&Object(), TransitionScreen::SLIDE_TIME, [this] { AfterTransition(); });
}

// A countdown starts only here, with the cover gone from view; any other state just has the cover
// hidden.
void UIManager::AfterTransition() {
  switch (GameState::Current()) {
    case GAMESTATE::LOADING_GAMEPLAY:
    case GAMESTATE::LOADING_PLAY_AGAIN:
      StartRoutine(hud.StartGameCountdown());
      break;
    case GAMESTATE::LOADING_NEXT_LEVEL:
      GameManager::Instance().LevelOverlayHidden();
      break;
    default:
      break;
  }
  transition.Hide();
}

}  // namespace vel
