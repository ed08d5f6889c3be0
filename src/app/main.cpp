/*
 * Turns the command line into one of several jobs: print something and exit, export sounds, run
 * the bench, or play headless or in a window. Both play loops have the same shape: check for a
 * stop signal, let the bot act, then step the game. The exit code is 2 for a bad command line or
 * an unreadable script and 1 when a folder, window or output fails.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/Autoplay.h"
#include "app/BenchMode.h"
#include "app/BotFinger.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/ScenarioRunner.h"
#include "app/StateDump.h"
#include "art/sound/SoundExport.h"
#include "core/GlobalManager.h"
#include "data/SaveInspector.h"
#include "platform/Input.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/sdl/SdlDevice.h"
#include "ui/UIManager.h"

namespace {

// The handler only sets this flag, as little else is allowed inside a signal handler; the play
// loops poll it once a frame.
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int) { stopSignal = 1; }

// A folder that already exists is not an error. The permissions are replaced rather than added to,
// to leave access to the owner alone.
bool PrepareDataDir(const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error || !std::filesystem::is_directory(dir)) {
    std::cerr << "vellorin: cannot use the data folder " << dir << ": " << error.message() << '\n';
    return false;
  }
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace,
                               error);
  return true;
}

// Locals are destroyed in reverse, so the bot unsubscribes before the game goes, and the game goes
// before the finger and device it uses.
int RunHeadless(const vel::Options& options) {
  vel::HeadlessDevice device;
  vel::BotFinger finger(device);
  vel::Game game(options, finger);
  std::optional<vel::Autoplay> bot;
  if (options.autoplay) bot.emplace(finger);
  // A script takes over the whole run: the frame count and the loop below are not used.
  if (!options.script.empty()) {
    std::ifstream script(options.script);
    if (!script) {
      std::cerr << "vellorin: cannot read the script " << options.script << '\n';
      return 2;
    }
    vel::ScenarioRunner runner(game, device, std::cout, std::cerr);
    return runner.Run(script);
  }
  const long frames = options.frames.value_or(600);
  // The bot's game is told as it goes: one dump each time the game state moves.
  vel::GAMESTATE shownState = vel::GAMESTATE::NONE;
  for (long i = 0; i < frames && !game.QuitRequested(); ++i) {
    // A stop signal quits like the window's close button: the frame announces it and the data is saved.
    if (stopSignal) vel::Application::Quit();
    // Goes before the frame so that a press is polled in that same frame.
    if (bot) bot->BeforeFrame();
    game.Frame();
    if (bot && vel::GlobalManager::Exists() && vel::GlobalManager::Instance().gameState != shownState) {
      shownState = vel::GlobalManager::Instance().gameState;
      std::cout << vel::DumpState().dump() << '\n';
    }
  }
  // The final state is printed with or without the bot, even if the loop has just printed the same
  // state.
  std::cout << vel::DumpState().dump() << '\n';
  if (bot) std::cout << bot->Summary() << '\n';
  return 0;
}

int RunWindow(const vel::Options& options) {
  std::string error;
  // A screenshot run steps fixed 1/60 s frames, so --frames N always shows the same moment.
  const double frameSeconds = options.screenshot.empty() ? 0.0 : 1.0 / 60.0;
  auto device = vel::SdlDevice::Open(
      {options.width, options.height, options.fullscreen, "Vellorin", frameSeconds}, error);
  if (!device) {
    std::cerr << "vellorin: " << error << '\n';
    return 1;
  }
  vel::BotFinger finger(*device);
  vel::Game game(options, finger);
  std::optional<vel::Autoplay> bot;
  if (options.autoplay) bot.emplace(finger);
  // A negative count means no limit; the loop then ends only when the game asks to quit.
  const long frames = options.frames.value_or(-1);
  for (long i = 0; frames < 0 || i < frames; ++i) {
    if (stopSignal) device->RequestQuit();
    // The capture is requested ahead of the last frame: with --frames 10 that is i = 9. Quitting
    // earlier means it is never requested.
    if (!options.screenshot.empty() && i == frames - 1) device->CaptureNextFrame(options.screenshot);
    if (bot) bot->BeforeFrame();
    game.Frame();
    if (game.QuitRequested()) break;
  }
  if (bot) std::cout << bot->Summary() << '\n';
  if (!options.screenshot.empty()) {
    if (!device->LastCaptureSucceeded()) {
      std::cerr << "vellorin: could not write the screenshot " << options.screenshot << '\n';
      return 1;
    }
    std::cout << "screenshot written to " << options.screenshot << '\n';
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const vel::ParseResult parsed = vel::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "vellorin: " << parsed.error << "\n\n" << vel::Usage();
    return 2;
  }
  const vel::Options& options = parsed.options;
  if (options.help) {
    std::cout << vel::Usage();
    return 0;
  }
  if (options.version) {
    std::cout << "vellorin " << VELLORIN_VERSION << '\n';
    return 0;
  }
  // Without a frame count there would be no last frame to capture.
  if (!options.screenshot.empty() && !options.frames) {
    std::cerr << "vellorin: --screenshot needs --frames N\n\n" << vel::Usage();
    return 2;
  }
  // This and the sound export return before the data folder is prepared, so neither creates it nor
  // changes its permissions.
  if (options.dumpSave) return vel::InspectSaveFile(*options.dumpSave, std::cout, std::cerr);
  if (!options.exportSounds.empty()) {
    std::string error;
    if (!vel::ExportSounds(vel::SoundSet::Shared(), options.exportSounds, error)) {
      std::cerr << "vellorin: " << error << '\n';
      return 1;
    }
    std::cout << "sounds written to " << options.exportSounds << '\n';
    return 0;
  }
  // Installed only now, so the jobs above still end at once on Ctrl+C instead of setting a flag
  // they do not read.
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  if (!PrepareDataDir(options.dataDir)) return 1;
  // Until the menus exist, the main menu and the game end start the next run by themselves.
  vel::UIManager::startRunsAutomatically = options.script.empty();
  // The bench is tested first, so it wins over --headless.
  if (options.bench) return vel::RunBench(options, std::cout, std::cerr);
  return options.headless ? RunHeadless(options) : RunWindow(options);
}
