/*
 * Checks the game's menu moves with a table: each row brings the game from the main menu to a
 * starting state, performs one move and names the state, menus, sounds and analytics events
 * expected afterwards. The records are emptied between the two halves, so only the move itself is
 * judged. Small free functions such as ToPaused and ToGameEnd are stacked on one another to build
 * the rows. Separate tests cover quitting, a pause during the wait after a crash and a doubled
 * press on play, and a second table sends the game to the background outside a run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/RecordingAnalytics.h"
#include "MenuFixture.h"
#include "framework/GameState.h"
#include "marketing/AnalyticsManager.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace vel::test {
namespace {

using MenuFlowTest = MenuFixture;

// A row is a plain aggregate, so its fields are given in this order, and a row that expects no
// sound or event can leave the last two off. The functions take the fixture as an argument because
// rows are made before any test object exists.
struct MoveCase {
  const char* name;
  // From the main menu to the row's starting state.
  std::function<void(MenuFixture&)> reach;
  // Has to include any waiting the move needs, as the result is checked without another frame.
  std::function<void(MenuFixture&)> trigger;
  GAMESTATE to;
  const char* shown;   // a menu field that shows after the move, or null
  const char* hidden;  // one that no longer shows, or null
  // Sounds the move plays (a voice's name, or the start of its variants'
  // names) and analytics events it logs.
  std::vector<std::string> sounds = {};
  // Each event must be logged exactly once; a sound need only be heard at least once.
  std::vector<std::string> events = {};
};

class MenuMoveTest : public MenuFixture, public ::testing::WithParamInterface<MoveCase> {
 protected:
  // Sound has to be on for Played to find anything.
  MenuMoveTest() { mute = false; }

  // Covers the plays since the last ClearRecords; the prefix match accepts whichever variant was
  // played.
  bool Played(const std::string& sound) {
    for (const AudioRecord& play : device.Audio()->Plays()) {
      if (play.voice.starts_with(sound)) return true;
    }
    return false;
  }

  // The rows name menus by text, since the objects do not exist yet when the table is built; the
  // name is looked up in the live UIManager. An unknown name gives null, which Shows treats as not
  // showing, so names used for hidden have to be listed here.
  static const SceneObject* Field(const std::string& name) {
    const UIManager& ui = UIManager::Instance();
    if (name == "mainMenu") return ui.mainMenu.root;
    if (name == "ingameHud") return ui.hud.root;
    if (name == "pauseMenu") return ui.pause.root;
    if (name == "exitGameMenu") return ui.exitQuestion.window;
    if (name == "continueGameMenu") return &ui.continueMenu.window->Object();
    if (name == "gameEndMenu") return ui.gameEnd.root;
    if (name == "transition") return ui.transition.root;
    if (name == "inventoryMenu") return ui.inventory.root;
    return nullptr;
  }
};

TEST_P(MenuMoveTest, MovesTheStateAsTheTableSays) {
  const MoveCase& c = GetParam();
  c.reach(*this);
  // Cleared after reach, which makes sounds and events of its own: ToPaused, for one, already logs
  // a "Pause".
  device.Audio()->ClearRecords();
  analytics->sent.clear();
  c.trigger(*this);
  for (const std::string& sound : c.sounds) EXPECT_TRUE(Played(sound)) << sound;
  for (const std::string& event : c.events) EXPECT_EQ(1, analytics->Count(event)) << event;
  EXPECT_EQ(c.to, State()) << Name(State());
  if (c.shown) {
    EXPECT_TRUE(Shows(Field(c.shown))) << c.shown;
  }
  if (c.hidden) {
    EXPECT_FALSE(Shows(Field(c.hidden))) << c.hidden;
  }
}

void Nothing(MenuFixture&) {}
// ASSERT_TRUE needs a function that returns void, and its failure leaves only this function, not
// the test that called it. Inside the test bodies the fixture's own Press is found first; the
// table rows use this one.
void Press(MenuFixture& f, const char* handler) { ASSERT_TRUE(f.Press(handler)) << handler; }
void Wait(MenuFixture& f, double seconds) { f.Seconds(seconds); }
void ToPlaying(MenuFixture& f) { f.StartRun(); }
void ToExitQuestion(MenuFixture& f) { f.Back(); }
void ToPaused(MenuFixture& f) {
  ToPlaying(f);
  Press(f, "IngamePauseClicked");
}
// The coins must be set before the crash, because they decide how the run ends: 10 bring the
// continue window, 9 the game-end menu. Returns once one of the two states is reached, without
// waiting for a window's animation.
void CrashWith(MenuFixture& f, int coins) {
  f.SetCoins(coins);
  f.Crash();
  ASSERT_TRUE(f.WaitForEndOfRun());
}
void ToContinue(MenuFixture& f) {
  ToPlaying(f);
  CrashWith(f, 10);
  ASSERT_EQ(GAMESTATE::CONTINUE_MENU, GameState::Current());
  f.Seconds(0.4);  // the window has come in
}
void ToGameEnd(MenuFixture& f) {
  ToPlaying(f);
  CrashWith(f, 0);
  ASSERT_EQ(GAMESTATE::GAMEEND_MENU, GameState::Current());
}

constexpr const char* CLICK = "soundfxButtonClick";
constexpr const char* BACK_CLICK = "soundfxBackButtonClick";
constexpr const char* WHOOSH = "soundfxWoosh";

void PressPlay(MenuFixture& f) { Press(f, "MainMenuPlayClicked"); }
void PressPlayAgain(MenuFixture& f) { Press(f, "GameEndMenuPlayAgainClicked"); }
void Back(MenuFixture& f) { f.Back(); }
// The courier picks up and delivers the first level's only parcel.
void FinishTheLevel(MenuFixture& f) {
  GameManager::Instance().PlayerHitPickupArea();
  GameManager::Instance().PlayerHitDeliveryArea();
  f.Frames(1);
}
// Pays with the coins from ToContinue. The state is then PLAYING_CONTINUE and not PLAYING, so
// pausing such a run has a row of its own.
void ToContinuedRun(MenuFixture& f) {
  ToContinue(f);
  Press(f, "ContinueGameMenuContinueWithCurrencyClicked");
  ASSERT_EQ(GAMESTATE::PLAYING_CONTINUE, GameState::Current());
}

// Rows differ in when they look. At 0.55 seconds after the press the menus have been swapped
// behind the cover, but the state is still a loading one; at 2.6 seconds the countdown, four steps
// of 0.375 or 1.5 seconds, is over as well. The 10 and 9 coins of R18 and R19 stand on either side
// of the limit for the continue offer. Rows that press back in a loading state name "pauseMenu" as
// hidden, since a pause is what back would bring in a run. Case names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Rows, MenuMoveTest,
    ::testing::Values(
        MoveCase{"R2_PlayStartsTheTransition",
                 Nothing,
                 PressPlay,
                 GAMESTATE::LOADING_GAMEPLAY,
                 "transition",
                 nullptr,
                 {CLICK, WHOOSH}},
        MoveCase{"R3_BehindTheCoverTheHudReplacesTheMenu", PressPlay, [](MenuFixture& f) { Wait(f, 0.55); },
                 GAMESTATE::LOADING_GAMEPLAY, "ingameHud", "mainMenu"},
        MoveCase{"R4_TheCountdownEndsInPlaying", PressPlay, [](MenuFixture& f) { Wait(f, 2.6); },
                 GAMESTATE::PLAYING, "ingameHud", "transition"},
        MoveCase{"R9_BackOnTheMainMenuAsksToQuit",
                 Nothing,
                 Back,
                 GAMESTATE::EXITGAME_MENU,
                 "exitGameMenu",
                 nullptr,
                 {},
                 {"ExitGame_Menu"}},
        MoveCase{"R10_NoReturnsToTheMainMenu", ToExitQuestion,
                 [](MenuFixture& f) { Press(f, "ExitGameMenuNoClicked"); }, GAMESTATE::MAIN_MENU, "mainMenu",
                 "exitGameMenu"},
        MoveCase{"R12_PauseButton",
                 ToPlaying,
                 [](MenuFixture& f) { Press(f, "IngamePauseClicked"); },
                 GAMESTATE::PAUSED,
                 "pauseMenu",
                 nullptr,
                 {CLICK},
                 {"Pause"}},
        MoveCase{
            "R12_BackPauses", ToPlaying, Back, GAMESTATE::PAUSED, "pauseMenu", nullptr, {CLICK}, {"Pause"}},
        MoveCase{"R12_BackPausesAContinuedRun",
                 ToContinuedRun,
                 Back,
                 GAMESTATE::PAUSED,
                 "pauseMenu",
                 nullptr,
                 {CLICK},
                 {"Pause"}},
        MoveCase{"R13_TheBackgroundPauses",
                 ToPlaying,
                 [](MenuFixture& f) { f.Background(true); },
                 GAMESTATE::PAUSED,
                 "pauseMenu",
                 nullptr,
                 {},
                 {"Pause"}},
        MoveCase{"R14_ResumeButton",
                 ToPaused,
                 [](MenuFixture& f) { Press(f, "PauseMenuUnpauseClicked"); },
                 GAMESTATE::PLAYING,
                 "ingameHud",
                 "pauseMenu",
                 {CLICK},
                 {"Unpause"}},
        MoveCase{"R14_BackResumes",
                 ToPaused,
                 Back,
                 GAMESTATE::PLAYING,
                 nullptr,
                 "pauseMenu",
                 {CLICK},
                 {"Unpause"}},
        MoveCase{"R15_TheLastDeliveryCoversTheStreet",
                 ToPlaying,
                 FinishTheLevel,
                 GAMESTATE::LOADING_NEXT_LEVEL,
                 "transition",
                 nullptr,
                 {WHOOSH}},
        MoveCase{"R15_BackWhileTheNextLevelLoadsDoesNothing",
                 [](MenuFixture& f) {
                   ToPlaying(f);
                   FinishTheLevel(f);
                 },
                 Back, GAMESTATE::LOADING_NEXT_LEVEL, nullptr, "pauseMenu"},
        MoveCase{"R17_TheNextLevelIsPlayedOnceTheTransitionGoes",
                 [](MenuFixture& f) {
                   ToPlaying(f);
                   FinishTheLevel(f);
                 },
                 [](MenuFixture& f) {
                   // Waits for the state and not for a set time, so the row does not depend on how
                   // long the transition lasts, up to the limit of 5.
                   ASSERT_TRUE(f.RunUntil([] { return GameState::Current() == GAMESTATE::PLAYING; }, 5));
                 },
                 GAMESTATE::PLAYING, "ingameHud", "transition"},
        MoveCase{"R18_TenCoinsOfferTheContinue",
                 ToPlaying,
                 [](MenuFixture& f) { CrashWith(f, 10); },
                 GAMESTATE::CONTINUE_MENU,
                 "continueGameMenu",
                 nullptr,
                 {"soundfxPopupAppear"},
                 {"Continue_Menu"}},
        MoveCase{"R19_NineCoinsGoStraightToTheGameEnd",
                 ToPlaying,
                 [](MenuFixture& f) { CrashWith(f, 9); },
                 GAMESTATE::GAMEEND_MENU,
                 "gameEndMenu",
                 "ingameHud",
                 {},
                 {"GameEnd_Menu"}},
        MoveCase{"R20_TheCountdownRunsOut",
                 ToContinue,
                 [](MenuFixture& f) { Wait(f, 10.0); },
                 GAMESTATE::GAMEEND_MENU,
                 "gameEndMenu",
                 "continueGameMenu",
                 {"soundfxCountdown", "soundfxPopupDisappear"},
                 {"GameEnd_Menu"}},
        MoveCase{"R21_CloseButton",
                 ToContinue,
                 [](MenuFixture& f) {
                   Press(f, "ContinueGameMenuCloseClicked");
                   // Gives the window time to go out before the menus are checked.
                   Wait(f, 0.4);
                 },
                 GAMESTATE::GAMEEND_MENU,
                 "gameEndMenu",
                 "continueGameMenu",
                 {BACK_CLICK},
                 {"GameEnd_Menu"}},
        MoveCase{"R21_Back",
                 ToContinue,
                 [](MenuFixture& f) {
                   f.Back();
                   // Back has to end exactly like the close button, down to the same sound.
                   Wait(f, 0.4);
                 },
                 GAMESTATE::GAMEEND_MENU,
                 "gameEndMenu",
                 "continueGameMenu",
                 {BACK_CLICK},
                 {"GameEnd_Menu"}},
        MoveCase{"R22_PayToContinue",
                 ToContinue,
                 [](MenuFixture& f) { Press(f, "ContinueGameMenuContinueWithCurrencyClicked"); },
                 GAMESTATE::PLAYING_CONTINUE,
                 "ingameHud",
                 nullptr,
                 {CLICK},
                 {"Game_Continue_With_Currency"}},
        MoveCase{"R24_HomeButton",
                 ToGameEnd,
                 [](MenuFixture& f) { Press(f, "GameEndMenuHomeClicked"); },
                 GAMESTATE::MAIN_MENU,
                 "mainMenu",
                 "gameEndMenu",
                 {BACK_CLICK},
                 {"Main_Menu"}},
        MoveCase{"R24_Back",
                 ToGameEnd,
                 Back,
                 GAMESTATE::MAIN_MENU,
                 "mainMenu",
                 "gameEndMenu",
                 {BACK_CLICK},
                 {"Main_Menu"}},
        MoveCase{"R29_TheCoinCounterOverTheGameEndMenuOpensTheInventory",
                 ToGameEnd,
                 [](MenuFixture& f) {
                   Press(f, "CurrencyAmountClicked");
                   Wait(f, 0.5);
                 },
                 GAMESTATE::LOADING_INVENTORY_MENU,
                 "inventoryMenu",
                 "gameEndMenu",
                 {CLICK}},
        MoveCase{"R25_PlayAgainStartsTheTransition",
                 ToGameEnd,
                 PressPlayAgain,
                 GAMESTATE::LOADING_PLAY_AGAIN,
                 "transition",
                 nullptr,
                 {CLICK, WHOOSH}},
        MoveCase{"R26_BehindTheCoverTheGameEndMenuGoes", ToGameEnd,
                 [](MenuFixture& f) {
                   PressPlayAgain(f);
                   // Still behind the cover: the HUD is already back, while the state stays
                   // LOADING_PLAY_AGAIN.
                   Wait(f, 0.55);
                 },
                 GAMESTATE::LOADING_PLAY_AGAIN, "ingameHud", "gameEndMenu"},
        MoveCase{"R27_PlayAgainEndsInPlaying", ToGameEnd,
                 [](MenuFixture& f) {
                   PressPlayAgain(f);
                   Wait(f, 2.6);
                 },
                 GAMESTATE::PLAYING, "ingameHud", "gameEndMenu"},
        // The back button where the table ignores it.
        MoveCase{"BackWhileTheGameLoadsDoesNothing", PressPlay, Back, GAMESTATE::LOADING_GAMEPLAY,
                 "transition", "pauseMenu"},
        MoveCase{"BackWhilePlayAgainLoadsDoesNothing",
                 [](MenuFixture& f) {
                   ToGameEnd(f);
                   PressPlayAgain(f);
                 },
                 Back, GAMESTATE::LOADING_PLAY_AGAIN, "transition", "pauseMenu"}),
    [](const auto& p) { return std::string(p.param.name); });

// This test and the next use the table's fixture without a row, so they must not call GetParam.
TEST_F(MenuMoveTest, R1_TheReadyPoolsShowTheMainMenu) {
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_TRUE(Shows(Ui().mainMenu.root));
  // The sink has recorded since before the game started, so this one count also takes in the time
  // when the consent question lay over the menu.
  EXPECT_EQ(1, analytics->Count("Main_Menu"));
}

TEST_F(MenuMoveTest, R11_YesQuitsTheGame) {
  Back();
  analytics->sent.clear();
  ASSERT_TRUE(Press("ExitGameMenuYesClicked"));
  // Quitting is read from a flag, so the test goes on running after it.
  EXPECT_TRUE(Application::quitRequested);
  EXPECT_EQ(1, analytics->Count("Quit_Game"));
}

TEST_F(MenuFlowTest, BackOnTheExitQuestionQuitsTheGame) {
  Back();
  ASSERT_EQ(GAMESTATE::EXITGAME_MENU, State());
  EXPECT_FALSE(Application::quitRequested);
  Back();
  EXPECT_TRUE(Application::quitRequested) << "back quits; it does not merely close the question";
}

TEST_F(MenuFlowTest, BackDuringTheWaitAfterACrashPausesAndTheWaitGoesOnAfterResume) {
  StartRun();
  // Without coins the run ends at the game-end menu, the state waited for below.
  SetCoins(0);
  Crash();
  Seconds(1.0);
  ASSERT_EQ(GAMESTATE::PLAYING, State()) << "the run's end still reads PLAYING";
  Back();
  ASSERT_EQ(GAMESTATE::PAUSED, State());
  // Three seconds are longer than what is left of the wait, as the limit of 2 after the resume
  // shows, so a wait that ran on during the pause would have changed the state.
  Seconds(3);
  EXPECT_EQ(GAMESTATE::PAUSED, State()) << "the wait stands still while paused";
  ASSERT_TRUE(Press("PauseMenuUnpauseClicked"));
  EXPECT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 2));
}

TEST_F(MenuFlowTest, PlayPressedTwiceStartsOneTransition) {
  int transitions = 0;
  // Registered under this fixture's address and removed under it below; the lambda refers to a
  // local, so it must not stay registered beyond the test.
  GameManager::OnGameEnded.Add(this, [&transitions] { ++transitions; });
  ASSERT_TRUE(Press("MainMenuPlayClicked"));
  ASSERT_EQ(GAMESTATE::LOADING_GAMEPLAY, State());
  // The sliding panels cover the button; the second press reaches the handler straight.
  UIManager::Instance().MainMenuPlayClicked();
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 4));
  // A second transition started by the extra press could come late, so the count is read only
  // after another second.
  Seconds(1);
  GameManager::OnGameEnded.Remove(this);
  EXPECT_EQ(1, transitions) << "one play area reset, so one transition";
}

// Reuses the row type and the helpers, but as a class of its own it has its own table and does not
// run the rows above.
class BackgroundElsewhereTest : public MenuMoveTest {};

TEST_P(BackgroundElsewhereTest, LeavesTheMenuAsItWas) {
  GetParam().reach(*this);
  const GAMESTATE before = State();
  // Away and back again: in a run the first event alone would pause the game, as R13 shows.
  Background(true);
  Seconds(0.5);
  Background(false);
  EXPECT_EQ(before, State());
  EXPECT_FALSE(Shows(UIManager::Instance().pause.root));
}

// The rows cover three states outside a run. Only reach and the name are used: the state found
// after reach is the one that must still hold at the end, so the other fields are not read.
INSTANTIATE_TEST_SUITE_P(
    States, BackgroundElsewhereTest,
    ::testing::Values(MoveCase{"MainMenu", Nothing, Nothing, GAMESTATE::MAIN_MENU, "mainMenu", nullptr},
                      MoveCase{"ExitQuestion", ToExitQuestion, Nothing, GAMESTATE::EXITGAME_MENU, nullptr,
                               nullptr},
                      MoveCase{"GameEnd", ToGameEnd, Nothing, GAMESTATE::GAMEEND_MENU, nullptr, nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vel::test
