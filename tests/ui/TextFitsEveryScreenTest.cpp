/*
 * Walks one long route through the menus, a gift, a run and its end, and at each stop asks the UI
 * dump which labels overflow. The whole route is a single test, repeated per language, because a
 * screen is reached by a press on the one before it. A step added or moved has to leave the menu
 * where the next press expects it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MenuFixture.h"
#include "app/scenario/UiDump.h"
#include "text/LocalizationManager.h"

namespace vel::test {
namespace {

// Every screen a player reaches, in every language of the table: no shown
// label's text is left too big for its rectangle, measured as the window
// draws it.
class TextFitsEveryScreenTest : public MenuFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The dump lists the overflowing labels, so an empty array is the pass and a failure prints the
  // culprits. A missing key would read as null, which differs from an empty array and fails too.
  void Expect(const std::string& screen) {
    nlohmann::json state;
    AddUiState(state);
    EXPECT_EQ(nlohmann::json::array(), state["overflow"]) << screen;
  }
  // Opens a gift and stands in its menu once the reward has shown.
  void OpenGift() {
    // Moves the clock one second past the moment the gift falls due; the frames after it give the
    // menu time to notice.
    device.AdvanceClock(static_cast<double>(DataManager::Instance().GetTimeUntilNextGift()) + 1);
    Seconds(1.1);
    ASSERT_TRUE(Press("MainMenuGiftClicked"));
    Seconds(0.5);
    Expect("gift menu");
    ASSERT_TRUE(Press("GiftMenuOpenGiftClicked"));
    // The back button can be pressed only once the reward has shown, so finding it marks the end
    // of the opening.
    ASSERT_TRUE(RunUntil([] { return CanvasPointer::FindPressable("GiftMenuBackClicked") != nullptr; }, 5));
    Expect("opened gift");
  }
};

TEST_P(TextFitsEveryScreenTest, NoLabelOverflowsOnAnyScreen) {
  LocalizationManager::Instance().SetActiveLanguage(GetParam());
  Ui().ApplyLanguage(GetParam());
  Seconds(0.5);
  Expect("main menu");
  struct Page {
    const char* open;
    const char* back;
  };
  ASSERT_TRUE(Press("MainMenuSettingsClicked"));
  Seconds(0.5);
  Expect("settings");
  for (const Page page : {Page{"SettingsMenuLanguageClicked", "SettingsMenuLanguageBackClicked"},
                          Page{"SettingsMenuCreditsClicked", "SettingsMenuCreditsBackClicked"}}) {
    ASSERT_TRUE(Press(page.open));
    Seconds(0.3);
    Expect(page.open);
    ASSERT_TRUE(Press(page.back));
    Seconds(0.3);
  }
  ASSERT_TRUE(Press("SettingsMenuCloseClicked"));
  Seconds(0.5);
  // With no menu open over the main menu, going back brings up the question whether to leave.
  Back();
  Seconds(0.5);
  Expect("exit question");
  ASSERT_TRUE(Press("ExitGameMenuNoClicked"));
  Seconds(0.5);

  ASSERT_TRUE(Press("CurrencyAmountClicked"));
  Seconds(0.8);
  Expect("inventory");
  // Moves the selection one ball sideways, to one that has to be paid for.
  InputEvent right{InputEvent::Kind::NEXT};
  right.sideways = true;
  device.Push(right);
  Seconds(0.6);
  ASSERT_TRUE(Press("InventoryMenuSelectButtonClicked"));
  Seconds(0.2);
  Expect("inventory, a ball the wallet cannot pay for");
  ASSERT_TRUE(Press("InventoryBackClicked"));
  Seconds(0.5);

  OpenGift();
  ASSERT_TRUE(Press("GiftMenuBackClicked"));
  Seconds(0.5);
  Expect("notification question");
  ASSERT_TRUE(Press("NotificationMenuCloseClicked"));
  Seconds(0.5);

  // Coins in the wallet before the crash, so that the offer to continue comes up and can be
  // measured before the game-end menu.
  SetCoins(20);
  StartRun();
  Seconds(0.2);
  Expect("the run's start");
  ASSERT_TRUE(Press("IngamePauseClicked"));
  Seconds(0.5);
  Expect("pause");
  ASSERT_TRUE(Press("PauseMenuUnpauseClicked"));
  Seconds(0.5);
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  Seconds(0.5);
  Expect("continue");
  ASSERT_TRUE(Press("ContinueGameMenuCloseClicked"));
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 3));
  Seconds(1);
  Expect("game end");
  for (const char* window : {"GameEndMenuLeaderboardsClicked", "GameEndMenuAchievementsClicked"}) {
    ASSERT_TRUE(Press(window));
    Seconds(0.5);
    Expect(window);
    ASSERT_TRUE(Press("GamesServiceScreenCloseClicked"));
    Seconds(0.5);
  }
  ASSERT_TRUE(Press("GameEndMenuShareScoreClicked"));
  Seconds(1);
  Expect("share");
}

// The languages are a fixed list of table indices, so a language added to the table is measured
// only once its index stands here.
INSTANTIATE_TEST_SUITE_P(Languages, TextFitsEveryScreenTest, ::testing::Values(0, 1, 2, 3),
                         [](const auto& p) { return std::to_string(p.param); });

}  // namespace
}  // namespace vel::test
