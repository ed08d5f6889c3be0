/*
 * Checks key derivation and AES-128 in CBC mode against published vectors, then the cipher's
 * padding and its refusals. The vectors are written in hex and turned into bytes by FromHex. The
 * cipher tests share a fixture with one fixed key and initialization vector, so their results are
 * the same on every run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Pbkdf2.h"

namespace vel::crypto {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes two digits for each byte, so "0c60" gives 12 and 96. A last digit without a partner is
// dropped, and text that does not start as a hex number makes std::stoi throw.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(Pbkdf2Test, MatchesPublishedHmacSha1Vectors) {
  struct Case {
    std::string password;
    std::string salt;
    int iterations;
    std::string derived;
  };
  // RFC 6070
  const Case cases[] = {
      {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
      {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
      {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
       "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
  };
  // The expected bytes also set the length asked for. The first three cases want 20 bytes, one
  // SHA-1 output; the last wants 25, so a second block has to be derived and cut short.
  for (const Case& c : cases) {
    const Bytes expected = FromHex(c.derived);
    EXPECT_EQ(expected, Pbkdf2HmacSha1(Text(c.password), Text(c.salt), c.iterations, expected.size()))
        << c.password << " / " << c.iterations;
  }
}

class Aes128CbcTest : public ::testing::Test {
 protected:
  static Aes128Cbc::Key Key() {
    Aes128Cbc::Key key{};
    const Bytes bytes = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
  }
  // The bytes 0 to 15 in order, the vector that goes with the published example.
  static Aes128Cbc::Vector Iv() {
    Aes128Cbc::Vector iv{};
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(i);
    return iv;
  }
  Aes128Cbc cipher{Key(), Iv()};
};

// The 32 plain bytes already fill two blocks, yet a padding block follows, giving 48. Only the
// first 32 are compared with the published text, which has no padding.
TEST_F(Aes128CbcTest, MatchesTheNistCbcVectorAndPadsAWholeBlock) {
  // NIST SP 800-38A F.2.1, first two blocks; PKCS#7 then adds one block of 0x10.
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  const Bytes encrypted = cipher.Encrypt(plain);
  ASSERT_EQ(48u, encrypted.size());
  EXPECT_EQ(FromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"),
            Bytes(encrypted.begin(), encrypted.begin() + 32));
  EXPECT_EQ(plain, cipher.Decrypt(encrypted));
}

TEST_F(Aes128CbcTest, CiphertextIsWholeBlocksForEveryLength) {
  // Padding adds 1 to 16 bytes: length 15 gives 16, length 16 gives 32, and 1000 gives 63 blocks
  // or 1008 bytes.
  for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 1000u}) {
    const Bytes plain(length, 0xA5);
    const Bytes encrypted = cipher.Encrypt(plain);
    EXPECT_EQ((length / 16 + 1) * 16, encrypted.size()) << length;
    EXPECT_EQ(plain, cipher.Decrypt(encrypted)) << length;
  }
}

// The text "four" encrypts to a single block, so changing its last byte garbles the whole
// decrypted block, padding included. A wrong key is noticed only through the padding too, and the
// fixed inputs keep that outcome from varying between runs.
TEST_F(Aes128CbcTest, DecryptRefusesWhatIsNotAValidCiphertext) {
  Bytes good = cipher.Encrypt(Text("four"));
  Bytes badPadding = good;
  badPadding.back() ^= 0x01;
  Aes128Cbc::Key otherKey = Key();
  otherKey[0] ^= 0x80;
  const Aes128Cbc other(otherKey, Iv());

  EXPECT_FALSE(cipher.Decrypt({}));
  EXPECT_FALSE(cipher.Decrypt(Bytes(15, 0)));
  EXPECT_FALSE(cipher.Decrypt(Bytes(good.begin(), good.end() - 1)));
  EXPECT_FALSE(cipher.Decrypt(badPadding));
  EXPECT_FALSE(other.Decrypt(good));
}

}  // namespace
}  // namespace vel::crypto
