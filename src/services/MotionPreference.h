#pragma once
#include <optional>

#include "platform/Event.h"

namespace vel {

// Whether the game keeps still what it can (the camera's shake, blinking,
// confetti, sliding panels): the one question every part that moves for show
// asks, each frame it needs the answer. --reduced-motion holds it on for a
// run; otherwise the player's saved answer decides, and until the player has
// answered, the desktop's own animations switch does.
class MotionPreference {
 public:
  static bool Reduced();

  // Held on for this run by the command line: neither saved nor shown as the player's answer.
  static inline bool reducedForThisRun = false;
  // The desktop's animations switch as last heard; nothing when there is none to hear.
  static inline std::optional<bool> desktopAnimations;
  // Takes the desktop's switch as now heard, and tells when it moved.
  static void HearDesktop(std::optional<bool> animations);
  static inline Event<> OnDesktopAnimationsChanged;
};

}  // namespace vel
