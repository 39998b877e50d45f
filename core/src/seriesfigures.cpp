#include "core/seriesfigures.h"

#include <cstddef>

#include "core/decaylaw.h"
#include "core/resultstable.h"
#include "numtext/numtext.h"
#include "platform/encoding.h"

namespace kalvor {

std::string SeriesTable(const SeriesResult& result,
                        const std::array<std::string, MaxSpecies>& species,
                        const std::string& timeUnit) {
  std::string out(Utf8Bom);
  std::vector<std::string> fields = {"Nr", "Ziarno"};
  for (const std::string& name : species)
    fields.push_back(name);
  for (const char* f : {"a", "b", "r"})
    fields.push_back(f);
  fields.push_back("T [" + timeUnit + "]");
  fields.push_back("T z rozpadów [" + timeUnit + "]");
  fields.push_back("ΔT z rozpadów [" + timeUnit + "]");
  fields.push_back("ΔT dopasowania [" + timeUnit + "]");
  AppendCsvRow(out, fields);
  for (std::size_t i = 0; i < result.Runs.size(); ++i) {
    const SeriesRun& run = result.Runs[i];
    fields.clear();
    fields.push_back(std::to_string(i + 1));
    fields.push_back(std::to_string(run.Seed));
    for (std::int32_t c : run.Counts)
      fields.push_back(IntToText(c));
    fields.push_back(run.LogFit.ok ? FloatText(run.LogFit.a) : "");
    fields.push_back(run.LogFit.ok ? FloatText(run.LogFit.b) : "");
    fields.push_back(run.LogFit.rValid ? FloatText(run.LogFit.r) : "");
    fields.push_back(run.HalfLifeOk ? FloatText(run.HalfLife) : "");
    fields.push_back(run.Decays.Ok() ? FloatText(run.Decays.HalfLife) : "");
    fields.push_back(run.Decays.Ok() ? FloatText(run.Decays.HalfLifeError) : "");
    fields.push_back(run.HalfLifeOk && run.HalfLifeError > 0 ? FloatText(run.HalfLifeError) : "");
    AppendCsvRow(out, fields);
  }
  return out;
}

std::vector<std::int32_t> CountsOfSpecies(const SeriesResult& result, int species) {
  std::vector<std::int32_t> out;
  out.reserve(result.Runs.size());
  for (const SeriesRun& r : result.Runs)
    out.push_back(r.Counts[static_cast<std::size_t>(std::clamp(species, 0, MaxSpecies - 1))]);
  return out;
}

Measured FitHalfLivesOf(const SeriesResult& result) {
  Measured m;
  for (const SeriesRun& r : result.Runs) {
    if (r.HalfLifeOk) {
      m.HalfLives.push_back(r.HalfLife);
      m.Errors.push_back(r.HalfLifeError);
    }
  }
  return m;
}

Measured DecayHalfLivesOf(const SeriesResult& result) {
  Measured m;
  for (const SeriesRun& r : result.Runs) {
    if (r.Decays.Ok()) {
      m.HalfLives.push_back(r.Decays.HalfLife);
      m.Errors.push_back(r.Decays.HalfLifeError);
    }
  }
  return m;
}

std::vector<long double> HalfLivesOf(const SeriesResult& result) {
  std::vector<long double> out;
  for (const SeriesRun& r : result.Runs)
    if (r.HalfLifeOk)
      out.push_back(r.HalfLife);
  return out;
}

SeriesFigures FiguresOf(const SeriesResult& r, const SeriesSetup& setup) {
  SeriesFigures f;
  f.ReadingTime = r.Times[static_cast<std::size_t>(r.ReadingSample)];
  for (std::size_t k = 0; k < MaxSpecies; ++k) {
    const int species = static_cast<int>(k);
    f.Share[k] = ExpectedShare(setup.SpeciesTable, f.ReadingTime, species);
    const std::vector<std::int32_t> counts = CountsOfSpecies(r, species);
    f.Counts[k] = FiguresOfCounts(counts, SampleSize, f.Share[k]);
    f.CountBars[k] = HistogramOfCounts(counts, SampleSize, f.Share[k]);
  }
  const long double truth = setup.SpeciesTable[0].HalfLife;
  f.Decays = DecayHalfLivesOf(r);
  f.Fit = FitHalfLivesOf(r);
  f.DecayFigures = FiguresOfValues(f.Decays.HalfLives, f.Decays.Errors, truth);
  f.FitFigures = FiguresOfValues(f.Fit.HalfLives, f.Fit.Errors, truth);
  f.HalfLifeBars = HistogramOfPair(f.Decays.HalfLives, f.Fit.HalfLives);
  return f;
}

std::string SeriesTableOf(const SeriesResult& result, const SeriesSetup& setup) {
  std::array<std::string, MaxSpecies> species;
  for (std::size_t k = 0; k < MaxSpecies; ++k)
    species[k] = Cp1250ToUtf8(SpeciesCaption(setup.SpeciesTable[k]));
  return SeriesTable(result, species, Cp1250ToUtf8(setup.SpeciesTable[0].Unit));
}

}  // namespace kalvor
