#pragma once
#include <string>
#include <string_view>

#include "platform/files/TemporaryFolder.h"

namespace vel::test {

// The program's own temporary folder, removed with everything in it, with
// the shorthands the tests use: its path as a field and the path of a file in it.
class TemporaryFolder : public files::TemporaryFolder {
 public:
  TemporaryFolder() : files::TemporaryFolder("vellorin-seam"), path(Path()) {}

  std::string File(std::string_view name) const { return path + "/" + std::string(name); }

  const std::string path;
};

}  // namespace vel::test
