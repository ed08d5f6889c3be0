/*
 * Checks how a save file is dumped as JSON lines, by calling InspectSaveFile in process and by
 * running the game with --dump-save. The fixture points the static StorageManager::SaveFile into a
 * temporary folder, so the store that writes and the inspector that reads meet on one path. The
 * tests put records there through the store, or raw bytes to imitate damage, and compare the
 * printed lines and the result code: 0 for a whole file, 1 for a damaged one, 2 for a missing one.
 */
#include "data/SaveInspector.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../support/GameProcess.h"
#include "SaveTestSupport.h"
#include "data/StorageManager.h"

namespace vel {
namespace {

using nlohmann::json;

class SaveInspectorTest : public ::testing::Test {
 protected:
  void SetUp() override { StorageManager::SaveFile = dir.File("vellorin.sav"); }
  void TearDown() override { StorageManager::SaveFile.clear(); }

  // Parses each output line as a JSON document of its own, so a record spread over two lines would
  // make the parse throw and fail the test. The error text replaces that of the call before, so
  // look at errors before inspecting again.
  std::vector<json> Inspect(int expectedCode) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(expectedCode, InspectSaveFile(StorageManager::SaveFile, out, err));
    std::vector<json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    errors = err.str();
    return lines;
  }

  test::TemporaryFolder dir;
  StorageManager store;
  std::string errors;
};

TEST_F(SaveInspectorTest, PrintsEveryRecordAsOneJsonLineInFileOrder) {
  store.SaveList("unlocked", {true, false});
  store.SaveVector3("spot", {1.0f, 2.5f, -3.0f});
  store.SaveString("name", "Zoë");
  store.SaveFloat("achievement_1", 0.5f);
  store.SaveULong("big", 18446744073709551615ULL);
  store.SaveLong("leaderboard_0", -12);
  store.SaveBool("settingsMusicEnabled", true);
  store.SaveInt("wallet_2", 40);

  const std::vector<json> lines = Inspect(0);
  // The order is the reverse of the saves above, because a save puts its record at the front. The
  // value of "big" is the largest unsigned 64-bit number and would come out changed if it passed
  // through a signed or floating type.
  const std::vector<json> expected = {
      {{"key", "wallet_2"}, {"type", "int"}, {"value", 40}},
      {{"key", "settingsMusicEnabled"}, {"type", "bool"}, {"value", true}},
      {{"key", "leaderboard_0"}, {"type", "long"}, {"value", -12}},
      {{"key", "big"}, {"type", "ulong"}, {"value", 18446744073709551615ULL}},
      {{"key", "achievement_1"}, {"type", "float"}, {"value", 0.5}},
      {{"key", "name"}, {"type", "string"}, {"value", "Zoë"}},
      {{"key", "spot"}, {"type", "vector3"}, {"value", {1.0, 2.5, -3.0}}},
      {{"key", "unlocked"}, {"type", "list"}, {"value", {true, false}}},
  };
  EXPECT_EQ(expected, lines);
  EXPECT_EQ("", errors);
}

TEST_F(SaveInspectorTest, ReportsADamagedTailAfterTheWholeRecords) {
  store.SaveInt("kept", 1);
  store.SaveInt("cut", 2);
  test::Bytes bytes = test::ReadBytes(StorageManager::SaveFile);
  // Takes the bytes from the older record, "kept", which stands last in the file.
  bytes.resize(bytes.size() - 10);
  test::WriteBytes(StorageManager::SaveFile, bytes);

  const std::vector<json> lines = Inspect(1);
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ("cut", lines[0]["key"]) << "the last saved record stands first, so it survives a cut at the end";
  EXPECT_EQ(true, lines[1]["damaged"]);
  EXPECT_EQ(36u, lines[1]["offset"].get<std::size_t>()) << "after the 36 bytes of the record \"cut\"";
  EXPECT_EQ(bytes.size() - 36, lines[1]["unreadBytes"].get<std::size_t>());
  EXPECT_NE(std::string::npos, errors.find("damaged at byte 36"));
}

TEST_F(SaveInspectorTest, AnEmptyFileIsDamagedAndAMissingOneUnreadable) {
  test::WriteBytes(StorageManager::SaveFile, {});
  const std::vector<json> lines = Inspect(1);
  ASSERT_EQ(1u, lines.size());
  EXPECT_EQ(true, lines[0]["damaged"]);
  std::filesystem::remove(StorageManager::SaveFile);
  EXPECT_TRUE(Inspect(2).empty());
  EXPECT_NE(std::string::npos, errors.find("no save file"));
}

TEST_F(SaveInspectorTest, TheProgramsOptionUsesTheDataFolderByDefault) {
  store.SaveInt("wallet_2", 9);
  const test::ProcessResult fromFolder = test::RunGame({"--data-dir", dir.path, "--dump-save"});
  EXPECT_EQ(0, fromFolder.exitCode) << fromFolder.err;
  // Compares the raw text, which also fixes the order of the fields and the closing newline;
  // comparing parsed JSON would miss both.
  EXPECT_EQ(R"({"key":"wallet_2","type":"int","value":9})"
            "\n",
            fromFolder.out);
  // A single byte is too short for a record. The path is now given to the option itself instead of
  // coming from the data folder.
  test::WriteBytes(StorageManager::SaveFile, {0x7E});
  const test::ProcessResult damaged = test::RunGame({"--dump-save", StorageManager::SaveFile});
  EXPECT_EQ(1, damaged.exitCode);
  EXPECT_NE(std::string::npos, damaged.out.find("\"damaged\":true"));
}

}  // namespace
}  // namespace vel
