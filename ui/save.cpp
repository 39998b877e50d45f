#include "save.h"

#include <QCoreApplication>
#include <QImage>
#include <string>

#include "core/decaylaw.h"
#include "core/resultstable.h"
#include "lesson/lesson.h"
#include "platform/codepage.h"
#include "savefile.h"

namespace kalvor {

namespace {

constexpr char PictureFile[] = "Kalvor.png";

std::string Utf8(const std::string& cp1250) {
  return FromCp1250(cp1250).toUtf8().toStdString();
}

}  // namespace

void SaveResultsAs(QWidget* parent, const Lesson& lesson) {
  if (!lesson.HasResults())
    return;
  const Simulation& sim = lesson.Sim();
  ResultsHeader header;
  header.TimeUnit = Utf8(sim.SpeciesTable[0].Unit);
  for (std::size_t k = 0; k < MaxSpecies; ++k)
    header.Species[k] = Utf8(SpeciesCaption(sim.SpeciesTable[k]));
  const SpeciesTableType table = sim.SpeciesTable;
  const std::string text =
      ResultsTable(sim, header, [&table](long double t) { return ExpectedCounts(table, t); });
  SaveCsvAs(parent, QCoreApplication::translate("kalvor::TForm1", "Zapisz wyniki"),
            ResultsTableFile, text);
}

void SavePictureAs(QWidget* parent, const QImage& picture) {
  SavePngAs(parent, QCoreApplication::translate("kalvor::TForm1", "Zapisz obraz"), PictureFile,
            picture);
}

}  // namespace kalvor
