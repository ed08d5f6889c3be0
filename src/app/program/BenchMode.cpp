#include "app/program/BenchMode.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AllocationCounter.h"
#include "app/Game.h"
#include "app/bot/Autoplay.h"
#include "app/bot/BotFinger.h"
#include "app/program/StopSignal.h"
#include "data/DataManager.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "platform/DeviceWrapper.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/sdl/SdlDevice.h"

namespace vel {

namespace {

constexpr long DEFAULT_FRAMES = 3000;
constexpr long RSS_SAMPLE_FRAME = 1000;
// Loading and the first menu take a few hundred frames; a game that has not
// started a run by then is stuck.
constexpr long MAX_LOADING_FRAMES = 20000;
// Fifty seconds of play before measuring: the first pickups, popups, power-ups
// and glyphs fill their pools and caches, as in any game played for a while.
constexpr long WARM_UP_FRAMES = 3000;

using BenchClock = std::chrono::steady_clock;

double SecondsSince(BenchClock::time_point start) {
  return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// Passes everything through to the device and times the drawing, so the
// update can be told apart from the render in a window.
class RenderTimer : public DeviceWrapper {
 public:
  explicit RenderTimer(Device& device) : DeviceWrapper(device) {}
  void Render() override {
    Timed([this] { device.Render(); });
  }
  void EndFrame() override {
    Timed([this] { device.EndFrame(); });
  }

  double TakeSeconds() { return std::exchange(seconds, 0.0); }

 private:
  template <class Work>
  void Timed(Work work) {
    const auto start = BenchClock::now();
    work();
    seconds += SecondsSince(start);
  }
  double seconds = 0;
};

double ResidentMiB() {
  long total = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &total, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Processor time of the whole process, every thread of it (the driver's too).
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

nlohmann::ordered_json Spread(std::vector<double>& samples) {
  nlohmann::ordered_json spread;
  auto at = [&](double fraction) {
    if (samples.empty()) return 0.0;
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(rank), samples.end());
    return samples[rank];
  };
  spread["median"] = at(0.5);
  spread["p95"] = at(0.95);
  spread["p99"] = at(0.99);
  spread["max"] = samples.empty() ? 0.0 : *std::max_element(samples.begin(), samples.end());
  return spread;
}

bool WindowWanted(const Options& options) {
  if (options.headless) return false;
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (driver && *driver) || (display && *display) || (wayland && *wayland);
}

bool Playing() { return GameState::Current() == GAMESTATE::PLAYING; }

// One frame of the bot's game; a stop signal quits it as the window's close button would.
void BotFrame(Autoplay& bot, Game& game) {
  if (StopRequested()) Application::Quit();
  bot.BeforeFrame();
  game.Frame();
}

int Measure(const Options& options, Device& device, const char* deviceName, std::ostream& out,
            std::ostream& err) {
  RenderTimer timer(device);
  BotFinger finger(timer);
  Game game(options, finger);
  Autoplay bot(finger);
  for (long i = 0; !Playing() && i < MAX_LOADING_FRAMES && !game.QuitRequested(); ++i) BotFrame(bot, game);
  if (game.QuitRequested()) {
    err << "vellorin: the bench was stopped before it measured\n";
    return 1;
  }
  if (!Playing()) {
    err << "vellorin: the bench never reached a run in play\n";
    return 1;
  }
  for (long i = 0; i < WARM_UP_FRAMES && !game.QuitRequested(); ++i) BotFrame(bot, game);

  const long frames = options.frames.value_or(DEFAULT_FRAMES);
  std::vector<double> updateUs, frameMs;
  updateUs.reserve(static_cast<std::size_t>(frames));
  frameMs.reserve(static_cast<std::size_t>(frames));
  std::uint64_t steadyAllocations = 0;
  long steadyFrames = 0;
  double rssAtSample = 0;
  timer.TakeSeconds();
  const double cpuAtStart = ProcessCpuSeconds();
  for (long i = 0; i < frames && !game.QuitRequested(); ++i) {
    const bool playingBefore = Playing();
    const std::uint64_t allocationsBefore = AllocationCount();
    const auto frameStart = BenchClock::now();
    if (StopRequested()) Application::Quit();
    bot.BeforeFrame();
    const auto updateStart = BenchClock::now();
    game.Frame();
    const double updateSeconds = SecondsSince(updateStart) - timer.TakeSeconds();
    // Halfway, one frame also saves all the player's data, as going to the
    // background does: part of that frame's time, not of its update.
    const bool saving = i == frames / 2 && DataManager::Exists();
    if (saving) DataManager::Instance().SaveAllData();
    frameMs.push_back(SecondsSince(frameStart) * 1e3);
    updateUs.push_back(std::max(0.0, updateSeconds) * 1e6);
    // Level changes, game ends, menus and saving may allocate; a frame of play may not.
    if (playingBefore && Playing() && !saving) {
      steadyAllocations += AllocationCount() - allocationsBefore;
      ++steadyFrames;
    }
    if (i + 1 == std::min(frames, RSS_SAMPLE_FRAME)) rssAtSample = ResidentMiB();
  }

  const double cpuMsPerFrame =
      frameMs.empty() ? 0.0 : (ProcessCpuSeconds() - cpuAtStart) * 1e3 / static_cast<double>(frameMs.size());
  nlohmann::ordered_json line;
  line["bench"] = true;
  line["device"] = deviceName;
  line["level"] = GameManager::startLevel;
  line["frames"] = static_cast<long>(frameMs.size());
  line["updateUs"] = Spread(updateUs);
  line["frameMs"] = Spread(frameMs);
  line["cpuMsPerFrame"] = cpuMsPerFrame;
  // Share of one core the game would take at 60 frames a second.
  line["coresAt60"] = cpuMsPerFrame * 60.0 / 1000.0;
  line["allocsPerFrame"] =
      steadyFrames > 0 ? static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames) : 0.0;
  const double rssAtEnd = ResidentMiB();
  line["rssMiBAt1000"] = rssAtSample;
  line["rssMiBAtEnd"] = rssAtEnd;
  // The kernel's high-water mark trails the pages just touched.
  line["peakRssMiB"] = std::max({PeakResidentMiB(), rssAtSample, rssAtEnd});
  out << line.dump() << '\n';
  if (StopRequested()) {
    err << "vellorin: the bench was stopped after " << frameMs.size() << " frames\n";
    return 1;
  }
  return 0;
}

}  // namespace

int RunBench(const Options& given, std::ostream& out, std::ostream& err) {
  Options options = given;
  if (WindowWanted(options)) {
    Result<std::unique_ptr<SdlDevice>> window =
        SdlDevice::Open({options.width, options.height, false, "Vellorin", 0.0, false});
    if (window.Ok()) return Measure(options, *window.Value(), "window", out, err);
    err << "vellorin: " << window.Reason() << "; measuring headless\n";
  }
  // The headless device's recorder keeps every sound request for tests; a
  // player's device keeps none, so the headless bench plays silently.
  options.mute = true;
  HeadlessDevice device;
  return Measure(options, device, "headless", out, err);
}

}  // namespace vel
