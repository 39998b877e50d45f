// Run control of the main window. The run state is held where the user sees
// it: in the visibility of the menu items (their twins follow) and the timer.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <QTimer>

#include "Unit1.h"
#include "catalogue/catalogue.h"
#include "core/randomdecay.h"
#include "core/runcontrol.h"
#include "platform/codepage.h"
#include "platform/errorbox.h"
#include "views/grid.h"

namespace kalvor {

void TForm1::setSimulationControlsShown(bool shown) {
  TrackBar1->setVisible(shown);
  TrackBarLabel1->setVisible(shown);
  p9Label1->setVisible(shown);
}

void TForm1::showChartArea(bool shown) {
  PaintBox1->setVisible(shown);
  GridArea->setVisible(shown);  // the grid comes and goes with the chart
}

void TForm1::ListBox1DblClick() {
  Guard(this, [&] {
    const int index = selectedEntry();
    if (index < 0)
      return;  // nothing chosen yet: not an error
    ParseChain(index, sim.SpeciesTable);
    ListBox1->hide();
    moveImagesDown(-ListBox1->height());
    showSpeciesLabels();
    GridShown = true;
    ChartShown = true;
    showChartArea(true);
    paintWindow();
    Start1->setVisible(true);
    Koniec2->setVisible(true);
    Zestawy2->setVisible(false);
    Image1->hide();
    Image2->hide();
    placeTitle(true);
    SelectChainTimes(sim, TrackBar1->value(), PaintBox1->width());
    stepHint();
    setSimulationControlsShown(true);
    p9->setText(FromCp1250(TimeText(sim, " ")));
    p9->adjustSize();
    updateSaveItems();
    growToFit(labelsWidthForRun());
  });
}

void TForm1::Start1Click() {
  Guard(this, [&] {
    StartRun(sim, TrackBar1->value(), PaintBox1->width());
    invalidateChart();
    setSimulationControlsShown(true);
    stepHint();
    Koniec1->setVisible(true);
    Dalej1->setVisible(false);
    Timer1->start();
    updateSaveItems();
  });
}

void TForm1::Koniec1Click() {
  Guard(this, [&] {
    Timer1->stop();
    Dalej1->setVisible(true);
    Koniec1->setVisible(false);
  });
}

void TForm1::Dalej1Click() {
  Guard(this, [&] {
    Koniec1->setVisible(true);
    Dalej1->setVisible(false);
    if (ContinueRun(sim, TrackBar1->value(), PaintBox1->width())) {
      growToFit(labelsWidthForRun());
      stepHint();
      invalidateChart();
      drawChart();
    }
    Timer1->start();
  });
}

void TForm1::Koniec2Click() {
  Guard(this, [&] {
    Timer1->stop();
    hideSpeciesLabels();
    EndRun(sim);
    GridShown = false;
    ChartShown = false;
    showChartArea(false);
    invalidateChart();
    setSimulationControlsShown(false);
    invalidateWindow();
    Start1->setVisible(false);
    Koniec2->setVisible(false);
    Koniec1->setVisible(false);
    Dalej1->setVisible(false);
    Zestawy2->setVisible(true);
    Image1->show();
    Image2->show();
    undoGrowth();
    placeTitle(true);
    updateSaveItems();
  });
}

void TForm1::Timer1Timer() {
  Guard(this, [&] {
    if (Rozpadlosowy2->isChecked()) {
      RandomDecayStep(sim);
    } else {
      DecayStep(sim);
    }
    updateSaveItems();
    const auto& counts = sim.History[static_cast<std::size_t>(sim.StepIndex)].Counts;
    for (int k = 0; k < sim.SpeciesCount; ++k) {
      QLabel* label = CountLabels[static_cast<std::size_t>(k)];
      label->setText(FromCp1250(CountText(counts[static_cast<std::size_t>(k)])));
      label->adjustSize();
    }
    p9->setText(FromCp1250(TimeText(sim, "_")));
    p9->adjustSize();
    growToFit(shownLabelsWidth());
    drawChart();
    DrawGrid(WindowCanvas->canvas(), sim, GridShown);
    if (PastEnd(sim)) {
      Timer1->stop();
      Dalej1->setVisible(true);
      Koniec1->setVisible(false);
      WriteResults(sim);  // a failure is reported with the run already paused
    }
  });
}

void TForm1::TrackBar1Change() {
  Guard(this, [&] {
    computeTimeStep();
    stepHint();
  });
}

}  // namespace kalvor
