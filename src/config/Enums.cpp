/*
 * Turns values of the game's enums into their text names. Each Name overload owns a constant table
 * of value and name pairs and hands it, with the value, to one shared template that searches it
 * from front to back. The argument's type picks the overload, and so the table, at compile time.
 * Nothing here changes at run time.
 */
#include "config/Enums.h"

#include <array>
#include <utility>

namespace vel {

namespace {
// Deduces both the enum type and the table length from the array, so one body serves tables of 34,
// 22, 4, 3 and 10 rows. The returned view points at a string literal and stays valid for the whole
// run, so callers may keep it without copying the text.
template <class E, std::size_t N>
std::string_view Lookup(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
  // Compares values instead of using them as an index, so the enum's numbers may have gaps and the
  // rows may stand in any order. If a value is listed twice, the first row wins.
  for (const auto& [v, name] : table) {
    if (v == value) return name;
  }
  // Reached when no row matches, for example for a number cast to the enum that has no entry in
  // the table.
  return "UNKNOWN";
}
}  // namespace

std::string_view Name(GAMESTATE v) {
  using G = GAMESTATE;
  // The length is written by hand and must change with the rows. Too small a number does not
  // compile; too large a one fills the tail with pairs whose value is 0 and whose name is empty.
  static constexpr std::array<std::pair<G, std::string_view>, 34> table{{
      {G::NONE, "NONE"},
      {G::INITIALIZING, "INITIALIZING"},
      {G::LOADING_MAIN_MENU, "LOADING_MAIN_MENU"},
      {G::MAIN_MENU, "MAIN_MENU"},
      {G::LOADING_GAMEPLAY, "LOADING_GAMEPLAY"},
      {G::TUTORIAL, "TUTORIAL"},
      {G::PLAYING, "PLAYING"},
      {G::GAME_END, "GAME_END"},
      {G::LOADING_CONTINUE_MENU, "LOADING_CONTINUE_MENU"},
      {G::CONTINUE_MENU, "CONTINUE_MENU"},
      {G::PLAYING_CONTINUE, "PLAYING_CONTINUE"},
      {G::LOADING_GAMEEND_MENU, "LOADING_GAMEEND_MENU"},
      {G::GAMEEND_MENU, "GAMEEND_MENU"},
      {G::LOADING_GIFT_MENU, "LOADING_GIFT_MENU"},
      {G::GIFT_MENU, "GIFT_MENU"},
      {G::OPENING_GIFT, "OPENING_GIFT"},
      {G::OPENING_GIFT_WITH_VIDEO, "OPENING_GIFT_WITH_VIDEO"},
      {G::SETTINGS_MENU, "SETTINGS_MENU"},
      {G::LOADING_SCREENRECORD_MENU, "LOADING_SCREENRECORD_MENU"},
      {G::SCREENRECORD_MENU, "SCREENRECORD_MENU"},
      {G::LOADING_NOTIFICATION_MENU, "LOADING_NOTIFICATION_MENU"},
      {G::NOTIFICATION_MENU, "NOTIFICATION_MENU"},
      {G::LOADING_INVENTORY_MENU, "LOADING_INVENTORY_MENU"},
      {G::INVENTORY_MENU, "INVENTORY_MENU"},
      {G::LOADING_EXITGAME_MENU, "LOADING_EXITGAME_MENU"},
      {G::EXITGAME_MENU, "EXITGAME_MENU"},
      {G::PAUSED, "PAUSED"},
      {G::RETURNING_TO_GAMEPLAY, "RETURNING_TO_GAMEPLAY"},
      {G::AD, "AD"},
      {G::CROSSPROMO_AD, "CROSSPROMO_AD"},
      {G::LOADING_SETTINGS_MENU, "LOADING_SETTINGS_MENU"},
      {G::AD_CONSENT, "AD_CONSENT"},
      {G::LOADING_NEXT_LEVEL, "LOADING_NEXT_LEVEL"},
      {G::LOADING_PLAY_AGAIN, "LOADING_PLAY_AGAIN"},
  }};
  return Lookup(table, v);
}

std::string_view Name(INGAME_OBJECT v) {
  using O = INGAME_OBJECT;
  // Being static and constexpr, the table is built at compile time, so a call costs only the
  // search.
  static constexpr std::array<std::pair<O, std::string_view>, 22> table{{
      {O::NONE, "NONE"},
      {O::PAVEMENT_END_UP, "PAVEMENT_END_UP"},
      {O::PAVEMENT_MIDDLE, "PAVEMENT_MIDDLE"},
      {O::ROAD_START, "ROAD_START"},
      {O::ROAD_MIDDLE, "ROAD_MIDDLE"},
      {O::ROAD_END, "ROAD_END"},
      {O::CAR_GREEN, "CAR_GREEN"},
      {O::CAR_RED, "CAR_RED"},
      {O::CAR_WHITE, "CAR_WHITE"},
      {O::CAR_TAXI, "CAR_TAXI"},
      {O::COLLECTIBLE_SUPERMODE, "COLLECTIBLE_SUPERMODE"},
      {O::COLLECTIBLE_COIN, "COLLECTIBLE_COIN"},
      {O::PARK, "PARK"},
      {O::RIVER, "RIVER"},
      {O::ROAD_SINGLE, "ROAD_SINGLE"},
      {O::COLLECTIBLE_DOUBLEPOINTS, "COLLECTIBLE_DOUBLEPOINTS"},
      {O::COLLECTIBLE_DRONE, "COLLECTIBLE_DRONE"},
      {O::PAVEMENT_END_DOWN, "PAVEMENT_END_DOWN"},
      {O::DELIVERY_ITEM_POSTPACKAGES, "DELIVERY_ITEM_POSTPACKAGES"},
      {O::DELIVERY_ITEM_FASTFOOD, "DELIVERY_ITEM_FASTFOOD"},
      {O::DELIVERY_ITEM_DOGS, "DELIVERY_ITEM_DOGS"},
      {O::PAVEMENT_DEMO, "PAVEMENT_DEMO"},
  }};
  return Lookup(table, v);
}

std::string_view Name(POWERUP v) {
  static constexpr std::array<std::pair<POWERUP, std::string_view>, 4> table{{
      {POWERUP::NONE, "NONE"},
      {POWERUP::SUPER_POWER, "SUPER_POWER"},
      {POWERUP::DOUBLE_POINTS, "DOUBLE_POINTS"},
      {POWERUP::DRONE, "DRONE"},
  }};
  return Lookup(table, v);
}

std::string_view Name(GAME_CONTINUE v) {
  static constexpr std::array<std::pair<GAME_CONTINUE, std::string_view>, 3> table{{
      {GAME_CONTINUE::NONE, "NONE"},
      {GAME_CONTINUE::WITH_SOFT_CURRENCY, "WITH_SOFT_CURRENCY"},
      {GAME_CONTINUE::WITH_REWARDED_VIDEO, "WITH_REWARDED_VIDEO"},
  }};
  return Lookup(table, v);
}

std::string_view Name(DIRECTION v) {
  using D = DIRECTION;
  static constexpr std::array<std::pair<D, std::string_view>, 10> table{{
      {D::NONE, "NONE"},
      {D::UP, "UP"},
      {D::UP_RIGHT, "UP_RIGHT"},
      {D::RIGHT, "RIGHT"},
      {D::DOWN_RIGHT, "DOWN_RIGHT"},
      {D::DOWN, "DOWN"},
      {D::DOWN_LEFT, "DOWN_LEFT"},
      {D::LEFT, "LEFT"},
      {D::UP_LEFT, "UP_LEFT"},
      {D::CENTER, "CENTER"},
  }};
  return Lookup(table, v);
}

}  // namespace vel
