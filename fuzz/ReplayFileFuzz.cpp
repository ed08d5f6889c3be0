// Feeds arbitrary bytes to the replay reader, twice: as a whole file, and as
// the body of a file of this version sealed with a good checksum, so the
// parser behind the checksum and the version is reached as well.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/replay/ReplayFile.h"
#include "platform/crypto/Sha256.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  static_cast<void>(vel::replay_file::Decode(input, VELLORIN_VERSION));

  const std::string version = VELLORIN_VERSION;
  std::vector<std::uint8_t> sealed{
      'V', 'E', 'L', 'R', 'P', 'L', 'Y', '2', static_cast<std::uint8_t>(version.size())};
  sealed.insert(sealed.end(), version.begin(), version.end());
  sealed.insert(sealed.end(), input.begin(), input.end());
  const vel::crypto::Sha256Digest digest = vel::crypto::Sha256(sealed);
  sealed.insert(sealed.end(), digest.begin(), digest.end());
  static_cast<void>(vel::replay_file::Decode(sealed, VELLORIN_VERSION));
  return 0;
}
