// When the clicks fall and how they sound: as many as decays, placed as the
// exact model's decays fall (a goodness-of-fit test that evenly spread clicks
// fail), and rendered one per scheduled frame, never clipping.

#include "sound/clicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/decayconstant.h"
#include "core/randomdecay.h"
#include "sound/mixer.h"

namespace kalvor {
namespace {

constexpr std::int64_t Tick = 14400;  // 300 ms at 48 kHz

Simulation Chain(long double parentHalfLife, long double step) {
  Simulation sim;
  SetSpeciesColours(sim);
  const long double halfLives[] = {parentHalfLife, 26.8L, 19.7L, 0};
  for (int k = 0; k < MaxSpecies; ++k)
    sim.SpeciesTable[k].HalfLife = halfLives[k];
  ResetGrid(sim);
  sim.TimeStep = step;
  sim.EndTime = 1000 * step;
  return sim;
}

// The Kolmogorov-Smirnov distance of the samples (shares in [0, 1)) from a law's CDF.
template <class Cdf>
double Distance(std::vector<double> shares, Cdf cdf) {
  std::sort(shares.begin(), shares.end());
  const double n = static_cast<double>(shares.size());
  double most = 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    const double f = cdf(shares[i]);
    most = std::max({most, std::fabs(f - i / n), std::fabs((i + 1) / n - f)});
  }
  return most;
}

// The distance a sample of n from the law itself exceeds once in a thousand.
double Critical(std::size_t n) {
  return 1.949 / std::sqrt(static_cast<double>(n));
}

TEST(ClickFrames, OneClickForEveryDecayInItsTick) {
  std::mt19937_64 random(1);
  const struct {
    const char* what;
    StepDecays decays;
  } table[] = {
      {"no decay", {}},
      {"the default model", {{20, 3, 1}, false, {}}},
      {"the exact model",
       {{3, 1, 0}, true, {std::vector<double>{0.001, 0.5, 1.0}, std::vector<double>{0.25}, {}}}},
      {"a step where everything decays", {{3400, 3400, 3400}, false, {}}},
  };
  for (const auto& row : table) {
    const std::vector<std::int64_t> frames = ClickFrames(row.decays, Tick, random);
    EXPECT_EQ(static_cast<std::int32_t>(frames.size()), row.decays.Total()) << row.what;
    for (std::int64_t f : frames)
      EXPECT_TRUE(f >= 0 && f < Tick) << row.what << ": " << f;
  }
  // The exact model's moments, scaled to the tick, the last frame at most.
  const StepDecays timed{{3, 1, 0}, true, {std::vector<double>{0.001, 0.5, 1.0}, {0.25}, {}}};
  EXPECT_EQ(ClickFrames(timed, Tick, random), (std::vector<std::int64_t>{14, 7200, 14399, 3600}));
}

// Over many steps of the exact model, the parent's clicks fall within their
// ticks as its decays within their steps by the law: for an atom alive at the
// step's start, decaying within it, P(share <= x) = (1 - e^(-l t x)) / (1 - e^(-l t)).
// Spread evenly instead, the same clicks fail the same test.
TEST(ClickFrames, TheExactModelsClicksFollowTheLaw) {
  const long double halfLife = 1;
  Simulation sim = Chain(halfLife, 1);  // l t = 0.693: a step's decays crowd towards its start
  SeedRandomDecay(sim, 2026);
  std::mt19937_64 random(7);
  std::vector<double> placed, even;
  for (int run = 0; run < 3; ++run) {
    ResetGrid(sim);
    sim.StepIndex = 0;
    sim.SimTime = 0;
    ForgetDecayTimes(sim);
    for (int step = 0; step < 2; ++step) {
      StepDecays told;
      RandomDecayStep(sim, &told);
      StepDecays parentOnly = told;
      parentOnly.Count = {told.Count[0], 0, 0};
      parentOnly.When = {told.When[0], {}, {}};
      for (std::int64_t f : ClickFrames(parentOnly, Tick, random))
        placed.push_back((static_cast<double>(f) + 0.5) / Tick);
      parentOnly.Timed = false;
      for (std::int64_t f : ClickFrames(parentOnly, Tick, random))
        even.push_back((static_cast<double>(f) + 0.5) / Tick);
    }
  }
  ASSERT_GT(placed.size(), 2000u);
  const double lt = static_cast<double>(DecayConstant(halfLife));
  const auto law = [lt](double x) { return (1 - std::exp(-lt * x)) / (1 - std::exp(-lt)); };
  EXPECT_LT(Distance(placed, law), Critical(placed.size())) << "the exact model's clicks";
  EXPECT_GT(Distance(even, law), Critical(even.size())) << "evenly spread clicks must fail";
}

// Rendered: a click at each scheduled frame, where it was put, and the sum of
// a thick crackle bent below full scale.
TEST(ClickMixer, OneClickPerScheduledFrameAndNoClipping) {
  const std::vector<float> click = ClickShape(48000);
  ASSERT_EQ(click.size(), 144u);  // 3 ms
  EXPECT_FLOAT_EQ(click[0], ClickPeak);
  EXPECT_LT(click.back(), ClickPeak / 1000) << "died away";

  ClickMixer mixer(48000, 2 * Tick);
  const std::vector<std::int64_t> at = {0, 500, 1000, 5000, 14000};
  ASSERT_EQ(mixer.AddStep(at, Tick), 5);
  std::vector<float> out(Tick);
  mixer.Render(out.data(), Tick);
  std::vector<std::int64_t> onsets;
  for (std::int64_t i = 0; i < Tick; ++i)
    if (out[static_cast<std::size_t>(i)] > ClickPeak / 2 &&
        (i == 0 || out[static_cast<std::size_t>(i - 1)] < ClickPeak / 2))
      onsets.push_back(i);
  EXPECT_EQ(onsets, at);
  EXPECT_FLOAT_EQ(out[500 + 10], click[10]) << "a click alone is not bent";

  // Every atom of the three species in one tick.
  std::mt19937_64 random(3);
  ASSERT_EQ(mixer.AddStep(ClickFrames({{3400, 3400, 3400}, false, {}}, Tick, random), Tick), 10200);
  mixer.Render(out.data(), Tick);
  const float peak = *std::max_element(out.begin(), out.end());
  EXPECT_GT(peak, LimiterKnee) << "a thick crackle";
  EXPECT_LT(peak, LimiterCeiling);
  EXPECT_LT(LimiterCeiling, 1.0f);
  EXPECT_FLOAT_EQ(Limit(100.0f), LimiterCeiling) << "the limit of the bend";
  EXPECT_FLOAT_EQ(Limit(-100.0f), -LimiterCeiling);
}

// Steps that come faster than the device plays do not pile up: each begins
// within a tick of the device; Silence() drops what is not yet heard.
TEST(ClickMixer, NoBacklogAndSilence) {
  ClickMixer mixer(48000, 4 * Tick);
  for (int step = 0; step < 10; ++step)
    mixer.AddStep({Tick - 200}, Tick);  // no frame rendered meanwhile
  std::vector<float> out(4 * Tick);
  mixer.Render(out.data(), 4 * Tick);
  int clicks = 0;
  for (std::size_t i = 1; i < out.size(); ++i)
    clicks += out[i] > ClickPeak / 2 && out[i - 1] < ClickPeak / 2;
  EXPECT_LE(clicks, 10);
  EXPECT_GE(clicks, 1);
  for (std::size_t i = 2 * Tick; i < out.size(); ++i)
    ASSERT_EQ(out[i], 0.0f) << "nothing two ticks ahead: frame " << i;

  mixer.AddStep({100, 200, 300}, Tick);
  mixer.Silence();
  mixer.Render(out.data(), Tick);
  EXPECT_EQ(*std::max_element(out.begin(), out.begin() + Tick), 0.0f);
}

}  // namespace
}  // namespace kalvor
