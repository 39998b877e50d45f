#include "lesson/commands.h"

#include "lesson/lesson.h"

namespace kalvor {

namespace {

template <Command C>
bool Offered(const Lesson& l) {
  return l.Offers(C);
}

bool OnSimulation(const Lesson& l) {
  return SimulationShown(l.State());
}

bool HasResults(const Lesson& l) {
  return l.HasResults();
}

template <bool ChartSettings::*Item, bool Value>
bool ChartIs(const Lesson& l) {
  return l.State().Chart.*Item == Value;
}

template <bool ChartSettings::*Item, bool Value>
void SetChartItem(Lesson& l) {
  ChartSettings chart = l.State().Chart;
  chart.*Item = Value;
  l.SetChart(chart);
}

template <bool ChartSettings::*Item>
void ToggleChartItem(Lesson& l) {
  ChartSettings chart = l.State().Chart;
  chart.*Item = !(chart.*Item);
  l.SetChart(chart);
}

using S = ChartSettings;

}  // namespace

namespace commands {

const LessonCommand ChainList{.Shown = Offered<Command::ToggleChainList>,
                              .Run = [](Lesson& l) { l.ToggleChainList(); }};
const LessonCommand Start{.Shown = Offered<Command::Start>, .Run = [](Lesson& l) { l.Start(); }};
const LessonCommand Stop{.Shown = Offered<Command::Stop>, .Run = [](Lesson& l) { l.Stop(); }};
const LessonCommand Continue{.Shown = Offered<Command::Continue>,
                             .Run = [](Lesson& l) { l.Continue(); }};
const LessonCommand End{.Shown = Offered<Command::End>, .Run = [](Lesson& l) { l.End(); }};
const LessonCommand Linear{.Checked = ChartIs<&S::Linear, true>,
                           .Run = SetChartItem<&S::Linear, true>};
const LessonCommand Logarithmic{.Checked = ChartIs<&S::Linear, false>,
                                .Run = SetChartItem<&S::Linear, false>};
const LessonCommand Points{.Checked = ChartIs<&S::Points, true>,
                           .Run = SetChartItem<&S::Points, true>};
const LessonCommand Lines{.Checked = ChartIs<&S::Points, false>,
                          .Run = SetChartItem<&S::Points, false>};
const LessonCommand TheoryCurves{.Checked = ChartIs<&S::TheoryCurves, true>,
                                 .Run = ToggleChartItem<&S::TheoryCurves>};
const LessonCommand Scale{.Checked = ChartIs<&S::Scale, true>, .Run = ToggleChartItem<&S::Scale>};
const LessonCommand Regression{.Checked = ChartIs<&S::Regression, true>,
                               .Run = ToggleChartItem<&S::Regression>};
const LessonCommand OnSimulationScreen{.Shown = OnSimulation};
const LessonCommand SaveResults{.Shown = OnSimulation, .Enabled = HasResults};

}  // namespace commands

}  // namespace kalvor
