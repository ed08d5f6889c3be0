// Feeds arbitrary bytes to the save-file reader, twice: as a whole file, and
// as the plain payload of one well-framed record, encrypted first, so that the
// payload decoding behind the cipher is reached as well.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/RecordFile.h"
#include "data/SaveCipher.h"

namespace {

using vel::record_file::Contents;

constexpr std::uint32_t TYPE_CODES[] = {0xE2A80856, 0xBB565D87, 0x76E00123, 0x6E3ED76B,
                                        0xAD4D7C9C, 0xFDE9F1EE, 0xEC66DC46};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A record around the payload; the first input byte picks the type and whether it is a list.
std::vector<std::uint8_t> RecordAround(std::span<const std::uint8_t> input) {
  const std::uint8_t choice = input.empty() ? 0 : input[0];
  const bool list = choice & 0x80;
  const std::uint32_t code = list ? 0xAD4D7C9C : TYPE_CODES[(choice & 0x7F) % std::size(TYPE_CODES)];
  const std::vector<std::uint8_t> cipherText =
      vel::SaveCipher().Encrypt(input.empty() ? input : input.subspan(1));
  std::vector<std::uint8_t> file{vel::record_file::RECORD_MARKER, 1, 'k'};
  PutU32(file, static_cast<std::uint32_t>(1 + (list ? 1 : 0) + 1 + 4 + 4 + cipherText.size() + 1));
  file.push_back(vel::record_file::ENCRYPTION_MARKER);
  if (list) file.push_back(vel::record_file::LIST_KIND);
  file.push_back(vel::record_file::HEADER_END);
  PutU32(file, code);
  PutU32(file, static_cast<std::uint32_t>(cipherText.size()));
  file.insert(file.end(), cipherText.begin(), cipherText.end());
  file.push_back(vel::record_file::TERMINATOR);
  return file;
}

void Check(const Contents& contents, std::size_t size) {
  // The reader's own promises: records lie inside the file, in order, and damage is placed after them.
  std::size_t end = 0;
  for (const auto& record : contents.records) {
    if (record.offset != end || record.size == 0 || record.offset + record.size > size) __builtin_trap();
    end = record.offset + record.size;
  }
  if (!contents.whole && contents.damageOffset != end) __builtin_trap();
  if (contents.whole && end != size) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  Check(vel::record_file::Read(input, vel::SaveCipher()), size);
  const std::vector<std::uint8_t> wrapped = RecordAround(input);
  Check(vel::record_file::Read(wrapped, vel::SaveCipher()), wrapped.size());
  return 0;
}
