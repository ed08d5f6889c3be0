#pragma once
#include <string>

namespace vel::files {

// A folder of its own under the system's temporary folder, removed with all
// it holds when this goes.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  // Empty when it could not be made.
  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace vel::files
