#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GenericSingleton.h"

namespace vel {

// Turns text keys into the text of the player's language. The table comes from
// the "text-translations" asset; the language index is kept in the save file.
class LocalizationManager : public GenericSingleton<LocalizationManager> {
 public:
  static constexpr std::string_view MISSING = "< MISSING >";
  static constexpr std::string_view TABLE_ASSET = "text-translations";

  int activeLanguage = 0;
  std::vector<std::string> languages;
  std::vector<std::map<std::string, std::string, std::less<>>> translations;

  // The text of key in the active language, or MISSING.
  std::string Get(std::string_view key) const;
  void SetActiveLanguage(int languageIndex);
  int GetActiveLanguage() const { return activeLanguage; }
  // Empty when the table has no language of that index.
  std::string GetActiveLanguageName() const;
  const std::vector<std::string>& GetLanguages() const { return languages; }

  // Replaces the table with one parsed from text (the asset's content).
  void LoadTable(std::string_view text);
  // The same from a file; a missing or unreadable file leaves the table empty.
  void LoadTableFile(const std::string& path);

 protected:
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnStorageManagerInitialized();
};

}  // namespace vel
