#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/Result.h"

namespace vel {

// The command line: the game's own settings and how the program runs it.
struct Options : GameSettings {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool fullscreen = false;
  bool autoplay = false;
  std::string script;
  std::optional<long> frames;
  bool seedGiven = false;
  bool dataDirGiven = false;
  // Where the UTC clock starts, in Unix seconds; the machine's clock when absent.
  std::optional<std::int64_t> clockStart;
  // Zero by zero: the largest portrait window the screen holds.
  int width = 0;
  int height = 0;
  std::string screenshot;
  bool bench = false;
  int level = 1;             // where the runs of the bench or the bot start
  std::optional<int> runs;   // with the bot: stop once this many runs have ended
  std::string exportSounds;  // folder to write every sound clip to, then exit
  // Save file to print, then exit; the data folder's by default.
  std::optional<std::string> dumpSave;
  std::string analyticsLog;  // file the analytics events are appended to
  // A kept run to play again; with exportClip, the video clip it is rendered into.
  std::string replay;
  std::string exportClip;
  int exportFps = 60;
  std::optional<double> exportFrom, exportTo;  // seconds into the run
  // Where a player's window is remembered between games; empty for runs that
  // set the window themselves (--size, --fullscreen) or step it (--script, --screenshot).
  std::string windowMemoryFile;
};

// The options, or why the command line was not understood.
Result<Options> ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
// $XDG_DATA_HOME/vellorin, else ~/.local/share/vellorin.
std::string DefaultDataDir();
// $XDG_CONFIG_HOME/vellorin/window.conf, else ~/.config/vellorin/window.conf;
// empty when there is no home folder either.
std::string DefaultWindowMemoryFile();

}  // namespace vel
