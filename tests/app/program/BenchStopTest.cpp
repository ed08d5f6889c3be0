/*
 * Starts a bench of a billion frames as a child process, once for each of two stop signals, waits
 * until it is really up and checks that the signal ends it within 20 seconds with a result of 1.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <string>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"
#include "data/StorageManager.h"

namespace vel {
namespace {

// A bench told to measure for hours still ends soon after Ctrl+C or SIGTERM.
TEST(BenchStopTest, ALongBenchEndsOnAStopSignal) {
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
    test::TemporaryFolder folder;
    const std::string dir = folder.path + "/data";
    test::GameProcess bench({"--bench", "--headless", "--frames", "1000000000", "--data-dir", dir},
                            {{"ALSOFT_DRIVERS", "null"}});
    ASSERT_TRUE(bench.Started());
    // SaveFile is static, so it points at the child's save only while the reader polls it.
    StorageManager::SaveFile = dir + "/vellorin.sav";
    StorageManager reader;
    // The boot count in the save shows that the game is up; a signal sent earlier could arrive
    // before the program is ready for it.
    ASSERT_TRUE(bench.WaitFor([&] { return reader.LoadInt("dataBootups") == 1; }));
    StorageManager::SaveFile.clear();
    EXPECT_EQ(1, bench.Stop(signal, std::chrono::seconds(20))) << "stopped, and says it did not finish";
  }
}

}  // namespace
}  // namespace vel
