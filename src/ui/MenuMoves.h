#pragma once
#include <string_view>
#include <vector>

#include "config/Enums.h"

namespace vel {

class UIManager;

// Every press that moves the game state between menus.
enum class MenuPress {
  MAIN_MENU_PLAY,
  MAIN_MENU_SETTINGS,
  MAIN_MENU_GIFT,
  COIN_COUNTER,
  EXIT_QUESTION,
  EXIT_NO,
  EXIT_YES,
  PAUSE,
  RESUME,
  CONTINUE_PAY,
  CONTINUE_BACKGROUND,
  CONTINUE_CLOSE,
  GAME_END_PLAY_AGAIN,
  GAME_END_HOME,
  GAME_END_GIFT,
  GIFT_OPEN,
  GIFT_BACK,
  NOTIFICATION_NO,
  NOTIFICATION_YES,
  SETTINGS_CLOSE,
  INVENTORY_BACK,
  AD_CONSENT_OK,
  SCREENRECORD_OPEN,
  SCREENRECORD_CLOSE,
};

// One row of the menus' moves: the states a press acts in, and those in which
// the back button stands for it. A press in any other state does nothing
// more than its click, so presses that overlap cannot leave two menus, or a
// menu and a transition, half shown.
struct MenuMove {
  MenuPress press;
  std::string_view handler;  // the operation the press calls, by name
  void (UIManager::*act)();
  std::vector<GAMESTATE> from;
  std::vector<GAMESTATE> backIn;
};

class MenuMoves {
 public:
  static const std::vector<MenuMove>& All();
  static const MenuMove& Of(MenuPress press);
  static bool Allows(MenuPress press, GAMESTATE state);
  // What the back button does in a state; null when it does nothing.
  static const MenuMove* ForBack(GAMESTATE state);
};

}  // namespace vel
