/*
 * Builds the credits page's text, each section a bold translated heading with one line for each
 * entry of its table, so crediting another library or font takes only a new entry there.
 */
#include "ui/screens/CreditsText.h"

#include "BuildSettings.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "ui/MenuActions.h"

namespace vel {

using menu_actions::Localized;

namespace {

void AddSection(std::string& text, std::string_view headingKey, const auto& lines) {
  // A blank line parts two sections; the first gets none.
  if (!text.empty()) text += "\n\n";
  text += "<b>" + Localized(headingKey) + "</b>";
  for (const CreditLine& line : lines) {
    text += '\n';
    text += line.name;
    text += " \xE2\x80\x94 ";
    text += line.licence;
  }
}

}  // namespace

std::string CreditsHeader() {
  const std::string version[] = {VELLORIN_VERSION};
  return FormatText(Localized(text_keys::VERSION), version) + "\n" + Localized(text_keys::CREDITS_TEXT);
}

std::string CreditsList() {
  std::string text;
  AddSection(text, text_keys::LIBRARIES, CREDITED_LIBRARIES);
  AddSection(text, text_keys::FONTS, CREDITED_FONTS);
  return text;
}

}  // namespace vel
