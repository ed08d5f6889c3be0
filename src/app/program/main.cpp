#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "BuildSettings.h"
#include "app/Game.h"
#include "app/bot/Autoplay.h"
#include "app/bot/AutoplayReport.h"
#include "app/bot/BotFinger.h"
#include "app/program/BenchMode.h"
#include "app/program/CommandLine.h"
#include "app/program/ReplayMode.h"
#include "app/program/RunLimit.h"
#include "app/program/StopSignal.h"
#include "app/replay/KeptReplays.h"
#include "app/replay/RunClips.h"
#include "app/replay/RunRecorder.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioScript.h"
#include "app/scenario/StateDump.h"
#include "art/sound/SoundExport.h"
#include "config/GameConfig.h"
#include "data/SaveInspector.h"
#include "framework/GameState.h"
#include "gameplay/GameManager.h"
#include "marketing/AnalyticsLogFile.h"
#include "marketing/AnalyticsManager.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/files/Files.h"
#include "platform/files/FolderLock.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/os/ChildProcess.h"
#include "platform/os/DesktopNotifications.h"
#include "platform/sdl/SdlDevice.h"

namespace {

// A person at a terminal reads the bot's runs in words; a pipe gets JSON lines.
bool OutputIsATerminal() { return ::isatty(STDOUT_FILENO) == 1; }

constexpr std::string_view DATA_DIR_LOCK_FILE_NAME = "vellorin.lock";

// Makes the data folder when it is missing and claims it for this game while
// it runs; null when the game must not start. Two games on one folder would
// overwrite each other's saves.
std::unique_ptr<vel::files::FolderLock> ClaimDataDir(const std::string& dir) {
  if (const vel::Status prepared = vel::files::PrepareFolder(dir); !prepared.Ok()) {
    std::cerr << "vellorin: cannot use the data folder " << dir << ": " << prepared.Reason() << '\n';
    return nullptr;
  }
  auto lock = std::make_unique<vel::files::FolderLock>(dir + "/" + std::string(DATA_DIR_LOCK_FILE_NAME));
  switch (lock->GetStatus()) {
    case vel::files::FolderLock::Status::IN_USE:
      std::cerr << "vellorin: another game is using the data folder " << dir << "; close it first\n";
      return nullptr;
    case vel::files::FolderLock::Status::FAILED:
      std::cerr << "vellorin: " << lock->GetError() << "; the data folder cannot be claimed for this game\n";
      return nullptr;
    case vel::files::FolderLock::Status::LOCKED:
      // No other game can be writing here: any temporary left is from a killed one.
      vel::files::RemoveStrayTemporaries(dir + "/" + std::string(vel::GameConfig::SAVE_FILE_NAME));
      break;
  }
  return lock;
}

// A player's window shows its reminders on the desktop; headless runs and
// scripts keep them in memory, where their dumps read them.
class DesktopReminders {
 public:
  // Registers the address of a member, so this object must outlive every use of the backend; the
  // destructor withdraws it before the member goes.
  DesktopReminders() { vel::Notifications::UseBackend(&backend); }
  ~DesktopReminders() { vel::Notifications::UseBackend(nullptr); }
  // A copy's destructor would withdraw the backend while the first object still counts on it.
  DesktopReminders(const DesktopReminders&) = delete;
  DesktopReminders& operator=(const DesktopReminders&) = delete;

 private:
  vel::DesktopNotificationBackend backend;
};

// Every run is kept as a replay beside the save.
std::string ReplaysFolder(const vel::Options& options) { return options.dataDir + "/replays"; }

int RunHeadless(const vel::Options& options, const std::optional<std::string>& script) {
  std::optional<double> clockStart;
  if (options.clockStart) clockStart = static_cast<double>(*options.clockStart);
  vel::HeadlessDevice device(1.0 / 60.0, clockStart);
  vel::BotFinger finger(device);
  vel::RunRecorder recorder(finger, ReplaysFolder(options));
  const vel::RecordedRunClips clips(recorder, vel::OwnExecutable(), ReplaysFolder(options));
  vel::KeptReplays replays(recorder, vel::OwnExecutable());
  vel::Game game(options, recorder);
  std::optional<vel::Autoplay> bot;
  if (options.autoplay) bot.emplace(finger);
  if (script) {
    std::istringstream lines(*script);
    vel::ScenarioDevice scenarioDevice;
    scenarioDevice.push = [&device](const vel::InputEvent& event) { device.Push(event); };
    scenarioDevice.advanceClock = [&device](double seconds) { device.AdvanceClock(seconds); };
    vel::ScenarioRunner runner(game, scenarioDevice, std::cout, std::cerr);
    const int code = runner.Run(lines);
    recorder.KeepRunInProgress();
    return code;
  }
  const long frames = options.frames.value_or(600);
  const bool inWords = bot && OutputIsATerminal();
  vel::RunEndTeller teller;
  // The bot's game is told as it goes: one dump each time the game state moves.
  vel::GAMESTATE shownState = vel::GAMESTATE::NONE;
  std::string shownLine;
  vel::RunLimit runLimit(options.runs);
  for (long i = 0; i < frames && !game.QuitRequested(); ++i) {
    if (bot) bot->BeforeFrame();
    game.Frame();
    if (inWords) {
      teller.TellNew(*bot, std::cout);
    } else if (bot && vel::GameState::Current() != shownState) {
      shownState = vel::GameState::Current();
      shownLine = vel::DumpState().dump();
      std::cout << shownLine << '\n';
    }
    if (runLimit.Reached()) break;
  }
  recorder.KeepRunInProgress();
  if (inWords) {
    std::cout << vel::DescribeSummary(*bot) << '\n';
    return 0;
  }
  // The last state, unless the bot's dumps have just shown it.
  if (const std::string last = vel::DumpState().dump(); last != shownLine) std::cout << last << '\n';
  if (bot) std::cout << bot->Summary() << '\n';
  return 0;
}

int RunWindow(const vel::Options& options, const std::optional<std::string>& script) {
  if (options.clockStart) vel::UtcClock::StartAt(static_cast<double>(*options.clockStart));
  // Screenshot and script runs step fixed 1/60 s frames, so frame N always shows the same moment.
  const bool fixedSteps = !options.screenshot.empty() || !options.script.empty();
  const double frameSeconds = fixedSteps ? 1.0 / 60.0 : 0.0;
  vel::WindowOptions windowOptions{options.width, options.height, options.fullscreen, "Vellorin",
                                   frameSeconds};
  windowOptions.memoryFile = options.windowMemoryFile;
  vel::Result<std::unique_ptr<vel::SdlDevice>> opened = vel::SdlDevice::Open(windowOptions);
  if (!opened.Ok()) {
    std::cerr << "vellorin: " << opened.Reason() << '\n';
    return 1;
  }
  const std::unique_ptr<vel::SdlDevice> device = std::move(opened).Value();
  vel::BotFinger finger(*device);
  vel::RunRecorder recorder(finger, ReplaysFolder(options));
  const vel::RecordedRunClips clips(recorder, vel::OwnExecutable(), ReplaysFolder(options));
  vel::KeptReplays replays(recorder, vel::OwnExecutable());
  vel::Game game(options, recorder);
  if (script) {
    std::istringstream lines(*script);
    vel::SdlDevice& window = *device;
    vel::ScenarioDevice scenarioDevice;
    scenarioDevice.push = [&finger](const vel::InputEvent& event) { finger.Push(event); };
    scenarioDevice.captureNextFrame = [&window](const std::string& path) { window.CaptureNextFrame(path); };
    scenarioDevice.lastCaptureSucceeded = [&window] { return window.LastCaptureSucceeded(); };
    vel::ScenarioRunner runner(game, scenarioDevice, std::cout, std::cerr);
    const int code = runner.Run(lines);
    recorder.KeepRunInProgress();
    return code;
  }
  const DesktopReminders reminders;
  std::optional<vel::Autoplay> bot;
  if (options.autoplay) bot.emplace(finger);
  const long frames = options.frames.value_or(-1);
  const bool inWords = bot && OutputIsATerminal();
  vel::RunEndTeller teller;
  vel::RunLimit runLimit(options.runs);
  for (long i = 0; frames < 0 || i < frames; ++i) {
    if (!options.screenshot.empty() && i == frames - 1) device->CaptureNextFrame(options.screenshot);
    if (bot) bot->BeforeFrame();
    game.Frame();
    if (inWords) teller.TellNew(*bot, std::cout);
    if (game.QuitRequested() || runLimit.Reached()) break;
  }
  recorder.KeepRunInProgress();
  if (bot) std::cout << (inWords ? vel::DescribeSummary(*bot) : bot->Summary()) << '\n';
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
  const vel::Result<vel::Options> parsed =
      vel::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.Ok()) {
    std::cerr << "vellorin: " << parsed.Reason() << "\n\n" << vel::Usage();
    return 2;
  }
  vel::Options options = parsed.Value();
  // The bench's bot must not play on the player's own save.
  std::optional<vel::files::TemporaryFolder> benchFolder;
  if (options.bench && !options.dataDirGiven) {
    benchFolder.emplace("vellorin-bench");
    if (benchFolder->Path().empty()) {
      std::cerr << "vellorin: cannot make a data folder for the bench; give one with --data-dir\n";
      return 1;
    }
    options.dataDir = benchFolder->Path();
  }
  if (options.help) {
    std::cout << vel::Usage();
    return 0;
  }
  if (options.version) {
    std::cout << "vellorin " << VELLORIN_VERSION << '\n';
    return 0;
  }
  if (!options.screenshot.empty() && !options.frames) {
    std::cerr << "vellorin: --screenshot needs --frames N\n\n" << vel::Usage();
    return 2;
  }
  if (options.dumpSave) return vel::InspectSaveFile(*options.dumpSave, std::cout, std::cerr);
  if (!options.exportSounds.empty()) {
    if (const vel::Status exported = vel::ExportSounds(vel::SoundSet::Shared(), options.exportSounds);
        !exported.Ok()) {
      std::cerr << "vellorin: " << exported.Reason() << '\n';
      return 1;
    }
    std::cout << "sounds written to " << options.exportSounds << '\n';
    return 0;
  }
  // A script is read whole before the game starts, by the save file's rules.
  std::optional<std::string> script;
  if (!options.script.empty()) {
    vel::Result<std::string> read = vel::ReadScenarioScript(options.script);
    if (!read.Ok()) {
      std::cerr << "vellorin: cannot read the script " << options.script << ": " << read.Reason() << '\n';
      return 2;
    }
    script = std::move(read.Value());
  }
  // The share message, the opened folder and the lock name it in full, whatever the working folder.
  std::error_code noWorkingFolder;
  const std::filesystem::path dataDir = std::filesystem::absolute(options.dataDir, noWorkingFolder);
  if (!noWorkingFolder) options.dataDir = dataDir.lexically_normal().string();
  vel::CatchStopSignals();
  vel::QuitGameOnStopSignal();
  // A replay plays on a throwaway folder of its own: the player's data is never touched.
  if (!options.replay.empty()) return vel::RunReplay(options, std::cout, std::cerr);
  const auto dataDirLock = ClaimDataDir(options.dataDir);
  if (!dataDirLock) return 1;
  if (!options.analyticsLog.empty()) {
    vel::Result<std::unique_ptr<vel::AnalyticsLogFile>> log =
        vel::AnalyticsLogFile::Open(options.analyticsLog);
    if (!log.Ok()) {
      std::cerr << "vellorin: " << log.Reason() << '\n';
      return 1;
    }
    vel::AnalyticsManager::UseSink(std::move(log.Value()));
  }
  // The sounds are made on a worker while the window opens and the loading screen shows.
  vel::SoundSet::SharedWhenMade();
  vel::GameManager::startLevel = options.level;
  if (options.bench) return vel::RunBench(options, std::cout, std::cerr);
  return options.headless ? RunHeadless(options, script) : RunWindow(options, script);
}
