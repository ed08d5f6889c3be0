#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

// Cost of one headless frame once the main scene is up.
void BM_HeadlessFrameAfterStartup(benchmark::State& state) {
  vel::GameSettings settings;
  settings.dataDir = "/tmp/vellorin-bench";
  vel::HeadlessDevice device;
  vel::Game game(settings, device);
  for (int i = 0; i < 300; ++i) game.Frame();
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_HeadlessFrameAfterStartup);

// Whole start-up road, from the loading scene to the main scene, headless.
void BM_StartupToMainScene(benchmark::State& state) {
  vel::GameSettings settings;
  settings.dataDir = "/tmp/vellorin-bench";
  for (auto _ : state) {
    vel::HeadlessDevice device;
    vel::Game game(settings, device);
    for (int i = 0; i < 120; ++i) game.Frame();
  }
}
BENCHMARK(BM_StartupToMainScene)->Unit(benchmark::kMillisecond);

}  // namespace
