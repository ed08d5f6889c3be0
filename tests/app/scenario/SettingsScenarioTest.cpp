/*
 * Walks through the settings window with scripted presses and checks the page, the menus and the
 * label texts in the dumps. The second test reaches the same language by two ways, the script's
 * command and the page's buttons, and expects equal results from both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ScriptRun.h"

namespace vel {
namespace {

// Compares the list's JSON values with the plain name, so an entry matches only if it is exactly
// that text.
bool Contains(const nlohmann::json& list, const char* name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// A script opens the settings window through its buttons; each dump tells
// which page the window shows, and keeps showing while it is closed.
TEST(SettingsScenarioTest, DumpsTellTheSettingsPageAndTheLabelsAChosenLanguageRewrote) {
  // The window is closed on the credits page and opens there again, so the script has to press the
  // credits' back button before it can reach the languages.
  const test::ProcessResult result = test::RunScript(
      "wait-state MAIN_MENU 10\nframes 5\npress AdConsentOkClicked\n"
      "press MainMenuSettingsClicked\nseconds 0.5\ndump\n"
      "press SettingsMenuCreditsClicked\npress SettingsMenuCloseClicked\nseconds 0.5\ndump\n"
      "press MainMenuSettingsClicked\nseconds 0.5\npress SettingsMenuCreditsBackClicked\n"
      "press SettingsMenuLanguageClicked\ndump\n"
      "press SettingsMenuSetLanguageClicked(1)\ndump\n",
      {"--mute"}, {{"ALSOFT_DRIVERS", "null"}});
  ASSERT_EQ(0, result.exitCode) << result.err;
  const auto dumps = test::Dumps(result.out);
  ASSERT_EQ(4u, dumps.size());
  EXPECT_EQ("SETTINGS_MENU", dumps[0]["gameState"]);
  EXPECT_TRUE(Contains(dumps[0]["menus"], "settingsMenu"));
  EXPECT_EQ("main", dumps[0]["settingsPage"]);
  EXPECT_EQ("Settings", dumps[0]["labels"]["settingsMenuTitleLabel"]);
  EXPECT_EQ("English", dumps[0]["labels"]["settingsMenuLanguageButtonLabel"]);
  EXPECT_EQ("MAIN_MENU", dumps[1]["gameState"]);
  EXPECT_FALSE(Contains(dumps[1]["menus"], "settingsMenu"));
  // The page outlives the window: the menu is gone from the list, but the page is still the one it
  // was closed on.
  EXPECT_EQ("credits", dumps[1]["settingsPage"]);
  EXPECT_EQ("languages", dumps[2]["settingsPage"]);
  // Choosing a language also leads back from the language list to the main page.
  EXPECT_EQ("main", dumps[3]["settingsPage"]);
  EXPECT_EQ("Einstellungen", dumps[3]["labels"]["settingsMenuTitleLabel"]);
  EXPECT_EQ("Deutsch", dumps[3]["labels"]["settingsMenuLanguageButtonLabel"]);
}

// The script's language command changes every label as the language page
// does: the caption of the games-service button included.
TEST(SettingsScenarioTest, TheLanguageCommandRewritesTheLabelsAsTheLanguagePageDoes) {
  struct Way {
    const char* name;
    const char* lines;
  };
  // Only these lines differ between the two runs. The second way closes the window again, so both
  // dumps are taken from the main menu.
  for (const Way& way : {Way{"command", "language 1\n"},
                         Way{"page",
                             "press MainMenuSettingsClicked\nseconds 0.5\npress SettingsMenuLanguageClicked\n"
                             "press SettingsMenuSetLanguageClicked(1)\npress SettingsMenuCloseClicked\n"}}) {
    SCOPED_TRACE(way.name);
    const test::ProcessResult result = test::RunScript(
        std::string("wait-state MAIN_MENU 10\nframes 5\npress AdConsentOkClicked\nseconds 1\n") + way.lines +
            "seconds 0.5\ndump\n",
        {"--mute"}, {{"ALSOFT_DRIVERS", "null"}});
    ASSERT_EQ(0, result.exitCode) << result.err;
    const auto dumps = test::Dumps(result.out);
    ASSERT_EQ(1u, dumps.size());
    EXPECT_EQ(1, dumps[0]["settings"]["language"]);
    // "Abmelden" is German for signing out: each run has a new data folder, and a first start
    // signs in by itself.
    EXPECT_EQ("Abmelden", dumps[0]["labels"]["mainMenuGooglePlayGamesButtonSigninLabel"]);
    EXPECT_EQ("Einstellungen", dumps[0]["labels"]["settingsMenuTitleLabel"]);
    EXPECT_EQ("Deutsch", dumps[0]["labels"]["settingsMenuLanguageButtonLabel"]);
  }
}

}  // namespace
}  // namespace vel
