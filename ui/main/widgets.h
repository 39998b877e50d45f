#pragma once

/// \brief The controls the main window is made of, for the window and its tests (Form1Access).
//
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
class CommandMenus;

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

  // For screen readers: the grid is drawn on the client area itself, so an
  // empty widget over it, shown with the grid, carries its name and description.
  QWidget* GridArea = nullptr;
  Announcements* Announce = nullptr;
  SpokenNotice* Notice = nullptr;   // what a reader is told without a move of the focus
  RunNarrator* Narrator = nullptr;  // the run's start, stop, pause and counts, told

  // The menus and keys, built from the command table; their items by name
  // (CommandMenus::Item), the menus most used here.
  CommandMenus* Menus = nullptr;
  QMenu* Symulacja1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QMenu* Jezyk1 = nullptr;  // "Język": the languages, each named in itself
  std::array<QAction*, 3> LanguageItems{};
};

}  // namespace kalvor
