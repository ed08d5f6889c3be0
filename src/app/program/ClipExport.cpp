#include "app/program/ClipExport.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/program/StopSignal.h"
#include "app/replay/ReplayDriver.h"
#include "platform/Engine.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/files/Files.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/video/ClipWriter.h"

namespace vel {

namespace {

// A tick counts as reached this close to its time, against rounding in summed frame times.
constexpr double TICK_SLACK_SECONDS = 1e-6;
constexpr double PROGRESS_EVERY_SECONDS = 0.25;

// The stretch of the run a clip shows, in ticks of its frame rate: tick k
// stands for the time from (k - 1) / fps to k / fps after the run's street was
// built, and shows the picture at its end.
struct ClipSpan {
  long firstTick = 1;
  long lastTick = 1;
  long Ticks() const { return lastTick - firstTick + 1; }
};

ClipSpan SpanOf(const Replay& replay, const Options& options) {
  const double fps = options.exportFps;
  const double end = std::min(replay.RunSeconds(), options.exportTo.value_or(replay.RunSeconds()));
  ClipSpan span;
  span.firstTick =
      1 + static_cast<long>(std::ceil(options.exportFrom.value_or(0.0) * fps - TICK_SLACK_SECONDS));
  span.lastTick = std::max(span.firstTick, static_cast<long>(std::floor(end * fps + TICK_SLACK_SECONDS)));
  return span;
}

// The game plays at the run's own shape, the largest that fits the clip, so
// every tap lands where it landed in the run; a clip of another shape shows
// it between black bars.
ClipFormat FormatFor(const Replay& replay, const Options& options) {
  ClipFormat format;
  format.width = options.width > 0 ? options.width : replay.screenWidth;
  format.height = options.height > 0 ? options.height : replay.screenHeight;
  format.framesPerSecond = options.exportFps;
  const double scale = std::min(static_cast<double>(format.width) / replay.screenWidth,
                                static_cast<double>(format.height) / replay.screenHeight);
  const int width = static_cast<int>(replay.screenWidth * scale + 1e-9);
  const int height = static_cast<int>(replay.screenHeight * scale + 1e-9);
  if (width < format.width) format.pictureWidth = width & ~1;
  if (height < format.height) format.pictureHeight = height & ~1;
  return format;
}

// Says how far the clip is, on one line of a terminal.
class ProgressLine {
 public:
  explicit ProgressLine(std::ostream& out, long total)
      : out(out), total(total), shown(::isatty(STDERR_FILENO) == 1) {}
  void Tell(long done) {
    if (!shown) return;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - start).count();
    if (done < total && seconds - lastTold < PROGRESS_EVERY_SECONDS) return;
    lastTold = seconds;
    out << "\rexporting: " << (100 * done / std::max(1L, total)) << "% (" << done << "/" << total
        << " frames, " << static_cast<long>(seconds > 0 ? done / seconds : 0) << " frames a second)   "
        << std::flush;
  }
  void End() {
    if (shown) out << '\n';
  }

 private:
  std::ostream& out;
  long total;
  bool shown;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  double lastTold = -1;
};

// Plays the replay and hands the writer each tick's picture and the sound between.
class ClipRecording {
 public:
  ClipRecording(const Replay& replay, SdlDevice& window, ClipWriter& writer, ClipSpan span, int fps)
      : replay(replay), window(window), driver(replay, window), writer(writer), span(span), fps(fps) {
    driver.UseAudio(&sound);
    window.onFrameDrawn = [this](std::span<const unsigned char> rgba) { OnFrameDrawn(rgba); };
  }
  ~ClipRecording() { window.onFrameDrawn = nullptr; }
  ClipRecording(const ClipRecording&) = delete;
  ClipRecording& operator=(const ClipRecording&) = delete;

  Status Record(ProgressLine& progress) {
    if (Status started = driver.Start(); !started.Ok()) return started;
    sound.MixOffline(ClipFormat::SAMPLE_RATE);
    while (nextTick <= span.lastTick) {
      if (StopRequested()) return Fail("stopped");
      if (!driver.Step()) break;
      if (!driver.Failure().empty()) break;
      if (Status taken = TakeSound(); !taken.Ok()) return taken;
      progress.Tell(std::max(0L, nextTick - span.firstTick));
    }
    if (!driver.Failure().empty()) return Fail(driver.Failure());
    // The sound runs as long as the pictures.
    const auto wanted = SamplesAt(span.lastTick) - SamplesAt(span.firstTick - 1);
    if (soundWritten < wanted) {
      const std::vector<float> silence(static_cast<std::size_t>(wanted - soundWritten), 0.0f);
      if (Status added = writer.AddSound(silence); !added.Ok()) return added;
    }
    return writer.Finish();
  }

 private:
  static std::int64_t SamplesAtSeconds(double seconds) {
    return std::llround(seconds * ClipFormat::SAMPLE_RATE);
  }
  std::int64_t SamplesAt(long tick) const { return SamplesAtSeconds(static_cast<double>(tick) / fps); }

  // Each tick shows the first frame that reaches its time.
  void OnFrameDrawn(std::span<const unsigned char> rgba) {
    const std::uint64_t frame = driver.Playback().Frame();
    if (!driver.Playback().Begun() || frame < replay.runStartFrame) return;
    if (frame > replay.runStartFrame)
      runSeconds += std::clamp(FrameSeconds(frame), 0.0, Engine::MAX_FRAME_SECONDS);
    for (;
         nextTick <= span.lastTick && static_cast<double>(nextTick) / fps <= runSeconds + TICK_SLACK_SECONDS;
         ++nextTick) {
      if (nextTick < span.firstTick) continue;
      if (Status added = writer.AddFrame(rgba); !added.Ok()) {
        pictureFailure = added;
        return;
      }
    }
  }

  double FrameSeconds(std::uint64_t frame) {
    while (frame >= runEndsAt) runEndsAt += replay.frames[++runIndex].count;
    return replay.frames[runIndex].seconds;
  }

  // The samples of the frame just played, those of the clip's stretch kept.
  Status TakeSound() {
    if (!pictureFailure.Ok()) return pictureFailure;
    const std::vector<float> samples = sound.TakeMix();
    if (!driver.Playback().Begun() || driver.Playback().Frame() <= replay.runStartFrame) return {};
    const std::int64_t from = SamplesAt(span.firstTick - 1), to = SamplesAt(span.lastTick);
    const std::int64_t begin = std::max(from, soundAt),
                       end = std::min(to, soundAt + std::int64_t(samples.size()));
    if (end > begin) {
      const auto first = samples.begin() + (begin - soundAt);
      Status added = writer.AddSound(std::span<const float>(&*first, static_cast<std::size_t>(end - begin)));
      if (!added.Ok()) return added;
      soundWritten += end - begin;
    }
    soundAt += static_cast<std::int64_t>(samples.size());
    return {};
  }

  const Replay& replay;
  SdlDevice& window;
  RecordingAudioBackend sound{false};
  ReplayDriver driver;
  ClipWriter& writer;
  ClipSpan span;
  int fps;
  long nextTick = 1;
  double runSeconds = 0;
  std::size_t runIndex = 0;
  std::uint64_t runEndsAt = replay.frames.empty() ? 0 : replay.frames[0].count;
  std::int64_t soundAt = 0;  // samples of the run's sound taken so far
  std::int64_t soundWritten = 0;
  Status pictureFailure;  // a picture the writer could not take, drawn outside the frame loop's steps
};

}  // namespace

int ExportClip(const Replay& replay, const Options& options, std::ostream& out, std::ostream& err) {
  // The clip is drawn where nobody sees it, at any size, whatever the desktop.
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const ClipFormat format = FormatFor(replay, options);
  const std::string partial = options.exportClip + ".part";
  auto fail = [&](const std::string& why) {
    static_cast<void>(files::RemoveFile(partial));
    err << "vellorin: " << options.exportClip << ": " << why << '\n';
    return 1;
  };
  Result<std::unique_ptr<SdlDevice>> window =
      SdlDevice::Open({format.PictureWidth(), format.PictureHeight(), false, "Vellorin clip", 0.0, false});
  if (!window.Ok()) return fail(window.Reason());
  Result<std::unique_ptr<ClipWriter>> writer = ClipWriter::Open(partial, format);
  if (!writer.Ok()) return fail(writer.Reason());
  const ClipSpan span = SpanOf(replay, options);
  ProgressLine progress(err, span.Ticks());
  const Status recorded =
      ClipRecording(replay, *window.Value(), *writer.Value(), span, format.framesPerSecond).Record(progress);
  progress.End();
  writer.Value().reset();
  if (!recorded.Ok()) {
    if (StopRequested()) {
      fail("stopped; the unfinished clip was removed");
      return 130;
    }
    return fail(recorded.Reason());
  }
  if (Status renamed = files::RenameFile(partial, options.exportClip); !renamed.Ok())
    return fail(renamed.Reason());
  out << "clip written to " << options.exportClip << " (" << span.Ticks() << " frames at "
      << format.framesPerSecond << " a second)\n";
  return 0;
}

}  // namespace vel
