#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SaveTestSupport.h"
#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "data/StorageManager.h"

namespace vel {
namespace {

constexpr int FILLER_KEYS = 24;
// As many keys as a save-all writes.
constexpr int BATCH_KEYS = 23;

std::string BatchKey(int i) { return "batch_" + std::to_string(i); }

// One save of the counter: a single key, or a batch of keys that all carry it.
void SaveCounter(StorageManager& store, std::int32_t value, bool batch) {
  if (!batch) {
    store.SaveInt("counter", value);
    return;
  }
  std::vector<std::pair<std::string, SaveValue>> entries;
  for (int i = BATCH_KEYS - 1; i > 0; --i) entries.emplace_back(BatchKey(i), value);
  entries.emplace_back("counter", value);
  store.SaveBatch(entries);
}

// Runs in a forked child until it is killed: saves the counter again and
// again, telling the parent each value before its save starts.
[[noreturn]] void SaveForever(int reportFd, std::int32_t first, bool batch) {
  StorageManager store;
  for (std::int32_t value = first;; ++value) {
    if (::write(reportFd, &value, sizeof value) != sizeof value) ::_exit(3);
    SaveCounter(store, value, batch);
  }
}

class SaveKillTest : public ::testing::TestWithParam<bool> {};

TEST_P(SaveKillTest, AProcessKilledMidSaveLeavesTheOldOrTheNewFile) {
  const bool batch = GetParam();
  const std::size_t keys = FILLER_KEYS + (batch ? BATCH_KEYS : 1u);
  test::TemporaryFolder dir;
  StorageManager::SaveFile = dir.File("vellorin.sav");
  {
    // A file of realistic size, so a kill often lands inside a write.
    StorageManager store;
    for (int i = 0; i < FILLER_KEYS; ++i) store.SaveLong("filler_" + std::to_string(i), i);
    SaveCounter(store, 0, batch);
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
      SaveForever(pipeFds[1], lastSeen + 1, batch);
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
    ASSERT_EQ(keys, contents.records.size());
    ASSERT_EQ("counter", contents.records[0].key);
    const std::int32_t stored = std::get<std::int32_t>(contents.records[0].value);
    // A batch is written whole or not at all.
    for (std::size_t i = 1; i < keys - FILLER_KEYS; ++i) {
      EXPECT_EQ(stored, std::get<std::int32_t>(contents.records[i].value)) << contents.records[i].key;
    }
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

INSTANTIATE_TEST_SUITE_P(OneKeyAndABatch, SaveKillTest, ::testing::Bool(),
                         [](const auto& param) { return std::string(param.param ? "Batch" : "OneKey"); });

}  // namespace
}  // namespace vel
