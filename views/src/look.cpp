#include "views/look.h"

namespace kalvor {

SpeciesLook PlainLook(const Simulation& sim) {
  return {sim.SpeciesColour, false};
}

SpeciesLook HighContrastLook(const Simulation& sim, ColourWord face) {
  SpeciesLook look{sim.SpeciesColour, true};
  for (ColourWord& c : look.Colours)
    c = ContrastingTint(c, face, 4.5);
  return look;
}

int SpeciesOfCell(const Simulation& sim, ColourWord cell) {
  for (int k = 0; k < sim.SpeciesCount && k < MaxSpecies; ++k)
    if (sim.SpeciesColour[static_cast<std::size_t>(k)] == cell)
      return k;
  return -1;
}

CurveDashes DashesOf(int species) {
  switch (species) {
    case 1:
      return {0b000111111, 9};  // dashes
    case 2:
      return {0b0011, 4};  // dots
    case 3:
      return {0b0010011111, 10};  // dash and dot
    default:
      return {};  // the parent's line is solid
  }
}

}  // namespace kalvor
