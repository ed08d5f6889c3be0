/*
 * Installs the build with cmake into a temporary prefix, renames that prefix, and tests the moved
 * tree: the game runs from it, and its desktop entry, metainfo, icons and man page agree with the
 * game. The install happens once for the suite, and the tests share its result through static
 * members. The application id comes from the name of the installed desktop file and leads to the
 * metainfo and the icons. The desktop entry and metainfo tests skip when their validator cannot be
 * run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../platform/TemporaryFolder.h"
#include "../../support/GameProcess.h"

namespace vel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// text match and not as an exception.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The one file under folder whose name ends so.
std::string OnlyFileEndingIn(const std::string& folder, const std::string& ending) {
  std::vector<std::string> found;
  std::error_code error;
  // With the error code passed in, a folder that cannot be opened gives an empty range where the
  // plain constructor would throw.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // The name must be longer than the ending, so a file called just ".desktop" is not counted.
    if (name.size() > ending.size() && name.ends_with(ending)) found.push_back(entry.path().string());
  }
  // Two matches are as bad as none: both give an empty path, and the paths later built from it
  // then fail their tests.
  return found.size() == 1 ? found[0] : "";
}

// The build installed once into a temporary prefix, which is then moved, so
// nothing in it can lean on the place it was installed to or on the source.
class InstallTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new test::TemporaryFolder();
    // cmake --install needs the top of the build tree, so the game's binary has to lie directly in
    // it.
    const std::string buildTree = fs::path(VELLORIN_BINARY).parent_path().string();
    const test::ProcessResult install =
        test::RunProgram("cmake", {"--install", buildTree, "--prefix", folder->path + "/installed"});
    installOutput = install.out + install.err;
    installed = install.exitCode == 0;
    // Renaming a prefix that was never made would throw, so a failed install leaves this step out
    // and SetUp reports it.
    if (installed) fs::rename(folder->path + "/installed", folder->path + "/moved");
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  // A fatal failure in SetUp keeps the test body from running, so no test looks into a tree that
  // is not there.
  void SetUp() override { ASSERT_TRUE(installed) << installOutput; }

  static std::string Prefix() { return folder->path + "/moved"; }
  static std::string AppId() {
    const std::string desktop = OnlyFileEndingIn(Prefix() + "/share/applications", ".desktop");
    // stem() drops the last extension only: "a.b.c.desktop" gives "a.b.c".
    return fs::path(desktop).stem().string();
  }

  static inline test::TemporaryFolder* folder = nullptr;
  static inline bool installed = false;
  static inline std::string installOutput;
};

TEST_F(InstallTest, TheMovedGameFindsItsDataBesideItself) {
  const std::string program = Prefix() + "/bin/vellorin";
  const std::string translations = Prefix() + "/share/vellorin/text-translations";
  ASSERT_TRUE(fs::is_regular_file(translations)) << "a copy, not a link into the build";
  // is_regular_file follows links and would accept a link to a file, so the link itself is ruled
  // out here.
  EXPECT_FALSE(fs::is_symlink(translations));
  // Both runs get home and XDG folders under the temporary folder, apart from the moved prefix and
  // from those of whoever runs the tests.
  const test::Environment home{{"HOME", folder->path + "/home"},
                               {"XDG_CONFIG_HOME", folder->path + "/config"},
                               {"XDG_DATA_HOME", folder->path + "/data"}};
  const test::ProcessResult run =
      test::RunProgram(program, {"--headless", "--frames", "120", "--mute"}, home);
  ASSERT_EQ(0, run.exitCode) << run.err;
  EXPECT_EQ("", run.err);

  // Without the data the game says where it looked: the moved tree, not the build or the source.
  fs::rename(translations, translations + ".away");
  const test::ProcessResult bare =
      test::RunProgram(program, {"--headless", "--frames", "60", "--mute"}, home);
  // Put back before the checks, because the later tests share this tree.
  fs::rename(translations + ".away", translations);
  EXPECT_EQ(0, bare.exitCode);
  EXPECT_THAT(bare.err, HasSubstr("cannot read the game's texts at " + translations));
}

TEST_F(InstallTest, TheDesktopEntryIsValidAndNamesTheGameAndItsIcon) {
  const std::string entry = Prefix() + "/share/applications/" + AppId() + ".desktop";
  const test::ProcessResult check = test::RunProgram("desktop-file-validate", {entry});
  if (check.exitCode == -1) GTEST_SKIP() << "desktop-file-validate is not installed";
  EXPECT_EQ(0, check.exitCode) << check.out << check.err;
  EXPECT_EQ("", check.out) << "no warnings either";
  const std::string text = ReadAll(entry);
  // The newlines on both sides make this match a whole line: "TryExec=vellorin" or an Exec with
  // arguments would not do.
  EXPECT_THAT(text, HasSubstr("\nExec=vellorin\n"));
  EXPECT_THAT(text, HasSubstr("\nIcon=" + AppId() + "\n"));
}

TEST_F(InstallTest, TheMetainfoIsValidAndDescribesTheRelease) {
  const std::string metainfo = Prefix() + "/share/metainfo/" + AppId() + ".metainfo.xml";
  const test::ProcessResult check =
      test::RunProgram("appstreamcli", {"validate", "--no-net", "--pedantic", metainfo});
  if (check.exitCode == -1) GTEST_SKIP() << "appstreamcli is not installed";
  EXPECT_EQ(0, check.exitCode) << check.out << check.err;
  const std::string text = ReadAll(metainfo);
  const test::ProcessResult version = test::RunProgram(Prefix() + "/bin/vellorin", {"--version"});
  ASSERT_THAT(version.out, ::testing::StartsWith("vellorin "));
  // "vellorin " is 9 characters long, so for "vellorin 1.2.0\n" the newline is at 14 and the 5
  // characters from 9 on are "1.2.0". The assertion above makes sure that position 9 exists.
  const std::string number = version.out.substr(9, version.out.find('\n') - 9);
  EXPECT_THAT(text, HasSubstr("<release version=\"" + number + "\"")) << "the game's own version is released";
  for (const char* part :
       {"<description>", "<screenshot type=\"default\">", "<content_rating type=\"oars-1.1\">",
        "<project_license>", "<launchable type=\"desktop-id\">"}) {
    EXPECT_THAT(text, HasSubstr(part));
  }
}

TEST_F(InstallTest, TheIconsAreInTheThemeAtEverySize) {
  for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string side = std::to_string(size);
    const std::string icon =
        Prefix() + "/share/icons/hicolor/" + side + "x" + side + "/apps/" + AppId() + ".png";
    int width = 0, height = 0, channels = 0;
    // stbi_info reads the size and channel count without decoding the pixels, and returns 1 when
    // it knows the format.
    ASSERT_EQ(1, stbi_info(icon.c_str(), &width, &height, &channels)) << icon;
    EXPECT_EQ(size, width) << icon;
    EXPECT_EQ(size, height) << icon;
    EXPECT_EQ(4, channels) << "rounded corners need a clear background: " << icon;
  }
}

// The man page is made from --help: every option and key the help names is in it.
TEST_F(InstallTest, TheManPageSaysWhatTheHelpSays) {
  const std::string page = ReadAll(Prefix() + "/share/man/man6/vellorin.6");
  ASSERT_THAT(page, HasSubstr(".TH VELLORIN 6"));
  const test::ProcessResult help = test::RunProgram(Prefix() + "/bin/vellorin", {"--help"});
  std::istringstream lines(help.out);
  std::string line;
  int entries = 0;
  while (std::getline(lines, line)) {
    // Only lines indented by exactly two spaces name an option or key; headings and deeper
    // continuation lines are passed over.
    if (!line.starts_with("  ") || line[2] == ' ') continue;
    // The term ends at the next double space: in "  --mute  No sound" that is at 8, so 6
    // characters from 2 on give "--mute". Single spaces inside a term are kept.
    std::string term = line.substr(2, line.find("  ", 2) - 2);
    // The page writes each hyphen as troff's minus sign.
    std::string roff;
    for (const char c : term) roff += c == '-' ? std::string("\\-") : std::string(1, c);
    EXPECT_THAT(page, HasSubstr(".B " + roff + "\n")) << term;
    ++entries;
  }
  // Without this, an empty help or a changed indent would let the loop pass with nothing compared.
  EXPECT_GT(entries, 0) << help.out;
  for (const char* section : {".SH SYNOPSIS", ".SH OPTIONS", ".SH KEYS", ".SH FILES", ".SH DESCRIPTION"}) {
    EXPECT_THAT(page, HasSubstr(section));
  }
  const test::ProcessResult man =
      test::RunProgram("man", {"-l", "-Tutf8", Prefix() + "/share/man/man6/vellorin.6"});
  // The checks above already hold without man, so its absence leaves out this part and does not
  // skip the test. Formatting can warn and still exit with 0, hence the look at its error output.
  if (man.exitCode != -1) {
    EXPECT_EQ(0, man.exitCode) << man.err;
    EXPECT_THAT(man.err, ::testing::Not(HasSubstr("warning"))) << man.err;
  }
}

}  // namespace
}  // namespace vel
