#pragma once

/// \brief The lesson's options: toggles of the whole lesson, kept across its runs and screens.
//
// A new option is one field here (and its command with its texts in the menus).

namespace kalvor {

struct LessonOptions {
  bool RandomModel = false;  // "Rozpad losowy": the exact random model of decay
  bool Sound = false;        // "Dźwięk": a counter's click for every decay
  // "Wysoki kontrast": the species in colours that stand out from the window,
  // each square and curve also marked, so no species is told by colour alone.
  bool HighContrast = false;

  friend bool operator==(const LessonOptions&, const LessonOptions&) = default;
};

// One of the options, as a listener names the one it follows.
using LessonOption = bool LessonOptions::*;

}  // namespace kalvor
