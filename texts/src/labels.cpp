#include "texts/labels.h"

#include "numtext/numtext.h"
#include "platform/language.h"
#include "texts/shown.h"

namespace kalvor {

std::string TimeText(const Simulation& sim, const std::string& pad) {
  return FormatNumber(sim.SimTime, 6, 2, pad) + "  " + ShownUnit(sim.SpeciesTable[0].Unit);
}

std::string CountText(std::int32_t n) {
  std::string digits = IntToText(n);
  while (digits.size() < 4) {
    digits.insert(0, "_");
  }
  const long double percent = static_cast<long double>(n * 100) / SampleSize;
  return digits + " -> " + FormatNumber(percent, 4, 1, "_") + "%";
}

std::string StepHintText(const Simulation& sim) {
  return Tr("kalvor::runcontrol", "Krok symulacji") + " - " +
         FormatNumber(sim.TimeStep, 6, 2, " ") + "  " + ShownUnit(sim.SpeciesTable[0].Unit);
}

}  // namespace kalvor
