#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "data/SaveValue.h"
#include "framework/GenericSingleton.h"
#include "platform/Event.h"
#include "platform/Result.h"

namespace vel {

// The game's only persistent store: typed values under string keys in one
// encrypted record file. Every save rewrites the whole file, replacing it
// atomically. A damaged file is read up to the damage and a copy of it is
// kept beside it before it is first rewritten.
class StorageManager : public GenericSingleton<StorageManager> {
 public:
  static inline Event<> OnStorageManagerInitialized;

  static inline std::string SaveFolder;
  static inline std::string SaveFile;
  // The read cache: present only between LoadSaveFile and ClearLoadedSaveFileData.
  std::optional<std::map<std::string, SaveValue>> SaveFileData;

  static const std::string& GetSaveFolder() { return SaveFolder; }
  static const std::string& GetSaveFile() { return SaveFile; }
  // Where a damaged save file is copied before it is first rewritten.
  static std::string GetDamagedCopyFile() { return SaveFile + ".damaged"; }

  // Whether a value of any type is stored under key: the type is not part of the key.
  bool Has(const std::string& key) const;

  std::int32_t LoadInt(const std::string& key) const { return Load<std::int32_t>(key).value_or(0); }
  std::int64_t LoadLong(const std::string& key) const { return Load<std::int64_t>(key).value_or(0); }
  std::uint64_t LoadULong(const std::string& key) const { return Load<std::uint64_t>(key).value_or(0); }
  float LoadFloat(const std::string& key) const { return Load<float>(key).value_or(0.0f); }
  bool LoadBool(const std::string& key) const { return Load<bool>(key).value_or(false); }
  std::string LoadString(const std::string& key) const { return Load<std::string>(key).value_or(""); }
  glm::vec3 LoadVector3(const std::string& key) const {
    return Load<glm::vec3>(key).value_or(glm::vec3(0.0f));
  }
  // No list (nullopt) when the key is absent.
  std::optional<BoolList> LoadList(const std::string& key) const { return Load<BoolList>(key); }

  void SaveInt(const std::string& key, std::int32_t value) { SaveAs<std::int32_t>(key, value); }
  void SaveLong(const std::string& key, std::int64_t value) { SaveAs<std::int64_t>(key, value); }
  void SaveULong(const std::string& key, std::uint64_t value) { SaveAs<std::uint64_t>(key, value); }
  void SaveFloat(const std::string& key, float value) { SaveAs<float>(key, value); }
  void SaveBool(const std::string& key, bool value) { SaveAs<bool>(key, value); }
  void SaveString(const std::string& key, const std::string& value) { SaveAs<std::string>(key, value); }
  void SaveVector3(const std::string& key, glm::vec3 value) { SaveAs<glm::vec3>(key, value); }
  void SaveList(const std::string& key, const BoolList& value) { SaveAs<BoolList>(key, value); }

  // Saves every key in order in one write of the file, which ends up the same
  // as after saving them one by one: the last key stands first.
  void SaveBatch(const std::vector<std::pair<std::string, SaveValue>>& entries);

  // While one is alive, saves wait and reach the file in one write when the
  // last one ends, the file then as if they had been made one by one. Reads
  // in between see them.
  class WriteTogether {
   public:
    explicit WriteTogether(StorageManager& store);
    ~WriteTogether();
    WriteTogether(const WriteTogether&) = delete;
    WriteTogether& operator=(const WriteTogether&) = delete;

   private:
    StorageManager& store;
  };

  void Delete(const std::string& key);
  void LoadSaveFile();
  void ClearLoadedSaveFileData() { SaveFileData.reset(); }
  // Whether this store has met a damaged save file that still held readable
  // records: those were kept, whatever stood after the damage was lost. It
  // stays so after the file has been rewritten whole.
  bool HasSalvagedDamagedFile() const { return salvagedDamagedFile; }

 protected:
  void Init() override;
  void Start() override;

 private:
  std::optional<SaveValue> Find(const std::string& key) const;
  void Save(const std::string& key, const SaveValue& value);
  void Write(const std::vector<std::pair<std::string, SaveValue>>& entries);
  void WriteHeld();
  void ReportRefusal(const Status& written);

  bool refusalReported = false;
  int writesHeld = 0;
  std::vector<std::pair<std::string, SaveValue>> heldWrites;
  // Noted by every read, the reads of const operations too.
  mutable bool salvagedDamagedFile = false;

  template <class T>
  void SaveAs(const std::string& key, const T& value) {
    Save(key, SaveValue(std::in_place_type<T>, value));
  }

  template <class T>
  std::optional<T> Load(const std::string& key) const {
    const std::optional<SaveValue> found = Find(key);
    if (found && std::holds_alternative<T>(*found)) return std::get<T>(*found);
    return std::nullopt;
  }
};

}  // namespace vel
