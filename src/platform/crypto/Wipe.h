#pragma once
#include <cstdint>
#include <span>

namespace vel::crypto {

// Overwrites secret bytes in a way the compiler may not leave out.
void Wipe(std::span<std::uint8_t> secret);

}  // namespace vel::crypto
