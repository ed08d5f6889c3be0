#include "data/StorageManager.h"

#include <iostream>

#include "config/GameConfig.h"
#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "platform/Input.h"
#include "platform/files/Files.h"
#include "services/HardwareManager.h"

namespace vel {

namespace {

using Status = files::ReadResult::Status;

// The save file as it stands on disk: its bytes and the records read from them.
struct SaveFileState {
  files::ReadResult read;
  record_file::Contents contents;

  bool Exists() const { return read.status == Status::OK; }
  // Our writer never leaves an empty file, so one is the trace of a lost write.
  // Something that is no file of ours at all (a FIFO, a device, a huge file) is damage too.
  bool Damaged() const {
    return (Exists() && (!contents.whole || read.bytes.empty())) || read.status == Status::NOT_REGULAR ||
           read.status == Status::TOO_LARGE;
  }
};

SaveFileState ReadSaveFile() {
  SaveFileState state;
  state.read = files::ReadWholeFile(StorageManager::SaveFile, record_file::MAX_FILE_BYTES);
  if (state.Exists()) state.contents = record_file::Read(state.read.bytes, SaveCipher());
  return state;
}

const record_file::Record* FindRecord(const SaveFileState& state, const std::string& key) {
  for (const auto& record : state.contents.records) {
    if (record.key == key) return &record;
  }
  return nullptr;
}

void Report(const std::string& message) { std::cerr << "vellorin: " << message << '\n'; }

// Before a damaged file is first rewritten, it is kept beside it so the
// records after the damage are not lost for good. A file too large to read is
// moved aside whole rather than copied; what is no regular file holds nothing
// to keep and is simply replaced.
bool KeepDamagedCopy(const SaveFileState& state) {
  const std::string copy = StorageManager::GetDamagedCopyFile();
  std::string error;
  if (state.read.status == Status::NOT_REGULAR) {
    Report(state.read.error + "; a new save file replaces it");
    return true;
  }
  if (state.read.status == Status::TOO_LARGE) {
    if (!files::RenameFile(StorageManager::SaveFile, copy, error)) {
      Report(state.read.error + " and could not be moved aside (" + error + "); it is left as it is");
      return false;
    }
    Report(state.read.error + ", too large for a save file; moved it aside as " + copy);
    return true;
  }
  if (!files::WriteFileAtomically(copy, state.read.bytes, error)) {
    Report("the save file is damaged and no copy of it could be kept (" + error + "); it is left as it is");
    return false;
  }
  const std::string where = state.read.bytes.empty()
                                ? "it is empty"
                                : "damaged at byte " + std::to_string(state.contents.damageOffset);
  Report("the save file " + StorageManager::SaveFile + " could not be read whole (" + where +
         "); kept a copy as " + copy);
  return true;
}

// Writes the given records in their order, or removes the file when there are none.
void WriteRecords(const SaveFileState& state, std::vector<std::uint8_t> file, const std::string& skippedKey) {
  if (state.Damaged() && !KeepDamagedCopy(state)) return;
  for (const auto& record : state.contents.records) {
    if (record.key == skippedKey) continue;
    const auto begin = state.read.bytes.begin() + static_cast<std::ptrdiff_t>(record.offset);
    file.insert(file.end(), begin, begin + static_cast<std::ptrdiff_t>(record.size));
  }
  std::string error;
  const bool written = file.empty() ? files::RemoveFile(StorageManager::SaveFile, error)
                                    : files::WriteFileAtomically(StorageManager::SaveFile, file, error);
  if (!written) Report("could not write the save file: " + error);
}

}  // namespace

void StorageManager::Init() {
  initialized = false;
  const std::string internal = HardwareManager::GetAndroidInternalPath();
  const std::string name(GameConfig::SAVE_FILE_NAME);
  if (!internal.empty() && files::IsDirectory(internal + "/")) {
    SaveFile = internal + "/" + name;
  } else {
    SaveFile = Application::persistentDataPath + "/" + name;
  }
  SaveFolder = Application::persistentDataPath + "/";
}

void StorageManager::Start() {
  initialized = true;
  OnStorageManagerInitialized.Raise();
}

bool StorageManager::Has(const std::string& key) const {
  if (SaveFileData) return SaveFileData->contains(key);
  return FindRecord(ReadSaveFile(), key) != nullptr;
}

std::optional<SaveValue> StorageManager::Find(const std::string& key) const {
  if (SaveFileData) {
    if (auto it = SaveFileData->find(key); it != SaveFileData->end()) return it->second;
  }
  const SaveFileState state = ReadSaveFile();
  if (const auto* record = FindRecord(state, key)) return record->value;
  return std::nullopt;
}

void StorageManager::Save(const std::string& key, const SaveValue& value) {
  const SaveFileState state = ReadSaveFile();
  if (state.read.status == Status::FAILED) {
    // A file that exists but cannot be read is never replaced blindly.
    Report("save skipped: " + state.read.error);
    return;
  }
  std::vector<std::uint8_t> file;
  record_file::Append(file, key, value, SaveCipher());
  WriteRecords(state, std::move(file), key);
}

void StorageManager::Delete(const std::string& key) {
  const SaveFileState state = ReadSaveFile();
  if (FindRecord(state, key)) WriteRecords(state, {}, key);
}

void StorageManager::LoadSaveFile() {
  const SaveFileState state = ReadSaveFile();
  if (!state.Exists()) return;
  SaveFileData.emplace();
  for (auto& record : state.contents.records) SaveFileData->emplace(record.key, record.value);
}

}  // namespace vel
