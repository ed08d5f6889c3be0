/*
 * Formats the level number into the translated caption pattern and overwrites whatever the string
 * held before.
 */
#include "ui/LevelCaption.h"

#include "text/LocalizationManager.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"

namespace vel {

void WriteLevelCaption(std::string& out, int level) {
  const std::string args[] = {std::to_string(level)};
  out = FormatText(LocalizationManager::Instance().Get(text_keys::LEVEL_CAPTION), args);
}

}  // namespace vel
