#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MenuFixture.h"
#include "framework/GameState.h"

namespace vel::test {
namespace {

using MenuFlowTest = MenuFixture;

struct MoveCase {
  const char* name;
  // From the main menu to the row's starting state.
  std::function<void(MenuFixture&)> reach;
  std::function<void(MenuFixture&)> trigger;
  GAMESTATE to;
  const char* shown;   // a menu field that shows after the move, or null
  const char* hidden;  // one that no longer shows, or null
};

class MenuMoveTest : public MenuFixture, public ::testing::WithParamInterface<MoveCase> {
 protected:
  static const SceneObject* Field(const std::string& name) {
    const UIManager& ui = UIManager::Instance();
    if (name == "mainMenu") return ui.mainMenu;
    if (name == "ingameHud") return ui.ingameHud;
    if (name == "pauseMenu") return ui.pauseMenu;
    if (name == "exitGameMenu") return ui.exitGameMenu;
    if (name == "continueGameMenu") return &ui.continueGameMenu->Object();
    if (name == "gameEndMenu") return ui.gameEndMenu;
    if (name == "transition") return ui.transition;
    return nullptr;
  }
};

TEST_P(MenuMoveTest, MovesTheStateAsTheTableSays) {
  const MoveCase& c = GetParam();
  c.reach(*this);
  c.trigger(*this);
  EXPECT_EQ(c.to, State()) << Name(State());
  if (c.shown) {
    EXPECT_TRUE(Shows(Field(c.shown))) << c.shown;
  }
  if (c.hidden) {
    EXPECT_FALSE(Shows(Field(c.hidden))) << c.hidden;
  }
}

void Nothing(MenuFixture&) {}
void Press(MenuFixture& f, const char* handler) { ASSERT_TRUE(f.Press(handler)) << handler; }
void Wait(MenuFixture& f, double seconds) { f.Seconds(seconds); }
void ToPlaying(MenuFixture& f) { f.StartRun(); }
void ToExitQuestion(MenuFixture& f) { f.Back(); }
void ToPaused(MenuFixture& f) {
  ToPlaying(f);
  Press(f, "IngamePauseClicked");
}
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

INSTANTIATE_TEST_SUITE_P(Rows, MenuMoveTest,
                         ::testing::Values(MoveCase{"R2_PlayStartsTheTransition", Nothing,
                                                    [](MenuFixture& f) { Press(f, "MainMenuPlayClicked"); },
                                                    GAMESTATE::LOADING_GAMEPLAY, "transition", nullptr},
                                           MoveCase{"R3_BehindTheCoverTheHudReplacesTheMenu",
                                                    [](MenuFixture& f) { Press(f, "MainMenuPlayClicked"); },
                                                    [](MenuFixture& f) { Wait(f, 0.55); },
                                                    GAMESTATE::LOADING_GAMEPLAY, "ingameHud", "mainMenu"},
                                           MoveCase{"R4_TheCountdownEndsInPlaying",
                                                    [](MenuFixture& f) { Press(f, "MainMenuPlayClicked"); },
                                                    [](MenuFixture& f) { Wait(f, 2.6); }, GAMESTATE::PLAYING,
                                                    "ingameHud", "transition"},
                                           MoveCase{"R9_BackOnTheMainMenuAsksToQuit", Nothing, ToExitQuestion,
                                                    GAMESTATE::EXITGAME_MENU, "exitGameMenu", nullptr},
                                           MoveCase{"R10_NoReturnsToTheMainMenu", ToExitQuestion,
                                                    [](MenuFixture& f) { Press(f, "ExitGameMenuNoClicked"); },
                                                    GAMESTATE::MAIN_MENU, "mainMenu", "exitGameMenu"},
                                           MoveCase{"R12_PauseButton", ToPlaying,
                                                    [](MenuFixture& f) { Press(f, "IngamePauseClicked"); },
                                                    GAMESTATE::PAUSED, "pauseMenu", nullptr},
                                           MoveCase{"R12_BackPauses", ToPlaying,
                                                    [](MenuFixture& f) { f.Back(); }, GAMESTATE::PAUSED,
                                                    "pauseMenu", nullptr},
                                           MoveCase{"R13_TheBackgroundPauses", ToPlaying,
                                                    [](MenuFixture& f) { f.Background(true); },
                                                    GAMESTATE::PAUSED, "pauseMenu", nullptr},
                                           MoveCase{
                                               "R14_ResumeButton", ToPaused,
                                               [](MenuFixture& f) { Press(f, "PauseMenuUnpauseClicked"); },
                                               GAMESTATE::PLAYING, "ingameHud", "pauseMenu"},
                                           MoveCase{"R14_BackResumes", ToPaused,
                                                    [](MenuFixture& f) { f.Back(); }, GAMESTATE::PLAYING,
                                                    nullptr, "pauseMenu"},
                                           MoveCase{"R18_TenCoinsOfferTheContinue", ToPlaying,
                                                    [](MenuFixture& f) { CrashWith(f, 10); },
                                                    GAMESTATE::CONTINUE_MENU, "continueGameMenu", nullptr},
                                           MoveCase{"R19_NineCoinsGoStraightToTheGameEnd", ToPlaying,
                                                    [](MenuFixture& f) { CrashWith(f, 9); },
                                                    GAMESTATE::GAMEEND_MENU, "gameEndMenu", "ingameHud"},
                                           MoveCase{"R20_TheCountdownRunsOut", ToContinue,
                                                    [](MenuFixture& f) { Wait(f, 10.0); },
                                                    GAMESTATE::GAMEEND_MENU, "gameEndMenu",
                                                    "continueGameMenu"},
                                           MoveCase{"R21_CloseButton", ToContinue,
                                                    [](MenuFixture& f) {
                                                      Press(f, "ContinueGameMenuCloseClicked");
                                                      Wait(f, 0.4);
                                                    },
                                                    GAMESTATE::GAMEEND_MENU, "gameEndMenu",
                                                    "continueGameMenu"},
                                           MoveCase{"R21_Back", ToContinue,
                                                    [](MenuFixture& f) {
                                                      f.Back();
                                                      Wait(f, 0.4);
                                                    },
                                                    GAMESTATE::GAMEEND_MENU, "gameEndMenu",
                                                    "continueGameMenu"},
                                           MoveCase{"R22_PayToContinue", ToContinue,
                                                    [](MenuFixture& f) {
                                                      Press(f, "ContinueGameMenuContinueWithCurrencyClicked");
                                                    },
                                                    GAMESTATE::PLAYING_CONTINUE, "ingameHud", nullptr},
                                           MoveCase{
                                               "R24_HomeButton", ToGameEnd,
                                               [](MenuFixture& f) { Press(f, "GameEndMenuHomeClicked"); },
                                               GAMESTATE::MAIN_MENU, "mainMenu", "gameEndMenu"},
                                           MoveCase{"R24_Back", ToGameEnd, [](MenuFixture& f) { f.Back(); },
                                                    GAMESTATE::MAIN_MENU, "mainMenu", "gameEndMenu"},
                                           MoveCase{"R25_PlayAgainStartsTheTransition", ToGameEnd,
                                                    [](MenuFixture& f) {
                                                      Press(f, "GameEndMenuPlayAgainClicked");
                                                    },
                                                    GAMESTATE::LOADING_PLAY_AGAIN, "transition", nullptr},
                                           MoveCase{"R26_BehindTheCoverTheGameEndMenuGoes", ToGameEnd,
                                                    [](MenuFixture& f) {
                                                      Press(f, "GameEndMenuPlayAgainClicked");
                                                      Wait(f, 0.55);
                                                    },
                                                    GAMESTATE::LOADING_PLAY_AGAIN, "ingameHud",
                                                    "gameEndMenu"},
                                           MoveCase{"R27_PlayAgainEndsInPlaying", ToGameEnd,
                                                    [](MenuFixture& f) {
                                                      Press(f, "GameEndMenuPlayAgainClicked");
                                                      Wait(f, 2.6);
                                                    },
                                                    GAMESTATE::PLAYING, "ingameHud", "gameEndMenu"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(MenuFlowTest, BackOnTheExitQuestionQuitsTheGame) {
  Back();
  ASSERT_EQ(GAMESTATE::EXITGAME_MENU, State());
  EXPECT_FALSE(Application::quitRequested);
  Back();
  EXPECT_TRUE(Application::quitRequested) << "back quits; it does not merely close the question";
}

TEST_F(MenuFlowTest, BackDuringTheWaitAfterACrashPausesAndTheWaitGoesOnAfterResume) {
  StartRun();
  SetCoins(0);
  Crash();
  Seconds(1.0);
  ASSERT_EQ(GAMESTATE::PLAYING, State()) << "the run's end still reads PLAYING";
  Back();
  ASSERT_EQ(GAMESTATE::PAUSED, State());
  Seconds(3);
  EXPECT_EQ(GAMESTATE::PAUSED, State()) << "the wait stands still while paused";
  ASSERT_TRUE(Press("PauseMenuUnpauseClicked"));
  EXPECT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 2));
}

TEST_F(MenuFlowTest, PlayPressedTwiceStartsOneTransition) {
  int transitions = 0;
  GameManager::OnGameEnded.Add(this, [&transitions] { ++transitions; });
  ASSERT_TRUE(Press("MainMenuPlayClicked"));
  ASSERT_EQ(GAMESTATE::LOADING_GAMEPLAY, State());
  // The sliding panels cover the button; the second press reaches the handler straight.
  UIManager::Instance().MainMenuPlayClicked();
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 4));
  Seconds(1);
  GameManager::OnGameEnded.Remove(this);
  EXPECT_EQ(1, transitions) << "one play area reset, so one transition";
}

class BackgroundElsewhereTest : public MenuMoveTest {};

TEST_P(BackgroundElsewhereTest, LeavesTheMenuAsItWas) {
  GetParam().reach(*this);
  const GAMESTATE before = State();
  Background(true);
  Seconds(0.5);
  Background(false);
  EXPECT_EQ(before, State());
  EXPECT_FALSE(Shows(UIManager::Instance().pauseMenu));
}

INSTANTIATE_TEST_SUITE_P(
    States, BackgroundElsewhereTest,
    ::testing::Values(MoveCase{"MainMenu", Nothing, Nothing, GAMESTATE::MAIN_MENU, "mainMenu", nullptr},
                      MoveCase{"ExitQuestion", ToExitQuestion, Nothing, GAMESTATE::EXITGAME_MENU, nullptr,
                               nullptr},
                      MoveCase{"GameEnd", ToGameEnd, Nothing, GAMESTATE::GAMEEND_MENU, nullptr, nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace vel::test
