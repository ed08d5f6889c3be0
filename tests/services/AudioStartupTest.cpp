/*
 * Boots a complete Game on the headless device and checks when the audio manager may start a
 * sound. Both tests build it over a freshly emptied data folder, advance it with Frame(), and read
 * back what the recording backend was asked to play. One watches the time before and after the
 * player data loads; the other stops game time and waits for a delayed sound.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "app/Game.h"
#include "data/DataManager.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessDevice.h"
#include "services/AudioManager.h"

namespace vel {
namespace {

// The whole start-up road on the headless device, as the program runs it.
class AudioStartupTest : public ::testing::Test {
 protected:
  AudioStartupTest() {
    settings.dataDir =
        (std::filesystem::temp_directory_path() / ("vellorin-audio-start-" + std::to_string(::getpid())))
            .string();
    // A process id can come round again, so a folder left by an earlier run is cleared before the
    // game can load its data.
    std::filesystem::remove_all(settings.dataDir);
    std::filesystem::create_directories(settings.dataDir);
  }
  ~AudioStartupTest() override { std::filesystem::remove_all(settings.dataDir); }

  GameSettings settings;
};

TEST_F(AudioStartupTest, SilentUntilThePlayerDataIsLoadedThenFollowsItsSwitchesWithoutMusic) {
  HeadlessDevice device;
  Game game(settings, device);
  RecordingAudioBackend& recorder = *device.Audio();
  int frames = 0;
  // Exists() comes first, so Instance() is not called before the manager is there. The limit of
  // 600 turns a load that never ends into a failure below.
  while (!(DataManager::Exists() && DataManager::Instance().initialized) && frames < 600) {
    EXPECT_TRUE(recorder.Plays().empty()) << "frame " << frames;
    game.Frame();
    ++frames;
  }
  ASSERT_LT(frames, 600) << "the player data never loaded";
  const DataManager& data = DataManager::Instance();
  AudioManager& audio = AudioManager::Instance();
  EXPECT_EQ(data.GetSettingsMusicEnabled(), audio.musicEnabled);
  EXPECT_EQ(data.GetSettingsSoundEnabled(), audio.soundEnabled);

  for (int i = 0; i < 300; ++i) game.Frame();
  EXPECT_TRUE(recorder.Plays("musicTrack1").empty());  // music waits for the player's switch
  audio.SetMusic(true);
  EXPECT_EQ(1u, recorder.Plays("musicTrack1").size());
}

TEST_F(AudioStartupTest, APausedGameStillPlaysItsDelayedSounds) {
  HeadlessDevice device;
  Game game(settings, device);
  for (int i = 0; i < 300; ++i) game.Frame();
  AudioManager& audio = AudioManager::Instance();
  audio.SetSound(true);
  Time::timeScale = 0;
  audio.PlaySound(SOUND::HIGHSCORE, 0.5f);
  // At 60 frames a second 0.5 s is 30 frames: after 29 the sound must still wait, after 31 it must
  // play, although timeScale is 0.
  for (int i = 0; i < 29; ++i) game.Frame();
  const auto sounding = [&] {
    const auto names = device.Audio()->Sounding();
    return std::find(names.begin(), names.end(), "soundfxHighscore") != names.end();
  };
  EXPECT_FALSE(sounding());
  for (int i = 0; i < 2; ++i) game.Frame();
  EXPECT_TRUE(sounding());
}

}  // namespace
}  // namespace vel
