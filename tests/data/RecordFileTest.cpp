/*
 * Pins down the byte layout of the save file's records and how the reader reacts when that layout
 * is broken. Records are written with record_file::Append under a fixture cipher, then compared
 * with known bytes, inspected at fixed offsets or read back through record_file::Read. The damage
 * tests change one byte, or frame a bad payload by hand, and expect reading to stop at that record
 * while the records before it survive. The offsets used throughout follow from one layout: marker,
 * key length, key, four length bytes, then the counted part.
 */
#include "data/RecordFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "SaveTestSupport.h"

namespace vel {
namespace {

using test::Bytes;
using test::FixtureCipher;
using test::FromHex;
using test::ToHex;

Bytes Encode(std::string_view key, const SaveValue& value) {
  Bytes file;
  record_file::Append(file, key, value, FixtureCipher());
  return file;
}

// Records laid out byte by byte; the ciphertexts come from another AES tool.
struct GoldenRecord {
  const char* name;
  std::string key;
  SaveValue value;
  // The spaces only separate the fields of the record.
  const char* hex;
};

class GoldenRecordTest : public ::testing::TestWithParam<GoldenRecord> {};

TEST_P(GoldenRecordTest, IsWrittenAndReadByteForByte) {
  const GoldenRecord& golden = GetParam();
  const Bytes expected = FromHex(golden.hex);
  // Both sides go through ToHex so that a mismatch prints as readable hex.
  EXPECT_EQ(ToHex(expected), ToHex(Encode(golden.key, golden.value)));

  // The reader gets the expected bytes, not Encode's output, so an error shared by writer and
  // reader cannot cancel itself out.
  const record_file::Contents contents = record_file::Read(expected, FixtureCipher());
  ASSERT_TRUE(contents.whole) << contents.damage;
  ASSERT_EQ(1u, contents.records.size());
  EXPECT_EQ(golden.key, contents.records[0].key);
  EXPECT_EQ(golden.value, contents.records[0].value);
  EXPECT_EQ(0u, contents.records[0].offset);
  EXPECT_EQ(expected.size(), contents.records[0].size);
}

// The length field counts what follows it: encryption marker 1, header end 1, type code 4, payload
// length 4, ciphertext 16 and terminator 1 make 27, or 0x1b. Numbers are stored low byte first.
// The string literal is split before its last letter because a hex escape takes in every hex digit
// after it, and e is one.
INSTANTIATE_TEST_SUITE_P(
    Layout, GoldenRecordTest,
    ::testing::Values(
        // marker, key, length 27, encryption marker, header end, int code, N 16, ciphertext, terminator
        GoldenRecord{"Int", "coins", SaveValue(std::in_place_type<std::int32_t>, 1234567),
                     "7e 05 636f696e73 1b000000 7f ff 5608a8e2 10000000 4b1bc95d3840c4e34ba6c17e748b1fbb 7b"},
        GoldenRecord{
            "String", "greeting",
            SaveValue(std::in_place_type<std::string>,
                      "Gr\xc3\xbc\xc3\x9f"
                      "e"),
            "7e 08 6772656574696e67 1b000000 7f ff eef1e9fd 10000000 aa022db027df85f89bbc59f5054bb4d0 7b"},
        GoldenRecord{"Vector3", "spot", SaveValue(std::in_place_type<glm::vec3>, 1.5f, -2.0f, 0.25f),
                     "7e 04 73706f74 1b000000 7f ff 46dc66ec 10000000 1131a6672ca97064fe9b775b81db4150 7b"},
        // a list carries the collection kind 0x53 before the header end, so its length reads 28
        GoldenRecord{
            "BoolList", "flags", SaveValue(BoolList{true, false, true}),
            "7e 05 666c616773 1c000000 7f 53 ff 9c7c4dad 10000000 891b189c84377c3753253fb72ad05ae9 7b"}),
    [](const auto& param) { return std::string(param.param.name); });

// The 32 bytes are the record marker, the four length bytes and the 27 bytes they count. The key
// adds its length prefix, one byte here, and its text, so "key" gives 36.
TEST(RecordFileTest, SingleBlockValuesTake32BytesPlusTheKey) {
  const SaveValue values[] = {
      SaveValue(std::in_place_type<std::int32_t>, -1), SaveValue(std::in_place_type<std::int64_t>, -1),
      SaveValue(std::in_place_type<std::uint64_t>, 1), SaveValue(std::in_place_type<float>, 1.0f),
      SaveValue(std::in_place_type<bool>, true)};
  for (const SaveValue& value : values) {
    SCOPED_TRACE(std::string(record_file::TypeName(value)));
    const Bytes record = Encode("key", value);
    EXPECT_EQ(32u + 1u + 3u, record.size());
    // Byte 0 is the marker, byte 1 the key length and bytes 2 to 4 the key, so the length field
    // fills bytes 5 to 8.
    EXPECT_EQ(27u, record[5]) << "record length field";
    EXPECT_EQ(0u, record[6] | record[7] | record[8]);
  }
}

TEST(RecordFileTest, KeyLengthIsAVarintOfSevenBitGroups) {
  struct Case {
    std::size_t length;
    const char* prefix;
  };
  // Each byte carries seven bits, lowest group first, and its top bit says that another byte
  // follows. 300 is 2 * 128 + 44, so it becomes 0x2c with the top bit set, ac, and then 02. The
  // cases sit on both sides of 128 and 16384, where the prefix grows by a byte.
  for (const Case& c : {Case{0, "00"}, Case{1, "01"}, Case{127, "7f"}, Case{128, "8001"}, Case{300, "ac02"},
                        Case{16383, "ff7f"}, Case{16384, "808001"}}) {
    SCOPED_TRACE(c.length);
    const std::string key(c.length, 'k');
    const Bytes record = Encode(key, SaveValue(std::in_place_type<std::int32_t>, 7));
    const Bytes prefix = FromHex(c.prefix);
    ASSERT_EQ(1 + prefix.size() + c.length + 4 + 27, record.size());
    EXPECT_EQ(ToHex(prefix),
              ToHex(Bytes(record.begin() + 1, record.begin() + 1 + static_cast<long>(prefix.size()))));
    const auto contents = record_file::Read(record, FixtureCipher());
    ASSERT_EQ(1u, contents.records.size());
    EXPECT_EQ(key, contents.records[0].key);
  }
}

// All values go into one file, so each record must also end exactly where the next begins.
TEST(RecordFileTest, EveryTypeRoundTripsItsExtremes) {
  const SaveValue values[] = {
      SaveValue(std::in_place_type<std::int32_t>, std::numeric_limits<std::int32_t>::min()),
      SaveValue(std::in_place_type<std::int32_t>, std::numeric_limits<std::int32_t>::max()),
      SaveValue(std::in_place_type<std::int64_t>, std::numeric_limits<std::int64_t>::min()),
      SaveValue(std::in_place_type<std::uint64_t>, std::numeric_limits<std::uint64_t>::max()),
      SaveValue(std::in_place_type<float>, -0.0f),
      SaveValue(std::in_place_type<float>, std::numeric_limits<float>::infinity()),
      SaveValue(std::in_place_type<bool>, false),
      SaveValue(std::in_place_type<std::string>, ""),
      SaveValue(std::in_place_type<std::string>, std::string(200, 'x')),  // several blocks, 2-byte length
      SaveValue(std::in_place_type<glm::vec3>, -1e30f, 0.0f, 3.5f),
      SaveValue(BoolList{}),
      SaveValue(BoolList(1000, true)),
  };
  Bytes file;
  for (std::size_t i = 0; i < std::size(values); ++i) {
    record_file::Append(file, "k" + std::to_string(i), values[i], FixtureCipher());
  }
  const auto contents = record_file::Read(file, FixtureCipher());
  ASSERT_TRUE(contents.whole) << contents.damage;
  ASSERT_EQ(std::size(values), contents.records.size());
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(values[i], contents.records[i].value) << "record " << i;
    // The index is the type held, so a value that came back as another type would fail here.
    EXPECT_EQ(values[i].index(), contents.records[i].value.index()) << "record " << i;
  }
  // -0.0f compares equal to 0.0f; the sign bit must survive too.
  EXPECT_TRUE(std::signbit(std::get<float>(contents.records[4].value)));
}

// These codes are stored in existing files, so a changed code would make saves of that type
// unreadable.
TEST(RecordFileTest, TypeCodesAreTheFileFormatsOwn) {
  struct Case {
    SaveValue value;
    std::uint32_t code;
  };
  const Case cases[] = {{SaveValue(std::in_place_type<std::int32_t>, 0), 0xE2A80856},
                        {SaveValue(std::in_place_type<std::int64_t>, 0), 0xBB565D87},
                        {SaveValue(std::in_place_type<std::uint64_t>, 0u), 0x76E00123},
                        {SaveValue(std::in_place_type<float>, 0.0f), 0x6E3ED76B},
                        {SaveValue(std::in_place_type<bool>, false), 0xAD4D7C9C},
                        {SaveValue(std::in_place_type<std::string>, ""), 0xFDE9F1EE},
                        {SaveValue(std::in_place_type<glm::vec3>), 0xEC66DC46}};
  for (const Case& c : cases) {
    const Bytes record = Encode("k", c.value);  // marker, key (2), length (4), 7f, ff, code
    // With a one-letter key the code starts at byte 9. The last byte is widened to unsigned before
    // the shift because a value of 0x80 or more moved up by 24 bits does not fit in an int. Bytes
    // 56 08 a8 e2 give 0xE2A80856.
    const std::uint32_t code =
        record[9] | record[10] << 8 | record[11] << 16 | std::uint32_t{record[12]} << 24;
    EXPECT_EQ(c.code, code) << record_file::TypeName(c.value);
  }
}

// The third record is intact, yet it must not be returned: the reader does not search for a new
// start after damage.
TEST(RecordFileTest, ReadStopsAtTheFirstUnreadableRecord) {
  const Bytes first = Encode("first", SaveValue(std::in_place_type<std::int32_t>, 1));
  const Bytes second = Encode("second", SaveValue(std::in_place_type<std::int32_t>, 2));
  const Bytes third = Encode("third", SaveValue(std::in_place_type<std::int32_t>, 3));
  struct Case {
    const char* name;
    std::size_t offsetInSecond;  // byte of the second record to change
    std::uint8_t value;
  };
  // The offsets hold for the six-letter key "second": key in bytes 2 to 7, length at 8, encryption
  // marker at 12, header end at 13, type code at 14, payload length at 18, ciphertext from 22 to
  // 37, terminator at 38. A key length byte of 0xFF continues into the following 's', 0x73, and
  // decodes to 127 + 115 * 128 = 14847, far more than the file holds.
  const Case cases[] = {
      {"record marker", 0, 0x00},
      {"key length beyond the file", 1, 0xFF},
      {"record length", 8, 0x1A},
      {"encryption marker", 12, 0x00},
      {"collection kind", 13, 0x54},
      {"type code", 14, 0x00},
      {"payload length", 18, 0x20},
      {"ciphertext", 22, 0x00},
      {"terminator", second.size() - 1, 0x00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes file = first;
    Bytes damaged = second;
    // A byte that already had the new value would leave the record undamaged and the case would
    // test nothing.
    ASSERT_NE(damaged[c.offsetInSecond], c.value);
    damaged[c.offsetInSecond] = c.value;
    file.insert(file.end(), damaged.begin(), damaged.end());
    file.insert(file.end(), third.begin(), third.end());
    const auto contents = record_file::Read(file, FixtureCipher());
    EXPECT_FALSE(contents.whole);
    EXPECT_EQ(first.size(), contents.damageOffset);
    EXPECT_FALSE(contents.damage.empty());
    ASSERT_EQ(1u, contents.records.size());
    EXPECT_EQ("first", contents.records[0].key);
  }
}

TEST(RecordFileTest, PayloadsMustDecodeExactly) {
  // Valid framing and padding, wrong plain payload for the type.
  struct Case {
    const char* name;
    std::uint32_t code;
    bool list;
    Bytes plain;
  };
  // A string payload starts with its length, so {5, 'a', 'b'} promises five bytes and has two. A
  // list payload is a zero byte, a four-byte count and one byte per element, so {0, 9, 0, 0, 0, 1}
  // promises nine elements and has one, and four 0xFF bytes read as -1. In the UTF-8 case 0xC3
  // needs a continuation byte, which 0x28 is not.
  const Case cases[] = {
      {"int of 3 bytes", 0xE2A80856, false, {1, 2, 3}},
      {"int with a byte left over", 0xE2A80856, false, {1, 2, 3, 4, 5}},
      {"bool of 2", 0xAD4D7C9C, false, {2}},
      {"string longer than its payload", 0xFDE9F1EE, false, {5, 'a', 'b'}},
      {"string of invalid UTF-8", 0xFDE9F1EE, false, {2, 0xC3, 0x28}},
      {"list without its leading zero", 0xAD4D7C9C, true, {1, 1, 0, 0, 0, 1}},
      {"list with more elements than bytes", 0xAD4D7C9C, true, {0, 9, 0, 0, 0, 1}},
      {"list with a negative count", 0xAD4D7C9C, true, {0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"list of a non-bool type", 0xE2A80856, true, {0, 0, 0, 0, 0}},
      {"unknown type", 0x12345678, false, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The payload is encrypted properly, so decryption succeeds and only the decoding of the plain
    // bytes can refuse the record.
    const Bytes cipherText = FixtureCipher().Encrypt(c.plain);
    Bytes file{record_file::RECORD_MARKER, 1, 'k'};
    // This is the same sum as in a written record: 27 for one cipher block, 28 with the list kind.
    // A wrong sum would get the record refused for its framing and hide what the case is about.
    const std::uint32_t length =
        1 + (c.list ? 1 : 0) + 1 + 4 + 4 + static_cast<std::uint32_t>(cipherText.size()) + 1;
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    file.push_back(record_file::ENCRYPTION_MARKER);
    if (c.list) file.push_back(record_file::LIST_KIND);
    file.push_back(record_file::HEADER_END);
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(c.code >> (8 * i)));
    for (int i = 0; i < 4; ++i) file.push_back(static_cast<std::uint8_t>(cipherText.size() >> (8 * i)));
    file.insert(file.end(), cipherText.begin(), cipherText.end());
    file.push_back(record_file::TERMINATOR);
    const auto contents = record_file::Read(file, FixtureCipher());
    EXPECT_FALSE(contents.whole);
    EXPECT_TRUE(contents.records.empty());
  }
}

}  // namespace
}  // namespace vel
