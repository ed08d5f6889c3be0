#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../platform/audio/AudioTestSupport.h"
#include "art/sound/SoundSet.h"
#include "data/DataManager.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"
#include "services/AudioManager.h"

namespace vel {
namespace {

// The loudest moments of a run, played through the manager at full volume
// with the normal mix, then summed as the sound card sums its voices: at the
// gain the mixer gives each source and its pitch.
class BusiestMixTest : public test::AudioFrameFixture {
 protected:
  void SetUp() override {
    AudioFrameFixture::SetUp();
    Random::Seed(3);
    SceneObject& object = SceneObject::Create("AudioManager");
    object.SetActive(false);
    audio = &object.AddComponent<AudioManager>();
    audio->PrepareSources(SoundSet::SharedWhenMade());
    object.SetActive(true);
    SoundSet::Shared().normal.TransitionTo(0);
    audio->musicEnabled = true;
    audio->SetSound(true);  // the traffic starts
    audio->SetMusic(true);
    audio->PlaySound(SOUND::DRONE);
    audio->PlaySound(SOUND::FIRE);
  }

  struct Voice {
    const AudioClip* clip;
    float gain, pitch;
    bool loop;
  };

  std::vector<AudioSource*> Sources() const {
    std::vector<AudioSource*> sources;
    audio->Object().GetComponentsInChildren(sources);
    return sources;
  }

  std::vector<Voice> Sounding() const {
    std::vector<Voice> voices;
    for (const AudioSource* source : Sources()) {
      if (!source->IsPlaying()) continue;
      voices.push_back({source->Clip().get(), source->Volume() * Audio::Mixer().GroupGain(source->Group()),
                        source->Pitch(), source->Loop()});
    }
    return voices;
  }

  // The largest magnitude of the sum over the one-shots' length, the loops
  // taken from many different points of their own, as a run may meet them.
  static double LoudestSample(const std::vector<Voice>& voices) {
    constexpr int PHASES = 120;
    double length = 0;
    for (const Voice& v : voices)
      if (!v.loop) length = std::max(length, v.clip->Duration() / v.pitch);
    const auto count = static_cast<std::size_t>(length * 44100);
    double loudest = 0;
    std::vector<double> mix(count);
    for (int phase = 0; phase < PHASES; ++phase) {
      std::fill(mix.begin(), mix.end(), 0.0);
      for (std::size_t k = 0; k < voices.size(); ++k) {
        const Voice& v = voices[k];
        const std::vector<float>& s = v.clip->samples;
        // Each loop its own stride through its length, so their phases do not move together.
        double at = v.loop ? std::fmod(phase * (0.137 + 0.071 * static_cast<double>(k)) * 44100,
                                       static_cast<double>(s.size()))
                           : 0;
        for (std::size_t i = 0; i < count; ++i, at += v.pitch) {
          if (at >= static_cast<double>(s.size())) {
            if (!v.loop) break;
            at -= static_cast<double>(s.size());
          }
          const auto j = static_cast<std::size_t>(at);
          const double t = at - static_cast<double>(j);
          const double next = j + 1 < s.size() ? s[j + 1] : (v.loop ? s[0] : 0.0f);
          mix[i] += v.gain * (s[j] + (next - s[j]) * t);
        }
      }
      for (double x : mix) loudest = std::max(loudest, std::abs(x));
    }
    return loudest;
  }

  AudioManager* audio = nullptr;
};

TEST_F(BusiestMixTest, ACrashOrAKnockedCarOverTheLoopsAndTheMusicNeverReachesFullScale) {
  struct Case {
    std::string moment;
    void (*play)(AudioManager&);
  };
  const Case cases[] = {
      {"hit by a car", [](AudioManager& a) { a.PlaySound(SOUND::PLAYER_HIT_CAR); }},
      {"a car knocked away at the top combo while a coin is picked up",
       [](AudioManager& a) {
         a.PlayPowerupCombo(5, true);
         a.PlaySound(SOUND::COIN_PICKUP);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    c.play(*audio);
    const std::vector<Voice> voices = Sounding();
    ASSERT_GE(voices.size(), 5u) << "the music, three loops and the moment";
    EXPECT_LT(LoudestSample(voices), 1.0);
    for (AudioSource* source : Sources())
      if (!source->Loop()) source->Stop();
  }
}

}  // namespace
}  // namespace vel
