#include "platform/os/DesktopMotionHint.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace vel {
namespace {

// A bus of the test's own, with nobody on it answering for the portal.
class PrivateBus {
 public:
  PrivateBus() {
    int out[2];
    if (pipe(out) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1", nullptr);
      _exit(127);
    }
    close(out[1]);
    char line[512] = {};
    FILE* reading = fdopen(out[0], "r");
    if (reading && std::fgets(line, sizeof line, reading)) address = line;
    if (reading) std::fclose(reading);
    while (!address.empty() && (address.back() == '\n' || address.back() == '\r')) address.pop_back();
  }
  ~PrivateBus() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
  std::string address;

 private:
  pid_t pid = -1;
};

// No bus, an address that leads nowhere and a bus without the portal all give
// no hint, quietly, and within the wait.
TEST(DesktopMotionHintTest, WithoutABusOrAPortalThereIsNoHint) {
  EXPECT_EQ(std::nullopt, ReadDesktopAnimationsEnabled("", 250));
  EXPECT_EQ(std::nullopt, ReadDesktopAnimationsEnabled("unix:path=/nonexistent/vellorin-bus", 250));
  PrivateBus bus;
  if (bus.address.empty()) GTEST_SKIP() << "dbus-daemon is not installed here";
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(std::nullopt, ReadDesktopAnimationsEnabled(bus.address, 250));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace vel
