// Names, roles and descriptions of the main window's controls for screen
// readers. Labels need nothing: Qt reads out their text, and their hint as
// the description.

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include "Unit1.h"
#include "access.h"
#include "announcements.h"
#include "core/describe.h"
#include "platform/codepage.h"
#include "texts.h"

namespace kalvor {

namespace {

// Written in UTF-8 like the rest of the sources; the program's texts are Windows-1250.
const std::string ListName = Utf8ToCp1250("Lista szeregów promieniotwórczych");
const std::string ListDescription = Utf8ToCp1250(
    "Strzałki wybierają szereg, Enter lub podwójne kliknięcie go otwiera, Escape chowa listę");
const std::string GridName = Utf8ToCp1250("Siatka atomów");
const std::string ChartName = Utf8ToCp1250("Wykres liczby atomów w czasie");
const std::string LogoName = Utf8ToCp1250("Logo programu Kalvor");
const std::string SignName = Utf8ToCp1250("Znak ostrzegający przed promieniowaniem");

}  // namespace

void TForm1::BuildAccessibility() {
  ListBox1->setAccessibleName(FromCp1250(ListName));
  ListBox1->setAccessibleDescription(FromCp1250(ListDescription));
  // The description follows the hint, which shows the step length.
  TrackBar1->setAccessibleName(FromCp1250(texts::StepCaption));
  Image1->setAccessibleName(FromCp1250(LogoName));
  Image2->setAccessibleName(FromCp1250(SignName));
  SetAccessibleRole(Image2, QAccessible::Graphic);

  // Over the grid's squares (x 9 to 356, y 9 to 482); clicks go through to the
  // client area below and nothing is painted.
  GridArea = new QWidget(WindowCanvas);
  GridArea->setObjectName(QStringLiteral("AtomGrid"));
  GridArea->setAttribute(Qt::WA_TransparentForMouseEvents);
  GridArea->setGeometry(9, 9, 348, 474);
  GridArea->setAccessibleName(FromCp1250(GridName));
  SetAccessibleRole(GridArea, QAccessible::Graphic);
  GridArea->hide();  // shown with the chart area

  PaintBox1->setAccessibleName(FromCp1250(ChartName));
  SetAccessibleRole(PaintBox1, QAccessible::Chart);
  Announce = new Announcements(
      GridArea, [this] { return GridDescriptionText(sim_); }, PaintBox1,
      [this] { return ChartDescriptionText(sim_, run_.Chart); }, this);
}

void TForm1::nameChainEntries() {
  for (int row = 0; row < ListBox1->count(); ++row) {
    QListWidgetItem* item = ListBox1->item(row);
    item->setData(Qt::AccessibleTextRole, FromCp1250(EntrySpeechText(ToCp1250(item->text()))));
  }
}

// Whatever draws the grid or the chart calls this, so their descriptions say
// what is on the screen.
void TForm1::viewsChanged() {
  if (Announce)  // null while the window is still being built
    Announce->ViewsChanged();
}

}  // namespace kalvor
