/*
 * Checks which time the real program saves for its start. It runs the game briefly in a fresh
 * folder and reads the value back with the game's own storage class. Both the machine's clock and
 * a given start are tried, the latter headless and in a window.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"
#include "data/StorageManager.h"
#include "platform/Clock.h"

namespace vel {
namespace {

constexpr std::int64_t NEW_YEAR_2026 = 1767225600;

// The first start's time as the real program stores it in a fresh data folder.
std::int64_t StoredFirstStart(std::vector<std::string> args, const test::Environment& environment = {}) {
  test::TemporaryFolder dir;
  args.insert(args.end(), {"--frames", "60", "--mute", "--data-dir", dir.path});
  const test::ProcessResult run = test::RunGame(args, environment);
  // An EXPECT, because gtest's ASSERT macros work only in functions that return void.
  EXPECT_EQ(0, run.exitCode) << run.err;
  // SaveFile is static, so it points at this run's file just for the read and is cleared before
  // the folder goes.
  StorageManager::SaveFile = dir.File("vellorin.sav");
  const std::int64_t stored = StorageManager().LoadLong("dataPreviousBootupTime");
  StorageManager::SaveFile.clear();
  return stored;
}

TEST(ClockFlagTest, AHeadlessRunStoresTheMachinesDate) {
  // The readings before and after bracket the run, however long the program takes to start.
  const auto before = static_cast<std::int64_t>(UtcClock::SystemSeconds());
  const std::int64_t stored = StoredFirstStart({"--headless"});
  const auto after = static_cast<std::int64_t>(UtcClock::SystemSeconds());
  EXPECT_GE(stored, before);
  EXPECT_LE(stored, after + 1) << "60 frames are one second of the run's time";
}

TEST(ClockFlagTest, TheClockFlagFixesTheStartOnBothDevices) {
  EXPECT_EQ(NEW_YEAR_2026, StoredFirstStart({"--headless", "--clock", std::to_string(NEW_YEAR_2026)}));
  // The window's clock moves on with real time from the given start.
  const std::int64_t window =
      StoredFirstStart({"--clock", std::to_string(NEW_YEAR_2026)},
                       {{"SDL_VIDEODRIVER", "offscreen"}, {"ALSOFT_DRIVERS", "null"}});
  EXPECT_GE(window, NEW_YEAR_2026);
  // Leaves up to 119 seconds for a slow start, where the headless value above must match exactly.
  EXPECT_LT(window, NEW_YEAR_2026 + 120);
}

}  // namespace
}  // namespace vel
