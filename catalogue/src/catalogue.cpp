#include "catalogue/catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/encoding.h"
#include "platform/language.h"
#include "platform/textfile.h"
#include "texts/shown.h"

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

namespace {

// What a list entry shows of a token: itself, or its translation.
using TokenShown = std::string (*)(int token, const std::vector<std::string>& tokens);
// The columns each token of an entry takes at least.
using TokenWidths = std::array<std::size_t, EntryTokens>;
constexpr TokenWidths CatalogueWidths = {TokenWidth, TokenWidth, TokenWidth, TokenWidth,
                                         TokenWidth, TokenWidth, TokenWidth, TokenWidth};

// Characters, not bytes: UTF-8 continuation bytes take no column.
std::size_t Columns(const std::string& text, bool utf8) {
  if (!utf8)
    return text.size();
  std::size_t n = 0;
  for (const char c : text)
    n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

std::vector<std::string> EntryTokensOf(std::string line) {
  std::vector<std::string> tokens;
  for (int token = 1; token <= EntryTokens; ++token)
    tokens.push_back(CutThroughSpace(line));
  return tokens;
}

// "Dalsze" ends the entry wherever it stands.
bool EndsEntry(const std::string& token) {
  return token.size() <= TokenWidth &&
         token + std::string(TokenWidth - token.size(), ' ') == Further + "   ";
}

std::string MakeEntry(const std::string& line, TokenShown shown, bool utf8,
                      const TokenWidths& widths = CatalogueWidths) {
  const std::vector<std::string> tokens = EntryTokensOf(line);
  std::string entry;
  for (int token = 1; token <= EntryTokens; ++token) {
    const std::string& original = tokens[static_cast<std::size_t>(token - 1)];
    std::string text = shown ? shown(token, tokens) : original;
    const std::size_t columns = Columns(text, utf8);
    const std::size_t width = widths[static_cast<std::size_t>(token - 1)];
    if (columns < width) {
      text.append(width - columns, ' ');
    }
    entry += ' ';
    entry += text;
    if (token == 2 || token == 4 || token == 6) {
      entry += " -> ";
    }
    if (EndsEntry(original)) {
      break;
    }
  }
  return entry;
}

// A name followed by a symbol, or "Dalsze", as ShownName shows it (UTF-8).
std::string ShownToken(int token, const std::vector<std::string>& tokens) {
  const std::string& text = tokens[static_cast<std::size_t>(token - 1)];
  const std::string word = text.empty() ? text : text.substr(0, text.size() - 1);
  const bool name = token % 2 == 1 && static_cast<std::size_t>(token) < tokens.size();
  if (word == Further)
    return Tr("kalvor::species", "Dalsze") + " ";
  if (!name || word.empty())
    return Cp1250ToUtf8(text);
  const std::string& next = tokens[static_cast<std::size_t>(token)];
  p species;
  species.Name = word;
  species.Symbol = next.empty() ? next : next.substr(0, next.size() - 1);
  return ShownName(species) + " ";
}

}  // namespace

std::string EntryText(std::string line) {
  return MakeEntry(std::move(line), nullptr, false);
}

std::string ShownEntryText(const std::string& line, bool padded) {
  if (TextLanguage() == Language::Polish)
    return Cp1250ToUtf8(padded ? EntryText(line) : DefaultEntry);
  if (padded)
    return MakeEntry(line, &ShownToken, true);
  // The default entry: the same words, one space apart.
  std::string entry;
  std::string rest = line;
  std::vector<std::string> tokens;
  for (int token = 1; token <= 7; ++token)
    tokens.push_back(CutThroughSpace(rest));
  for (int token = 1; token <= 7; ++token) {
    std::string word = ShownToken(token, tokens);
    if (!word.empty() && word.back() == ' ')
      word.pop_back();
    entry += word;
    if (token < 7)
      entry += token % 2 == 0 ? " -> " : " ";
  }
  return entry;
}

std::vector<std::string> ShownEntryTexts(const std::vector<std::string>& lines, bool padded) {
  std::vector<std::string> entries;
  entries.reserve(lines.size());
  if (TextLanguage() == Language::Polish || !padded) {
    for (const std::string& line : lines)
      entries.push_back(ShownEntryText(line, padded));
    return entries;
  }
  // Nothing follows the token that ends an entry, so it widens no column.
  TokenWidths widths = CatalogueWidths;
  for (const std::string& line : lines) {
    const std::vector<std::string> tokens = EntryTokensOf(line);
    for (int token = 1; token <= EntryTokens; ++token) {
      const auto at = static_cast<std::size_t>(token - 1);
      if (EndsEntry(tokens[at]))
        break;
      widths[at] = std::max(widths[at], Columns(ShownToken(token, tokens), true));
    }
  }
  for (const std::string& line : lines)
    entries.push_back(MakeEntry(line, &ShownToken, true, widths));
  return entries;
}

void LoadCatalogue(std::vector<std::string>& list, const std::string& path,
                   std::vector<std::string>* lines) {
  if (lines)
    lines->clear();
  if (!FileReadable(path) && !PathExists(path)) {
    WriteLines(path, {DefaultLine});
    list.clear();
    list.push_back(DefaultEntry);
    if (lines)
      lines->push_back(DefaultLine);
    return;
  }
  // An existing file that cannot be read leaves the list empty and is never rewritten:
  // the open below throws its cause.
  list.clear();
  CatalogueReader reader(path);
  while (!reader.Eof()) {
    std::string line = reader.ReadLine();
    list.push_back(EntryText(line));
    if (lines)
      lines->push_back(std::move(line));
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
  ChainOfLine(chain, table);
}

void ChainOfLine(std::string chain, SpeciesTableType& table) {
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
