#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Result.h"

namespace vel::files {

struct ReadResult {
  enum class Status {
    OK,
    MISSING,
    FAILED,       // exists but cannot be read (rights, a folder, a failing disk)
    NOT_REGULAR,  // a FIFO, a device, a socket: never read
    TOO_LARGE,    // a regular file over the reader's limit: never read
  };
  Status status = Status::MISSING;
  std::vector<std::uint8_t> bytes;
  std::string error;  // why it was not read, for every status but OK and MISSING
};

// Reads a whole regular file of at most maxBytes into memory. Anything else is
// refused without waiting on it, so a FIFO or a device at path never blocks.
ReadResult ReadWholeFile(const std::string& path,
                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// The file's text, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

bool IsDirectory(const std::string& path);

// The path as a person reads it: under the home folder it starts with "~/".
std::string PathForPeople(const std::string& path, const std::string& home);

// Creates the folder, and any missing parents, readable by the owner only. A
// folder that already exists is used as it is: its rights are never changed.
Status PrepareFolder(const std::string& path);

// Replaces path with bytes so that a crash or a full disk leaves either the old
// or the new content, never a mix: the bytes go to a temporary file of a name
// of its own in the same folder, readable by the owner only, which is flushed
// to the disk and then renamed over path. On failure path is untouched.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Removes the temporary files that writes to path, or to files named after it
// (path + suffix), left behind when the program was killed mid-write. Only
// regular files of the temporary names are touched; call it only while no
// other program can be writing there.
void RemoveStrayTemporaries(const std::string& path);

// Removes a file; a missing file counts as removed.
Status RemoveFile(const std::string& path);

// Renames a file within its file system, replacing what stands at to.
Status RenameFile(const std::string& from, const std::string& to);

}  // namespace vel::files
