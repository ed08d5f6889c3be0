#pragma once

namespace vel {

// The player's answer to "Reduce motion", as the save keeps it. A save
// without the key, or with a number it does not know, follows the desktop.
enum class MotionChoice : int { FOLLOW_DESKTOP = 0, REDUCE = 1, FULL = 2 };

inline MotionChoice MotionChoiceFromSaved(int saved) {
  return saved == static_cast<int>(MotionChoice::REDUCE) || saved == static_cast<int>(MotionChoice::FULL)
             ? static_cast<MotionChoice>(saved)
             : MotionChoice::FOLLOW_DESKTOP;
}

}  // namespace vel
