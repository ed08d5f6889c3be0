/*
 * Checks the replay file format in memory, with no game running. SampleReplay builds a replay that
 * fills the format's fields, Encode turns it into bytes and Decode must either give back an equal
 * replay or refuse with a reason. The refusals come from two sides: bytes spoiled after encoding,
 * and impossible contents encoded with a matching checksum. Decode is also told the version of the
 * running game, which has to equal the one the replay was made with.
 */
#include "app/replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace vel {
namespace {

// A run with every kind of content a replay carries.
Replay SampleReplay() {
  // The frames below number 5 + 1 + 1 + 1000 = 1007, so the last index is 1006. The checks, the
  // changes and runStartFrame all stay within that range.
  Replay replay;
  replay.gameVersion = "1.2.3";
  replay.clocks = {812, 13.5, 13.5, 12.25, 1767225613.25};
  replay.screenWidth = 720;
  replay.screenHeight = 1280;
  replay.startLevel = 3;
  replay.heldQualityLevel = 1;
  replay.runStartFrame = 2;
  replay.randomAtRunStart = {7, 123456};
  // One value of each stored type, chosen at the edges: 1 << 40 doesn't fit in 32 bits, the
  // largest unsigned value doesn't fit in a signed 64-bit one, and the name holds a character
  // outside ASCII.
  replay.startValues = {{"wallet_2", std::int32_t{-15}},
                        {"leaderboard_1", std::int64_t{1} << 40},
                        {"big", std::uint64_t{18446744073709551615ull}},
                        {"achievement_3", 0.75f},
                        {"settingsSoundEnabled", true},
                        {"name", std::string("naïve")},
                        {"place", glm::vec3(1, -2, 3.5f)},
                        {"list", BoolList{true, false, true}}};
  const double window = 0.016701234;  // whole nanoseconds, as a window's counter measures
  using K = InputEvent::Kind;
  replay.AddFrames(1.0 / 60.0, 5, std::vector<ReplayEvent>{{K::TOUCH_DOWN, 100.5f, 200.25f}});
  replay.AddFrames(window, 1, std::vector<ReplayEvent>{{K::TOUCH_UP, 100.5f, 200.25f}, {K::BACK_UP}});
  replay.AddFrames(window, 1, std::vector<ReplayEvent>{{K::RESIZE, 0, 0, 800, 1422}});
  replay.AddFrames(0.2, 1000);
  replay.checks = {{2, 0x1234}, {5, 0xFFFFFFFFFFFFFFFFull}, {1006, 42}};
  replay.clockMarks = {{0, 1767225613.25}, {40, 1767225614.0}};
  replay.changes = {{3, {RunChange::Kind::SET_COINS, 250}}, {1006, {RunChange::Kind::CRASH}}};
  replay.finished = true;
  replay.score = 77;
  return replay;
}

TEST(ReplayFileTest, ReadsBackWhatItWrote) {
  const Replay replay = SampleReplay();
  const Result<Replay> decoded = replay_file::Decode(replay_file::Encode(replay), "1.2.3");
  ASSERT_TRUE(decoded.Ok()) << decoded.Reason();
  EXPECT_EQ(replay, decoded.Value());
  EXPECT_EQ(1007u, decoded.Value().FrameCount());
}

TEST(ReplayFileTest, FramesOfOneTimeWithoutInputTakeAFewBytes) {
  Replay replay = SampleReplay();
  replay.startValues.clear();
  replay.checks.clear();
  replay.frames.clear();
  replay.events.clear();
  replay.AddFrames(1.0 / 60.0, 3'600'000);
  EXPECT_LT(replay_file::Encode(replay).size(), 200u);
}

TEST(ReplayFileTest, RunSecondsCountFromTheRunsStartAsTheEngineClampsThem) {
  Replay replay;
  replay.runStartFrame = 1;
  // Frames 0 and 1 last 0.25 s, frames 2 and 3 last 0.5 s. Only the two after the start frame
  // count, each as 0.1 s; counting frame 1 as well would give 0.3.
  replay.AddFrames(0.25, 2);
  replay.AddFrames(0.5, 2);
  // Frame 1 is the start; 0.5 is clamped to the engine's longest frame.
  EXPECT_DOUBLE_EQ(0.1 + 0.1, replay.RunSeconds());
}

struct Damage {
  const char* name;
  // Takes the bytes by value, so a case spoils its own copy and the next one starts from good
  // bytes again.
  std::vector<std::uint8_t> (*make)(std::vector<std::uint8_t> bytes);
  const char* says;
};

const Damage DAMAGES[] = {
    {"empty", [](std::vector<std::uint8_t>) { return std::vector<std::uint8_t>(); }, "not a replay file"},
    {"another kind of file",
     [](std::vector<std::uint8_t> b) {
       b[0] = 'P';
       return b;
     },
     "not a replay file"},
    {"its checksum cut off",
     [](std::vector<std::uint8_t> b) {
       b.resize(b.size() - 1);
       return b;
     },
     "damaged"},
    {"a byte more",
     [](std::vector<std::uint8_t> b) {
       b.push_back(0);
       return b;
     },
     "damaged"},
    {"a bit flipped in the frames",
     [](std::vector<std::uint8_t> b) {
       b[b.size() - 40] ^= 0x10;
       return b;
     },
     "damaged"},
    {"too large",
     [](std::vector<std::uint8_t> b) {
       // The added zeros break the checksum too, yet the reason must be the size, so the limit has
       // to be tested before the contents.
       b.resize(replay_file::MAX_FILE_BYTES + 1);
       return b;
     },
     "too large"},
};

TEST(ReplayFileTest, RefusesDamagedBytesWithAReason) {
  const std::vector<std::uint8_t> good = replay_file::Encode(SampleReplay());
  for (const Damage& damage : DAMAGES) {
    const Result<Replay> decoded = replay_file::Decode(damage.make(good), "1.2.3");
    EXPECT_FALSE(decoded.Ok()) << damage.name;
    EXPECT_NE(std::string::npos, decoded.Reason().find(damage.says))
        << damage.name << ": " << decoded.Reason();
  }
}

TEST(ReplayFileTest, RefusesEveryCutAndEveryFlippedBit) {
  const std::vector<std::uint8_t> good = replay_file::Encode(SampleReplay());
  // Stops one short of the full size, which is the one length that must decode.
  for (std::size_t size = 0; size < good.size(); ++size) {
    const std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
    EXPECT_FALSE(replay_file::Decode(cut, "1.2.3").Ok()) << "cut at " << size;
  }
  // Walks the bits from the lowest of each byte: bit 19 is in byte 2 under the mask 0x08. The
  // leading bytes and the checksum itself are included.
  for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
    std::vector<std::uint8_t> flipped = good;
    flipped[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
    EXPECT_FALSE(replay_file::Decode(flipped, "1.2.3").Ok()) << "bit " << bit;
  }
}

TEST(ReplayFileTest, NamesTheVersionOfAnotherGame) {
  const Result<Replay> decoded = replay_file::Decode(replay_file::Encode(SampleReplay()), "1.2.4");
  EXPECT_FALSE(decoded.Ok());
  EXPECT_EQ("recorded by version 1.2.3 of the game; this is 1.2.4", decoded.Reason());
}

// Bytes with a valid checksum but made up: the reader's own limits stop them.
TEST(ReplayFileTest, RefusesWellSealedNonsense) {
  // Encode seals whatever it is given, so the checksum matches and Decode has to look at the
  // values. Each case starts from a fresh sample, leaving a single thing wrong with it.
  Replay replay = SampleReplay();
  replay.runStartFrame = 5000;  // after the last frame
  EXPECT_FALSE(replay_file::Decode(replay_file::Encode(replay), "1.2.3").Ok());
  replay = SampleReplay();
  replay.AddFrames(0.1, 1, std::vector<ReplayEvent>(300, {InputEvent::Kind::BACK_DOWN}));
  EXPECT_FALSE(replay_file::Decode(replay_file::Encode(replay), "1.2.3").Ok());
  replay = SampleReplay();
  // Comparisons with NaN are false, so a range test that only looks for too small or too large
  // would let it through.
  replay.frames[0].seconds = std::bit_cast<double>(0x7FF8000000000000ull);  // not a number
  EXPECT_FALSE(replay_file::Decode(replay_file::Encode(replay), "1.2.3").Ok());
}

}  // namespace
}  // namespace vel
