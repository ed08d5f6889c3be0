/*
 * Makes a uniquely named folder on construction and deletes it recursively on destruction. An
 * empty path marks failure and keeps the destructor from deleting anything.
 */
#include "platform/files/TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>

namespace vel::files {

TemporaryFolder::TemporaryFolder(const std::string& prefix) {
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  if (error) return;
  std::string pattern = (temporary / (prefix + "-XXXXXX")).string();
  // mkdtemp fills in the X's within pattern.
  if (::mkdtemp(pattern.data())) path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  if (!path.empty()) std::filesystem::remove_all(path, error);
}

}  // namespace vel::files
