#include "narration.h"

#include "lesson/lesson.h"
#include "notice.h"
#include "texts/describe.h"

namespace kalvor {

RunNarrator::RunNarrator(Lesson& lesson, SpokenNotice* notice, QObject* parent)
    : QObject(parent), lesson_(lesson), notice_(notice) {
  subscription_ =
      lesson_.Subscribe(Listening::Follower, [this](const Change& change) { changed(change); });
}

RunNarrator::~RunNarrator() = default;

void RunNarrator::SayCounts() {
  if (!ShownIn(lesson_.State()).Simulation)
    return;
  tell(RunNoticeText(RunNotice::Counts, lesson_.Sim()));
}

// A notice of the run's counts: the next periodic one is counted from it.
void RunNarrator::tell(const std::string& text) {
  steps_ = 0;
  parent_ = ParentAtLastSample(lesson_.Sim());
  notice_->Say(QString::fromStdString(text));
}

void RunNarrator::changed(const Change& change) {
  const auto say = [this](RunNotice notice) { tell(RunNoticeText(notice, lesson_.Sim())); };
  if (change.Has(Event::Started)) {
    say(RunNotice::Started);
  } else if (change.Has(Event::Continued)) {
    say(RunNotice::Continued);
  } else if (change.Has(Event::Stopped)) {
    say(RunNotice::Stopped);
  } else if (change.Has(Event::Paused)) {
    say(RunNotice::Paused);
  } else if (change.Has(Event::Stepped) && change.After.phase == Phase::Running &&
             ++steps_ >= CountsEverySteps) {
    tell(PeriodicNoticeText(lesson_.Sim(), parent_));
  } else if (change.Has(Event::ChartChosen)) {
    notice_->Say(QString::fromStdString(ChartNoticeText(lesson_.Sim(), change)));
  }
}

}  // namespace kalvor
