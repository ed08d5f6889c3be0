/*
 * Gathers the saved values a run starts from into a list of keys and values, and writes such a
 * list back as a save file. GatherStartValues reads the save file first and then lays the values
 * in memory over it, so the order matters: the later value wins. Both directions go through
 * record_file with the same SaveCipher.
 */
#include "app/replay/StartValues.h"

#include <algorithm>

#include "config/GameConfig.h"
#include "data/DataManager.h"
#include "data/RecordFile.h"
#include "data/SaveCipher.h"
#include "data/SaveKeys.h"
#include "data/StorageManager.h"
#include "platform/files/Files.h"

namespace vel {

namespace {

// Replaces the value in place when the key is there and appends it otherwise, so a key from the
// file does not get a second entry.
void Put(StartValues& values, const std::string& key, SaveValue value) {
  auto found =
      std::find_if(values.begin(), values.end(), [&key](const auto& entry) { return entry.first == key; });
  if (found != values.end()) {
    found->second = std::move(value);
  } else {
    values.emplace_back(key, std::move(value));
  }
}

void Drop(StartValues& values, const std::string& key) {
  std::erase_if(values, [&key](const auto& entry) { return entry.first == key; });
}

}  // namespace

StartValues GatherStartValues() {
  StartValues values;
  if (StorageManager::Exists()) {
    const files::ReadResult file =
        files::ReadWholeFile(StorageManager::GetSaveFile(), record_file::MAX_FILE_BYTES);
    // A save file that cannot be read is no error here: the list then starts empty and is filled
    // from memory alone.
    if (file.status == files::ReadResult::Status::OK) {
      for (record_file::Record& record : record_file::Read(file.bytes, SaveCipher()).records)
        values.emplace_back(std::move(record.key), std::move(record.value));
    }
  }
  if (!DataManager::Exists()) return values;
  const DataManager& data = DataManager::Instance();
  namespace k = save_keys;
  // What the run reads that the player data keeps in memory until the next save-all.
  Put(values, k::TOTAL_PLAYER_GAMES, data.GetTotalPlayedGames());
  Put(values, k::MUSIC_ENABLED, data.GetSettingsMusicEnabled());
  Put(values, k::SOUND_ENABLED, data.GetSettingsSoundEnabled());
  Put(values, k::VIBRATION_ENABLED, data.GetSettingsVibrationEnabled());
  Put(values, k::NOTIFICATIONS_ENABLED, data.GetSettingsNotificationsEnabled());
  for (const Wallet& wallet : data.playerWallets) {
    // The key is the prefix, the separator and the currency's number, and it must match the save
    // file's own for Put to replace the old amount.
    const std::string key = std::string(GameConfig::SAVE_WALLET_PREFIX) +
                            std::string(GameConfig::SAVE_SEPARATOR) +
                            std::to_string(static_cast<int>(wallet.currency));
    Put(values, key, wallet.amount);
  }
  return values;
}

Status WriteStartSave(const std::string& folder, const StartValues& values) {
  StartValues adjusted = values;
  const auto bootups = std::find_if(adjusted.begin(), adjusted.end(),
                                    [](const auto& entry) { return entry.first == save_keys::BOOTUPS; });
  // A count of 5 is written as 4, and the start that reads it makes it 5 again. A count of 1, a
  // missing one or one of another type takes the other branch.
  if (bootups != adjusted.end() && std::holds_alternative<std::int32_t>(bootups->second) &&
      std::get<std::int32_t>(bootups->second) > 1) {
    bootups->second = std::get<std::int32_t>(bootups->second) - 1;
  } else {
    // The run was played on the first start: so is its replay.
    Drop(adjusted, save_keys::BOOTUPS);
    Drop(adjusted, save_keys::PREVIOUS_BOOTUP_TIME);
  }
  std::vector<std::uint8_t> file;
  for (const auto& [key, value] : adjusted) record_file::Append(file, key, value, SaveCipher());
  return files::WriteFileAtomically(folder + "/" + std::string(GameConfig::SAVE_FILE_NAME), file);
}

}  // namespace vel
