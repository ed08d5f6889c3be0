/*
 * Runs the game as a separate process with --export-sounds and compares the WAV files it writes
 * with the clips SoundSet holds in this process. The suite exports once, and its tests share the
 * folder and the process result, which they only read. ReadWav turns a file into samples or an
 * error text, and the tests check that error before they use the samples. The last test stands
 * outside the fixture and starts its own runs to see how a bad or absent folder is reported.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "../../support/GameProcess.h"
#include "art/sound/SoundSet.h"

namespace vel {
namespace {

namespace fs = std::filesystem;

struct Wav {
  std::string error;  // empty when the file is a valid 16-bit PCM mono WAV
  int sampleRate = 0;
  std::vector<std::int16_t> samples;
};

// Builds the value from the highest byte down: the bytes 44 AC 00 00 (hex) give 0xAC44, which is
// 44100. The caller must make sure that all the bytes lie inside b, and that there are at most
// four.
std::uint32_t Little(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | b[at + static_cast<std::size_t>(i)];
  return value;
}

Wav Bad(std::string why) {
  Wav wav;
  wav.error = std::move(why);
  return wav;
}

// Accepts only the plain layout with a 44-byte header: the format chunk at 12, the data chunk at
// 36, nothing between or after. A file that cannot be opened reads as empty and fails the first
// check.
Wav ReadWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Wav wav;
  auto tag = [&](std::size_t at, const char* text) {
    return b.size() >= at + 4 && std::equal(text, text + 4, &b[at]);
  };
  // The length is tested first, which keeps every fixed header offset read below in range.
  if (b.size() < 44 || !tag(0, "RIFF") || !tag(8, "WAVE")) return Bad("not a RIFF WAVE file");
  // The RIFF size leaves out its own first 8 bytes. With 100 samples the file has 244 bytes, this
  // field says 236 and the data size at offset 40 says 200.
  if (Little(b, 4, 4) != b.size() - 8) return Bad("RIFF size does not match the file");
  if (!tag(12, "fmt ") || Little(b, 16, 4) != 16) return Bad("no 16-byte format chunk");
  if (Little(b, 20, 2) != 1 || Little(b, 22, 2) != 1 || Little(b, 34, 2) != 16)
    return Bad("not 16-bit PCM mono");
  wav.sampleRate = static_cast<int>(Little(b, 24, 4));
  // One mono 16-bit sample is 2 bytes, so the block size is 2 and the byte rate twice the sample
  // rate.
  if (Little(b, 28, 4) != static_cast<std::uint32_t>(wav.sampleRate) * 2 || Little(b, 32, 2) != 2)
    return Bad("byte rate or block size wrong");
  if (!tag(36, "data") || Little(b, 40, 4) != b.size() - 44) return Bad("data chunk size does not match");
  // The narrowing cast brings the sign back: the bytes FF FF read as 65535 and become -1.
  for (std::size_t at = 44; at + 1 < b.size(); at += 2)
    wav.samples.push_back(static_cast<std::int16_t>(Little(b, at, 2)));
  return wav;
}

constexpr double FULL_SCALE = 32767;

double Peak(const std::vector<std::int16_t>& s) {
  int peak = 0;
  // Widened to int before abs, because 32768, the magnitude of the lowest sample, does not fit in
  // 16 bits.
  for (std::int16_t x : s) peak = std::max(peak, std::abs(static_cast<int>(x)));
  return peak / FULL_SCALE;
}

double Rms(const std::vector<std::int16_t>& s) {
  double sum = 0;
  // Summed as double, since two squares of full-scale samples are already about the limit of a
  // 32-bit int.
  for (std::int16_t x : s) sum += static_cast<double>(x) * x;
  return std::sqrt(sum / static_cast<double>(s.size())) / FULL_SCALE;
}

// The largest step between neighbouring samples that the clip makes 99% of
// the time; a click is a step far outside what the sound does anyway.
int UsualLargestStep(const std::vector<std::int16_t>& s) {
  std::vector<int> steps;
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  // Puts in place only the one element asked for, without a full sort: of 1000 steps it is the one
  // at index 990, with 9 after it. The clip needs at least two samples, or there is no step to
  // pick.
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
  return steps[steps.size() * 99 / 100];
}

class ExportedSoundsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running side by side out of each other's folder.
    // Whatever an earlier run left there is removed, so the game has to make the folder itself and
    // stale files cannot count as written.
    dir = fs::temp_directory_path() / ("vellorin-sounds-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    run = test::RunGame({"--export-sounds", dir.string()});
  }
  static void TearDownTestSuite() { fs::remove_all(dir); }

  // Static because GoogleTest makes a new fixture object for each test, while the export is done
  // once for the suite.
  static inline fs::path dir;
  static inline test::ProcessResult run;
};

TEST_F(ExportedSoundsTest, WritesEveryClipAsAValidWavFile) {
  ASSERT_EQ(0, run.exitCode) << run.err;
  std::set<std::string> expected, written;
  for (const SoundAsset* asset : SoundSet::Shared().All()) expected.insert(asset->clip->name + ".wav");
  for (const auto& entry : fs::directory_iterator(dir)) written.insert(entry.path().filename().string());
  // Comparing whole sets catches a missing clip as well as a file that belongs to no clip.
  EXPECT_EQ(expected, written);

  for (const SoundAsset* asset : SoundSet::Shared().All()) {
    const AudioClip& clip = *asset->clip;
    SCOPED_TRACE(clip.name);
    const Wav wav = ReadWav(dir / (clip.name + ".wav"));
    ASSERT_EQ("", wav.error);
    EXPECT_EQ(clip.sampleRate, wav.sampleRate);
    ASSERT_EQ(clip.samples.size(), wav.samples.size());
    // A sparse sample of the clip is enough here. The tolerance of one step allows for either way
    // of rounding: 0.5 scales to 16383.5, which may be stored as 16383 or 16384.
    for (std::size_t i = 0; i < clip.samples.size(); i += 997)
      EXPECT_NEAR(clip.samples[i] * FULL_SCALE, wav.samples[i], 1.0) << "sample " << i;
  }
}

TEST_F(ExportedSoundsTest, LevelsAreAudibleWithHeadroomAndEdgesJoinWithoutAClick) {
  ASSERT_EQ(0, run.exitCode) << run.err;
  for (const SoundAsset* asset : SoundSet::Shared().All()) {
    SCOPED_TRACE(asset->clip->name);
    const Wav wav = ReadWav(dir / (asset->clip->name + ".wav"));
    ASSERT_EQ("", wav.error);
    const std::vector<std::int16_t>& s = wav.samples;
    // Headroom: nothing clips, even a little louder. How loud each clip is
    // heard is the loudness table's to say; here it only has to be heard.
    EXPECT_LT(Peak(s), 0.95);
    // About 164 steps of 32767. A level over the whole clip is used because a single spike in
    // silence would satisfy a peak test.
    EXPECT_GT(Rms(s), 0.005);
    if (asset->loop) {
      // The loop's end runs straight into its start.
      EXPECT_LE(std::abs(s.front() - s.back()), UsualLargestStep(s));
    } else {
      // A one-shot starts and ends at rest.
      EXPECT_LT(std::abs(s.front()) / FULL_SCALE, 0.01);
      EXPECT_LT(std::abs(s.back()) / FULL_SCALE, 0.01);
    }
  }
}

TEST(ExportSoundsCommandTest, ABadFolderIsReportedAndNothingIsClaimed) {
  const fs::path file = fs::temp_directory_path() / ("vellorin-not-a-folder-" + std::to_string(::getpid()));
  // The temporary stream closes at the end of this statement, so the file is on disk before the
  // game starts and stands where the folder should go.
  std::ofstream(file) << "x";
  const test::ProcessResult intoFile = test::RunGame({"--export-sounds", file.string()});
  EXPECT_EQ(1, intoFile.exitCode);
  EXPECT_NE(std::string::npos, intoFile.err.find("cannot make the folder")) << intoFile.err;
  // Nothing on standard output means that no success was announced before the failure.
  EXPECT_EQ("", intoFile.out);
  fs::remove(file);

  const test::ProcessResult noFolder = test::RunGame({"--export-sounds"});
  // A missing argument exits with 2, apart from the 1 of a folder that cannot be made.
  EXPECT_EQ(2, noFolder.exitCode);
  EXPECT_NE(std::string::npos, noFolder.err.find("--export-sounds needs a folder")) << noFolder.err;
}

}  // namespace
}  // namespace vel
