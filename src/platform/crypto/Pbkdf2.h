#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace vel::crypto {

// PBKDF2 with HMAC-SHA1 (RFC 2898): length bytes of the derived stream.
std::vector<std::uint8_t> Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                         std::span<const std::uint8_t> salt, int iterations,
                                         std::size_t length);

}  // namespace vel::crypto
