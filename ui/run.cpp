// Run control of the main window: each command goes to the session, which
// changes the run's state and the simulation together, and the window shows
// what it reports changed in one place, showChanges.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include "Unit1.h"
#include "access.h"
#include "announcements.h"
#include "catalogue/catalogue.h"
#include "core/runcontrol.h"
#include "growth.h"
#include "platform/codepage.h"
#include "platform/ticker.h"
#include "views/grid.h"

namespace kalvor {

namespace {

void ShowPair(QAction* main, QAction* twin, bool shown) {
  main->setVisible(shown);
  if (twin)
    twin->setVisible(shown);
}

void CheckPair(QAction* main, QAction* twin, bool checked) {
  main->setChecked(checked);
  twin->setChecked(checked);
}

}  // namespace

// What the session changed, on the screen, in the order the screen needs it.
void TForm1::showChanges(const Changes& c) {
  if (c.Phase || c.Items || c.Restart)
    showState(c.Restart);
  if (c.Chain) {
    showSpeciesLabels();
    paintWindow();
  }
  if (c.Counts) {
    showCounts();
    showResultsItems();
  }
  if (c.TimeStep)
    stepHint();
  if (c.Chain) {
    p9->setText(QString::fromStdString(TimeText(sim(), " ")));
    p9->adjustSize();
  }
  if (c.Grow)
    growth_->GrowTo(labelsWidthForRun());
  else if (c.Counts)
    growth_->GrowTo(shownLabelsWidth());
  switch (c.Chart) {
    case ChartRedraw::None:
      break;
    case ChartRedraw::Step:
      DrawChartStep(PaintBox1->canvas(), sim(), chart_);
      break;
    case ChartRedraw::Erase:
      invalidateChart();
      break;
    case ChartRedraw::Redraw:
      // Only where the chart is shown; a hidden one is drawn when it comes back.
      redrawChart();
      break;
  }
  if (c.Counts)
    DrawGridChanges(WindowCanvas->canvas(), sim(), SimulationShown(run()), grid_);
  if (c.Ended) {
    invalidateWindow();
    growth_->Undo();
    placeTitle();
  }
}

void TForm1::showState(bool restart) {
  const Shown shown = ShownIn(run());
  chart_.Settings = run().Chart;
  chart_.ChartShown = shown.Simulation;
  chart_.AreaVisible = shown.Simulation;

  Zestawy2->setVisible(shown.Catalogue);
  ShowPair(Start1, Start2, shown.Simulation);
  ShowPair(Koniec2, Koniec3, shown.Simulation);
  ShowPair(Koniec1, stop1, shown.Stop);
  ShowPair(Dalej1, Dalej2, shown.Next);
  ShowPair(N11, N12, shown.Simulation);
  ShowPair(Seriapomiarow1, Seriapomiarow2, shown.Simulation);
  ShowPair(Zapiszwyniki1, Zapiszwyniki2, shown.Simulation);
  ShowPair(Zapiszobraz1, Zapiszobraz2, shown.Simulation);
  showResultsItems();

  const ChartSettings& chart = run().Chart;
  CheckPair(Liniowy1, Liniowy2, chart.Linear);
  CheckPair(Logarytmiczny1, Logarytmiczny2, !chart.Linear);
  CheckPair(Punkty2, Punkty1, chart.Points);
  CheckPair(Linia2, Linia1, !chart.Points);
  CheckPair(Regresjaliniowa2, Regresjaliniowa1, chart.Regression);
  CheckPair(Krzyweteoretyczne1, Krzyweteoretyczne2, chart.TheoryCurves);
  CheckPair(Podziaka1, Podziaka2, chart.Scale);
  CheckPair(Rozpadlosowy2, Rozpadlosowy1, run().RandomModel);

  if (!shown.Timer)
    Timer1->stop();
  else if (!Timer1->isActive() || restart)
    Timer1->start();  // a new start begins a whole interval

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

// Results only once the run has a step.
void TForm1::showResultsItems() {
  Zapiszwyniki1->setEnabled(session_.HasResults());
  Zapiszwyniki2->setEnabled(session_.HasResults());
}

void TForm1::ListBox1DblClick() {
  const int index = selectedEntry();
  if (index < 0 || !session_.Offers(Command::ChooseChain))
    return;  // nothing chosen yet: not an error
  // Parsed aside: an entry that fails leaves the chain as it was.
  SpeciesTableType table = sim().SpeciesTable;
  ParseChain(index, table);
  if (session_.ChooseChain(table).Chain) {
    // The pupil lands on the grid, which tells the chain and the sample.
    Announce->Grid().Flush();
    GridArea->setFocus(Qt::OtherFocusReason);
  }
}

void TForm1::Start1Click() {
  session_.Start();
}

void TForm1::Koniec1Click() {
  session_.Stop();
}

void TForm1::Dalej1Click() {
  session_.Continue();
}

void TForm1::Koniec2Click() {
  session_.End();
}

void TForm1::showCounts() {
  const auto& counts = sim().History[static_cast<std::size_t>(sim().StepIndex)].Counts;
  for (int k = 0; k < sim().SpeciesCount; ++k) {
    QLabel* label = CountLabels[static_cast<std::size_t>(k)];
    label->setText(FromCp1250(CountText(counts[static_cast<std::size_t>(k)])));
    label->adjustSize();
  }
  p9->setText(QString::fromStdString(TimeText(sim(), "_")));
  p9->adjustSize();
}

void TForm1::Timer1Timer() {
  if (session_.Tick().ResultsDue)
    WriteResults(sim());  // a failure is reported with the run already paused
}

void TForm1::TrackBar1Change() {
  session_.SetSlider(TrackBar1->value());
}

}  // namespace kalvor
