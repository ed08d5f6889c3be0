/*
 * Finds the videos folder from the environment or from the desktop's user-dirs.dirs text.
 * VideosFolder picks the source and reads the file, while VideosFolderIn only parses the text it
 * is given.
 */
#include "platform/os/UserFolders.h"

#include <cstdlib>
#include <sstream>

#include "platform/files/Files.h"

namespace vel {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string VideosFolderIn(const std::string& userDirs, const std::string& home) {
  std::istringstream lines(userDirs);
  for (std::string line; std::getline(lines, line);) {
    const std::string key = "XDG_VIDEOS_DIR=\"";
    // Lines without the exact key and closing quote are skipped; the first that matches decides
    // the result, even when that is empty.
    if (!line.starts_with(key) || !line.ends_with("\"")) continue;
    std::string path = line.substr(key.size(), line.size() - key.size() - 1);
    // With home "/home/user", "$HOME/Films" loses its first five characters and becomes
    // "/home/user/Films".
    if (path.starts_with("$HOME")) path = home + path.substr(5);
    // A videos folder set to the home folder means none, as the desktop reads it.
    if (path.empty() || path.front() != '/' || path == home || path == home + "/") return "";
    return path;
  }
  return "";
}

std::string VideosFolder() {
  if (const std::string set = Environment("XDG_VIDEOS_DIR"); set.starts_with("/")) return set;
  const std::string home = Environment("HOME");
  std::string config = Environment("XDG_CONFIG_HOME");
  // A relative config folder counts as unset.
  if (!config.starts_with("/")) config = home.empty() ? "" : home + "/.config";
  if (config.empty()) return "";
  const auto text = files::ReadTextFile(config + "/user-dirs.dirs");
  return text ? VideosFolderIn(*text, home) : "";
}

}  // namespace vel
