#pragma once
#include <cstdint>

namespace vel {

// A checksum of what a run has come to: score, level, deliveries, the
// courier's place and power-up, the held item and conveyor, coins, the game
// state and how far the random source has gone. Two plays of one replay agree
// on it frame by frame, or they have gone different ways.
std::uint64_t RunChecksum();

}  // namespace vel
