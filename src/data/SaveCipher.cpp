/*
 * Stretches a password and salt into one run of bytes, splits it into AES key and initial vector,
 * and builds the cipher from them. SaveCipher does this once and shares the result.
 */
#include "data/SaveCipher.h"

#include <algorithm>

#include <openssl/crypto.h>

#include "SaveSecrets.h"
#include "platform/crypto/Pbkdf2.h"

namespace vel {

namespace {
// Changing this changes the derived key, so existing saves would no longer decrypt.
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
  std::copy_n(derived.begin() + Aes128Cbc::KEY_SIZE, iv.size(), iv.begin());
  auto cipher = std::make_unique<Aes128Cbc>(key, iv);
  // Unlike a plain memset, this wipe is not optimized away when the buffers are about to go.
  OPENSSL_cleanse(derived.data(), derived.size());
  OPENSSL_cleanse(key.data(), key.size());
  return cipher;
}

const crypto::Aes128Cbc& SaveCipher() {
  static const std::unique_ptr<crypto::Aes128Cbc> cipher =
      MakeSaveCipher(save_secrets::PASSWORD, save_secrets::SALT);
  return *cipher;
}

}  // namespace vel
