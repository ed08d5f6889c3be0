#include "data/StorageManager.h"

#include <iostream>
#include <set>

#include "config/GameConfig.h"
#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "platform/Input.h"
#include "platform/files/Files.h"

namespace vel {

namespace {

using ReadStatus = files::ReadResult::Status;

// The save file as it stands on disk: its bytes and the records read from them.
struct SaveFileState {
  files::ReadResult read;
  record_file::Contents contents;

  bool Exists() const { return read.status == ReadStatus::OK; }
  // Our writer never leaves an empty file, so one is the trace of a lost write.
  // Something that is no file of ours at all (a FIFO, a device, a huge file) is damage too.
  bool Damaged() const {
    return (Exists() && (!contents.whole || read.bytes.empty())) || read.status == ReadStatus::NOT_REGULAR ||
           read.status == ReadStatus::TOO_LARGE;
  }
};

// Reads the file and notes in salvaged when it is damaged but held records.
SaveFileState ReadSaveFile(bool& salvaged) {
  SaveFileState state;
  state.read = files::ReadWholeFile(StorageManager::SaveFile, record_file::MAX_FILE_BYTES);
  if (state.Exists()) state.contents = record_file::Read(state.read.bytes, SaveCipher());
  if (state.Damaged() && !state.contents.records.empty()) salvaged = true;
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
// to keep and is simply replaced. Fails with why the file must not be rewritten.
Status KeepDamagedCopy(const SaveFileState& state) {
  const std::string copy = StorageManager::GetDamagedCopyFile();
  if (state.read.status == ReadStatus::NOT_REGULAR) return {};
  if (state.read.status == ReadStatus::TOO_LARGE) {
    if (Status moved = files::RenameFile(StorageManager::SaveFile, copy); !moved.Ok())
      return Fail(state.read.error + " and cannot be moved aside (" + moved.Reason() + ")");
    Report(state.read.error + ", too large for a save file; moved it aside as " + copy);
    return {};
  }
  if (Status kept = files::WriteFileAtomically(copy, state.read.bytes); !kept.Ok())
    return Fail("the save file is damaged and no copy of it can be kept (" + kept.Reason() + ")");
  const std::string where = state.read.bytes.empty()
                                ? "it is empty"
                                : "damaged at byte " + std::to_string(state.contents.damageOffset);
  Report("the save file " + StorageManager::SaveFile + " could not be read whole (" + where +
         "); kept a copy as " + copy);
  return {};
}

// Writes file followed by the stored records whose keys are not replaced, in
// their order, or removes the file when that leaves nothing; or says why it
// could not be written.
Status WriteRecords(const SaveFileState& state, std::vector<std::uint8_t> file,
                    const std::set<std::string>& replaced) {
  // A file that exists but cannot be read is never replaced blindly.
  if (state.read.status == ReadStatus::FAILED) return Fail(state.read.error);
  if (state.Damaged()) {
    if (Status kept = KeepDamagedCopy(state); !kept.Ok()) return kept;
  }
  for (const auto& record : state.contents.records) {
    if (replaced.contains(record.key)) continue;
    const auto begin = state.read.bytes.begin() + static_cast<std::ptrdiff_t>(record.offset);
    file.insert(file.end(), begin, begin + static_cast<std::ptrdiff_t>(record.size));
  }
  Status written = file.empty() ? files::RemoveFile(StorageManager::SaveFile)
                                : files::WriteFileAtomically(StorageManager::SaveFile, file);
  if (!written.Ok()) return written;
  if (state.read.status == ReadStatus::NOT_REGULAR)
    Report(state.read.error + "; replaced it by a new save file");
  return {};
}

}  // namespace

void StorageManager::Init() {
  initialized = false;
  // The desktop has no separate internal files folder: the save sits in the data folder.
  SaveFolder = Application::persistentDataPath + "/";
  SaveFile = SaveFolder + std::string(GameConfig::SAVE_FILE_NAME);
}

void StorageManager::Start() {
  initialized = true;
  OnStorageManagerInitialized.Raise();
}

bool StorageManager::Has(const std::string& key) const {
  for (const auto& held : heldWrites) {
    if (held.first == key) return true;
  }
  if (SaveFileData) return SaveFileData->contains(key);
  return FindRecord(ReadSaveFile(salvagedDamagedFile), key) != nullptr;
}

std::optional<SaveValue> StorageManager::Find(const std::string& key) const {
  for (auto held = heldWrites.rbegin(); held != heldWrites.rend(); ++held) {
    if (held->first == key) return held->second;
  }
  if (SaveFileData) {
    if (auto it = SaveFileData->find(key); it != SaveFileData->end()) return it->second;
  }
  const SaveFileState state = ReadSaveFile(salvagedDamagedFile);
  if (const auto* record = FindRecord(state, key)) return record->value;
  return std::nullopt;
}

void StorageManager::Save(const std::string& key, const SaveValue& value) { SaveBatch({{key, value}}); }

void StorageManager::SaveBatch(const std::vector<std::pair<std::string, SaveValue>>& entries) {
  if (entries.empty()) return;
  if (writesHeld > 0) {
    heldWrites.insert(heldWrites.end(), entries.begin(), entries.end());
    return;
  }
  Write(entries);
}

void StorageManager::Write(const std::vector<std::pair<std::string, SaveValue>>& entries) {
  const SaveFileState state = ReadSaveFile(salvagedDamagedFile);
  // Saved one by one, each key would move to the front: the last one stands first.
  std::vector<std::uint8_t> file;
  std::set<std::string> saved;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (saved.insert(entry->first).second)
      record_file::Append(file, entry->first, entry->second, SaveCipher());
  }
  ReportRefusal(WriteRecords(state, std::move(file), saved));
}

void StorageManager::WriteHeld() {
  if (heldWrites.empty()) return;
  std::vector<std::pair<std::string, SaveValue>> held;
  held.swap(heldWrites);
  Write(held);
}

StorageManager::WriteTogether::WriteTogether(StorageManager& store) : store(store) { ++store.writesHeld; }

StorageManager::WriteTogether::~WriteTogether() {
  if (--store.writesHeld == 0) store.WriteHeld();
}

void StorageManager::Delete(const std::string& key) {
  // A delete comes after the saves before it.
  WriteHeld();
  const SaveFileState state = ReadSaveFile(salvagedDamagedFile);
  if (FindRecord(state, key)) ReportRefusal(WriteRecords(state, {}, {key}));
}

void StorageManager::ReportRefusal(const Status& written) {
  // A folder that cannot be written to refuses every save: one line says so,
  // until a save gets through again.
  if (!written.Ok() && !refusalReported)
    Report("cannot save: " + written.Reason() + "; the game goes on unsaved");
  refusalReported = !written.Ok();
}

void StorageManager::LoadSaveFile() {
  const SaveFileState state = ReadSaveFile(salvagedDamagedFile);
  if (!state.Exists()) return;
  SaveFileData.emplace();
  for (auto& record : state.contents.records) SaveFileData->emplace(record.key, record.value);
}

}  // namespace vel
