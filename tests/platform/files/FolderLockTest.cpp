/*
 * Checks that a lock file admits one holder at a time and that a lock which cannot be taken
 * reports why. The lock lasts as long as its FolderLock object, so the tests take and release it
 * by creating and destroying objects.
 */
#include "platform/files/FolderLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../TemporaryFolder.h"

namespace vel::files {
namespace {

TEST(FolderLockTest, OneHolderAtATimeUntilItLetsGo) {
  test::TemporaryFolder dir;
  const std::string lockFile = dir.File("app.lock");
  auto first = std::make_unique<FolderLock>(lockFile);
  ASSERT_EQ(FolderLock::Status::LOCKED, first->GetStatus()) << first->GetError();
  EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::status(lockFile).permissions());
  // The second attempt comes from the same process, so the lock has to keep objects apart and not
  // just processes. This temporary is gone at the end of the statement.
  EXPECT_EQ(FolderLock::Status::IN_USE, FolderLock(lockFile).GetStatus());
  first.reset();
  EXPECT_EQ(FolderLock::Status::LOCKED, FolderLock(lockFile).GetStatus());
}

// The link points to a file that does not exist, so opening through it with creation allowed would
// make "elsewhere" appear.
TEST(FolderLockTest, AMissingFolderOrALinkedLockFileFails) {
  test::TemporaryFolder dir;
  const FolderLock missing(dir.File("absent/app.lock"));
  EXPECT_EQ(FolderLock::Status::FAILED, missing.GetStatus());
  EXPECT_NE(std::string::npos, missing.GetError().find("absent/app.lock")) << missing.GetError();

  // A link in place of the lock file is not followed out of the folder.
  std::filesystem::create_symlink(dir.File("elsewhere"), dir.File("app.lock"));
  EXPECT_EQ(FolderLock::Status::FAILED, FolderLock(dir.File("app.lock")).GetStatus());
  EXPECT_FALSE(std::filesystem::exists(dir.File("elsewhere")));
}

}  // namespace
}  // namespace vel::files
