/*
 * Gives the save tests their byte-level tools: hex text for fixtures, a fixed cipher, a capture of
 * std::cerr, and whole-file reads and writes. With them a test can look at or prepare a save file
 * without going through the store.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "../platform/TemporaryFolder.h"
#include "../support/Done.h"
#include "data/SaveCipher.h"
#include "platform/files/Files.h"

namespace vel::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes FromHex(std::string_view hex) {
  Bytes bytes;
  // Setting bit 0x20 folds upper case onto lower, so 'A' and 'a' both give 10. Characters that are
  // no hex digits are not caught.
  auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  // Spaces may stand between pairs but not inside one, and a lone last digit is dropped: "0a ff"
  // gives 10 and 255.
  for (std::size_t i = 0; i + 1 < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    i += 2;
  }
  return bytes;
}

inline std::string ToHex(const Bytes& bytes) {
  static constexpr char DIGITS[] = "0123456789abcdef";
  std::string hex;
  for (const auto b : bytes) {
    hex.push_back(DIGITS[b >> 4]);
    hex.push_back(DIGITS[b & 15]);
  }
  return hex;
}

// A cipher whose key and vector were worked out independently of our code
// (PBKDF2 and AES from other tools), for golden byte fixtures.
inline const crypto::Aes128Cbc& FixtureCipher() {
  static const Bytes PASSWORD(std::begin("fixture-password"), std::end("fixture-password") - 1);
  static const Bytes SALT{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  static const std::unique_ptr<crypto::Aes128Cbc> cipher = MakeSaveCipher(PASSWORD, SALT);
  return *cipher;
}

// Everything written to standard error while it lives.
class CapturedErrors {
 public:
  CapturedErrors() : replaced(std::cerr.rdbuf(text.rdbuf())) {}
  ~CapturedErrors() { std::cerr.rdbuf(replaced); }
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;

  std::string Text() const { return text.str(); }
  std::size_t Lines() const {
    const std::string all = text.str();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), '\n'));
  }

 private:
  // Must stay declared before `replaced`, whose initializer already uses this stream's buffer.
  std::ostringstream text;
  std::streambuf* replaced;
};

inline Bytes ReadBytes(const std::string& path) { return files::ReadWholeFile(path).bytes; }

// A failed ASSERT returns from this helper alone; the calling test runs on.
inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  ASSERT_TRUE(Done(files::WriteFileAtomically(path, bytes)));
}

}  // namespace vel::test
