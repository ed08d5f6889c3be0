/*
 * Keeps the menu rules as one table, which the lookups below search from top to bottom. Each row
 * ties a press to a UIManager method, the states it may act in and the states where the back
 * button triggers it. Nothing here calls a handler or changes the state: callers ask whether a
 * press is allowed, or which row back stands for, and act on the answer.
 */
#include "ui/MenuMoves.h"

#include <algorithm>

#include "ui/UIManager.h"

namespace vel {

namespace {

using G = GAMESTATE;
using P = MenuPress;

// A run can be paused from its countdown and its level transitions as well
// as in play; the back button pauses only in play.
const std::vector<GAMESTATE> IN_RUN{G::PLAYING, G::PLAYING_CONTINUE, G::LOADING_GAMEPLAY,
                                    G::LOADING_PLAY_AGAIN, G::LOADING_NEXT_LEVEL};
// A subset of IN_RUN, so a pause chosen by the back button is one that Allows accepts as well.
const std::vector<GAMESTATE> IN_PLAY{G::PLAYING, G::PLAYING_CONTINUE};
// The gift's back press is accepted in all three states, but its row lists only GIFT_MENU for the
// back button, so back does nothing during OPENING_GIFT.
const std::vector<GAMESTATE> GIFT_SHOWN{G::GIFT_MENU, G::OPENING_GIFT, G::OPENING_GIFT_WITH_VIDEO};

// An empty list holds no state, which is how a row with {} as its last entry opts out of the back
// button.
bool Holds(const std::vector<GAMESTATE>& states, GAMESTATE state) {
  return std::find(states.begin(), states.end(), state) != states.end();
}

}  // namespace

// The table is built on the first call and copies the state lists above. Don't call this from
// another file's static initialisation, where those lists may not have been filled yet.
const std::vector<MenuMove>& MenuMoves::All() {
  // Fields follow MenuMove's order: press, name, method, from, backIn. Keep each backIn state in
  // the same row's from list too, or back would offer a move that Allows refuses.
  static const std::vector<MenuMove> moves{
      {P::MAIN_MENU_PLAY, "MainMenuPlayClicked", &UIManager::MainMenuPlayClicked, {G::MAIN_MENU}, {}},
      {P::MAIN_MENU_SETTINGS,
       "MainMenuSettingsClicked",
       &UIManager::MainMenuSettingsClicked,
       {G::MAIN_MENU},
       {}},
      {P::MAIN_MENU_GIFT, "MainMenuGiftClicked", &UIManager::MainMenuGiftClicked, {G::MAIN_MENU}, {}},
      {P::COIN_COUNTER,
       "CurrencyAmountClicked",
       &UIManager::CurrencyAmountClicked,
       {G::MAIN_MENU, G::GAMEEND_MENU},
       {}},
      {P::EXIT_QUESTION, "ShowExitGameMenu", &UIManager::ShowExitGameMenu, {G::MAIN_MENU}, {G::MAIN_MENU}},
      {P::EXIT_NO, "ExitGameMenuNoClicked", &UIManager::ExitGameMenuNoClicked, {G::EXITGAME_MENU}, {}},
      {P::EXIT_YES,
       "ExitGameMenuYesClicked",
       &UIManager::ExitGameMenuYesClicked,
       {G::EXITGAME_MENU},
       {G::EXITGAME_MENU}},
      {P::PAUSE, "IngamePauseClicked", &UIManager::IngamePauseClicked, IN_RUN, IN_PLAY},
      {P::RESUME, "PauseMenuUnpauseClicked", &UIManager::PauseMenuUnpauseClicked, {G::PAUSED}, {G::PAUSED}},
      {P::CONTINUE_PAY,
       "ContinueGameMenuContinueWithCurrencyClicked",
       &UIManager::ContinueGameMenuContinueWithCurrencyClicked,
       {G::CONTINUE_MENU},
       {}},
      {P::CONTINUE_BACKGROUND,
       "ContinueGameMenuBackgroundClicked",
       &UIManager::ContinueGameMenuBackgroundClicked,
       {G::CONTINUE_MENU},
       {}},
      {P::CONTINUE_CLOSE,
       "ContinueGameMenuCloseClicked",
       &UIManager::ContinueGameMenuCloseClicked,
       {G::CONTINUE_MENU},
       {G::CONTINUE_MENU}},
      {P::GAME_END_PLAY_AGAIN,
       "GameEndMenuPlayAgainClicked",
       &UIManager::GameEndMenuPlayAgainClicked,
       {G::GAMEEND_MENU},
       {}},
      {P::GAME_END_HOME,
       "GameEndMenuHomeClicked",
       &UIManager::GameEndMenuHomeClicked,
       {G::GAMEEND_MENU},
       {G::GAMEEND_MENU}},
      {P::GAME_END_GIFT, "GameEndMenuGiftClicked", &UIManager::GameEndMenuGiftClicked, {G::GAMEEND_MENU}, {}},
      {P::GIFT_OPEN, "GiftMenuOpenGiftClicked", &UIManager::GiftMenuOpenGiftClicked, {G::GIFT_MENU}, {}},
      // Only the gift menu's own button leaves while a gift opens.
      {P::GIFT_BACK, "GiftMenuBackClicked", &UIManager::GiftMenuBackClicked, GIFT_SHOWN, {G::GIFT_MENU}},
      {P::NOTIFICATION_NO,
       "NotificationMenuCloseClicked",
       &UIManager::NotificationMenuCloseClicked,
       {G::NOTIFICATION_MENU},
       {G::NOTIFICATION_MENU}},
      {P::NOTIFICATION_YES,
       "NotificationMenuYesClicked",
       &UIManager::NotificationMenuYesClicked,
       {G::NOTIFICATION_MENU},
       {}},
      {P::SETTINGS_CLOSE,
       "SettingsMenuCloseClicked",
       &UIManager::SettingsMenuCloseClicked,
       {G::SETTINGS_MENU},
       {G::SETTINGS_MENU}},
      {P::INVENTORY_BACK,
       "InventoryBackClicked",
       &UIManager::InventoryBackClicked,
       {G::LOADING_INVENTORY_MENU, G::INVENTORY_MENU},
       {}},
      // The consent popup comes up over the main menu while consent settles.
      {P::AD_CONSENT_OK,
       "AdConsentOkClicked",
       &UIManager::AdConsentOkClicked,
       {G::MAIN_MENU, G::INITIALIZING, G::AD_CONSENT},
       {}},
      // The record button waits on the pause menu.
      {P::SCREENRECORD_OPEN, "ScreenrecordClicked", &UIManager::ScreenrecordClicked, {G::PAUSED}, {}},
      {P::SCREENRECORD_CLOSE,
       "ScreenrecordMenuCloseClicked",
       &UIManager::ScreenrecordMenuCloseClicked,
       {G::SCREENRECORD_MENU},
       {G::SCREENRECORD_MENU}},
  };
  return moves;
}

// Every MenuPress needs a row in the table, because the search result is dereferenced directly.
// Add the row together with the enumerator. The reference points into the static table, so callers
// may keep it.
const MenuMove& MenuMoves::Of(MenuPress press) {
  const std::vector<MenuMove>& moves = All();
  return *std::find_if(moves.begin(), moves.end(), [press](const MenuMove& m) { return m.press == press; });
}

// In LOADING_NEXT_LEVEL, for example, PAUSE is allowed here although ForBack gives null for that
// state.
bool MenuMoves::Allows(MenuPress press, GAMESTATE state) { return Holds(Of(press).from, state); }

// The first row that lists the state wins, so a state should appear in the backIn of one row only;
// otherwise table order decides. PAUSED leads to RESUME, for instance.
const MenuMove* MenuMoves::ForBack(GAMESTATE state) {
  for (const MenuMove& move : All()) {
    if (Holds(move.backIn, state)) return &move;
  }
  // Reached for states such as INVENTORY_MENU, which no row lists for the back button, so callers
  // must check for null before using the row.
  return nullptr;
}

}  // namespace vel
