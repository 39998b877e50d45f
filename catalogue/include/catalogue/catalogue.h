#pragma once

/// \brief The chain catalogue: its file as list entries, a line parsed into a chain, its errors.

#include <string>
#include <vector>

#include "core/simulation.h"
#include "platform/errors.h"

namespace kalvor {

inline constexpr char CatalogueFile[] = "Zestaw";

// Windows-1250 bytes of
// "Polon Po218 Ołów Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7" and
// "Polon Po218 -> Ołów Pb214 -> Bizmut Bi214 -> Dalsze".
extern const std::string DefaultLine;
extern const std::string DefaultEntry;

// "Okres półrozpadu musi być dodatni: %s"
class HalfLifeError : public Error {
 public:
  explicit HalfLifeError(const std::string& text);
};

bool FileReadable(const std::string& name);

// The padded list entry of one catalogue line.
std::string EntryText(std::string line);
// The same entry as the list shows it, in UTF-8 and the language of the texts:
// element names found from the symbols, "Dalsze" translated. Unpadded, the
// program's own default entry (DefaultEntry), shown while the catalogue was missing.
std::string ShownEntryText(const std::string& cp1250Line, bool padded = true);
// The whole list's entries as ShownEntryText makes them, but for the width of
// their columns: in a translated language each column is as wide as its widest
// text, so a long name ("Protactinium") moves no column of the rows after it.
// Polish keeps the catalogue's own entries, where such a name does.
std::vector<std::string> ShownEntryTexts(const std::vector<std::string>& cp1250Lines,
                                         bool padded = true);

// Fills list from the catalogue; writes the default catalogue only when the file is missing.
// `lines`, where given, gets each line the entries come from.
void LoadCatalogue(std::vector<std::string>& list, const std::string& path = CatalogueFile,
                   std::vector<std::string>* lines = nullptr);

// Fills table from line index + 1 of the catalogue. Throws InOutError,
// ConvertError or HalfLifeError; fields assigned before the error keep their values,
// and a half-life that fails or is refused is not stored. A parent half-life whose
// end time (three of it) is not finite fails with ConvertError.
void ParseChain(int index, SpeciesTableType& table, const std::string& path = CatalogueFile);
// The same for one line's Windows-1250 bytes, as LoadCatalogue gives them.
void ChainOfLine(std::string line, SpeciesTableType& table);

// Half-life grammar: spaces, sign, digits, "." or "," and digits, exponent, spaces.
// Throws ConvertError with the text as given.
long double ParseHalfLife(const std::string& text);

}  // namespace kalvor
