#pragma once

/// \brief The lesson's commands: what each does and when the lesson shows, enables and checks it.
//
// Where a command sits (a menu, its twin in the context menu, a key), its texts
// and its name are the front end's (ui/main/menutable.h); a new toggle is an
// option (core/options.h) and a row there, with OptionToggle as its command.

#include "core/options.h"
#include "lesson/lesson.h"

namespace kalvor {

struct LessonCommand {
  bool (*Shown)(const Lesson&) = nullptr;    // null: always
  bool (*Enabled)(const Lesson&) = nullptr;  // null: always
  bool (*Checked)(const Lesson&) = nullptr;  // null: not checkable
  // The lesson's own command; null where the front end opens a window or a
  // dialog of its own (the series, a save, a lesson text), which Shown and
  // Enabled still govern.
  void (*Run)(Lesson&) = nullptr;
};

namespace commands {

extern const LessonCommand ChainList;  // "Zestawy", Escape on the list
extern const LessonCommand Start;
extern const LessonCommand Stop;
extern const LessonCommand Continue;  // "Dalej"
extern const LessonCommand End;       // "Koniec"
extern const LessonCommand Linear;    // "Liniowy"
extern const LessonCommand Logarithmic;
extern const LessonCommand Points;
extern const LessonCommand Lines;  // "Linia"
extern const LessonCommand TheoryCurves;
extern const LessonCommand Scale;  // "Podziałka"
extern const LessonCommand Regression;
// An option of the lesson turned on and off, checked while on: "Rozpad losowy",
// "Dźwięk" and every option to come, each with its own row of the menus.
template <LessonOption Option>
inline constexpr LessonCommand OptionToggle{
    .Checked = [](const Lesson& l) { return l.Options().*Option; },
    .Run =
        [](Lesson& l) {
          LessonOptions options = l.Options();
          options.*Option = !(options.*Option);
          l.SetOptions(options);
        }};
// What belongs to the simulation screen: the series, the picture, their separator.
extern const LessonCommand OnSimulationScreen;
// "Zapisz wyniki...": on the simulation screen, once the run has a step.
extern const LessonCommand SaveResults;

}  // namespace commands

}  // namespace kalvor
