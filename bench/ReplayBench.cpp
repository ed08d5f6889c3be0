// What keeping a run costs: the bytes of ten minutes of window play made and
// read back, and the run written to disk as the recorder writes it at the
// game-end menu.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>

#include "app/replay/ReplayFile.h"
#include "platform/files/TemporaryFolder.h"

namespace vel {
namespace {

// Ten minutes at a window's 60 frames a second, each frame's time its own, a tap every second.
Replay TenMinutesOfWindowPlay() {
  Replay replay;
  replay.gameVersion = "bench";
  replay.runStartFrame = 40;
  std::mt19937 jitter(7);
  std::uniform_int_distribution<int> nanoseconds(-400'000, 400'000);
  for (int frame = 0; frame < 36'000; ++frame) {
    const double seconds = static_cast<double>(16'666'667 + nanoseconds(jitter)) / 1e9;
    const ReplayEvent tap[] = {
        {frame % 120 == 0 ? InputEvent::Kind::TOUCH_DOWN : InputEvent::Kind::TOUCH_UP, 270, 480}};
    replay.AddFrames(seconds, 1,
                     frame % 60 == 0 ? std::span<const ReplayEvent>(tap) : std::span<const ReplayEvent>());
    if (frame % 180 == 40)
      replay.checks.push_back({static_cast<std::uint32_t>(frame), 0x9E3779B97F4A7C15ull * frame});
  }
  return replay;
}

void BM_EncodeTenMinutes(benchmark::State& state) {
  const Replay replay = TenMinutesOfWindowPlay();
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = replay_file::Encode(replay).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["fileBytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeTenMinutes)->Unit(benchmark::kMillisecond);

void BM_DecodeTenMinutes(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = replay_file::Encode(TenMinutesOfWindowPlay());
  for (auto _ : state) {
    auto decoded = replay_file::Decode(bytes, "bench");
    benchmark::DoNotOptimize(decoded.Ok());
  }
}
BENCHMARK(BM_DecodeTenMinutes)->Unit(benchmark::kMillisecond);

// Written whole and flushed to the disk before it replaces the old file.
void BM_WriteTenMinutes(benchmark::State& state) {
  const Replay replay = TenMinutesOfWindowPlay();
  files::TemporaryFolder folder("vellorin-bench-replay");
  for (auto _ : state) {
    const Status written = replay_file::Write(folder.Path() + "/run.vreplay", replay);
    if (!written.Ok()) state.SkipWithError(written.Reason().c_str());
  }
}
BENCHMARK(BM_WriteTenMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vel
