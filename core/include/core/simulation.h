#pragma once

/// \brief One run's simulation: its chain, atom grid and history, and the default model's step.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/randomdecay.h"
#include "platform/colour.h"

namespace kalvor {

inline constexpr int MaxSpecies = 4;
inline constexpr int GridRows = 50;
inline constexpr int GridPositions = 68;
inline constexpr int SampleSize = GridRows * GridPositions;  // 3400
// Room reserved up front; History grows past it when a run goes on.
inline constexpr int HistoryReserve = 1001;

inline constexpr ColourWord Blue = 0xFF0000;
inline constexpr ColourWord Red = 0x0000FF;
inline constexpr ColourWord Green = 0x008000;
inline constexpr ColourWord Yellow = 0x00FFFF;

// One species of the chain. Strings are Windows-1250 bytes.
struct p {
  std::string Name;
  std::string Symbol;
  long double HalfLife = 0;
  std::string Unit;
};

using SpeciesTableType = std::array<p, MaxSpecies>;

struct Sample {
  long double Time = 0;
  std::array<std::int32_t, MaxSpecies> Counts{};
};

// The row is the first index, the position in the row the second;
// scan order is row 0 positions 0..67, then row 1, ...
using AtomGridType = std::array<std::array<ColourWord, GridPositions>, GridRows>;

// All the state of one run: the lesson's session owns one, and a series one for
// each of its threads.
struct Simulation {
  std::int32_t SpeciesCount = 0;
  SpeciesTableType SpeciesTable{};
  std::array<ColourWord, MaxSpecies> SpeciesColour{};
  AtomGridType AtomGrid{};
  long double SimTime = 0;
  long double TimeStep = 0;
  long double EndTime = 0;
  std::array<long double, MaxSpecies> DecayInterval{};
  std::int32_t StepIndex = 0;
  std::vector<Sample> History = std::vector<Sample>(HistoryReserve);
  RandomSource Random;
  RandomDecayState Exact;
};

// SpeciesColour = blue, red, green, yellow; SpeciesCount = 4.
void SetSpeciesColours(Simulation& sim);
void ResetGrid(Simulation& sim);
void CountSpecies(const Simulation& sim, std::array<std::int32_t, MaxSpecies>& counts);
// One step of the default model. With tau = TimeStep, N_k the count of species k when the
// step starts and Dt_k = DecayInterval[k] (tau at the start of a run), for k = 0 .. SpeciesCount-2
// in turn (the last species is stable):
//   lambda_k = 0.693 / T_k
//   E_k = N_k * (1 - exp(-lambda_k * Dt_k))
//   D_k = E_k rounded to the nearest integer, halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2)
//   then Dt_k := tau if D_k != 0 or N_k = 0, else Dt_k + tau: too few atoms for a whole decay
//   yet, so the time gathers step by step until the rounding gives one.
// Random is reseeded from the clock before each species, then each of the D_k draws takes
// r = RandomBelow(N_k) + 1 in 1 .. N_k (random.h), and turns the r-th cell of colour k in scan
// order, among those of colour k at that moment, into colour k + 1. The range stays N_k while
// atoms leave, so a draw with r above the cells left misses and fewer than D_k may decay; the
// same r may come twice and hit another atom. Atoms species k + 1 gains this step can be drawn
// by its own draws, but D_{k+1} comes from its start count. SimTime += tau, StepIndex += 1,
// then the sample is recorded.
void DecayStep(Simulation& sim);
// History[StepIndex] = (SimTime, the grid's counts); History grows when full.
void RecordSample(Simulation& sim);

// The newest sample that may be read: StepIndex, unless History is shorter.
inline int LastSample(const Simulation& sim) {
  const auto size = static_cast<std::int64_t>(sim.History.size());
  return static_cast<int>(std::min<std::int64_t>(sim.StepIndex, size - 1));
}

// The parent's count at the newest sample; 0 where there is none.
inline std::int32_t ParentAtLastSample(const Simulation& sim) {
  const int last = LastSample(sim);
  return last >= 0 ? sim.History[static_cast<std::size_t>(last)].Counts[0] : 0;
}

}  // namespace kalvor
