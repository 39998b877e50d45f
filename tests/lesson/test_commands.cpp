// The command table: what each phase offers by it, and what its items do.

#include "lesson/commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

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
    lesson().SetPlotColumns(350);
    lesson().SetSlider(10);
    lesson().ReadChains();
  }

  // Brought into the phase the way a pupil does it, by the table's own rows.
  void BringTo(Phase phase) {
    Fresh();
    const auto give = [this](const char* name) { CommandRowNamed(name)->Run(lesson()); };
    if (phase == Phase::Title)
      return;
    give("Zestawy2");
    if (phase == Phase::ChainList)
      return;
    lesson().ChooseChain(0);
    if (phase == Phase::Ready)
      return;
    give("Start1");
    host_.ticks.Fire();
    if (phase == Phase::Stopped)
      give("Koniec1");
    while (phase == Phase::Paused && host_.ticks.Active())
      host_.ticks.Fire();
  }

  std::string ShownRows() {
    std::string shown;
    for (const CommandRow& row : CommandTable())
      if (row.Shown && row.Shown(lesson()))
        shown += std::string(shown.empty() ? "" : " ") + row.Name;
    return shown;
  }

  ::kalvor::testing::TempFolder folder_;
  ::kalvor::testing::TestHost host_;
  std::unique_ptr<Lesson> lessonOf_;
  Lesson& lesson() { return *lessonOf_; }
};

// The items that come and go, phase by phase: the run's commands as the run
// state offers them, the series and the saves with the simulation screen.
TEST_F(Commands, WhatEachPhaseOffers) {
  const struct {
    Phase phase;
    const char* shown;
  } table[] = {
      {Phase::Title, "Zestawy2"},
      {Phase::ChainList, "Zestawy2"},
      {Phase::Ready, "Start1 Koniec2 Seriapomiarow1 N11 Zapiszwyniki1 Zapiszobraz1"},
      {Phase::Running, "Start1 Koniec1 Koniec2 Seriapomiarow1 N11 Zapiszwyniki1 Zapiszobraz1"},
      {Phase::Stopped, "Start1 Dalej1 Koniec2 Seriapomiarow1 N11 Zapiszwyniki1 Zapiszobraz1"},
      {Phase::Paused, "Start1 Dalej1 Koniec2 Seriapomiarow1 N11 Zapiszwyniki1 Zapiszobraz1"},
  };
  for (const auto& row : table) {
    BringTo(row.phase);
    ASSERT_EQ(lesson().State().phase, row.phase);
    EXPECT_EQ(ShownRows(), row.shown) << PhaseName(row.phase);
    // Results to save from the first step on.
    EXPECT_EQ(CommandRowNamed("Zapiszwyniki1")->Enabled(lesson()), lesson().Sim().StepIndex >= 1)
        << PhaseName(row.phase);
  }
}

// The chart's items and the model, in every phase: each changes what it names
// and nothing else, and its check follows; the run's phase stays.
TEST_F(Commands, ChartItemsKeepThePhaseAndEachOther) {
  const struct {
    const char* item;
    ChartSettings then;
    bool random;
    bool checked;  // the item itself, afterwards
  } items[] = {
      {"Logarytmiczny1", {false, false, false, false, false}, false, true},
      {"Punkty1", {false, true, false, false, false}, false, true},
      {"Regresjaliniowa2", {false, true, true, false, false}, false, true},
      {"Krzyweteoretyczne2", {false, true, true, true, false}, false, true},
      {"Podziaka1", {false, true, true, true, true}, false, true},
      {"Rozpadlosowy1", {false, true, true, true, true}, true, true},
      {"Liniowy2", {true, true, true, true, true}, true, true},
      {"Linia2", {true, false, true, true, true}, true, true},
      {"Regresjaliniowa1", {true, false, false, true, true}, true, false},
      {"Rozpadlosowy2", {true, false, false, true, true}, false, false},
  };
  for (Phase p : {Phase::Title, Phase::Running, Phase::Paused}) {
    BringTo(p);
    for (const auto& item : items) {
      const CommandRow* row = CommandRowNamed(item.item);
      ASSERT_NE(row, nullptr) << item.item;
      row->Run(lesson());
      EXPECT_EQ(lesson().State().Chart, item.then) << item.item << " in " << PhaseName(p);
      EXPECT_EQ(lesson().Options().RandomModel, item.random) << item.item << " in " << PhaseName(p);
      EXPECT_EQ(row->Checked(lesson()), item.checked) << item.item;
      EXPECT_EQ(lesson().State().phase, p) << item.item;
    }
  }
}

// Every item does one thing, its own or the front end's; every name is the
// one item's, so a menu, a test and a screen reader find it by it; a twin
// lies where a context menu has one.
TEST_F(Commands, EveryRowIsWholeAndItsNamesItsOwn) {
  std::set<std::string> names;
  for (const CommandRow& row : CommandTable()) {
    ASSERT_NE(row.Name, nullptr);
    EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
    if (row.TwinName) {
      EXPECT_TRUE(names.insert(row.TwinName).second) << row.TwinName;
      EXPECT_TRUE(row.Where == Place::Simulation || row.Where == Place::ChartType) << row.Name;
    }
    const bool does = row.Run != nullptr || row.Asks != nullptr;
    EXPECT_EQ(does, row.Kind == RowKind::Item) << row.Name;
    EXPECT_FALSE(row.Run && row.Asks) << row.Name;
    EXPECT_EQ(row.Key != nullptr, row.Where == Place::Key) << row.Name;
    EXPECT_EQ(row.Text != nullptr, row.Kind != RowKind::Separator && row.Where != Place::Key)
        << row.Name;
    EXPECT_EQ(CommandRowNamed(row.Name), &row);
  }
  EXPECT_EQ(CommandRowNamed("no such item"), nullptr);
}

}  // namespace
}  // namespace kalvor
