/*
 * Reads a kept run from its file and sends it one of three ways: into a video clip, through a
 * headless device or into a window. The last two share one loop that steps the driver and prints
 * the state when it changes. The device is made first and outlives the driver that plays on it.
 */
#include "app/program/ReplayMode.h"

#include <iostream>
#include <memory>
#include <optional>

#include "BuildSettings.h"
#include "app/program/ClipExport.h"
#include "app/program/StopSignal.h"
#include "app/replay/ReplayDriver.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayViewer.h"
#include "app/scenario/StateDump.h"
#include "framework/GameState.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/sdl/SdlDevice.h"

namespace vel {

namespace {

// The dumps a script prints: one each time the game state moves, one at the end.
// Watched in a window, the player may skip the rest or play it faster.
int Play(const Replay& replay, Device& device, bool watched, const Options& options, std::ostream& out,
         std::ostream& err) {
  auto fail = [&](const std::string& why) {
    err << "vellorin: " << options.replay << ": " << why << '\n';
    return 1;
  };
  ReplayDriver driver(replay, device);
  if (const Status started = driver.Start(); !started.Ok()) return fail(started.Reason());
  std::optional<ReplayViewer> viewer;
  if (watched) viewer.emplace(driver.Playback());
  // Taken after the start, so the state the run begins in is not printed, only later changes.
  GAMESTATE shown = GameState::Current();
  // Stop and skip are asked before the step, so neither plays another frame. Both still lead to
  // the final dump and a result of 0 if the driver reports no failure.
  while (!StopRequested() && !(viewer && viewer->SkipAsked()) && driver.Step()) {
    if (GameState::Current() == shown) continue;
    shown = GameState::Current();
    out << DumpState().dump() << '\n';
  }
  // A step that returns false may mean the end or a failure; only this text tells them apart.
  if (!driver.Failure().empty()) return fail(driver.Failure());
  out << DumpState().dump() << '\n';
  return 0;
}

}  // namespace

int RunReplay(const Options& options, std::ostream& out, std::ostream& err) {
  const Result<Replay> decoded = replay_file::Read(options.replay, VELLORIN_VERSION);
  if (!decoded.Ok()) {
    err << "vellorin: " << options.replay << ": " << decoded.Reason() << '\n';
    return 1;
  }
  const Replay& replay = decoded.Value();
  // Comes before the headless test, so an export goes ahead with --headless too.
  if (!options.exportClip.empty()) return ExportClip(replay, options, out, err);
  if (options.headless) {
    HeadlessDevice device(1.0 / 60.0, replay.clocks.utcSeconds);
    return Play(replay, device, false, options, out, err);
  }
  const int width = options.width > 0 ? options.width : replay.screenWidth;
  const int height = options.height > 0 ? options.height : replay.screenHeight;
  Result<std::unique_ptr<SdlDevice>> window =
      SdlDevice::Open({width, height, options.fullscreen, "Vellorin replay", 0.0});
  if (!window.Ok()) {
    err << "vellorin: " << window.Reason() << '\n';
    return 1;
  }
  return Play(replay, *window.Value(), true, options, out, err);
}

}  // namespace vel
