#pragma once

/// \brief The program's windows over its lesson, made anew at another enlargement.
//
// Qt takes a new scale only for windows made after it (ui/common/zoom.h), so
// an enlargement makes the main window anew over the same lesson, and with it
// the text and series windows that were open: the lesson goes on meanwhile (a
// run, a series), the text window keeps its text and edits, the series window
// its fields, each window its place on the screen as far as it still fits.

#include <functional>
#include <memory>

#include "Unit1.h"

namespace kalvor {

class ProgramWindows {
 public:
  explicit ProgramWindows(Lesson& lesson);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  // The main window made and shown at the enlargement applied now.
  void Open();
  TForm1& Main() { return *form_; }
  // Every window made anew at `percent` (a step of ZoomSteps), and the step
  // remembered; nothing while a question or dialog waits for its answer.
  void Zoom(int percent);
  // Run for each main window made and shown, the first too (the page's reader, say).
  std::function<void(TForm1&)> OnMade;

 private:
  void make(bool resume);

  Lesson& lesson_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace kalvor
