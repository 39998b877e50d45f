// The least-squares line through the parent's samples, against lines and exponentials whose
// slope is known.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/fit.h"
#include "core/histories.h"

namespace kalvor {
namespace {

using testing::Exponential;
using testing::Flat;
using testing::SingleTime;
using testing::StraightLine;

TEST(FitParent, PureExponentialOnTheLogScale) {
  for (long double halfLife : {2.0L, 0.5L, 30.0L}) {
    SCOPED_TRACE("half-life " + std::to_string(static_cast<double>(halfLife)));
    const Fit fit = FitParent(Exponential(halfLife, 61, 3 * halfLife), false);
    ASSERT_TRUE(fit.ok);
    ASSERT_TRUE(fit.rValid);
    // Whole atoms bend the logarithm a little; the slope is the decay constant to 1e-4.
    EXPECT_NEAR(fit.a * halfLife, -0.693L, 1e-4L);
    EXPECT_NEAR(fit.b, std::log(3400.0L), 1e-4L);
    EXPECT_NEAR(fit.r, -1.0L, 1e-6L);
  }
}

TEST(FitParent, StraightLineOnTheLinearScale) {
  const Fit fit = FitParent(StraightLine(15), true);
  ASSERT_TRUE(fit.ok);
  ASSERT_TRUE(fit.rValid);
  EXPECT_NEAR(fit.a, -200.0L, 1e-12L);
  EXPECT_NEAR(fit.b, 3400.0L, 1e-9L);
  EXPECT_NEAR(fit.r, -1.0L, 1e-15L);
}

TEST(FitParent, FitsThatCannotBeComputed) {
  struct Case {
    const char* what;
    Simulation sim;
    bool linear;
    bool ok, rValid;
    long double a, b;
  };
  Simulation one = StraightLine(15);
  one.StepIndex = 0;
  const Case cases[] = {
      {"flat at 3400, linear", Flat(3400, 3400), true, true, false, 0, 3400},
      {"flat at ln 1 = 0 (counts 1 and 0), log", Flat(1, 0), false, true, false, 0, 0},
      {"three samples at time 0", SingleTime(), true, false, false, 0, 0},
      {"a single sample", one, true, false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Fit fit = FitParent(c.sim, c.linear);
    EXPECT_EQ(fit.ok, c.ok);
    EXPECT_EQ(fit.rValid, c.rValid);
    if (fit.ok) {
      EXPECT_EQ(fit.a, c.a);
      EXPECT_EQ(fit.b, c.b);
    }
  }
}

}  // namespace
}  // namespace kalvor
