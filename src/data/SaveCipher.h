#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "platform/crypto/Aes128Cbc.h"

namespace vel {

// The save file's cipher: key and vector are the first 32 bytes of
// PBKDF2-HMAC-SHA1 (50 iterations) over the password and salt.
std::unique_ptr<crypto::Aes128Cbc> MakeSaveCipher(std::span<const std::uint8_t> password,
                                                  std::span<const std::uint8_t> salt);

// The cipher of this build's save password and salt, derived on first use.
const crypto::Aes128Cbc& SaveCipher();

}  // namespace vel
