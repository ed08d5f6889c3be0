#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../../support/GameProcess.h"
#include "../../ui/MenuFixture.h"
#include "data/DataManager.h"
#include "services/LeaderboardsManager.h"

namespace vel {
namespace {

// What the game holds once the game-end menu shows.
struct HeldAtGameEnd {
  std::int64_t single = 0, total = 0;
  std::int32_t playedGames = 0, coins = 0;
};

std::string BoardKey(LEADERBOARD_ID id) { return "leaderboard_" + std::to_string(static_cast<int>(id)); }

class RunEndSaveTest : public test::MenuFixture {
 protected:
  // In a forked child: plays a scored run to its game-end menu, tells the
  // parent what it holds, and waits to be killed.
  [[noreturn]] void PlayToGameEndAndWait(int reportFd) {
    SetCoins(3);  // too few for a continue: the run ends at once
    StartRun();
    Deliver(2);
    Crash();
    if (!WaitForEndOfRun() || State() != GAMESTATE::GAMEEND_MENU) ::_exit(2);
    const LeaderboardsManager& boards = LeaderboardsManager::Instance();
    HeldAtGameEnd held;
    held.single = boards.GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_SINGLE)->score;
    held.total = boards.GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_TOTAL)->score;
    held.playedGames = DataManager::Instance().GetTotalPlayedGames();
    held.coins = static_cast<std::int32_t>(DataManager::Instance().GetCurrencyAmount(CURRENCY_TYPE::COINS));
    if (::write(reportFd, &held, sizeof held) != sizeof held) ::_exit(3);
    while (true) Frames(1);
  }
};

// No going to the background, no quitting: the file must already hold what
// the finished run changed when the game dies right after its menu shows.
TEST_F(RunEndSaveTest, AGameKilledAtTheGameEndMenuKeepsTheRunsCountBoardsAndWallet) {
  int report[2];
  ASSERT_EQ(0, ::pipe(report));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(report[0]);
    PlayToGameEndAndWait(report[1]);
  }
  ::close(report[1]);
  HeldAtGameEnd held;
  const bool told = ::read(report[0], &held, sizeof held) == sizeof held;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(report[0]);
  ASSERT_TRUE(told) << "the child never reached the game-end menu, status " << status;
  ASSERT_GT(held.single, 0) << "a scored run";

  // Read as a player's tool reads it, by the game binary itself.
  const test::ProcessResult dump = test::RunGame({"--dump-save", dataDir.File("vellorin.sav")});
  ASSERT_EQ(0, dump.exitCode) << dump.err;
  std::map<std::string, std::int64_t> stored;
  std::istringstream lines(dump.out);
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json record = nlohmann::json::parse(line);
    if (record["value"].is_number_integer()) stored[record["key"]] = record["value"].get<std::int64_t>();
  }
  EXPECT_EQ(1, held.playedGames);
  EXPECT_EQ(held.playedGames, stored["dataTotalPlayerGames"]);
  EXPECT_EQ(held.single, stored[BoardKey(LEADERBOARD_ID::GAME_MODE_1_SINGLE)]);
  EXPECT_EQ(held.total, stored[BoardKey(LEADERBOARD_ID::GAME_MODE_1_TOTAL)]);
  EXPECT_EQ(held.coins, stored["wallet_" + std::to_string(static_cast<int>(CURRENCY_TYPE::COINS))]);
}

}  // namespace
}  // namespace vel
