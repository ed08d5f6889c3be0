/*
 * Reads, replaces, renames and removes files with POSIX calls, and reports failures as values with
 * the system's reason in the text. Reading opens first and then examines the open descriptor, so
 * the checks and the bytes concern the same file. Writing goes through a temporary beside the
 * target: write, flush, close, rename, then flush the folder, in that order.
 * RemoveStrayTemporaries recognises leftovers by the same mark and letter count that
 * WriteFileAtomically builds its names from, so the two must change together.
 */
#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace vel::files {

namespace {

// Reads errno, so call it straight after the failing system call, before another call can change
// it.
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
  // Closes early so that the result can be checked. fd is cleared first, or the destructor would
  // close the same number again, which might by then belong to another file.
  bool Close() {
    const int closing = fd;
    fd = -1;
    return ::close(closing) == 0;
  }

 private:
  int fd;
};

// write may take fewer bytes than it was given, so each round goes on from done; a call
// interrupted by a signal is simply repeated.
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
  // A bare file name has no parent part, and an empty path cannot be opened.
  return folder.empty() ? "." : folder;
}

// Temporary files are named after their target, this mark and six letters or digits.
constexpr std::string_view TEMPORARY_MARK = ".tmp-";
constexpr std::size_t TEMPORARY_LETTERS = 6;

// The mark and letters are matched from the end, so a suffix may stand after the target: for
// "save", both save.tmp-a1B2c3 and save.bak.tmp-a1B2c3 match, while save.tmp-a1 is too short.
bool IsTemporaryOf(std::string_view name, std::string_view target) {
  if (!name.starts_with(target) || name.size() < target.size() + TEMPORARY_MARK.size() + TEMPORARY_LETTERS)
    return false;
  const std::string_view letters = name.substr(name.size() - TEMPORARY_LETTERS);
  const std::string_view mark =
      name.substr(name.size() - TEMPORARY_LETTERS - TEMPORARY_MARK.size(), TEMPORARY_MARK.size());
  return mark == TEMPORARY_MARK && std::all_of(letters.begin(), letters.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c));
         });
}

// Makes a finished rename survive a power cut.
void SyncFolder(const std::string& folder) {
  // A failure here is not reported, because the change to the folder has already been made.
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes) {
  ReadResult result;
  // Moves result out, so a caller must return at once and not use result again.
  auto refuse = [&result](ReadResult::Status status, std::string error) {
    result.status = status;
    result.error = std::move(error);
    return std::move(result);
  };
  // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.Get() < 0) {
    // result starts as MISSING, so it goes back as it is, without an error text.
    if (errno == ENOENT) return result;
    // On Linux, opening a socket by its path gives ENXIO.
    if (errno == ENXIO) return refuse(ReadResult::Status::NOT_REGULAR, path + " is not a regular file");
    return refuse(ReadResult::Status::FAILED, ErrorText("cannot open", path));
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0)
    return refuse(ReadResult::Status::FAILED, ErrorText("cannot examine", path));
  if (S_ISDIR(info.st_mode)) return refuse(ReadResult::Status::FAILED, path + " is a folder");
  if (!S_ISREG(info.st_mode)) return refuse(ReadResult::Status::NOT_REGULAR, path + " is not a regular file");
  const auto tooLarge = [&] {
    return refuse(ReadResult::Status::TOO_LARGE,
                  path + " is larger than " + std::to_string(maxBytes) + " bytes");
  };
  if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge();
  // Only a hint that saves reallocations: reading goes on until read returns 0, whatever the size
  // was at first.
  result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[16384];
  // The bytes held never exceed maxBytes, so the subtraction below cannot wrap. With a limit of
  // 100 and 90 bytes held, a read of 11 is refused.
  while (true) {
    const ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      // A refused read hands back no partial content.
      result.bytes.clear();
      return refuse(ReadResult::Status::FAILED, ErrorText("cannot read", path));
    }
    if (got == 0) break;
    // The file may grow while it is read.
    if (static_cast<std::size_t>(got) > maxBytes - result.bytes.size()) {
      result.bytes.clear();
      return tooLarge();
    }
    result.bytes.insert(result.bytes.end(), chunk, chunk + got);
  }
  result.status = ReadResult::Status::OK;
  return result;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  // A missing file and a refused one both give nullopt, while an empty file gives an empty string.
  ReadResult read = ReadWholeFile(path);
  if (read.status != ReadResult::Status::OK) return std::nullopt;
  return std::string(read.bytes.begin(), read.bytes.end());
}

std::string PathForPeople(const std::string& path, const std::string& home) {
  if (home.empty() || home == "/") return path;
  // The closing slash makes only whole folder names count: with home /home/me, /home/me/x becomes
  // ~/x but /home/men/x stays as it is.
  const std::string prefix = home.back() == '/' ? home : home + "/";
  return path.starts_with(prefix) ? "~/" + path.substr(prefix.size()) : path;
}

bool IsDirectory(const std::string& path) {
  std::error_code error;
  // With an error code given, a path that cannot be examined counts as no folder instead of
  // throwing.
  return std::filesystem::is_directory(path, error);
}

Status PrepareFolder(const std::string& path) {
  // Trailing slashes must go, because the parent of "a/b/" would come out as "a/b" and not "a". A
  // lone "/" is kept.
  std::string folder = path;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (IsDirectory(folder)) return {};
  std::error_code code;
  const std::filesystem::path parent = std::filesystem::path(folder).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, code);
  if (code) return Fail("cannot create the folder " + parent.string() + ": " + code.message());
  // Another program may have made it in the meantime, which is just as good.
  if (::mkdir(folder.c_str(), S_IRWXU) != 0 && !(errno == EEXIST && IsDirectory(folder)))
    return Fail(errno == EEXIST ? folder + " is not a folder"
                                : ErrorText("cannot create the folder", folder));
  return {};
}

Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
  // A name of its own for every write: two writers never share a temporary,
  // and nothing left at one name can block the next write.
  std::string temporary = path + std::string(TEMPORARY_MARK) + std::string(TEMPORARY_LETTERS, 'X');
  // mkostemp writes the chosen letters into temporary itself, so from here on it names the real
  // file.
  FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.Get() < 0) return Fail(ErrorText("cannot create", temporary));
  auto fail = [&](const char* what) -> Status {
    // The message is built before unlink, which could change errno.
    Failure failure = Fail(ErrorText(what, temporary));
    ::unlink(temporary.c_str());
    return failure;
  };
  if (!WriteAll(fd.Get(), bytes)) return fail("cannot write");
  // The bytes must be on the disk before the rename, or a power cut could leave the new name on
  // incomplete content.
  if (::fsync(fd.Get()) != 0) return fail("cannot flush");
  // Some file systems report a failed write only at close, so this too is checked while the old
  // file still stands.
  if (!fd.Close()) return fail("cannot close");
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot rename");
  SyncFolder(FolderOf(path));
  return {};
}

void RemoveStrayTemporaries(const std::string& path) {
  const std::string target = std::filesystem::path(path).filename().string();
  std::error_code error;
  std::filesystem::directory_iterator entry(FolderOf(path), error);
  // An error on opening the folder or on moving to the next entry ends the clean-up quietly.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    const std::filesystem::path& found = entry->path();
    if (!IsTemporaryOf(found.filename().string(), target)) continue;
    std::error_code ignored;
    // symlink_status looks at the entry itself, so a link with a matching name is left alone.
    if (entry->symlink_status(ignored).type() != std::filesystem::file_type::regular) continue;
    ::unlink(found.c_str());
  }
}

Status RemoveFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Fail(ErrorText("cannot remove", path));
  SyncFolder(FolderOf(path));
  return {};
}

Status RenameFile(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return Fail(ErrorText("cannot rename", from));
  SyncFolder(FolderOf(to));
  return {};
}

}  // namespace vel::files
