#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vel::crypto {

// AES-128 in CBC mode with PKCS#7 padding under one fixed key and vector.
class Aes128Cbc {
 public:
  static constexpr std::size_t KEY_SIZE = 16;
  static constexpr std::size_t BLOCK_SIZE = 16;
  using Key = std::array<std::uint8_t, KEY_SIZE>;
  using Vector = std::array<std::uint8_t, BLOCK_SIZE>;

  Aes128Cbc(const Key& key, const Vector& iv);
  ~Aes128Cbc();
  Aes128Cbc(const Aes128Cbc&) = delete;
  Aes128Cbc& operator=(const Aes128Cbc&) = delete;

  // Always a whole number of blocks, at least one.
  std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain) const;
  // Nothing when the length is not a whole number of blocks or the padding is wrong.
  std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> cipher) const;

 private:
  struct Context;
  std::vector<std::uint8_t> Run(std::span<const std::uint8_t> input, bool encrypt, bool& ok) const;

  Key key;
  Vector iv;
  std::unique_ptr<Context> context;
};

}  // namespace vel::crypto
