/*
 * Checks the watch buttons of the game-end menu and the leaderboards: they are offered only while
 * a run is kept, and a press hands that run's file to RunReplays::Watch. A recorder takes the
 * place of the kept runs. Tests set its fields, let the menu catch up by passing frames or showing
 * the window again, and then read which files were asked for. Failures to play are checked on
 * screen and in the log.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/TextFit.h"
#include "services/LocalGamesService.h"
#include "services/RunReplays.h"
#include "text/LocalizationManager.h"
#include "text/TextKeys.h"
#include "ui/MenuActions.h"

namespace vel::test {
namespace {

// The kept runs as the test sets them, and every file asked to be watched.
class RecordingReplays : public RunReplays {
 public:
  // Empty means that no such run is kept, which is how the recorder starts.
  std::optional<std::string> last, best;
  std::string refusal;  // Watch fails with it when set
  std::vector<std::string> watched;

  std::optional<std::string> LastRun() const override { return last; }
  std::optional<std::string> BestRun() const override { return best; }
  Status Watch(const std::string& file) override {
    // Noted before the refusal, so a request that fails is recorded as well.
    watched.push_back(file);
    if (!refusal.empty()) return Fail(refusal);
    return {};
  }
};

class WatchRunTest : public MenuFixture {
 protected:
  void SetUp() override {
    // Registered before the menus are set up, so they find the recorder from their first frame.
    RunReplays::UseKept(&replays);
    MenuFixture::SetUp();
  }
  void TearDown() override {
    MenuFixture::TearDown();
    // The registration points at a member of this fixture and has to end before the fixture does.
    // The menus are torn down first, since they may still ask for kept runs.
    RunReplays::UseKept(nullptr);
  }
  void EndRun() {
    GoToGameEndMenu();
    Seconds(1);
  }
  static bool Offered(const char* handler) { return CanvasPointer::FindPressable(handler) != nullptr; }
  // A hidden message may still carry its last text, so the label counts only while the message
  // shows.
  static std::string Said() { return Ui().message.Showing() ? Ui().message.label->text : ""; }

  RecordingReplays replays;
};

TEST_F(WatchRunTest, TheGameEndMenuPlaysTheRunJustEndedAndStaysAsItWas) {
  replays.last = "/data/replays/run-7.vrun";
  EndRun();
  ASSERT_TRUE(Press("GameEndMenuWatchClicked"));
  EXPECT_EQ(std::vector<std::string>{"/data/replays/run-7.vrun"}, replays.watched);
  EXPECT_EQ(GAMESTATE::GAMEEND_MENU, State());
  EXPECT_TRUE(Shows(Ui().gameEnd.root));
  EXPECT_EQ("", Said());
  EXPECT_TRUE(Press("GameEndMenuPlayAgainClicked")) << "the menu's other buttons still answer";
}

// The caption is drawn near the size it asks for in every language, not
// shrunk to fit a button too narrow for the longest word of Watch.
TEST_F(WatchRunTest, TheGameEndCaptionKeepsItsSizeInEveryLanguage) {
  replays.last = "/data/replays/run-7.vrun";
  EndRun();
  const Button* watch = CanvasPointer::FindPressable("GameEndMenuWatchClicked");
  ASSERT_TRUE(watch);
  const Text& caption = *watch->Object().FindChild("Caption")->GetComponent<Text>();
  // Taken once, so the languages are measured against the same rectangle.
  const CanvasRect box = TextFitter::LayoutBox(*caption.Object().GetComponent<RectTransform>());
  TextFitter fitter;
  for (int language = 0; language < static_cast<int>(LocalizationManager::Instance().GetLanguages().size());
       ++language) {
    LocalizationManager::Instance().SetActiveLanguage(language);
    Ui().ApplyLanguage(language);
    // One frame lets the caption take up the new language before it is measured.
    Frames(1);
    const float drawn = fitter.Drawn(caption, box, FontMetrics::System()).fontSize;
    // Up to a tenth may be lost to fitting: a caption asking for 40 has to be drawn at 36 or more.
    EXPECT_GE(drawn, caption.fontSize * 0.9f) << caption.text;
  }
}

TEST_F(WatchRunTest, WithoutAKeptRunTheButtonIsHidden) {
  // Two ways of having no run: with `kept` true the recorder is registered but holds none, with
  // false nothing is registered at all.
  struct Case {
    const char* name;
    bool kept;
  };
  for (const Case& c : {Case{"no run kept", true}, Case{"nothing keeps runs", false}}) {
    RunReplays::UseKept(c.kept ? &replays : nullptr);
    EndRun();
    EXPECT_FALSE(Offered("GameEndMenuWatchClicked")) << c.name;
    // Back to the main menu, from where the next round starts its own run.
    ASSERT_TRUE(Press("GameEndMenuHomeClicked"));
    ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::MAIN_MENU; }, 10));
  }
  EXPECT_TRUE(replays.watched.empty());
}

// The run is written while the menu comes up: until its file is there, the
// button neither shows nor offers the run before.
TEST_F(WatchRunTest, TheButtonWaitsForTheRunJustEndedToBeKept) {
  replays.last = "/data/replays/run-1.vrun";
  EndRun();
  ASSERT_TRUE(Offered("GameEndMenuWatchClicked"));
  ASSERT_TRUE(Press("GameEndMenuPlayAgainClicked"));
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::PLAYING; }, 10));
  Crash();
  ASSERT_TRUE(WaitForEndOfRun());
  ASSERT_TRUE(RunUntil([] { return State() == GAMESTATE::GAMEEND_MENU; }, 15));
  // The recorder still names run-1, the file known from the run before. The button has to tell by
  // the unchanged name that the new run is not there yet.
  Frames(2);
  EXPECT_FALSE(Offered("GameEndMenuWatchClicked")) << "the file is still the run before";
  replays.last = "/data/replays/run-2.vrun";
  Frames(2);
  ASSERT_TRUE(Press("GameEndMenuWatchClicked"));
  // Just one entry: run-1 was offered earlier but never watched.
  EXPECT_EQ(std::vector<std::string>{"/data/replays/run-2.vrun"}, replays.watched);
}

// The player reads it in their language, the reason goes to the log in English.
TEST_F(WatchRunTest, AReplayThatCannotBePlayedSaysSoOnScreenAndWhyInTheLog) {
  replays.last = "/data/replays/run-1.vrun";
  replays.refusal = "cannot start the viewer";
  EndRun();
  Ui().ApplyLanguage(2);
  std::ostringstream log;
  // The standard error stream writes into a local buffer during the press. It gets its own buffer
  // back before the first check, because a fatal check returns at once and would leave the stream
  // pointing at a destroyed buffer.
  std::streambuf* const stderrBuffer = std::cerr.rdbuf(log.rdbuf());
  const bool pressed = Press("GameEndMenuWatchClicked");
  std::cerr.rdbuf(stderrBuffer);
  ASSERT_TRUE(pressed);
  EXPECT_EQ(menu_actions::Localized(text_keys::REPLAY_NOT_OPENED), Said());
  EXPECT_EQ(std::string::npos, Said().find("viewer")) << Said();
  EXPECT_NE(std::string::npos, log.str().find("cannot start the viewer")) << log.str();
  EXPECT_EQ(GAMESTATE::GAMEEND_MENU, State());
}

TEST_F(WatchRunTest, TheLeaderboardsWatchTheBestRunOnlyWhenOneWasKept) {
  // The empty case comes first, so the list of watched files holds a single entry when the second
  // case is checked.
  for (const std::optional<std::string>& best :
       {std::optional<std::string>{}, std::optional<std::string>{"/b"}}) {
    replays.best = best;
    // Shown anew in each round, so the window looks at the kept best run again.
    Ui().leaderboards.Show(LeaderboardsScreen{});
    EXPECT_EQ(best.has_value(), Offered("LeaderboardsWatchBestClicked")) << best.value_or("none");
    if (best) {
      ASSERT_TRUE(Press("LeaderboardsWatchBestClicked"));
      EXPECT_EQ(std::vector<std::string>{"/b"}, replays.watched);
    }
    Ui().leaderboards.Hide();
  }
}

}  // namespace
}  // namespace vel::test
