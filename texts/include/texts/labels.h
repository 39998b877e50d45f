#pragma once

/// \brief The simulation screen's status texts: the time, a count with its share, the step's hint.

#include <cstdint>
#include <string>

#include "core/simulation.h"

namespace kalvor {

// FormatNumber(SimTime, 6, 2, pad) + "  " + unit of the parent.
std::string TimeText(const Simulation& sim, const std::string& pad);
// "_342 -> 10,0%"
std::string CountText(std::int32_t n);
// "Krok symulacji - " + FormatNumber(TimeStep, 6, 2, " ") + "  " + unit.
std::string StepHintText(const Simulation& sim);

}  // namespace kalvor
