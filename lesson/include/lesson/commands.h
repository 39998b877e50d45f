#pragma once

// Every command of the menus and the keys, once: its texts, its item in the
// main menu and its twin in the context menu, whether the lesson shows and
// enables it now, whether it is checked, and what it does. The menus, the
// context menu, the keys and what a screen reader is told of them are all
// built from this table: a new toggle is a row here and the state it changes.

#include <functional>
#include <string_view>
#include <vector>

namespace kalvor {

class Lesson;

// What a command asks of the front end: a window or a dialog of its own.
struct FrontEndActions {
  std::function<void()> ShowDescription;  // "Opis"
  std::function<void()> ShowExercises;    // "Zadania"
  std::function<void()> OpenSeries;       // "Seria pomiarów..."
  std::function<void()> SaveResults;      // "Zapisz wyniki..."
  std::function<void()> SavePicture;      // "Zapisz obraz..."
  std::function<void()> Quit;             // "Koniec programu"
  std::function<void()> SayCounts;        // the counts now, told to a screen reader
};

// Where a row's main item lies; its twin lies at the same place of the context menu.
enum class Place {
  MenuBar,
  Simulation,  // "Symulacja", and the context menu itself
  ChartType,   // "Typ wykresu" of either
  Languages,   // "Język", which the front end fills: each language is named in itself
  Key,         // a key alone, in no menu
};
inline constexpr int PlaceCount = 5;

enum class RowKind { Item, Separator, Submenu };

struct CommandRow {
  RowKind Kind = RowKind::Item;
  Place Where = Place::MenuBar;
  Place Holds = Place::MenuBar;    // a submenu's: the place of the rows it holds
  const char* Name = nullptr;      // the main item's object name
  const char* Text = nullptr;      // its text, "&" before its Alt key (context kalvor::TForm1)
  const char* TwinName = nullptr;  // the context menu's item, where there is one
  const char* TwinText = nullptr;
  const char* Key = nullptr;                               // a shortcut, in QKeySequence's words
  bool (*Shown)(const Lesson&) = nullptr;                  // null: always
  bool (*Enabled)(const Lesson&) = nullptr;                // null: always
  bool (*Checked)(const Lesson&) = nullptr;                // null: not checkable
  void (*Run)(Lesson&) = nullptr;                          // the lesson's own command, or
  std::function<void()> FrontEndActions::*Asks = nullptr;  // the front end's
};

// In the order the menus show them.
const std::vector<CommandRow>& CommandTable();
// The row of an item, main or twin, by its object name; null when there is none.
const CommandRow* CommandRowNamed(std::string_view name);

}  // namespace kalvor
