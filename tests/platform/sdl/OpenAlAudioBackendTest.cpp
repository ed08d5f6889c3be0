/*
 * Runs voices through playing, pausing, delayed starts, clip changes and release against a real
 * OpenAL context. The fixture opens a new backend for each test, and the test creates voices from
 * it, drives them and checks IsPlaying after the steps that matter. Each test asks for the
 * backend's first error after those steps, so a bad OpenAL call fails it even when the voices'
 * states look right.
 */
#include "platform/sdl/OpenAlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "../audio/AudioTestSupport.h"

namespace vel {
namespace {

// OpenAL Soft's null driver: a real device and mixer with no sound card.
class OpenAlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // OpenAL Soft reads this as it starts up, so it has to be set before Open.
    setenv("ALSOFT_DRIVERS", "null", 1);
    Result<std::unique_ptr<OpenAlAudioBackend>> opened = OpenAlAudioBackend::Open();
    ASSERT_TRUE(opened.Ok()) << opened.Reason();
    backend = std::move(opened).Value();
  }

  // Voices are locals of the test bodies, so they are gone before the fixture lets go of the
  // backend.
  std::unique_ptr<OpenAlAudioBackend> backend;
};

TEST_F(OpenAlAudioBackendTest, PlaysPausesResumesAndStopsWithoutAnOpenAlError) {
  auto voice = backend->CreateVoice("loop");
  voice->SetClip(test::ClipOf(1));
  voice->SetGain(0.5f);
  voice->SetPitch(1.1f);
  voice->SetLoop(true);
  voice->Play(0);
  EXPECT_TRUE(voice->IsPlaying());
  voice->Pause();
  EXPECT_FALSE(voice->IsPlaying());
  voice->Resume();
  EXPECT_TRUE(voice->IsPlaying());
  voice->Play(0);  // a restart while playing
  EXPECT_TRUE(voice->IsPlaying());
  voice->Stop();
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_EQ("", backend->FirstError());
}

TEST_F(OpenAlAudioBackendTest, VoicesPlayingWhenMixingStopsAreLetGoCleanly) {
  auto playing = backend->CreateVoice("playing");
  playing->SetClip(test::ClipOf(1));
  playing->SetLoop(true);
  playing->Play(0);
  auto waiting = backend->CreateVoice("waiting");
  waiting->SetClip(test::ClipOf(1));
  waiting->Play(2.0);
  // One voice is sounding and the other still in its delay, as Advance was never called; both must
  // be released after the mixer has stopped.
  backend->StopMixing();
  playing.reset();
  waiting.reset();
  EXPECT_EQ("", backend->FirstError());
}

TEST_F(OpenAlAudioBackendTest, DelayedPlayWaitsForTheFrameThatReachesIt) {
  auto voice = backend->CreateVoice("delayed");
  voice->SetClip(test::ClipOf(2));
  voice->Play(0.5);
  EXPECT_TRUE(voice->IsPlaying());  // waiting counts as playing
  voice->Pause();
  backend->Advance(1.0);  // a paused wait does not run down
  voice->Resume();
  backend->Advance(0.4);
  // 0.4 + 0.2 passes the 0.5 delay only because the 1.0 spent paused did not count.
  backend->Advance(0.2);
  EXPECT_TRUE(voice->IsPlaying());
  voice->Stop();
  backend->Advance(1.0);  // a stopped voice does not start later
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_EQ("", backend->FirstError());
}

TEST_F(OpenAlAudioBackendTest, VoicesShareClipsAndSwitchClipsCleanly) {
  auto clip = test::ClipOf(0.5);
  auto first = backend->CreateVoice("first");
  auto second = backend->CreateVoice("second");
  first->SetClip(clip);
  second->SetClip(clip);
  first->Play(0);
  second->Play(0);
  first->SetClip(test::ClipOf(0.25));  // stops it and takes the new clip
  EXPECT_FALSE(first->IsPlaying());
  // Stopping the first voice must not disturb the other one playing the same clip.
  EXPECT_TRUE(second->IsPlaying());
  first->SetClip(nullptr);
  first->Play(0);  // nothing to play
  EXPECT_FALSE(first->IsPlaying());
  first.reset();
  second.reset();
  EXPECT_EQ("", backend->FirstError());
  EXPECT_FALSE(backend->DeviceName().empty());
}

}  // namespace
}  // namespace vel
