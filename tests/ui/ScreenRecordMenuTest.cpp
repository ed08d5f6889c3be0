/*
 * Drives the screen-record menu by its buttons, with a clip maker played by hand in place of the
 * program's own. A test places the run through clips.now, presses Record and Stop, and reads back
 * the marks and path that reached StartClip. It then fills clips.outcome, which is polled during
 * the next frames and turned into the message on the screen. The clip maker is installed
 * statically, so the fixture puts it in before the menus start and takes it out after they end.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../platform/TemporaryFolder.h"
#include "MenuFixture.h"
#include "data/DataManager.h"
#include "services/ScreenRecordingManager.h"
#include "text/TextKeys.h"
#include "ui/IconGlyphs.h"
#include "ui/MenuActions.h"

namespace vel::test {
namespace {

// The program's clip maker, played by hand: a run that stands where the test
// says, and a clip that is done when the test says.
class HandClipMaker : public RunClipMaker {
 public:
  bool canMake = true;
  // The tests keep the first value at 1 and move only the second, the seconds.
  std::optional<RunMark> now = RunMark{1, 0};
  // Empty means the clip is still being made; a test fills it to report success, or failure with
  // its reason.
  std::optional<ClipOutcome> outcome;
  // Grows together with paths, so the same index in both belongs to the same clip.
  std::vector<std::pair<RunMark, RunMark>> clips;
  std::vector<std::string> paths;

  bool CanMakeClips() const override { return canMake; }
  std::optional<RunMark> MarkNow() const override { return now; }
  std::optional<RunMark> LastRunEnd() const override { return now; }
  // Only notes what was asked for: no file is written to path, and the clip stays unfinished until
  // a test sets outcome.
  Status StartClip(RunMark from, RunMark to, const std::string& path) override {
    clips.emplace_back(from, to);
    paths.push_back(path);
    return {};
  }
  // Hands the outcome over once and leaves it empty, so a later poll does not report the same clip
  // again.
  std::optional<ClipOutcome> PollClip() override { return std::exchange(outcome, std::nullopt); }
};

class ScreenRecordMenuTest : public MenuFixture {
 protected:
  void SetUp() override {
    ::setenv("XDG_VIDEOS_DIR", videos.path.c_str(), 1);
    // Set before the base SetUp, so that whatever starts there already finds this clip maker.
    ScreenRecordingManager::UseClipMaker(&clips);
    MenuFixture::SetUp();
  }
  void TearDown() override {
    // The base is torn down while the clip maker is still installed; only then is the pointer to
    // this fixture's member cleared.
    MenuFixture::TearDown();
    ScreenRecordingManager::UseClipMaker(nullptr);
    ::unsetenv("XDG_VIDEOS_DIR");
  }
  static ScreenRecordingManager& Recorder() { return ScreenRecordingManager::Instance(); }
  static ScreenRecordMenu& Menu() { return Ui().screenRecord; }
  // An empty result means that no message is showing.
  static std::string Said() { return Ui().message.Showing() ? Ui().message.label->text : ""; }
  void PauseRun() {
    StartRun();
    ASSERT_TRUE(Press("IngamePauseClicked"));
    ASSERT_EQ(GAMESTATE::PAUSED, State());
  }
  void OpenMenu() {
    ASSERT_TRUE(Press("ScreenrecordClicked"));
    // Waits for the popup to finish coming in, one second at most, so that the next press finds a
    // settled menu.
    ASSERT_TRUE(RunUntil([] { return !Menu().menu->Animating(); }, 1));
    ASSERT_EQ(GAMESTATE::SCREENRECORD_MENU, State());
  }
  // Record at one moment of the run, play on and stop at a later one.
  void RecordFromTo(double from, double to) {
    // Expects a paused run, and leaves the game paused with the menu open. The mark has to be in
    // place before each press that reads it: 2 and 6 give a clip from second 2 to second 6.
    clips.now = RunMark{1, from};
    OpenMenu();
    ASSERT_TRUE(Press("ScreenrecordMenuRecordClicked"));
    ASSERT_TRUE(Press("ScreenrecordMenuCloseClicked"));
    ASSERT_TRUE(Press("PauseMenuUnpauseClicked"));
    clips.now = RunMark{1, to};
    ASSERT_TRUE(Press("IngamePauseClicked"));
    OpenMenu();
    ASSERT_TRUE(Press("ScreenrecordMenuStopClicked"));
  }

  TemporaryFolder videos;
  HandClipMaker clips;
};

TEST_F(ScreenRecordMenuTest, TheSupportCheckShowsTheButtonOnThePauseMenuOnlyWhereClipsCanBeMade) {
  PauseRun();
  // Going back to false at the end shows that the button also disappears again, not just that it
  // can appear.
  for (bool canMake : {false, true, false}) {
    clips.canMake = canMake;
    Recorder().CheckScreenRecordingSupport();
    EXPECT_EQ(canMake, CanvasPointer::FindPressable("ScreenrecordClicked") != nullptr) << canMake;
  }
  ASSERT_TRUE(Press("PauseMenuUnpauseClicked"));
  // Clips can be made now, so the button's absence below comes from the run being played and not
  // from missing support.
  clips.canMake = true;
  Recorder().CheckScreenRecordingSupport();
  EXPECT_EQ(nullptr, CanvasPointer::FindPressable("ScreenrecordClicked")) << "only on the pause menu";
}

TEST_F(ScreenRecordMenuTest, TheButtonOpensTheMenuOverThePauseMenuAndCloseGoesBack) {
  PauseRun();
  OpenMenu();
  EXPECT_EQ(1, analytics->Count("Screenrecord_Menu"));
  EXPECT_TRUE(Shows(Menu().recordButton));
  for (const SceneObject* unsupported : {Menu().stopButton, Menu().livestreamButton, Menu().cameraButton,
                                         Menu().microphoneButton, Menu().liveIndicator}) {
    EXPECT_FALSE(Shows(unsupported)) << unsupported->name;
  }
  ASSERT_TRUE(Press("ScreenrecordMenuCloseClicked"));
  EXPECT_EQ(GAMESTATE::PAUSED, State());
  EXPECT_FALSE(Shows(&Menu().menu->Object()));
  EXPECT_EQ(GAMESTATE::NONE, Menu().previousState);
  EXPECT_TRUE(Shows(Ui().pause.root));
}

TEST_F(ScreenRecordMenuTest, TheBackButtonClosesTheMenuAndThenResumes) {
  PauseRun();
  OpenMenu();
  Back();
  EXPECT_EQ(GAMESTATE::PAUSED, State());
  // The state is PAUSED already, but the window may still be on its way out, so the second Back
  // waits until it is gone.
  ASSERT_TRUE(RunUntil([] { return !Shows(&Menu().menu->Object()); }, 1));
  Back();
  EXPECT_EQ(GAMESTATE::PLAYING, State());
}

TEST_F(ScreenRecordMenuTest, RecordThenStopMakesAClipOfTheStretchPlayedAndSaysWhereItWent) {
  PauseRun();
  clips.now = RunMark{1, 4};
  OpenMenu();
  ASSERT_TRUE(Press("ScreenrecordMenuRecordClicked"));
  EXPECT_TRUE(Recorder().IsRecording());
  EXPECT_TRUE(Shows(Menu().stopButton));
  EXPECT_FALSE(Shows(Menu().recordButton));
  EXPECT_TRUE(Shows(Menu().liveIndicator)) << "the dot says a recording runs";
  ASSERT_TRUE(Press("ScreenrecordMenuCloseClicked"));
  ASSERT_TRUE(Press("PauseMenuUnpauseClicked"));
  EXPECT_TRUE(Shows(Menu().liveIndicator));
  // The clock moves from 4 to 9 while Record is on, and the clip must carry exactly these two
  // marks.
  clips.now = RunMark{1, 9};
  ASSERT_TRUE(Press("IngamePauseClicked"));
  OpenMenu();
  ASSERT_TRUE(Press("ScreenrecordMenuStopClicked"));
  EXPECT_FALSE(Recorder().IsRecording());
  EXPECT_TRUE(Shows(Menu().recordButton));
  EXPECT_FALSE(Shows(Menu().liveIndicator));
  ASSERT_EQ(1u, clips.clips.size());
  EXPECT_EQ(4, clips.clips[0].first.seconds);
  EXPECT_EQ(9, clips.clips[0].second.seconds);
  EXPECT_EQ("", Said()) << "nothing is said before the clip is done";
  clips.outcome = ClipOutcome{true, ""};
  // The outcome is noticed by polling, so the message needs frames to pass before it can show.
  Frames(2);
  EXPECT_NE(std::string::npos, Said().find(clips.paths[0])) << Said();
}

// In each of the four languages the player reads that no clip was made in
// their own words; the reason, in English, goes to the log.
TEST_F(ScreenRecordMenuTest, AClipThatCouldNotBeMadeSaysSoInThePlayersLanguageAndWhyInTheLog) {
  PauseRun();
  RecordFromTo(2, 6);
  clips.outcome = ClipOutcome{false, "the disk is full"};
  for (int language = 0; language < 4; ++language) {
    Ui().ApplyLanguage(language);
    std::ostringstream log;
    // Catches the log in a string. The old buffer must be put back before log goes out of scope,
    // or std::cerr would keep writing to a destroyed one.
    std::streambuf* const stderrBuffer = std::cerr.rdbuf(log.rdbuf());
    // The first one as the clip maker tells it; then the same news again in each language.
    if (language == 0) {
      Frames(2);
    } else {
      // PollClip gave its outcome away in the first round, so the later rounds raise the event
      // directly.
      ScreenRecordingManager::OnScreenRecordingFailed.Raise("the disk is full");
    }
    std::cerr.rdbuf(stderrBuffer);
    EXPECT_EQ(menu_actions::Localized(text_keys::CLIP_NOT_SAVED), Said()) << "language " << language;
    // The word disk occurs in the English reason, so finding it here would mean the reason had
    // reached the player.
    EXPECT_EQ(std::string::npos, Said().find("disk")) << Said();
    EXPECT_NE(std::string::npos, log.str().find("no clip was made: the disk is full")) << log.str();
  }
}

TEST_F(ScreenRecordMenuTest, StoppingWithNothingPlayedSaysSoAndMakesNoClip) {
  PauseRun();
  // Start and stop share the mark at second 3, so the stretch has no length and StartClip must not
  // be reached.
  RecordFromTo(3, 3);
  EXPECT_TRUE(clips.clips.empty());
  EXPECT_NE("", Said());
}

TEST_F(ScreenRecordMenuTest, PressesOutsideTheMenuChangeNothing) {
  StartRun();
  // Calls the handlers directly, because Press needs a button that can be pressed and these are
  // not on the screen during play.
  Ui().ShowScreenrecordMenu();
  EXPECT_EQ(GAMESTATE::PLAYING, State()) << "opened only from the pause menu";
  EXPECT_FALSE(Shows(&Menu().menu->Object()));
  Ui().ScreenrecordMenuCloseClicked();
  EXPECT_EQ(GAMESTATE::PLAYING, State());
  Ui().ScreenrecordMenuRecordClicked();
  EXPECT_FALSE(Recorder().IsRecording()) << "Record acts only in its menu";
  Ui().ScreenrecordMenuLivestreamClicked();
  EXPECT_FALSE(Recorder().IsLivestreaming());
  EXPECT_EQ(0, analytics->Count("Screenrecord_Menu"));
}

TEST_F(ScreenRecordMenuTest, EachToggleTwiceComesBackToItsSettingAndGlyph) {
  // Ties one button handler to the setting it flips and the label that shows it, so both toggles
  // go through the same checks.
  struct Toggle {
    void (UIManager::*press)();
    bool (DataManager::*read)() const;
    Text* label;
    std::string_view on, off;
  };
  const Toggle toggles[] = {
      {&UIManager::ScreenrecordMenuFacecamClicked, &DataManager::GetSettingsCameraEnabled, Menu().cameraLabel,
       icons::ICON_FACECAM_ON, icons::ICON_FACECAM_OFF},
      {&UIManager::ScreenrecordMenuMicrophoneClicked, &DataManager::GetSettingsMicrophoneEnabled,
       Menu().microphoneLabel, icons::ICON_MICROPHONE_ON, icons::ICON_MICROPHONE_OFF}};
  DataManager& data = DataManager::Instance();
  for (const Toggle& toggle : toggles) {
    // The starting value is read rather than assumed. If it is true, the first press must give
    // false and the off glyph, and the second true and the on glyph again.
    const bool first = (data.*toggle.read)();
    (Ui().*toggle.press)();
    EXPECT_NE(first, (data.*toggle.read)());
    EXPECT_EQ(first ? toggle.off : toggle.on, toggle.label->text);
    (Ui().*toggle.press)();
    EXPECT_EQ(first, (data.*toggle.read)());
    EXPECT_EQ(first ? toggle.on : toggle.off, toggle.label->text);
  }
}

}  // namespace
}  // namespace vel::test
