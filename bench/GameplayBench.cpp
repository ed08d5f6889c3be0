#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "app/Game.h"
#include "app/bot/Autoplay.h"
#include "app/bot/AutoplayPlanner.h"
#include "app/bot/BotFinger.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

vel::GameSettings BenchOptions() {
  vel::GameSettings settings;
  settings.mute = true;
  settings.dataDir = "/tmp/vellorin-bench";
  std::filesystem::create_directories(settings.dataDir);
  return settings;
}

// One frame of a run in progress, the bot deciding and the street moving.
void BM_PlayingFrameWithBot(benchmark::State& state) {
  vel::HeadlessDevice device;
  vel::BotFinger finger(device);
  vel::Game game(BenchOptions(), finger);
  vel::Autoplay bot(finger);
  for (int i = 0; i < 3600; ++i) {
    bot.BeforeFrame();
    game.Frame();
  }
  for (auto _ : state) {
    bot.BeforeFrame();
    game.Frame();
  }
  state.counters["level"] = vel::GameManager::Instance().level;
}
BENCHMARK(BM_PlayingFrameWithBot);

// The game's own frame on a street of the given level, the bot's thinking left
// out of the time: it grows with the level far slower than the street does.
void BM_GameFrameAtLevel(benchmark::State& state) {
  vel::GameManager::startLevel = static_cast<int>(state.range(0));
  vel::HeadlessDevice device;
  vel::BotFinger finger(device);
  vel::Game game(BenchOptions(), finger);
  vel::Autoplay bot(finger);
  auto playing = [] { return vel::GameState::Current() == vel::GAMESTATE::PLAYING; };
  for (int i = 0; i < 20000 && !playing(); ++i) {
    bot.BeforeFrame();
    game.Frame();
  }
  for (int i = 0; i < 600; ++i) {
    bot.BeforeFrame();
    game.Frame();
  }
  for (auto _ : state) {
    bot.BeforeFrame();
    const auto start = std::chrono::steady_clock::now();
    game.Frame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["level"] = vel::GameManager::Instance().level;
  vel::GameManager::startLevel = 1;
}
BENCHMARK(BM_GameFrameAtLevel)->Arg(10)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Returning a street to the pools and building the street of a level with its conveyor.
void BM_RebuildStreet(benchmark::State& state) {
  vel::HeadlessDevice device;
  vel::Game game(BenchOptions(), device);
  while (vel::GameState::Current() != vel::GAMESTATE::MAIN_MENU) game.Frame();
  vel::GameManager& session = vel::GameManager::Instance();
  for (auto _ : state) {
    session.ResetGameArea();
    session.level = static_cast<int>(state.range(0));
    session.deliveryItemsRemaining = session.level;
    session.CreateStreet(false);
    session.CreateDeliveryItems();
  }
}
BENCHMARK(BM_RebuildStreet)->Arg(1)->Arg(9)->Arg(20)->Unit(benchmark::kMicrosecond);

// The bot's look-ahead on a busy street: twelve lanes of cars and two rivers.
void BM_PlannerDecision(benchmark::State& state) {
  std::vector<vel::SeenCar> cars;
  for (int lane = 0; lane < 12; ++lane) {
    for (int car = 0; car < 3; ++car) {
      const float x = -18.0f + 12.0f * car + lane;
      const float z = -2.5f * lane;
      cars.push_back({x - 1.0f, x + 1.0f, z - 2.0f, z - 0.5f, lane % 2 ? 5.0f : -6.0f});
    }
  }
  const std::vector<vel::SeenRiver> rivers{{-12.0f, -10.5f, 2.0f}, {-22.0f, -20.5f, 4.0f}};
  vel::SeenCourier courier{};
  courier.z = -9.0f;
  courier.backDepth = courier.frontDepth = 0.35f;
  courier.halfWidth = 0.45f;
  courier.direction = -1;
  courier.speed = 9.0f;
  courier.limitUp = 4.0f;
  courier.limitDown = -34.0f;
  courier.running = true;
  for (auto _ : state) benchmark::DoNotOptimize(vel::AutoplayPlanner::ShouldTap(courier, 1, cars, rivers));
}
BENCHMARK(BM_PlannerDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
