/*
 * Chooses which settings one key press flips, remembering the pair in beforeMute.
 */
#include "ui/MuteKey.h"

namespace vel {

MuteKey::Switches MuteKey::TogglesFor(Switches now) {
  if (now.music || now.sound) {
    beforeMute = now;
    return now;
  }
  return beforeMute;
}

}  // namespace vel
