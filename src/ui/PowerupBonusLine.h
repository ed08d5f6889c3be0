#pragma once
#include <cstddef>
#include <string>

#include "config/Enums.h"

namespace vel {

// Room for the longest bonus line: a label given this much when it is built
// shows any bonus without the heap.
constexpr std::size_t POWERUP_BONUS_LINE_ROOM = 64;

// The HUD's line for a bonus won under a power-up, "Crash bonus +8" with the
// number in yellow, written over text in place.
void WritePowerupBonusLine(std::string& text, int bonus, POWERUP powerup);

}  // namespace vel
