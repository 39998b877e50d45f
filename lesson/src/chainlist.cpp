#include "lesson/chainlist.h"

#include "catalogue/catalogue.h"

namespace kalvor {

void ReadChainList(ChainList& list, const std::string& path) {
  std::vector<std::string> entries;
  list.Lines.clear();
  // Whatever was read before a failure stays listed; the failure goes on up.
  const auto keep = [&] {
    list.Padded = !(entries.size() == 1 && entries.front() == DefaultEntry);
    list.Lines.resize(entries.size());
  };
  try {
    LoadCatalogue(entries, path, &list.Lines);
  } catch (...) {
    keep();
    throw;
  }
  keep();
}

std::vector<std::string> ShownEntries(const ChainList& list) {
  return ShownEntryTexts(list.Lines, list.Padded);
}

std::optional<SpeciesTableType> ChainOfRow(const ChainList& list, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= list.Lines.size())
    return std::nullopt;
  SpeciesTableType chain{};
  try {
    ChainOfLine(list.Lines[static_cast<std::size_t>(row)], chain);
  } catch (const Error&) {
    return std::nullopt;
  }
  return chain;
}

}  // namespace kalvor
