#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"

namespace vel {
namespace {

// The real game given its data folder by a relative path shares a run: the
// folder opens by its full path, as a file address. A stand-in xdg-open
// records what it is given, and no session bus is named, so no desktop is reached.
TEST(ShareRunTest, ARelativeDataFolderOpensByItsFullPath) {
  test::TemporaryFolder folder;
  const std::string bin = folder.File("bin");
  std::filesystem::create_directory(bin);
  const std::string record = folder.File("opened.txt");
  std::ofstream(bin + "/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << record << "'\n";
  std::filesystem::permissions(bin + "/xdg-open", std::filesystem::perms::owner_all);
  const std::string script = folder.File("share.txt");
  std::ofstream(script) << "run\ncrash\nwait-state GAMEEND_MENU\nseconds 1\n"
                           "press GameEndMenuShareScoreClicked\nseconds 1\n";
  const char* path = std::getenv("PATH");
  const test::ProcessResult run = test::RunProgram(
      "env", {"-C", folder.path, VELLORIN_BINARY, "--headless", "--script", script, "--data-dir", "d"},
      {{"PATH", bin + ":" + (path ? path : "")},
       {"DBUS_SESSION_BUS_ADDRESS", ""},
       {"ALSOFT_DRIVERS", "null"}});
  ASSERT_EQ(0, run.exitCode) << run.err;
  EXPECT_TRUE(std::filesystem::exists(folder.File("d/vellorin.png")));
  std::ifstream opened(record);
  std::string first;
  std::getline(opened, first);
  EXPECT_EQ("file://" + folder.path + "/d/", first);
}

}  // namespace
}  // namespace vel
