/*
 * Follows a text from the tab-separated table to a label: parsing into one map of key to text per
 * language, lookup in the active language, the Localize component and the filling of placeholders.
 * The parser tests use small tables written in place, the LocalizationManager tests start from the
 * shipped table and a store, and the asset tests hold the shipped file itself to the keys in
 * text_keys::ALL. A table is a header line, one ignored line, then entries from the third line on.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../data/SaveTestSupport.h"
#include "../data/StoreFixture.h"
#include "data/StorageManager.h"
#include "platform/Input.h"
#include "platform/ui/Canvas.h"
#include "text/LocalizationManager.h"
#include "text/Localize.h"
#include "text/TextFormat.h"
#include "text/TextKeys.h"
#include "text/TranslationTable.h"

namespace vel {
namespace {

constexpr std::string_view MISSING = LocalizationManager::MISSING;

// The second line has the same key as the entry below and all four cells, so only its position
// marks it as no entry. The key and note columns come before the languages and are not counted
// among them.
TEST(TranslationTableTest, TheHeaderNamesTheLanguagesInColumnOrder) {
  const TranslationTable table = ParseTranslationTable(
      "KEY\tNOTE\tEnglish\tDeutsch\n"
      "K\tnot an entry\tnever\tnie\n"
      "K\tnote\tT0\tT1\n");
  EXPECT_EQ((std::vector<std::string>{"English", "Deutsch"}), table.languages);
  // Fatal on a wrong size, because the next lines index into the vector.
  ASSERT_EQ(2u, table.translations.size());
  EXPECT_EQ("T0", table.translations[0].at("K"));
  EXPECT_EQ("T1", table.translations[1].at("K"));
}

// One table covers the cell rules: spaces and the carriage return of a CRLF ending are trimmed, a
// line with three cells under a header of four is dropped, and so is a line whose key is empty.
TEST(TranslationTableTest, CellsAreTrimmedAndShortOrKeylessLinesSkipped) {
  const TranslationTable table = ParseTranslationTable(
      " KEY \t NOTE \t English \t Deutsch \r\n"
      "ignored\r\n"
      " GREETING\t\t Hello \t Hallo\r\n"
      "SHORT\tnote\tonly one\r\n"
      "\tnote\tno key\tkein Schlüssel\n"
      "\n"
      "EMPTY\tnote\t\tLeer\n"
      "LAST\tnote\tEnd\tEnde");
  EXPECT_EQ((std::vector<std::string>{"English", "Deutsch"}), table.languages);
  const auto& english = table.translations[0];
  EXPECT_EQ("Hello", english.at("GREETING"));
  EXPECT_EQ("Hallo", table.translations[1].at("GREETING"));
  EXPECT_FALSE(english.contains("SHORT"));
  EXPECT_FALSE(english.contains(""));
  // An empty cell is not a short line: the entry is kept with an empty text, and the lookup
  // decides later what to make of it.
  EXPECT_EQ("", english.at("EMPTY"));
  EXPECT_EQ("Ende", table.translations[1].at("LAST")) << "the last line needs no line feed";
}

// Bad input still returns a table, and translations has one map for each language even when there
// are none.
TEST(TranslationTableTest, BrokenTablesGiveNoLanguagesOrNoEntries) {
  struct Case {
    const char* name;
    const char* text;
    std::size_t languages;
  };
  // The last case still splits at its tabs: three of them in the first line make four cells, and
  // the two after the key and note columns count as languages.
  for (const Case& c : {Case{"empty", "", 0}, Case{"header only", "KEY\tNOTE\tEnglish", 1},
                        Case{"no language columns", "KEY\tNOTE\nskip\nK\tn\n", 0},
                        Case{"one cell per line", "KEY\nskip\nK\n", 0},
                        Case{"not text at all", "\x01\x02\xff\xfe\t\t\t\n\n\n\t", 2}}) {
    SCOPED_TRACE(c.name);
    const TranslationTable table = ParseTranslationTable(c.text);
    EXPECT_EQ(c.languages, table.languages.size());
    EXPECT_EQ(table.languages.size(), table.translations.size());
  }
}

// Calling Start twice in one test plays two launches over one store, which shows what was kept
// between them.
class LocalizationManagerTest : public test::StoreFixture {
 protected:
  // A start of the app with the shipped table.
  LocalizationManager& Start() { return StartWithStore<LocalizationManager>("Localization"); }
};

TEST_F(LocalizationManagerTest, FirstStartChoosesTheFirstLanguageAndSavesIt) {
  LocalizationManager& localization = Start();
  EXPECT_EQ(0, localization.GetActiveLanguage());
  EXPECT_EQ("English", localization.GetActiveLanguageName());
  // Read back through a StorageManager of the test's own, not through the manager that saved it.
  StorageManager store;
  EXPECT_TRUE(store.Has("settingsLanguage"));
  EXPECT_EQ(0, store.LoadInt("settingsLanguage"));
}

TEST_F(LocalizationManagerTest, SwitchingLanguageChangesGetAndIsRestoredNextStart) {
  LocalizationManager& localization = Start();
  const std::vector<std::string>& languages = localization.GetLanguages();
  ASSERT_GE(languages.size(), 3u);
  EXPECT_EQ("Settings", localization.Get("SETTINGS"));
  // A language's index is its place among the header's languages. Looking it up by name lets the
  // columns after English move without breaking the test.
  const auto german = std::find(languages.begin(), languages.end(), "Deutsch") - languages.begin();
  localization.SetActiveLanguage(static_cast<int>(german));
  EXPECT_EQ("Einstellungen", localization.Get("SETTINGS"));
  EXPECT_EQ("Deutsch", localization.GetActiveLanguageName());

  LocalizationManager& again = Start();
  EXPECT_EQ(german, again.GetActiveLanguage());
  EXPECT_EQ("Einstellungen", again.Get("SETTINGS"));
}

// Get has one answer, MISSING, for an unknown key, an empty text and an active language outside
// the table, so callers get a text in each of these cases.
TEST_F(LocalizationManagerTest, MissingKeysEmptyTextsAndBrokenTablesReadAsMissing) {
  LocalizationManager& localization = Start();
  EXPECT_EQ(MISSING, localization.Get("NO_SUCH_KEY"));
  EXPECT_EQ(MISSING, localization.Get(""));

  // Replaces the shipped table by one with two languages, where HALF has a text in A and an empty
  // cell in B.
  localization.LoadTable("KEY\tNOTE\tA\tB\nskip\nHALF\tn\tonly A\t\n");
  EXPECT_EQ("only A", localization.Get("HALF"));
  // Writing the field goes past SetActiveLanguage, so the lookup itself has to cope with whatever
  // index it finds.
  localization.activeLanguage = 1;
  EXPECT_EQ(MISSING, localization.Get("HALF"));
  // A stored index the table does not have.
  localization.activeLanguage = 7;
  EXPECT_EQ(MISSING, localization.Get("HALF"));
  EXPECT_EQ("", localization.GetActiveLanguageName());
  localization.activeLanguage = -1;
  EXPECT_EQ(MISSING, localization.Get("HALF"));

  // Each load must discard the table before it: if HALF survived from the first one, index 0 would
  // still find "only A".
  for (const char* broken : {"", "KEY\tNOTE\nskip\nHALF\tn\n", "HALF"}) {
    localization.LoadTable(broken);
    localization.activeLanguage = 0;
    EXPECT_EQ(MISSING, localization.Get("HALF")) << broken;
  }
  // An absent file gives no languages. After an empty one the lookup and the language name still
  // answer, with MISSING and an empty string.
  localization.LoadTableFile(folder.File("no-such-table"));
  EXPECT_TRUE(localization.GetLanguages().empty());
  EXPECT_EQ(MISSING, localization.Get("SETTINGS"));
  test::WriteBytes(folder.File("empty-table"), {});
  localization.LoadTableFile(folder.File("empty-table"));
  EXPECT_EQ(MISSING, localization.Get("SETTINGS"));
  EXPECT_EQ("", localization.GetActiveLanguageName());
}

TEST_F(LocalizationManagerTest, LocalizeFillsItsLabelWhenEnabledAndOnRefresh) {
  LocalizationManager& localization = Start();
  SceneObject& object = SceneObject::Create("Title");
  // Inactive while the components are added and wired, so that Localize is enabled only once its
  // label and key are set.
  object.SetActive(false);
  Text& label = object.AddComponent<Text>();
  Localize& localize = object.AddComponent<Localize>();
  localize.label = &label;
  localize.key = "SETTINGS";
  object.SetActive(true);
  EXPECT_EQ("Settings", label.text);

  localization.SetActiveLanguage(1);
  EXPECT_EQ("Settings", label.text) << "texts change on the next enable or refresh";
  localize.Refresh();
  EXPECT_EQ(localization.Get("SETTINGS"), label.text);
  // The check above would also pass if language 1 read "Settings"; this one proves that the text
  // changed.
  EXPECT_NE("Settings", label.text);

  // Without a key, Refresh leaves the label's text alone instead of writing MISSING over it.
  localize.key.clear();
  label.text = "kept";
  localize.Refresh();
  EXPECT_EQ("kept", label.text);
}

// Walks text_keys::ALL, so a key added there needs a text in each language column of the shipped
// table before this passes.
TEST(TranslationAssetTest, EveryKeyTheGameAsksForHasATextInEveryLanguage) {
  const auto text = files::ReadTextFile(std::string(VELLORIN_SOURCE_DIR) + "/assets/text-translations");
  ASSERT_TRUE(text.has_value());
  const TranslationTable table = ParseTranslationTable(*text);
  ASSERT_GE(table.languages.size(), 3u);
  EXPECT_EQ("English", table.languages[0]);
  for (const char* language : {"Deutsch", "Español"}) {
    EXPECT_NE(table.languages.end(), std::find(table.languages.begin(), table.languages.end(), language));
  }
  for (std::size_t i = 0; i < table.languages.size(); ++i) {
    for (const std::string_view key : text_keys::ALL) {
      const auto found = table.translations[i].find(key);
      // An entry with an empty text fails too, because the lookup would show it as MISSING.
      EXPECT_TRUE(found != table.translations[i].end() && !found->second.empty())
          << key << " has no text in " << table.languages[i];
    }
  }
}

TEST(TranslationAssetTest, KeysAreUniqueAndFormatsKeepTheirPlaceholders) {
  const auto text = files::ReadTextFile(std::string(VELLORIN_SOURCE_DIR) + "/assets/text-translations");
  ASSERT_TRUE(text.has_value());
  // Duplicates are looked for in the raw lines, because a parsed map holds one entry per key and
  // would hide them.
  std::set<std::string> seen;
  std::size_t start = text->find('\n', text->find('\n') + 1) + 1;  // past the header and the ignored line
  while (start < text->size()) {
    const std::size_t end = text->find('\n', start);
    const std::string key = text->substr(start, text->find('\t', start) - start);
    EXPECT_TRUE(seen.insert(key).second) << "duplicate key " << key;
    // The last line may have no line feed; end is then npos, and moving start to the size ends the
    // loop.
    start = end == std::string::npos ? text->size() : end + 1;
  }
  const TranslationTable table = ParseTranslationTable(*text);
  // Markers a translation would hardly contain by itself, so finding "#0#" in the result shows
  // that the text had a {0}. SHARE_SCORE must keep both placeholders, GET_MORE just the first.
  const std::vector<std::string> args{"#0#", "#1#"};
  for (std::size_t i = 0; i < table.languages.size(); ++i) {
    const std::string share = FormatText(table.translations[i].at("SHARE_SCORE"), args);
    EXPECT_NE(std::string::npos, share.find("#0#")) << table.languages[i];
    EXPECT_NE(std::string::npos, share.find("#1#")) << table.languages[i];
    EXPECT_NE(std::string::npos, FormatText(table.translations[i].at("GET_MORE"), args).find("#0#"));
  }
}

// A placeholder is a pair of braces around bare digits that number an existing argument. Signs,
// spaces, format suffixes and unclosed braces do not qualify and are copied as they stand.
TEST(TextFormatTest, FillsPlaceholdersAndKeepsWhatItCannotFill) {
  const std::vector<std::string> args{"#Hurrygram", "42"};
  struct Case {
    const char* format;
    const char* expected;
  };
  // Doubled braces each become one, so in "{{0}}" the 0 is plain text and the result is "{0}". The
  // index of twenty nines exceeds 64 bits and must come back unchanged, not wrap round to some
  // valid number.
  const Case cases[] = {
      {"I scored {1} {0}", "I scored 42 #Hurrygram"},
      {"{1}{1}{0}", "4242#Hurrygram"},
      {"no placeholders", "no placeholders"},
      {"", ""},
      {"{{0}} is literal", "{0} is literal"},
      {"}} and {{", "} and {"},
      {"{2} has no argument", "{2} has no argument"},
      {"{99999999999999999999}", "{99999999999999999999}"},
      {"unclosed {0", "unclosed {0"},
      {"{", "{"},
      {"}", "}"},
      {"{}", "{}"},
      {"{-1}", "{-1}"},
      {"{ 0}", "{ 0}"},
      {"{0:N2}", "{0:N2}"},
      {"trailing {", "trailing {"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, FormatText(c.format, args)) << c.format;
  EXPECT_EQ("{0}", FormatText("{0}", {}));
}

}  // namespace
}  // namespace vel
