#pragma once

/// \brief What a lesson needs of the Qt program: its timer, its event loop and its steady clock.
//
// A lesson's host in the Qt program: its ticks from the program's timer, its
// posted work through the application's event loop, its clock the steady one
// that paces what a screen reader is told.

#include "lesson/lesson.h"

namespace kalvor {

LessonHost QtLessonHost(TickSource& ticks);

}  // namespace kalvor
