/*
 * Runs the real game as a child process to prove that a kept run plays again exactly as it went,
 * and that a spoiled file is refused. A live run writes its replay below a temporary data folder,
 * then a second process plays that file and its output is compared with the first one's. The
 * damage tests share the bytes of one recorded run, alter copies of them and expect exit code 1
 * with a single line on standard error. Many games run at once, so each needs a folder or a file
 * name of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"
#include "BuildSettings.h"
#include "app/replay/ReplayFile.h"
#include "platform/files/Files.h"

namespace vel {
namespace {

constexpr const char* CLOCK = "1767225600";

// A newline ends a line instead of starting another, so "a\nb\n" gives two lines and empty text
// gives none. For a last line without a newline, find returns npos and substr cuts the huge length
// down to what is left.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// The dump of the moment the first run's replay ends: the game-end menu
// when the run got there, else the last frame played.
std::string LiveEndOfFirstRun(const std::vector<std::string>& lines) {
  // The bot may go on to further runs after the first, so the earliest game-end line is the one
  // that belongs to run-000001.
  for (const std::string& line : lines) {
    if (line.find("\"gameState\":\"GAMEEND_MENU\"") != std::string::npos) return line;
  }
  return lines.size() >= 2 ? lines[lines.size() - 2] : "";
}

struct SeedRun {
  int seed = 0;
  int level = 1;
  std::string live, replayed, replayError;
  // Starts at a value that can't pass for success.
  int replayExit = -1;
};

// Runs on several threads at once: the temporary folder belongs to this call, and the results
// leave it as strings. The replay is started without seed or level, so it depends on the file for
// both.
SeedRun PlayAndReplay(int seed, int level, long frames) {
  test::TemporaryFolder dir;
  SeedRun run;
  run.seed = seed;
  run.level = level;
  const test::ProcessResult live = test::RunGame(
      {"--headless", "--autoplay", "--seed", std::to_string(seed), "--level", std::to_string(level),
       "--frames", std::to_string(frames), "--data-dir", dir.path, "--clock", CLOCK});
  run.live = LiveEndOfFirstRun(Lines(live.out));
  const test::ProcessResult replayed =
      test::RunGame({"--headless", "--replay", dir.path + "/replays/run-000001.vreplay"});
  run.replayExit = replayed.exitCode;
  run.replayError = replayed.err;
  const std::vector<std::string> lines = Lines(replayed.out);
  if (!lines.empty()) run.replayed = lines.back();
  return run;
}

// Twenty seeds of the bot, each kept live and played again headless: the
// last dump of the replay is the live run's, byte for byte. Levels vary so
// some runs end in a crash and some are cut by the end of the frames.
TEST(ReplayRunTest, TheBotsSeedsReplayToTheSameDump) {
  // The levels are 1, 16, 31 and 46: seed 1 plays level 16 and seed 4 plays level 1.
  // std::launch::async starts each pair of games on its own thread without waiting for get().
  std::vector<std::future<SeedRun>> runs;
  for (int seed = 1; seed <= 20; ++seed)
    runs.push_back(std::async(std::launch::async, PlayAndReplay, seed, 1 + (seed % 4) * 15, 2400));
  for (auto& future : runs) {
    // Results are taken in seed order, whichever finishes first. If an assertion leaves the test
    // early, the remaining futures still wait for their threads when they are destroyed.
    const SeedRun run = future.get();
    ASSERT_EQ(0, run.replayExit) << "seed " << run.seed << ": " << run.replayError;
    ASSERT_FALSE(run.live.empty()) << "seed " << run.seed;
    EXPECT_EQ(run.live, run.replayed) << "seed " << run.seed << " level " << run.level;
  }
}

// A script's changes of a run that no input could make: each kept in the
// run's replay, which then plays to the same score and wallet, not refused as
// another way.
TEST(ReplayRunTest, ARunChangedByTheScriptReplaysAsItWent) {
  for (const char* change : {"coins 50", "crash", "unlock 2", "clock +3600"}) {
    test::TemporaryFolder dir;
    const std::string script = dir.File("change.txt");
    // The change comes 30 frames after the tap and is followed by 240 more, so the replay has to
    // apply it in the middle of the run and carry on from there. The dump is the script's last
    // command, which is why the last line of output is compared.
    std::ofstream(script) << "run\ntap\nframes 30\n" << change << "\nframes 240\ndump\n";
    const test::ProcessResult live =
        test::RunGame({"--headless", "--script", script, "--data-dir", dir.File("data"), "--clock", CLOCK});
    ASSERT_EQ(0, live.exitCode) << change << ": " << live.err;
    const test::ProcessResult replayed =
        test::RunGame({"--headless", "--replay", dir.File("data/replays/run-000001.vreplay")});
    ASSERT_EQ(0, replayed.exitCode) << change << ": " << replayed.err;
    const nlohmann::json liveEnd = nlohmann::json::parse(Lines(live.out).back());
    const nlohmann::json replayEnd = nlohmann::json::parse(Lines(replayed.out).back());
    EXPECT_EQ(liveEnd["score"], replayEnd["score"]) << change;
    EXPECT_EQ(liveEnd["coins"], replayEnd["coins"]) << change;
  }
}

// One kept run and its bytes, for the damaged copies below.
class DamagedReplayTest : public testing::Test {
 protected:
  // Runs once for the whole suite, since recording takes a full game. The folder is held by
  // pointer so that it lives until TearDownTestSuite; the tests change copies of the bytes, not
  // the shared ones.
  static void SetUpTestSuite() {
    folder = new test::TemporaryFolder;
    test::RunGame({"--headless", "--autoplay", "--seed", "5", "--level", "16", "--frames", "900",
                   "--data-dir", folder->path, "--clock", CLOCK});
    bytes = files::ReadWholeFile(folder->path + "/replays/run-000001.vreplay").bytes;
  }
  static void TearDownTestSuite() { delete folder; }

  // Exit code and standard error of playing these bytes.
  static test::ProcessResult Play(const std::vector<std::uint8_t>& damaged, const std::string& name) {
    // Plays that overlap must pass different names, or they would overwrite each other's file. The
    // temporary stream closes at the end of its statement, so the file is complete before the game
    // opens it.
    const std::string path = folder->path + "/" + name + ".vreplay";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(damaged.data()), static_cast<std::streamsize>(damaged.size()));
    return test::RunGame({"--headless", "--replay", path});
  }

  static void ExpectOneClearLine(const test::ProcessResult& result, const std::string& says,
                                 const std::string& name) {
    EXPECT_EQ(1, result.exitCode) << name;
    const std::vector<std::string> lines = Lines(result.err);
    // Has to stop here on a wrong count, because lines[0] is read next.
    ASSERT_EQ(1u, lines.size()) << name << ": " << result.err;
    EXPECT_TRUE(lines[0].starts_with("vellorin: ")) << lines[0];
    EXPECT_NE(std::string::npos, lines[0].find(says)) << name << ": " << lines[0];
  }

  // The replay changed and sealed again with a valid checksum.
  static std::vector<std::uint8_t> Resealed(void (*change)(Replay&)) {
    // Decoding needs the version this build was made with. The new checksum gets the changed
    // replay past the seal, so the later checks are the ones that refuse it.
    Result<Replay> decoded = replay_file::Decode(bytes, VELLORIN_VERSION);
    change(decoded.Value());
    return replay_file::Encode(decoded.Value());
  }

  static inline test::TemporaryFolder* folder = nullptr;
  static inline std::vector<std::uint8_t> bytes;
};

TEST_F(DamagedReplayTest, TheUndamagedCopyPlays) {
  ASSERT_GT(bytes.size(), 256u);
  EXPECT_EQ(0, Play(bytes, "whole").exitCode);
}

TEST_F(DamagedReplayTest, EveryCutStopsWithOneLine) {
  std::vector<std::future<void>> plays;
  for (std::size_t size = 0; size < bytes.size(); size += 64) {
    plays.push_back(std::async(std::launch::async, [size] {
      const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
      // With steps of 64 only the empty file is shorter than 8 bytes; from 64 on the start of the
      // file is whole and the complaint is about damage.
      ExpectOneClearLine(Play(cut, "cut-" + std::to_string(size)), size < 8 ? "not a replay" : "damaged",
                         "cut at " + std::to_string(size));
    }));
    // Destroying a future made by std::async blocks until its thread ends, so clearing the vector
    // is what waits for the eight. The last few are waited for when the vector goes out of scope.
    if (plays.size() == 8) plays.clear();  // eight at a time
  }
}

TEST_F(DamagedReplayTest, TableOfDamage) {
  struct Case {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::string says;
  };
  std::vector<Case> cases;
  // The first byte is judged apart from the rest: a change there means the file isn't recognised
  // at all, while the other positions give a broken checksum.
  for (std::size_t at :
       {std::size_t{0}, std::size_t{9}, bytes.size() / 2, bytes.size() - 33, bytes.size() - 1}) {
    std::vector<std::uint8_t> flipped = bytes;
    flipped[at] ^= 0x04;
    cases.push_back({"bit flipped at " + std::to_string(at), flipped, at == 0 ? "not a replay" : "damaged"});
  }
  cases.push_back({"another version", Resealed([](Replay& r) { r.gameVersion = "0.0.1"; }),
                   "recorded by version 0.0.1 of the game"});
  // Flipping the lowest bit makes the stored value differ for certain. The file itself is in
  // order, so the mismatch can only show while the replay is being played.
  cases.push_back({"a state checksum that does not match",
                   Resealed([](Replay& r) { r.checks[r.checks.size() / 2].checksum ^= 1; }),
                   "went another way"});
  cases.push_back({"the run's street built from another random state",
                   Resealed([](Replay& r) { r.randomAtRunStart.draws += 1; }), "went another way"});
  // The bytes stay empty because they aren't used: the loop picks this case out by its name and
  // passes a path where nothing was written.
  cases.push_back({"a missing file", {}, "no such file"});
  for (const Case& c : cases) {
    const test::ProcessResult result =
        c.name == "a missing file" ? test::RunGame({"--headless", "--replay", folder->path + "/none.vreplay"})
                                   : Play(c.bytes, "case");
    ExpectOneClearLine(result, c.says, c.name);
  }
}

}  // namespace
}  // namespace vel
