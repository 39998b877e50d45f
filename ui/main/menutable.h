#pragma once

/// \brief Where every command sits in the main window: its menu, its twin in the context menu or
/// its key, its texts and names.
//
// What a command does and when the lesson offers it is the lesson's
// (lesson/commands.h); a row places one command, or a separator or a submenu,
// and names what the front end does where the lesson has nothing to run.

#include <functional>
#include <string_view>
#include <vector>

#include "lesson/commands.h"

namespace kalvor {

// What a row asks of the window: a window or a dialog of its own.
struct FrontEndActions {
  std::function<void()> ShowDescription;  // "Opis"
  std::function<void()> ShowExercises;    // "Zadania"
  std::function<void()> OpenSeries;       // "Seria pomiarów..."
  std::function<void()> SaveResults;      // "Zapisz wyniki..."
  std::function<void()> SavePicture;      // "Zapisz obraz..."
  std::function<void()> Quit;             // "Koniec programu"
  std::function<void()> SayCounts;        // the counts now, told to a screen reader
  std::function<void()> ZoomIn;           // "Powiększ": every window a step larger
  std::function<void()> ZoomOut;          // "Pomniejsz"
  std::function<void()> ZoomReset;        // "Zwykły rozmiar": 100 %
};

// Where a row's main item lies; its twin lies at the same place of the context menu.
enum class Place {
  MenuBar,
  Simulation,  // "Symulacja", and the context menu itself
  ChartType,   // "Typ wykresu" of either
  Languages,   // "Język", which the window fills: each language is named in itself
  View,        // "Widok" of "Symulacja": the windows' size and look
  Key,         // a key alone, in no menu
};
inline constexpr int PlaceCount = 6;

enum class RowKind { Item, Separator, Submenu };

struct MenuRow {
  RowKind Kind = RowKind::Item;
  Place Where = Place::MenuBar;
  Place Holds = Place::MenuBar;    // a submenu's: the place of the rows it holds
  const char* Name = nullptr;      // the main item's object name
  const char* Text = nullptr;      // its text, "&" before its Alt key (context kalvor::TForm1)
  const char* TwinName = nullptr;  // the context menu's item, where there is one
  const char* TwinText = nullptr;
  // Its shortcuts, in QKeySequence's words, "; " between two; a row in a menu
  // with keys has them in every window of the program.
  const char* Key = nullptr;
  // The lesson's command, which shows, enables, checks and runs the item; null: always shown.
  const LessonCommand* Does = nullptr;
  // What the window does for it where the command has nothing to run.
  std::function<void()> FrontEndActions::*Asks = nullptr;
  bool DesktopOnly = false;  // not in the browser's page, where the browser has its own
};

// In the order the menus show them.
const std::vector<MenuRow>& MenuTable();
// The row of an item, main or twin, by its object name; null when there is none.
const MenuRow* MenuRowNamed(std::string_view name);

}  // namespace kalvor
