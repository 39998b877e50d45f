// Both menus of the main window, the chart settings they hold, and closing. The items'
// texts are the window's own, shown through ShownSourceText in its context.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "Unit1.h"
#include "Unit2.h"
#include "language.h"
#include "platform/errorbox.h"
#include "platform/ticker.h"
#include "series.h"
#include "texts.h"

namespace kalvor {

namespace {

QAction* MakeItem(QWidget* menu, const char* name, const char* caption, bool checkable = false,
                  bool checked = false, bool visible = true) {
  auto* item = new QAction(menu);
  item->setObjectName(QString::fromLatin1(name));
  SetSourceText(item, caption);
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

QMenu* MakeSubmenu(QWidget* parent, const char* name, const char* caption) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  SetSourceText(menu->menuAction(), caption);
  parent->addAction(menu->menuAction());
  return menu;
}

// Qt flips the check of a checkable item before it reports the trigger; the
// run's state sets the check marks, so the flip is undone first.
void Route(QAction* item, std::function<void()> command) {
  QObject::connect(item, &QAction::triggered, item, [item, command](bool checked) {
    if (item->isCheckable())
      item->setChecked(!checked);
    command();
  });
}

// The context-menu twin of a main-menu item: the same command, shown by
// showState as its main item is.
QAction* MakeTwin(QAction* main, QWidget* menu, const char* name, const char* caption) {
  return MakeItem(menu, name, caption, main->isCheckable(), main->isChecked(), main->isVisible());
}

}  // namespace

void TForm1::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  Opis1 = MakeItem(bar, "Opis1", KALVOR_NOOP("kalvor::TForm1", "&Opis"));
  Zadania1 = MakeItem(bar, "Zadania1", KALVOR_NOOP("kalvor::TForm1", "&Zadania"));
  Zestawy2 = MakeItem(bar, "Zestawy2", KALVOR_NOOP("kalvor::TForm1", "Z&estawy"));
  Symulacja1 = MakeSubmenu(bar, "Symulacja1", KALVOR_NOOP("kalvor::TForm1", "&Symulacja"));
  Start1 =
      MakeItem(Symulacja1, "Start1", KALVOR_NOOP("kalvor::TForm1", "S&tart"), false, false, false);
  Koniec1 =
      MakeItem(Symulacja1, "Koniec1", KALVOR_NOOP("kalvor::TForm1", "&Stop"), false, false, false);
  Dalej1 =
      MakeItem(Symulacja1, "Dalej1", KALVOR_NOOP("kalvor::TForm1", "&Dalej"), false, false, false);
  Koniec2 = MakeItem(Symulacja1, "Koniec2", KALVOR_NOOP("kalvor::TForm1", "&Koniec"), false, false,
                     false);
  Typwykresu1 =
      MakeSubmenu(Symulacja1, "Typwykresu1", KALVOR_NOOP("kalvor::TForm1", "Typ wykresu"));
  Liniowy1 =
      MakeItem(Typwykresu1, "Liniowy1", KALVOR_NOOP("kalvor::TForm1", "Liniowy"), true, true);
  Logarytmiczny1 =
      MakeItem(Typwykresu1, "Logarytmiczny1", KALVOR_NOOP("kalvor::TForm1", "Logarytmiczny"), true);
  MakeSeparator(Typwykresu1, "N2");
  Punkty2 = MakeItem(Typwykresu1, "Punkty2", KALVOR_NOOP("kalvor::TForm1", "Punkty"), true);
  Linia2 = MakeItem(Typwykresu1, "Linia2", KALVOR_NOOP("kalvor::TForm1", "Linia"), true, true);
  MakeSeparator(Typwykresu1, "N5");
  Krzyweteoretyczne1 = MakeItem(Typwykresu1, "Krzyweteoretyczne1",
                                KALVOR_NOOP("kalvor::TForm1", "Krzywe teoretyczne"), true);
  Podziaka1 = MakeItem(Typwykresu1, "Podziaka1", KALVOR_NOOP("kalvor::TForm1", "Podziałka"), true);
  MakeSeparator(Symulacja1, "N4");
  Regresjaliniowa2 = MakeItem(Symulacja1, "Regresjaliniowa2",
                              KALVOR_NOOP("kalvor::TForm1", "Regresja liniowa"), true);
  Rozpadlosowy2 =
      MakeItem(Symulacja1, "Rozpadlosowy2", KALVOR_NOOP("kalvor::TForm1", "Rozpad losowy"), true);
  Seriapomiarow1 =
      MakeItem(Symulacja1, "Seriapomiarow1", KALVOR_NOOP("kalvor::TForm1", "Seria &pomiarów..."),
               false, false, false);
  N11 = MakeSeparator(Symulacja1, "N11");
  Zapiszwyniki1 =
      MakeItem(Symulacja1, "Zapiszwyniki1", KALVOR_NOOP("kalvor::TForm1", "Zapisz wyniki..."));
  Zapiszobraz1 =
      MakeItem(Symulacja1, "Zapiszobraz1", KALVOR_NOOP("kalvor::TForm1", "Zapisz obraz..."));
  // Opened from the keyboard during a run, the menu starts on "Stop", what the
  // pupil wants then. Qt makes the first item current only after the menu has
  // shown, so this comes after it; a mouse's menu has no current item.
  connect(Symulacja1, &QMenu::aboutToShow, this, [this] {
    QTimer::singleShot(0, Symulacja1, [this] {
      if (run().phase == Phase::Running && Symulacja1->activeAction() == Start1)
        Symulacja1->setActiveAction(Koniec1);
    });
  });
  Jezyk1 = MakeSubmenu(bar, "Jezyk1", KALVOR_NOOP("kalvor::TForm1", "&Język"));
  auto* languages = new QActionGroup(Jezyk1);
  for (std::size_t i = 0; i < LanguageItems.size(); ++i) {
    const Language language = AllLanguages[i];
    // Each language is named in itself, the same in every language.
    QAction* item = Jezyk1->addAction(LanguageName(language));
    item->setObjectName(QStringLiteral("Jezyk_") + LanguageCodeText(language));
    item->setCheckable(true);
    item->setChecked(language == TextLanguage());
    languages->addAction(item);
    connect(item, &QAction::triggered, this,
            [this, language] { Guard(this, [&] { ChooseLanguage(language); }); });
    LanguageItems[i] = item;
  }
  Koniec4 = MakeItem(bar, "Koniec4", KALVOR_NOOP("kalvor::TForm1", "&Koniec programu"));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Start2 = MakeTwin(Start1, PopupMenu1, "Start2", KALVOR_NOOP("kalvor::TForm1", "Start"));
  stop1 = MakeTwin(Koniec1, PopupMenu1, "stop1", KALVOR_NOOP("kalvor::TForm1", "Stop"));
  Dalej2 = MakeTwin(Dalej1, PopupMenu1, "Dalej2", KALVOR_NOOP("kalvor::TForm1", "Dalej"));
  Koniec3 = MakeTwin(Koniec2, PopupMenu1, "Koniec3", KALVOR_NOOP("kalvor::TForm1", "Koniec"));
  Typwykresu2 =
      MakeSubmenu(PopupMenu1, "Typwykresu2", KALVOR_NOOP("kalvor::TForm1", "Typ wykresu"));
  Liniowy2 = MakeTwin(Liniowy1, Typwykresu2, "Liniowy2", KALVOR_NOOP("kalvor::TForm1", "Liniowy"));
  Logarytmiczny2 = MakeTwin(Logarytmiczny1, Typwykresu2, "Logarytmiczny2",
                            KALVOR_NOOP("kalvor::TForm1", "Logarytmiczny"));
  MakeSeparator(Typwykresu2, "N1");
  Punkty1 = MakeTwin(Punkty2, Typwykresu2, "Punkty1", KALVOR_NOOP("kalvor::TForm1", "Punkty"));
  Linia1 = MakeTwin(Linia2, Typwykresu2, "Linia1", KALVOR_NOOP("kalvor::TForm1", "Linia"));
  MakeSeparator(Typwykresu2, "N6");
  Krzyweteoretyczne2 = MakeTwin(Krzyweteoretyczne1, Typwykresu2, "Krzyweteoretyczne2",
                                KALVOR_NOOP("kalvor::TForm1", "Krzywe teoretyczne"));
  Podziaka2 =
      MakeTwin(Podziaka1, Typwykresu2, "Podziaka2", KALVOR_NOOP("kalvor::TForm1", "Podziałka"));
  MakeSeparator(PopupMenu1, "N3");
  Regresjaliniowa1 = MakeTwin(Regresjaliniowa2, PopupMenu1, "Regresjaliniowa1",
                              KALVOR_NOOP("kalvor::TForm1", "Regresja liniowa"));
  Rozpadlosowy1 = MakeTwin(Rozpadlosowy2, PopupMenu1, "Rozpadlosowy1",
                           KALVOR_NOOP("kalvor::TForm1", "Rozpad losowy"));
  Seriapomiarow2 = MakeTwin(Seriapomiarow1, PopupMenu1, "Seriapomiarow2",
                            KALVOR_NOOP("kalvor::TForm1", "Seria pomiarów..."));
  N12 = MakeSeparator(PopupMenu1, "N12");
  Zapiszwyniki2 = MakeTwin(Zapiszwyniki1, PopupMenu1, "Zapiszwyniki2",
                           KALVOR_NOOP("kalvor::TForm1", "Zapisz wyniki..."));
  Zapiszobraz2 = MakeTwin(Zapiszobraz1, PopupMenu1, "Zapiszobraz2",
                          KALVOR_NOOP("kalvor::TForm1", "Zapisz obraz..."));

  // Each command once, guarded where it is connected, for both items of a pair.
  const struct {
    QAction* main;
    QAction* twin;
    void (TForm1::*command)();
  } routes[] = {
      {Opis1, nullptr, &TForm1::Opisrozpadu1Click},
      {Zadania1, nullptr, &TForm1::Zadania1Click},
      {Zestawy2, nullptr, &TForm1::Zestawy2Click},
      {Start1, Start2, &TForm1::Start1Click},
      {Koniec1, stop1, &TForm1::Koniec1Click},
      {Dalej1, Dalej2, &TForm1::Dalej1Click},
      {Koniec2, Koniec3, &TForm1::Koniec2Click},
      {Liniowy1, Liniowy2, &TForm1::Liniowy1Click},
      {Logarytmiczny1, Logarytmiczny2, &TForm1::Logarytmiczny1Click},
      {Punkty2, Punkty1, &TForm1::Punkty2Click},
      {Linia2, Linia1, &TForm1::Linia2Click},
      {Regresjaliniowa2, Regresjaliniowa1, &TForm1::Regresjaliniowa2Click},
      {Rozpadlosowy2, Rozpadlosowy1, &TForm1::Rozpadlosowy2Click},
      {Seriapomiarow1, Seriapomiarow2, &TForm1::Seriapomiarow1Click},
      {Zapiszwyniki1, Zapiszwyniki2, &TForm1::Zapiszwyniki1Click},
      {Zapiszobraz1, Zapiszobraz2, &TForm1::Zapiszobraz1Click},
      {Krzyweteoretyczne1, Krzyweteoretyczne2, &TForm1::Krzyweteoretyczne1Click},
      {Podziaka1, Podziaka2, &TForm1::Podziaka1Click},
      {Koniec4, nullptr, &TForm1::Koniec4Click},
  };
  for (const auto& r : routes) {
    Route(r.main, guarded(r.command));
    if (r.twin)
      Route(r.twin, guarded(r.command));
  }

  auto popupAt = [this](QWidget* on) {
    return [this, on](const QPoint& pos) { PopupMenu1->popup(on->mapToGlobal(pos)); };
  };
  connect(WindowCanvas, &QWidget::customContextMenuRequested, this, popupAt(WindowCanvas));
  connect(Image1, &QWidget::customContextMenuRequested, this, popupAt(Image1));
  KeepAltForLetters(this);
}

void TForm1::Liniowy1Click() {
  session_.SetLinear(true);
}

void TForm1::Logarytmiczny1Click() {
  session_.SetLinear(false);
}

void TForm1::Punkty2Click() {
  session_.SetPoints(true);
}

void TForm1::Linia2Click() {
  session_.SetPoints(false);
}

void TForm1::Regresjaliniowa2Click() {
  session_.ToggleRegression();
}

// Read by the next tick.
void TForm1::Rozpadlosowy2Click() {
  session_.ToggleRandomModel();
}

// One window for the whole program; it takes the chain and the times when a series starts.
void TForm1::Seriapomiarow1Click() {
  if (!series_)
    series_ = new SeriesWindow(session_, this);
  series_->Open();
}

void TForm1::Krzyweteoretyczne1Click() {
  session_.ToggleTheoryCurves();
}

void TForm1::Podziaka1Click() {
  session_.ToggleScale();
}

void TForm1::Opisrozpadu1Click() {
  ShowTextFile(TextFile::Opis);
}

void TForm1::Zadania1Click() {
  ShowTextFile(TextFile::Zadania);
}

// At once, while a run goes on: every widget gets the language change.
void TForm1::ChooseLanguage(Language language) {
  SaveLanguage(language);
  ApplyLanguage(language);
}

void TForm1::Koniec4Click() {
  close();
}

// Closing ends the program at once, nothing saved; only unsaved edits in the
// text window may ask first and keep the program open. That question does not
// wait (the browser edition cannot): this close is refused while it is open,
// and an answer that lets the program end closes the window again.
void TForm1::closeEvent(QCloseEvent* event) {
  bool mayQuit = false;
  Guard(this, [&] {
    mayQuit = TextWindowAllowsQuit([self = QPointer<TForm1>(this)] {
      if (self)
        self->close();
    });
  });
  if (!mayQuit) {
    event->ignore();
    return;
  }
  Timer1->stop();
  if (series_)
    series_->CancelSeries();
  // Whatever else is still open goes with the main window, without questions
  // of its own, so the application's last window is this one.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != this && w->isVisible())
      w->hide();
  }
  event->accept();
}

}  // namespace kalvor
