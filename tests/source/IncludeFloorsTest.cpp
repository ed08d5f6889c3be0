/*
 * Keeps the layering of the source tree by reading its include lines as text. Each path is matched
 * to a floor in a table, and Forbidden judges a pair of floors, giving a reason or an empty
 * string. One test tries the rules on fixed pairs of paths, the other applies them to each include
 * found under src. A new folder there needs a row in the table, or its files are reported as being
 * in no floor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vel {
namespace {

namespace fs = std::filesystem;

// The floors of src/, bottom to top. A file may include its own floor and the
// floors below it; the longest matching prefix names a file's floor.
struct Floor {
  const char* prefix;
  // Higher numbers may include lower ones. Different prefixes with the same number are siblings
  // and may not include each other.
  int level;
};

constexpr Floor FLOORS[] = {
    {"platform/", 0},
    {"platform/sdl/", 1},       // the real device
    {"platform/headless/", 1},  // the headless device
    {"config/", 2},
    {"framework/", 3},
    {"data/", 4},
    {"text/", 5},
    {"art/", 6},
    {"services/", 7},
    {"marketing/", 8},
    {"pools/", 9},
    {"gameplay/", 10},
    {"ui/", 11},
    {"boot/", 12},
    {"scenes/", 13},
    {"app/", 14},
    {"app/bot/", 15},
    {"app/scenario/", 15},
    {"app/replay/", 15},
    {"app/program/", 16},
};

// Returns a pointer into the table, or null when no prefix fits. "platform/sdl/SdlDevice.cpp" fits
// both "platform/" and "platform/sdl/"; the longer one wins whatever the order of the rows.
const Floor* FloorOf(const std::string& path) {
  const Floor* best = nullptr;
  for (const Floor& floor : FLOORS) {
    const std::string prefix = floor.prefix;
    if (path.compare(0, prefix.size(), prefix) == 0 &&
        (!best || prefix.size() > std::string(best->prefix).size()))
      best = &floor;
  }
  return best;
}

std::string Prefix(const Floor& floor) { return floor.prefix; }

// Why an include from one floor to another is not allowed, or "" when it is.
std::string Forbidden(const Floor& from, const Floor& to, const std::string& target) {
  const std::string f = Prefix(from), t = Prefix(to);
  // The two devices never see each other, the seam sees neither, and of the
  // game only the scenes and the program know them.
  const bool knowsDevices = f.starts_with("app/") || f.starts_with("scenes/");
  // Has to come before the level checks: services at 7 stands above a device at 1, so by level
  // alone the include would pass.
  if (to.level == 1 && f != t && !knowsDevices)
    return "only its own device, the scenes and the program see a device";
  // Configuration is plain values: of the seam it sees only the value types.
  static const std::set<std::string> PLAIN = {"platform/Color.h", "platform/Easing.h"};
  // Needed because configuration stands above platform, and levels alone would let it include any
  // of the seam's headers.
  if (f == "config/" && t != "config/" && !PLAIN.contains(target))
    return "configuration includes only plain values";
  if (to.level > from.level) return "includes a floor above its own";
  // Bot and scenario both have level 15, so neither may include the other, though program at 16
  // may include both.
  if (to.level == from.level && f != t) return "includes a sibling floor";
  return "";
}

struct Arrow {
  std::string file, target;
};

std::vector<Arrow> IncludeArrows(const fs::path& src) {
  // Matches only quoted includes that begin their line, after optional spaces, so angle-bracket
  // headers and lines starting with // are passed over.
  const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
  std::vector<Arrow> arrows;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    // The generic form uses forward slashes on every system, as the table's prefixes do.
    const std::string file = fs::relative(entry.path(), src).generic_string();
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch match;
      // The target is looked up from src itself, so a quoted header that does not exist there adds
      // no arrow.
      if (std::regex_search(line, match, include) && fs::exists(src / match[1].str()))
        arrows.push_back({file, match[1].str()});
    }
  }
  return arrows;
}

TEST(IncludeFloorsTest, TheTableNamesTheRightFloors) {
  struct Case {
    const char* from;
    const char* to;
    bool allowed;
  };
  const Case cases[] = {
      {"ui/UIManager.cpp", "gameplay/GameManager.h", true},
      {"gameplay/GameManager.cpp", "ui/UIManager.h", false},
      {"platform/Tween.cpp", "framework/GameState.h", false},
      {"platform/sdl/SdlDevice.cpp", "platform/Engine.h", true},
      {"platform/sdl/SdlDevice.cpp", "platform/headless/HeadlessDevice.h", false},
      {"platform/Engine.cpp", "platform/sdl/SdlDevice.h", false},
      {"app/program/main.cpp", "platform/sdl/SdlDevice.h", true},
      {"config/GameConfig.h", "platform/Color.h", true},
      {"config/GameConfig.cpp", "platform/Input.h", false},
      {"services/HardwareManager.cpp", "marketing/AnalyticsManager.h", false},
      {"app/scenario/ScenarioRunner.cpp", "app/bot/Autoplay.h", false},
      {"app/program/main.cpp", "app/scenario/ScenarioRunner.h", true},
  };
  // The paths are used only as text here, so the files named need not exist.
  for (const Case& c : cases) {
    const Floor* from = FloorOf(c.from);
    const Floor* to = FloorOf(c.to);
    ASSERT_TRUE(from && to) << c.from << " -> " << c.to;
    EXPECT_EQ(c.allowed, Forbidden(*from, *to, c.to).empty()) << c.from << " -> " << c.to;
  }
}

TEST(IncludeFloorsTest, EveryIncludeUnderSrcKeepsToTheFloors) {
  const fs::path src = fs::path(VELLORIN_SOURCE_DIR) / "src";
  const std::vector<Arrow> arrows = IncludeArrows(src);
  // Without this, a wrong folder that yields no includes would leave no faults and pass.
  ASSERT_FALSE(arrows.empty());
  // Faults are gathered rather than stopping at the first, so one run lists them all in the final
  // comparison.
  std::ostringstream faults;
  for (const Arrow& arrow : arrows) {
    const Floor* from = FloorOf(arrow.file);
    const Floor* to = FloorOf(arrow.target);
    if (!from) {
      faults << arrow.file << ": in no floor\n";
      continue;
    }
    if (!to) {
      faults << arrow.target << ": in no floor\n";
      continue;
    }
    const std::string why = Forbidden(*from, *to, arrow.target);
    if (!why.empty()) faults << arrow.file << " -> " << arrow.target << ": " << why << '\n';
  }
  EXPECT_EQ("", faults.str());
}

}  // namespace
}  // namespace vel
