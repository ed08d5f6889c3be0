// What a picture from the advert service costs the main thread and the
// memory: decoded where the frame loop polls a worker (the game's way), and
// for comparison decoded inside one frame. Counters: the longest main-thread
// frame while the picture is decoded, and how far the resident memory peaked
// above where it stood. One decode a run, five runs: read the medians.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../tests/platform/image/HostilePictures.h"
#include "platform/image/ImageDecode.h"
#include "platform/image/ImageDecodeJob.h"

namespace {

using namespace vel;
using Clock = std::chrono::steady_clock;

constexpr int MAX_SIDE = 1024;
constexpr auto FRAME = std::chrono::microseconds(16667);

std::vector<std::uint8_t> Picture(int which) {
  static const std::string pictures[] = {test::DecompressionBombPng(), test::NoisyPng(1024, 1024),
                                         test::NoisyJpeg(1024, 1024), test::LyingChunkLengthPng()};
  return {pictures[which].begin(), pictures[which].end()};
}

const char* PICTURE_NAMES[] = {"bomb", "png_1024", "jpeg_1024", "lying_chunk"};

// The peak resident memory starts again from what is resident now.
// Freed memory is first given back, so what the decode touches shows.
void ResetPeakMemory() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double ResidentMiB(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024.0;
  }
  return 0;
}

void Report(benchmark::State& state, double longestFrame, double peakAbove) {
  state.counters["longest_frame_ms"] =
      benchmark::Counter(longestFrame * 1000.0, benchmark::Counter::kAvgIterations);
  state.counters["peak_above_mib"] = benchmark::Counter(peakAbove, benchmark::Counter::kAvgIterations);
  state.SetLabel(PICTURE_NAMES[state.range(0)]);
}

// The frame loop polls a worker, as the advert fetch does; each frame also
// waits out the rest of its 1/60 s, as a paced window does.
void BM_DecodeOnWorker(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = Picture(static_cast<int>(state.range(0)));
  double longestFrame = 0, peakAbove = 0;
  for (auto _ : state) {
    ResetPeakMemory();
    const double before = ResidentMiB("VmRSS:");
    ImageDecodeJob job(bytes, MAX_SIDE);
    while (true) {
      const auto start = Clock::now();
      const bool done = job.IsDone();
      longestFrame = std::max(longestFrame, std::chrono::duration<double>(Clock::now() - start).count());
      if (done) break;
      std::this_thread::sleep_until(start + FRAME);
    }
    benchmark::DoNotOptimize(job.TakePixels());
    peakAbove = std::max(peakAbove, ResidentMiB("VmHWM:") - before);
  }
  Report(state, longestFrame, peakAbove);
}
BENCHMARK(BM_DecodeOnWorker)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

// Decodes each picture inside one frame, which is as long as the decode.
template <typename Decode>
void MeasureInTheFrame(benchmark::State& state, Decode decode) {
  const std::vector<std::uint8_t> bytes = Picture(static_cast<int>(state.range(0)));
  double longestFrame = 0, peakAbove = 0;
  for (auto _ : state) {
    ResetPeakMemory();
    const double before = ResidentMiB("VmRSS:");
    const auto start = Clock::now();
    decode(bytes);
    longestFrame = std::max(longestFrame, std::chrono::duration<double>(Clock::now() - start).count());
    peakAbove = std::max(peakAbove, ResidentMiB("VmHWM:") - before);
  }
  Report(state, longestFrame, peakAbove);
}

// The game's decoder inside the frame, for comparison with the worker.
void BM_DecodeInTheFrame(benchmark::State& state) {
  MeasureInTheFrame(state, [](const std::vector<std::uint8_t>& bytes) {
    benchmark::DoNotOptimize(DecodeImage(bytes, MAX_SIDE));
  });
}
BENCHMARK(BM_DecodeInTheFrame)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

// The decoder the game used before, for the record: stb_image inside the
// frame. It is not made for untrusted input; the game's own assets alone
// still go through it. Its free is inside the measured frame.
void BM_StbInTheFrame(benchmark::State& state) {
  MeasureInTheFrame(state, [](const std::vector<std::uint8_t>& bytes) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    benchmark::DoNotOptimize(pixels);
    stbi_image_free(pixels);
  });
}
BENCHMARK(BM_StbInTheFrame)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5);

}  // namespace
