/*
 * Runs the file helpers against a real folder on disk: atomic writes, whole-file reads, clean-up
 * of leftover temporaries, removal and folder preparation, plus the shortening of paths shown to
 * people. The fixture gives each test its own folder and a default target path in it. Tests write
 * through WriteFileAtomically and mostly check the result by reading back with ReadWholeFile, so a
 * fault in either shows up in tests of the other helpers too. Where leftovers matter, the folder's
 * listing is compared as well.
 */
#include "platform/files/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "../../data/SaveTestSupport.h"
#include "../../support/Done.h"

namespace vel::files {
namespace {

using test::Bytes;
using test::Done;

// Keeps the nine permission bits only, so setuid, setgid and sticky are dropped; a test that needs
// those masks with 07777 itself. If stat fails, the failure names the path and the result is 0,
// because info starts out zeroed.
unsigned Mode(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(0, ::stat(path.c_str(), &info)) << path;
  return info.st_mode & 0777;
}

class FilesTest : public ::testing::Test {
 protected:
  // The names in the test folder, to see what a write leaves behind.
  std::set<std::string> Names() const {
    // A set, because the iterator gives names in no fixed order. It does not descend, so a folder
    // counts as one name whatever it holds.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
      names.insert(entry.path().filename().string());
    return names;
  }

  test::TemporaryFolder dir;
  // Built from dir, so it must stay declared after it: members are initialised in the order of
  // their declaration.
  std::string file = dir.File("data.bin");
};

TEST_F(FilesTest, AtomicWriteReplacesTheFileReadableByTheOwnerOnly) {
  // The mask belongs to the whole process, so it is put back after the write. A usual mask of 022
  // or 077 would strip rights and could hide a file created too open.
  const ::mode_t oldMask = ::umask(0);  // the rights must not depend on the caller's mask
  ASSERT_TRUE(Done(WriteFileAtomically(file, Bytes{1, 2, 3})));
  ::umask(oldMask);
  EXPECT_EQ(0600u, Mode(file));
  // Shorter than the first content, so a write laid over the old bytes without cutting them off
  // would read back as 4, 5, 3.
  ASSERT_TRUE(Done(WriteFileAtomically(file, Bytes{4, 5})));

  const ReadResult read = ReadWholeFile(file);
  EXPECT_EQ(ReadResult::Status::OK, read.status);
  EXPECT_EQ((Bytes{4, 5}), read.bytes);
  EXPECT_EQ(std::set<std::string>{"data.bin"}, Names());
}

TEST_F(FilesTest, NothingLeftAtATemporaryNameBlocksAWrite) {
  // What an older build or a stranger may have left where temporaries go.
  std::filesystem::create_directories(file + ".tmp/inside");
  // Each of these is a folder with something in it, which neither unlink nor a rename can clear
  // away, so a write that insisted on one of the names would fail.
  for (const char* letters : {"AAAAAA", "XXXXXX", "000000"})
    std::filesystem::create_directories(file + ".tmp-" + letters + "/inside");
  // Each round writes another byte, so reading 19 afterwards shows that the last write is the one
  // in place.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(Done(WriteFileAtomically(file, Bytes{static_cast<std::uint8_t>(i)})));
  }
  EXPECT_EQ(Bytes{19}, ReadWholeFile(file).bytes);
  // data.bin, data.bin.tmp and the three folders with letters make 1 + 1 + 3 = 5; a temporary left
  // by one of the twenty writes would raise the count.
  EXPECT_EQ(5u, Names().size()) << "only the file and what was there before";
}

TEST_F(FilesTest, StrayTemporariesOfAKilledWriteAreRemovedAndNothingElse) {
  ASSERT_TRUE(Done(WriteFileAtomically(file, Bytes{1})));
  const std::string elsewhere = dir.File("elsewhere");
  ASSERT_TRUE(Done(WriteFileAtomically(elsewhere, Bytes{2})));
  struct Stray {
    const char* name;
    enum { FILE, FOLDER, LINK } kind;
    bool removed;
  };
  // Name and kind must both fit: the name starts with data.bin and ends in .tmp- with exactly six
  // letters or digits, and it is a regular file. FOLDER and link00 have the six characters and
  // stay only because of their kind.
  const Stray strays[] = {
      {"data.bin.tmp-Ab12Cd", Stray::FILE, true},
      {"data.bin.damaged.tmp-zz99ZZ", Stray::FILE, true},  // the temporary of a file named after it
      {"data.bin.tmp-FOLDER", Stray::FOLDER, false},
      {"data.bin.tmp-link00", Stray::LINK, false},
      {"data.bin.tmp-abc", Stray::FILE, false},  // not six letters
      {"data.bin.tmp-abc.de", Stray::FILE, false},
      {"data.bin.tmp", Stray::FILE, false},
      {"data.bin.backup", Stray::FILE, false},
      {"other.bin.tmp-Ab12Cd", Stray::FILE, false},  // another file's
  };
  for (const Stray& stray : strays) {
    const std::string path = dir.File(stray.name);
    if (stray.kind == Stray::FILE) std::ofstream(path) << "left over";
    if (stray.kind == Stray::FOLDER) std::filesystem::create_directories(path + "/inside");
    // The link leads to a real file whose content is read again at the end, so a clean-up that
    // followed it would be noticed.
    if (stray.kind == Stray::LINK) std::filesystem::create_symlink(elsewhere, path);
  }
  RemoveStrayTemporaries(file);
  for (const Stray& stray : strays) {
    // symlink_status looks at the name itself; a plain exists would follow the link and answer for
    // its target.
    EXPECT_EQ(stray.removed, !std::filesystem::exists(std::filesystem::symlink_status(dir.File(stray.name))))
        << stray.name;
  }
  EXPECT_EQ(Bytes{1}, ReadWholeFile(file).bytes);
  EXPECT_EQ(Bytes{2}, ReadWholeFile(elsewhere).bytes);
}

TEST_F(FilesTest, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  ASSERT_TRUE(Done(WriteFileAtomically(file, Bytes{1})));
  // A directory in the way of the rename makes the last step fail.
  const std::string blocked = dir.File("blocked");
  std::filesystem::create_directories(blocked + "/inside");
  const Status refused = WriteFileAtomically(blocked, Bytes{2});
  EXPECT_FALSE(refused.Ok());
  EXPECT_FALSE(refused.Reason().empty());
  EXPECT_EQ((std::set<std::string>{"data.bin", "blocked"}), Names());

  // The opposite end of a write: with no parent folder, not even a temporary can be created beside
  // the target.
  EXPECT_FALSE(WriteFileAtomically(dir.File("missing/folder/file"), Bytes{3}).Ok());
  EXPECT_EQ(Bytes{1}, ReadWholeFile(file).bytes);
}

TEST_F(FilesTest, ReadTellsMissingFromUnreadable) {
  EXPECT_EQ(ReadResult::Status::MISSING, ReadWholeFile(dir.File("absent")).status);
  // The folder exists, so it must not count as MISSING; it is also kept apart from the NOT_REGULAR
  // that fifos and devices get.
  const ReadResult folder = ReadWholeFile(dir.path);
  EXPECT_EQ(ReadResult::Status::FAILED, folder.status);
  EXPECT_FALSE(folder.error.empty());
  EXPECT_FALSE(ReadTextFile(dir.File("absent")));

  ASSERT_TRUE(Done(WriteFileAtomically(file, Bytes{})));
  // An empty file is a success. Empty bytes also come with TOO_LARGE and NOT_REGULAR, so callers
  // have to go by the status.
  const ReadResult empty = ReadWholeFile(file);
  EXPECT_EQ(ReadResult::Status::OK, empty.status);
  EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(FilesTest, ReadRefusesWhatIsNoRegularFileWithoutWaiting) {
  const std::string fifo = dir.File("fifo");
  // A plain open of a fifo for reading blocks until a writer comes, and none does here, so a
  // reader that waits would hang the test.
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  const std::string zeros = dir.File("zeros");
  // This device never reaches an end, so reading it whole would not finish. Going through a link
  // shows that the target's kind decides.
  std::filesystem::create_symlink("/dev/zero", zeros);
  for (const std::string& path : {fifo, zeros, std::string("/dev/null")}) {
    const ReadResult read = ReadWholeFile(path);
    EXPECT_EQ(ReadResult::Status::NOT_REGULAR, read.status) << path;
    EXPECT_NE(std::string::npos, read.error.find(path)) << read.error;
    EXPECT_TRUE(read.bytes.empty());
  }
}

TEST_F(FilesTest, ReadRefusesAFileOverTheLimitAndTakesOneAtIt) {
  ASSERT_TRUE(Done(WriteFileAtomically(file, Bytes(100, 7))));
  // The limit is inclusive: 100 bytes pass with a limit of 100 and are refused with 99.
  EXPECT_EQ(Bytes(100, 7), ReadWholeFile(file, 100).bytes);
  const ReadResult over = ReadWholeFile(file, 99);
  EXPECT_EQ(ReadResult::Status::TOO_LARGE, over.status);
  EXPECT_TRUE(over.bytes.empty());
  // A huge sparse file is refused by its size, before any of it is read.
  std::filesystem::resize_file(file, std::uintmax_t{300} << 20);
  EXPECT_EQ(ReadResult::Status::TOO_LARGE, ReadWholeFile(file, 1 << 20).status);
}

TEST_F(FilesTest, ReadsFilesLargerThanOneChunk) {
  Bytes big(100000);
  // The values repeat only every 256 bytes (index 36 gives 252, index 37 gives 259 - 256 = 3), so
  // a chunk placed a few bytes off would show.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(Done(WriteFileAtomically(file, big)));
  EXPECT_EQ(big, ReadWholeFile(file).bytes);
}

TEST_F(FilesTest, RemoveCountsAMissingFileAsRemoved) {
  ASSERT_TRUE(Done(WriteFileAtomically(file, Bytes{1})));
  EXPECT_TRUE(Done(RemoveFile(file)));
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(Done(RemoveFile(file)));
}

TEST_F(FilesTest, PrepareFolderCreatesAMissingOneForTheOwnerOnly) {
  const ::mode_t oldMask = ::umask(0);
  // Three levels are missing, so the parents have to be made too. The slash added in the call must
  // not keep the last folder from getting its 0700.
  const std::string nested = dir.File("a/b/vellorin");
  ASSERT_TRUE(Done(PrepareFolder(nested + "/")));
  ::umask(oldMask);
  EXPECT_EQ(0700u, Mode(nested));
  EXPECT_TRUE(Done(PrepareFolder(nested)));
  EXPECT_EQ(0700u, Mode(nested));
}

TEST_F(FilesTest, PrepareFolderLeavesAnExistingOneAsItIs) {
  for (const unsigned mode : {01777u, 0500u, 0755u, 02770u}) {
    // to_string writes decimal, so 01777 becomes existing1023; the names only need to differ.
    const std::string folder = dir.File("existing" + std::to_string(mode));
    ASSERT_EQ(0, ::mkdir(folder.c_str(), 0700));
    // mkdir applies the process's mask and may ignore the special bits, so the exact rights are
    // set by chmod.
    ASSERT_EQ(0, ::chmod(folder.c_str(), mode));
    EXPECT_TRUE(Done(PrepareFolder(folder)));
    struct stat info {};
    ::stat(folder.c_str(), &info);
    // Compared with 07777 because Mode would lose the sticky bit of 01777 and the setgid bit of
    // 02770.
    EXPECT_EQ(mode, info.st_mode & 07777u) << std::oct << mode;
  }
}

TEST_F(FilesTest, PrepareFolderRefusesAFileInTheWay) {
  ASSERT_TRUE(Done(WriteFileAtomically(file, Bytes{1})));
  const Status onFile = PrepareFolder(file);
  EXPECT_FALSE(onFile.Ok());
  EXPECT_NE(std::string::npos, onFile.Reason().find(file)) << onFile.Reason();
  // Here the file stands in the middle of the path rather than at its end, so a different step has
  // to fail; a reason is still due.
  const Status below = PrepareFolder(file + "/below");
  EXPECT_FALSE(below.Ok());
  EXPECT_FALSE(below.Reason().empty());
  EXPECT_EQ(Bytes{1}, ReadWholeFile(file).bytes);
}

TEST_F(FilesTest, IsDirectory) {
  EXPECT_TRUE(IsDirectory(dir.path));
  EXPECT_TRUE(IsDirectory(dir.path + "/"));
  EXPECT_FALSE(IsDirectory(dir.File("absent")));
  ASSERT_TRUE(Done(WriteFileAtomically(file, Bytes{1})));
  EXPECT_FALSE(IsDirectory(file));
}

TEST(PathForPeopleTest, AFileUnderTheHomeFolderStartsWithATilde) {
  struct Case {
    const char* path;
    const char* home;
    const char* shown;
  };
  // The home folder must match by whole path parts: /home/ada is a prefix of /home/adam/x.png as
  // text, but no slash follows it there. A slash at the end of home changes nothing. A home of /
  // or an empty one shortens nothing, or /x.png would turn into ~/x.png.
  const Case cases[] = {
      {"/home/ada/.local/share/vellorin/vellorin.png", "/home/ada", "~/.local/share/vellorin/vellorin.png"},
      {"/home/ada/x.png", "/home/ada/", "~/x.png"},
      {"/home/adam/x.png", "/home/ada", "/home/adam/x.png"},  // a neighbour, not the home folder
      {"/srv/x.png", "/home/ada", "/srv/x.png"},
      {"/x.png", "/", "/x.png"},
      {"/home/ada/x.png", "", "/home/ada/x.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.shown, PathForPeople(c.path, c.home)) << c.path << " " << c.home;
}

}  // namespace
}  // namespace vel::files
