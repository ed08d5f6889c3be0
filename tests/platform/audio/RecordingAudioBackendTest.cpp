/*
 * Drives the recording sound backend by hand: voices are set up and played, explicit Advance calls
 * move the clock, and the tests read back the records, the sounding voices or the mixed samples.
 * No real time passes, so when a voice starts and ends follows from its delay, clip length and
 * pitch alone. Two tables of cases cover the timeline and the mix; single tests cover pausing,
 * restarting, running without records and adding voices up. The clips hold one constant sample
 * value, which lets the mix be checked against a plain level.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestSupport.h"

namespace vel {
namespace {

using Kind = AudioRecord::Kind;

struct TimelineCase {
  const char* name;
  double clipSeconds;
  // Divides the playing time: a clip of 1 s lasts 0.5 s at pitch 2 and 2 s at pitch 0.5.
  float pitch;
  bool loop;
  double delay;
  // Counted from the Play call, so it includes the delay.
  double elapsed;
  // Already true while the voice waits out its delay, when sounding is still false: with a delay
  // of 0.5 s, a voice at 0.3 s is playing but not heard.
  bool playing;
  bool sounding;
};

class RecordingTimelineTest : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(RecordingTimelineTest, VoiceFollowsItsClipOnTheRecordersClock) {
  const TimelineCase& c = GetParam();
  RecordingAudioBackend recorder;
  auto voice = recorder.CreateVoice("voice");
  voice->SetClip(test::ClipOf(c.clipSeconds));
  voice->SetPitch(c.pitch);
  voice->SetLoop(c.loop);
  voice->Play(c.delay);
  // In frame-sized steps, as the game advances it.
  for (double t = 0; t < c.elapsed - 1e-9; t += 1.0 / 60.0)
    recorder.Advance(std::min(1.0 / 60.0, c.elapsed - t));
  // The clock has now moved by c.elapsed in all: the last step was cut to what was left, and the
  // margin of 1e-9 keeps rounding in t from adding a nearly empty one.
  EXPECT_EQ(c.playing, voice->IsPlaying());
  EXPECT_EQ(c.sounding, recorder.Sounding() == std::vector<std::string>{"voice"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordingTimelineTest,
    ::testing::Values(TimelineCase{"Midway", 1.0, 1, false, 0, 0.5, true, true},
                      TimelineCase{"Ended", 1.0, 1, false, 0, 1.1, false, false},
                      TimelineCase{"HigherPitchEndsSooner", 1.0, 2, false, 0, 0.6, false, false},
                      TimelineCase{"LowerPitchLasts", 1.0, 0.5f, false, 0, 1.5, true, true},
                      TimelineCase{"LoopGoesOn", 1.0, 1, true, 0, 10.3, true, true},
                      TimelineCase{"WaitingOutItsDelay", 1.0, 1, false, 0.5, 0.3, true, false},
                      TimelineCase{"StartedAfterItsDelay", 1.0, 1, false, 0.5, 1.2, true, true},
                      TimelineCase{"EndedAfterItsDelay", 1.0, 1, false, 0.5, 1.6, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RecordingAudioBackendTest, RecordsEachRequestWithTimePitchGainAndDelay) {
  RecordingAudioBackend recorder;
  auto voice = recorder.CreateVoice("horn");
  voice->SetClip(test::ClipOf(2));
  voice->SetPitch(1.05f);
  voice->SetGain(0.5f);
  // Moves the clock off zero, so the time of the request, 0.25, can be told from its delay, 0.5.
  // The pause then falls at 0.5 s, before the delay runs out at 0.75 s.
  recorder.Advance(0.25);
  voice->Play(0.5);
  recorder.Advance(0.25);
  voice->Pause();
  voice->Pause();  // already paused: nothing to record
  voice->Resume();
  voice->Stop();
  voice->Stop();  // already stopped

  const auto& records = recorder.Records();
  // Six requests from Play to the second Stop leave four records, since a repeated Pause or Stop
  // changes nothing. Setting clip, pitch and gain leaves none either; pitch and gain show up in
  // the Play record.
  ASSERT_EQ(4u, records.size());
  EXPECT_EQ(Kind::PLAY, records[0].kind);
  EXPECT_EQ("horn", records[0].voice);
  EXPECT_DOUBLE_EQ(0.25, records[0].time);
  EXPECT_FLOAT_EQ(1.05f, records[0].pitch);
  EXPECT_FLOAT_EQ(0.5f, records[0].gain);
  EXPECT_DOUBLE_EQ(0.5, records[0].delay);
  EXPECT_EQ(Kind::PAUSE, records[1].kind);
  EXPECT_DOUBLE_EQ(0.5, records[1].time);
  EXPECT_EQ(Kind::RESUME, records[2].kind);
  EXPECT_EQ(Kind::STOP, records[3].kind);
}

TEST(RecordingAudioBackendTest, PauseHoldsBothTheDelayAndThePosition) {
  RecordingAudioBackend recorder;
  auto delayed = recorder.CreateVoice("delayed");
  auto running = recorder.CreateVoice("running");
  delayed->SetClip(test::ClipOf(1));
  running->SetClip(test::ClipOf(1));
  delayed->Play(0.5);
  running->Play(0);
  // Stops short of both ends: 0.1 s of the delay and 0.6 s of the running clip are left, and the 5
  // s spent paused must use up neither.
  recorder.Advance(0.4);
  delayed->Pause();
  running->Pause();
  recorder.Advance(5);
  EXPECT_FALSE(delayed->IsPlaying());
  EXPECT_FALSE(running->IsPlaying());
  delayed->Resume();
  running->Resume();
  recorder.Advance(0.2);  // delayed: the last 0.1 s of its delay passes; running: 0.6 s into its clip
  EXPECT_EQ(std::vector<std::string>({"delayed", "running"}), recorder.Sounding());
  recorder.Advance(0.5);  // running has now played 1.1 s of its 1 s clip
  // The delayed voice has sounded for 0.1 s and then 0.5 s, so 0.4 s of its clip remain.
  EXPECT_EQ(std::vector<std::string>({"delayed"}), recorder.Sounding());
}

TEST(RecordingAudioBackendTest, PlayRestartsFromTheBeginningAndAVoiceWithoutClipStaysSilent) {
  RecordingAudioBackend recorder;
  auto voice = recorder.CreateVoice("again");
  auto empty = recorder.CreateVoice("empty");
  voice->SetClip(test::ClipOf(1));
  voice->Play(0);
  recorder.Advance(0.8);
  voice->Play(0);
  recorder.Advance(0.8);  // 1.6 s since the first start, 0.8 s since the restart
  EXPECT_TRUE(voice->IsPlaying());
  // Without a clip Play neither starts the voice nor leaves a record, so both entries counted
  // below belong to the restarted voice.
  empty->Play(0);
  EXPECT_FALSE(empty->IsPlaying());
  EXPECT_EQ(2u, recorder.Plays().size());
  EXPECT_TRUE(recorder.Plays("empty").empty());
}

TEST(RecordingAudioBackendTest, AStandInForAMissingCardKeepsNoRecordsButStillFollowsVoices) {
  // The argument turns off the records only: the clock still runs, and the clip of 1 s is over
  // after the advance by 2 s.
  RecordingAudioBackend standIn(false);
  auto voice = standIn.CreateVoice("quiet");
  voice->SetClip(test::ClipOf(1));
  voice->Play(0);
  EXPECT_TRUE(standIn.Records().empty());
  EXPECT_TRUE(voice->IsPlaying());
  standIn.Advance(2);
  EXPECT_FALSE(voice->IsPlaying());
}

}  // namespace
}  // namespace vel

namespace vel {
namespace {

struct MixCase {
  const char* name;
  double clipSeconds;
  float gain, pitch;
  bool loop;
  double delay;
  // What the mix holds: silence until soundFrom, the clip at its gain until soundTo, silence after.
  double soundFrom, soundTo;
};

class OfflineMixTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(OfflineMixTest, TheMixHoldsEachVoiceWhereAndAsLongAsItSounds) {
  constexpr int RATE = 48000;
  const MixCase& c = GetParam();
  RecordingAudioBackend recorder(false);
  recorder.MixOffline(RATE);
  auto voice = recorder.CreateVoice("voice");
  voice->SetClip(test::ClipOf(c.clipSeconds));
  voice->SetGain(c.gain);
  voice->SetPitch(c.pitch);
  voice->SetLoop(c.loop);
  voice->Play(c.delay);
  std::vector<float> mix;
  // At 48000 samples a second, a sixtieth of a second makes 800, and 60 such frames fill one
  // second. Taking the mix after each frame also shows whether samples go missing or come twice at
  // the seams.
  for (int frame = 0; frame < 60; ++frame) {
    recorder.Advance(1.0 / 60.0);
    const std::vector<float> taken = recorder.TakeMix();
    mix.insert(mix.end(), taken.begin(), taken.end());
  }
  ASSERT_EQ(static_cast<std::size_t>(RATE), mix.size()) << "one second of samples, none lost between frames";
  // 0.25 is the sample value ClipOf fills its clips with, so a gain of 0.5 gives a level of 0.125.
  const float level = 0.25f * c.gain;
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / RATE;
    // A sample each side of an edge may fall either way.
    if (std::abs(t - c.soundFrom) < 2.0 / RATE || std::abs(t - c.soundTo) < 2.0 / RATE) continue;
    const float expected = t >= c.soundFrom && t < c.soundTo ? level : 0.0f;
    // An ASSERT ends the case at the first wrong sample; an EXPECT could report thousands of them.
    ASSERT_NEAR(expected, mix[i], 1e-5) << "at " << t << " s";
  }
}

// The last two numbers follow from the others: 0.25 s of delay plus 0.3 s of clip end at 0.55, and
// 0.4 s at pitch 2 end at 0.2. The loop has no end of its own, so 1.0 is where the mixed second
// stops.
INSTANTIATE_TEST_SUITE_P(Cases, OfflineMixTest,
                         ::testing::Values(MixCase{"AtOnce", 0.3, 1, 1, false, 0, 0, 0.3},
                                           MixCase{"AtItsGain", 0.3, 0.5f, 1, false, 0, 0, 0.3},
                                           MixCase{"AfterItsDelay", 0.3, 1, 1, false, 0.25, 0.25, 0.55},
                                           MixCase{"HigherPitchIsShorter", 0.4, 1, 2, false, 0, 0, 0.2},
                                           MixCase{"LoopFillsTheSecond", 0.3, 1, 1, true, 0.1, 0.1, 1.0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(OfflineMixTest, TwoVoicesAddUpAndAPausedOneIsSilent) {
  RecordingAudioBackend recorder(false);
  recorder.MixOffline(48000);
  auto first = recorder.CreateVoice("first");
  auto second = recorder.CreateVoice("second");
  for (auto* voice : {first.get(), second.get()}) {
    voice->SetClip(test::ClipOf(1.0));
    voice->Play(0);
  }
  recorder.Advance(0.1);
  // Both voices hold 0.25 at full gain, so the last sample is their sum, 0.5.
  EXPECT_NEAR(0.5f, recorder.TakeMix().back(), 1e-5);
  second->Pause();
  recorder.Advance(0.1);
  // At 0.2 s the first voice is still well inside its clip of 1 s, so its 0.25 is what remains
  // once the other is paused.
  EXPECT_NEAR(0.25f, recorder.TakeMix().back(), 1e-5);
}

}  // namespace
}  // namespace vel
