#include "narration.h"

#include "core/describe.h"
#include "core/session.h"
#include "notice.h"

namespace kalvor {

RunNarrator::RunNarrator(Session& session, SpokenNotice* notice, QObject* parent)
    : QObject(parent), session_(session), notice_(notice), last_(session.State().phase) {
  subscription_ = session_.Subscribe([this](const Changes& changes) { changed(changes); });
}

RunNarrator::~RunNarrator() {
  session_.Unsubscribe(subscription_);
}

void RunNarrator::SayCounts() {
  if (!ShownIn(session_.State()).Simulation)
    return;
  steps_ = 0;
  notice_->Say(QString::fromStdString(RunNoticeText(RunNotice::Counts, session_.Sim())));
}

void RunNarrator::changed(const Changes& changes) {
  const Phase now = session_.State().phase;
  const Phase before = last_;
  last_ = now;
  const auto say = [this](RunNotice notice) {
    steps_ = 0;
    notice_->Say(QString::fromStdString(RunNoticeText(notice, session_.Sim())));
  };
  if (changes.Restart) {
    say(RunNotice::Started);
  } else if (now != before && now == Phase::Running) {
    say(RunNotice::Continued);
  } else if (now != before && before == Phase::Running) {
    if (now == Phase::Stopped)
      say(RunNotice::Stopped);
    else if (now == Phase::Paused)
      say(RunNotice::Paused);
  } else if (changes.Counts && now == Phase::Running && ++steps_ >= CountsEverySteps) {
    say(RunNotice::Counts);
  }
}

}  // namespace kalvor
