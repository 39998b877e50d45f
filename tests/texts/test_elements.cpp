#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/encoding.h"
#include "platform/textfile.h"
#include "texts/elements.h"

namespace kalvor {
namespace {

// Code points of valid UTF-8.
std::u32string CodePoints(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    out += c;
    i += length;
  }
  return out;
}

// Atomic number from the table's order; 0 for an unknown symbol.
int AtomicNumber(std::string_view element) {
  const auto elements = Elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (elements[i].symbol == element) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

TEST(ElementOfSymbol, Cases) {
  struct Case {
    std::string_view nuclide;
    std::string_view element;
  };
  const Case cases[] = {
      {"Po218", "Po"},
      {"Pa234m", "Pa"},
      {"U238", "U"},
      {"Uue300", "Uue"},  // well formed; no element has it (ElementName says so)
      {"Bi214x", "Bi"},   // what follows the mass number is not the element's
      {"H1", "H"},
      {"", ""},
      {"po218", ""},  // a lower-case start is no symbol
      {"PO218", ""},
      {"Xx", ""},  // no mass number
      {"Po", ""},
      {"Polon", ""},
      {"218", ""},
      {"Uuee300", ""},  // three lower-case letters
      {"Po-218", ""},
      {" Po218", ""},
      {"\xA3o218", ""},      // a Windows-1250 capital is not a symbol's letter
      {"\xC5\x81o218", ""},  // nor a UTF-8 one
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ElementOfSymbol(c.nuclide), c.element) << '"' << c.nuclide << '"';
  }
}

TEST(ElementName, KnownAndUnknown) {
  struct Case {
    std::string_view element;
    Language language;
    std::optional<std::string_view> name;
  };
  const Case cases[] = {
      {"Po", Language::Ukrainian, "Полоній"},     {"Pb", Language::Ukrainian, "Свинець"},
      {"Bi", Language::Ukrainian, "Бісмут"},      {"Pa", Language::Ukrainian, "Протактиній"},
      {"Ac", Language::Ukrainian, "Актиній"},     {"Tl", Language::Ukrainian, "Талій"},
      {"Rn", Language::Ukrainian, "Радон"},       {"Ra", Language::Ukrainian, "Радій"},
      {"U", Language::Ukrainian, "Уран"},         {"Th", Language::Ukrainian, "Торій"},
      {"Al", Language::English, "Aluminium"},     {"Cs", Language::English, "Caesium"},
      {"S", Language::English, "Sulfur"},         {"Pb", Language::English, "Lead"},
      {"Pb", Language::Polish, "Ołów"},           {"H", Language::Polish, "Wodór"},
      {"Og", Language::English, "Oganesson"},     {"Uue", Language::English, std::nullopt},
      {"Xx", Language::Polish, std::nullopt},     {"", Language::Polish, std::nullopt},
      {"pb", Language::English, std::nullopt},    {"PB", Language::English, std::nullopt},
      {"Pb214", Language::English, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ElementName(c.element, c.language), c.name)
        << '"' << c.element << "\" in " << LanguageCode(c.language);
  }
}

// The shipped catalogue names each species in Polish beside its symbol: that name is
// the Polish one of the table, and the symbols' elements are known in every language.
// Along a chain an alpha decay keeps the mass number less four and lowers the atomic
// number by two, a beta decay keeps the mass number and raises it by one; that holds
// only if the table's order is the atomic numbers'.
TEST(ElementName, EverySpeciesOfTheShippedCatalogue) {
  TextReader reader(std::string(KALVOR_DATA_DIR) + "/Zestaw");
  ASSERT_EQ(reader.ReadEncoding(), TextEncoding::Cp1250);
  int lineNumber = 0;
  int species = 0;
  while (!reader.Eof()) {
    const std::string line = Cp1250ToUtf8(reader.ReadLine());
    ++lineNumber;
    if (line.empty()) {
      continue;
    }
    std::vector<std::string> tokens;
    for (std::size_t start = 0; start <= line.size();) {
      const std::size_t end = std::min(line.find(' ', start), line.size());
      tokens.push_back(line.substr(start, end - start));
      start = end + 1;
    }
    int previousZ = 0;
    int previousA = 0;
    int members = 0;
    for (std::size_t i = 0; i + 1 < tokens.size() && tokens[i] != "Dalsze"; i += 2) {
      const std::string& name = tokens[i];
      const std::string& symbol = tokens[i + 1];
      const std::string where = "line " + std::to_string(lineNumber) + ", " + symbol;
      const std::string_view element = ElementOfSymbol(symbol);
      ASSERT_FALSE(element.empty()) << where;
      for (const Language language : AllLanguages) {
        const auto known = ElementName(element, language);
        ASSERT_TRUE(known.has_value()) << where << " in " << LanguageCode(language);
      }
      EXPECT_EQ(ElementName(element, Language::Polish), name) << where;

      const int z = AtomicNumber(element);
      const int a = std::stoi(symbol.substr(element.size()));
      if (members > 0) {
        if (a == previousA) {
          EXPECT_EQ(z, previousZ + 1) << where << ": beta decay";
        } else {
          EXPECT_EQ(a, previousA - 4) << where << ": neither alpha nor beta decay";
          EXPECT_EQ(z, previousZ - 2) << where << ": alpha decay";
        }
      }
      previousZ = z;
      previousA = a;
      ++members;
      ++species;
    }
    EXPECT_EQ(members, 3) << "line " << lineNumber;
  }
  EXPECT_GT(species, 0);
}

TEST(Elements, Table) {
  const auto elements = Elements();
  ASSERT_EQ(elements.size(), 118u);

  // Where the periods end and begin, as every school table shows them.
  struct Anchor {
    int z;
    std::string_view symbol;
  };
  const Anchor anchors[] = {
      {1, "H"},   {2, "He"},  {3, "Li"},  {10, "Ne"}, {11, "Na"}, {18, "Ar"},  {19, "K"},
      {26, "Fe"}, {36, "Kr"}, {37, "Rb"}, {54, "Xe"}, {55, "Cs"}, {57, "La"},  {71, "Lu"},
      {79, "Au"}, {86, "Rn"}, {87, "Fr"}, {89, "Ac"}, {92, "U"},  {103, "Lr"}, {118, "Og"},
  };
  for (const Anchor& anchor : anchors) {
    EXPECT_EQ(elements[anchor.z - 1].symbol, anchor.symbol) << "Z = " << anchor.z;
  }

  // The letters each language writes its names in: a Latin letter in a Ukrainian
  // name, or q, v, x in a Polish one, is a slip of the keyboard.
  struct Alphabet {
    Language language;
    std::u32string upper;
    std::u32string lower;
  };
  const Alphabet alphabets[] = {
      {Language::Polish, U"AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ", U"aąbcćdeęfghijklłmnńoóprsśtuwyzźż"},
      {Language::Ukrainian, U"АБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ",
       U"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"},
      {Language::English, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", U"abcdefghijklmnopqrstuvwxyz"},
  };

  std::set<std::string_view> symbols;
  for (const ElementNames& row : elements) {
    EXPECT_TRUE(symbols.insert(row.symbol).second) << row.symbol << " twice";
    EXPECT_EQ(ElementOfSymbol(std::string(row.symbol) + "1"), row.symbol)
        << row.symbol << " is not of a symbol's form";
    for (const Alphabet& alphabet : alphabets) {
      const std::string_view name = ElementName(row.symbol, alphabet.language).value();
      const std::string where = std::string(row.symbol) + " in " +
                                std::string(LanguageCode(alphabet.language)) + ": \"" +
                                std::string(name) + "\"";
      Utf8Check check;
      check.Feed(name);
      ASSERT_TRUE(check.Valid()) << where;
      const std::u32string letters = CodePoints(name);
      ASSERT_FALSE(letters.empty()) << where;
      EXPECT_NE(alphabet.upper.find(letters[0]), std::u32string::npos)
          << where << ": not a capital first";
      for (std::size_t i = 1; i < letters.size(); ++i) {
        EXPECT_NE(alphabet.lower.find(letters[i]), std::u32string::npos)
            << where << ": letter " << i + 1;
      }
      EXPECT_EQ(ElementName(row.symbol, alphabet.language), name) << where;
    }
  }
}

}  // namespace
}  // namespace kalvor
