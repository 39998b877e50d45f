// Names, roles and descriptions of the main window's controls for screen
// readers. Labels need nothing: Qt reads out their text, and their hint as
// the description.

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include "Unit1.h"
#include "access.h"
#include "announcements.h"
#include "core/runcontrol.h"
#include "keyboard.h"
#include "narration.h"
#include "notice.h"
#include "texts.h"
#include "texts/describe.h"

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
  // A chosen chain not yet started is met on the grid: the chain, then the sample.
  Announce = new Announcements(
      GridArea,
      [this] {
        return lesson_.State().phase == Phase::Ready ? ChosenChainText(sim())
                                                     : GridDescriptionText(sim());
      },
      PaintBox1, [this] { return ChartDescriptionText(sim(), lesson_.State().Chart); }, this);
  // The drawings take the focus from the keyboard alone, so that a reader can
  // be sent to them and the pupil can Tab back: grid, slider, chart. Neither
  // draws a focus mark.
  for (QWidget* view : {GridArea, static_cast<QWidget*>(PaintBox1)}) {
    view->setFocusPolicy(Qt::TabFocus);
    LetGoOfFocusWhenHidden(view);
  }
  setTabOrder(GridArea, TrackBar1);
  setTabOrder(TrackBar1, PaintBox1);
  ReadSliderPositionsAs(TrackBar1, [this](int position) {
    return QString::fromStdString(
        StepLengthText(TimeStepFor(sim().EndTime, position, lesson_.Settings().PlotColumns),
                       sim().SpeciesTable[0].Unit, position, TrackBar1->maximum()));
  });
  Notice = new SpokenNotice(WindowCanvas);
  Narrator = new RunNarrator(lesson_, Notice, this);
}

// Rows of the same species differ in their half-lives and place; a line that
// does not parse is read as its entry shows it.
void TForm1::nameChainEntries() {
  const int rows = ListBox1->count();
  for (int row = 0; row < rows; ++row) {
    QListWidgetItem* item = ListBox1->item(row);
    const std::optional<SpeciesTableType> chain = ChainOfRow(lesson_.Chains(), row);
    item->setData(Qt::AccessibleTextRole,
                  QString::fromStdString(RowSpeechText(item->text().toStdString(),
                                                       chain ? &*chain : nullptr, row, rows)));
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

void TForm1::viewsChanged() {
  if (Announce)  // null while the window is still being built
    Announce->ViewsChanged();
}

}  // namespace kalvor
