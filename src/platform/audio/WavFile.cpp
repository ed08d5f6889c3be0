/*
 * Builds a whole mono 16-bit WAV image in memory, header first and samples after, then writes it
 * out in one go. PutTag and PutLittle append to the same buffer, so the order of the calls is the
 * file's layout.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace vel {

namespace {

// Lowest byte first, whatever the machine's own order: 0x1234 in 2 bytes gives 0x34, then 0x12.
void PutLittle(std::vector<char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

Status WriteWavFile(const std::string& path, const AudioClip& clip) {
  constexpr std::uint32_t BYTES_PER_SAMPLE = 2;
  if (clip.sampleRate <= 0) return Fail("clip " + clip.name + " has no sample rate");
  const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * BYTES_PER_SAMPLE);
  std::vector<char> file;
  file.reserve(44 + dataBytes);
  PutTag(file, "RIFF");
  // This size leaves out the tag and itself, 8 of the 44 header bytes: 100 samples make 200 data
  // bytes and 236 here.
  PutLittle(file, 36 + dataBytes, 4);
  PutTag(file, "WAVE");
  PutTag(file, "fmt ");
  PutLittle(file, 16, 4);  // size of the format chunk
  PutLittle(file, 1, 2);   // PCM
  PutLittle(file, 1, 2);   // mono
  PutLittle(file, static_cast<std::uint32_t>(clip.sampleRate), 4);
  PutLittle(file, static_cast<std::uint32_t>(clip.sampleRate) * BYTES_PER_SAMPLE, 4);
  PutLittle(file, BYTES_PER_SAMPLE, 2);
  PutLittle(file, 8 * BYTES_PER_SAMPLE, 2);
  PutTag(file, "data");
  PutLittle(file, dataBytes, 4);
  for (float sample : clip.samples) {
    // Clamped first, since a larger sample would not fit 16 bits: 1.5 becomes 32767 and -1 becomes
    // -32767.
    const auto pcm = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
    PutLittle(file, static_cast<std::uint16_t>(pcm), 2);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  out.close();
  if (!out) return Fail("cannot write " + path);
  return {};
}

}  // namespace vel
