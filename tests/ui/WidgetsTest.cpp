/*
 * Checks the small moving parts of the UI one at a time: timer texts and pulse, popups, the pause
 * button, the tap hint, the message overlay and the canvas scale. The timing tests let time run to
 * just before or just after the moment of a change, so their odd waits mark where a change has to
 * fall. The timer texts and the canvas scales are tables of cases with their expected results.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "services/HardwareManager.h"
#include "ui/AnimatedUIElement.h"
#include "ui/CanvasConfig.h"
#include "ui/IconGlyphs.h"
#include "ui/TimerButton.h"
#include "ui/UiBuild.h"

namespace vel::test {
namespace {

struct TimeCase {
  std::int64_t seconds;
  const char* text;
};

class TimerTextTest : public ::testing::TestWithParam<TimeCase> {};

// 245 s is 4 * 60 + 5 and reads 04:05; 5400 s is one hour and 30 minutes. A full hour leaves the
// minutes out, so 3600 reads 1h, and 3599 is the last value in the short form.
TEST_P(TimerTextTest, ReadsMinutesAndSecondsBelowAnHourElseHoursAndMinutes) {
  EXPECT_EQ(GetParam().text, TimerButton::GetTimeLeftAsString(GetParam().seconds));
}

INSTANTIATE_TEST_SUITE_P(Texts, TimerTextTest,
                         ::testing::Values(TimeCase{59, "00:59"}, TimeCase{245, "04:05"},
                                           TimeCase{600, "10:00"}, TimeCase{3599, "59:59"},
                                           TimeCase{3600, "1h"}, TimeCase{5400, "1h 30m"},
                                           TimeCase{0, "00:00"}));

using WidgetsTest = MenuFixture;

TEST_F(WidgetsTest, AReadyGiftTimerOpensAtOnceAndPulsesFourSecondsLater) {
  TimerButton& timer = *Ui().mainMenu.giftTimerButton;
  EXPECT_FALSE(timer.TimerActive());
  EXPECT_EQ("Open", timer.timerLabel->text);
  EXPECT_TRUE(timer.button->interactable);
  // Just past the four seconds, while the button is still swollen by the pulse.
  Seconds(4.1);
  EXPECT_GT(timer.Object().transform.localScale.x, 1.05f) << "the first pulse";
}

TEST_F(WidgetsTest, APopupClosedWithinItsOpeningIsLeftOpen) {
  StartRun();
  // With coins in the wallet the crash leads to the continue menu, whose popup is caught in the
  // middle of its opening.
  SetCoins(10);
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  Popup& popup = *Ui().continueMenu.window;
  ASSERT_TRUE(popup.Animating());
  popup.Hide(false);
  Seconds(0.35);
  EXPECT_TRUE(Shows(&popup.Object())) << "the close came while it was opening";
  EXPECT_FALSE(popup.Animating());
  EXPECT_NEAR(1.0f, popup.popupWindowRect->GetTransform().localScale.x, 1e-4f);
  // The same call as before, but now the popup stands still, so this time it closes.
  popup.Hide(false);
  Seconds(0.35);
  EXPECT_FALSE(Shows(&popup.Object()));
}

TEST_F(WidgetsTest, ThePauseMenusButtonPopsInWhileTheGameStandsStill) {
  StartRun();
  ASSERT_TRUE(Press("IngamePauseClicked"));
  // The time scale is zero here, so the button can only grow to full size if its animation does
  // not run on game time.
  ASSERT_EQ(0.0f, Time::timeScale);
  const Button* resume = CanvasPointer::FindPressable("PauseMenuUnpauseClicked");
  ASSERT_TRUE(resume);
  Seconds(0.5);
  EXPECT_NEAR(1.0f, resume->GetTransform().localScale.x, 1e-3f);
  EXPECT_TRUE(resume->Object().GetComponent<AnimatedUIElement>()->Animating());
}

TEST_F(WidgetsTest, TheTapHintPointsThenTapsEveryThreeQuartersOfASecond) {
  StartRun();
  const Text& finger = *Ui().hud.tapIndicator->GetComponentInChildren<Text>();
  EXPECT_EQ(icons::ICON_FINGER, finger.text);
  // Just past the first change at 0.75 s; the next wait ends at 1.55 s, just past the second at
  // 1.5 s.
  Seconds(0.8);
  EXPECT_EQ(icons::ICON_FINGER_TAP, finger.text);
  Seconds(0.75);
  EXPECT_EQ(icons::ICON_FINGER, finger.text);
}

TEST_F(WidgetsTest, TwoAutoClosingMessagesTwoSecondsApartCloseAtTheFirstOnesTime) {
  Ui().ShowMessageOverlay("one", true, icons::ICON_LOADING, true, true);
  Seconds(2);
  Ui().ShowMessageOverlay("two", false, {}, true, false);
  EXPECT_FALSE(Shows(&Ui().message.icon->Object()));
  // 2.95 s after the first message and 0.95 s after the second. The next wait crosses the three
  // seconds of the first, and the overlay closes although the second has been up for little more
  // than one.
  Seconds(0.95);
  EXPECT_TRUE(Shows(Ui().message.root));
  Seconds(0.1);
  EXPECT_FALSE(Shows(Ui().message.root)) << "the first message's wait closes the second";
}

TEST_F(WidgetsTest, AHoppingIconFirstHopsAfterEightyFiveHundredths) {
  Ui().ShowMessageOverlay("", true, icons::ICON_LOADING, false, false);
  RectTransform& icon = *Ui().message.icon;
  // Still at rest just before the hop at 0.85 s. At 1.05 s the icon is high in the air, and at
  // 1.55 s it is back at its resting height of 75.
  Seconds(0.8);
  EXPECT_FLOAT_EQ(75.0f, icon.anchoredPosition.y);
  Seconds(0.25);
  EXPECT_GT(icon.anchoredPosition.y, 120.0f);
  Seconds(0.5);
  EXPECT_NEAR(75.0f, icon.anchoredPosition.y, 1.0f);
}

struct ScaleCase {
  const char* name;
  float match;
  glm::vec2 reference;
  int screenWidth, screenHeight;
  float scale;
};

class CanvasScaleTest : public MenuFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, CountsCanvasUnitsPerPixel) {
  const ScaleCase& c = GetParam();
  // The screen size is static and shared with other tests, so the old values are kept and put back
  // below.
  const int width = HardwareManager::ScreenWidth, height = HardwareManager::ScreenHeight;
  HardwareManager::ScreenWidth = c.screenWidth;
  HardwareManager::ScreenHeight = c.screenHeight;
  SceneObject& canvas = ui_build::MakeCanvas("Probe", 5, c.reference, c.match);
  CanvasConfig& config = ui_build::AddCanvasConfig(canvas);
  int reports = 0;
  CanvasConfig::OnCanvasConfigUpdated.Add(this, [&reports] { ++reports; });
  config.Init();
  // Started a second time on purpose: the listener must still hear a single report.
  config.Init();
  Frames(4);
  CanvasConfig::OnCanvasConfigUpdated.Remove(this);
  HardwareManager::ScreenWidth = width;
  HardwareManager::ScreenHeight = height;
  EXPECT_NEAR(c.scale, config.scale, 1e-3f);
  EXPECT_EQ(1, reports) << "one report however often it is started";
}

// Matching the width gives 750 / 1080 = 0.694 and matching the height 1334 / 2340 = 0.570. A match
// of one half is expected to give 1, not a blend of the two ratios.
INSTANTIATE_TEST_SUITE_P(Examples, CanvasScaleTest,
                         ::testing::Values(ScaleCase{"MatchWidth", 0, {750, 1334}, 1080, 1920, 0.694f},
                                           ScaleCase{"MatchHeight", 1, {750, 1334}, 1080, 2340, 0.570f},
                                           ScaleCase{"Halfway", 0.5f, {750, 1334}, 1080, 1920, 1.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vel::test
