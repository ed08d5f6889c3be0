#include "platform/files/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../../data/SaveTestSupport.h"

namespace vel::files {
namespace {

using test::Bytes;

unsigned Mode(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(0, ::stat(path.c_str(), &info)) << path;
  return info.st_mode & 0777;
}

class FilesTest : public ::testing::Test {
 protected:
  test::TemporaryFolder dir;
  std::string file = dir.File("data.bin");
  std::string error;
};

TEST_F(FilesTest, AtomicWriteReplacesTheFileReadableByTheOwnerOnly) {
  const ::mode_t oldMask = ::umask(0);  // the rights must not depend on the caller's mask
  ASSERT_TRUE(WriteFileAtomically(file, Bytes{1, 2, 3}, error)) << error;
  ::umask(oldMask);
  EXPECT_EQ(0600u, Mode(file));
  ASSERT_TRUE(WriteFileAtomically(file, Bytes{4, 5}, error)) << error;

  const ReadResult read = ReadWholeFile(file);
  EXPECT_EQ(ReadResult::Status::OK, read.status);
  EXPECT_EQ((Bytes{4, 5}), read.bytes);
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST_F(FilesTest, AStrayTemporaryWithWideRightsIsReusedAndRestricted) {
  {
    std::ofstream stray(file + ".tmp");
    stray << "left over from a crash";
  }
  std::filesystem::permissions(file + ".tmp", std::filesystem::perms::all);
  ASSERT_TRUE(WriteFileAtomically(file, Bytes{9}, error)) << error;
  EXPECT_EQ(0600u, Mode(file));
  EXPECT_EQ(Bytes{9}, ReadWholeFile(file).bytes);
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  ASSERT_TRUE(WriteFileAtomically(file, Bytes{1}, error)) << error;
  // A directory in the way of the rename makes the last step fail.
  const std::string blocked = dir.File("blocked");
  std::filesystem::create_directories(blocked + "/inside");
  EXPECT_FALSE(WriteFileAtomically(blocked, Bytes{2}, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(blocked + ".tmp"));

  EXPECT_FALSE(WriteFileAtomically(dir.File("missing/folder/file"), Bytes{3}, error));
  EXPECT_EQ(Bytes{1}, ReadWholeFile(file).bytes);
}

TEST_F(FilesTest, ReadTellsMissingFromUnreadable) {
  EXPECT_EQ(ReadResult::Status::MISSING, ReadWholeFile(dir.File("absent")).status);
  const ReadResult folder = ReadWholeFile(dir.path);
  EXPECT_EQ(ReadResult::Status::FAILED, folder.status);
  EXPECT_FALSE(folder.error.empty());
  EXPECT_FALSE(ReadTextFile(dir.File("absent")));

  ASSERT_TRUE(WriteFileAtomically(file, Bytes{}, error)) << error;
  const ReadResult empty = ReadWholeFile(file);
  EXPECT_EQ(ReadResult::Status::OK, empty.status);
  EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(FilesTest, ReadsFilesLargerThanOneChunk) {
  Bytes big(100000);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(WriteFileAtomically(file, big, error)) << error;
  EXPECT_EQ(big, ReadWholeFile(file).bytes);
}

TEST_F(FilesTest, RemoveCountsAMissingFileAsRemoved) {
  ASSERT_TRUE(WriteFileAtomically(file, Bytes{1}, error)) << error;
  EXPECT_TRUE(RemoveFile(file, error));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(RemoveFile(file, error));
}

TEST_F(FilesTest, IsDirectory) {
  EXPECT_TRUE(IsDirectory(dir.path));
  EXPECT_TRUE(IsDirectory(dir.path + "/"));
  EXPECT_FALSE(IsDirectory(dir.File("absent")));
  ASSERT_TRUE(WriteFileAtomically(file, Bytes{1}, error)) << error;
  EXPECT_FALSE(IsDirectory(file));
}

}  // namespace
}  // namespace vel::files
