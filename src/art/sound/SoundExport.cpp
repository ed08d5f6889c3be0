/*
 * Saves a SoundSet as WAV files, one per asset; files written before a failure stay in the folder.
 */
#include "art/sound/SoundExport.h"

#include <filesystem>

#include "platform/audio/WavFile.h"

namespace vel {

bool ExportSounds(const SoundSet& sounds, const std::string& dir, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(dir, code);
  // create_directories returns false for an existing folder too, so its result cannot signal
  // failure.
  if (code || !std::filesystem::is_directory(dir)) {
    error = "cannot make the folder " + dir + (code ? ": " + code.message() : "");
    return false;
  }
  for (const SoundAsset* asset : sounds.All()) {
    const std::filesystem::path path = std::filesystem::path(dir) / (asset->clip->name + ".wav");
    if (!WriteWavFile(path.string(), *asset->clip, error)) return false;
  }
  return true;
}

}  // namespace vel
