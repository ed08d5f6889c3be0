#include <benchmark/benchmark.h>

#include "art/sound/SoundRecipes.h"
#include "art/sound/SoundSet.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "services/AudioManager.h"

namespace {

using namespace vel;

// The whole sound set, as the loading scene makes it.
void BM_SynthesizeSoundSet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SoundSet::Synthesize());
}
BENCHMARK(BM_SynthesizeSoundSet)->Unit(benchmark::kMillisecond);

// The longest recipes, on their own.
void BM_SynthesizeTraffic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sound::Traffic());
}
BENCHMARK(BM_SynthesizeTraffic)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMusicTrack(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sound::MusicTrack());
}
BENCHMARK(BM_SynthesizeMusicTrack)->Unit(benchmark::kMillisecond);

// A busy frame's worth of sound requests through the manager: a score with
// its restart check, a combo with a crash and a random variant.
void BM_PlaySoundRequests(benchmark::State& state) {
  RecordingAudioBackend backend(false);
  Audio::Use(&backend);
  SceneObject& object = SceneObject::Create("AudioManager");
  object.SetActive(false);
  AudioManager& audio = object.AddComponent<AudioManager>();
  audio.PrepareSources(SoundSet::Shared());
  audio.soundEnabled = true;
  for (auto _ : state) {
    audio.PlaySound(SOUND::SCORE, 0, true);
    audio.PlayPowerupCombo(3, true);
    audio.PlaySound(SOUND::PLAYER_HIT_CAR);
    backend.Advance(1.0 / 60.0);
  }
  World::Reset();
  Audio::Use(nullptr);
}
BENCHMARK(BM_PlaySoundRequests);

}  // namespace
