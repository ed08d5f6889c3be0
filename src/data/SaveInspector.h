#pragma once
#include <ostream>
#include <string>

namespace vel {

// Prints every record of a save file as one JSON line (key, type, value) and,
// when the file cannot be read whole, one line saying where and why. Returns
// 0 for a whole file, 1 for a damaged one and 2 when the file cannot be read.
int InspectSaveFile(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace vel
