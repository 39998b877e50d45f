/// \brief The lesson's commands: what each phase offers of them, and what each does.

#include "lesson/commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "host.h"
#include "lesson/lesson.h"
#include "support/temp_folder.h"

namespace kalvor {
namespace {

class Commands : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.Create("kalvor-commands")); }

  // A fresh lesson on the default catalogue.
  void Fresh() {
    lessonOf_.reset();  // its ticks go first
    lessonOf_ = std::make_unique<Lesson>(host_.Host());
    lesson().CataloguePath = (folder_.Path() / "Zestaw").string();
    lesson().ResultsPath = (folder_.Path() / "Wynik.dat").string();
    lesson().SetPlotColumns(DesignPlotColumns);
    lesson().SetSlider(10);
    lesson().ReadChains();
  }

  // Brought into the phase the way a pupil does it, by the commands themselves.
  void BringTo(Phase phase) {
    Fresh();
    if (phase == Phase::Title)
      return;
    commands::ChainList.Run(lesson());
    if (phase == Phase::ChainList)
      return;
    lesson().ChooseChain(0);
    if (phase == Phase::Ready)
      return;
    commands::Start.Run(lesson());
    host_.ticks.Fire();
    if (phase == Phase::Stopped)
      commands::Stop.Run(lesson());
    while (phase == Phase::Paused && host_.ticks.Active())
      host_.ticks.Fire();
  }

  // The commands that come and go, by the names the test gives them.
  std::string Shown() {
    const std::pair<const char*, const LessonCommand*> all[] = {
        {"Zestawy", &commands::ChainList},   {"Start", &commands::Start},
        {"Stop", &commands::Stop},           {"Dalej", &commands::Continue},
        {"Koniec", &commands::End},          {"screen", &commands::OnSimulationScreen},
        {"results", &commands::SaveResults},
    };
    std::string shown;
    for (const auto& [name, command] : all)
      if (command->Shown && command->Shown(lesson()))
        shown += std::string(shown.empty() ? "" : " ") + name;
    return shown;
  }

  ::kalvor::testing::TempFolder folder_;
  ::kalvor::testing::TestHost host_;
  std::unique_ptr<Lesson> lessonOf_;
  Lesson& lesson() { return *lessonOf_; }
};

// The commands that come and go, phase by phase: the run's as the run state
// offers them, the series and the saves with the simulation screen.
TEST_F(Commands, WhatEachPhaseOffers) {
  const struct {
    Phase phase;
    const char* shown;
  } table[] = {
      {Phase::Title, "Zestawy"},
      {Phase::ChainList, "Zestawy"},
      {Phase::Ready, "Start Koniec screen results"},
      {Phase::Running, "Start Stop Koniec screen results"},
      {Phase::Stopped, "Start Dalej Koniec screen results"},
      {Phase::Paused, "Start Dalej Koniec screen results"},
  };
  for (const auto& row : table) {
    BringTo(row.phase);
    ASSERT_EQ(lesson().State().phase, row.phase);
    EXPECT_EQ(Shown(), row.shown) << PhaseName(row.phase);
    // Results to save from the first step on.
    EXPECT_EQ(commands::SaveResults.Enabled(lesson()), lesson().Sim().StepIndex >= 1)
        << PhaseName(row.phase);
  }
}

// The chart's items and the model, in every phase: each changes what it names
// and nothing else, and its check follows; the run's phase stays.
TEST_F(Commands, ChartItemsKeepThePhaseAndEachOther) {
  const struct {
    const char* item;
    const LessonCommand& command;
    ChartSettings then;
    LessonOptions options;
    bool checked;  // the item itself, afterwards
  } items[] = {
      {"Logarytmiczny", commands::Logarithmic, {false, false, false, false, false}, {}, true},
      {"Punkty", commands::Points, {false, true, false, false, false}, {}, true},
      {"Regresja liniowa", commands::Regression, {false, true, true, false, false}, {}, true},
      {"Krzywe teoretyczne", commands::TheoryCurves, {false, true, true, true, false}, {}, true},
      {"Podziałka", commands::Scale, {false, true, true, true, true}, {}, true},
      {"Rozpad losowy",
       commands::OptionToggle<&LessonOptions::RandomModel>,
       {false, true, true, true, true},
       {true},
       true},
      {"Dźwięk",
       commands::OptionToggle<&LessonOptions::Sound>,
       {false, true, true, true, true},
       {true, true},
       true},
      {"Liniowy", commands::Linear, {true, true, true, true, true}, {true, true}, true},
      {"Linia", commands::Lines, {true, false, true, true, true}, {true, true}, true},
      {"Regresja liniowa again",
       commands::Regression,
       {true, false, false, true, true},
       {true, true},
       false},
      {"Rozpad losowy again",
       commands::OptionToggle<&LessonOptions::RandomModel>,
       {true, false, false, true, true},
       {false, true},
       false},
      {"Dźwięk again",
       commands::OptionToggle<&LessonOptions::Sound>,
       {true, false, false, true, true},
       {},
       false},
  };
  for (Phase p : {Phase::Title, Phase::Running, Phase::Paused}) {
    BringTo(p);
    for (const auto& item : items) {
      item.command.Run(lesson());
      EXPECT_EQ(lesson().State().Chart, item.then) << item.item << " in " << PhaseName(p);
      EXPECT_EQ(lesson().Options(), item.options) << item.item << " in " << PhaseName(p);
      EXPECT_EQ(item.command.Checked(lesson()), item.checked) << item.item;
      EXPECT_EQ(lesson().State().phase, p) << item.item;
    }
  }
}

}  // namespace
}  // namespace kalvor
