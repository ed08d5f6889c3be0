#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vel {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  bool fullscreen = false;
  bool autoplay = false;
  std::string script;
  std::optional<long> frames;
  std::uint64_t seed = 1;
  bool seedGiven = false;
  std::string dataDir;
  int width = 540;
  int height = 960;
  std::string screenshot;
  bool mute = false;
  bool bench = false;
  int level = 1;             // where the bench's runs start
  std::string exportSounds;  // folder to write every sound clip to, then exit
  // Save file to print, then exit; the data folder's by default.
  std::optional<std::string> dumpSave;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
// $XDG_DATA_HOME/vellorin, else ~/.local/share/vellorin.
std::string DefaultDataDir();

}  // namespace vel
