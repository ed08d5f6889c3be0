#pragma once
#include <string>

namespace vel::files {

// The folder the game reads its data files from, found beside the running
// program so an installed game works under any prefix: <program folder>/../share/vellorin
// when installed, else share/vellorin in the program's own folder, which the
// build tree links to the source's assets. Worked out once.
const std::string& AssetFolder();

// The same search from a given program path. When neither folder exists it
// names the installed one, so a message about a missing file points there.
std::string FindAssetFolder(const std::string& programPath);

}  // namespace vel::files
