#include "texts/describe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/decaycount.h"
#include "core/fit.h"
#include "core/resultstable.h"
#include "numtext/numtext.h"
#include "platform/encoding.h"
#include "platform/language.h"
#include "texts/shown.h"

namespace kalvor {

namespace {

// Numbers as the screen shows them, without the padding that lines them up.
std::string Number(long double x, int decimals) {
  return FormatNumber(x, 0, decimals, " ");
}

std::string Percent(std::int32_t n) {
  return Number(static_cast<long double>(n) * 100 / SampleSize, 1) + "%";
}

// One species' count, and its share: "Polon Po218: 3400 atomów (100,0%)".
std::string CountText(const Simulation& sim, int k, std::int32_t count, bool share) {
  std::string text =
      ShownCaption(sim.SpeciesTable[static_cast<std::size_t>(k)]) + ": " + AtomsText(count);
  if (share)
    text += " (" + Percent(count) + ")";
  return text;
}

std::string CountsText(const Simulation& sim, const std::array<std::int32_t, MaxSpecies>& counts,
                       bool share) {
  std::string text;
  for (int k = 0; k < sim.SpeciesCount && k < MaxSpecies; ++k)
    text += (k > 0 ? ", " : "") + CountText(sim, k, counts[static_cast<std::size_t>(k)], share);
  return text;
}

// A species with its half-life, as its label shows it, without the label's padding.
std::string MemberText(const p& species) {
  std::string text = ShownLabelText(species);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The first `count` members with their half-lives, a member without a name left out.
std::string MembersText(const SpeciesTableType& chain, int count) {
  std::string text;
  for (int k = 0; k < count && k < MaxSpecies; ++k) {
    const p& member = chain[static_cast<std::size_t>(k)];
    if (!member.Name.empty())
      text += (text.empty() ? "" : ", ") + MemberText(member);
  }
  return text;
}

// A sentence closed by a full stop, once: a unit may end with its own ("min.").
std::string Closed(std::string text) {
  if (text.empty() || text.back() != '.')
    text += '.';
  return text;
}

std::string SeriesPercent(long double share) {
  return FixedText(100 * share, 1) + " %";
}

// On the logarithmic scale the slope is minus the parent's decay constant:
// T = -0.693 / a, as the program's law has it.
std::string SlopeHalfLifeText(const Fit& fit, bool linear, const std::string& unit) {
  if (linear || !(fit.a < 0))
    return "";
  return Fill(Tr("kalvor::describe", "; okres połowicznego rozpadu z nachylenia %1 %2"),
              {Number(-0.693L / fit.a, 2), unit});
}

}  // namespace

std::string AtomsWord(std::int32_t n) {
  const std::int64_t m = n < 0 ? -static_cast<std::int64_t>(n) : n;
  if (m == 1)
    return "atom";
  const std::int64_t ones = m % 10, tens = m % 100;
  if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
    return "atomy";
  return "atomów";
}

std::string AtomsText(std::int32_t n) {
  // Polish is the source: its plural is the program's own, the others the translators'.
  const int count = n;  // a plain name: lupdate reads no casts in a call
  if (auto text = TrN("kalvor::describe", "%n atomów", nullptr, count))
    return *text;
  return IntToText(n) + " " + AtomsWord(n);
}

// The grid is met again after every menu command: its shares alone, short.
std::string GridDescriptionText(const Simulation& sim) {
  std::array<std::int32_t, MaxSpecies> counts{};
  CountSpecies(sim, counts);
  std::string shares;
  for (int k = 0; k < sim.SpeciesCount && k < MaxSpecies; ++k) {
    const auto i = static_cast<std::size_t>(k);
    shares += (k > 0 ? ", " : "") + ShownCaption(sim.SpeciesTable[i]) + " " + Percent(counts[i]);
  }
  return Fill(Tr("kalvor::describe", "Próbka %1: %2."), {AtomsText(SampleSize), shares});
}

std::string ChartDescriptionText(const Simulation& sim, const ChartSettings& settings) {
  const std::string unit = ShownUnit(sim.SpeciesTable[0].Unit);
  std::string text = settings.Linear ? Tr("kalvor::describe", "Skala liniowa N(t)")
                                     : Tr("kalvor::describe", "Skala logarytmiczna ln[N(t)]");
  text += settings.Points ? Tr("kalvor::describe", ", punkty") : Tr("kalvor::describe", ", linie");
  // Past the end time the run has paused: the time and where the axis ends.
  text += sim.SimTime > sim.EndTime
              ? Fill(Tr("kalvor::describe", "; czas %1 %3, oś czasu do %2 %3"),
                     {Number(sim.SimTime, 2), Number(sim.EndTime, 2), unit})
              : Fill(Tr("kalvor::describe", "; czas %1 z %2 %3"),
                     {Number(sim.SimTime, 2), Number(sim.EndTime, 2), unit});
  const auto last = static_cast<std::size_t>(sim.StepIndex);
  if (sim.StepIndex <= 0 || last >= sim.History.size()) {
    // Before the first step nothing is drawn.
    text += Tr("kalvor::describe", "; wykres jeszcze pusty");
  } else {
    text += Fill(Tr("kalvor::describe", "; ostatnie liczby atomów: %1"),
                 {CountsText(sim, sim.History[last].Counts, false)});
  }
  if (settings.Regression) {
    text += settings.Linear ? Tr("kalvor::describe", "; regresja liniowa N(t) = a * t + b")
                            : Tr("kalvor::describe", "; regresja liniowa ln[N(t)] = a * t + b");
    const Fit fit = sim.StepIndex > 1 ? FitParent(sim, settings.Linear) : Fit{};
    if (!fit.ok) {
      text += Tr("kalvor::describe", ", wartości pojawią się po drugim kroku");
    } else if (fit.rValid) {
      text += Fill(Tr("kalvor::describe", ": a = %1, b = %2, współczynnik korelacji r = %3"),
                   {Number(fit.a, 6), Number(fit.b, 6), Number(fit.r, 6)});
      text += SlopeHalfLifeText(fit, settings.Linear, unit);
    } else {
      text += Fill(Tr("kalvor::describe", ": a = %1, b = %2, współczynnik korelacji nieokreślony"),
                   {Number(fit.a, 6), Number(fit.b, 6)});
    }
  }
  return Closed(text);
}

std::string ChartNoticeText(const Simulation& sim, const ChartSettings& before,
                            const ChartSettings& after) {
  const std::string unit = ShownUnit(sim.SpeciesTable[0].Unit);
  std::vector<std::string> said;
  // The same item chosen again: both of what it may have been.
  if (before.Linear != after.Linear || before == after)
    said.push_back(after.Linear ? Tr("kalvor::describe", "Skala liniowa")
                                : Tr("kalvor::describe", "Skala logarytmiczna"));
  if (before.Points != after.Points || before == after)
    said.push_back(after.Points ? Tr("kalvor::describe", "Punkty")
                                : Tr("kalvor::describe", "Linie"));
  if (after.Regression &&
      (before.Regression != after.Regression || before.Linear != after.Linear)) {
    const Fit fit = sim.StepIndex > 1 ? FitParent(sim, after.Linear) : Fit{};
    std::string line = Tr("kalvor::describe", "Regresja liniowa");
    if (!fit.ok) {
      line += Tr("kalvor::describe", ": wartości pojawią się po drugim kroku");
    } else {
      if (!after.Linear && fit.rValid && fit.r < -0.99L)
        line += Tr("kalvor::describe", ": punkty jądra macierzystego leżą na prostej");
      line += Fill(Tr("kalvor::describe", ", nachylenie a = %1"), {Number(fit.a, 4)});
      line += SlopeHalfLifeText(fit, after.Linear, unit);
    }
    said.push_back(line);
  } else if (!after.Regression && before.Regression) {
    said.push_back(Tr("kalvor::describe", "Bez regresji liniowej"));
  }
  if (before.TheoryCurves != after.TheoryCurves)
    said.push_back(after.TheoryCurves
                       ? Tr("kalvor::describe",
                            "Krzywe teoretyczne: prawo rozpadu każdego rodzaju, linią przerywaną")
                       : Tr("kalvor::describe", "Bez krzywych teoretycznych"));
  if (before.Scale != after.Scale)
    said.push_back(after.Scale ? Tr("kalvor::describe", "Podziałka na osiach")
                               : Tr("kalvor::describe", "Bez podziałki"));
  std::string text;
  for (const std::string& part : said)
    text += (text.empty() ? "" : " ") + Closed(part);
  return text;
}

std::string RowSpeechText(const std::string& entry, const SpeciesTableType* chain, int row,
                          int rows) {
  const std::string species =
      chain == nullptr ? EntrySpeechText(entry) : MembersText(*chain, MaxSpecies);
  return PlacedText(species, row, rows);
}

std::string PlacedText(const std::string& text, int index, int count) {
  return Fill(Tr("kalvor::describe", "%1; %2 z %3"),
              {text, IntToText(index + 1), IntToText(count)});
}

std::string ChosenChainText(const Simulation& sim) {
  return Fill(Tr("kalvor::describe", "Wybrano szereg: %1."),
              {MembersText(sim.SpeciesTable, sim.SpeciesCount)}) +
         " " + GridDescriptionText(sim);
}

std::string RunNoticeText(RunNotice notice, const Simulation& sim) {
  const auto last = static_cast<std::size_t>(std::max(sim.StepIndex, 0));
  const std::array<std::int32_t, MaxSpecies> counts =
      last < sim.History.size() ? sim.History[last].Counts : std::array<std::int32_t, MaxSpecies>{};
  const std::string time = Number(sim.SimTime, 2) + " " + ShownUnit(sim.SpeciesTable[0].Unit);
  const std::string shares = CountsText(sim, counts, true);
  switch (notice) {
    case RunNotice::Started:
      return Fill(Tr("kalvor::describe", "%1: %2."), {time, CountText(sim, 0, counts[0], true)});
    case RunNotice::Continued:
      return Fill(Tr("kalvor::describe", "Dalej od %1: %2."), {time, shares});
    case RunNotice::Stopped:
      return Fill(Tr("kalvor::describe", "Zatrzymano w %1: %2."), {time, shares});
    case RunNotice::Paused:
      return Fill(Tr("kalvor::describe", "Pauza w %1 (koniec osi czasu): %2."), {time, shares});
    case RunNotice::Counts:
      break;
  }
  return Fill(Tr("kalvor::describe", "%1: %2."), {time, shares});
}

std::string PeriodicNoticeText(const Simulation& sim, std::int32_t parentBefore) {
  const std::int32_t parent = ParentAtLastSample(sim);
  return Fill(Tr("kalvor::describe", "%1 %2: %3: %4 (%5), o %6 mniej."),
              {Number(sim.SimTime, 2), ShownUnit(sim.SpeciesTable[0].Unit),
               ShownCaption(sim.SpeciesTable[0]), AtomsText(parent), Percent(parent),
               IntToText(parentBefore - parent)});
}

std::string StepLengthText(long double step, const std::string& cp1250Unit, int position,
                           int positions) {
  // Halves to even, as every rounding of the program's.
  const long double rounded = std::isfinite(step) ? std::nearbyint(step * 100) / 100 : step;
  return Fill(
      Tr("kalvor::describe", "%1 %2, %3 z %4"),
      {Number(rounded, 2), ShownUnit(cp1250Unit), IntToText(position), IntToText(positions)});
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
  return text.empty() ? Tr("kalvor::describe", "pusty wiersz katalogu") : text;
}

}  // namespace kalvor

namespace kalvor {

std::string Figure(long double x) {
  if (!std::isfinite(x))
    return "-";
  const long double magnitude = std::fabs(x);
  const int digits = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
  return FixedText(x, std::clamp(3 - digits, 0, 12));
}

std::string CountFiguresText(const CountFigures& f, const std::string& species,
                             const std::string& time, int runs) {
  const auto fixed = [](long double x) { return FixedText(x, 1); };
  // A plain name: lupdate reads no member access in a call.
  const int count = runs;
  return Fill(Tr("kalvor::SeriesWindow", "%1 w chwili %2, %n przebiegów:", nullptr, count),
              {species, time}) +
         Fill(Tr("kalvor::SeriesWindow", "\nśrednia serii %1, odchylenie standardowe %2"),
              {fixed(f.Mean), fixed(f.Deviation)}) +
         Fill(Tr("kalvor::SeriesWindow", "\nprawo rozpadu: 3400 p = %1, √(3400 p (1 − p)) = %2"),
              {fixed(f.LawMean), fixed(f.LawDeviation)}) +
         Fill(Tr("kalvor::SeriesWindow",
                 "\nw granicach jednego odchylenia od prawa: %1 (oczekiwane %2)"),
              {SeriesPercent(f.WithinOne), SeriesPercent(f.ExpectedOne)}) +
         Fill(Tr("kalvor::SeriesWindow",
                 "\nw granicach dwóch odchyleń od prawa: %1 (oczekiwane %2)"),
              {SeriesPercent(f.WithinTwo), SeriesPercent(f.ExpectedTwo)});
}

std::string HalfLifeFiguresText(const ValueFigures& f, long double chainHalfLife,
                                const std::string& unit) {
  if (f.Count == 0)
    return Tr("kalvor::SeriesWindow",
              "Okres połowicznego rozpadu z dopasowania: brak przebiegu z prostą.");
  const std::string u = " " + unit;
  const int count = f.Count;
  return Fill(Tr("kalvor::SeriesWindow",
                 "Okres połowicznego rozpadu z dopasowania ln N każdego przebiegu "
                 "(T = −%1 / a), %n przebiegów:",
                 nullptr, count),
              {FixedText(0.693L, 3)}) +
         Fill(Tr("kalvor::SeriesWindow", "\nśrednia %1, odchylenie standardowe %2"),
              {Figure(f.Mean) + u, Figure(f.Deviation) + u}) +
         Fill(Tr("kalvor::SeriesWindow", "\nokres łańcucha: %1"), {Figure(chainHalfLife) + u});
}

std::string HalfLifeFiguresText(const ValueFigures& decays, const ValueFigures& fit,
                                long double chainHalfLife, const std::string& unit) {
  if (decays.Count == 0)
    return HalfLifeFiguresText(fit, chainHalfLife, unit);
  const std::string u = " " + unit;
  const auto spread = [&u](const ValueFigures& f) {
    return Fill(Tr("kalvor::SeriesWindow", "\nśrednia %1, odchylenie standardowe %2"),
                {Figure(f.Mean) + u, Figure(f.Deviation) + u});
  };
  const auto holding = [](const ValueFigures& f) {
    return Fill(Tr("kalvor::SeriesWindow",
                   "\nT ± ΔT obejmuje okres łańcucha w %1 przebiegów (rzetelny błąd: %2)"),
                {SeriesPercent(f.Holding), SeriesPercent(OneSigmaShare)});
  };
  const int count = decays.Count;
  std::string text = Tr("kalvor::SeriesWindow",
                        "Okres połowicznego rozpadu z liczby rozpadów w każdym kroku, "
                        "%n przebiegów:",
                        nullptr, count) +
                     spread(decays) + holding(decays);
  if (fit.Count > 0) {
    const int fitted = fit.Count;
    text += "\n" +
            Fill(Tr("kalvor::SeriesWindow",
                    "Okres połowicznego rozpadu z dopasowania ln N każdego przebiegu "
                    "(T = −%1 / a), %n przebiegów:",
                    nullptr, fitted),
                 {FixedText(0.693L, 3)}) +
            spread(fit) + holding(fit);
  }
  return text +
         Fill(Tr("kalvor::SeriesWindow", "\nokres łańcucha: %1"), {Figure(chainHalfLife) + u});
}

std::string DecayCountName() {
  return Tr("kalvor::SeriesWindow", "z rozpadów");
}

std::string FitName() {
  return Tr("kalvor::SeriesWindow", "z dopasowania");
}

std::string CurrentRunText(const Simulation& sim, bool random) {
  const HalfLifeMeasure m = HalfLifeOfFit(sim, FitParent(sim, false));
  if (LastSample(sim) < 2 || !m.Ok || !m.ErrorOk)
    return Tr("kalvor::SeriesWindow",
              "Bieżący przebieg okna głównego: za mało kroków na pomiar okresu.");
  const int steps = LastSample(sim);
  const std::string unit = ShownUnit(sim.SpeciesTable[0].Unit);
  const DecayCountEstimate d = EstimateFromDecays(sim);
  if (!d.Ok())
    return Fill(Tr("kalvor::SeriesWindow",
                   "Bieżący przebieg okna głównego (%n kroków): T = %1 ± %2 %3", nullptr, steps),
                {Figure(m.HalfLife), Figure(m.Error), unit});
  if (!random)
    return Fill(Tr("kalvor::SeriesWindow",
                   "Bieżący przebieg okna głównego (%n kroków): z rozpadów T = %1 %2 (bez błędu: "
                   "w modelu domyślnym rozpady nie są losowe); z dopasowania T = %3 ± %4 %2",
                   nullptr, steps),
                {Figure(d.HalfLife), unit, Figure(m.HalfLife), Figure(m.Error)});
  return Fill(
      Tr("kalvor::SeriesWindow",
         "Bieżący przebieg okna głównego (%n kroków): z rozpadów T = %1 ± %2 %3; "
         "z dopasowania T = %4 ± %5 %3",
         nullptr, steps),
      {Figure(d.HalfLife), Figure(d.HalfLifeError), unit, Figure(m.HalfLife), Figure(m.Error)});
}

std::string Sentences(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& whole : lines) {
    const auto first = whole.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
      continue;
    std::string line = whole.substr(first, whole.find_last_not_of(" \t\r\n") - first + 1);
    if (line.back() != ':' && line.back() != '.')
      line += '.';
    text += (text.empty() ? "" : " ") + line;
  }
  return text;
}

}  // namespace kalvor
