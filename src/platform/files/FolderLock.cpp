/*
 * Claims a folder through a non-blocking flock on a descriptor that stays open as long as the
 * object. The constructor does all the work and leaves the outcome in the status, so callers must
 * check it before relying on the lock.
 */
#include "platform/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vel::files {

namespace {

int OpenLockTarget(const std::string& lockFile) {
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // Only a lack of write rights leads to the fallbacks; other failures go back with errno intact
  // for the message.
  if (fd >= 0 || (errno != EACCES && errno != EROFS)) return fd;
  // Nothing can be saved in such a folder, but two games must still not share it.
  const int existing = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (existing >= 0) return existing;
  const std::string folder = std::filesystem::path(lockFile).parent_path().string();
  return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderLock::FolderLock(const std::string& lockFile) {
  fd = OpenLockTarget(lockFile);
  if (fd < 0) {
    error = "cannot open " + lockFile + ": " + std::strerror(errno);
    return;
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      status = Status::IN_USE;
    } else {
      error = "cannot lock " + lockFile + ": " + std::strerror(errno);
    }
    ::close(fd);
    // Without a lock no descriptor is kept, so the destructor has nothing to close.
    fd = -1;
    return;
  }
  status = Status::LOCKED;
}

FolderLock::~FolderLock() {
  // Closing the descriptor releases the lock; the lock file itself stays.
  if (fd >= 0) ::close(fd);
}

}  // namespace vel::files
