#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace vel {

// A script is read as the save file is: a regular file of at most this many
// bytes, read whole before the game starts. A FIFO, a device or a folder is
// refused without waiting on it.
inline constexpr std::size_t MAX_SCRIPT_BYTES = 1024 * 1024;

// The script's text, or the reason there is none.
Result<std::string> ReadScenarioScript(const std::string& path);

// The words of one line of a script, what follows a "#" left out.
std::vector<std::string> ScriptWords(std::string_view line);

// A script's numbers fill their word: a finite number, a whole number >= 0.
bool ParseDouble(const std::string& word, double& out);
bool ParseCount(const std::string& word, long& out);

}  // namespace vel
