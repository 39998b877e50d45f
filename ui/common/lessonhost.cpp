#include "lessonhost.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "platform/clock.h"

namespace kalvor {

LessonHost QtLessonHost(TickSource& ticks) {
  return LessonHost{
      ticks,
      [](std::function<void()> work) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work),
                                  Qt::QueuedConnection);
      },
      SteadyMs,
  };
}

}  // namespace kalvor
