/// \brief The simulation screen's status texts: the counts, the time and the step's hint.
#include <gtest/gtest.h>

#include "core/runcontrol.h"
#include "core/sample.h"
#include "support/decimal_comma.h"
#include "texts/labels.h"

namespace kalvor {
namespace {

using testing::DefaultChain;
using StatusTexts = testing::DecimalCommaTest;

TEST_F(StatusTexts, CountsTimeAndStep) {
  struct Case {
    std::int32_t n;
    const char* text;
  };
  const Case counts[] = {
      {342, "_342 -> 10,0%"}, {3400, "3400 -> 100,0%"}, {5, "___5 -> _0,1%"},
      {0, "___0 -> _0,0%"},   {34, "__34 -> _1,0%"},
  };
  for (const Case& c : counts) {
    EXPECT_EQ(CountText(c.n), c.text) << c.n;
  }

  Simulation sim = DefaultChain();
  SelectChainTimes(sim, 1, DesignPlotColumns);
  EXPECT_EQ(TimeText(sim, " "), "  0,00  min.");
  EXPECT_EQ(StepHintText(sim), "Krok symulacji -   0,02  min.");
  sim.SimTime = sim.TimeStep;
  EXPECT_EQ(TimeText(sim, "_"), "__0,02  min.");
  sim.SimTime = 9.176L;
  EXPECT_EQ(TimeText(sim, "_"), "__9,17  min.");
  SelectChainTimes(sim, 10, 1000);
  EXPECT_EQ(StepHintText(sim), "Krok symulacji -   0,09  min.");
}

}  // namespace
}  // namespace kalvor
