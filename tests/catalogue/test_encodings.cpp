#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "tempdir.h"

namespace kalvor {
namespace {

using List = std::vector<std::string>;
using CatalogueEncodingTest = CatalogueDir;

// The default line with "Ołów" in UTF-8.
const std::string DefaultUtf8 =
    "Polon Po218 O\xC5\x82\xC3\xB3w Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7";
const std::string Bom = "\xEF\xBB\xBF";

TEST_F(CatalogueEncodingTest, EveryEncodingGivesTheSameEntriesAndChain) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"Windows-1250", DefaultLine + "\r\nJod I131 Ksenon Xe131 a b Dalsze d. 8 1 1\r\n"},
      {"UTF-8", DefaultUtf8 + "\r\nJod I131 Ksenon Xe131 a b Dalsze d. 8 1 1\r\n"},
      {"UTF-8 with a byte-order mark",
       Bom + DefaultUtf8 + "\r\nJod I131 Ksenon Xe131 a b Dalsze d. 8 1 1\r\n"},
      {"UTF-8 with LF line ends", DefaultUtf8 + "\nJod I131 Ksenon Xe131 a b Dalsze d. 8 1 1"},
  };
  const List expected = {EntryText(DefaultLine),
                         EntryText("Jod I131 Ksenon Xe131 a b Dalsze d. 8 1 1")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteZestaw(c.bytes);
    List list;
    LoadCatalogue(list, zestaw_);
    EXPECT_EQ(list, expected);

    SpeciesTableType table{};
    ParseChain(0, table, zestaw_);
    EXPECT_EQ(table[0].Name, "Polon") << "no byte-order mark in the first name";
    EXPECT_EQ(table[1].Name, "O\xB3\xF3w");
    EXPECT_EQ(table[2].HalfLife, 19.7L);
    ParseChain(1, table, zestaw_);
    EXPECT_EQ(table[0].Symbol, "I131");
    EXPECT_EQ(table[0].HalfLife, 8.0L);
    EXPECT_EQ(ReadZestaw(), c.bytes) << "the file is never rewritten";
  }
}

// A letter the code page lacks shows as one "?", so the columns still line up.
TEST_F(CatalogueEncodingTest, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
  // "Полоний" (7 letters) and an emoji as a symbol
  WriteZestaw(
      "\xD0\x9F\xD0\xBE\xD0\xBB\xD0\xBE\xD0\xBD\xD0\xB8\xD0\xB9 Po\xF0\x9F\x98\x80 "
      "O\xC5\x82\xC3\xB3w Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7\n");
  List list;
  LoadCatalogue(list, zestaw_);
  EXPECT_EQ(
      list,
      List{EntryText("??????? Po? O\xB3\xF3w Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7")});
  SpeciesTableType table{};
  ParseChain(0, table, zestaw_);
  EXPECT_EQ(table[0].Name, "???????");
  EXPECT_EQ(table[0].Symbol, "Po?");
  EXPECT_EQ(table[1].Name, "O\xB3\xF3w");
}

// Bytes that are not UTF-8 keep the file in the code page, every byte its own letter.
TEST_F(CatalogueEncodingTest, OneStrayByteKeepsTheCodePage) {
  const std::string line = "O\xC5\x82\xC3\xB3w \xB3 Dalsze";
  WriteZestaw(line + "\r\n");
  List list;
  LoadCatalogue(list, zestaw_);
  EXPECT_EQ(list, List{EntryText(line)});
}

}  // namespace
}  // namespace kalvor
