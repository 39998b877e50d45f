// "Zapisz wyniki..." and "Zapisz obraz...": the run's history for a spreadsheet
// and a picture of the simulation screen, each saved under a name the user picks.

#include <QAction>
#include <QFile>
#include <QPixmap>
#include <string>

#include "Unit1.h"
#include "core/decaylaw.h"
#include "core/resultstable.h"
#include "platform/codepage.h"
#include "platform/errorbox.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "savefile.h"

namespace kalvor {

namespace {

constexpr char PictureFile[] = "Kalvor.png";

std::string Utf8(const std::string& cp1250) {
  return FromCp1250(cp1250).toUtf8().toStdString();
}

}  // namespace

void TForm1::Zapiszwyniki1Click() {
  if (!session_.HasResults())
    return;
  // The history as it stands now; ticks behind the dialog do not change the file.
  ResultsHeader header;
  header.TimeUnit = Utf8(sim().SpeciesTable[0].Unit);
  for (std::size_t k = 0; k < MaxSpecies; ++k)
    header.Species[k] = Utf8(SpeciesCaption(sim().SpeciesTable[k]));
  const SpeciesTableType table = sim().SpeciesTable;
  const std::string text =
      ResultsTable(sim(), header, [&table](long double t) { return ExpectedCounts(table, t); });
  SaveCsvAs(this, tr("Zapisz wyniki"), ResultsTableFile, text);
}

void TForm1::Zapiszobraz1Click() {
  // Taken before the dialog covers anything; the menu bar is not part of it.
  const QImage picture = WindowCanvas->grab().toImage();
  SavePngAs(this, tr("Zapisz obraz"), PictureFile, picture);
}

}  // namespace kalvor
