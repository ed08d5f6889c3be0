#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace vel::crypto {

using Sha256Digest = std::array<std::uint8_t, 32>;

// SHA-256 of bytes: a file's check that damage of any kind shows.
Sha256Digest Sha256(std::span<const std::uint8_t> bytes);

}  // namespace vel::crypto
