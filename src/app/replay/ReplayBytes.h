/*
 * Turns numbers and text into compact bytes and back, whatever the machine's own byte order. Both
 * sides build their wider types on two primitives, a fixed-size integer and a varint, and floats
 * travel as their bit patterns. Nothing in the bytes says what comes next, so reads must follow
 * the order of the writes. Because a failure sticks, a caller may read several fields in a row and
 * ask Failed() once before using them.
 */
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace vel::replay_bytes {

// Little-endian numbers and 7-bit varints into a growing buffer.
class Writer {
 public:
  std::vector<std::uint8_t> bytes;

  void U8(std::uint8_t value) { bytes.push_back(value); }
  // Lowest byte first: Fixed(0x1234, 2) appends 0x34, then 0x12. The size may be at most 8.
  void Fixed(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  void U32(std::uint32_t value) { Fixed(value, 4); }
  void U64(std::uint64_t value) { Fixed(value, 8); }
  void F32(float value) { U32(std::bit_cast<std::uint32_t>(value)); }
  void F64(double value) { U64(std::bit_cast<std::uint64_t>(value)); }
  void Varint(std::uint64_t value) {
    // Seven bits a byte, lowest first, the top bit set while more follow: 300 becomes 0xAC 0x02.
    while (value >= 0x80) {
      bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
      value >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  void Text(const std::string& text) {
    Varint(text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
};

// Reads what Writer wrote from bytes of unknown origin: every read is bounded,
// and the first that runs past the end or past a limit makes the reader fail
// for good, returning zeros from then on.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

  bool Failed() const { return failed; }
  bool AtEnd() const { return offset == bytes.size(); }
  std::size_t Offset() const { return offset; }
  std::size_t Remaining() const { return bytes.size() - offset; }

  std::uint8_t U8() { return static_cast<std::uint8_t>(Fixed(1)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Fixed(4)); }
  std::uint64_t U64() { return Fixed(8); }
  float F32() { return std::bit_cast<float>(U32()); }
  double F64() { return std::bit_cast<double>(U64()); }
  std::uint64_t Varint() {
    std::uint64_t value = 0;
    // Ten bytes at most, at shifts 0 to 63; a tenth that still asks for more fails the reader.
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t byte = U8();
      if (failed) return 0;
      value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    return Fail();
  }
  // A varint that must not exceed limit.
  std::uint64_t Count(std::uint64_t limit) {
    const std::uint64_t value = Varint();
    // Too large a value comes back as 0, so the result can size a container at once.
    return value <= limit ? value : Fail();
  }
  std::string Text(std::size_t limit) {
    const std::size_t size = Count(limit);
    // The length is held against the bytes left before the string is allocated.
    if (failed || bytes.size() - offset < size) return Fail(), std::string();
    std::string text(reinterpret_cast<const char*>(bytes.data() + offset), size);
    offset += size;
    return text;
  }

 private:
  std::uint64_t Fixed(int size) {
    // The offset never passes the end, so this subtraction cannot wrap.
    if (failed || bytes.size() - offset < static_cast<std::size_t>(size)) return Fail();
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(bytes[offset + i]) << (8 * i);
    offset += static_cast<std::size_t>(size);
    return value;
  }
  std::uint64_t Fail() {
    failed = true;
    return 0;
  }

  std::span<const std::uint8_t> bytes;
  std::size_t offset = 0;
  bool failed = false;
};

}  // namespace vel::replay_bytes
