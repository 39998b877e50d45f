#pragma once

/// \brief The species' names, captions, labels and time units as the screen shows them, translated.
//
// The species and their time unit as the screen shows them, in the language of
// the texts (UTF-8). The catalogue's own Polish words stay in what the program
// writes to files (SpeciesCaption).

#include <string>

#include "core/simulation.h"

namespace kalvor {

// The element's name in the language of the texts, found from the symbol;
// the catalogue's own name in Polish, or where the symbol's element is unknown.
// "Dalsze" (the chain's rest) is translated.
std::string ShownName(const p& species);
// Name and symbol, as the species labels begin.
std::string ShownCaption(const p& species);
// "min.", "s", "godz.", "dni", "lat" translated; any other unit as it is.
std::string ShownUnit(const std::string& cp1250Unit);
// The species label: caption, half-life and unit (SpeciesLabelText on screen).
std::string ShownLabelText(const p& species);

}  // namespace kalvor
