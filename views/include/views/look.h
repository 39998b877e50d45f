#pragma once

/// \brief How the species look in the views: their colours, and in high contrast their marks and
/// dashes.
//
// The grid keeps the atoms as the species' own colour words (the model's);
// the views map each to a look. Plain, the look is the model's colours and
// nothing more, every pixel the design's. High contrast ("Wysoki kontrast"):
// each species in a colour of its own hue that reaches 4.5:1 against the
// background, each grid square marked with its species' pattern, each curve
// with its species' dashes and marks, so a grey print or a colour-blind pupil
// tells them apart without their colours.

#include <array>
#include <cstdint>

#include "core/simulation.h"
#include "platform/colour.h"

namespace kalvor {

struct SpeciesLook {
  std::array<ColourWord, MaxSpecies> Colours{};
  bool Marks = false;
  friend bool operator==(const SpeciesLook&, const SpeciesLook&) = default;
};

// The model's own colours, no marks.
SpeciesLook PlainLook(const Simulation& sim);
// The high-contrast look on `face`, the background the species are drawn on.
SpeciesLook HighContrastLook(const Simulation& sim, ColourWord face);

// The species a grid cell's colour word is; -1 where it is none of them.
int SpeciesOfCell(const Simulation& sim, ColourWord cell);

// A species' dashes along its curve, as a canvas pen pattern of `Length` bits
// (solid for the parent).
struct CurveDashes {
  std::uint32_t Pattern = 0;
  int Length = 0;
};
CurveDashes DashesOf(int species);

}  // namespace kalvor
