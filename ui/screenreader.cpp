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
#include "texts.h"

namespace kalvor {

void TForm1::BuildAccessibility() {
  SetAccessibleRole(Image2, QAccessible::Graphic);

  // Over the grid's squares (x 9 to 356, y 9 to 482); clicks go through to the
  // client area below and nothing is painted.
  GridArea = new QWidget(WindowCanvas);
  GridArea->setObjectName(QStringLiteral("AtomGrid"));
  GridArea->setAttribute(Qt::WA_TransparentForMouseEvents);
  GridArea->setGeometry(9, 9, 348, 474);
  SetAccessibleRole(GridArea, QAccessible::Graphic);
  GridArea->hide();  // shown with the chart area

  SetAccessibleRole(PaintBox1, QAccessible::Chart);
  Announce = new Announcements(
      GridArea, [this] { return GridDescriptionText(sim()); }, PaintBox1,
      [this] { return ChartDescriptionText(sim(), run().Chart); }, this);
  // After the window has shown a change, so a hidden view stays unread.
  session_.Subscribe([this](const Changes& changes) {
    if (changes.Counts || changes.Chain || changes.Items || changes.Phase)
      Announce->ViewsChanged();
  });
}

void TForm1::nameChainEntries() {
  for (int row = 0; row < ListBox1->count(); ++row) {
    QListWidgetItem* item = ListBox1->item(row);
    item->setData(Qt::AccessibleTextRole,
                  QString::fromStdString(EntrySpeechText(item->text().toStdString())));
  }
}

// Names and descriptions of the window's parts, in the language of the texts.
void TForm1::nameParts() {
  ListBox1->setAccessibleName(tr("Lista szeregów promieniotwórczych"));
  ListBox1->setAccessibleDescription(tr(
      "Strzałki wybierają szereg, Enter lub podwójne kliknięcie go otwiera, Escape chowa listę"));
  // The description follows the hint, which shows the step length.
  TrackBar1->setAccessibleName(tr(texts::StepCaption));
  Image1->setAccessibleName(tr("Logo programu Kalvor"));
  Image2->setAccessibleName(tr("Znak ostrzegający przed promieniowaniem"));
  GridArea->setAccessibleName(tr("Siatka atomów"));
  PaintBox1->setAccessibleName(tr("Wykres liczby atomów w czasie"));
  nameChainEntries();
}

// Whatever draws the grid or the chart outside a command (a paint, a new
// language, new colours) calls this, so their descriptions say what is on the screen.
void TForm1::viewsChanged() {
  if (Announce)  // null while the window is still being built
    Announce->ViewsChanged();
}

}  // namespace kalvor
