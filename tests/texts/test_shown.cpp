#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/catalogue.h"
#include "platform/encoding.h"
#include "platform/language.h"
#include "texts/describe.h"
#include "texts/elements.h"
#include "texts/shown.h"

namespace kalvor {
namespace {

// A stand-in for the program's translator: a few texts of each context, in
// Ukrainian whatever the language (the element names come from the table).
std::optional<std::string> FakeTranslator(const char* context, const char* source, const char*,
                                          int n) {
  static const std::map<std::pair<std::string, std::string>, std::string> texts = {
      {{"kalvor::species", "Dalsze"}, "Решта"},
      {{"kalvor::units", "min."}, "хв"},
      {{"kalvor::units", "lat"}, "р."},
  };
  if (n >= 0 && std::string(source) == "%n atomów")
    return std::to_string(n) + (n == 1 ? " атом" : " атомів");
  const auto found = texts.find({context, source});
  if (found == texts.end())
    return std::nullopt;
  return found->second;
}

class Shown : public ::testing::Test {
 protected:
  void Speak(Language language) {
    SetTextLanguage(language);
    SetTranslator(language == Language::Polish ? nullptr : &FakeTranslator);
  }
  void TearDown() override { Speak(Language::Polish); }
};

std::string Cp(const char* utf8) {
  return Utf8ToCp1250(utf8);
}

// Characters, as the list's monospaced columns count them.
std::size_t Columns(const std::string& utf8) {
  std::size_t n = 0;
  for (const char c : utf8)
    n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

TEST_F(Shown, SpeciesAreNamedFromTheSymbolInTheLanguageOfTheTexts) {
  struct Case {
    Language language;
    p species;
    const char* caption;
    const char* label;
  };
  const Case cases[] = {
      {Language::Polish,
       {Cp("Ołów"), "Pb214", 26.8L, "min."},
       "Ołów Pb214",
       "Ołów Pb214 26.8 min."},
      {Language::Ukrainian,
       {Cp("Ołów"), "Pb214", 26.8L, "min."},
       "Свинець Pb214",
       "Свинець Pb214 26.8 хв"},
      {Language::English, {Cp("Ołów"), "Pb214", 26.8L, "min."}, "Lead Pb214", "Lead Pb214 26.8 хв"},
      {Language::English,
       {"Protaktyn", "Pa234m", 2.2L, "lat"},
       "Protactinium Pa234m",
       "Protactinium Pa234m 2.2 р."},
      // A pupil's own spelling stays in Polish, and an unknown element everywhere.
      {Language::Polish,
       {"Polonek", "Po218", 3.05L, "min."},
       "Polonek Po218",
       "Polonek Po218 3.05 min."},
      {Language::Ukrainian, {Cp("Coś"), "Zz12", 1.0L, "tyg."}, "Coś Zz12", "Coś Zz12 1 tyg."},
      {Language::Ukrainian, {Cp("Coś"), "po218", 1.0L, "min."}, "Coś po218", "Coś po218 1 хв"},
      {Language::Ukrainian, {"Dalsze", "", 0, ""}, "Решта", "Решта  "},
      {Language::Polish, {"Dalsze", "", 0, ""}, "Dalsze", "Dalsze  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(LanguageCode(c.language)) + " " + c.caption);
    Speak(c.language);
    EXPECT_EQ(ShownCaption(c.species), c.caption);
    EXPECT_EQ(ShownLabelText(c.species), c.label);
  }
}

TEST_F(Shown, PolishEntriesAreTheCataloguesOwnInUtf8) {
  for (const std::string& line :
       {DefaultLine, Cp("Uran U238 Tor Th234 Protaktyn Pa234m Dalsze lat 4.463E9 0.066 2.2E-6"),
        std::string(), Cp("a  b "), Cp("Ołów Pb214 x y z w Dalsze u 1")}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ShownEntryText(line), Cp1250ToUtf8(EntryText(line)));
  }
  EXPECT_EQ(ShownEntryText(DefaultLine, false), Cp1250ToUtf8(DefaultEntry));
}

TEST_F(Shown, TranslatedEntriesKeepTheColumnsInCharacters) {
  Speak(Language::Ukrainian);
  const std::string polish = Cp1250ToUtf8(EntryText(DefaultLine));
  const std::string entry = ShownEntryText(DefaultLine);
  EXPECT_EQ(entry,
            " Полоній   Po218     ->  Свинець   Pb214     ->  Бісмут    Bi214     ->  Решта    ");
  EXPECT_EQ(Columns(entry), Columns(polish));
  EXPECT_EQ(ShownEntryText(DefaultLine, false),
            "Полоній Po218 -> Свинець Pb214 -> Бісмут Bi214 -> Решта");
  const std::string uranium =
      ShownEntryText(Cp("Uran U238 Tor Th234 Protaktyn Pa234m Dalsze lat 1 2 3"));
  EXPECT_EQ(EntrySpeechText(uranium), "Уран U238, Торій Th234, Протактиній Pa234m, Решта");
}

// The shipped catalogue's lines, as the program keeps them.
std::vector<std::string> ShippedLines() {
  std::vector<std::string> entries, lines;
  LoadCatalogue(entries, KALVOR_DATA_DIR "/Zestaw", &lines);
  return lines;
}

// The column, in characters, where each word of an entry begins, up to the
// rest of the chain: the list's columns as a monospaced font shows them.
std::vector<std::size_t> WordColumns(const std::string& entry) {
  std::vector<std::size_t> columns;
  std::size_t column = 0;
  int arrows = 0;
  bool inWord = false;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    if ((static_cast<unsigned char>(entry[i]) & 0xC0) == 0x80)
      continue;  // the rest of a letter
    const bool space = entry[i] == ' ';
    if (!space && !inWord) {
      columns.push_back(column);
      if (arrows == 3)
        break;
      arrows += entry.compare(i, 2, "->") == 0 ? 1 : 0;
    }
    inWord = !space;
    ++column;
  }
  return columns;
}

TEST_F(Shown, TranslatedListsLineUpEveryColumnOfEveryRow) {
  const std::vector<std::string> lines = ShippedLines();
  ASSERT_GE(lines.size(), 17u);
  for (const Language language : {Language::Ukrainian, Language::English}) {
    SCOPED_TRACE(std::string(LanguageCode(language)));
    Speak(language);
    const std::vector<std::string> entries = ShownEntryTexts(lines);
    ASSERT_EQ(entries.size(), lines.size());
    const std::vector<std::size_t> first = WordColumns(entries.front());
    ASSERT_EQ(first.size(), 10u) << entries.front();
    for (const std::string& entry : entries)
      EXPECT_EQ(WordColumns(entry), first) << entry;
    // The long name the columns make room for is there whole.
    const std::string protactinium(*ElementName("Pa", language));
    EXPECT_NE(entries[6].find(" " + protactinium + " "), std::string::npos) << entries[6];
    // Each row is what ShownEntryText shows but for the columns' width.
    for (std::size_t row = 0; row < lines.size(); ++row)
      EXPECT_EQ(EntrySpeechText(entries[row]), EntrySpeechText(ShownEntryText(lines[row])));
  }
}

TEST_F(Shown, ThePolishListIsTheCataloguesOwnWithItsLongNameShift) {
  const std::vector<std::string> lines = ShippedLines();
  const std::vector<std::string> entries = ShownEntryTexts(lines);
  ASSERT_EQ(entries.size(), lines.size());
  for (std::size_t row = 0; row < lines.size(); ++row)
    EXPECT_EQ(entries[row], Cp1250ToUtf8(EntryText(lines[row])));
  // "Protaktyn" takes one column more than its own, as the catalogue always had it.
  std::vector<std::size_t> shifted = WordColumns(entries.front());
  ASSERT_EQ(shifted.size(), 10u);
  for (std::size_t word = 7; word < shifted.size(); ++word)
    ++shifted[word];
  EXPECT_EQ(WordColumns(entries[6]), shifted) << entries[6];
  // The default entry, shown while the catalogue was missing, stays unpadded.
  Speak(Language::English);
  EXPECT_EQ(ShownEntryTexts({DefaultLine}, false),
            std::vector<std::string>{ShownEntryText(DefaultLine, false)});
}

TEST_F(Shown, AtomCountsTakeTheTranslatorsPluralAndPolishItsOwn) {
  const std::tuple<Language, int, const char*> cases[] = {
      {Language::Polish, 1, "1 atom"},
      {Language::Polish, 3, "3 atomy"},
      {Language::Polish, 3400, "3400 atomów"},
      {Language::Ukrainian, 1, "1 атом"},
      {Language::Ukrainian, 3400, "3400 атомів"},
  };
  for (const auto& [language, n, text] : cases) {
    SCOPED_TRACE(text);
    Speak(language);
    EXPECT_EQ(AtomsText(n), text);
  }
}

}  // namespace
}  // namespace kalvor
