/*
 * Plays whole headless games in which the bot acts through its finger, and checks how it gets past
 * the main menu, the continue window and the game end. A shared fixture steps bot and game
 * together until a wanted state comes up. Crashes are staged by handing a street car to the game
 * manager, so no case waits for a real accident.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../../platform/TemporaryFolder.h"
#include "app/Game.h"
#include "app/bot/Autoplay.h"
#include "app/bot/BotFinger.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "gameplay/street/CarObject.h"
#include "gameplay/street/StreetObject.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessDevice.h"

namespace vel {
namespace {

// The bot on a whole game: it must get through every menu with the finger alone.
class AutoplayMenusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSettings settings;
    settings.mute = true;
    settings.dataDir = dir.path;
    game = std::make_unique<Game>(settings, finger);
    bot = std::make_unique<Autoplay>(finger);
  }
  void TearDown() override {
    // The bot goes first, then the game; both were built on the finger, which outlives them as a
    // member.
    bot.reset();
    game.reset();
  }
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    // One step is a sixtieth of a second, so 0.5 seconds is 30 frames. The condition is tested
    // before each frame and once more after the last.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      bot->BeforeFrame();
      game->Frame();
    }
    return done();
  }
  static bool In(GAMESTATE state) { return GameState::Current() == state; }
  // Sets the balance to exactly the given coins, then reports a hit by the first active car on an
  // initialized row. With no such car nothing is hit.
  static void CrashWithCoins(int coins) {
    DataManager& data = DataManager::Instance();
    data.RemoveCurrency(data.GetCurrencyAmount(CURRENCY_TYPE::COINS), CURRENCY_TYPE::COINS, false);
    data.AddCurrency(coins, CURRENCY_TYPE::COINS, false);
    GameManager& session = GameManager::Instance();
    for (Transform* child : session.streetGroup->Children()) {
      const auto* row = child->Object().GetComponent<StreetObject>();
      if (!row || !row->initialized) continue;
      for (CarObject* car : row->cars) {
        if (car->active) return session.PlayerHitDanger(car->Object());
      }
    }
  }

  HeadlessDevice device;
  BotFinger finger{device};
  // A folder of its own: the two cases run side by side.
  test::TemporaryFolder dir;
  std::unique_ptr<Game> game;
  std::unique_ptr<Autoplay> bot;
};

TEST_F(AutoplayMenusTest, PressesPlayPaysForTheContinueAndPlaysAgain) {
  ASSERT_TRUE(PlayUntil([] { return In(GAMESTATE::PLAYING); }, 30)) << "Play pressed from the main menu";
  CrashWithCoins(10);
  ASSERT_TRUE(PlayUntil([] { return In(GAMESTATE::PLAYING_CONTINUE); }, 5)) << "the continue is bought";
  EXPECT_EQ(0, DataManager::Instance().GetCurrencyAmount(CURRENCY_TYPE::COINS));
  PlayUntil([] { return false; }, 0.5);
  CrashWithCoins(0);
  ASSERT_TRUE(PlayUntil([] { return In(GAMESTATE::LOADING_PLAY_AGAIN); }, 5)) << "Play again pressed";
  ASSERT_TRUE(PlayUntil([] { return In(GAMESTATE::PLAYING); }, 5));
  // The bought continue carries on the first run, so two runs are counted, not three.
  EXPECT_EQ(2, bot->runs);
  EXPECT_EQ(1, bot->continues);
}

TEST_F(AutoplayMenusTest, WithoutTheCoinsItWaitsForTheGameEnd) {
  ASSERT_TRUE(PlayUntil([] { return In(GAMESTATE::PLAYING); }, 30));
  CrashWithCoins(12);
  ASSERT_TRUE(PlayUntil([] { return In(GAMESTATE::CONTINUE_MENU); }, 5));
  // Spent elsewhere while the window is up: the bot cannot pay and lets it count down.
  DataManager::Instance().RemoveCurrency(5, CURRENCY_TYPE::COINS, false);
  // Of the 12 coins 7 are left, short of the 10 paid in the other case; 11 seconds leave room for
  // the countdown.
  ASSERT_TRUE(PlayUntil([] { return !In(GAMESTATE::CONTINUE_MENU); }, 11));
  EXPECT_EQ(0, bot->continues);
  EXPECT_TRUE(PlayUntil([] { return In(GAMESTATE::PLAYING); }, 5)) << "then plays again";
}

}  // namespace
}  // namespace vel
