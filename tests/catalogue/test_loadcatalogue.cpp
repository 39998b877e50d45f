#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "tempdir.h"

namespace kalvor {
namespace {

namespace fs = std::filesystem;
using List = std::vector<std::string>;

using LoadCatalogueTest = CatalogueDir;

TEST_F(LoadCatalogueTest, MissingFileGetsTheDefault) {
  List list{"stale"};
  LoadCatalogue(list, zestaw_);
  EXPECT_EQ(list, List{DefaultEntry});
  EXPECT_EQ(ReadZestaw(), DefaultLine + "\r\n");

  // On the next start the same line is listed in its padded form.
  LoadCatalogue(list, zestaw_);
  EXPECT_EQ(list, List{EntryText(DefaultLine)});
  EXPECT_EQ(ReadZestaw(), DefaultLine + "\r\n");
}

TEST_F(LoadCatalogueTest, OneEntryPerLine) {
  struct Case {
    const char* name;
    std::string bytes;
    List lines;  // the lines whose entries are expected
  };
  const Case cases[] = {
      {"empty file", "", {}},
      {"two lines", "a b\r\nc d\r\n", {"a b", "c d"}},
      {"last line without end", "a b\r\nc d", {"a b", "c d"}},
      {"trailing empty line adds a blank entry", "a b\r\n\r\n", {"a b", ""}},
      {"Ctrl-Z ends the file",
       "a b\r\n\x1A"
       "c d\r\n",
       {"a b"}},
      {"CR dropped inside a line", "a\r b\r\n", {"a b"}},
      {"LF alone ends a line", "a b\nc d\n", {"a b", "c d"}},
  };
  for (const Case& c : cases) {
    WriteZestaw(c.bytes);
    List expected;
    for (const std::string& line : c.lines) {
      expected.push_back(EntryText(line));
    }
    List list{"stale"};
    LoadCatalogue(list, zestaw_);
    EXPECT_EQ(list, expected) << c.name;
    EXPECT_EQ(ReadZestaw(), c.bytes) << c.name << ": the file is never rewritten";
  }
}

TEST_F(LoadCatalogueTest, UnreadableFileIsReportedAndLeftAlone) {
  fs::create_directory(zestaw_);
  List list{"stale"};
  try {
    LoadCatalogue(list, zestaw_);
    FAIL() << "no error";
  } catch (const InOutError& error) {
    EXPECT_EQ(error.Code(), 5);
    EXPECT_STREQ(error.what(), "File access denied");
  }
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(fs::is_directory(zestaw_));
  EXPECT_TRUE(fs::is_empty(zestaw_));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1) << "nothing written beside it";
}

TEST_F(LoadCatalogueTest, DefaultThatCannotBeWritten) {
  const std::string inMissingFolder = (dir_ / "gone" / "Zestaw").string();
  List list{"kept"};
  try {
    LoadCatalogue(list, inMissingFolder);
    FAIL() << "no error";
  } catch (const InOutError& error) {
#ifdef _WIN32
    EXPECT_EQ(error.Code(), 3) << "Windows' own code for a missing folder";
#else
    EXPECT_EQ(error.Code(), 2);
#endif
  }
  EXPECT_EQ(list, List{"kept"}) << "the error came before the list was cleared";
}

TEST_F(LoadCatalogueTest, FileReadable) {
  EXPECT_FALSE(FileReadable(""));
  EXPECT_FALSE(FileReadable(zestaw_)) << "missing";
  WriteZestaw("");
  EXPECT_TRUE(FileReadable(zestaw_)) << "empty file";
  fs::remove(zestaw_);
  fs::create_directory(zestaw_);
  EXPECT_FALSE(FileReadable(zestaw_)) << "folder";
}

}  // namespace
}  // namespace kalvor
