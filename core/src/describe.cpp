#include "core/describe.h"

#include <algorithm>
#include <vector>

#include "core/fit.h"
#include "core/resultstable.h"
#include "numtext/numtext.h"
#include "platform/encoding.h"

namespace kalvor {

namespace {

// Numbers as the screen shows them, without the padding that lines them up.
std::string Number(long double x, int decimals) {
  return FormatNumber(x, 0, decimals, " ");
}

std::string Percent(std::int32_t n) {
  return Number(static_cast<long double>(n) * 100 / SampleSize, 1) + "%";
}

std::string CountsText(const Simulation& sim, const std::array<std::int32_t, MaxSpecies>& counts,
                       bool share) {
  std::string text;
  for (int k = 0; k < sim.SpeciesCount && k < MaxSpecies; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (k > 0)
      text += ", ";
    text += SpeciesCaption(sim.SpeciesTable[i]) + ": " + IntToText(counts[i]) + " " +
            AtomsWord(counts[i]);
    if (share)
      text += " (" + Percent(counts[i]) + ")";
  }
  return text;
}

}  // namespace

std::string AtomsWord(std::int32_t n) {
  const std::int64_t m = n < 0 ? -static_cast<std::int64_t>(n) : n;
  if (m == 1)
    return "atom";
  const std::int64_t ones = m % 10, tens = m % 100;
  if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
    return "atomy";
  return Utf8ToCp1250("atomów");
}

std::string GridDescriptionText(const Simulation& sim) {
  std::array<std::int32_t, MaxSpecies> counts{};
  CountSpecies(sim, counts);
  return Utf8ToCp1250("Próbka") + " " + IntToText(SampleSize) + " " + AtomsWord(SampleSize) + ": " +
         CountsText(sim, counts, true) + ".";
}

std::string ChartDescriptionText(const Simulation& sim, const ChartSettings& settings) {
  const std::string& unit = sim.SpeciesTable[0].Unit;
  std::string text = settings.Linear ? "Skala liniowa N(t)" : "Skala logarytmiczna ln[N(t)]";
  text += settings.Points ? ", punkty" : ", linie";
  text += "; czas " + Number(sim.SimTime, 2) + " z " + Number(sim.EndTime, 2) + " " + unit;
  const auto last = static_cast<std::size_t>(sim.StepIndex);
  if (sim.StepIndex <= 0 || last >= sim.History.size()) {
    // Before the first step nothing is drawn.
    text += "; wykres jeszcze pusty";
  } else {
    text += Utf8ToCp1250("; ostatnie liczby atomów: ") +
            CountsText(sim, sim.History[last].Counts, false);
  }
  if (settings.Regression) {
    text += settings.Linear ? "; regresja liniowa N(t) = a * t + b"
                            : "; regresja liniowa ln[N(t)] = a * t + b";
    const Fit fit = sim.StepIndex > 1 ? FitParent(sim, settings.Linear) : Fit{};
    if (!fit.ok) {
      text += Utf8ToCp1250(", wartości pojawią się po drugim kroku");
    } else {
      text += ": a = " + Number(fit.a, 6) + ", b = " + Number(fit.b, 6) + ", ";
      text += Utf8ToCp1250("współczynnik korelacji") +
              (fit.rValid ? " r = " + Number(fit.r, 6) : Utf8ToCp1250(" nieokreślony"));
    }
  }
  return text + ".";
}

std::string EntrySpeechText(const std::string& entry) {
  // Split by hand: a stream would ask its locale what a space is.
  std::vector<std::string> groups(1);
  std::size_t at = 0;
  while (at < entry.size()) {
    const std::size_t end = std::min(entry.find(' ', at), entry.size());
    const std::string word = entry.substr(at, end - at);
    at = end + 1;
    if (word.empty())
      continue;
    if (word == "->") {
      groups.emplace_back();
      continue;
    }
    std::string& group = groups.back();
    group += (group.empty() ? "" : " ") + word;
  }
  std::string text;
  for (const std::string& group : groups) {
    if (!group.empty())
      text += (text.empty() ? "" : ", ") + group;
  }
  return text.empty() ? "pusty wiersz katalogu" : text;
}

}  // namespace kalvor
