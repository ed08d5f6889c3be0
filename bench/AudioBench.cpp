#include <benchmark/benchmark.h>

#include <memory>

#include "art/sound/Loudness.h"
#include "art/sound/SoundRecipes.h"
#include "art/sound/SoundSet.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "services/AudioManager.h"

namespace {

using namespace vel;

// The whole sound set, the music on its worker included.
void BM_SynthesizeSoundSet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SoundSet::Synthesize());
}
BENCHMARK(BM_SynthesizeSoundSet)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the loading step waits for: the set without the music, which goes on
// being made on its worker (waited for outside the timing).
void BM_SynthesizeSoundSetForTheLoadingStep(benchmark::State& state) {
  for (auto _ : state) {
    auto set = std::make_unique<SoundSet>(SoundSet::Synthesize());
    state.PauseTiming();
    set.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SynthesizeSoundSetForTheLoadingStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest recipes, on their own.
void BM_SynthesizeTraffic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sound::Traffic());
}
BENCHMARK(BM_SynthesizeTraffic)->Unit(benchmark::kMillisecond);

void BM_SynthesizeMusicTrack(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(sound::MusicTrack());
}
BENCHMARK(BM_SynthesizeMusicTrack)->Unit(benchmark::kMillisecond);

// Measuring the track's loudness and scaling it to the table's.
void BM_LevelMusicTrack(benchmark::State& state) {
  const synth::Buffer track = sound::MusicTrack();
  for (auto _ : state) {
    synth::Buffer copy = track;
    sound::LevelTo(copy, SoundCategory::MUSIC, sound::ClipShape::LOOP);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_LevelMusicTrack)->Unit(benchmark::kMillisecond);

// A busy frame's worth of sound requests through the manager: a score with
// its restart check, a combo with a crash and a random variant.
void BM_PlaySoundRequests(benchmark::State& state) {
  RecordingAudioBackend backend(false);
  Audio::Use(&backend);
  SceneObject& object = SceneObject::Create("AudioManager");
  object.SetActive(false);
  AudioManager& audio = object.AddComponent<AudioManager>();
  audio.PrepareSources(SoundSet::SharedWhenMade());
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
