#include "lesson/commands.h"

#include "lesson/lesson.h"
#include "platform/language.h"

namespace kalvor {

namespace {

template <Command C>
bool Offered(const Lesson& l) {
  return l.Offers(C);
}

template <Command C>
void Give(Lesson& l) {
  switch (C) {
    case Command::ToggleChainList:
      return l.ToggleChainList();
    case Command::Start:
      return l.Start();
    case Command::Stop:
      return l.Stop();
    case Command::Continue:
      return l.Continue();
    case Command::End:
      return l.End();
    default:
      return;
  }
}

bool OnSimulationScreen(const Lesson& l) {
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

template <LessonOption Option>
bool OptionOn(const Lesson& l) {
  return l.Options().*Option;
}

template <LessonOption Option>
void ToggleOption(Lesson& l) {
  LessonOptions options = l.Options();
  options.*Option = !(options.*Option);
  l.SetOptions(options);
}

using S = ChartSettings;
using A = FrontEndActions;

const std::vector<CommandRow> Table = {
    {.Name = "Opis1", .Text = KALVOR_NOOP("kalvor::TForm1", "&Opis"), .Asks = &A::ShowDescription},
    {.Name = "Zadania1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "&Zadania"),
     .Asks = &A::ShowExercises},
    {.Name = "Zestawy2",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Z&estawy"),
     .Shown = Offered<Command::ToggleChainList>,
     .Run = Give<Command::ToggleChainList>},
    {.Kind = RowKind::Submenu,
     .Holds = Place::Simulation,
     .Name = "Symulacja1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "&Symulacja")},
    {.Where = Place::Simulation,
     .Name = "Start1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "S&tart"),
     .TwinName = "Start2",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Start"),
     .Shown = Offered<Command::Start>,
     .Run = Give<Command::Start>},
    {.Where = Place::Simulation,
     .Name = "Koniec1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "&Stop"),
     .TwinName = "stop1",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Stop"),
     .Shown = Offered<Command::Stop>,
     .Run = Give<Command::Stop>},
    {.Where = Place::Simulation,
     .Name = "Dalej1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "&Dalej"),
     .TwinName = "Dalej2",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Dalej"),
     .Shown = Offered<Command::Continue>,
     .Run = Give<Command::Continue>},
    {.Where = Place::Simulation,
     .Name = "Koniec2",
     .Text = KALVOR_NOOP("kalvor::TForm1", "&Koniec"),
     .TwinName = "Koniec3",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Koniec"),
     .Shown = Offered<Command::End>,
     .Run = Give<Command::End>},
    {.Kind = RowKind::Submenu,
     .Where = Place::Simulation,
     .Holds = Place::ChartType,
     .Name = "Typwykresu1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Typ wykresu"),
     .TwinName = "Typwykresu2",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Typ wykresu")},
    {.Where = Place::ChartType,
     .Name = "Liniowy1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Liniowy"),
     .TwinName = "Liniowy2",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Liniowy"),
     .Checked = ChartIs<&S::Linear, true>,
     .Run = SetChartItem<&S::Linear, true>},
    {.Where = Place::ChartType,
     .Name = "Logarytmiczny1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Logarytmiczny"),
     .TwinName = "Logarytmiczny2",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Logarytmiczny"),
     .Checked = ChartIs<&S::Linear, false>,
     .Run = SetChartItem<&S::Linear, false>},
    {.Kind = RowKind::Separator, .Where = Place::ChartType, .Name = "N2", .TwinName = "N1"},
    {.Where = Place::ChartType,
     .Name = "Punkty2",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Punkty"),
     .TwinName = "Punkty1",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Punkty"),
     .Checked = ChartIs<&S::Points, true>,
     .Run = SetChartItem<&S::Points, true>},
    {.Where = Place::ChartType,
     .Name = "Linia2",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Linia"),
     .TwinName = "Linia1",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Linia"),
     .Checked = ChartIs<&S::Points, false>,
     .Run = SetChartItem<&S::Points, false>},
    {.Kind = RowKind::Separator, .Where = Place::ChartType, .Name = "N5", .TwinName = "N6"},
    {.Where = Place::ChartType,
     .Name = "Krzyweteoretyczne1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Krzywe teoretyczne"),
     .TwinName = "Krzyweteoretyczne2",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Krzywe teoretyczne"),
     .Checked = ChartIs<&S::TheoryCurves, true>,
     .Run = ToggleChartItem<&S::TheoryCurves>},
    {.Where = Place::ChartType,
     .Name = "Podziaka1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Podziałka"),
     .TwinName = "Podziaka2",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Podziałka"),
     .Checked = ChartIs<&S::Scale, true>,
     .Run = ToggleChartItem<&S::Scale>},
    {.Kind = RowKind::Separator, .Where = Place::Simulation, .Name = "N4", .TwinName = "N3"},
    {.Where = Place::Simulation,
     .Name = "Regresjaliniowa2",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Regresja liniowa"),
     .TwinName = "Regresjaliniowa1",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Regresja liniowa"),
     .Checked = ChartIs<&S::Regression, true>,
     .Run = ToggleChartItem<&S::Regression>},
    {.Where = Place::Simulation,
     .Name = "Rozpadlosowy2",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Rozpad losowy"),
     .TwinName = "Rozpadlosowy1",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Rozpad losowy"),
     .Checked = OptionOn<&LessonOptions::RandomModel>,
     .Run = ToggleOption<&LessonOptions::RandomModel>},
    {.Where = Place::Simulation,
     .Name = "Seriapomiarow1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Seria &pomiarów..."),
     .TwinName = "Seriapomiarow2",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Seria pomiarów..."),
     .Shown = OnSimulationScreen,
     .Asks = &A::OpenSeries},
    {.Where = Place::Simulation,
     .Name = "Dzwiek1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Dź&więk"),
     .TwinName = "Dzwiek2",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Dźwięk"),
     .Checked = OptionOn<&LessonOptions::Sound>,
     .Run = ToggleOption<&LessonOptions::Sound>},
    {.Kind = RowKind::Separator,
     .Where = Place::Simulation,
     .Name = "N11",
     .TwinName = "N12",
     .Shown = OnSimulationScreen},
    {.Where = Place::Simulation,
     .Name = "Zapiszwyniki1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Zapisz wyniki..."),
     .TwinName = "Zapiszwyniki2",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Zapisz wyniki..."),
     .Shown = OnSimulationScreen,
     .Enabled = HasResults,
     .Asks = &A::SaveResults},
    {.Where = Place::Simulation,
     .Name = "Zapiszobraz1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "Zapisz obraz..."),
     .TwinName = "Zapiszobraz2",
     .TwinText = KALVOR_NOOP("kalvor::TForm1", "Zapisz obraz..."),
     .Shown = OnSimulationScreen,
     .Asks = &A::SavePicture},
    {.Kind = RowKind::Submenu,
     .Holds = Place::Languages,
     .Name = "Jezyk1",
     .Text = KALVOR_NOOP("kalvor::TForm1", "&Język")},
    {.Name = "Koniec4",
     .Text = KALVOR_NOOP("kalvor::TForm1", "&Koniec programu"),
     .Asks = &A::Quit},
    // In no menu, so the menus stay as they are.
    {.Where = Place::Key, .Name = "SayCounts", .Key = "F2", .Asks = &A::SayCounts},
};

}  // namespace

const std::vector<CommandRow>& CommandTable() {
  return Table;
}

const CommandRow* CommandRowNamed(std::string_view name) {
  for (const CommandRow& row : Table) {
    if ((row.Name && name == row.Name) || (row.TwinName && name == row.TwinName))
      return &row;
  }
  return nullptr;
}

}  // namespace kalvor
