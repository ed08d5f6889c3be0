/*
 * Settles whether motion is reduced by asking three sources in turn, the first with an answer
 * winning.
 */
#include "services/MotionPreference.h"

#include "data/DataManager.h"

namespace vel {

bool MotionPreference::Reduced() {
  if (reducedForThisRun) return true;
  const MotionChoice choice = DataManager::Exists() ? DataManager::Instance().GetSettingsReduceMotion()
                                                    : MotionChoice::FOLLOW_DESKTOP;
  if (choice != MotionChoice::FOLLOW_DESKTOP) return choice == MotionChoice::REDUCE;
  // An unknown switch does not equal false, so motion then stays on.
  return desktopAnimations == false;
}

void MotionPreference::HearDesktop(std::optional<bool> animations) {
  if (animations == desktopAnimations) return;
  desktopAnimations = animations;
  OnDesktopAnimationsChanged.Raise();
}

}  // namespace vel
