#pragma once

namespace vel {

// The M key: music and sound off together, and on again as they were.
class MuteKey {
 public:
  struct Switches {
    bool music = false, sound = false;
    bool operator==(const Switches&) const = default;
  };

  // Which of the two settings toggles a press turns, given how they stand:
  // those on when either is; when both are off, those that were on at the
  // last mute (both, before any).
  Switches TogglesFor(Switches now);

 private:
  Switches beforeMute{true, true};
};

}  // namespace vel
