/*
 * Encrypts and decrypts byte strings through OpenSSL's EVP interface. Both directions go through
 * Run, which sets up the one shared context afresh on each call, so no call chains on from the one
 * before. Because that context is shared, two threads must not use one object at the same time,
 * although the methods are const.
 */
#include "platform/crypto/Aes128Cbc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "platform/crypto/Wipe.h"

namespace vel::crypto {

// The cipher is fetched once and the context reused for every call.
struct Aes128Cbc::Context {
  EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // Both functions accept null, so a half-made context can be freed too.
  ~Context() {
    EVP_CIPHER_CTX_free(ctx);
    EVP_CIPHER_free(cipher);
  }
};

Aes128Cbc::Aes128Cbc(const Key& key_, const Vector& iv_)
    : key(key_), iv(iv_), context(std::make_unique<Context>()) {
  if (!context->cipher || !context->ctx) throw std::runtime_error("AES-128-CBC is not available");
}

Aes128Cbc::~Aes128Cbc() { Wipe(key); }

std::vector<std::uint8_t> Aes128Cbc::Run(std::span<const std::uint8_t> input, bool encrypt, bool& ok) const {
  EVP_CIPHER_CTX* ctx = context->ctx;
  // Padding adds 1 to 16 bytes: 16 bytes of input become 32, and so do 20.
  std::vector<std::uint8_t> output(input.size() + BLOCK_SIZE);
  int written = 0;
  int last = 0;
  // The chain stops at the first failure. The final step writes the padded last block, or checks
  // and strips the padding when decrypting, so its output goes after the bytes already written.
  ok = EVP_CipherInit_ex2(ctx, context->cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) == 1 &&
       EVP_CipherUpdate(ctx, output.data(), &written, input.data(), static_cast<int>(input.size())) == 1 &&
       EVP_CipherFinal_ex(ctx, output.data() + written, &last) == 1;
  output.resize(ok ? static_cast<std::size_t>(written + last) : 0);
  return output;
}

std::vector<std::uint8_t> Aes128Cbc::Encrypt(std::span<const std::uint8_t> plain) const {
  bool ok = false;
  std::vector<std::uint8_t> cipher = Run(plain, true, ok);
  if (!ok) throw std::runtime_error("AES-128-CBC encryption failed");
  return cipher;
}

std::optional<std::vector<std::uint8_t>> Aes128Cbc::Decrypt(std::span<const std::uint8_t> cipher) const {
  // Empty input is refused too, since even an empty text encrypts to 16 bytes.
  if (cipher.empty() || cipher.size() % BLOCK_SIZE != 0) return std::nullopt;
  bool ok = false;
  std::vector<std::uint8_t> plain = Run(cipher, false, ok);
  if (!ok) return std::nullopt;
  return plain;
}

}  // namespace vel::crypto
