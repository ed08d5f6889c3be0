// Cost of the HUD in the middle of a run, the bot playing: the canvases laid
// out and their text set as the renderer's batch builds them (headless, no
// drawing), and whole frames through the real device's renderer in an
// offscreen window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/bot/Autoplay.h"
#include "app/bot/BotFinger.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/gl/FontAtlas.h"
#include "platform/sdl/gl/UiBatch.h"
#include "platform/ui/Canvas.h"
#include "ui/UIManager.h"

namespace {

using namespace vel;

constexpr int WARM_UP_FRAMES = 1200;  // twenty seconds of play: the HUD up, the score counting

GameSettings BenchOptions() {
  GameSettings settings;
  settings.mute = true;
  settings.dataDir = "/tmp/vellorin-bench-hud";
  std::filesystem::create_directories(settings.dataDir);
  return settings;
}

// The game on a device, played by the bot into the middle of a run.
struct RunInProgress {
  explicit RunInProgress(Device& device) : finger(device), game(BenchOptions(), finger), bot(finger) {
    for (int i = 0; i < WARM_UP_FRAMES; ++i) Frame();
  }
  void Frame() {
    bot.BeforeFrame();
    game.Frame();
  }
  static bool Playing() {
    const GAMESTATE state = GameState::Current();
    return state == GAMESTATE::PLAYING || state == GAMESTATE::PLAYING_CONTINUE;
  }

  BotFinger finger;
  Game game;
  Autoplay bot;
};

void BM_HudLayoutAndTextMidRunHeadless(benchmark::State& state) {
  HeadlessDevice device;
  RunInProgress run(device);
  if (!RunInProgress::Playing()) {
    state.SkipWithError("the bot's run was over before the measuring began");
    return;
  }
  std::ostringstream log;
  FontAtlas atlas(FontFiles::System(), log);
  UiBatch batch;
  Text& score = *UIManager::Instance().hud.scoreLabel;
  batch.Build(Canvas::Live(), &atlas);  // bakes the glyphs once
  int shown = 0;
  for (auto _ : state) {
    // A new score each frame, so its text is laid out again as in play.
    score.text = std::to_string(++shown % 1000);
    batch.Build(Canvas::Live(), &atlas);
    benchmark::DoNotOptimize(batch.Vertices().data());
  }
  state.counters["quads"] = static_cast<double>(batch.QuadCount());
}
BENCHMARK(BM_HudLayoutAndTextMidRunHeadless)->Unit(benchmark::kMicrosecond);

void BM_HudFrameMidRunOffscreenWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  Result<std::unique_ptr<SdlDevice>> opened = SdlDevice::Open({540, 960, false, "HUD bench", 1.0 / 60.0});
  if (!opened.Ok()) {
    state.SkipWithError(("no offscreen window: " + opened.Reason()).c_str());
    return;
  }
  std::unique_ptr<SdlDevice> window = std::move(opened).Value();
  RunInProgress run(*window);
  if (!RunInProgress::Playing()) {
    state.SkipWithError("the bot's run was over before the measuring began");
    return;
  }
  for (auto _ : state) run.Frame();
  state.counters["playing"] = RunInProgress::Playing() ? 1 : 0;
}
BENCHMARK(BM_HudFrameMidRunOffscreenWindow)->Unit(benchmark::kMillisecond);

}  // namespace
