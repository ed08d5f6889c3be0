/*
 * Composes the bonus text in the caller's string from a fixed start, the number and a closing
 * colour tag.
 */
#include "ui/PowerupBonusLine.h"

#include <algorithm>
#include <string_view>

#include "platform/text/AppendNumber.h"

namespace vel {

namespace {

constexpr std::string_view DRONE_START = "Drone bonus <color=#ffff00>+";
constexpr std::string_view CRASH_START = "Crash bonus <color=#ffff00>+";
constexpr std::string_view END = "</color>";
// Fails the build if the longer start, a number and the end outgrow the room labels reserve.
static_assert(std::max(DRONE_START.size(), CRASH_START.size()) + INT_TEXT_ROOM + END.size() <=
              POWERUP_BONUS_LINE_ROOM);

std::string_view Start(POWERUP powerup) {
  switch (powerup) {
    case POWERUP::DRONE:
      return DRONE_START;
    case POWERUP::SUPER_POWER:
      return CRASH_START;
    default:
      return {};
  }
}

}  // namespace

void WritePowerupBonusLine(std::string& text, int bonus, POWERUP powerup) {
  text.assign(Start(powerup));
  AppendNumber(text, bonus);
  text += END;
}

}  // namespace vel
