#pragma once
#include <string>

namespace vel {

// The player's videos folder as the desktop names it: $XDG_VIDEOS_DIR, else
// XDG_VIDEOS_DIR in user-dirs.dirs under the config folder; empty when
// neither names one, or when it names the home folder itself.
std::string VideosFolder();

// The videos line of a user-dirs.dirs text, with $HOME put in; empty when it has none.
std::string VideosFolderIn(const std::string& userDirs, const std::string& home);

}  // namespace vel
