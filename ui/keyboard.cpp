// The window by keyboard: the chain list takes the keys while it is shown,
// Enter chooses as a double click does and Escape hides it as "Zestawy" does;
// a control that is hidden lets go of the focus.

#include <QAccessible>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

#include "Unit1.h"
#include "platform/errorbox.h"

namespace kalvor {

namespace {

// With a screen reader listening, Qt 6.4 holds back every key until the reader
// has seen it, and hands Alt's press and release over only after Alt+letter
// has already fired. The menu bar then takes them for Alt tapped alone (the
// focus goes to its first title, and the arrows and Enter meant for the chain
// list go to the menus), and an open menu takes them for Alt that closes it
// (the letter pressed next is lost). So while a reader listens, Alt alone
// neither opens nor closes the menus; Alt+letter works as ever, and without a
// reader nothing changes.
class ReaderMenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_MenuBar_AltKeyNavigation && QAccessible::isActive())
      return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

}  // namespace

void KeepAltForLetters(QMainWindow* window) {
  auto* style = new ReaderMenuStyle;
  style->setParent(window);  // a widget does not own its style
  window->menuBar()->setStyle(style);
  for (QMenu* menu : window->findChildren<QMenu*>())
    menu->setStyle(style);
}

// Qt makes the first row current when a list without one gets the focus; the
// list keeps showing no current row until the user moves, so the first arrow
// lands on the first row.
void TForm1::focusChainList() {
  const bool hadCurrent = ListBox1->currentIndex().isValid();
  ListBox1->setFocus(Qt::OtherFocusReason);
  if (!hadCurrent)
    ListBox1->selectionModel()->clearCurrentIndex();
}

bool TForm1::keyboardFilter(QObject* watched, QEvent* event) {
  if (watched != ListBox1 && watched != TrackBar1 && watched != GridArea && watched != PaintBox1)
    return false;
  // Qt leaves the focus on a hidden control when no other can take it, and the
  // hidden control would go on taking the keys: the slider after "Koniec"
  // would change the next run's step unseen.
  if (event->type() == QEvent::Hide) {
    auto* control = static_cast<QWidget*>(watched);
    if (control->hasFocus())
      control->clearFocus();
    return false;
  }
  return watched == ListBox1 && event->type() == QEvent::KeyPress &&
         listKey(static_cast<QKeyEvent*>(event));
}

bool TForm1::listKey(const QKeyEvent* key) {
  if (ListBox1->isHidden() || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A double click first selects the row it is on; Enter's row is the current one.
      if (QListWidgetItem* row = ListBox1->currentItem())
        ListBox1->setCurrentItem(row, QItemSelectionModel::ClearAndSelect);
      Guard(this, [&] { ListBox1DblClick(); });
      return true;
    case Qt::Key_Escape:
      Guard(this, [&] { Zestawy2Click(); });
      return true;
    default:
      return false;
  }
}

}  // namespace kalvor
