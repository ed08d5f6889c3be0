#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/GameProcess.h"
#include "../../ui/MenuFixture.h"
#include "data/DataManager.h"
#include "gameplay/GameplayView.h"
#include "gameplay/street/CollectibleObject.h"

namespace vel::test {
namespace {

std::string Coins(int amount) { return std::to_string(amount) + "<sprite=coin>"; }

// A picked-up coin is the wallet's at once: nothing the screen does, or does
// not do, can lose it.
class CoinCreditTest : public MenuFixture {
 protected:
  void TearDown() override {
    GameplayView::active = &Ui();
    MenuFixture::TearDown();
  }
  static int Wallet() { return DataManager::Instance().GetCurrencyAmount(CURRENCY_TYPE::COINS); }
  static void PickUpCoin() {
    StreetObject* lane = LastLane();
    ASSERT_NE(nullptr, lane);
    CollectibleObject* coin = lane->CreateCollectible(INGAME_OBJECT::COLLECTIBLE_COIN);
    ASSERT_NE(nullptr, coin);
    Session().PlayerHitCollectible(coin->Object());
  }
  // The wallet as the file holds it, read by the game binary as a player's tool reads it.
  std::int64_t StoredWallet() {
    const ProcessResult dump = RunGame({"--dump-save", dataDir.File("vellorin.sav")});
    EXPECT_EQ(0, dump.exitCode) << dump.err;
    std::istringstream lines(dump.out);
    for (std::string line; std::getline(lines, line);) {
      const nlohmann::json record = nlohmann::json::parse(line);
      if (record["key"] == "wallet_" + std::to_string(static_cast<int>(CURRENCY_TYPE::COINS)))
        return record["value"].get<std::int64_t>();
    }
    ADD_FAILURE() << "no wallet in the file";
    return -1;
  }
  // The counter's texts frame by frame, each new one once.
  std::vector<std::string> WatchCounter(double seconds) {
    std::vector<std::string> seen;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      const std::string& shown = Ui().coinCounter.label->text;
      if (seen.empty() || seen.back() != shown) seen.push_back(shown);
      Frames(1);
    }
    return seen;
  }
};

TEST_F(CoinCreditTest, ARunWithoutAViewCollectsItsCoinsIntoTheWalletAndTheRunsEndWrite) {
  SetCoins(0);
  StartRun();
  GameplayView::active = nullptr;
  PickUpCoin();
  PickUpCoin();
  EXPECT_EQ(4, Wallet()) << "two coins each, with nothing flying to a counter";
  Crash();
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 5));
  EXPECT_EQ(4, Wallet());
  EXPECT_EQ(4, StoredWallet()) << "the run's end writes the coins it collected";
}

TEST_F(CoinCreditTest, CoinsStillFlyingWhenTheGameGoesAwayAreInTheFile) {
  SetCoins(5);
  StartRun();
  PickUpCoin();
  Frames(2);
  EXPECT_EQ(Coins(5), Ui().coinCounter.label->text) << "the counter waits for the coins to land";
  Background(true);
  EXPECT_EQ(7, StoredWallet()) << "the save on leaving holds the coins on their way";
  Background(false);
  ASSERT_TRUE(Press("PauseMenuUnpauseClicked"));
  WatchCounter(5.0);
  EXPECT_EQ(Coins(7), Ui().coinCounter.label->text);
  EXPECT_EQ(7, Wallet()) << "landing adds nothing more";
}

// Each landing coin counts in its own coin: the counter never shows a coin
// before it lands, nor one twice, whichever pickups overlap.
TEST_F(CoinCreditTest, TheCounterCountsEachCoinInAsItLands) {
  SetCoins(0);
  StartRun();
  PickUpCoin();
  Frames(10);
  PickUpCoin();
  EXPECT_EQ(4, Wallet());
  const std::vector<std::string> seen = WatchCounter(2.0);
  EXPECT_EQ((std::vector<std::string>{Coins(0), Coins(1), Coins(2), Coins(3), Coins(4)}), seen);
}

TEST_F(CoinCreditTest, APaidContinueCountsTheRunsCoinsAndThePriceIntoTheCounter) {
  SetCoins(10);
  StartRun();
  PickUpCoin();
  Crash();
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::CONTINUE_MENU; }, 5));
  Seconds(0.4);  // the window slides in
  ASSERT_TRUE(Press("ContinueGameMenuContinueWithCurrencyClicked"));
  WatchCounter(2.0);
  EXPECT_EQ(2, Wallet());
  EXPECT_EQ(Coins(2), Ui().coinCounter.label->text);
}

}  // namespace
}  // namespace vel::test
