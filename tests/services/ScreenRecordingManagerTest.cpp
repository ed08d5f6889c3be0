/*
 * Checks that screen recording is reported as unsupported whatever the sign-in state, and that
 * asking to record or stream starts nothing. The camera and microphone switches are a separate
 * matter: they are player data and must survive a restart.
 */
#include "services/ScreenRecordingManager.h"

#include <gtest/gtest.h>

#include "../support/BootedGame.h"
#include "data/DataManager.h"
#include "services/SocialManager.h"

namespace vel {
namespace {

class ScreenRecordingTest : public test::BootedGame {};

TEST_F(ScreenRecordingTest, SupportIsCheckedAndNeverReportedSignedInOrOut) {
  int supported = 0, notSupported = 0;
  // Both listeners are added before Boot(), so that a check made during start-up is counted.
  ScreenRecordingManager::OnScreenRecordingSupported.Add(this, [&] { ++supported; });
  ScreenRecordingManager::OnScreenRecordingNotSupported.Add(this, [&] { ++notSupported; });
  Boot();
  Frames(30);
  EXPECT_GE(notSupported, 1) << "checked once the scene's managers are ready";
  ScreenRecordingManager& recording = ScreenRecordingManager::Instance();
  // Support is checked once after signing in and once after signing out, and the answer must be
  // the same both times.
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
  // Called although support is missing: neither request may change the state read below.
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
  // Saving comes before the second Boot(), which then has the switches to load.
  DataManager::Instance().SaveAllData();
  Boot();
  EXPECT_TRUE(DataManager::Instance().GetSettingsCameraEnabled());
  EXPECT_TRUE(DataManager::Instance().GetSettingsMicrophoneEnabled());
  EXPECT_FALSE(DataManager::Instance().GetCameraPermissionRequested()) << "nothing asks for permissions";
}

}  // namespace
}  // namespace vel
