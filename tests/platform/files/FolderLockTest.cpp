/*
 * Checks a lock on a folder, held by way of a lock file in it. Constructing a FolderLock tries to
 * take the lock, GetStatus and GetError tell how that went, and destroying the holder lets go, so
 * the tests steer it by object lifetimes. The remaining tests put something else at the lock
 * file's name, or leave out its folder, and expect either a lock that holds or a failure that
 * names the path.
 */
#include "platform/files/FolderLock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "../TemporaryFolder.h"

namespace vel::files {
namespace {

TEST(FolderLockTest, OneHolderAtATimeUntilItLetsGo) {
  test::TemporaryFolder dir;
  const std::string lockFile = dir.File("app.lock");
  // Held by pointer so that the lock can end at a chosen point, before the last attempt below.
  auto first = std::make_unique<FolderLock>(lockFile);
  ASSERT_EQ(FolderLock::Status::LOCKED, first->GetStatus()) << first->GetError();
  EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::status(lockFile).permissions());
  // This attempt comes from the same process. POSIX record locks taken with fcntl belong to the
  // process and would be granted again here, so they alone could not give IN_USE.
  EXPECT_EQ(FolderLock::Status::IN_USE, FolderLock(lockFile).GetStatus());
  first.reset();
  EXPECT_EQ(FolderLock::Status::LOCKED, FolderLock(lockFile).GetStatus());
}

TEST(FolderLockTest, AMissingFolderFails) {
  test::TemporaryFolder dir;
  const FolderLock missing(dir.File("absent/app.lock"));
  EXPECT_EQ(FolderLock::Status::FAILED, missing.GetStatus());
  EXPECT_NE(std::string::npos, missing.GetError().find("absent/app.lock")) << missing.GetError();
}

// The name also becomes the test's suffix, so it must be unique and made of characters googletest
// accepts. The function gets the lock file's path and a second path for a link to lead to.
struct Stray {
  const char* name;
  std::function<void(const std::string& lockFile, const std::string& elsewhere)> make;
};

class StrayLockFileTest : public ::testing::TestWithParam<Stray> {};

// Whatever stands at the lock file's name that is not a regular file is
// replaced by one, never followed, and the lock then holds against a second game.
TEST_P(StrayLockFileTest, IsReplacedAndTheLockHolds) {
  test::TemporaryFolder dir;
  const std::string lockFile = dir.File("app.lock");
  const std::string elsewhere = dir.File("elsewhere");
  GetParam().make(lockFile, elsewhere);
  const FolderLock first(lockFile);
  ASSERT_EQ(FolderLock::Status::LOCKED, first.GetStatus()) << first.GetError();
  // Asked without following links, so a link left at the name fails even when it leads to a
  // regular file.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lockFile)));
  EXPECT_EQ(FolderLock::Status::IN_USE, FolderLock(lockFile).GetStatus());
  // Passes when the link's target is absent or still empty; a lock that wrote through the link
  // would give it a size. The existence check comes first because file_size throws for a missing
  // path.
  EXPECT_FALSE(std::filesystem::exists(elsewhere) && std::filesystem::file_size(elsewhere) > 0);
}

INSTANTIATE_TEST_SUITE_P(Strays, StrayLockFileTest,
                         ::testing::Values(Stray{"DanglingLink",
                                                 [](const std::string& lock, const std::string& elsewhere) {
                                                   std::filesystem::create_symlink(elsewhere, lock);
                                                 }},
                                           Stray{"LinkToAFile",
                                                 [](const std::string& lock, const std::string& elsewhere) {
                                                   // Opening the stream is what creates the file; it
                                                   // stays at size 0 for the check after locking.
                                                   std::ofstream(elsewhere) << "";
                                                   std::filesystem::create_symlink(elsewhere, lock);
                                                 }},
                                           Stray{"Fifo",
                                                 [](const std::string& lock, const std::string&) {
                                                   ::mkfifo(lock.c_str(), 0600);
                                                 }}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FolderLockTest, AFolderAtTheNameCannotBeReplacedAndFails) {
  test::TemporaryFolder dir;
  // The inner folder matters: an empty one could be removed by rmdir, this one only by deleting
  // its content, which the last check rules out.
  std::filesystem::create_directories(dir.File("app.lock/inside"));
  const FolderLock lock(dir.File("app.lock"));
  EXPECT_EQ(FolderLock::Status::FAILED, lock.GetStatus());
  EXPECT_NE(std::string::npos, lock.GetError().find("app.lock")) << lock.GetError();
  EXPECT_TRUE(std::filesystem::exists(dir.File("app.lock/inside")));
}

}  // namespace
}  // namespace vel::files
