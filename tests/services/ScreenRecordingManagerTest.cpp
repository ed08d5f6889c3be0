/*
 * These tests cover screen recording in two settings. The first fixture boots the game as it is,
 * where support is reported missing and start calls change nothing. The second puts a hand-driven
 * clip maker under the manager: a recording is just two marks in a run, and stopping hands both
 * marks and a file path to the maker. Frames then poll the maker until it has an outcome, which
 * the manager passes on as a saved or failed event. The tests compare the exact order of the
 * events heard.
 */
#include "services/ScreenRecordingManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "../support/BootedGame.h"
#include "data/DataManager.h"
#include "services/SocialManager.h"

namespace vel {
namespace {

class ScreenRecordingTest : public test::BootedGame {};

TEST_F(ScreenRecordingTest, SupportIsCheckedAndNeverReportedSignedInOrOut) {
  int supported = 0, notSupported = 0;
  // Added before Boot, because the first support check happens while the game is starting up.
  ScreenRecordingManager::OnScreenRecordingSupported.Add(this, [&] { ++supported; });
  ScreenRecordingManager::OnScreenRecordingNotSupported.Add(this, [&] { ++notSupported; });
  Boot();
  Frames(30);
  // At least one rather than exactly one, since the check may run more than once during start-up.
  EXPECT_GE(notSupported, 1) << "checked once the scene's managers are ready";
  ScreenRecordingManager& recording = ScreenRecordingManager::Instance();
  // Signing in comes first so that the second round really signs out of something; neither state
  // may change the answer.
  for (bool signIn : {true, false}) {
    if (signIn) {
      SocialManager::Instance().GooglePlayGamesLogIn();
      Frames(10);
    } else {
      SocialManager::Instance().GooglePlayGamesLogOut();
    }
    recording.CheckScreenRecordingSupport();
    EXPECT_FALSE(recording.IsScreenRecordingEnabled());
    EXPECT_FALSE(recording.screenRecordingSupported);
  }
  recording.StartRecording();
  recording.StartLivestream();
  EXPECT_FALSE(recording.IsRecordingOrLivestreaming());
  EXPECT_FALSE(recording.IsLivestreamingEnabled());
  EXPECT_EQ(0, supported);
  ScreenRecordingManager::OnScreenRecordingSupported.Remove(this);
  ScreenRecordingManager::OnScreenRecordingNotSupported.Remove(this);
}

TEST_F(ScreenRecordingTest, TheFaceCameraAndMicrophoneTogglesKeepTheirValues) {
  Boot();
  DataManager::Instance().SetSettingsCameraEnabled(true);
  DataManager::Instance().SetSettingsMicrophoneEnabled(true);
  // The second Boot destroys the game and builds a new one on the same folder, so the values have
  // to be written out here to be found again.
  DataManager::Instance().SaveAllData();
  Boot();
  EXPECT_TRUE(DataManager::Instance().GetSettingsCameraEnabled());
  EXPECT_TRUE(DataManager::Instance().GetSettingsMicrophoneEnabled());
  EXPECT_FALSE(DataManager::Instance().GetCameraPermissionRequested()) << "nothing asks for permissions";
}

}  // namespace
}  // namespace vel

namespace vel {
namespace {

// A clip maker whose runs and clips the test sets by hand.
class FakeClipMaker : public RunClipMaker {
 public:
  bool canMake = true;
  // An empty now means that no run is going on; lastEnd then says where the last one stopped.
  std::optional<RunMark> now, lastEnd;
  std::optional<ClipOutcome> outcome;
  struct Clip {
    RunMark from, to;
    std::string path;
  };
  std::vector<Clip> started;

  bool CanMakeClips() const override { return canMake; }
  std::optional<RunMark> MarkNow() const override { return now; }
  std::optional<RunMark> LastRunEnd() const override { return lastEnd; }
  // Only notes the request and reports success. No file is written, so the tests can check the
  // path but not a clip.
  Status StartClip(RunMark from, RunMark to, const std::string& path) override {
    started.push_back({from, to, path});
    return {};
  }
  // The exchange hands an outcome out once and empties it. Until a test sets one, each poll
  // returns nothing, which the manager takes as a clip still being made.
  std::optional<ClipOutcome> PollClip() override { return std::exchange(outcome, std::nullopt); }
};

class ScreenRecordingClipTest : public test::BootedGame {
 protected:
  void SetUp() override {
    BootedGame::SetUp();
    ::setenv("XDG_VIDEOS_DIR", folder.File("Videos").c_str(), 1);
    // The maker and the events are static and outlive the fixture, so whatever is set here must be
    // undone in TearDown.
    ScreenRecordingManager::UseClipMaker(&maker);
    // These four events carry no argument and share one type, so a single loop can serve them;
    // saved and failed carry a text and are added on their own.
    for (auto* event : {&ScreenRecordingManager::OnScreenRecordingSupported,
                        &ScreenRecordingManager::OnScreenRecordingNotSupported,
                        &ScreenRecordingManager::OnScreenRecordingStarted,
                        &ScreenRecordingManager::OnScreenRecordingEnded}) {
      event->Add(this, [this, event] { heard.push_back(Name(event)); });
    }
    ScreenRecordingManager::OnScreenRecordingSaved.Add(this, [this](const std::string& path) {
      heard.push_back("saved");
      said = path;
    });
    ScreenRecordingManager::OnScreenRecordingFailed.Add(this, [this](const std::string& why) {
      heard.push_back("failed");
      said = why;
    });
  }
  void TearDown() override {
    // The handlers come off before the base class destroys the game, so nothing raised during
    // shutdown reaches members of this fixture.
    for (auto* event :
         {&ScreenRecordingManager::OnScreenRecordingSupported,
          &ScreenRecordingManager::OnScreenRecordingNotSupported,
          &ScreenRecordingManager::OnScreenRecordingStarted, &ScreenRecordingManager::OnScreenRecordingEnded})
      event->Remove(this);
    ScreenRecordingManager::OnScreenRecordingSaved.Remove(this);
    ScreenRecordingManager::OnScreenRecordingFailed.Remove(this);
    ScreenRecordingManager::UseClipMaker(nullptr);
    ::unsetenv("XDG_VIDEOS_DIR");
    BootedGame::TearDown();
  }
  // Tells events apart by address. "ended" is the fallback, so another event added to the loops
  // would be logged as that unless it gets its own line here.
  static std::string Name(const Event<>* event) {
    if (event == &ScreenRecordingManager::OnScreenRecordingSupported) return "supported";
    if (event == &ScreenRecordingManager::OnScreenRecordingNotSupported) return "not supported";
    if (event == &ScreenRecordingManager::OnScreenRecordingStarted) return "started";
    return "ended";
  }

  FakeClipMaker maker;
  std::vector<std::string> heard;
  std::string said;
};

TEST_F(ScreenRecordingClipTest, RecordAndStopMakeAClipOfTheMarkedStretchInTheVideosFolder) {
  Boot();
  ScreenRecordingManager& recording = ScreenRecordingManager::Instance();
  maker.now = RunMark{3, 2.5};
  recording.StartRecording();
  EXPECT_TRUE(recording.IsRecording());
  // Same run, later moment: the clip should cover 2.5 to 7.25, a stretch of 4.75 seconds.
  maker.now = RunMark{3, 7.25};
  recording.Stop();
  // Checked before any frame runs: Stop itself starts the clip, while its outcome waits for a
  // frame to poll it.
  ASSERT_EQ(1u, maker.started.size());
  EXPECT_EQ(3, maker.started[0].from.run);
  EXPECT_DOUBLE_EQ(2.5, maker.started[0].from.seconds);
  EXPECT_DOUBLE_EQ(7.25, maker.started[0].to.seconds);
  const std::string& path = maker.started[0].path;
  EXPECT_TRUE(path.starts_with(folder.File("Videos") + "/Vellorin/vellorin-")) << path;
  EXPECT_TRUE(path.ends_with(".webm")) << path;
  EXPECT_TRUE(recording.IsSavingClip());
  Frames(3);
  EXPECT_TRUE(recording.IsSavingClip()) << "the clip is still being made";
  maker.outcome = ClipOutcome{true, ""};
  Frames(1);
  EXPECT_FALSE(recording.IsSavingClip());
  // The saved event must name the very path the maker was given.
  EXPECT_EQ(path, said);
  EXPECT_EQ((std::vector<std::string>{"supported", "started", "ended", "saved"}), heard);
}

TEST_F(ScreenRecordingClipTest, TheRunsEndStopsTheRecordingAndAFailedClipIsTold) {
  Boot();
  ScreenRecordingManager& recording = ScreenRecordingManager::Instance();
  maker.now = RunMark{1, 1.0};
  recording.StartRecording();
  // This is what the end of a run looks like to the manager: no current mark, but a last end. The
  // next frame must stop the recording by itself and use 9.0 as the clip's end.
  maker.now.reset();
  maker.lastEnd = RunMark{1, 9.0};
  Frames(1);
  EXPECT_FALSE(recording.IsRecording());
  ASSERT_EQ(1u, maker.started.size());
  EXPECT_DOUBLE_EQ(9.0, maker.started[0].to.seconds);
  maker.outcome = ClipOutcome{false, "the disk is full"};
  Frames(1);
  // The maker's reason reaches listeners unchanged.
  EXPECT_EQ("the disk is full", said);
  EXPECT_EQ((std::vector<std::string>{"supported", "started", "ended", "failed"}), heard);
}

TEST_F(ScreenRecordingClipTest, NothingIsRecordedWithoutEncodersOrOutsideARun) {
  // Set before Boot so that the check during start-up already finds no encoders.
  maker.canMake = false;
  Boot();
  ScreenRecordingManager& recording = ScreenRecordingManager::Instance();
  // A run is in progress here, which leaves the missing encoders as the only reason to refuse.
  maker.now = RunMark{1, 1.0};
  recording.StartRecording();
  EXPECT_FALSE(recording.IsRecording());
  maker.canMake = true;
  // The manager has to check again to notice that clips can now be made; this adds "supported" to
  // the log.
  recording.CheckScreenRecordingSupport();
  // Now the other half: encoders are there, but no run is.
  maker.now.reset();
  recording.StartRecording();
  EXPECT_FALSE(recording.IsRecording()) << "between runs there is nothing to mark";
  EXPECT_TRUE(maker.started.empty());
  EXPECT_EQ((std::vector<std::string>{"not supported", "supported"}), heard);
}

}  // namespace
}  // namespace vel
