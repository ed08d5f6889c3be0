#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../../ui/MenuFixture.h"
#include "ScriptRun.h"
#include "app/scenario/ScenarioRunner.h"
#include "platform/Tween.h"
#include "ui/Popup.h"

namespace vel {
namespace {

using ::testing::HasSubstr;

constexpr const char* TO_MAIN_MENU =
    "wait-state MAIN_MENU 20\nseconds 1.2\npress AdConsentOkClicked\nseconds 0.3\n";

// A press made while its window still comes in waits for it, as a finger
// would, and then lands.
TEST(PressScenarioTest, APressOnAWindowComingInLandsOnceTheWindowIsIn) {
  struct Case {
    const char* name;
    const char* script;
  };
  const Case cases[] = {
      {"settings",
       "press MainMenuSettingsClicked\nwait-state SETTINGS_MENU\npress SettingsMenuSoundClicked\n"
       "expect settings.sound == false\n"},
      {"continue window",
       "coins 10\nrun\ntap\nseconds 1\ncrash\nwait-state CONTINUE_MENU 5\n"
       "press ContinueGameMenuContinueWithCurrencyClicked\nexpect gameState == PLAYING_CONTINUE\n"
       "expect coins == 0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::ProcessResult result = test::RunScript(std::string(TO_MAIN_MENU) + c.script);
    EXPECT_EQ(0, result.exitCode) << result.err;
  }
}

// A press whose button moves under the finger does not land, and says so.
class PressLandingTest : public test::MenuFixture {
 protected:
  int RunLine(const std::string& line, std::string& err) {
    ScenarioDevice scenarioDevice;
    scenarioDevice.push = [this](const InputEvent& event) { device.Push(event); };
    std::ostringstream out, errors;
    ScenarioRunner runner(*game, scenarioDevice, out, errors);
    std::istringstream script(line + "\n");
    const int exitCode = runner.Run(script);
    err = errors.str();
    return exitCode;
  }
};

TEST_F(PressLandingTest, AButtonThatMovesUnderTheFingerFailsThePress) {
  ASSERT_TRUE(Press("MainMenuSettingsClicked"));
  Seconds(1);
  ASSERT_EQ(GAMESTATE::SETTINGS_MENU, State());
  // The whole window slides on and on, far each frame.
  RectTransform& window = *Ui().settings.window->popupWindowRect;
  Tweens::Value(&window.Object(), 0.0f, 1.0f, 0.1f, [&window](float t) {
    window.anchoredPosition.x = t < 0.5f ? -200.0f : 200.0f;
  }).SetRepeat(0);
  std::string err;
  EXPECT_EQ(1, RunLine("press SettingsMenuSoundClicked", err));
  EXPECT_THAT(err, HasSubstr("the finger was lifted off SettingsMenuSoundClicked"));
  EXPECT_TRUE(DataManager::Instance().GetSettingsSoundEnabled()) << "the sound stays as it was";
}

}  // namespace
}  // namespace vel
