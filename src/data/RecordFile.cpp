/*
 * Turns save values into encrypted binary records and back. Append lays out the plain bytes of a
 * value, encrypts them and frames them with a key, lengths and markers; Read walks the records
 * from the start and stops at the first one that does not fit. Reading uses a bounds-checked
 * reader twice per record, once over the file and once over the record's body, and a third time
 * over the decrypted payload. Writer and parser mirror each other field by field, so a change to
 * the layout has to be made in both.
 */
#include "data/RecordFile.h"

#include <bit>
#include <optional>
#include <type_traits>

#include "platform/Result.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/text/Utf8.h"

namespace vel::record_file {

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 32-bit length needs at most five 7-bit groups.
constexpr int MAX_VARINT_BYTES = 5;

// Lowest byte first, whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
void PutU32(Bytes& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutU64(Bytes& out, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutFloat(Bytes& out, float value) { PutU32(out, std::bit_cast<std::uint32_t>(value)); }

// The length goes first in 7-bit groups, lowest first, with the top bit set while more follow. A
// length of 300 becomes AC 02: the low seven bits 0x2C with the top bit, then 300 >> 7 = 2. The
// loop tests at its end so that an empty string still writes its one zero byte.
void PutString(Bytes& out, std::string_view text) {
  std::size_t length = text.size();
  do {
    std::uint8_t group = length & 0x7F;
    length >>= 7;
    if (length != 0) group |= 0x80;
    out.push_back(group);
  } while (length != 0);
  out.insert(out.end(), text.begin(), text.end());
}

// Reads from a byte range; every read checks the bounds and answers nothing
// when the bytes run out.
class Reader {
 public:
  // Holds only a view, so the bytes must outlive the reader.
  explicit Reader(std::span<const std::uint8_t> bytes_) : bytes(bytes_) {}

  std::size_t Position() const { return position; }
  // The position does not pass the end, since each read checks first; this subtraction therefore
  // cannot wrap around.
  std::size_t Remaining() const { return bytes.size() - position; }
  bool AtEnd() const { return position == bytes.size(); }

  std::optional<std::uint8_t> Byte() {
    if (Remaining() < 1) return std::nullopt;
    return bytes[position++];
  }

  std::optional<std::uint32_t> U32() {
    if (Remaining() < 4) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes[position++]} << (8 * i);
    return value;
  }

  std::optional<std::uint64_t> U64() {
    if (Remaining() < 8) return std::nullopt;
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= std::uint64_t{bytes[position++]} << (8 * i);
    return value;
  }

  std::optional<std::span<const std::uint8_t>> Take(std::size_t count) {
    // Compares with what is left instead of adding count to the position, a sum that could
    // overflow for a huge count.
    if (Remaining() < count) return std::nullopt;
    auto taken = bytes.subspan(position, count);
    position += count;
    return taken;
  }

  // A length-prefixed UTF-8 string.
  std::optional<std::string> String() {
    // Five groups carry up to 35 bits, more than 32 can hold, so the length is gathered in 64 bits
    // and then compared with the bytes that are left.
    std::uint64_t length = 0;
    for (int i = 0;; ++i) {
      // Reached when the fifth group still announces another one; the sixth byte is not read.
      if (i == MAX_VARINT_BYTES) return std::nullopt;
      const auto group = Byte();
      if (!group) return std::nullopt;
      length |= std::uint64_t{*group & 0x7Fu} << (7 * i);
      if ((*group & 0x80) == 0) break;
    }
    if (length > Remaining()) return std::nullopt;
    const auto text = Take(static_cast<std::size_t>(length));
    std::string result(text->begin(), text->end());
    if (!IsValidUtf8(result)) return std::nullopt;
    return result;
  }

 private:
  std::span<const std::uint8_t> bytes;
  std::size_t position = 0;
};

// A list of bools shares the code of a single bool; the list marker in the record header is what
// tells them apart.
template <class T>
constexpr TypeCode CodeOf() {
  if constexpr (std::is_same_v<T, std::int32_t>) return TypeCode::INT;
  if constexpr (std::is_same_v<T, std::int64_t>) return TypeCode::LONG;
  if constexpr (std::is_same_v<T, std::uint64_t>) return TypeCode::ULONG;
  if constexpr (std::is_same_v<T, float>) return TypeCode::FLOAT;
  if constexpr (std::is_same_v<T, bool>) return TypeCode::BOOL;
  if constexpr (std::is_same_v<T, std::string>) return TypeCode::STRING;
  if constexpr (std::is_same_v<T, glm::vec3>) return TypeCode::VECTOR3;
  if constexpr (std::is_same_v<T, BoolList>) return TypeCode::BOOL;
}

Bytes PlainPayload(const SaveValue& value) {
  Bytes plain;
  std::visit(
      [&plain](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) {
          PutU32(plain, static_cast<std::uint32_t>(v));
        } else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::uint64_t>) {
          PutU64(plain, static_cast<std::uint64_t>(v));
        } else if constexpr (std::is_same_v<T, float>) {
          PutFloat(plain, v);
        } else if constexpr (std::is_same_v<T, bool>) {
          plain.push_back(v ? 1 : 0);
        } else if constexpr (std::is_same_v<T, std::string>) {
          PutString(plain, v);
        } else if constexpr (std::is_same_v<T, glm::vec3>) {
          PutFloat(plain, v.x);
          PutFloat(plain, v.y);
          PutFloat(plain, v.z);
        } else {
          // The remaining alternative is the list: a zero byte, the count, then a byte for each
          // element. True and false together give 00 02 00 00 00 01 00.
          plain.push_back(0x00);
          PutU32(plain, static_cast<std::uint32_t>(v.size()));
          for (const bool element : v) plain.push_back(element ? 1 : 0);
        }
      },
      value);
  return plain;
}

std::optional<bool> ParseBool(Reader& in) {
  const auto byte = in.Byte();
  // Only 0 and 1 count as a bool, so another byte is taken as damage and not as true.
  if (!byte || *byte > 1) return std::nullopt;
  return *byte == 1;
}

std::optional<float> ParseFloat(Reader& in) {
  const auto bits = in.U32();
  if (!bits) return std::nullopt;
  return std::bit_cast<float>(*bits);
}

// The value of a decrypted payload, which must be used up exactly.
std::optional<SaveValue> ParsePayload(std::span<const std::uint8_t> plain, TypeCode code, bool list) {
  Reader in(plain);
  std::optional<SaveValue> value;
  if (list) {
    const auto start = in.Byte();
    const auto count = in.U32();
    // Each element takes one byte, so a count above the bytes left cannot be true. Checking it
    // before the reserve keeps a damaged count from asking for gigabytes.
    if (!start || *start != 0x00 || !count || *count > in.Remaining()) return std::nullopt;
    BoolList elements;
    elements.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
      const auto element = ParseBool(in);
      if (!element) return std::nullopt;
      elements.push_back(*element);
    }
    value = std::move(elements);
  } else {
    switch (code) {
      case TypeCode::INT:
        // The alternative is named outright in each case, so the stored type follows the type code
        // and not a conversion picked by the variant.
        if (auto v = in.U32()) value.emplace(std::in_place_type<std::int32_t>, static_cast<std::int32_t>(*v));
        break;
      case TypeCode::LONG:
        if (auto v = in.U64()) value.emplace(std::in_place_type<std::int64_t>, static_cast<std::int64_t>(*v));
        break;
      case TypeCode::ULONG:
        if (auto v = in.U64()) value.emplace(std::in_place_type<std::uint64_t>, *v);
        break;
      case TypeCode::FLOAT:
        if (auto v = ParseFloat(in)) value.emplace(std::in_place_type<float>, *v);
        break;
      case TypeCode::BOOL:
        if (auto v = ParseBool(in)) value.emplace(std::in_place_type<bool>, *v);
        break;
      case TypeCode::STRING:
        if (auto v = in.String()) value.emplace(std::in_place_type<std::string>, std::move(*v));
        break;
      case TypeCode::VECTOR3: {
        // Read in separate statements because the order in which function arguments are evaluated
        // is not fixed, and the components could otherwise be swapped.
        const auto x = ParseFloat(in);
        const auto y = ParseFloat(in);
        const auto z = ParseFloat(in);
        if (x && y && z) value.emplace(std::in_place_type<glm::vec3>, *x, *y, *z);
        break;
      }
    }
  }
  // Covers a read that ran out of bytes as well as bytes left over after the value.
  if (!value || !in.AtEnd()) return std::nullopt;
  return value;
}

// Codes come from the file as plain numbers and are checked here before use. A new type needs a
// case here, in ParsePayload, in CodeOf and in PlainPayload.
bool IsKnownCode(std::uint32_t code) {
  switch (static_cast<TypeCode>(code)) {
    case TypeCode::INT:
    case TypeCode::LONG:
    case TypeCode::ULONG:
    case TypeCode::FLOAT:
    case TypeCode::BOOL:
    case TypeCode::STRING:
    case TypeCode::VECTOR3:
      return true;
  }
  return false;
}

// One record from the reader's position, or the reason it cannot be read.
Result<Record> ReadRecord(Reader& in, const crypto::Aes128Cbc& cipher) {
  Record record;
  record.offset = in.Position();
  // An empty optional is unequal to any marker, so running out of bytes fails here too. The other
  // marker tests below rely on the same rule.
  if (in.Byte() != RECORD_MARKER) return Fail("no record marker");
  auto key = in.String();
  if (!key) return Fail("unreadable key");
  record.key = std::move(*key);
  const auto length = in.U32();
  if (!length) return Fail("record cut short");
  // A length with its top bit set is negative as a signed number and is refused, which limits a
  // record's body to the signed 32-bit range.
  if (static_cast<std::int32_t>(*length) < 0 || *length > in.Remaining()) return Fail("record cut short");
  // Worked out before Take moves the position past the body.
  const std::size_t end = in.Position() + *length;
  // The body gets a reader of its own, so a wrong inner length cannot reach into the next record.
  Reader body(*in.Take(*length));
  if (body.Byte() != ENCRYPTION_MARKER) return Fail("no encryption marker");
  const auto kind = body.Byte();
  bool list = false;
  if (kind == LIST_KIND) {
    list = true;
    if (body.Byte() != HEADER_END) return Fail("bad record header");
  } else if (kind != HEADER_END) {
    return Fail("bad record header");
  }
  const auto code = body.U32();
  if (!code || !IsKnownCode(*code)) return Fail("unknown value type");
  // Bool is the only element type a list can have.
  if (list && static_cast<TypeCode>(*code) != TypeCode::BOOL) return Fail("unknown value type");
  const auto cipherLength = body.U32();
  // The ciphertext fills the record exactly, leaving the terminator.
  if (!cipherLength || static_cast<std::int32_t>(*cipherLength) <= 0 || body.Remaining() < 1 ||
      *cipherLength != body.Remaining() - 1)
    return Fail("bad payload length");
  const auto encrypted = body.Take(*cipherLength);
  if (body.Byte() != TERMINATOR) return Fail("no record terminator");
  const auto plain = cipher.Decrypt(*encrypted);
  if (!plain) return Fail("payload does not decrypt");
  auto value = ParsePayload(*plain, static_cast<TypeCode>(*code), list);
  if (!value) return Fail("payload does not decode");
  record.value = std::move(*value);
  // Counts the whole record, from its marker to its terminator, key included.
  record.size = end - record.offset;
  return record;
}

}  // namespace

std::string_view TypeName(const SaveValue& value) {
  // In the order of SaveValue's alternatives, since index() picks the name; reordering the variant
  // means reordering this list.
  constexpr std::string_view NAMES[] = {"int", "long", "ulong", "float", "bool", "string", "vector3", "list"};
  return NAMES[value.index()];
}

Contents Read(std::span<const std::uint8_t> file, const crypto::Aes128Cbc& cipher) {
  Contents contents;
  Reader in(file);
  // After damage the start of the next record is unknown, so reading ends there. The records
  // before it are kept, and the offset reported is where the bad record begins, not the byte that
  // failed.
  while (!in.AtEnd()) {
    const std::size_t start = in.Position();
    Result<Record> record = ReadRecord(in, cipher);
    if (!record.Ok()) {
      contents.whole = false;
      contents.damageOffset = start;
      contents.damage = record.Reason();
      break;
    }
    contents.records.push_back(std::move(record).Value());
  }
  return contents;
}

// Adds to the end of file and leaves the bytes already there alone, so repeated calls build up a
// whole file.
void Append(Bytes& file, std::string_view key, const SaveValue& value, const crypto::Aes128Cbc& cipher) {
  const bool list = std::holds_alternative<BoolList>(value);
  const TypeCode code = std::visit([](const auto& v) { return CodeOf<std::decay_t<decltype(v)>>(); }, value);
  const Bytes encrypted = cipher.Encrypt(PlainPayload(value));

  file.push_back(RECORD_MARKER);
  PutString(file, key);
  // Counts all that follows the length field: encryption marker, list marker if there is one,
  // header end, type code, payload length, payload and terminator. An int whose payload encrypts
  // to 16 bytes gives 1 + 0 + 1 + 4 + 4 + 16 + 1 = 27. ReadRecord refuses a record whose two
  // lengths disagree, so a new field must be added to this sum.
  const std::size_t body = 1 + (list ? 1 : 0) + 1 + 4 + 4 + encrypted.size() + 1;
  PutU32(file, static_cast<std::uint32_t>(body));
  file.push_back(ENCRYPTION_MARKER);
  if (list) file.push_back(LIST_KIND);
  file.push_back(HEADER_END);
  PutU32(file, static_cast<std::uint32_t>(code));
  PutU32(file, static_cast<std::uint32_t>(encrypted.size()));
  file.insert(file.end(), encrypted.begin(), encrypted.end());
  file.push_back(TERMINATOR);
}

}  // namespace vel::record_file
