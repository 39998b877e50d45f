#pragma once

/// \brief The lesson's chain list: the catalogue read in, its shown entries, the chain of a row.
//
// The chains a lesson offers: the catalogue's lines, read from its file, and
// the entries a list shows for them.

#include <optional>
#include <string>
#include <vector>

#include "core/simulation.h"

namespace kalvor {

struct ChainList {
  std::vector<std::string> Lines;  // one per entry, Windows-1250 as the file holds them
  // False for the program's own default entry (the catalogue was missing),
  // which is shown unpadded, as the catalogue gives it.
  bool Padded = true;
};

// Reads the catalogue, writing the default one only when the file is missing.
// A line that cannot be read throws, and `list` keeps the entries before it.
void ReadChainList(ChainList& list, const std::string& path);

// The entries as a list shows them (UTF-8, in the language of the texts).
std::vector<std::string> ShownEntries(const ChainList& list);

// The chain of one row, read from the line as it was listed; none where the
// line does not parse (a screen reader is then told the entry as it shows).
std::optional<SpeciesTableType> ChainOfRow(const ChainList& list, int row);

}  // namespace kalvor
