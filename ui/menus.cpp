// Both menus of the main window, the chart settings they hold, and closing.

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "Unit1.h"
#include "Unit2.h"
#include "platform/errorbox.h"

namespace kalvor {

namespace {

QAction* MakeItem(QWidget* menu, const char* name, const QString& caption, bool checkable = false,
                  bool checked = false, bool visible = true) {
  auto* item = new QAction(caption, menu);
  item->setObjectName(QString::fromLatin1(name));
  item->setCheckable(checkable);
  item->setChecked(checked);
  item->setVisible(visible);
  menu->addAction(item);
  return item;
}

QAction* MakeSeparator(QMenu* menu, const char* name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(QString::fromLatin1(name));
  return separator;
}

QMenu* MakeSubmenu(QWidget* parent, const char* name, const QString& caption) {
  auto* menu = new QMenu(caption, parent);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  parent->addAction(menu->menuAction());
  return menu;
}

// Qt flips the check of a checkable item before it reports the trigger; the
// handlers set the check marks themselves, so the flip is undone first.
template <class F>
void Route(QAction* item, F handler) {
  QObject::connect(item, &QAction::triggered, item, [item, handler](bool checked) {
    if (item->isCheckable())
      item->setChecked(!checked);
    handler();
  });
}

// The context-menu twin of a main-menu item. The main item is the only state:
// the twin shows its visibility, check mark and enabled state and, when chosen,
// triggers it.
QAction* MakeTwin(QAction* master, QWidget* menu, const char* name, const QString& caption) {
  QAction* twin = MakeItem(menu, name, caption, master->isCheckable());
  auto follow = [master, twin] {
    twin->setVisible(master->isVisible());
    twin->setChecked(master->isChecked());
    twin->setEnabled(master->isEnabled());
  };
  follow();
  QObject::connect(master, &QAction::changed, twin, follow);
  QObject::connect(twin, &QAction::triggered, master, [master, follow] {
    follow();  // undo Qt's own flip of the twin
    master->trigger();
    follow();
  });
  return twin;
}

}  // namespace

void TForm1::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  Opis1 = MakeItem(bar, "Opis1", QStringLiteral("&Opis"));
  Zadania1 = MakeItem(bar, "Zadania1", QStringLiteral("&Zadania"));
  Zestawy2 = MakeItem(bar, "Zestawy2", QStringLiteral("Z&estawy"));
  Symulacja1 = MakeSubmenu(bar, "Symulacja1", QStringLiteral("&Symulacja"));
  Start1 = MakeItem(Symulacja1, "Start1", QStringLiteral("S&tart"), false, false, false);
  Koniec1 = MakeItem(Symulacja1, "Koniec1", QStringLiteral("&Stop"), false, false, false);
  Dalej1 = MakeItem(Symulacja1, "Dalej1", QStringLiteral("&Dalej"), false, false, false);
  Koniec2 = MakeItem(Symulacja1, "Koniec2", QStringLiteral("&Koniec"), false, false, false);
  Typwykresu1 = MakeSubmenu(Symulacja1, "Typwykresu1", QStringLiteral("Typ wykresu"));
  Liniowy1 = MakeItem(Typwykresu1, "Liniowy1", QStringLiteral("Liniowy"), true, true);
  Logarytmiczny1 = MakeItem(Typwykresu1, "Logarytmiczny1", QStringLiteral("Logarytmiczny"), true);
  MakeSeparator(Typwykresu1, "N2");
  Punkty2 = MakeItem(Typwykresu1, "Punkty2", QStringLiteral("Punkty"), true);
  Linia2 = MakeItem(Typwykresu1, "Linia2", QStringLiteral("Linia"), true, true);
  MakeSeparator(Typwykresu1, "N5");
  Krzyweteoretyczne1 =
      MakeItem(Typwykresu1, "Krzyweteoretyczne1", QStringLiteral("Krzywe teoretyczne"), true);
  Podziaka1 = MakeItem(Typwykresu1, "Podziaka1", QStringLiteral("Podziałka"), true);
  MakeSeparator(Symulacja1, "N4");
  Regresjaliniowa2 =
      MakeItem(Symulacja1, "Regresjaliniowa2", QStringLiteral("Regresja liniowa"), true);
  Rozpadlosowy2 = MakeItem(Symulacja1, "Rozpadlosowy2", QStringLiteral("Rozpad losowy"), true);
  N11 = MakeSeparator(Symulacja1, "N11");
  Zapiszwyniki1 = MakeItem(Symulacja1, "Zapiszwyniki1", QStringLiteral("Zapisz wyniki..."));
  Zapiszobraz1 = MakeItem(Symulacja1, "Zapiszobraz1", QStringLiteral("Zapisz obraz..."));
  Koniec4 = MakeItem(bar, "Koniec4", QStringLiteral("&Koniec programu"));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Start2 = MakeTwin(Start1, PopupMenu1, "Start2", QStringLiteral("Start"));
  stop1 = MakeTwin(Koniec1, PopupMenu1, "stop1", QStringLiteral("Stop"));
  Dalej2 = MakeTwin(Dalej1, PopupMenu1, "Dalej2", QStringLiteral("Dalej"));
  Koniec3 = MakeTwin(Koniec2, PopupMenu1, "Koniec3", QStringLiteral("Koniec"));
  Typwykresu2 = MakeSubmenu(PopupMenu1, "Typwykresu2", QStringLiteral("Typ wykresu"));
  Liniowy2 = MakeTwin(Liniowy1, Typwykresu2, "Liniowy2", QStringLiteral("Liniowy"));
  Logarytmiczny2 =
      MakeTwin(Logarytmiczny1, Typwykresu2, "Logarytmiczny2", QStringLiteral("Logarytmiczny"));
  MakeSeparator(Typwykresu2, "N1");
  Punkty1 = MakeTwin(Punkty2, Typwykresu2, "Punkty1", QStringLiteral("Punkty"));
  Linia1 = MakeTwin(Linia2, Typwykresu2, "Linia1", QStringLiteral("Linia"));
  MakeSeparator(Typwykresu2, "N6");
  Krzyweteoretyczne2 = MakeTwin(Krzyweteoretyczne1, Typwykresu2, "Krzyweteoretyczne2",
                                QStringLiteral("Krzywe teoretyczne"));
  Podziaka2 = MakeTwin(Podziaka1, Typwykresu2, "Podziaka2", QStringLiteral("Podziałka"));
  MakeSeparator(PopupMenu1, "N3");
  Regresjaliniowa1 = MakeTwin(Regresjaliniowa2, PopupMenu1, "Regresjaliniowa1",
                              QStringLiteral("Regresja liniowa"));
  Rozpadlosowy1 =
      MakeTwin(Rozpadlosowy2, PopupMenu1, "Rozpadlosowy1", QStringLiteral("Rozpad losowy"));
  N12 = MakeSeparator(PopupMenu1, "N12");
  Zapiszwyniki2 =
      MakeTwin(Zapiszwyniki1, PopupMenu1, "Zapiszwyniki2", QStringLiteral("Zapisz wyniki..."));
  Zapiszobraz2 =
      MakeTwin(Zapiszobraz1, PopupMenu1, "Zapiszobraz2", QStringLiteral("Zapisz obraz..."));
  updateSaveItems();

  Route(Opis1, [this] { Opisrozpadu1Click(); });
  Route(Zadania1, [this] { Zadania1Click(); });
  Route(Zestawy2, [this] { Zestawy2Click(); });
  Route(Start1, [this] { Start1Click(); });
  Route(Koniec1, [this] { Koniec1Click(); });
  Route(Dalej1, [this] { Dalej1Click(); });
  Route(Koniec2, [this] { Koniec2Click(); });
  Route(Liniowy1, [this] { Liniowy1Click(); });
  Route(Logarytmiczny1, [this] { Logarytmiczny1Click(); });
  Route(Punkty2, [this] { Punkty2Click(); });
  Route(Linia2, [this] { Linia2Click(); });
  Route(Regresjaliniowa2, [this] { Regresjaliniowa2Click(); });
  Route(Rozpadlosowy2, [this] { Rozpadlosowy2Click(); });
  Route(Zapiszwyniki1, [this] { Zapiszwyniki1Click(); });
  Route(Zapiszobraz1, [this] { Zapiszobraz1Click(); });
  Route(Krzyweteoretyczne1, [this] { Krzyweteoretyczne1Click(); });
  Route(Podziaka1, [this] { Podziaka1Click(); });
  Route(Koniec4, [this] { Koniec4Click(); });

  auto popupAt = [this](QWidget* on) {
    return [this, on](const QPoint& pos) { PopupMenu1->popup(on->mapToGlobal(pos)); };
  };
  connect(WindowCanvas, &QWidget::customContextMenuRequested, this, popupAt(WindowCanvas));
  connect(Image1, &QWidget::customContextMenuRequested, this, popupAt(Image1));
}

void TForm1::Liniowy1Click() {
  Guard(this, [&] {
    Liniowy1->setChecked(true);
    Logarytmiczny1->setChecked(false);
    if (!PaintBox1->isHidden()) {
      invalidateChart();
      drawChart();
    }
  });
}

void TForm1::Logarytmiczny1Click() {
  Guard(this, [&] {
    Logarytmiczny1->setChecked(true);
    Liniowy1->setChecked(false);
    if (!PaintBox1->isHidden()) {
      invalidateChart();
      drawChart();
    }
  });
}

void TForm1::Punkty2Click() {
  Guard(this, [&] {
    Punkty2->setChecked(true);
    Linia2->setChecked(false);
    invalidateChart();
    drawChart();
  });
}

void TForm1::Linia2Click() {
  Guard(this, [&] {
    Linia2->setChecked(true);
    Punkty2->setChecked(false);
    invalidateChart();
    drawChart();
  });
}

void TForm1::Regresjaliniowa2Click() {
  Guard(this, [&] {
    Regresjaliniowa2->setChecked(!Regresjaliniowa2->isChecked());
    invalidateChart();
  });
}

// Read by the next tick; the model itself notices the switch and draws fresh
// decay times, so nothing else changes here.
void TForm1::Rozpadlosowy2Click() {
  Guard(this, [&] { Rozpadlosowy2->setChecked(!Rozpadlosowy2->isChecked()); });
}

void TForm1::Krzyweteoretyczne1Click() {
  Guard(this, [&] {
    Krzyweteoretyczne1->setChecked(!Krzyweteoretyczne1->isChecked());
    invalidateChart();
  });
}

void TForm1::Podziaka1Click() {
  Guard(this, [&] {
    Podziaka1->setChecked(!Podziaka1->isChecked());
    invalidateChart();
  });
}

void TForm1::Opisrozpadu1Click() {
  Guard(this, [&] { ShowTextFile(TextFile::Opis); });
}

void TForm1::Zadania1Click() {
  Guard(this, [&] { ShowTextFile(TextFile::Zadania); });
}

void TForm1::Koniec4Click() {
  Guard(this, [&] { close(); });
}

// Closing ends the program at once, nothing saved; only unsaved edits in the
// text window may ask first and keep the program open.
void TForm1::closeEvent(QCloseEvent* event) {
  bool mayQuit = false;
  Guard(this, [&] { mayQuit = TextWindowAllowsQuit(); });
  if (!mayQuit) {
    event->ignore();
    return;
  }
  Timer1->stop();
  // Whatever else is still open goes with the main window, without questions
  // of its own, so the application's last window is this one.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != this && w->isVisible())
      w->hide();
  }
  event->accept();
}

}  // namespace kalvor
