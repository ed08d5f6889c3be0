/*
 * Checks what the in-run interface shows, from the countdown and score label to the level change,
 * power-up bar, bonus line, death bubble and coin count. A typical test starts a run, reports
 * events straight to the session or the player instead of steering the courier into things, lets
 * game time pass and reads labels, scales and active flags from the UIManager singleton. Expected
 * times assume frames of 1/60 second. The last two tests measure allocations as the difference of
 * a running counter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../gameplay/session/RunFixture.h"
#include "app/AllocationCounter.h"
#include "config/GameConfig.h"
#include "platform/ui/Canvas.h"
#include "text/LocalizationManager.h"

namespace vel::test {
namespace {

using IngameOverlayTest = RunFixture;

TEST_F(IngameOverlayTest, TheCountdownShowsThreeTwoOneGoThenStartsTheRun) {
  UIManager& ui = UIManager::Instance();
  UIManager::Instance().MainMenuPlayClicked();
  // The captions are sampled only once the cover has gone, and the first must still read "3" then,
  // or the list below would start at "2".
  ASSERT_TRUE(
      RunUntil([&ui] { return ui.hud.countdown->ActiveSelf() && !ui.transition.root->ActiveSelf(); }, 3));
  std::vector<std::string> seen;
  // Four steps of 0.375 seconds take about 90 frames, so 120 leave room, and the bound ends the
  // loop if PLAYING never comes.
  for (int frame = 0; frame < 120 && State() != GAMESTATE::PLAYING; ++frame) {
    if (seen.empty() || seen.back() != ui.hud.countdownLabel->text)
      seen.push_back(ui.hud.countdownLabel->text);
    Frames(1);
  }
  EXPECT_EQ((std::vector<std::string>{"3", "2", "1", "Go!"}), seen);
  EXPECT_EQ(GAMESTATE::PLAYING, State());
  EXPECT_FALSE(ui.hud.countdown->ActiveSelf());
  EXPECT_TRUE(ui.hud.root->ActiveSelf());
  EXPECT_TRUE(ui.hud.tapIndicator->ActiveSelf());
}

TEST_F(IngameOverlayTest, EachCountdownStepLasts375Milliseconds) {
  UIManager& ui = UIManager::Instance();
  UIManager::Instance().MainMenuPlayClicked();
  ASSERT_TRUE(
      RunUntil([&ui] { return !ui.transition.root->ActiveSelf() && ui.hud.countdownLabel->text == "2"; }, 3));
  // The frame on which "2" appears is the zero for both measurements; when "3" began is not
  // observed here.
  const double two = Time::time;
  ASSERT_TRUE(RunUntil([&ui] { return ui.hud.countdownLabel->text == "1"; }, 1));
  // 0.375 seconds is 22.5 frames, so the change shows on frame 23, at about 0.383; one and a half
  // frames of tolerance cover that.
  EXPECT_NEAR(0.375, Time::time - two, 1.5 / 60);
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 2));
  // Each wait ends on the first frame past its time.
  EXPECT_NEAR(3 * 0.375, Time::time - two, 3 * (1.0 / 60));
}

TEST_F(IngameOverlayTest, TheScoreLabelFollowsTheScore) {
  StartRun();
  Text& label = *UIManager::Instance().hud.scoreLabel;
  EXPECT_EQ("0", label.text);
  EXPECT_FLOAT_EQ(1.0f, label.Object().transform.localScale.x) << "no pulse for a new run";
  Session().PlayerHitPickupArea();
  Session().PlayerHitDeliveryArea();
  EXPECT_EQ("1", label.text);
  Seconds(0.15);
  EXPECT_GT(label.Object().transform.localScale.x, 1.1f) << "pulses";
  Seconds(0.2);
  EXPECT_NEAR(1.0f, label.Object().transform.localScale.x, 1e-3f);
}

TEST_F(IngameOverlayTest, TheLevelTransitionNamesTheNewLevel) {
  StartRun();
  Session().PlayerHitPickupArea();
  Session().PlayerHitDeliveryArea();
  UIManager& ui = UIManager::Instance();
  // No frame has run since the delivery, so the cover and its caption are set within the call
  // itself.
  EXPECT_TRUE(ui.transition.root->ActiveSelf());
  EXPECT_EQ("LEVEL 2", ui.transition.label->text);
  Seconds(0.5);
  EXPECT_NEAR(1.0f, ui.transition.label->Object().transform.localScale.x, 0.01f);
  EXPECT_FALSE(ui.hud.tapIndicator->ActiveSelf()) << "hidden behind the first level change";
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 2));
  EXPECT_FALSE(ui.transition.root->ActiveSelf());
  EXPECT_LT(ui.transition.label->Object().transform.localScale.x, 0.01f);
}

// language is the index given to SetActiveLanguage; the two captions are compared by content with
// the labels.
struct CaptionCase {
  int language;
  const char* level2;
  const char* level3;
};

class LevelCaptionTest : public RunFixture, public ::testing::WithParamInterface<CaptionCase> {};

// The level change's caption and the level overlay speak the player's language.
TEST_P(LevelCaptionTest, TheLevelIsNamedInThePlayersLanguage) {
  const CaptionCase& c = GetParam();
  LocalizationManager::Instance().SetActiveLanguage(c.language);
  StartRun();
  Session().PlayerHitPickupArea();
  Session().PlayerHitDeliveryArea();
  UIManager& ui = UIManager::Instance();
  EXPECT_EQ(c.level2, ui.transition.label->text);
  // Called directly, so level 3 can be checked without playing level 2.
  ui.ShowIngameLevelOverlay(3);
  EXPECT_EQ(c.level3, ui.hud.levelOverlayLabel->text);
}

// The language number is also the name of the case, so it may appear in one row only.
INSTANTIATE_TEST_SUITE_P(Languages, LevelCaptionTest,
                         ::testing::Values(CaptionCase{0, "LEVEL 2", "LEVEL 3"},
                                           CaptionCase{1, "STUFE 2", "STUFE 3"},
                                           CaptionCase{2, "NIVEL 2", "NIVEL 3"},
                                           CaptionCase{3, "NIVEAU 2", "NIVEAU 3"}),
                         [](const auto& p) { return std::to_string(p.param.language); });

TEST_F(IngameOverlayTest, ThePowerupBarEmptiesOverFiveSecondsOrAtOnceWhenThePowerupEnds) {
  StartRun();
  UIManager& ui = UIManager::Instance();
  Player().ActivatePowerup(POWERUP::SUPER_POWER);
  EXPECT_TRUE(ui.hud.activePowerup->ActiveSelf());
  EXPECT_TRUE(ui.hud.powerupIcons[1]->ActiveSelf());
  EXPECT_FALSE(ui.hud.powerupIcons[0]->ActiveSelf());
  Seconds(2.5);
  // A full bar is 250 units wide and loses 50 a second: after 2.5 of 5 seconds 125 are left. The
  // tolerance of 3 units is 0.06 seconds.
  EXPECT_NEAR(125.0f, ui.hud.powerupProgressBar->sizeDelta.x, 3.0f);
  Seconds(2.6);
  EXPECT_FALSE(ui.hud.activePowerup->ActiveSelf());

  Player().ActivatePowerup(POWERUP::DRONE);
  EXPECT_TRUE(ui.hud.powerupIcons[0]->ActiveSelf());
  Seconds(1);
  // One second in, the bar would still be about 200 wide, so the zero below comes from the early
  // end and not from time.
  Player().DeactivatePowerups(false);
  EXPECT_FALSE(ui.hud.activePowerup->ActiveSelf());
  EXPECT_FLOAT_EQ(0.0f, ui.hud.powerupProgressBar->sizeDelta.x);
}

TEST_F(IngameOverlayTest, TheBonusLineNamesThePowerupAndShowsTheBonusInYellow) {
  StartRun();
  UIManager& ui = UIManager::Instance();
  Player().ActivatePowerup(POWERUP::SUPER_POWER);
  // With SUPER_POWER active a hit by a car counts as a bonus, and the second hit raises the same
  // count to 2.
  Session().PlayerHitDanger(AnyCar()->Object());
  EXPECT_TRUE(ui.hud.powerupBonusMessage->ActiveSelf());
  EXPECT_EQ("Crash bonus <color=#ffff00>+1</color>", ui.hud.powerupBonusLabel->text);
  Session().PlayerHitDanger(AnyCar()->Object());
  EXPECT_EQ("Crash bonus <color=#ffff00>+2</color>", ui.hud.powerupBonusLabel->text);
  EXPECT_FLOAT_EQ(1.0f, ui.hud.powerupBonusMessage->transform.localScale.x)
      << "a new bonus restarts the pulse";

  Player().DeactivatePowerups(false);
  EXPECT_FALSE(ui.hud.powerupBonusMessage->ActiveSelf());
  Player().ActivatePowerup(POWERUP::DRONE);
  Session().PlayerHitPickupArea();
  Session().PlayerHitDeliveryArea();
  EXPECT_EQ("Drone bonus <color=#ffff00>+1</color>", ui.hud.powerupBonusLabel->text);
}

TEST_F(IngameOverlayTest, ADeathShowsASpeechBubbleThatGoesAwayAfterTwoSeconds) {
  StartRun();
  Session().PlayerHitDanger(AnyCar()->Object());
  Seconds(0.55);
  RectTransform& group = *UIManager::Instance().worldLabels.group;
  // The count takes in whatever hangs under the group, so the bubble must be the only world label
  // at this moment.
  ASSERT_EQ(1u, group.GetTransform().Children().size());
  Seconds(2.0);
  EXPECT_TRUE(group.GetTransform().Children().empty());
}

TEST_F(IngameOverlayTest, ANewHighOfPopupsInPlayAllocatesNothing) {
  StartRun();
  const glm::vec3 at = Player().playerObjectTransform->Position();
  // As many score pop-ups at once as their pool holds ready, more than the
  // run has shown so far.
  const std::uint64_t before = AllocationCount();
  // No frame runs between the calls, so none of the eight can finish and free its place for the
  // next.
  for (int i = 0; i < 8; ++i) UIManager::Instance().CreateScoreIncrease(10 + i, at);
  EXPECT_EQ(0u, AllocationCount() - before);
}

// The bonus line and the coin count grow with their numbers; their labels
// have room for any int before the run starts.
TEST_F(IngameOverlayTest, TheLongestBonusLineAndCoinCountInPlayAllocateNothing) {
  StartRun();
  UIManager& ui = UIManager::Instance();
  // The lowest int has the longest text, 11 characters with its sign against 10 for the highest.
  constexpr int LONGEST = std::numeric_limits<int>::min();
  const std::uint64_t before = AllocationCount();
  ui.ShowPowerupBonus(LONGEST, POWERUP::SUPER_POWER);
  ui.OnCurrencyAmountUpdated(GameConfig::DEFAULT_CURRENCY, LONGEST, 0);
  // Counted before the text checks, which may allocate on their own.
  EXPECT_EQ(0u, AllocationCount() - before);
  EXPECT_EQ("Crash bonus <color=#ffff00>+-2147483648</color>", ui.hud.powerupBonusLabel->text);
  // rfind from position 0 finds the number only at the very start, so this is a prefix test; what
  // follows the number is left open.
  EXPECT_EQ(0u, ui.coinCounter.label->text.rfind("-2147483648", 0)) << ui.coinCounter.label->text;
}

}  // namespace
}  // namespace vel::test
