#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "platform/Input.h"
#include "ui/screens/MainMenuScreen.h"

namespace vel::test {
namespace {

class MenuScreensTest : public MenuFixture {
 protected:
  void Key(InputEvent::Kind kind) {
    device.Push({kind});
    Frames(1);
  }

 public:
  // The ways a player comes back to the main menu.
  void PressAfter(const char* handler, float seconds) {
    Seconds(seconds);
    ASSERT_TRUE(Press(handler)) << handler;
  }
  // To a run's end, where the game-end menu can be pressed.
  void InventoryBack() {
    PressAfter("CurrencyAmountClicked", 0);
    PressAfter("InventoryBackClicked", 1);
  }
  // The Classic ball is owned from the first start, so Select chooses it.
  void InventoryChoose() {
    PressAfter("CurrencyAmountClicked", 0);
    PressAfter("InventoryMenuSelectButtonClicked", 1);
  }
  void InventoryAfterRun() {
    GoToGameEndMenu();
    PressAfter("CurrencyAmountClicked", 0.5);
    PressAfter("InventoryBackClicked", 1);
  }
  void SettingsAndClose() {
    PressAfter("MainMenuSettingsClicked", 0);
    PressAfter("SettingsMenuCloseClicked", 0.5);
    Seconds(0.5);
  }
  // Leaving the gift menu asks about reminders first; No goes on to the main menu.
  void GiftAndBack() {
    PressAfter("MainMenuGiftClicked", 0);
    PressAfter("GiftMenuBackClicked", 1);
    PressAfter("NotificationMenuCloseClicked", 0.6);
  }
  void LeaderboardsAfterRun() {
    GoToGameEndMenu();
    PressAfter("GameEndMenuLeaderboardsClicked", 0.5);
    PressAfter("GamesServiceScreenCloseClicked", 0.5);
    PressAfter("GameEndMenuHomeClicked", 0.5);
  }
  void RunAndGoHome() {
    GoToGameEndMenu();
    ASSERT_TRUE(Press("GameEndMenuHomeClicked"));
  }

 protected:
  static std::vector<float> ShownRow() {
    std::vector<float> xs;
    for (const Transform* child : Ui().mainMenu.buttonRow->transform.Children()) {
      if (child->Object().ActiveSelf())
        xs.push_back(child->Object().GetComponent<RectTransform>()->anchoredPosition.x);
    }
    return xs;
  }
};

// The keys answer the exit question too: Enter presses No, which has the
// focus when it opens, and after a step Yes, which quits.
TEST_F(MenuScreensTest, TheExitQuestionTakesEnterOnItsFocusedChoiceNoFirst) {
  Back();
  ASSERT_EQ(GAMESTATE::EXITGAME_MENU, State());
  Key(InputEvent::Kind::SUBMIT);
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State()) << "Enter pressed No";
  EXPECT_FALSE(Shows(Ui().exitQuestion.window));
  EXPECT_FALSE(Application::quitRequested);

  Back();
  Key(InputEvent::Kind::NEXT);
  EXPECT_EQ(GAMESTATE::EXITGAME_MENU, State()) << "moving the focus presses nothing";
  Key(InputEvent::Kind::SUBMIT);
  EXPECT_TRUE(Application::quitRequested);
  EXPECT_EQ(1, analytics->Count("Quit_Game"));
}

// Every way back to the main menu brings the games-service button back,
// pressable and centred in its row with the others.
TEST_F(MenuScreensTest, TheGamesServiceButtonComesBackWithTheMainMenuFromEveryScreen) {
  using Way = void (MenuScreensTest::*)();
  const struct {
    const char* from;
    Way way;
  } returns[] = {{"a run", &MenuScreensTest::RunAndGoHome},
                 {"the inventory, by its back button", &MenuScreensTest::InventoryBack},
                 {"the inventory, choosing a ball", &MenuScreensTest::InventoryChoose},
                 {"the inventory opened from the game-end menu", &MenuScreensTest::InventoryAfterRun},
                 {"the settings", &MenuScreensTest::SettingsAndClose},
                 {"the gift menu", &MenuScreensTest::GiftAndBack},
                 {"the leaderboards", &MenuScreensTest::LeaderboardsAfterRun}};
  const float s = MainMenuScreen::ROW_SPACING;
  for (const auto& back : returns) {
    SCOPED_TRACE(back.from);
    (this->*back.way)();
    ASSERT_EQ(GAMESTATE::MAIN_MENU, State());
    Seconds(0.5);
    EXPECT_TRUE(Shows(Ui().signIn.button));
    EXPECT_NE(nullptr, CanvasPointer::FindPressable("MainMenuSocialClicked"));
    EXPECT_EQ((std::vector<float>{-s, 0, s}), ShownRow());
  }
}

// Whatever the row holds, it stands in the middle under Play.
TEST_F(MenuScreensTest, TheMainMenusButtonRowStaysCentredOnTheButtonsThatShow) {
  const std::vector<Transform*>& buttons = Ui().mainMenu.buttonRow->transform.Children();
  ASSERT_EQ(3u, buttons.size());
  const float s = MainMenuScreen::ROW_SPACING;
  const struct {
    std::vector<bool> shown;
    std::vector<float> xs;
  } cases[] = {{{true, true, true}, {-s, 0, s}},
               {{true, true, false}, {-s / 2, s / 2}},
               {{false, true, false}, {0}},
               {{false, false, false}, {}}};
  for (const auto& c : cases) {
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->Object().SetActive(c.shown[i]);
    Ui().mainMenu.Show(true);
    EXPECT_EQ(c.xs, ShownRow());
  }
}

// The pause box holds its title and Resume, without a hole between them.
TEST_F(MenuScreensTest, ThePauseBoxHasNoGapAboveResume) {
  StartRun();
  ASSERT_TRUE(Press("IngamePauseClicked"));
  const Button* resume = CanvasPointer::FindPressable("PauseMenuUnpauseClicked");
  ASSERT_NE(nullptr, resume);
  const auto& button = *resume->Object().GetComponent<RectTransform>();
  const auto& window = *resume->Object().transform.Parent()->Object().GetComponent<RectTransform>();
  const auto& title = *window.Object().GetComponentInChildren<Text>()->Object().GetComponent<RectTransform>();
  // From the window's top: the title's bottom and the button's top.
  const float titleBottom = -title.anchoredPosition.y + title.sizeDelta.y;
  const float resumeTop = window.sizeDelta.y - (button.anchoredPosition.y + button.sizeDelta.y / 2);
  EXPECT_GE(resumeTop, titleBottom) << "Resume does not cover the title";
  EXPECT_LE(resumeTop - titleBottom, 60.0f);
}

}  // namespace
}  // namespace vel::test
