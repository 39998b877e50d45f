#pragma once

// The program's parts as main makes them, for the window tests and the
// benchmarks: the ticks (by hand, when the test has switched the tickers so),
// the lesson they drive, and the main window over it, which goes first.

#include <QAction>
#include <stdexcept>
#include <string>

#include "Unit1.h"
#include "commandmenus.h"
#include "lessonhost.h"
#include "platform/ticker.h"

namespace kalvor {

struct LessonParts {
  LessonParts() : madeLesson(QtLessonHost(madeTicks)) {}
  Ticker madeTicks;
  Lesson madeLesson;
};

class LessonWindow : private LessonParts, public TForm1 {
 public:
  LessonWindow() : TForm1(madeLesson) {}
};

// The program's ticks behind the window's lesson.
inline Ticker& Ticks(TForm1& form) {
  return static_cast<Ticker&>(form.lesson().Ticks());
}

// A menu item of the window by its object name: a command's, main or twin,
// or one the window was given later.
inline QAction* Item(const TForm1& form, const char* name) {
  QAction* item = Form1Access::Widgets(form).Menus->Item(name);
  if (!item)
    item = form.findChild<QAction*>(QString::fromUtf8(name));
  if (!item)
    throw std::logic_error(std::string("no menu item ") + name);
  return item;
}

// A tick as the timer gives it: only while the run goes, its failure in the error box.
inline void Tick(TForm1& form) {
  TickSource& ticks = form.lesson().Ticks();
  if (ticks.Active() && ticks.OnTick)
    ticks.OnTick();
}

}  // namespace kalvor
