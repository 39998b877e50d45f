#include "core/simulation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "core/decayconstant.h"
#include "core/extended.h"

namespace kalvor {

namespace {

// A plain loop over a row of 68 (a multiple of 4) cells: the compiler turns it
// into vector compares, which std::count's unrolled loop does not get.
std::int32_t CountInRow(const std::array<ColourWord, GridPositions>& row, ColourWord colour) {
  std::int32_t n = 0;
  for (ColourWord cell : row) {
    n += cell == colour ? 1 : 0;
  }
  return n;
}

// Cells of one colour row by row, so the walk to the r-th of them can pass
// over whole rows: up to 3400 walks a step, most of them a long way.
struct RowCounts {
  std::array<std::int32_t, GridRows> inRow{};
  std::int64_t total = 0;
};

RowCounts CountRows(const AtomGridType& grid, ColourWord colour) {
  RowCounts counts;
  for (std::size_t row = 0; row < grid.size(); ++row) {
    counts.inRow[row] = CountInRow(grid[row], colour);
    counts.total += counts.inRow[row];
  }
  return counts;
}

// Turns the r-th cell of colour `from` in scan order into `to`. When fewer
// cells of that colour are left, nothing changes.
void DecayRthCell(AtomGridType& grid, RowCounts& counts, ColourWord from, ColourWord to,
                  std::int64_t r) {
  if (r < 1 || r > counts.total) {
    return;
  }
  for (std::size_t row = 0; row < grid.size(); ++row) {
    if (r > counts.inRow[row]) {
      r -= counts.inRow[row];
      continue;
    }
    for (auto& cell : grid[row]) {
      if (cell == from && --r == 0) {
        cell = to;
        if (to != from) {
          --counts.inRow[row];
          --counts.total;
        }
        return;
      }
    }
  }
}

}  // namespace

void SetSpeciesColours(Simulation& sim) {
  sim.SpeciesColour = {Blue, Red, Green, Yellow};
  sim.SpeciesCount = 4;
}

void ResetGrid(Simulation& sim) {
  for (auto& row : sim.AtomGrid) {
    row.fill(sim.SpeciesColour[0]);
  }
}

void CountSpecies(const Simulation& sim, std::array<std::int32_t, MaxSpecies>& counts) {
  counts.fill(0);
  // Colour by colour along each row, in vector compares.
  for (const auto& row : sim.AtomGrid) {
    for (int k = 0; k < sim.SpeciesCount; ++k) {
      counts[k] += CountInRow(row, sim.SpeciesColour[k]);
    }
  }
}

void DecayStep(Simulation& sim) {
  sim.StepIndex += 1;
  std::array<std::int32_t, MaxSpecies> start{};
  CountSpecies(sim, start);
  sim.SimTime = Extended(sim.SimTime + sim.TimeStep);

  for (int k = 0; k + 1 < sim.SpeciesCount; ++k) {
    const long double lambda = DecayConstant(sim.SpeciesTable[k].HalfLife);
    const long double survive = Extended(std::exp(-Extended(lambda * sim.DecayInterval[k])));
    const long double expected = Extended(start[k] * Extended(1.0L - survive));
    const auto decays = static_cast<std::int64_t>(std::nearbyint(expected));
    if (decays != 0 || start[k] == 0) {
      sim.DecayInterval[k] = sim.TimeStep;
    } else {
      // Too few atoms for a whole decay yet: let the time add up.
      sim.DecayInterval[k] = Extended(sim.DecayInterval[k] + sim.TimeStep);
    }
    sim.Random.Reseed();
    const auto n = static_cast<std::uint32_t>(start[k]);
    RowCounts counts = decays > 0 ? CountRows(sim.AtomGrid, sim.SpeciesColour[k]) : RowCounts{};
    for (std::int64_t d = 0; d < decays; ++d) {
      // r ranges over the start count even as atoms leave, so late passes may miss.
      const std::int64_t r = std::int64_t{sim.Random.RandomBelow(n)} + 1;
      DecayRthCell(sim.AtomGrid, counts, sim.SpeciesColour[k], sim.SpeciesColour[k + 1], r);
    }
  }

  RecordSample(sim);
}

void RecordSample(Simulation& sim) {
  std::array<std::int32_t, MaxSpecies> end{};
  CountSpecies(sim, end);
  const auto index = static_cast<std::size_t>(sim.StepIndex);
  if (index >= sim.History.size()) {
    sim.History.resize(std::max(index + 1, 2 * sim.History.size()));
  }
  sim.History[index] = Sample{sim.SimTime, end};
}

}  // namespace kalvor
