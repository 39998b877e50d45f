// Every shipped chain at slider 1 and 10, in both models with fixed seeds, run
// to the automatic pause: its Wynik.dat and its results table, byte for byte,
// on standard output. Built for the desktop and for the browser (node), the
// two outputs must be the same; the browser's long double is another type.
//
// usage: kalvor_numbers CATALOGUE WORK-FOLDER [DECIMAL-SEPARATOR]
// (the separator the desktop's locale gives the program: "." unless given)

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/decaylaw.h"
#include "core/randomdecay.h"
#include "core/resultstable.h"
#include "core/runcontrol.h"
#include "core/session.h"
#include "numtext/numtext.h"
#include "platform/encoding.h"

using namespace kalvor;

namespace {

// The chart's plot columns at the window's design size: the chart runs from
// x = 360 to 5 pixels short of the 735-pixel client area, less its margins.

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::cerr << "usage: kalvor_numbers CATALOGUE WORK-FOLDER [DECIMAL-SEPARATOR]\n";
    return 2;
  }
  if (argc == 4)
    SetDecimalSeparator(argv[3][0]);
  const std::string catalogue = argv[1];
  const std::string results = std::string(argv[2]) + "/" + ResultsFile;
  std::vector<std::string> entries;
  LoadCatalogue(entries, catalogue);
  for (std::size_t chain = 0; chain < entries.size(); ++chain) {
    for (const int slider : {1, 10}) {
      for (const bool random : {false, true}) {
        Session session;
        // The default model reseeds from the time of day: a fixed one repeats it.
        session.MutableSim().Random.Clock = [] { return 43200000u; };
        session.SetPlotColumns(DesignPlotColumns);
        session.SetSlider(slider);
        SpeciesTableType table{};
        ParseChain(static_cast<int>(chain), table, catalogue);
        session.ToggleChainList();
        session.ChooseChain(table);
        if (random) {
          session.SetOptions({.RandomModel = true});
          SeedRandomDecay(session.MutableSim(), 2026 + chain);
        }
        session.Start();
        while (session.State().phase == Phase::Running)
          session.Tick();
        const Simulation& sim = session.Sim();
        WriteResults(sim, results);
        const std::string table_text = ResultsTableOf(sim);
        std::cout << "== chain " << chain + 1 << ", slider " << slider << ", "
                  << (random ? "random" : "default") << " model, " << sim.StepIndex
                  << " steps\n== " << ResultsFile << "\n"
                  << FileBytes(results) << "== " << ResultsTableFile << "\n"
                  << table_text;
      }
    }
  }
  return 0;
}
