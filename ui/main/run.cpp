// What the main window shows of the lesson's changes: each command goes to the
// lesson, which changes the run, and the window shows what it is told in one
// place, lessonChanged, mapping the lesson's words to its own redraws.

#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include "Unit1.h"
#include "access.h"
#include "announcements.h"
#include "commandmenus.h"
#include "core/runcontrol.h"
#include "design.h"
#include "growth.h"
#include "keyboard.h"
#include "platform/codepage.h"
#include "texts/labels.h"
#include "views/grid.h"

namespace kalvor {

// What the lesson changed, on the screen, in the order the screen needs it.
void TForm1::lessonChanged(const Change& c) {
  using E = Event;
  if (c.Has(E::ChainsRead))
    showChainList();
  if (c.HasAny({E::PhaseChanged, E::ChartChosen, E::Started}) ||
      c.OptionChanged(&LessonOptions::RandomModel))
    showState();
  menus_->Update();
  if (c.OptionChanged(&LessonOptions::HighContrast) && SimulationShown(lesson_.State()))
    showSpeciesNames();
  if (c.Has(E::ChainChosen)) {
    // Their texts, colours and places for the chain chosen.
    for (int i = 0; i < sim().SpeciesCount; ++i)
      SetLabelText(CountLabels[static_cast<std::size_t>(i)], {});
    showSpeciesNames();
    SetLabelText(p9, {});
  }
  if (c.Has(E::Stepped))
    showCounts();
  if (c.Has(E::TimeStepChanged))
    stepHint();
  if (c.Has(E::ChainChosen))
    SetLabelText(p9, QString::fromStdString(TimeText(sim(), " ")));
  if (c.HasAny({E::ChainChosen, E::EndTimeDoubled}))
    growth_->GrowTo(labelsWidthForRun());
  else if (c.Has(E::Stepped))
    growth_->GrowTo(shownLabelsWidth());
  if (c.Has(E::Ended)) {
    growth_->Undo();
    placeTitle();
  }
  // Once the window has shown the change, so a hidden view stays unread,
  // and before the focus moves: the grid is met with its description.
  if (c.HasAny({E::Stepped, E::ChainChosen, E::Started, E::ChartChosen, E::PhaseChanged}) ||
      c.OptionChanged(&LessonOptions::RandomModel))
    viewsChanged();
  // The list shown, hidden or left by choosing a chain from it.
  if (c.HasAny({E::ListShown, E::ListHidden, E::ChainChosen})) {
    ListBox1->move(WindowWidth() / 2 - ListBox1->width() / 2, ListBox1->y());
    if (!ListBox1->isHidden())
      FocusWithoutCurrentRow(ListBox1);
  }
  // Back on the title (the list hidden, "Koniec"), the focus is on the title's
  // logo rather than on nothing: a reader that kept the list as its focus
  // would not tell it when it opens again, and after "Koniec" it would tell
  // nothing at all.
  if (c.HasAny({E::ListHidden, E::Ended}))
    Image1->setFocus(Qt::OtherFocusReason);
  if (c.Has(E::ChainChosen)) {
    // The pupil lands on the grid, which tells the chain and the sample.
    Announce->Grid().Flush();
    GridArea->setFocus(Qt::OtherFocusReason);
  }
}

void TForm1::showState() {
  const Shown shown = ShownIn(lesson_.State());

  // The rows' spoken names carry half-lives in the separator of the moment.
  if (shown.ChainList && ListBox1->isHidden())
    nameChainEntries();
  ListBox1->setVisible(shown.ChainList);
  Image1->setVisible(shown.TitleScreen);
  Image2->setVisible(shown.TitleScreen);
  for (QLabel* label : TitleLabels)
    label->setVisible(shown.TitleScreen);
  for (int k = 0; k < sim().SpeciesCount; ++k) {
    HalfLifeLabels[static_cast<std::size_t>(k)]->setVisible(shown.Simulation);
    CountLabels[static_cast<std::size_t>(k)]->setVisible(shown.Simulation);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{p9, TrackBar1, TrackBarLabel1, p9Label1,
                                                    PaintBox1, GridArea})
    w->setVisible(shown.Simulation);  // the grid comes and goes with the chart
  placePictures();
  placeTitle();
}

void TForm1::showCounts() {
  const auto& counts = sim().History[static_cast<std::size_t>(sim().StepIndex)].Counts;
  for (int k = 0; k < sim().SpeciesCount; ++k)
    SetLabelText(CountLabels[static_cast<std::size_t>(k)],
                 FromCp1250(CountText(counts[static_cast<std::size_t>(k)])));
  SetLabelText(p9, QString::fromStdString(TimeText(sim(), "_")));
}

}  // namespace kalvor
