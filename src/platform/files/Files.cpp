#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vel::files {

namespace {

std::string ErrorText(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd_) : fd(fd_) {}
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd; }
  bool Close() {
    const int closing = fd;
    fd = -1;
    return ::close(closing) == 0;
  }

 private:
  int fd;
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(written);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// Makes a finished rename survive a power cut.
void SyncFolder(const std::string& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path) {
  ReadResult result;
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT) return result;
    result.status = ReadResult::Status::FAILED;
    result.error = ErrorText("cannot open", path);
    return result;
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) == 0 && info.st_size > 0)
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[16384];
  while (true) {
    const ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.status = ReadResult::Status::FAILED;
      result.error = ErrorText("cannot read", path);
      result.bytes.clear();
      return result;
    }
    if (got == 0) break;
    result.bytes.insert(result.bytes.end(), chunk, chunk + got);
  }
  result.status = ReadResult::Status::OK;
  return result;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  ReadResult read = ReadWholeFile(path);
  if (read.status != ReadResult::Status::OK) return std::nullopt;
  return std::string(read.bytes.begin(), read.bytes.end());
}

bool IsDirectory(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
  // One fixed temporary name: a write cut short leaves at most one stray file,
  // which the next write reuses.
  const std::string temporary = path + ".tmp";
  FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (fd.Get() < 0) {
    error = ErrorText("cannot create", temporary);
    return false;
  }
  auto fail = [&](const char* what) {
    error = ErrorText(what, temporary);
    ::unlink(temporary.c_str());
    return false;
  };
  // An older stray temporary may carry wider rights than ours.
  if (::fchmod(fd.Get(), S_IRUSR | S_IWUSR) != 0) return fail("cannot restrict");
  if (!WriteAll(fd.Get(), bytes)) return fail("cannot write");
  if (::fsync(fd.Get()) != 0) return fail("cannot flush");
  if (!fd.Close()) return fail("cannot close");
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot rename");
  SyncFolder(FolderOf(path));
  return true;
}

bool RemoveFile(const std::string& path, std::string& error) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
    SyncFolder(FolderOf(path));
    return true;
  }
  error = ErrorText("cannot remove", path);
  return false;
}

}  // namespace vel::files
