#pragma once

/// \brief The periodic table's symbols, with each element's name in Polish, Ukrainian and English.
//
// The chemical elements by symbol, with their names in the program's languages,
// so a chain's species can be named from its nuclide symbol alone.

#include <optional>
#include <span>
#include <string_view>

#include "platform/language.h"

namespace kalvor {

// One element's symbol and its UTF-8 names, capitalised as the catalogue writes them.
struct ElementNames {
  std::string_view symbol;
  std::string_view polish;
  std::string_view ukrainian;
  std::string_view english;
};

// Every element, 1 H to 118 Og, in the order of atomic number.
std::span<const ElementNames> Elements();

// The element symbol that opens a nuclide symbol: an upper-case letter and at
// most two lower-case ones, followed by the mass number's digits ("Pa234m" ->
// "Pa"). Empty where the text is not of that form ("po218", "Po", "218").
std::string_view ElementOfSymbol(std::string_view nuclide);

// The element's name in that language; nothing for a symbol no element has.
std::optional<std::string_view> ElementName(std::string_view element, Language language);

}  // namespace kalvor
