#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../MenuFixture.h"
#include "framework/GameState.h"
#include "platform/Input.h"

namespace vel::test {
namespace {

using K = InputEvent::Kind;

class KeysFixture : public MenuFixture {
 public:
  void Key(K kind, bool sideways = false) {
    InputEvent event{kind};
    event.sideways = sideways;
    device.Push(event);
    Frames(1);
  }
  void Pad(PadButton button) {
    for (const K kind : {K::PAD_DOWN, K::PAD_UP}) {
      InputEvent event{kind};
      event.pad = button;
      device.Push(event);
      Frames(1);
    }
  }
  static std::vector<std::string> FocusOrder() {
    std::vector<std::string> handlers;
    for (const auto& place : Ui().focus.Order()) handlers.push_back(place.button->handler);
    return handlers;
  }
  static std::string Focused() {
    const Button* focused = Ui().focus.Focused();
    return focused ? focused->handler : "";
  }
  // Whole on screen, also round a button at the canvas's edge.
  static void ExpectRingWithinCanvas() {
    const CanvasRect ring = Ui().focus.Ring()->Rect();
    const CanvasRect canvas = Ui().focus.Ring()->GetCanvas()->Rect();
    EXPECT_GE(ring.x, canvas.x) << Focused();
    EXPECT_GE(ring.y, canvas.y) << Focused();
    EXPECT_LE(ring.x + ring.width, canvas.x + canvas.width) << Focused();
    EXPECT_LE(ring.y + ring.height, canvas.y + canvas.height) << Focused();
  }
  // A page of the settings window, where Enter goes back to its main page.
  void OpenSettingsPage(const char* page) {
    ASSERT_TRUE(Press("MainMenuSettingsClicked"));
    Seconds(1);
    ASSERT_TRUE(Press(page));
    Seconds(0.5);
  }
  void OpenGameEnd() {
    GoToGameEndMenu();
    Frames(2);
  }
};

struct MenuCase {
  const char* name;
  std::function<void(KeysFixture&)> open;
  // The focus order the keys step through, its first the menu's main button.
  std::vector<std::string> order;
};

class FocusOrderTest : public KeysFixture, public ::testing::WithParamInterface<MenuCase> {};

// Every menu: the order the keys walk, starting at its main button and going
// on down the screen, what stands above the main button last; Tab (and Down,
// the same step) walks it all and comes round; Shift+Tab walks back; Enter
// presses what is focused.
TEST_P(FocusOrderTest, TheKeysWalkEveryButtonFromTheMainOne) {
  const MenuCase& c = GetParam();
  c.open(*this);
  Frames(2);
  ASSERT_EQ(c.order, FocusOrder());
  EXPECT_EQ(c.order.front(), Focused()) << "the first focus is the main button";
  for (std::size_t i = 1; i <= c.order.size(); ++i) {
    Key(K::NEXT);
    EXPECT_EQ(c.order[i % c.order.size()], Focused()) << "after " << i << " Tabs";
    ExpectRingWithinCanvas();
  }
  EXPECT_TRUE(Ui().focus.RingShown());
  Key(K::PREVIOUS);
  EXPECT_EQ(c.order.back(), Focused()) << "Shift+Tab from the first goes round to the last";
  std::string clicked;
  Button::OnClicked.Add(this, [&](const Button& b) { clicked = b.handler; });
  Key(K::SUBMIT);
  Button::OnClicked.Remove(this);
  EXPECT_EQ(c.order.back(), clicked) << "Enter presses the focused button";
}

INSTANTIATE_TEST_SUITE_P(
    Menus, FocusOrderTest,
    ::testing::Values(
        MenuCase{"MainMenu",
                 [](KeysFixture&) {},
                 {"MainMenuPlayClicked", "MainMenuGiftClicked", "MainMenuSettingsClicked",
                  "MainMenuSocialClicked", "CurrencyAmountClicked"}},
        MenuCase{"ExitQuestion",
                 [](KeysFixture& f) { f.Back(); },
                 {"ExitGameMenuNoClicked", "ExitGameMenuYesClicked"}},
        MenuCase{"Settings",
                 [](KeysFixture& f) {
                   ASSERT_TRUE(f.Press("MainMenuSettingsClicked"));
                   f.Seconds(1);
                 },
                 {"SettingsMenuCloseClicked", "SettingsMenuMusicClicked", "SettingsMenuSoundClicked",
                  "SettingsMenuNotificationsClicked", "SettingsMenuComfortClicked",
                  "SettingsMenuLanguageClicked", "SettingsMenuCreditsClicked", "SettingsMenuHomepageClicked",
                  "SettingsMenuFacebookClicked", "SettingsMenuTwitterClicked", "SettingsMenuInstagramClicked",
                  "SettingsMenuMoreGamesClicked", "SettingsMenuPrivacyPolicyClicked"}},
        MenuCase{"SettingsLanguagePage",
                 [](KeysFixture& f) { f.OpenSettingsPage("SettingsMenuLanguageClicked"); },
                 {"SettingsMenuLanguageBackClicked", "SettingsMenuCloseClicked",
                  "SettingsMenuSetLanguageClicked(0)", "SettingsMenuSetLanguageClicked(1)",
                  "SettingsMenuSetLanguageClicked(2)", "SettingsMenuSetLanguageClicked(3)"}},
        MenuCase{"SettingsCreditsPage",
                 [](KeysFixture& f) { f.OpenSettingsPage("SettingsMenuCreditsClicked"); },
                 {"SettingsMenuCreditsBackClicked", "SettingsMenuCloseClicked"}},
        MenuCase{
            "SettingsComfortPage",
            [](KeysFixture& f) { f.OpenSettingsPage("SettingsMenuComfortClicked"); },
            {"SettingsMenuMusicVolume", "SettingsMenuSoundVolume", "SettingsMenuReduceMotionClicked",
             "SettingsMenuColourSafeClicked", "SettingsMenuComfortBackClicked", "SettingsMenuCloseClicked"}},
        MenuCase{"Gift",
                 [](KeysFixture& f) {
                   ASSERT_TRUE(f.Press("MainMenuGiftClicked"));
                   f.Seconds(1);
                 },
                 {"GiftMenuOpenGiftClicked", "GiftMenuBackClicked"}},
        MenuCase{"Inventory",
                 [](KeysFixture& f) {
                   ASSERT_TRUE(f.Press("CurrencyAmountClicked"));
                   f.Seconds(1);
                 },
                 {"InventoryMenuSelectButtonClicked", "InventoryBackClicked", "CurrencyAmountClicked"}},
        MenuCase{"Pause",
                 [](KeysFixture& f) {
                   f.StartRun();
                   ASSERT_TRUE(f.Press("IngamePauseClicked"));
                   f.Seconds(0.5);
                 },
                 {"PauseMenuUnpauseClicked"}},
        MenuCase{"GameEnd",
                 [](KeysFixture& f) { f.OpenGameEnd(); },
                 {"GameEndMenuPlayAgainClicked", "GameEndMenuHomeClicked", "GameEndMenuShareScoreClicked",
                  "GameEndMenuLeaderboardsClicked", "GameEndMenuAchievementsClicked",
                  "GameEndMenuRateGameClicked", "GameEndMenuGiftClicked", "CurrencyAmountClicked"}}),
    [](const ::testing::TestParamInfo<MenuCase>& param) { return std::string(param.param.name); });

struct OpenerCase {
  const char* name;
  const char* opener;  // reached with Tab from the main menu's first focus
  std::function<void(KeysFixture&)> close;
};

class OpenerFocusTest : public KeysFixture, public ::testing::WithParamInterface<OpenerCase> {};

// A menu opened with the keys and closed again hands the focus back to the
// button that opened it, so the keys go on from where the player was.
TEST_P(OpenerFocusTest, ClosingAMenuPutsTheFocusBackOnItsOpener) {
  const OpenerCase& c = GetParam();
  Frames(2);
  for (int i = 0; i < 10 && Focused() != c.opener; ++i) Key(K::NEXT);
  ASSERT_EQ(c.opener, Focused());
  Key(K::SUBMIT);
  Seconds(1);
  ASSERT_NE(c.opener, Focused());
  c.close(*this);
  Seconds(1);
  EXPECT_EQ(c.opener, Focused());
}

INSTANTIATE_TEST_SUITE_P(
    Menus, OpenerFocusTest,
    ::testing::Values(OpenerCase{"Settings", "MainMenuSettingsClicked", [](KeysFixture& f) { f.Back(); }},
                      OpenerCase{"Inventory", "CurrencyAmountClicked",
                                 [](KeysFixture& f) { ASSERT_TRUE(f.Press("InventoryBackClicked")); }}),
    [](const ::testing::TestParamInfo<OpenerCase>& param) { return std::string(param.param.name); });

struct PadCase {
  const char* name;
  std::function<void(KeysFixture&)> reach;
  PadButton button;
  GAMESTATE after;  // once the press's move has settled
};

class PadButtonTest : public KeysFixture, public ::testing::WithParamInterface<PadCase> {};

// Each of the pad's buttons in each kind of state, through the same events a
// controller in the window sends.
TEST_P(PadButtonTest, DoesWhatThePlayerExpectsInThatState) {
  const PadCase& c = GetParam();
  c.reach(*this);
  Frames(2);
  Pad(c.button);
  Seconds(1.5);
  EXPECT_EQ(Name(c.after), Name(State()));
}

void AtMainMenu(KeysFixture&) {}
void InPlay(KeysFixture& f) { f.StartRun(); }
void Paused(KeysFixture& f) {
  f.StartRun();
  ASSERT_TRUE(f.Press("IngamePauseClicked"));
  f.Seconds(0.5);
}
void InSettings(KeysFixture& f) {
  ASSERT_TRUE(f.Press("MainMenuSettingsClicked"));
  f.Seconds(1);
}
void AtGameEnd(KeysFixture& f) { f.OpenGameEnd(); }

INSTANTIATE_TEST_SUITE_P(
    Pad, PadButtonTest,
    ::testing::Values(
        PadCase{"MainMenuAPressesPlay", AtMainMenu, PadButton::A, GAMESTATE::LOADING_GAMEPLAY},
        PadCase{"MainMenuBAsksToQuit", AtMainMenu, PadButton::B, GAMESTATE::EXITGAME_MENU},
        PadCase{"MainMenuStartDoesNothing", AtMainMenu, PadButton::START, GAMESTATE::MAIN_MENU},
        PadCase{"MainMenuDownOnlyMovesTheFocus", AtMainMenu, PadButton::DOWN, GAMESTATE::MAIN_MENU},
        PadCase{"PlayAIsTheFinger", InPlay, PadButton::A, GAMESTATE::PLAYING},
        PadCase{"PlayBPauses", InPlay, PadButton::B, GAMESTATE::PAUSED},
        PadCase{"PlayStartPauses", InPlay, PadButton::START, GAMESTATE::PAUSED},
        PadCase{"PlayUpDoesNothing", InPlay, PadButton::UP, GAMESTATE::PLAYING},
        PadCase{"PausedAPressesResume", Paused, PadButton::A, GAMESTATE::PLAYING},
        PadCase{"PausedBResumes", Paused, PadButton::B, GAMESTATE::PLAYING},
        PadCase{"PausedStartResumes", Paused, PadButton::START, GAMESTATE::PLAYING},
        PadCase{"SettingsAPressesClose", InSettings, PadButton::A, GAMESTATE::MAIN_MENU},
        PadCase{"SettingsBCloses", InSettings, PadButton::B, GAMESTATE::MAIN_MENU},
        PadCase{"SettingsStartDoesNothing", InSettings, PadButton::START, GAMESTATE::SETTINGS_MENU},
        PadCase{"GameEndAPlaysAgain", AtGameEnd, PadButton::A, GAMESTATE::LOADING_PLAY_AGAIN},
        PadCase{"GameEndBGoesHome", AtGameEnd, PadButton::B, GAMESTATE::MAIN_MENU},
        PadCase{"GameEndStartDoesNothing", AtGameEnd, PadButton::START, GAMESTATE::GAMEEND_MENU}),
    [](const ::testing::TestParamInfo<PadCase>& param) { return std::string(param.param.name); });

using PadFingerTest = KeysFixture;

// In play A is the finger: the courier sets off as for a tap; the press in
// the menu before it does not leave a touch behind.
TEST_F(PadFingerTest, AInPlaySetsTheCourierRunning) {
  StartRun();
  const float before = PlayerZ();
  Pad(PadButton::A);
  Seconds(0.5);
  EXPECT_NE(before, PlayerZ());
}

// A controller unplugged in the middle of a run pauses it, as leaving the
// window does; in a menu nothing changes.
TEST_F(PadFingerTest, AControllerLostMidRunPausesItAndNowhereElse) {
  Key(K::PAD_LOST);
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  StartRun();
  Key(K::PAD_LOST);
  EXPECT_EQ(GAMESTATE::PAUSED, State());
}

struct MuteCase {
  bool music, sound;
  // After M, and after M again.
  bool musicMuted, soundMuted, musicBack, soundBack;
  std::vector<std::string> events;  // logged by the first M
};

class MuteKeyGameTest : public KeysFixture, public ::testing::WithParamInterface<MuteCase> {};

// M turns the settings' toggles: saved in the player data, logged as the toggles log.
TEST_P(MuteKeyGameTest, MTurnsTheSettingsTogglesAndTurnsBackWhatWasOn) {
  const MuteCase& c = GetParam();
  DataManager& data = DataManager::Instance();
  if (data.GetSettingsMusicEnabled() != c.music) Ui().SettingsMenuMusicClicked();
  if (data.GetSettingsSoundEnabled() != c.sound) Ui().SettingsMenuSoundClicked();
  analytics->sent.clear();
  Key(K::MUTE);
  EXPECT_EQ(c.musicMuted, data.GetSettingsMusicEnabled());
  EXPECT_EQ(c.soundMuted, data.GetSettingsSoundEnabled());
  EXPECT_EQ(c.events, analytics->Names());
  Key(K::MUTE);
  EXPECT_EQ(c.musicBack, data.GetSettingsMusicEnabled());
  EXPECT_EQ(c.soundBack, data.GetSettingsSoundEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, MuteKeyGameTest,
    ::testing::Values(
        MuteCase{true, true, false, false, true, true, {"Settings_Music_Off", "Settings_Sound_Off"}},
        MuteCase{true, false, false, false, true, false, {"Settings_Music_Off"}},
        MuteCase{false, true, false, false, false, true, {"Settings_Sound_Off"}},
        MuteCase{false, false, true, true, false, false, {"Settings_Music_On", "Settings_Sound_On"}}),
    [](const ::testing::TestParamInfo<MuteCase>& param) {
      return std::string(param.param.music ? "MusicOn" : "MusicOff") +
             (param.param.sound ? "SoundOn" : "SoundOff");
    });

}  // namespace
}  // namespace vel::test
