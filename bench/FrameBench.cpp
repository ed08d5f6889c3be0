#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "framework/GameState.h"
#include "platform/headless/HeadlessDevice.h"
#include "ui/UIManager.h"

namespace {

vel::GameSettings BenchSettings() {
  vel::GameSettings settings;
  settings.dataDir = "/tmp/vellorin-bench";
  return settings;
}

// A headless game with its main scene up.
struct StartedGame {
  vel::GameSettings settings = BenchSettings();
  vel::HeadlessDevice device;
  vel::Game game{settings, device};
  StartedGame() {
    for (int i = 0; i < 300; ++i) game.Frame();
  }
};

// Cost of one headless frame once the main scene is up.
void BM_HeadlessFrameAfterStartup(benchmark::State& state) {
  StartedGame started;
  for (auto _ : state) started.game.Frame();
}
BENCHMARK(BM_HeadlessFrameAfterStartup);

// The same with the inventory open: each ball stood over its cell every frame.
void BM_HeadlessFrameInventoryOpen(benchmark::State& state) {
  StartedGame started;
  vel::Game& game = started.game;
  vel::UIManager::Instance().CurrencyAmountClicked();
  if (vel::GameState::Current() != vel::GAMESTATE::LOADING_INVENTORY_MENU) {
    state.SkipWithError("the inventory did not open");
    return;
  }
  for (int i = 0; i < 60; ++i) game.Frame();
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_HeadlessFrameInventoryOpen);

// Whole start-up road, from the loading scene to the main scene, headless.
void BM_StartupToMainScene(benchmark::State& state) {
  const vel::GameSettings settings = BenchSettings();
  for (auto _ : state) {
    vel::HeadlessDevice device;
    vel::Game game(settings, device);
    for (int i = 0; i < 120; ++i) game.Frame();
  }
}
BENCHMARK(BM_StartupToMainScene)->Unit(benchmark::kMillisecond);

}  // namespace
