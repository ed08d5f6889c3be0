/*
 * Checks that a window's place and fullscreen flag survive being written as text and read back,
 * and that damaged text is refused with a telling reason. The text tests call the formatter and
 * parser directly, while the file tests work in a fresh temporary folder and collect messages in a
 * stream. The last test asks separately whether a place lies on a connected display.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../TemporaryFolder.h"
#include "platform/sdl/WindowMemory.h"

namespace vel {
namespace {

using ::testing::HasSubstr;

// The negative y makes the round trip cover a minus sign, as for a window on a display above the
// main one.
const RememberedWindow PLACED{{120, -40, 540, 960}, true};

TEST(WindowMemoryTest, AWrittenWindowReadsBackTheSame) {
  const Result<RememberedWindow> read = ParseRememberedWindow(FormatRememberedWindow(PLACED));
  ASSERT_TRUE(read.Ok()) << read.Reason();
  EXPECT_EQ(PLACED, read.Value());
}

struct DamageCase {
  const char* name;
  const char* text;
  const char* why;
};

class DamagedWindowTextTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedWindowTextTest, IsRefusedWithWhy) {
  const Result<RememberedWindow> read = ParseRememberedWindow(GetParam().text);
  EXPECT_FALSE(read.Ok());
  EXPECT_THAT(read.Reason(), HasSubstr(GetParam().why));
}

// 99999999 still fits a 32-bit int, so HugeHeight is refused for its range and not for failing to
// convert. AValueMissing lacks only the fullscreen line, which shows that no value is filled in by
// default.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedWindowTextTest,
    ::testing::Values(
        DamageCase{"Empty", "", "missing"},
        DamageCase{"AValueMissing", "x=1\ny=2\nwidth=540\nheight=960\n", "missing"},
        DamageCase{"NotNameValue", "x=1\ny=2\nwidth 540\nheight=960\nfullscreen=no\n", "name=value"},
        DamageCase{"Twice", "x=1\nx=2\ny=2\nwidth=540\nheight=960\nfullscreen=no\n", "twice"},
        DamageCase{"UnknownName", "x=1\ny=2\nwidth=540\nheight=960\nfullscreen=no\ndepth=3\n", "unknown"},
        DamageCase{"NotANumber", "x=1\ny=two\nwidth=540\nheight=960\nfullscreen=no\n", "y is not"},
        DamageCase{"BelowTheSmallestWindow", "x=1\ny=2\nwidth=100\nheight=960\nfullscreen=no\n", "width"},
        DamageCase{"HugeHeight", "x=1\ny=2\nwidth=540\nheight=99999999\nfullscreen=no\n", "height"},
        DamageCase{"FullscreenNeitherYesNorNo", "x=1\ny=2\nwidth=540\nheight=960\nfullscreen=1\n",
                   "fullscreen"},
        DamageCase{"BinaryGarbage", "\x01\x02\xff\n", "name=value"}),
    [](const ::testing::TestParamInfo<DamageCase>& param) { return std::string(param.param.name); });

class WindowFileTest : public ::testing::Test {
 protected:
  // Declared before path, whose initializer reads folder.path: members are initialized in order of
  // declaration.
  test::TemporaryFolder folder;
  // A folder that does not exist yet, as on a first start.
  std::string path = folder.path + "/config/vellorin/window.conf";
  std::ostringstream errors;
};

TEST_F(WindowFileTest, AMissingFileIsNothingAndSaysNothing) {
  EXPECT_FALSE(LoadRememberedWindow(path, errors).has_value());
  EXPECT_EQ("", errors.str());
}

TEST_F(WindowFileTest, SavingMakesTheFolderAndReplacesTheFileWhole) {
  // The first save meets no folder at all and the second an existing file, so both ways of writing
  // are run.
  const Status first = SaveRememberedWindow(path, {{0, 0, 300, 600}, false});
  ASSERT_TRUE(first.Ok()) << first.Reason();
  const Status second = SaveRememberedWindow(path, PLACED);
  ASSERT_TRUE(second.Ok()) << second.Reason();
  // An empty optional never equals a window, so this also fails when nothing was loaded.
  EXPECT_EQ(PLACED, LoadRememberedWindow(path, errors));
  EXPECT_EQ("", errors.str());
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path + "/config/vellorin")) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(std::vector<std::string>{"window.conf"}, names) << "no temporary file is left beside it";
}

TEST_F(WindowFileTest, ADamagedOrOversizedFileIsIgnoredWithOneLine) {
  std::filesystem::create_directories(folder.path + "/config/vellorin");
  // The second text starts with a valid window and is then padded by 8192 characters, so a loader
  // that read only the beginning would wrongly accept it.
  for (const std::string& text :
       {std::string("x=1\ny=oops\n"), FormatRememberedWindow(PLACED) + std::string(8192, '#')}) {
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the load.
    std::ofstream(path, std::ios::trunc) << text;
    errors.str("");
    EXPECT_FALSE(LoadRememberedWindow(path, errors).has_value());
    const std::string said = errors.str();
    EXPECT_THAT(said, HasSubstr(path));
    EXPECT_EQ(1, std::count(said.begin(), said.end(), '\n')) << said;
  }
}

TEST(DisplayFitTest, AWindowFitsOnlyWhollyInsideOneDisplay) {
  // The displays share the edge at x 1366. A place at x 1200 with width 405 ends at 1605 and so
  // crosses it, although both parts of it are on some display.
  const std::vector<WindowRect> displays{{0, 0, 1366, 768}, {1366, 0, 1920, 1080}};
  const struct {
    WindowRect place;
    bool fits;
  } cases[] = {
      {{100, 40, 405, 720}, true},    // on the first
      {{1500, 100, 540, 960}, true},  // on the second
      {{1200, 40, 405, 720}, false},  // across both
      {{100, 50, 540, 960}, false},   // taller than the first
      {{-10, 40, 405, 720}, false},   // off its left edge
      {{4000, 40, 405, 720}, false},  // where a display was unplugged
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.fits, FitsADisplay(c.place, displays))
        << c.place.x << "," << c.place.y << " " << c.place.width;
  }
  EXPECT_FALSE(FitsADisplay({0, 0, 405, 720}, {})) << "no display connected";
}

}  // namespace
}  // namespace vel
