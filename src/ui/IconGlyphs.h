#pragma once
#include <string_view>

namespace vel::icons {

// The icon font's characters: each of the game's glyph letters drawn with the
// Font Awesome character that shows the same thing. The letter is given for
// every icon, as the game's icon table names it.
inline constexpr std::string_view ICON_ACHIEVEMENTS = "\uf091";              // a: trophy
inline constexpr std::string_view ICON_BACK = "\uf060";                      // c: arrow left
inline constexpr std::string_view ICON_CLOSE = "\uf00d";                     // e: cross
inline constexpr std::string_view ICON_ERROR = "\uf06a";                     // f: exclamation in a circle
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
// The screen-record button and menu, and the button that plays a run again.
inline constexpr std::string_view ICON_RECORD = "\uf111";             // C: filled circle
inline constexpr std::string_view ICON_STOP = "\uf04d";               // square
inline constexpr std::string_view ICON_LIVESTREAM = "\uf2ce";         // w: broadcast
inline constexpr std::string_view ICON_FACECAM_ON = "\uf030";         // i: camera
inline constexpr std::string_view ICON_FACECAM_OFF = "\uf030\u00d7";  // h: camera crossed
inline constexpr std::string_view ICON_MICROPHONE_ON = "\uf130";      // s: microphone
inline constexpr std::string_view ICON_MICROPHONE_OFF = "\uf131";     // t: microphone struck out
inline constexpr std::string_view ICON_REPLAY = "\uf008";             // film strip
// The settings window's toggles; an icon font without crossed-out music, sound
// or phone shows the plain one followed by a cross.
inline constexpr std::string_view ICON_MUSIC_ON = "\uf001";             // q: note
inline constexpr std::string_view ICON_MUSIC_OFF = "\uf001\u00d7";      // r: note crossed
inline constexpr std::string_view ICON_SOUNDS_ON = "\uf028";            // K: loud speaker
inline constexpr std::string_view ICON_SOUNDS_OFF = "\uf026\u00d7";     // I: speaker crossed
inline constexpr std::string_view ICON_NOTIFICATION_ON = "\uf0f3";      // o: bell
inline constexpr std::string_view ICON_NOTIFICATION_OFF = "\uf1f6";     // p: bell struck out
inline constexpr std::string_view ICON_VIBRATION_ON = "\uf10b";         // O: phone
inline constexpr std::string_view ICON_VIBRATION_OFF = "\uf10b\u00d7";  // N: phone crossed
inline constexpr std::string_view ICON_FACEBOOK = "\uf09a";             // g
inline constexpr std::string_view ICON_TWITTER = "\uf099";              // M
inline constexpr std::string_view ICON_INSTAGRAM = "\uf16d";            // z
// The settings window's own buttons.
inline constexpr std::string_view ICON_LANGUAGE = "\uf1ab";
inline constexpr std::string_view ICON_CREDITS = "\uf05a";
inline constexpr std::string_view ICON_WEBSITE = "\uf0ac";
inline constexpr std::string_view ICON_MORE_GAMES = "\uf290";
inline constexpr std::string_view ICON_PRIVACY_POLICY = "\uf132";
inline constexpr std::string_view ICON_COMFORT = "\uf1de";  // sliders

}  // namespace vel::icons
