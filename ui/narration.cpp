#include "narration.h"

#include "core/describe.h"
#include "lesson/lesson.h"
#include "notice.h"

namespace kalvor {

RunNarrator::RunNarrator(Lesson& lesson, SpokenNotice* notice, QObject* parent)
    : QObject(parent), lesson_(lesson), notice_(notice) {
  subscription_ =
      lesson_.Subscribe(Listening::Follower, [this](const Change& change) { changed(change); });
}

RunNarrator::~RunNarrator() {
  lesson_.Unsubscribe(subscription_);
}

namespace {

std::int32_t ParentNow(const Simulation& sim) {
  const auto last = static_cast<std::size_t>(LastSample(sim));
  return last < sim.History.size() ? sim.History[last].Counts[0] : 0;
}

}  // namespace

void RunNarrator::SayCounts() {
  if (!ShownIn(lesson_.State()).Simulation)
    return;
  steps_ = 0;
  parent_ = ParentNow(lesson_.Sim());
  notice_->Say(QString::fromStdString(RunNoticeText(RunNotice::Counts, lesson_.Sim())));
}

void RunNarrator::changed(const Change& change) {
  const Phase before = change.Before.phase;
  const Phase now = change.After.phase;
  const auto say = [this](RunNotice notice) {
    steps_ = 0;
    parent_ = ParentNow(lesson_.Sim());
    notice_->Say(QString::fromStdString(RunNoticeText(notice, lesson_.Sim())));
  };
  if (change.Started) {
    say(RunNotice::Started);
  } else if (now != before && now == Phase::Running) {
    say(RunNotice::Continued);
  } else if (now != before && before == Phase::Running) {
    if (now == Phase::Stopped)
      say(RunNotice::Stopped);
    else if (now == Phase::Paused)
      say(RunNotice::Paused);
  } else if (change.Stepped && now == Phase::Running && ++steps_ >= CountsEverySteps) {
    steps_ = 0;
    const std::int32_t before = parent_;
    parent_ = ParentNow(lesson_.Sim());
    notice_->Say(QString::fromStdString(PeriodicNoticeText(lesson_.Sim(), before)));
  } else if (change.ChartChosen) {
    notice_->Say(QString::fromStdString(
        ChartNoticeText(lesson_.Sim(), change.Before.Chart, change.After.Chart)));
  }
}

}  // namespace kalvor
