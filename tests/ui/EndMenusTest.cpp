/*
 * Plays runs through to a crash and checks what follows: the continue window with its countdown
 * and price, then the game-end menu with score and best. The tests set the wallet before crashing,
 * because it steers the path: with ten coins the continue window opens first, with none the run
 * goes straight to the game-end menu. Simulated time moves only while frames are run, so a wait
 * stands between a crash or an opening window and the checks on it. Buttons are pressed by handler
 * name, and results are read back from the shared Ui() and the managers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "ui/screens/ContinueScreen.h"

namespace vel::test {
namespace {

using EndMenusTest = MenuFixture;

TEST_F(EndMenusTest, TheContinueWindowComesOneAndAHalfSecondsAfterTheCrashAndCountsNineToZero) {
  StartRun();
  SetCoins(10);
  Crash();
  ASSERT_TRUE(RunUntil([] { return !Session().TapsEnabled(); }, 1));
  ASSERT_TRUE(RunUntil([] { return State() != GAMESTATE::PLAYING; }, 3));
  ASSERT_EQ(GAMESTATE::CONTINUE_MENU, State());
  const double opened = Time::time;
  std::vector<std::string> seen;
  // The limit of 12 seconds leaves room for the ten seconds expected and still ends the loop if
  // the window never closes.
  while (State() == GAMESTATE::CONTINUE_MENU && Time::time - opened < 12) {
    const std::string& shown = Ui().continueMenu.countdownLabel->text;
    // A label stays up for many frames, so it is stored only when it differs from the last one
    // stored; a number that came back or was skipped would still show in the list.
    if (seen.empty() || seen.back() != shown) seen.push_back(shown);
    Frames(1);
  }
  EXPECT_EQ((std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}), seen)
      << "9 at once, then one a second";
  EXPECT_EQ(GAMESTATE::GAMEEND_MENU, State());
  EXPECT_NEAR(10.0, Time::time - opened, 2.0 / 60);
}

TEST_F(EndMenusTest, FiveBackgroundTapsTakeFiveSecondsOff) {
  StartRun();
  SetCoins(10);
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  Seconds(0.4);
  // Read after the wait instead of taken as 9, so the check holds whatever the countdown has
  // reached by then.
  const int before = Ui().continueMenu.counter;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Press("ContinueGameMenuBackgroundClicked"));
  EXPECT_EQ(before - 5, Ui().continueMenu.counter);
  const double left = Time::time;
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 6));
  // What is left runs down at one a second, the step under way included.
  EXPECT_LE(Time::time - left, before - 5 + 1.05);
  // With 9 on the counter before the taps, 4 are left, so the menu must come between 2.95 and 5.05
  // seconds later; the 6 second limit above lies beyond that.
  EXPECT_GE(Time::time - left, before - 5 - 1.05);
}

TEST_F(EndMenusTest, PayingTakesTenCoinsAndTheNextCrashEndsTheGameWhateverTheCoins) {
  StartRun();
  SetCoins(10);
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  Seconds(0.4);
  ASSERT_TRUE(Press("ContinueGameMenuContinueWithCurrencyClicked"));
  EXPECT_EQ(0, DataManager::Instance().GetCurrencyAmount(CURRENCY_TYPE::COINS));
  EXPECT_EQ(GAMESTATE::PLAYING_CONTINUE, State());
  Seconds(0.5);
  // Fifty coins would pay the price of ten again, so the game-end menu after this crash cannot
  // come from an empty wallet.
  SetCoins(50);
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  EXPECT_EQ(GAMESTATE::GAMEEND_MENU, State());
}

TEST_F(EndMenusTest, TheContinuePriceShowsInsideTheWindow) {
  StartRun();
  SetCoins(10);
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  Seconds(0.5);
  const CanvasRect window = Ui().continueMenu.window->popupWindowRect->Rect();
  const CanvasRect price = Ui().continueMenu.priceLabel->Object().GetComponent<RectTransform>()->Rect();
  EXPECT_EQ("10<sprite=coin>", Ui().continueMenu.priceLabel->text);
  EXPECT_GE(price.x, window.x);
  // A rectangle's y is its bottom edge and grows upwards, so this is the lower bound and y plus
  // height the upper one.
  EXPECT_GE(price.y, window.y) << "not across the window's bottom edge";
  EXPECT_LE(price.x + price.width, window.x + window.width);
  EXPECT_LE(price.y + price.height, window.y + window.height);
}

// No video can be had here: its button and line are left out, not shown
// faded, and the countdown and the pay button close up over their room.
TEST_F(EndMenusTest, TheContinueWindowLeavesOutTheVideoItCannotOffer) {
  StartRun();
  SetCoins(10);
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  Seconds(0.5);
  const ContinueScreen& menu = Ui().continueMenu;
  EXPECT_EQ(nullptr, CanvasPointer::FindPressable("ContinueGameMenuContinueWithVideoClicked"));
  EXPECT_FALSE(Shows(menu.videoOffer));
  EXPECT_FALSE(Shows(&menu.watchVideoHelpText->Object()));
  const CanvasRect window = menu.windowRect->Rect();
  const CanvasRect clock = menu.countdownImage->Object().GetComponent<RectTransform>()->Rect();
  // The label's parent is measured because it is the button itself; the label alone could be
  // smaller.
  const CanvasRect pay =
      menu.priceLabel->Object().transform.Parent()->Object().GetComponent<RectTransform>()->Rect();
  // The window loses exactly the height of the offer it leaves out.
  EXPECT_FLOAT_EQ(menu.windowHeight - menu.videoOfferHeight, window.height);
  EXPECT_GE(clock.y, pay.y + pay.height) << "the countdown stands over the pay button";
  // Had the countdown kept its place above an empty slot, the gap would be at least the offer's
  // height.
  EXPECT_LT(clock.y - (pay.y + pay.height), menu.videoOfferHeight) << "with no room left for the offer";
  EXPECT_LE(clock.y + clock.height, window.y + window.height);
  // The same lookup finds the button that is there, which gives the null result for the video
  // button its meaning.
  EXPECT_NE(nullptr, CanvasPointer::FindPressable("ContinueGameMenuContinueWithCurrencyClicked"));
}

TEST_F(EndMenusTest, ClosingTheContinueWindowWhileItComesInStillTakesItAway) {
  StartRun();
  SetCoins(10);
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  // Makes sure the close really falls within the opening animation; otherwise the test would pass
  // without trying that case.
  ASSERT_TRUE(Ui().continueMenu.window->Animating());
  // Calls the handler directly, so the test does not depend on the button being pressable in
  // mid-animation.
  Ui().ContinueGameMenuCloseClicked();
  Seconds(0.5);
  EXPECT_EQ(GAMESTATE::GAMEEND_MENU, State());
  EXPECT_FALSE(Shows(&Ui().continueMenu.window->Object())) << "no window left over the game-end menu";
}

// The cases below fill these fields by position, so a change of order here must be made there too.
struct BestCase {
  const char* name;
  std::int64_t storedBest;
  int deliveries;
  const char* bestLine;
  bool confetti;
  std::int64_t bestAfter;
};

class BestScoreTest : public MenuFixture, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestScoreTest, OnlyAHigherScoreIsANewBest) {
  const BestCase& c = GetParam();
  SetBest(c.storedBest);
  // The total adds up over runs, so it is read before this one and must grow by exactly its score.
  const std::int64_t totalBefore =
      LeaderboardsManager::Instance().GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_TOTAL)->score;
  StartRun();
  Deliver(c.deliveries);
  // A fatal assertion inside a helper leaves only that helper, so the test has to stop itself
  // here.
  if (HasFatalFailure()) return;
  const std::int64_t score = Session().score;
  Seconds(0.1);
  SetCoins(0);
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  EXPECT_EQ(c.bestLine, Ui().gameEnd.bestScoreLabel->text);
  EXPECT_EQ(std::to_string(score), Ui().gameEnd.scoreLabel->text);
  EXPECT_EQ(c.confetti, Shows(Ui().gameEnd.confetti));
  LeaderboardsManager& boards = LeaderboardsManager::Instance();
  EXPECT_EQ(c.bestAfter, boards.GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_SINGLE)->score);
  EXPECT_EQ(totalBefore + score, boards.GetLeaderboardById(LEADERBOARD_ID::GAME_MODE_1_TOTAL)->score);
  EXPECT_NE(std::string::npos, Ui().gameEnd.shareText.find("#Hurrygram"));
  EXPECT_NE(std::string::npos, Ui().gameEnd.shareText.find(std::to_string(score) + " points"));
}

// In the last case a score of 0 is above the stored -5 and still is no new best: the line reads
// "Best: 0", no confetti shows and the board keeps -5.
INSTANTIATE_TEST_SUITE_P(Scores, BestScoreTest,
                         ::testing::Values(BestCase{"EqualToTheBest", 1, 1, "Best: 1", false, 1},
                                           BestCase{"OneHigher", 1, 2, "New best score!", true, 2},
                                           BestCase{"StoredBestBelowZero", -5, 0, "Best: 0", false, -5}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vel::test
