/*
 * Checks what AudioSource sends to the voices, using a recorder that lists each play with its gain
 * and delay. A source's own settings are combined with the shared mixer, whose state snapshots
 * change, and both are stepped frame by frame. Setting Time::timeScale to 0 shows that blends and
 * delays follow real time rather than game time.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "platform/SceneObject.h"

namespace vel {
namespace {

class AudioSourceTest : public test::AudioFrameFixture {
 protected:
  AudioSource& MakeSource(const std::string& name, MixerGroup group, float volume) {
    auto& source = SceneObject::Create(name).AddComponent<AudioSource>();
    // The object and its clip share one name, and the tests look plays up in the recorder by it.
    source.SetClip(test::ClipOf(30, name));
    source.SetGroup(group);
    source.SetVolume(volume);
    return source;
  }

  // The gain the voice was playing at when it last started.
  float GainOfLastPlay(const std::string& voice) {
    auto plays = Recorder().Plays(voice);
    // A gain lies in [0, 1], so -1 cannot be mistaken for a real play, and back() is never called
    // on an empty list.
    return plays.empty() ? -1.0f : plays.back().gain;
  }
};

TEST_F(AudioSourceTest, GainIsVolumeTimesMasterTimesGroup) {
  struct Case {
    MixerGroup group;
    float volume;
    MixerSnapshot snapshot;
    float gain;
  };
  // Snapshot numbers are master, music, effects. "Half master" on EFFECTS gives 0.8 * 0.5 * 0.5 =
  // 0.2, while "Quiet music" leaves an effect at 0.5 * 1 * 1 = 0.5.
  const Case cases[] = {
      {MixerGroup::EFFECTS, 0.5f, {"Full", 1, 1, 1}, 0.5f},
      {MixerGroup::MUSIC, 0.5f, {"Quiet music", 1, 0.4f, 1}, 0.2f},
      {MixerGroup::EFFECTS, 0.5f, {"Quiet music", 1, 0.4f, 1}, 0.5f},
      {MixerGroup::EFFECTS, 0.8f, {"Half master", 0.5f, 1, 0.5f}, 0.2f},
      {MixerGroup::MUSIC, 1.0f, {"Out of range", 2, 1.5f, -1}, 1.0f},  // volumes are clamped to [0, 1]
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.snapshot.name);
    AudioSource& source = MakeSource("source", c.group, c.volume);
    // A transition of 0 seconds applies at once, so Play() already sees the new volumes without a
    // frame in between.
    c.snapshot.TransitionTo(0);
    source.Play();
    EXPECT_NEAR(c.gain, GainOfLastPlay("source"), 1e-6f);
    SceneObject::Destroy(source.Object());
    Step();
  }
}

TEST_F(AudioSourceTest, SnapshotTransitionBlendsOverRealSecondsAndReachesItsTarget) {
  AudioSource& music = MakeSource("music", MixerGroup::MUSIC, 1);
  const MixerSnapshot silentMusic{"Silent music", 1, 0, 1};
  silentMusic.TransitionTo(1.0f);
  Time::timeScale = 0;  // a paused game does not hold the mixer
  // 30 frames are half of the one-second blend, so music has gone from 1 to about 0.5; the
  // tolerance of 0.02 allows for one frame of 1/60 s.
  Step(30);
  EXPECT_TRUE(Audio::Mixer().InTransition());
  EXPECT_NEAR(0.5f, Audio::Mixer().GroupGain(MixerGroup::MUSIC), 0.02f);
  music.Play();
  EXPECT_NEAR(0.5f, GainOfLastPlay("music"), 0.02f);
  // Makes 61 frames in all, one more than the blend needs, so rounding cannot leave it unfinished.
  Step(31);
  EXPECT_FALSE(Audio::Mixer().InTransition());
  EXPECT_FLOAT_EQ(0.0f, Audio::Mixer().GroupGain(MixerGroup::MUSIC));
  EXPECT_FLOAT_EQ(1.0f, Audio::Mixer().GroupGain(MixerGroup::EFFECTS));
}

TEST_F(AudioSourceTest, DelayedPlayRunsOnRealTimeEvenWhenTheGameIsPaused) {
  AudioSource& fanfare = MakeSource("fanfare", MixerGroup::EFFECTS, 1);
  Time::timeScale = 0;
  fanfare.PlayDelayed(0.5);
  // A source counts as playing while it still waits out its delay.
  EXPECT_TRUE(fanfare.IsPlaying());
  // 29 frames are about 0.48 s, just short of the delay; two more reach about 0.52 s.
  Step(29);
  EXPECT_TRUE(Recorder().Sounding().empty());
  Step(2);
  EXPECT_EQ(std::vector<std::string>{"fanfare"}, Recorder().Sounding());
  ASSERT_EQ(1u, Recorder().Plays("fanfare").size());
  EXPECT_DOUBLE_EQ(0.5, Recorder().Plays("fanfare")[0].delay);
}

TEST_F(AudioSourceTest, PauseResumeStopAndDisableReachTheVoice) {
  AudioSource& source = MakeSource("loop", MixerGroup::EFFECTS, 1);
  source.SetLoop(true);
  source.Play();
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  source.SetEnabled(true);
  source.Play();
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OutOfRangeSettingsAreClampedAndUntouchedSourcesDoNothing) {
  AudioSource& source = MakeSource("odd", MixerGroup::EFFECTS, 2);
  EXPECT_FLOAT_EQ(1.0f, source.Volume());
  // Zero is raised to some positive pitch, and 100 below is cut to 4 at most.
  source.SetPitch(0);
  EXPECT_GT(source.Pitch(), 0.0f);
  source.SetPitch(100);
  EXPECT_LE(source.Pitch(), 4.0f);
  source.PlayDelayed(-3);  // a negative delay plays now
  EXPECT_DOUBLE_EQ(0.0, Recorder().Plays("odd").back().delay);

  // Has no clip and was never played, so Stop() must cope with a source that has nothing to stop.
  auto& untouched = SceneObject::Create("untouched").AddComponent<AudioSource>();
  untouched.Stop();
  EXPECT_FALSE(untouched.IsPlaying());
  EXPECT_TRUE(Recorder().Plays("untouched").empty());
}

}  // namespace
}  // namespace vel
