#pragma once

/// \brief The run narrator: what a screen reader is told of a run without moving the focus.
//
// What a screen reader hears of a run while the pupil's focus stays where it
// is: the start, "Stop", the automatic pause and "Dalej", each with the time
// and the counts; every CountsEverySteps steps of a running run the time and
// the parent alone, short enough to be heard whole; all the counts whenever
// the pupil asks (SayCounts); and what a chart item made of the chart.

#include <QObject>
#include <cstdint>
#include <string>

#include "lesson/listeners.h"

namespace kalvor {

class Lesson;
class SpokenNotice;
struct Change;

class RunNarrator : public QObject {
 public:
  // 12 s at the tick's 300 ms: time to hear four species' counts and shares.
  static constexpr int CountsEverySteps = 40;

  // Follows the lesson for as long as it lives; the lesson outlives it.
  RunNarrator(Lesson& lesson, SpokenNotice* notice, QObject* parent);
  ~RunNarrator() override;

  // The time and the counts now, on the simulation screen; nothing elsewhere.
  void SayCounts();

 private:
  void changed(const Change& change);
  void tell(const std::string& text);

  Lesson& lesson_;
  SpokenNotice* notice_;
  Subscription subscription_;
  int steps_ = 0;            // since the last notice
  std::int32_t parent_ = 0;  // the parent's count at the last notice
};

}  // namespace kalvor
