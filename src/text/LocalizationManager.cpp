/*
 * Loads the translation table at Init and answers lookups from one map per language. The active
 * language is 0 until storage is ready, when the saved index replaces it and the manager counts as
 * initialized. languages and translations are both indexed by activeLanguage, so they must be
 * replaced together, as LoadTable does.
 */
#include "text/LocalizationManager.h"

#include <iostream>

#include "data/SaveKeys.h"
#include "data/StorageManager.h"
#include "framework/AnalyticsReport.h"
#include "platform/files/AssetFolder.h"
#include "platform/files/Files.h"
#include "text/TranslationTable.h"

namespace vel {

void LocalizationManager::Init() {
  activeLanguage = 0;
  const std::string path = files::AssetFolder() + "/" + std::string(TABLE_ASSET);
  LoadTableFile(path);
  // Without its table the game shows bare text keys: say where it looked.
  if (languages.empty()) std::cerr << "vellorin: cannot read the game's texts at " << path << '\n';
}

void LocalizationManager::LoadTableFile(const std::string& path) {
  LoadTable(files::ReadTextFile(path).value_or(""));
}

void LocalizationManager::LoadTable(std::string_view text) {
  TranslationTable table = ParseTranslationTable(text);
  languages = std::move(table.languages);
  translations = std::move(table.translations);
}

void LocalizationManager::OnEnable() {
  StorageManager::OnStorageManagerInitialized.Add(this, [this] { OnStorageManagerInitialized(); });
}

void LocalizationManager::OnDisable() { StorageManager::OnStorageManagerInitialized.Remove(this); }

void LocalizationManager::OnStorageManagerInitialized() {
  const StorageManager& store = StorageManager::Instance();
  if (store.Has(save_keys::LANGUAGE)) {
    // Assigned directly, so an ordinary start neither writes the save nor reports a language
    // change; the first start goes through SetActiveLanguage and does both.
    activeLanguage = store.LoadInt(save_keys::LANGUAGE);
  } else {
    SetActiveLanguage(0);
  }
  initialized = true;
}

std::string LocalizationManager::Get(std::string_view key) const {
  // A stored index beyond the table's languages reads as missing texts.
  if (activeLanguage < 0 || static_cast<std::size_t>(activeLanguage) >= translations.size())
    return std::string(MISSING);
  const auto& texts = translations[static_cast<std::size_t>(activeLanguage)];
  // The maps compare with std::less<>, so the view is looked up without building a string.
  const auto found = texts.find(key);
  // An empty translation counts as missing, so a gap in the table is visible on screen.
  if (found == texts.end() || found->second.empty()) return std::string(MISSING);
  return found->second;
}

// Takes the index unchecked: with two languages, index 5 makes Get answer MISSING. Labels already
// filled keep their text until Localize refreshes them.
void LocalizationManager::SetActiveLanguage(int languageIndex) {
  activeLanguage = languageIndex;
  StorageManager::Instance().SaveInt(save_keys::LANGUAGE, languageIndex);
  AnalyticsReport::Report(ANALYTICS_EVENT::Settings_Language_Activated);
}

std::string LocalizationManager::GetActiveLanguageName() const {
  if (activeLanguage < 0 || static_cast<std::size_t>(activeLanguage) >= languages.size()) return {};
  return languages[static_cast<std::size_t>(activeLanguage)];
}

}  // namespace vel
