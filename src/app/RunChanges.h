#pragma once
#include <cstdint>

#include "platform/Event.h"
#include "platform/Result.h"

namespace vel {

// A change a scenario script makes to a run that no input of a player could:
// the wallet set to an amount, a car run into the courier. A replay keeps
// each one at its frame and makes it again there, so a scripted run plays
// back the way it went.
struct RunChange {
  enum class Kind : std::uint8_t { SET_COINS = 0, CRASH = 1 };
  static constexpr Kind LAST_KIND = Kind::CRASH;
  Kind kind = Kind::SET_COINS;
  std::int64_t amount = 0;  // SET_COINS: the wallet's new amount
  bool operator==(const RunChange&) const = default;
};

namespace run_changes {

// Each change made, after it was made.
inline Event<const RunChange&> OnMade;

// Makes the change between two frames, or says why it cannot be made now.
Status Make(const RunChange& change);

}  // namespace run_changes

}  // namespace vel
