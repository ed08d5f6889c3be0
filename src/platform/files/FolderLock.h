#pragma once
#include <string>

namespace vel::files {

// An advisory lock that claims a folder for one program at a time. It is held
// until the object goes, or the program ends however it ends.
class FolderLock {
 public:
  enum class Status { LOCKED, IN_USE, FAILED };

  // Takes the lock on lockFile without waiting, making the file when it is
  // missing. The name is never followed: a link or anything else that is not
  // a regular file there is replaced by one. In a folder that cannot be
  // written to, the folder itself is locked.
  explicit FolderLock(const std::string& lockFile);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Status GetStatus() const { return status; }
  // Why the lock was not taken, when it FAILED.
  const std::string& GetError() const { return error; }

 private:
  int fd = -1;
  Status status = Status::FAILED;
  std::string error;
};

}  // namespace vel::files
