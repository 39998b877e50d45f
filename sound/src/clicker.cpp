#include "sound/clicker.h"

#include "lesson/lesson.h"
#include "sound/clicks.h"
#include "sound/mixer.h"

namespace kalvor {

Clicker::Clicker(Lesson& lesson, SoundOut& out, std::uint64_t seed)
    : lesson_(lesson), out_(out), random_(seed) {
  subscription_ =
      lesson_.Subscribe(Listening::Follower, [this](const Change& change) { changed(change); });
  follow(lesson_.Options().Sound);
}

Clicker::~Clicker() {
  follow(false);
}

// The device is opened with the sound and closed with it; the mixer lives as long.
void Clicker::follow(bool on) {
  if (on && !out_.IsOpen()) {
    auto mixer = std::make_unique<ClickMixer>(48000, 2 * 48000);
    ClickMixer* fed = mixer.get();
    if (!out_.Open([fed](float* frames, int count) { fed->Render(frames, count); }))
      return;
    // The device decides its rate: the clicks are made for it.
    if (out_.Rate() != fed->Rate()) {
      out_.Close();
      mixer = std::make_unique<ClickMixer>(out_.Rate(), 2 * static_cast<std::int64_t>(out_.Rate()));
      fed = mixer.get();
      if (!out_.Open([fed](float* frames, int count) { fed->Render(frames, count); }))
        return;
    }
    mixer_ = std::move(mixer);
  } else if (!on && out_.IsOpen()) {
    out_.Close();
    mixer_.reset();
  }
}

void Clicker::changed(const Change& change) {
  if (change.OptionChanged(&LessonOptions::Sound))
    follow(change.Options.Sound);
  if (!mixer_ || !out_.IsOpen())
    return;
  // A new run, or the title again: what the old run has not played goes. At
  // "Stop" and at the pause the last step's tick plays out, no more.
  if (change.HasAny({Event::Started, Event::Ended}))
    mixer_->Silence();
  if (!change.Has(Event::Stepped))
    return;
  const std::int64_t tick = static_cast<std::int64_t>(mixer_->Rate()) * Lesson::TickMs / 1000;
  clicks_ += mixer_->AddStep(ClickFrames(change.Decays, tick, random_), tick);
}

}  // namespace kalvor
