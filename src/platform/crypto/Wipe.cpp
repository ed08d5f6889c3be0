/*
 * Overwrites a span in place through OpenSSL; its length stays unchanged.
 */
#include "platform/crypto/Wipe.h"

#include <openssl/crypto.h>

namespace vel::crypto {

void Wipe(std::span<std::uint8_t> secret) { OPENSSL_cleanse(secret.data(), secret.size()); }

}  // namespace vel::crypto
