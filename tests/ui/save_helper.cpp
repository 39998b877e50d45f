// One of the program's saves, made as the program makes it, so that a test can
// kill it at a chosen call (strace's fault injection) and look at what is left.
//
// usage: save_helper KIND FILE
// KIND: results (Wynik.dat), table (Wyniki.csv), picture (Kalvor.png), series
// (Seria.csv), lesson (a lesson text), catalogue (the default Zestaw).
// The bytes are the same at every run: the clock is held and the seeds fixed.
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <string>

#include "catalogue/catalogue.h"
#include "core/decaylaw.h"
#include "core/resultstable.h"
#include "core/runcontrol.h"
#include "core/seriesfigures.h"
#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "savefile.h"

using namespace kalvor;

namespace {

Simulation Run() {
  Simulation sim;
  SetSpeciesColours(sim);
  const long double halfLives[] = {3.05L, 26.8L, 19.7L, 0};
  for (int k = 0; k < MaxSpecies; ++k) {
    sim.SpeciesTable[k].HalfLife = halfLives[k];
    sim.SpeciesTable[k].Unit = k < 3 ? "min." : "";
  }
  sim.Random.Clock = [] { return 43200000u; };
  StartRun(sim, 10, DesignPlotColumns);
  for (int i = 0; i < 36; ++i)
    DecayStep(sim);
  return sim;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: save_helper KIND FILE\n", stderr);
    return 2;
  }
  QCoreApplication app(argc, argv);
  const std::string kind = argv[1], file = argv[2];
  try {
    if (kind == "results") {
      WriteResults(Run(), file);
    } else if (kind == "table") {
      ReplaceFile(file, ResultsTableOf(Run()));
    } else if (kind == "picture") {
      QImage picture(64, 48, QImage::Format_RGB32);
      picture.fill(QColor(0, 0, 255));
      ReplaceFile(file, PngBytes(picture));
    } else if (kind == "series") {
      SeriesControl control;
      const SeriesSetup setup = SeriesOf(Run(), 3, 9.15L, 2026);
      ReplaceFile(file, SeriesTableOf(RunSeries(setup, 1, control), setup));
    } else if (kind == "lesson") {
      ReplaceFile(file, FileFromText(QStringLiteral("Zadanie 1. Okres półrozpadu\n"),
                                     TextEncoding::Cp1250));
    } else if (kind == "catalogue") {
      WriteLines(file, {DefaultLine});
    } else {
      std::fprintf(stderr, "save_helper: unknown kind %s\n", kind.c_str());
      return 2;
    }
  } catch (const InOutError& error) {
    std::printf("%d\n", error.Code());
    return 1;
  }
  return 0;
}
