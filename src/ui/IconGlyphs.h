#pragma once
#include <string_view>

namespace vel::icons {

// The icon font's characters: each of the game's glyph letters drawn with the
// Font Awesome character that shows the same thing. The letter is given for
// every icon, as the game's icon table names it.
inline constexpr std::string_view ICON_ACHIEVEMENTS = "\uf091";              // a: trophy
inline constexpr std::string_view ICON_BACK = "\uf060";                      // c: arrow left
inline constexpr std::string_view ICON_CLOSE = "\uf00d";                     // e: cross
inline constexpr std::string_view ICON_FINGER = "\uf25a";                    // j: pointing hand
inline constexpr std::string_view ICON_FINGER_TAP = "\uf0a6";                // l: hand tapping up
inline constexpr std::string_view ICON_GIFT = "\uf06b";                      // k: gift
inline constexpr std::string_view ICON_HOME = "\uf015";                      // m: house
inline constexpr std::string_view ICON_OK = "\uf00c";                        // n: tick
inline constexpr std::string_view ICON_LOADING = "\uf110";                   // v: spinner
inline constexpr std::string_view ICON_LEADERBOARDS = "\uf080";              // x: bar chart
inline constexpr std::string_view ICON_INVENTORY = "\uf1b2";                 // y: cube
inline constexpr std::string_view ICON_PAUSE = "\uf04c";                     // A: pause
inline constexpr std::string_view ICON_PLAY = "\uf04b";                      // B: play
inline constexpr std::string_view ICON_LOCK = "\uf023";                      // the inventory's lock
inline constexpr std::string_view ICON_SETTINGS = "\uf013";                  // F: cog
inline constexpr std::string_view ICON_SHARE = "\uf1e0";                     // G: share
inline constexpr std::string_view ICON_STAR = "\uf005";                      // J: star
inline constexpr std::string_view ICON_WATCH_REWARDED_AD = "\uf03d";         // P: video camera
inline constexpr std::string_view ICON_GOOGLE_PLAY_ACHIEVEMENTS = "\uf091";  // Q: trophy
inline constexpr std::string_view ICON_GOOGLE_PLAY_GAMES = "\uf11b";         // R: gamepad
inline constexpr std::string_view ICON_GOOGLE_PLAY_LEADERBOARDS = "\uf080";  // S: bar chart
inline constexpr std::string_view ICON_QUIT = "\uf08b";                      // the exit question's door

}  // namespace vel::icons
