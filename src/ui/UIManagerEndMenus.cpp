/*
 * Handles the end of a run: the window that offers a continue, and the game end menu with its
 * buttons. Button handlers that leave a menu ask MayMove first and do nothing more when it
 * refuses. Declining a continue, by tapping off, closing or letting the countdown end, goes
 * through EndContinueInGameEndMenu, and the game state it sets keeps the countdown from ending the
 * run twice.
 */
#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "services/HardwareManager.h"
#include "ui/DesktopLinks.h"
#include "ui/MenuActions.h"
#include "ui/UIManager.h"

namespace vel {

using namespace menu_actions;

// The run is over and saved: the HUD goes and its result shows.
void UIManager::OnRunFinished(const RunResult& run) {
  // Stored before the menu is shown, so that gameEnd holds this run's result when it opens.
  gameEnd.run = run;
  hud.Hide();
  ShowGameEndMenu(false);
}

void UIManager::ShowContinueGameMenu() {
  const Currency coins = DataManager::Instance().GetCurrency(CURRENCY_TYPE::COINS);
  // Without coin data the window isn't opened and the state stays as it was.
  if (coins.type == CURRENCY_TYPE::NONE) return;
  continueMenu.Open(coins);
  GameState::Set(GAMESTATE::CONTINUE_MENU);
  Log(ANALYTICS_EVENT::Continue_Menu);
  continueMenu.StartCountdown([this] {
    // If the state is already LOADING_GAMEEND_MENU, the decline is under way and must not be
    // repeated.
    if (GameState::Current() != GAMESTATE::LOADING_GAMEEND_MENU) EndContinueInGameEndMenu();
  });
}

// The continue is not taken: the HUD and the window go, and the run ends.
void UIManager::EndContinueInGameEndMenu() {
  GameState::Set(GAMESTATE::LOADING_GAMEEND_MENU);
  hud.Hide();
  continueMenu.Hide();
  GameManager::Instance().DeclineContinue();
}

void UIManager::ContinueGameMenuBackgroundClicked() {
  if (!MayMove(MenuPress::CONTINUE_BACKGROUND)) return;
  // A tap outside ends the offer only when TapOffStep returns true; otherwise the window and its
  // countdown carry on.
  if (!continueMenu.TapOffStep()) return;
  continueMenu.StopCountdown();
  EndContinueInGameEndMenu();
}

void UIManager::ContinueGameMenuCloseClicked() {
  // The click sounds before the check, so a refused press is still heard.
  Click(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::CONTINUE_CLOSE)) return;
  continueMenu.StopCountdown();
  EndContinueInGameEndMenu();
}

void UIManager::ContinueGameMenuContinueWithCurrencyClicked() {
  Click(SOUND::BUTTON_CLICK);
  // Only the open window sells a continue, not one still animating out.
  GameManager& game = GameManager::Instance();
  // The order matters: payment is tried only after the move is allowed, so a refused press costs
  // nothing. A failed payment leaves the window open and the countdown running.
  if (!MayMove(MenuPress::CONTINUE_PAY) || !game.PayForContinue()) return;
  // Stopped first, so that the countdown can't decline a continue that has been paid for.
  continueMenu.StopCountdown();
  continueMenu.Hide();
  HardwareManager::Vibrate(Vibration::ImpactLight);
  game.ContinueGame();
  Log(ANALYTICS_EVENT::Game_Continue_With_Currency);
}

void UIManager::ContinueGameMenuContinueWithVideoClicked() { Click(SOUND::BUTTON_CLICK); }

void UIManager::ShowGameEndMenu(bool /*shouldShowVideo: no advert is ever shown*/) {
  gameEnd.Show();
  GameState::Set(GAMESTATE::GAMEEND_MENU);
  Log(ANALYTICS_EVENT::GameEnd_Menu);
}

void UIManager::GameEndMenuPlayAgainClicked() {
  Click(SOUND::BUTTON_CLICK);
  if (!MayMove(MenuPress::GAME_END_PLAY_AGAIN)) return;
  GameState::Set(GAMESTATE::LOADING_PLAY_AGAIN);
  ShowTransition(0);
  HardwareManager::Vibrate(Vibration::ImpactLight);
}

void UIManager::GameEndMenuHomeClicked() {
  Click(SOUND::BACK_BUTTON_CLICK);
  if (!MayMove(MenuPress::GAME_END_HOME)) return;
  GameState::Set(GAMESTATE::LOADING_MAIN_MENU);
  HardwareManager::Vibrate(Vibration::ImpactLight);
  gameEnd.Hide();
  ShowMainMenu();
}

void UIManager::GameEndMenuRateGameClicked() {
  Click(SOUND::BUTTON_CLICK);
  // Opens the store page over the menu, without MayMove or a state change, since the player stays
  // where they are.
  desktop_links::OpenStorePage(message, GameConfig::GAME_BUNDLE_IDENTIFIER);
}

}  // namespace vel
