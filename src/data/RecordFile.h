#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/SaveValue.h"

namespace vel {

namespace crypto {
class Aes128Cbc;
}

// The save file's byte layout: no header, a sequence of self-contained
// records, one per key, each value encrypted on its own. Little-endian.
namespace record_file {

inline constexpr std::uint8_t RECORD_MARKER = 0x7E;
inline constexpr std::uint8_t ENCRYPTION_MARKER = 0x7F;
inline constexpr std::uint8_t LIST_KIND = 0x53;
inline constexpr std::uint8_t HEADER_END = 0xFF;
inline constexpr std::uint8_t TERMINATOR = 0x7B;

// A real save holds a few dozen small records; a file this large is not one.
inline constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;

enum class TypeCode : std::uint32_t {
  INT = 0xE2A80856,
  LONG = 0xBB565D87,
  ULONG = 0x76E00123,
  FLOAT = 0x6E3ED76B,
  BOOL = 0xAD4D7C9C,
  STRING = 0xFDE9F1EE,
  VECTOR3 = 0xEC66DC46,
};

// The name of a value's type as the save inspector shows it.
std::string_view TypeName(const SaveValue& value);

struct Record {
  std::string key;
  SaveValue value;
  std::size_t offset = 0;  // where the record starts in the file
  std::size_t size = 0;    // its bytes, marker to terminator
};

struct Contents {
  std::vector<Record> records;   // every whole record before any damage, in file order
  bool whole = true;             // false when the file is damaged after the last record read
  std::size_t damageOffset = 0;  // when not whole: where the first unreadable record starts
  std::string damage;            // when not whole: what is wrong there
};

// Reads every record up to the first one that cannot be read whole; the rest
// of the file is left out. A record counts only when its framing, its
// decryption and its payload all check out.
Contents Read(std::span<const std::uint8_t> file, const crypto::Aes128Cbc& cipher);

// Appends the record of key and value.
void Append(std::vector<std::uint8_t>& file, std::string_view key, const SaveValue& value,
            const crypto::Aes128Cbc& cipher);

}  // namespace record_file

}  // namespace vel
