#include <gtest/gtest.h>

#include <string>

#include "ScriptRun.h"

namespace vel {
namespace {

constexpr const char* TO_MAIN_MENU =
    "wait-state MAIN_MENU 20\nseconds 1.2\npress AdConsentOkClicked\nseconds 0.3\n";

// Scripts press the controller's buttons, the focus keys and M through the
// events a window's controller and keyboard send, and the game answers as it
// does to a player.
TEST(PadScenarioTest, ScriptsPlayWithThePadTheFocusKeysAndM) {
  struct Case {
    const char* name;
    const char* script;
  };
  const Case cases[] = {
      {"A plays, Start pauses and resumes, B pauses",
       "pad a\nwait-state PLAYING 10\npad start\nexpect gameState == PAUSED\npad start\n"
       "wait-state PLAYING 2\npad b\nexpect gameState == PAUSED\n"},
      {"down from Play goes to the gift under it",
       "arrow down\nenter\nseconds 1\nexpect gameState == GIFT_MENU\n"},
      {"up from Play comes round to the coin counter above it",
       "arrow up\nenter\nseconds 1\nexpect gameState == LOADING_INVENTORY_MENU\n"},
      {"Space in a menu presses the focused button", "space\nwait-state PLAYING 10\n"},
      {"M mutes both and brings both back",
       "mute\nexpect settings.sound == false\nexpect settings.music == false\nmute\n"
       "expect settings.sound == true\nexpect settings.music == true\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::ProcessResult result = test::RunScript(std::string(TO_MAIN_MENU) + c.script);
    EXPECT_EQ(0, result.exitCode) << result.err;
  }
}

}  // namespace
}  // namespace vel
