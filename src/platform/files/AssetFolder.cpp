/*
 * Derives the data folder from the running executable's path, trying the installed layout before
 * the build tree's. AssetFolder reads that path from Linux's /proc and keeps the answer in a
 * static, so later calls do not search again.
 */
#include "platform/files/AssetFolder.h"

#include <filesystem>
#include <system_error>

namespace vel::files {

std::string FindAssetFolder(const std::string& programPath) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(programPath).parent_path();
  // For /opt/bin/game this is /opt/share/vellorin, and buildTree is /opt/bin/share/vellorin.
  const fs::path installed = folder.parent_path() / "share" / "vellorin";
  const fs::path buildTree = folder / "share" / "vellorin";
  std::error_code error;
  for (const fs::path& candidate : {installed, buildTree}) {
    if (fs::is_directory(candidate, error)) return candidate.lexically_normal().string();
  }
  return installed.lexically_normal().string();
}

const std::string& AssetFolder() {
  static const std::string folder = [] {
    std::error_code error;
    // The program's own file, whatever the working folder or the name it was started by.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // With an empty path both candidates become share/vellorin under the working folder.
    return FindAssetFolder(error ? std::string() : program.string());
  }();
  return folder;
}

}  // namespace vel::files
