/*
 * Derives the AES-128-CBC cipher for save records from a password and salt, and shares one lazily
 * built instance with the storage code.
 */
#include "data/SaveCipher.h"

#include <algorithm>

#include "SaveSecrets.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/Wipe.h"

namespace vel {

namespace {
// Part of the file format: another count derives another key and vector, so existing saves would
// no longer decrypt.
constexpr int ITERATIONS = 50;
}

std::unique_ptr<crypto::Aes128Cbc> MakeSaveCipher(std::span<const std::uint8_t> password,
                                                  std::span<const std::uint8_t> salt) {
  using crypto::Aes128Cbc;
  std::vector<std::uint8_t> derived =
      crypto::Pbkdf2HmacSha1(password, salt, ITERATIONS, Aes128Cbc::KEY_SIZE + Aes128Cbc::BLOCK_SIZE);
  Aes128Cbc::Key key{};
  Aes128Cbc::Vector iv{};
  std::copy_n(derived.begin(), key.size(), key.begin());
  // Bytes 0 to 15 of the derived block are the key, 16 to 31 the vector.
  std::copy_n(derived.begin() + Aes128Cbc::KEY_SIZE, iv.size(), iv.begin());
  auto cipher = std::make_unique<Aes128Cbc>(key, iv);
  crypto::Wipe(derived);
  crypto::Wipe(key);
  return cipher;
}

const crypto::Aes128Cbc& SaveCipher() {
  static const std::unique_ptr<crypto::Aes128Cbc> cipher =
      MakeSaveCipher(save_secrets::PASSWORD, save_secrets::SALT);
  return *cipher;
}

}  // namespace vel
