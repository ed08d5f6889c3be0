// Tap to picture: from the moment a click reaches the window's event queue to
// the end of the swap of the first frame that shows the courier turned, in an
// offscreen window in real time, with the frame pacing on and off. Each click
// comes at a random moment of a frame, from another thread, as a player's does.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/Game.h"
#include "app/bot/Autoplay.h"
#include "app/bot/BotFinger.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "gameplay/player/PlayerObject.h"
#include "platform/Input.h"
#include "platform/sdl/SdlDevice.h"

namespace {

using namespace vel;
using Clock = std::chrono::steady_clock;

constexpr double FRAME_AT_60 = 1.0 / 60.0;
constexpr int MAX_FRAMES_PER_TAP = 30;
constexpr int MAX_LOADING_FRAMES = 6000;

// Clicks the middle of the window at a random moment within the next frame.
class ClickThread {
 public:
  explicit ClickThread(Uint32 windowId) : windowId(windowId), worker([this] { Run(); }) {}
  ~ClickThread() {
    stop = true;
    worker.join();
  }
  void Arm() {
    sent = false;
    armed = true;
  }
  bool Sent() const { return sent; }
  Clock::time_point SentAt() const { return sentAt; }

 private:
  void Run() {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> delay(0.0, FRAME_AT_60);
    while (!stop) {
      if (!armed) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        continue;
      }
      std::this_thread::sleep_for(std::chrono::duration<double>(delay(random)));
      sentAt = Clock::now();
      for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = windowId;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = 270;
        e.button.y = 480;
        SDL_PushEvent(&e);
      }
      armed = false;
      sent = true;
    }
  }
  Uint32 windowId;
  std::atomic<bool> armed{false}, sent{false}, stop{false};
  Clock::time_point sentAt;
  std::thread worker;
};

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                   values.end());
  return values[values.size() / 2];
}

double Percentile95(std::vector<double> values) {
  const auto rank = static_cast<std::ptrdiff_t>(0.95 * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + rank, values.end());
  return values[static_cast<std::size_t>(rank)];
}

void BM_TapToSwapLatency(benchmark::State& state) {
  const bool paced = state.range(0) != 0;
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  Result<std::unique_ptr<SdlDevice>> opened = SdlDevice::Open({540, 960, false, "tap latency", 0.0, paced});
  if (!opened.Ok()) {
    state.SkipWithError(("no offscreen window: " + opened.Reason()).c_str());
    return;
  }
  std::unique_ptr<SdlDevice> window = std::move(opened).Value();
  GameSettings settings;
  settings.mute = true;
  settings.dataDir = "/tmp/vellorin-bench-tap";
  std::filesystem::create_directories(settings.dataDir);
  BotFinger finger(*window);
  Game game(settings, finger);
  // The bot plays into a run and gives the first tap; the clicks take over from there.
  Autoplay bot(finger);
  auto courier = [] { return GameManager::Instance().playerObject; };
  for (int i = 0; i < MAX_LOADING_FRAMES &&
                  !(GameState::Current() == GAMESTATE::PLAYING && courier() && courier()->firstTapDone);
       ++i) {
    bot.BeforeFrame();
    game.Frame();
  }
  if (GameState::Current() != GAMESTATE::PLAYING) {
    state.SkipWithError("the bot never reached a run in play");
    return;
  }
  finger.Lift();
  game.Frame();
  ClickThread clicks(SDL_GetWindowID(SDL_GL_GetCurrentWindow()));
  std::vector<double> latencies;
  for (auto _ : state) {
    // Held on the top pavement, off its edge: no car reaches it there, and no
    // edge turns it back in the frame that shows the click's turn.
    courier()->playerObjectTransform->SetPosition({0, 0, GameManager::MOVEMENT_LIMIT_UP - 0.5f});
    const int direction = courier()->direction;
    clicks.Arm();
    int frames = 0;
    while (courier()->direction == direction && frames++ < MAX_FRAMES_PER_TAP &&
           GameState::Current() == GAMESTATE::PLAYING) {
      game.Frame();
    }
    if (courier()->direction == direction || !clicks.Sent()) {
      state.SkipWithError("a click did not turn the courier (the run may have ended)");
      break;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - clicks.SentAt()).count();
    state.SetIterationTime(seconds);
    latencies.push_back(seconds);
    game.Frame();  // the next click starts at another moment of a frame
  }
  if (latencies.empty()) return;
  state.counters["medianFramesAt60"] = Median(latencies) / FRAME_AT_60;
  state.counters["p95FramesAt60"] = Percentile95(latencies) / FRAME_AT_60;
  state.counters["framesShown"] = static_cast<double>(window->FramesShown());
}
BENCHMARK(BM_TapToSwapLatency)
    ->ArgName("paced")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
