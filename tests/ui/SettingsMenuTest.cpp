/*
 * Works the settings window from the main menu: its toggles, its language and credits pages, its
 * links and the ways to close it. Open waits until the window has come in and then clears the
 * recorded events and sounds, so what a test counts comes from its own presses. Press reaches a
 * button by its handler's name and fails on a covered one, which is how the tests tell what lies
 * on top. The window keeps its page when it closes, so a test that opens it repeatedly has to mind
 * the page it leaves. The parameterized suites hold their handlers, events and expected texts in
 * tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/RecordingAnalytics.h"
#include "BuildSettings.h"
#include "MenuFixture.h"
#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "data/SaveKeys.h"
#include "data/StorageManager.h"
#include "framework/GameState.h"
#include "marketing/AnalyticsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/os/Links.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TextFit.h"
#include "services/AudioManager.h"
#include "services/NotificationManager.h"
#include "services/SocialManager.h"
#include "text/LocalizationManager.h"
#include "text/Localize.h"
#include "ui/IconGlyphs.h"
#include "ui/TimerButton.h"

namespace vel::test {
namespace {

std::string Reads(const Text* label) { return label ? label->text : "<none>"; }

// The caption looked up by key on the visible button bound to handler.
const Text* Caption(const std::string& handler) {
  // Gives null when the button cannot be pressed or has no caption looked up by key, and Reads
  // turns that null into its marker text. A covered button is not found, so a caption under the
  // window has to be fetched before the window opens.
  const Button* button = CanvasPointer::FindPressable(handler);
  const Localize* caption = button ? button->Object().GetComponentInChildren<Localize>() : nullptr;
  return caption ? caption->label : nullptr;
}

// The settings window opened from the main menu, with the analytics events,
// the sounds and the opened links written down.
class SettingsMenuTest : public MenuFixture {
 protected:
  // Set in the constructor, which runs ahead of SetUp, because the tests here listen for played
  // sounds and running music.
  SettingsMenuTest() { mute = false; }
  void SetUp() override {
    // Notes the address and answers that the page opened, so no browser starts during the tests.
    Links::UseOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    MenuFixture::SetUp();
  }
  void TearDown() override {
    MenuFixture::TearDown();
    // The opener holds a pointer to this fixture, so it has to be taken out before the fixture is
    // destroyed.
    Links::UseOpener(nullptr);
  }

  void Open() {
    ASSERT_TRUE(Press("MainMenuSettingsClicked"));
    Seconds(0.5);  // the window has come in
    ASSERT_EQ(GAMESTATE::SETTINGS_MENU, State());
    analytics->sent.clear();
    device.Audio()->ClearRecords();
  }
  // Works from whichever page is showing and leaves that page in place for the next opening. The
  // half second lets the window finish going out before a test looks at it.
  void Close() {
    ASSERT_TRUE(Press("SettingsMenuCloseClicked"));
    Seconds(0.5);
  }
  // Compares the start of the voice's name, so a voice with more after the sound's name counts
  // too. The two click sounds stay apart: "soundfxBackButtonClick" does not start with
  // "soundfxButtonClick".
  bool Played(const std::string& sound) {
    for (const AudioRecord& play : device.Audio()->Plays()) {
      if (play.voice.starts_with(sound)) return true;
    }
    return false;
  }
  // The result is a C string, so tests compare it with EXPECT_STREQ; EXPECT_EQ would compare the
  // addresses.
  static const char* Page() {
    const UIManager& ui = Ui();
    if (Shows(ui.settings.mainPage)) return "main";
    if (Shows(ui.settings.languagesPage)) return "languages";
    if (Shows(ui.settings.creditsPage)) return "credits";
    return "none";
  }

  std::vector<std::string> opened;
};

TEST_F(SettingsMenuTest, OpensOverTheMainMenuWithoutTheVibrationToggleAndCloses) {
  Open();
  EXPECT_TRUE(Shows(&Ui().settings.window->Object()));
  EXPECT_STREQ("main", Page());
  EXPECT_FALSE(Shows(Ui().settings.vibrationButton)) << "this desktop has nothing to vibrate";
  EXPECT_FALSE(Press("MainMenuPlayClicked")) << "the window covers the menu";
  EXPECT_EQ(Reads(Ui().settings.languageButtonLabel), "English");
  Close();
  EXPECT_FALSE(Shows(&Ui().settings.window->Object()));
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_TRUE(Played("soundfxBackButtonClick"));
}

TEST_F(SettingsMenuTest, TheBackButtonAndEnterCloseItWithoutReachingTheMenuUnderIt) {
  // Both ways run in the same game, so the second round also shows that the window opens again
  // after the first closing.
  for (const bool enter : {false, true}) {
    Open();
    if (enter) {
      device.Push({InputEvent::Kind::SUBMIT});
      Frames(1);
    } else {
      Back();
    }
    Seconds(0.5);
    EXPECT_EQ(GAMESTATE::MAIN_MENU, State()) << (enter ? "Enter" : "back");
    EXPECT_FALSE(Shows(&Ui().settings.window->Object()));
    EXPECT_FALSE(Shows(Ui().exitQuestion.window)) << "the exit question does not open";
    EXPECT_TRUE(Shows(Ui().mainMenu.root));
  }
}

TEST_F(SettingsMenuTest, ClosedWhileStillComingInItGoesAtOnce) {
  // Open would wait until the window has come in, and this test needs it still moving, so the
  // button is pressed directly.
  ASSERT_TRUE(Press("MainMenuSettingsClicked"));
  ASSERT_TRUE(Ui().settings.window->Animating());
  Back();
  // No half second is waited here, unlike after other closings: the window has to be gone as soon
  // as the back press is done.
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_FALSE(Shows(&Ui().settings.window->Object())) << "no window is left over the menu";
  Back();
  EXPECT_TRUE(Shows(Ui().exitQuestion.window)) << "the menu takes the next back";
}

struct ToggleCase {
  const char* name;
  // The toggle's button, or null for one not on screen, whose operation is called.
  const char* handler;
  // Called on the running UIManager when handler is null; otherwise the button is pressed and this
  // stays unused.
  void (UIManager::*operation)();
  // Reads the setting afresh at each call, since the test compares it before and after a press.
  std::function<bool()> setting;
  // A pointer to the member rather than to the label itself, because the table of cases is built
  // before a game runs and has no label to point at yet.
  Text* SettingsScreen::*icon;
  std::string_view on, off;
  const char* eventOn;
  const char* eventOff;
};

class SettingsToggleTest : public SettingsMenuTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(SettingsToggleTest, EachPressFlipsTheSettingItsIconAndLogsWhichWay) {
  const ToggleCase& c = GetParam();
  Open();
  // Read rather than assumed, so the test holds for a setting that starts on as well as for one
  // that starts off.
  const bool start = c.setting();
  EXPECT_EQ(Reads(Ui().settings.*c.icon), std::string(start ? c.on : c.off)) << "the icon at opening";
  // Two presses go there and back. A setting that starts on is off after the first press and on
  // after the second, and each press has to log the event of the state it reached.
  for (int press = 1; press <= 2; ++press) {
    analytics->sent.clear();
    if (c.handler) {
      ASSERT_TRUE(Press(c.handler)) << c.handler;
    } else {
      (Ui().*c.operation)();
    }
    const bool now = c.setting();
    EXPECT_EQ(press % 2 == 1 ? !start : start, now) << "press " << press;
    EXPECT_EQ(Reads(Ui().settings.*c.icon), std::string(now ? c.on : c.off)) << "press " << press;
    EXPECT_EQ(1, analytics->Count(now ? c.eventOn : c.eventOff)) << "press " << press;
    // Together with the count above this shows that the press sent the right event and nothing
    // else.
    EXPECT_EQ(1u, analytics->sent.size()) << "press " << press;
  }
}

DataManager& Data() { return DataManager::Instance(); }

// Vibration has no handler because its button is not shown on this desktop. The other cases name
// their operation as well, but their button is what gets pressed.
INSTANTIATE_TEST_SUITE_P(
    Toggles, SettingsToggleTest,
    ::testing::Values(
        ToggleCase{"Music", "SettingsMenuMusicClicked", &UIManager::SettingsMenuMusicClicked,
                   [] { return Data().GetSettingsMusicEnabled(); }, &SettingsScreen::musicButtonLabel,
                   icons::ICON_MUSIC_ON, icons::ICON_MUSIC_OFF, "Settings_Music_On", "Settings_Music_Off"},
        ToggleCase{"Sound", "SettingsMenuSoundClicked", &UIManager::SettingsMenuSoundClicked,
                   [] { return Data().GetSettingsSoundEnabled(); }, &SettingsScreen::soundButtonLabel,
                   icons::ICON_SOUNDS_ON, icons::ICON_SOUNDS_OFF, "Settings_Sound_On", "Settings_Sound_Off"},
        ToggleCase{"Notifications", "SettingsMenuNotificationsClicked",
                   &UIManager::SettingsMenuNotificationsClicked,
                   [] { return Data().GetSettingsNotificationsEnabled(); },
                   &SettingsScreen::notificationButtonLabel, icons::ICON_NOTIFICATION_ON,
                   icons::ICON_NOTIFICATION_OFF, "Settings_Notifications_On", "Settings_Notifications_Off"},
        ToggleCase{"Vibration", nullptr, &UIManager::SettingsMenuVibrationClicked,
                   [] { return Data().GetSettingsVibrationEnabled(); }, &SettingsScreen::vibrationButtonLabel,
                   icons::ICON_VIBRATION_ON, icons::ICON_VIBRATION_OFF, "Settings_Vibration_On",
                   "Settings_Vibration_Off"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SettingsMenuTest, TheMusicAndSoundTogglesReachTheSpeakers) {
  AudioManager& audio = AudioManager::Instance();
  // The track is dereferenced below, so a null one has to end the test here.
  ASSERT_NE(nullptr, audio.musicTrack1);
  Open();
  // The three presses turn the music off, on and off again. The track is seen playing after the
  // second, so its silence after the third comes from the toggle and not from a track that never
  // started.
  ASSERT_TRUE(Press("SettingsMenuMusicClicked"));
  EXPECT_FALSE(audio.musicEnabled);
  ASSERT_TRUE(Press("SettingsMenuMusicClicked"));
  EXPECT_TRUE(audio.musicTrack1->IsPlaying()) << "turned on, the music plays";
  ASSERT_TRUE(Press("SettingsMenuMusicClicked"));
  EXPECT_FALSE(audio.musicTrack1->IsPlaying()) << "turned off, it stops";
  ASSERT_TRUE(Press("SettingsMenuSoundClicked"));
  EXPECT_FALSE(audio.soundEnabled);
  // Clicks recorded while sound was still on would otherwise pass for the credits button's.
  device.Audio()->ClearRecords();
  ASSERT_TRUE(Press("SettingsMenuCreditsClicked"));
  EXPECT_FALSE(Played("soundfxButtonClick")) << "sound is off";
  // Goes back to the main page, where the sound toggle can be pressed again.
  ASSERT_TRUE(Press("SettingsMenuCreditsBackClicked"));
  ASSERT_TRUE(Press("SettingsMenuSoundClicked"));
  ASSERT_TRUE(Press("SettingsMenuCreditsClicked"));
  EXPECT_TRUE(Played("soundfxButtonClick")) << "sound is on again";
}

TEST_F(SettingsMenuTest, TurningNotificationsOffForgetsTheRemindersAndOnlyTheSettingsWindowHearsTheAnswer) {
  // Notifications start on so that the press below turns them off. The two ids only have to differ
  // from 0, which is what a forgotten reminder reads as.
  Data().SetSettingsNotificationsEnabled(true);
  Data().SetSettingsGiftNotificationId(7);
  Data().SetSettingsComebackNotificationId(8);
  Open();
  EXPECT_EQ(Reads(Ui().settings.notificationButtonLabel), std::string(icons::ICON_NOTIFICATION_ON));
  ASSERT_TRUE(Press("SettingsMenuNotificationsClicked"));
  EXPECT_FALSE(Data().GetSettingsNotificationsEnabled());
  EXPECT_EQ(0, Data().GetSettingsGiftNotificationId());
  EXPECT_EQ(0, Data().GetSettingsComebackNotificationId());
  EXPECT_EQ(Reads(Ui().settings.notificationButtonLabel), std::string(icons::ICON_NOTIFICATION_OFF));
  EXPECT_EQ(1, analytics->Count("Settings_Notifications_Off"));
  Close();
  // Outside the settings window the answer leaves the icon alone.
  NotificationManager::Instance().EnableLocalNotifications();
  EXPECT_EQ(Reads(Ui().settings.notificationButtonLabel), std::string(icons::ICON_NOTIFICATION_OFF));
}

struct PageCase {
  const char* name;
  std::vector<const char*> presses;
  const char* page;
  // The complete list: the test also compares its length with the number of events sent, so an
  // extra event fails the case.
  std::vector<const char*> events;
  const char* sound;
};

class SettingsPageTest : public SettingsMenuTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(SettingsPageTest, ShowsOnePageAtATimeAndKeepsItForTheNextOpening) {
  const PageCase& c = GetParam();
  Open();
  for (const char* press : c.presses) ASSERT_TRUE(Press(press)) << press;
  EXPECT_STREQ(c.page, Page());
  for (const char* event : c.events) EXPECT_EQ(1, analytics->Count(event)) << event;
  EXPECT_EQ(c.events.size(), analytics->sent.size());
  EXPECT_TRUE(Played(c.sound)) << c.sound;
  // The window is closed from the page the presses led to, without going back first, so the
  // reopened window has a page to remember.
  Close();
  Open();
  EXPECT_STREQ(c.page, Page()) << "the page shows again when the window reopens";
}

// The back cases list two events, since the way into the page logs one before the way back logs
// "Settings_Menu". Their sound is the back button's, which the first press does not play.
INSTANTIATE_TEST_SUITE_P(
    Pages, SettingsPageTest,
    ::testing::Values(PageCase{"Languages",
                               {"SettingsMenuLanguageClicked"},
                               "languages",
                               {"Settings_Language_Menu"},
                               "soundfxButtonClick"},
                      PageCase{"Credits",
                               {"SettingsMenuCreditsClicked"},
                               "credits",
                               {"Settings_Credits_Menu"},
                               "soundfxButtonClick"},
                      PageCase{"BackFromLanguages",
                               {"SettingsMenuLanguageClicked", "SettingsMenuLanguageBackClicked"},
                               "main",
                               {"Settings_Language_Menu", "Settings_Menu"},
                               "soundfxBackButtonClick"},
                      PageCase{"BackFromCredits",
                               {"SettingsMenuCreditsClicked", "SettingsMenuCreditsBackClicked"},
                               "main",
                               {"Settings_Credits_Menu", "Settings_Menu"},
                               "soundfxBackButtonClick"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SettingsMenuTest, TheLanguagePageListsEveryLanguageAndAChoiceReachesEveryLabelAtOnce) {
  const std::vector<std::string>& languages = LocalizationManager::Instance().GetLanguages();
  // The test chooses the language at index 1, so there have to be at least two.
  ASSERT_GE(languages.size(), 2u);
  Seconds(1);  // the first gift is due at the first start: the gift button reads "Open"
  ASSERT_EQ(Reads(Ui().mainMenu.giftTimerButton->timerLabel), "Open");
  // Fetched while the menu is uncovered, since Caption finds only buttons that can be pressed. The
  // pointer is read again after the language has changed, when the window lies over the button.
  const Text* play = Caption("MainMenuPlayClicked");
  Open();
  ASSERT_TRUE(Press("SettingsMenuLanguageClicked"));
  for (std::size_t i = 0; i < languages.size(); ++i) {
    // The language's index is part of the handler's name, so the button for index 1 answers to
    // "SettingsMenuSetLanguageClicked(1)".
    const std::string handler = "SettingsMenuSetLanguageClicked(" + std::to_string(i) + ")";
    const Button* button = CanvasPointer::FindPressable(handler);
    ASSERT_NE(nullptr, button) << handler;
    EXPECT_EQ(languages[i], Reads(button->Object().GetComponentInChildren<Text>()));
  }
  analytics->sent.clear();
  ASSERT_TRUE(Press("SettingsMenuSetLanguageClicked(1)"));
  EXPECT_EQ(1, LocalizationManager::Instance().GetActiveLanguage());
  EXPECT_EQ(1, StorageManager::Instance().LoadInt(save_keys::LANGUAGE));
  EXPECT_EQ(1, analytics->Count("Settings_Language_Activated"));
  // The choice leads back to the main page by itself, which is also why the credits button's
  // caption can be looked up at the end.
  EXPECT_STREQ("main", Page());
  EXPECT_EQ("Deutsch", Reads(Ui().settings.languageButtonLabel));
  EXPECT_EQ("Einstellungen", Reads(Ui().settings.titleLabel));
  EXPECT_EQ("Öffnen", Reads(Ui().mainMenu.giftTimerButton->timerLabel));
  EXPECT_EQ("Spielen", Reads(play)) << "the menu under the window";
  // The test leaves the sign-in as the start made it, so the expected word follows the state:
  // "Abmelden" when signed in, "Anmelden" when not.
  EXPECT_EQ(SocialManager::Instance().IsLoggedInToGooglePlay() ? "Abmelden" : "Anmelden",
            Reads(Ui().signIn.label));
  EXPECT_EQ("Mitwirkende", Reads(Caption("SettingsMenuCreditsClicked"))) << "the window's own captions";
}

TEST_F(SettingsMenuTest, EachLinkLogsItsEventAndOpensItsAddressInTheBrowser) {
  // The store link reaches the browser as the web store's search.
  const std::string moreGames = Links::BrowserAddress(GameConfig::DEVELOPER_STORE_URL);
  // This address is computed rather than written out, so its form is checked before the table
  // below relies on it.
  ASSERT_TRUE(moreGames.starts_with("https://play.google.com/store/search?q=pub:")) << moreGames;
  const struct {
    const char* handler;
    const char* event;
    std::string address;
  } links[] = {
      {"SettingsMenuHomepageClicked", "Link_Website", std::string(GameConfig::DEVELOPER_HOMEPAGE_URL)},
      {"SettingsMenuFacebookClicked", "Link_Facebook", std::string(GameConfig::DEVELOPER_FACEBOOK_URL)},
      {"SettingsMenuTwitterClicked", "Link_Twitter", std::string(GameConfig::DEVELOPER_TWITTER_URL)},
      {"SettingsMenuInstagramClicked", "Link_Instagram", std::string(GameConfig::DEVELOPER_INSTAGRAM_URL)},
      {"SettingsMenuMoreGamesClicked", "Link_MoreGames", moreGames},
      {"SettingsMenuPrivacyPolicyClicked", "Link_PrivacyPolicy",
       std::string(GameConfig::DEVELOPER_PRIVACY_POLICY_URL)},
  };
  Open();
  for (const auto& link : links) {
    // All three records are emptied for each link, so what one press left behind cannot pass for
    // the next one's.
    opened.clear();
    analytics->sent.clear();
    device.Audio()->ClearRecords();
    ASSERT_TRUE(Press(link.handler)) << link.handler;
    EXPECT_EQ(std::vector<std::string>{link.address}, opened) << link.handler;
    EXPECT_EQ(1, analytics->Count(link.event)) << link.handler;
    EXPECT_TRUE(Played("soundfxButtonClick")) << link.handler;
    EXPECT_EQ(GAMESTATE::SETTINGS_MENU, State()) << "the game stays where it is";
  }
}

TEST_F(SettingsMenuTest, ALinkTheDesktopWillNotOpenIsSaidOnScreenInThePlayersLanguage) {
  // Takes the place of the fixture's opener and refuses every address. TearDown removes it just
  // the same.
  Links::UseOpener([](const std::string&) { return false; });
  struct Said {
    int language;
    const char* text;
  };
  const Said languages[] = {{0, "Could not open the web page"}, {1, "Die Webseite ließ sich nicht öffnen"}};
  const char* handlers[] = {"SettingsMenuHomepageClicked",  "SettingsMenuFacebookClicked",
                            "SettingsMenuTwitterClicked",   "SettingsMenuInstagramClicked",
                            "SettingsMenuMoreGamesClicked", "SettingsMenuPrivacyPolicyClicked"};
  for (const Said& said : languages) {
    // Sets the language without going through the window's language page, so the window opens on
    // its main page, where the links are.
    Ui().ApplyLanguage(said.language);
    Open();
    for (const char* handler : handlers) {
      // The desktop is asked for the same address at most once a second.
      device.AdvanceClock(1.5);
      ASSERT_TRUE(Press(handler)) << handler;
      EXPECT_TRUE(Ui().message.Showing()) << handler;
      EXPECT_EQ(said.text, Reads(Ui().message.label)) << handler;
      EXPECT_EQ(GAMESTATE::SETTINGS_MENU, State()) << "the game stays where it is";
      // Waiting the message out also clears the screen for the next handler, so each link has to
      // bring up a message of its own.
      Seconds(3.1);
      EXPECT_FALSE(Ui().message.Showing()) << "the message goes by itself";
    }
    Close();
  }
}

struct BackPageCase {
  const char* name;
  // The handler of the main page's button that leads to the page under test.
  const char* open;
};

class SettingsBackPageTest : public SettingsMenuTest, public ::testing::WithParamInterface<BackPageCase> {};

TEST_P(SettingsBackPageTest, TheBackButtonGoesBackOnePageThenClosesTheWindow) {
  Open();
  ASSERT_TRUE(Press(GetParam().open));
  // Opening the page has logged its own event, and the exact list below is to hold only what the
  // back button sends.
  analytics->sent.clear();
  device.Audio()->ClearRecords();
  Back();
  EXPECT_STREQ("main", Page());
  EXPECT_EQ(GAMESTATE::SETTINGS_MENU, State());
  EXPECT_TRUE(Shows(&Ui().settings.window->Object()));
  EXPECT_EQ(std::vector<std::string>{"Settings_Menu"}, analytics->Names());
  EXPECT_TRUE(Played("soundfxBackButtonClick"));
  Back();
  // The page changed as soon as back was pressed, but the window needs this time to finish going
  // out.
  Seconds(0.5);
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_FALSE(Shows(&Ui().settings.window->Object()));
  EXPECT_FALSE(Shows(Ui().exitQuestion.window));
}

INSTANTIATE_TEST_SUITE_P(Pages, SettingsBackPageTest,
                         ::testing::Values(BackPageCase{"Languages", "SettingsMenuLanguageClicked"},
                                           BackPageCase{"Credits", "SettingsMenuCreditsClicked"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SettingsMenuTest, TheLanguageListMarksTheLanguageInUse) {
  // Collects every ticked index instead of stopping at the first, so two ticks at once would fail
  // the comparison. On the way it checks that each button's colour agrees with its tick.
  const auto marked = [] {
    std::vector<std::size_t> ticked;
    const SettingsScreen& settings = Ui().settings;
    for (std::size_t i = 0; i < settings.languageTicks.size(); ++i) {
      if (Shows(settings.languageTicks[i])) ticked.push_back(i);
      EXPECT_EQ(Shows(settings.languageTicks[i]) ? settings.activeLanguageColor : settings.languageColor,
                settings.languageButtons[i]->color)
          << "language " << i;
    }
    return ticked;
  };
  Open();
  ASSERT_TRUE(Press("SettingsMenuLanguageClicked"));
  // The walk in marked() goes only as far as there are ticks, so a language without a row is
  // caught here.
  ASSERT_EQ(LocalizationManager::Instance().GetLanguages().size(), Ui().settings.languageTicks.size());
  EXPECT_EQ(std::vector<std::size_t>{0}, marked());
  ASSERT_TRUE(Press("SettingsMenuSetLanguageClicked(2)"));
  // Choosing a language returned to the main page, so the list has to be opened again before its
  // ticks can show.
  ASSERT_TRUE(Press("SettingsMenuLanguageClicked"));
  EXPECT_EQ(std::vector<std::size_t>{2}, marked());
  Close();
  Ui().ApplyLanguage(3);
  Open();
  // The window was closed on the language page and reopens on it, so the ticks can be read without
  // another press.
  EXPECT_EQ(std::vector<std::size_t>{3}, marked()) << "a language chosen elsewhere is marked too";
}

TEST_F(SettingsMenuTest, TheCreditsNameTheVersionAndTheLibrariesInThePlayersLanguage) {
  Open();
  ASSERT_TRUE(Press("SettingsMenuCreditsClicked"));
  // The version is a macro for quoted text, which the compiler joins to the literals beside it; a
  // constant in its place would not compile here.
  EXPECT_TRUE(Reads(Ui().settings.creditsHeaderLabel).starts_with("Version " VELLORIN_VERSION "\n"));
  EXPECT_NE(std::string::npos,
            Reads(Ui().settings.creditsListLabel).find("OpenAL Soft \xE2\x80\x94 LGPL-2.1+"));
  ASSERT_TRUE(Press("SettingsMenuCreditsBackClicked"));
  ASSERT_TRUE(Press("SettingsMenuLanguageClicked"));
  ASSERT_TRUE(Press("SettingsMenuSetLanguageClicked(2)"));
  // Choosing the language led to the main page, so the credits are hidden by now, yet their texts
  // have to be in the new language already.
  EXPECT_TRUE(Reads(Ui().settings.creditsHeaderLabel).starts_with("Versión " VELLORIN_VERSION "\n"));
  EXPECT_TRUE(Reads(Ui().settings.creditsListLabel).starts_with("<b>Bibliotecas</b>\n"));
}

// The list scrolls under the bands that hide it; scrolled either way it stays
// clear of the title above and the back button below.
TEST_F(SettingsMenuTest, TheCreditsListScrollsWithoutRunningPastItsBands) {
  Open();
  ASSERT_TRUE(Press("SettingsMenuCreditsClicked"));
  const SceneObject& label = Ui().settings.creditsListLabel->Object();
  const auto* content = label.GetComponent<RectTransform>();
  // The label is the scrolled content, and the ScrollRect sits on its parent.
  const ScrollRect* scroll = label.transform.Parent()->Object().GetComponent<ScrollRect>();
  ASSERT_NE(nullptr, scroll);
  // How far the list can travel. With content 900 tall in a viewport of 800 it moves by 100, so a
  // band at least 100 tall covers the part that is pushed out on its side.
  const float overflow = content->sizeDelta.y - scroll->viewport->sizeDelta.y;
  EXPECT_GT(overflow, 0.0f) << "the list is longer than its viewport, so it scrolls";
  const RectTransform* above = nullptr;
  const RectTransform* below = nullptr;
  // The bands are found by name among the page's direct children. Renamed or moved deeper, they
  // would leave a null pointer and end the test at the assertion below.
  for (const Transform* child : Ui().settings.creditsPage->transform.Children()) {
    if (child->Object().name == "BandAbove") above = child->Object().GetComponent<RectTransform>();
    if (child->Object().name == "BandBelow") below = child->Object().GetComponent<RectTransform>();
  }
  ASSERT_TRUE(above && below);
  EXPECT_LE(overflow, above->sizeDelta.y);
  EXPECT_LE(overflow, below->sizeDelta.y);
}

// Scrolled to its end, the list shows its last line whole in every language:
// its content is as tall as its lines laid out in the font as drawn.
TEST_F(SettingsMenuTest, TheCreditsListScrollsFarEnoughToShowItsLastLineWhole) {
  // The label and its rect are fetched once and read again in each round, when the language has
  // changed the text and with it the height.
  const Text& list = *Ui().settings.creditsListLabel;
  const auto& content = *list.Object().GetComponent<RectTransform>();
  GlyphMetrics& font = FontMetrics::System();
  TextFitter fitter;
  for (int language = 0; language < static_cast<int>(LocalizationManager::Instance().GetLanguages().size());
       ++language) {
    Ui().ApplyLanguage(language);
    Open();
    ASSERT_TRUE(Press("SettingsMenuCreditsClicked"));
    // The size at which the fitter draws the text in this rect, worked out for each language
    // because the texts differ.
    const float size = fitter.Drawn(list, TextFitter::LayoutBox(content), font).fontSize;
    // Line breaks separate the lines, so there is one line more than breaks: 9 breaks make 10
    // lines.
    const auto lines = static_cast<float>(std::count(list.text.begin(), list.text.end(), '\n') + 1);
    // Every line but the last takes ascent, descent and gap; nothing follows the last, so it needs
    // no gap. With 10 lines, size 20, ascent 0.9, descent 0.2 and gap 0.1 that is 9 * 1.2 * 20 +
    // 1.1 * 20 = 238.
    const float tall = (lines - 1) * (font.Ascent() + font.Descent() + font.LineGap()) * size +
                       (font.Ascent() + font.Descent()) * size;
    EXPECT_GE(content.sizeDelta.y, tall) << "language " << language;
    // The window reopens on the page it was closed on, and the next round needs the main page to
    // press the credits button.
    ASSERT_TRUE(Press("SettingsMenuCreditsBackClicked"));
    Close();
  }
}
}  // namespace
}  // namespace vel::test
