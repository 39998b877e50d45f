#include "catalogue/catalogue.h"

#include <cmath>

#include "platform/encoding.h"
#include "platform/textfile.h"

namespace kalvor {

// Written in UTF-8 like the rest of the sources; catalogue lines are Windows-1250.
const std::string DefaultLine =
    Utf8ToCp1250("Polon Po218 Ołów Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7");
const std::string DefaultEntry =
    Utf8ToCp1250("Polon Po218 -> Ołów Pb214 -> Bizmut Bi214 -> Dalsze");

HalfLifeError::HalfLifeError(const std::string& text)
    : Error(Utf8ToCp1250("Okres półrozpadu musi być dodatni: ") + text) {}

namespace {

constexpr int EntryTokens = 8;
constexpr std::size_t TokenWidth = 9;
const std::string Further = "Dalsze";

// The text up to and including its first space, cut from `text`;
// with no space left, empty and `text` unchanged.
std::string CutThroughSpace(std::string& text) {
  const std::size_t space = text.find(' ');
  if (space == std::string::npos) {
    return {};
  }
  std::string head = text.substr(0, space + 1);
  text.erase(0, space + 1);
  return head;
}

std::string NextWord(std::string& text) {
  std::string word = CutThroughSpace(text);
  if (!word.empty()) {
    word.pop_back();
  }
  return word;
}

std::string WithoutSurroundingSpaces(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Refused values never reach the table, so a run can only ever start on positive half-lives.
void SetHalfLife(p& species, const std::string& text, bool parent) {
  const long double value = ParseHalfLife(text);
  if (!(value > 0)) {
    throw HalfLifeError(WithoutSurroundingSpaces(text));
  }
  // A run ends at three parent half-lives; an end time past the extended range
  // would be infinite and the run would never pause, so such a value is as far
  // out of range as 1e99999.
  if (parent && !std::isfinite(3 * value)) {
    throw ConvertError(text);
  }
  species.HalfLife = value;
}

// The catalogue's lines as the Windows-1250 bytes the program keeps, from a
// file in that code page or, as a Linux editor saves it, in UTF-8.
class CatalogueReader {
 public:
  explicit CatalogueReader(const std::string& path)
      : reader_(path), utf8_(reader_.ReadEncoding() != TextEncoding::Cp1250) {}
  bool Eof() { return reader_.Eof(); }
  std::string ReadLine() {
    std::string line = reader_.ReadLine();
    return utf8_ ? Utf8ToCp1250(line) : line;
  }

 private:
  TextReader reader_;
  bool utf8_;
};

}  // namespace

bool FileReadable(const std::string& name) {
  if (name.empty()) {
    return false;
  }
  try {
    TextReader probe(name);
    return true;
  } catch (const InOutError&) {
    return false;
  }
}

std::string EntryText(std::string line) {
  std::string entry;
  for (int token = 1; token <= EntryTokens; ++token) {
    std::string text = CutThroughSpace(line);
    if (text.size() < TokenWidth) {
      text.resize(TokenWidth, ' ');
    }
    entry += ' ';
    entry += text;
    if (token == 2 || token == 4 || token == 6) {
      entry += " -> ";
    }
    if (text == Further + "   ") {
      break;
    }
  }
  return entry;
}

void LoadCatalogue(std::vector<std::string>& list, const std::string& path) {
  if (!FileReadable(path) && !PathExists(path)) {
    WriteLines(path, {DefaultLine});
    list.clear();
    list.push_back(DefaultEntry);
    return;
  }
  // An existing file that cannot be read leaves the list empty and is never rewritten:
  // the open below throws its cause.
  list.clear();
  CatalogueReader reader(path);
  while (!reader.Eof()) {
    list.push_back(EntryText(reader.ReadLine()));
  }
}

void ParseChain(int index, SpeciesTableType& table, const std::string& path) {
  CatalogueReader reader(path);
  std::string chain;
  for (int line = 0; line <= index; ++line) {
    if (reader.Eof()) {
      // Every read past the last line gives an empty one; no need to make them all.
      chain.clear();
      break;
    }
    chain = reader.ReadLine();
  }

  for (p& species : table) {
    species.Name = NextWord(chain);
    species.Symbol = species.Name != Further ? NextWord(chain) : std::string();
  }
  const std::string unit = NextWord(chain);
  for (int k = 0; k < 3; ++k) {
    table[k].Unit = unit;
  }
  for (int k = 0; k < 2; ++k) {
    SetHalfLife(table[k], CutThroughSpace(chain), k == 0);
  }
  SetHalfLife(table[2], chain, false);
}

}  // namespace kalvor
