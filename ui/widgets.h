#pragma once

// The main window's widgets and menu items, by the names the program's design
// gives them. The window holds them privately; tests reach them through
// Form1Access alone.

#include <array>

#include "core/simulation.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QSlider;
class QWidget;

namespace kalvor {

class Announcements;
class RunNarrator;
class SpokenNotice;
class CanvasWidget;
class ClientArea;
class Ticker;

struct Form1Widgets {
  ClientArea* WindowCanvas = nullptr;
  CanvasWidget* PaintBox1 = nullptr;
  QLabel* p1 = nullptr;
  QLabel* p2 = nullptr;
  QLabel* p3 = nullptr;
  QLabel* p4 = nullptr;
  QLabel* p5 = nullptr;
  QLabel* p6 = nullptr;
  QLabel* p7 = nullptr;
  QLabel* p8 = nullptr;
  QLabel* p9 = nullptr;
  QLabel* TrackBarLabel1 = nullptr;
  QLabel* p9Label1 = nullptr;
  QSlider* TrackBar1 = nullptr;
  QLabel* Image1 = nullptr;
  QWidget* Image2 = nullptr;
  std::array<QLabel*, 5> TitleLabels{};  // Nazwa_programuLabel1..5
  std::array<QLabel*, MaxSpecies> HalfLifeLabels{};
  std::array<QLabel*, MaxSpecies> CountLabels{};
  QListWidget* ListBox1 = nullptr;
  Ticker* Timer1 = nullptr;  // the run's ticks

  // For screen readers: the grid is drawn on the client area itself, so an
  // empty widget over it, shown with the grid, carries its name and description.
  QWidget* GridArea = nullptr;
  Announcements* Announce = nullptr;
  SpokenNotice* Notice = nullptr;   // what a reader is told without a move of the focus
  RunNarrator* Narrator = nullptr;  // the run's start, stop, pause and counts, told

  // Main menu items, each with its context twin where it has one.
  QAction* Opis1 = nullptr;
  QAction* Zadania1 = nullptr;
  QAction* Zestawy2 = nullptr;
  QMenu* Symulacja1 = nullptr;
  QAction* Start1 = nullptr;
  QAction* Koniec1 = nullptr;
  QAction* Dalej1 = nullptr;
  QAction* Koniec2 = nullptr;
  QMenu* Typwykresu1 = nullptr;
  QAction* Liniowy1 = nullptr;
  QAction* Logarytmiczny1 = nullptr;
  QAction* Punkty2 = nullptr;
  QAction* Linia2 = nullptr;
  QAction* Regresjaliniowa2 = nullptr;
  QAction* Rozpadlosowy2 = nullptr;   // "Rozpad losowy": the exact stochastic model
  QAction* Seriapomiarow1 = nullptr;  // "Seria pomiarów...": many runs of that model
  QAction* N11 = nullptr;             // separator above the two save items
  QAction* Zapiszwyniki1 = nullptr;
  QAction* Zapiszobraz1 = nullptr;
  QAction* Krzyweteoretyczne1 = nullptr;
  QAction* Podziaka1 = nullptr;
  QMenu* Jezyk1 = nullptr;  // "Język": the languages, each named in itself
  std::array<QAction*, 3> LanguageItems{};
  QAction* Koniec4 = nullptr;

  QMenu* PopupMenu1 = nullptr;
  QAction* Start2 = nullptr;
  QAction* stop1 = nullptr;
  QAction* Dalej2 = nullptr;
  QAction* Koniec3 = nullptr;
  QMenu* Typwykresu2 = nullptr;
  QAction* Liniowy2 = nullptr;
  QAction* Logarytmiczny2 = nullptr;
  QAction* Punkty1 = nullptr;
  QAction* Linia1 = nullptr;
  QAction* Regresjaliniowa1 = nullptr;
  QAction* Rozpadlosowy1 = nullptr;
  QAction* Seriapomiarow2 = nullptr;
  QAction* N12 = nullptr;
  QAction* Zapiszwyniki2 = nullptr;
  QAction* Zapiszobraz2 = nullptr;
  QAction* Krzyweteoretyczne2 = nullptr;
  QAction* Podziaka2 = nullptr;
};

}  // namespace kalvor
