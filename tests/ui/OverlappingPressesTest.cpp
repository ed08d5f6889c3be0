#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "MenuFixture.h"
#include "platform/DebugLog.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasPointer.h"

namespace vel {
namespace {

// The buttons of the main menu, the game-end menu and the windows they open.
const std::vector<std::string> MAIN_MENU_BUTTONS{"MainMenuPlayClicked", "MainMenuSettingsClicked",
                                                 "MainMenuGiftClicked", "CurrencyAmountClicked"};
const std::vector<std::string> GAME_END_BUTTONS{"GameEndMenuPlayAgainClicked", "GameEndMenuHomeClicked",
                                                "GameEndMenuGiftClicked", "CurrencyAmountClicked"};
const std::vector<std::string> EVERY_BUTTON{
    "MainMenuPlayClicked",      "MainMenuSettingsClicked",     "MainMenuGiftClicked",
    "CurrencyAmountClicked",    "GameEndMenuPlayAgainClicked", "GameEndMenuHomeClicked",
    "GameEndMenuGiftClicked",   "GiftMenuOpenGiftClicked",     "GiftMenuBackClicked",
    "SettingsMenuCloseClicked", "InventoryBackClicked"};

// Where the presses start, the first and second button and the frames between them.
using Presses = std::tuple<GAMESTATE, std::string, std::string, int>;

// The screens that show in each state the menus rest in; any other state
// after the presses have settled is a jam.
const std::map<GAMESTATE, std::set<std::string>> RESTING_SCREENS{
    {GAMESTATE::MAIN_MENU, {"mainMenu"}},
    {GAMESTATE::SETTINGS_MENU, {"mainMenu", "settingsMenu"}},
    {GAMESTATE::GIFT_MENU, {"giftMenu"}},
    {GAMESTATE::OPENING_GIFT, {"giftMenu"}},
    {GAMESTATE::NOTIFICATION_MENU, {"giftMenu", "notificationMenu"}},
    {GAMESTATE::LOADING_INVENTORY_MENU, {"inventoryMenu"}},
    {GAMESTATE::GAMEEND_MENU, {"gameEndMenu"}},
    {GAMESTATE::PLAYING, {"ingameHud"}},
};

// Two buttons pressed close together, as a quick finger does: the second
// lands in the same frame as the first, or one or two frames later, while
// the first one's move is still under way.
class OverlappingPressesTest : public test::MenuFixture, public ::testing::WithParamInterface<Presses> {
 protected:
  // A completed tap on the button, if a finger could reach it now.
  static bool Click(const std::string& handler) {
    Button* button = CanvasPointer::FindPressable(handler);
    if (button) button->Click();
    return button != nullptr;
  }
  std::set<std::string> Screens() {
    const std::pair<const char*, const SceneObject*> screens[] = {
        {"mainMenu", Ui().mainMenu.root},
        {"settingsMenu", Ui().settings.window ? &Ui().settings.window->Object() : nullptr},
        {"giftMenu", Ui().gift.root},
        {"notificationMenu", Ui().notification.window ? &Ui().notification.window->Object() : nullptr},
        {"inventoryMenu", Ui().inventory.root},
        {"gameEndMenu", Ui().gameEnd.root},
        {"ingameHud", Ui().hud.root},
        {"pauseMenu", Ui().pause.root},
        {"continueGameMenu", Ui().continueMenu.window ? &Ui().continueMenu.window->Object() : nullptr},
        {"exitGameMenu", Ui().exitQuestion.window},
    };
    std::set<std::string> shown;
    for (const auto& [name, object] : screens) {
      if (Shows(object)) shown.insert(name);
    }
    return shown;
  }
  bool Covered() {
    return Shows(Ui().transition.root) ||
           (Ui().transition.coverRect && Shows(&Ui().transition.coverRect->Object()));
  }
  // The way out of a state: the back button, or the screen's own back button
  // where the back button does nothing by design.
  void LeaveBack() {
    if (State() == GAMESTATE::LOADING_INVENTORY_MENU) {
      EXPECT_TRUE(Press("InventoryBackClicked"));
    } else if (State() == GAMESTATE::OPENING_GIFT) {
      EXPECT_TRUE(Press("GiftMenuBackClicked"));
    } else {
      Back();
    }
  }
};

TEST_P(OverlappingPressesTest, LeaveOneMenuShowingNoCoverAndAWayBack) {
  const auto& [start, first, second, gap] = GetParam();
  if (start == GAMESTATE::GAMEEND_MENU) GoToGameEndMenu();
  ASSERT_EQ(start, State());
  ASSERT_TRUE(Click(first)) << first << " is not on the screen";
  Frames(gap);
  Click(second);
  Seconds(8);

  const GAMESTATE rested = State();
  const auto expected = RESTING_SCREENS.find(rested);
  ASSERT_NE(RESTING_SCREENS.end(), expected) << "the menus rest in " << Name(rested);
  EXPECT_EQ(expected->second, Screens()) << "in " << Name(rested);
  EXPECT_FALSE(Covered()) << "a transition stays over " << Name(rested);

  LeaveBack();
  Seconds(2);
  EXPECT_TRUE(State() != rested || Application::quitRequested) << "back leads nowhere from " << Name(rested);
  EXPECT_FALSE(Covered());
}

// A press the table refuses only clicks, and says so where a developer looks.
TEST_F(OverlappingPressesTest, ARefusedPressIsLoggedWithItsState) {
  std::vector<std::string> lines;
  DebugLog::UseSink([&lines](std::string_view line) { lines.emplace_back(line); });
  ASSERT_TRUE(Click("MainMenuPlayClicked"));
  ASSERT_TRUE(Click("MainMenuGiftClicked")) << "the gift button still shows while the transition comes in";
  DebugLog::UseSink(nullptr);
  EXPECT_EQ(std::vector<std::string>{"MainMenuGiftClicked ignored in LOADING_GAMEPLAY"}, lines);
  EXPECT_EQ(GAMESTATE::LOADING_GAMEPLAY, State());
}

std::vector<Presses> AllPairs() {
  std::vector<Presses> cases;
  for (const auto& [start, firsts] : {std::pair{GAMESTATE::MAIN_MENU, MAIN_MENU_BUTTONS},
                                      std::pair{GAMESTATE::GAMEEND_MENU, GAME_END_BUTTONS}}) {
    for (const std::string& first : firsts) {
      for (const std::string& second : EVERY_BUTTON) {
        for (const int gap : {0, 1, 2}) cases.emplace_back(start, first, second, gap);
      }
    }
  }
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Presses>& info) {
  const auto& [start, first, second, gap] = info.param;
  auto shorten = [](std::string handler) {
    handler = handler.substr(0, handler.size() - std::string("Clicked").size());
    return handler;
  };
  return std::string(start == GAMESTATE::MAIN_MENU ? "FromMainMenu_" : "FromGameEnd_") + shorten(first) +
         "_" + shorten(second) + "_" + std::to_string(gap) + "Frames";
}

INSTANTIATE_TEST_SUITE_P(Pairs, OverlappingPressesTest, ::testing::ValuesIn(AllPairs()), CaseName);

}  // namespace
}  // namespace vel
