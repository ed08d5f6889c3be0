#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "framework/GameState.h"
#include "platform/headless/HeadlessDevice.h"
#include "ui/UIManager.h"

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

// The same with the inventory open: each ball stood over its cell every frame.
void BM_HeadlessFrameInventoryOpen(benchmark::State& state) {
  vel::GameSettings settings;
  settings.dataDir = "/tmp/vellorin-bench";
  vel::HeadlessDevice device;
  vel::Game game(settings, device);
  for (int i = 0; i < 300; ++i) game.Frame();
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
