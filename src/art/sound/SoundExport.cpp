/*
 * Saves the clips of a sound set, the music included, as WAV files named after them. Files written
 * before a failure stay in the folder.
 */
#include "art/sound/SoundExport.h"

#include <filesystem>

#include "platform/audio/WavFile.h"

namespace vel {

Status ExportSounds(const SoundSet& sounds, const std::string& dir) {
  std::error_code code;
  std::filesystem::create_directories(dir, code);
  if (code || !std::filesystem::is_directory(dir))
    return Fail("cannot make the folder " + dir + (code ? ": " + code.message() : ""));
  // All() reads the music's future, so this waits until the music is made.
  for (const SoundAsset* asset : sounds.All()) {
    const std::filesystem::path path = std::filesystem::path(dir) / (asset->clip->name + ".wav");
    if (Status written = WriteWavFile(path.string(), *asset->clip); !written.Ok()) return written;
  }
  return {};
}

}  // namespace vel
