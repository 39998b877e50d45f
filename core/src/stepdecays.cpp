#include "core/stepdecays.h"

namespace kalvor {

StepDecays DecaysBetween(const Sample& before, const Sample& after) {
  StepDecays decays;
  std::int32_t arrived = 0;  // from the species above, this step
  for (std::size_t k = 0; k < DecayingSpecies; ++k) {
    decays.Count[k] = arrived + before.Counts[k] - after.Counts[k];
    arrived = decays.Count[k];
  }
  return decays;
}

}  // namespace kalvor
