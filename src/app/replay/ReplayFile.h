#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/replay/Replay.h"
#include "platform/Result.h"

namespace vel::replay_file {

// Far above an hour of window play, far below what would strain memory.
inline constexpr std::size_t MAX_FILE_BYTES = std::size_t{16} << 20;
inline constexpr std::uint64_t MAX_FRAMES = 4'000'000;

// A replay's bytes: a header, the start values, the frames with their input
// and state checks, and a SHA-256 of all that at the end.
std::vector<std::uint8_t> Encode(const Replay& replay);

// Reads bytes of unknown origin: the replay, or why there is none in a
// player's words. gameVersion is the version this program plays; a replay of
// any other is refused.
Result<Replay> Decode(std::span<const std::uint8_t> bytes, const std::string& gameVersion);
Result<Replay> Read(const std::string& path, const std::string& gameVersion);
// Atomically, readable by the owner only.
Status Write(const std::string& path, const Replay& replay);

}  // namespace vel::replay_file
