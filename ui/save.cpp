// "Zapisz wyniki..." and "Zapisz obraz...": the run's history for a spreadsheet
// and a picture of the simulation screen, each saved under a name the user picks.

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageWriter>
#include <QPixmap>
#include <string>

#include "Unit1.h"
#include "core/decaylaw.h"
#include "core/resultstable.h"
#include "platform/codepage.h"
#include "platform/errorbox.h"
#include "platform/errors.h"
#include "platform/textfile.h"

namespace kalvor {

namespace {

constexpr char PictureFile[] = "Kalvor.png";

// Qt's own dialog rather than the desktop's, so it looks the same everywhere
// and a test can fill it in. Its event loop keeps the timer ticking behind it.
// Empty when cancelled.
QString AskSaveName(QWidget* parent, const QString& caption, const QString& name,
                    const QString& filter, const QString& suffix) {
  QFileDialog dialog(parent, caption, QDir::current().filePath(name), filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().front();
}

std::string LocalPath(const QString& name) {
#ifdef _WIN32
  return name.toStdString();  // UTF-8, as the platform layer takes a Windows name
#else
  return QFile::encodeName(name).toStdString();
#endif
}

std::string Utf8(const std::string& cp1250) {
  return FromCp1250(cp1250).toUtf8().toStdString();
}

}  // namespace

void TForm1::Zapiszwyniki1Click() {
  if (sim_.StepIndex < 1)
    return;
  // The history as it stands now; ticks behind the dialog do not change the file.
  ResultsHeader header;
  header.TimeUnit = Utf8(sim_.SpeciesTable[0].Unit);
  for (std::size_t k = 0; k < MaxSpecies; ++k)
    header.Species[k] = Utf8(SpeciesCaption(sim_.SpeciesTable[k]));
  const SpeciesTableType table = sim_.SpeciesTable;
  const std::string text =
      ResultsTable(sim_, header, [&table](long double t) { return ExpectedCounts(table, t); });
  const QString name =
      AskSaveName(this, QStringLiteral("Zapisz wyniki"), QString::fromLatin1(ResultsTableFile),
                  QStringLiteral("Pliki CSV (*.csv)"), QStringLiteral("csv"));
  if (name.isEmpty())
    return;
  ReplaceFile(LocalPath(name), text);
}

void TForm1::Zapiszobraz1Click() {
  // Taken before the dialog covers anything; the menu bar is not part of it.
  const QImage picture = WindowCanvas->grab().toImage();
  const QString name =
      AskSaveName(this, QStringLiteral("Zapisz obraz"), QString::fromLatin1(PictureFile),
                  QStringLiteral("Obrazy PNG (*.png)"), QStringLiteral("png"));
  if (name.isEmpty())
    return;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture))
    throw Error(ToCp1250(writer.errorString()));
  buffer.close();
  ReplaceFile(LocalPath(name), std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace kalvor
