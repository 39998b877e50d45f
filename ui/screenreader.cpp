// Names, roles and descriptions of the main window's controls for screen
// readers. Labels need nothing: Qt reads out their text, and their hint as
// the description.

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include "Unit1.h"
#include "access.h"
#include "describe.h"
#include "platform/codepage.h"
#include "texts.h"

namespace kalvor {

namespace {

// clang-format off
// Lista szeregów promieniotwórczych
constexpr char ListName[] = "Lista szereg\xF3w promieniotw\xF3rczych";
// Strzałki wybierają szereg, Enter lub podwójne kliknięcie go otwiera, Escape chowa listę
constexpr char ListDescription[] = "Strza\xB3ki wybieraj\xB9 szereg, Enter lub podw\xF3jne klikni\xEA" "cie go otwiera, Escape chowa list\xEA";
// Siatka atomów
constexpr char GridName[] = "Siatka atom\xF3w";
// Wykres liczby atomów w czasie
constexpr char ChartName[] = "Wykres liczby atom\xF3w w czasie";
constexpr char LogoName[] = "Logo programu Kalvor";
// Znak ostrzegający przed promieniowaniem
constexpr char SignName[] = "Znak ostrzegaj\xB9" "cy przed promieniowaniem";
// clang-format on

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
  GridArea->setVisible(GridShown);  // shown with the chart area, by showChartArea
  GridDescription = new ThrottledDescription(
      GridArea, [this] { return GridDescriptionText(sim); }, this);

  PaintBox1->setAccessibleName(FromCp1250(ChartName));
  SetAccessibleRole(PaintBox1, QAccessible::Chart);
  ChartDescription = new ThrottledDescription(
      PaintBox1, [this] { return ChartDescriptionText(sim, chartState().Settings); }, this);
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
  if (GridDescription == nullptr)
    return;  // still being built
  // Hidden, they are not read; shown again, they are drawn and so described anew.
  if (!GridArea->isHidden())
    GridDescription->Changed();
  if (!PaintBox1->isHidden())
    ChartDescription->Changed();
}

}  // namespace kalvor
