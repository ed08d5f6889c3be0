#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vel::files {

struct ReadResult {
  enum class Status { OK, MISSING, FAILED };
  Status status = Status::MISSING;
  std::vector<std::uint8_t> bytes;
  std::string error;  // why FAILED
};

// Reads a whole file into memory.
ReadResult ReadWholeFile(const std::string& path);
// The file's text, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::string& path);

bool IsDirectory(const std::string& path);

// Replaces path with bytes so that a crash or a full disk leaves either the old
// or the new content, never a mix: the bytes go to a temporary file in the same
// folder, readable by the owner only, which is flushed to the disk and then
// renamed over path. On failure path is untouched and error says why.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);

// Removes a file; a missing file counts as removed.
bool RemoveFile(const std::string& path, std::string& error);

}  // namespace vel::files
