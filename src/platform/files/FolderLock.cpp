#include "platform/files/FolderLock.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Result.h"

namespace vel::files {

namespace {

// Another game may replace a stray lock file at the same moment; each round
// takes the lock again on whatever then stands at the name.
constexpr int ATTEMPTS = 3;

std::string Why(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

bool IsRegular(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// The name is ours: whatever stands there that is not a regular file (a link,
// dangling or not, a FIFO, a device) is replaced by an empty one, never
// followed. The new file is made beside it and renamed over it in one step.
Status ReplaceWithRegularFile(const std::string& lockFile) {
  std::string temporary = lockFile + ".tmp-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return Fail(Why("cannot replace", lockFile));
  ::close(fd);
  if (::rename(temporary.c_str(), lockFile.c_str()) != 0) {
    Failure failure = Fail(Why("cannot replace", lockFile));
    ::unlink(temporary.c_str());
    return failure;
  }
  return {};
}

// The descriptor to lock: the lock file, or the folder where it cannot be written.
Result<int> OpenLockTarget(const std::string& lockFile) {
  const int flags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK;
  int fd = ::open(lockFile.c_str(), flags, 0600);
  if (fd >= 0 && IsRegular(fd)) return fd;
  if (fd >= 0 || errno == ELOOP || errno == ENXIO || errno == EISDIR) {
    if (fd >= 0) ::close(fd);
    if (Status replaced = ReplaceWithRegularFile(lockFile); !replaced.Ok()) return Fail(replaced.Reason());
    fd = ::open(lockFile.c_str(), flags, 0600);
    if (fd < 0) return Fail(Why("cannot open", lockFile));
    return fd;
  }
  if (errno != EACCES && errno != EROFS) return Fail(Why("cannot open", lockFile));
  // Nothing can be saved in such a folder, but two games must still not share it.
  const int existing = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
  if (existing >= 0 && IsRegular(existing)) return existing;
  if (existing >= 0) ::close(existing);
  const std::string folder = std::filesystem::path(lockFile).parent_path().string();
  fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Fail(Why("cannot open", lockFile));
  return fd;
}

// The locked file is still the one at the name, or the folder itself was locked.
bool StillStandsAt(int fd, const std::string& lockFile) {
  struct stat held {
  }, named{};
  if (::fstat(fd, &held) != 0) return false;
  if (S_ISDIR(held.st_mode)) return true;
  return ::lstat(lockFile.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

}  // namespace

FolderLock::FolderLock(const std::string& lockFile) {
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    const Result<int> target = OpenLockTarget(lockFile);
    if (!target.Ok()) {
      error = target.Reason();
      return;
    }
    fd = target.Value();
    int locked = 0;
    while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
      if (errno == EWOULDBLOCK) {
        status = Status::IN_USE;
      } else {
        error = Why("cannot lock", lockFile);
      }
      ::close(fd);
      fd = -1;
      return;
    }
    if (StillStandsAt(fd, lockFile)) {
      status = Status::LOCKED;
      return;
    }
    ::close(fd);
    fd = -1;
  }
  error = "cannot keep hold of " + lockFile + ": something keeps replacing it";
}

FolderLock::~FolderLock() {
  // Closing the descriptor releases the lock; the lock file itself stays.
  if (fd >= 0) ::close(fd);
}

}  // namespace vel::files
