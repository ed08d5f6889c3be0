/*
 * Derives a key with a single OpenSSL call that fills a vector already sized to the wanted length,
 * so the caller gets either all the bytes or an exception.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace vel::crypto {

std::vector<std::uint8_t> Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                         std::span<const std::uint8_t> salt, int iterations,
                                         std::size_t length) {
  std::vector<std::uint8_t> derived(length);
  // Password and salt go in with explicit lengths, so zero bytes inside them count.
  const int ok = PKCS5_PBKDF2_HMAC(
      reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()), salt.data(),
      static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length), derived.data());
  // Only an allocation failure inside libcrypto gets here.
  if (ok != 1) throw std::runtime_error("PBKDF2 failed");
  return derived;
}

}  // namespace vel::crypto
