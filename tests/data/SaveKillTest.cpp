#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "SaveTestSupport.h"
#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "data/StorageManager.h"

namespace vel {
namespace {

constexpr int FILLER_KEYS = 24;

// Runs in a forked child until it is killed: saves the counter again and
// again, telling the parent each value before its save starts.
[[noreturn]] void SaveForever(int reportFd, std::int32_t first) {
  StorageManager store;
  for (std::int32_t value = first;; ++value) {
    if (::write(reportFd, &value, sizeof value) != sizeof value) ::_exit(3);
    store.SaveInt("counter", value);
  }
}

TEST(SaveKillTest, AProcessKilledMidSaveLeavesTheOldOrTheNewFile) {
  test::TemporaryFolder dir;
  StorageManager::SaveFile = dir.File("vellorin.sav");
  {
    // A file of realistic size, so a kill often lands inside a write.
    StorageManager store;
    for (int i = 0; i < FILLER_KEYS; ++i) store.SaveLong("filler_" + std::to_string(i), i);
    store.SaveInt("counter", 0);
  }
  std::mt19937 random(2024);
  std::int32_t lastSeen = 0;
  for (int kill = 0; kill < 50; ++kill) {
    int pipeFds[2];
    ASSERT_EQ(0, ::pipe(pipeFds));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      SaveForever(pipeFds[1], lastSeen + 1);
    }
    ::close(pipeFds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

    // The last value the child announced was being saved; the one before it
    // had been saved in full.
    std::int32_t announced = 0;
    std::int32_t value = 0;
    while (::read(pipeFds[0], &value, sizeof value) == sizeof value) announced = value;
    ::close(pipeFds[0]);

    SCOPED_TRACE("kill " + std::to_string(kill) + " during the save of " + std::to_string(announced));
    const auto contents = record_file::Read(test::ReadBytes(StorageManager::SaveFile), SaveCipher());
    ASSERT_TRUE(contents.whole) << contents.damage << " at " << contents.damageOffset;
    ASSERT_EQ(FILLER_KEYS + 1u, contents.records.size());
    ASSERT_EQ("counter", contents.records[0].key);
    const std::int32_t stored = std::get<std::int32_t>(contents.records[0].value);
    if (announced == 0) {
      EXPECT_EQ(lastSeen, stored);  // killed before its first save began
    } else {
      EXPECT_TRUE(stored == announced || stored == announced - 1) << "stored " << stored;
    }
    EXPECT_GE(stored, lastSeen);
    lastSeen = stored;
  }
  StorageManager::SaveFile.clear();
}

}  // namespace
}  // namespace vel
