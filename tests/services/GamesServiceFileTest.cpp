/*
 * Writes damaged and sound save files to a temporary folder, opens a LocalGamesService on them and
 * checks what survives. Each damaged case lists the boards, achievements and runs that should
 * still be read, and the test also wants the old text kept in a ".damaged" file and a fresh file
 * that reads without damage. The last test sends good records through writing and reading, and
 * makes sure that no ".damaged" file appears for them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "../platform/TemporaryFolder.h"
#include "services/GamesServiceFile.h"
#include "services/LocalGamesService.h"

namespace vel {
namespace {

std::string Contents(const std::string& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Two boards, two achievements and two runs, with one entry damaged in each case.
struct Damage {
  const char* name;
  std::string text;
  // These lists and the run count name what must be left after reading, not what the text holds.
  std::vector<std::string> boards;
  std::vector<std::string> achievements;
  std::size_t runs;
};

// Shared by the cases that hold boards, so the best score of 120 can be checked wherever "single"
// survives.
const char* GOOD_BOARD = R"("single": {"best": 120, "recent": [100, 120]})";

class DamagedGamesServiceFileTest : public ::testing::TestWithParam<Damage> {};

// Every entry that reads is kept; only the damaged one goes, and the file as
// it was is kept aside.
TEST_P(DamagedGamesServiceFileTest, KeepsEveryEntryThatReads) {
  const Damage& damage = GetParam();
  test::TemporaryFolder folder;
  const std::string file = folder.File(LocalGamesService::FILE_NAME);
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // service opens the file.
  std::ofstream(file) << damage.text;
  {
    // The service lives only in this inner block, so it is gone and done with its file before the
    // checks below read the folder.
    LocalGamesService service(folder.path, LocalGamesService::Availability::ONLINE);
    std::vector<std::string> boards, achievements;
    for (const auto& [id, board] : service.Boards()) boards.push_back(id);
    for (const auto& [id, progress] : service.Achievements()) achievements.push_back(id);
    EXPECT_EQ(damage.boards, boards);
    EXPECT_EQ(damage.achievements, achievements);
    EXPECT_EQ(damage.runs, service.Runs().size());
    if (service.Boards().count("single")) {
      EXPECT_EQ(120, service.Boards().at("single").best);
    }
  }
  // The copy must match the old text exactly, including the part that could not be read.
  EXPECT_EQ(damage.text, Contents(file + ".damaged"));
  // The file written afresh holds what was kept, and reads whole.
  const GamesServiceFileRead again = ReadGamesServiceFile(Contents(file), LocalGamesService::RECENT_SCORES);
  EXPECT_FALSE(again.damaged);
  EXPECT_EQ(damage.boards.size(), again.records.boards.size());
}

// Reading goes on after a damaged entry: 5x37 costs the board "total", but the achievements and
// runs after it still count, and 2-0 costs one run of three. A board without "recent" is still
// kept. Text that breaks off loses the unfinished board and everything that would have followed.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedGamesServiceFileTest,
    ::testing::Values(
        Damage{"DamagedNumber",
               std::string(R"({"boards": {)") + GOOD_BOARD +
                   R"(, "total": {"best": 5x37, "recent": [537]}}, "achievements": {"a": 40, "b": 100},
                   "runs": [10, 20]})",
               {"single"},
               {"a", "b"},
               2},
        Damage{
            "ValueOfTheWrongKind",
            std::string(R"({"boards": {)") + GOOD_BOARD +
                R"(, "total": {"best": 537}}, "achievements": {"a": "forty", "b": 100}, "runs": [10, 20]})",
            {"single", "total"},
            {"b"},
            2},
        Damage{"DamagedRun",
               std::string(R"({"boards": {)") + GOOD_BOARD +
                   R"(}, "achievements": {"a": 40, "b": 100}, "runs": [10, 2-0, 30]})",
               {"single"},
               {"a", "b"},
               2},
        Damage{"CutShort",
               std::string(R"({"boards": {)") + GOOD_BOARD + R"(, "total": {"best": 5)",
               {"single"},
               {},
               0},
        Damage{"NotAnObject", "[1, 2, 3]", {}, {}, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(GamesServiceFileTest, AnUndamagedFileReadsWholeAndIsLeftAlone) {
  test::TemporaryFolder folder;
  GamesServiceRecords records;
  records.boards["single"] = {120, {100, 120}};
  records.achievements["a"] = 40;
  records.runs = {10, 20};
  const std::string text = WriteGamesServiceFile(records);
  const GamesServiceFileRead read = ReadGamesServiceFile(text, LocalGamesService::RECENT_SCORES);
  EXPECT_FALSE(read.damaged);
  EXPECT_EQ(120, read.records.boards.at("single").best);
  EXPECT_EQ((std::deque<std::int64_t>{100, 120}), read.records.boards.at("single").recent);
  EXPECT_EQ(40, read.records.achievements.at("a"));
  EXPECT_EQ((std::deque<std::int64_t>{10, 20}), read.records.runs);

  std::ofstream(folder.File(LocalGamesService::FILE_NAME)) << text;
  LocalGamesService service(folder.path, LocalGamesService::Availability::ONLINE);
  EXPECT_EQ(1u, service.Boards().size());
  // A stream on a file that does not exist tests false, so this shows that nothing was set aside.
  EXPECT_FALSE(std::ifstream(folder.File(std::string(LocalGamesService::FILE_NAME) + ".damaged")));
}

}  // namespace
}  // namespace vel
