// Cost of building and discarding streets, and of a frame of traffic, with the
// heap allocations made while the cars move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "app/AllocationCounter.h"
#include "framework/GameState.h"
#include "framework/StartupEvents.h"
#include "gameplay/GameManager.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "pools/GameObjectPool.h"
#include "pools/PoolManager.h"
#include "scenes/Layers.h"
#include "scenes/PoolTemplates.h"
#include "services/AudioManager.h"

namespace {

using namespace vel;

// The street's world without the rest of the game, as the main scene sets it up.
class StreetWorld {
 public:
  StreetWorld() {
    World::Reset();
    Tweens::Reset();
    Physics::Reset();
    Layers::Reset();
    Time::Reset();
    RegisterLayers();
    Random::Seed(1);
    GameState::Set(GAMESTATE::PLAYING);
    BuildPoolTemplates(SceneObject::Create("PoolManager").AddComponent<PoolManager>());
    StartupEvents::OnLoadingSceneCompleted.Raise();
    SceneObject::Create("AudioManager").AddComponent<AudioManager>();
    game = &GameManager::Instance();
    game->streetGroup = &SceneObject::Create("Street").transform;
    game->activeDeliveryObjectIngameObject = INGAME_OBJECT::DELIVERY_ITEM_DOGS;
  }
  ~StreetWorld() {
    World::Reset();
    Tweens::Reset();
    Physics::Reset();
  }

  // The same street each time, so that after the first build the pools hold
  // all it needs, as in play.
  void Build(int level) {
    Random::Seed(1);
    game->level = level;
    game->CreateStreet(false);
  }
  static void Discard() { GameManager::OnGameEnded.Raise(); }
  // The first build grows the pools; play reuses them.
  void FillPools(int level) {
    Build(level);
    Discard();
  }

  // The per-frame updates alone: the lanes' traffic.
  static void TrafficFrame() {
    ++Time::frameCount;
    Time::deltaTime = Time::unscaledDeltaTime = 1.0f / 60.0f;
    World::RunUpdate();
  }

  GameManager* game = nullptr;
};

void BM_BuildAndReturnStreet(benchmark::State& state) {
  StreetWorld world;
  const int level = static_cast<int>(state.range(0));
  world.FillPools(level);
  for (auto _ : state) {
    world.Build(level);
    StreetWorld::Discard();
  }
}
BENCHMARK(BM_BuildAndReturnStreet)->Arg(1)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_BuildStreet(benchmark::State& state) {
  StreetWorld world;
  const int level = static_cast<int>(state.range(0));
  world.FillPools(level);
  for (auto _ : state) {
    world.Build(level);
    state.PauseTiming();
    StreetWorld::Discard();
    state.ResumeTiming();
  }
}
// Returning a long street costs far more than building it, so the untimed
// returns bound the iterations.
BENCHMARK(BM_BuildStreet)->Arg(10)->Arg(200)->Iterations(20)->Unit(benchmark::kMicrosecond);

double Median(std::vector<double>& values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// A level change as play makes it: the street of one level goes back to the
// pools and the next one's is built, between two frames of traffic. The time
// is the frame the change happens in; worstFrameMs is the median, over the
// changes, of the longest frame of a change and the second after it, should
// any of the work be left to later frames. Levels take turns with the next
// one, so the street keeps its size.
void BM_LevelChange(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  constexpr int FRAMES_AFTER = 60;
  StreetWorld world;
  const int level = static_cast<int>(state.range(0));
  world.FillPools(level + 1);
  world.Build(level);
  int next = level + 1;
  std::vector<double> worstOfEach;
  // The change frame's three parts: the old street returned, the new one built, its first traffic.
  std::vector<double> returnMs, buildMs, firstFrameMs;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    GameManager::OnGameLevelChanged.Raise();
    const Clock::time_point returned = Clock::now();
    world.game->level = next;
    world.game->CreateStreet(false);
    const Clock::time_point built = Clock::now();
    StreetWorld::TrafficFrame();
    double worst = since(start);
    returnMs.push_back(std::chrono::duration<double, std::milli>(returned - start).count());
    buildMs.push_back(std::chrono::duration<double, std::milli>(built - returned).count());
    firstFrameMs.push_back(since(built));
    state.SetIterationTime(worst / 1e3);
    for (int i = 0; i < FRAMES_AFTER; ++i) {
      const Clock::time_point frameStart = Clock::now();
      StreetWorld::TrafficFrame();
      worst = std::max(worst, since(frameStart));
    }
    worstOfEach.push_back(worst);
    next = next == level ? level + 1 : level;
  }
  state.counters["worstFrameMs"] = Median(worstOfEach);
  state.counters["returnMs"] = Median(returnMs);
  state.counters["buildMs"] = Median(buildMs);
  state.counters["firstFrameMs"] = Median(firstFrameMs);
}
BENCHMARK(BM_LevelChange)->Arg(10)->Arg(200)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond);

// state.range(1) == 0 leaves the pickups out, so the count is the cars' own.
void BM_TrafficFrame(benchmark::State& state) {
  StreetWorld world;
  if (state.range(1) == 0) {
    for (IngameObject& entry : PoolManager::Instance().ingameObjects) {
      if (entry.type == INGAME_OBJECT::COLLECTIBLE_COIN || entry.type == INGAME_OBJECT::COLLECTIBLE_DRONE ||
          entry.type == INGAME_OBJECT::COLLECTIBLE_SUPERMODE)
        entry.pool = std::make_shared<GameObjectPool>(SceneTemplate(), 0);
    }
  }
  world.Build(static_cast<int>(state.range(0)));
  // Long enough for every lane to have recycled its cars once.
  for (int i = 0; i < 60 * 20; ++i) StreetWorld::TrafficFrame();
  long frames = 0;
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    StreetWorld::TrafficFrame();
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_TrafficFrame)
    ->ArgsProduct({{10, 200}, {0, 1}})
    ->ArgNames({"level", "pickups"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
