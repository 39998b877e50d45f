// "Rozpad losowy" in the main window: the item and the model the tick runs.

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <functional>
#include <string>

#include "Unit1.h"
#include "core/randomdecay.h"
#include "support.h"

using namespace kalvor;

namespace {

class RandomModel : public MainWindowTest {
 protected:
  void SelectDefaultChain() {
    TForm1& f = *form_;
    Item(f, "Zestawy2")->trigger();
    ASSERT_TRUE(W(f).ListBox1->isVisible());
    DoubleClickRow(W(f).ListBox1, 0);
    ASSERT_TRUE(W(f).PaintBox1->isVisible());
  }

  // What the exact model makes of the window's state in one step, from the same
  // generator state: the tick must leave exactly this.
  static Simulation ExactStepOf(const Simulation& sim) {
    Simulation expected = sim;
    RandomDecayStep(expected);
    return expected;
  }
};

TEST_F(RandomModel, ItemAndTwinKeepOneStateForTheWholeProgramRun) {
  TForm1& f = Open();
  EXPECT_FALSE(Item(f, "Rozpadlosowy2")->isChecked());
  EXPECT_TRUE(Item(f, "Rozpadlosowy2")->isCheckable());
  EXPECT_TRUE(Item(f, "Rozpadlosowy1")->isVisible())
      << "shown on the title screen, as the chart items";
  const struct {
    const char* what;
    std::function<void()> act;
    bool checked;
  } steps[] = {
      {"context item", [&] { Item(f, "Rozpadlosowy1")->trigger(); }, true},
      {"chain chosen", [&] { SelectDefaultChain(); }, true},
      {"Start", [&] { Item(f, "Start1")->trigger(); }, true},
      {"main item", [&] { Item(f, "Rozpadlosowy2")->trigger(); }, false},
      {"main item again", [&] { Item(f, "Rozpadlosowy2")->trigger(); }, true},
      {"Koniec", [&] { Item(f, "Koniec2")->trigger(); }, true},
      {"context item again", [&] { Item(f, "Rozpadlosowy1")->trigger(); }, false},
  };
  for (const auto& s : steps) {
    s.act();
    SCOPED_TRACE(std::string("after ") + s.what);
    EXPECT_EQ(Item(f, "Rozpadlosowy2")->isChecked(), s.checked);
    EXPECT_EQ(Item(f, "Rozpadlosowy1")->isChecked(), s.checked);
  }
}

TEST_F(RandomModel, TheTickRunsTheModelTheItemChooses) {
  TForm1& f = Open();
  SelectDefaultChain();
  W(f).TrackBar1->setValue(10);
  Item(f, "Start1")->trigger();
  SeedRandomDecay(Form1Access::Sim(f), 12);
  struct TickCase {
    const char* what;
    bool random;
  };
  // Off, on (fresh decay times after default steps), off again and on again.
  const TickCase ticks[] = {{"default", false}, {"default", false},      {"switched on", true},
                            {"random", true},   {"switched off", false}, {"switched on", true}};
  int step = 0;
  for (const TickCase& t : ticks) {
    SCOPED_TRACE(std::to_string(++step) + ": " + t.what);
    if (Item(f, "Rozpadlosowy2")->isChecked() != t.random)
      Item(f, "Rozpadlosowy2")->trigger();
    const Simulation before = f.lesson().Sim();
    Tick(f);
    ASSERT_EQ(f.lesson().Sim().StepIndex, step);
    if (t.random) {
      const Simulation expected = ExactStepOf(before);
      EXPECT_EQ(f.lesson().Sim().AtomGrid, expected.AtomGrid);
      EXPECT_EQ(f.lesson().Sim().History[step].Counts, expected.History[step].Counts);
    } else {
      // The default step leaves the model's decay times alone.
      EXPECT_EQ(f.lesson().Sim().Exact.StepIndex, before.Exact.StepIndex);
      EXPECT_EQ(f.lesson().Sim().Exact.DecayTime, before.Exact.DecayTime);
    }
    EXPECT_EQ(f.lesson().Sim().History[step].Time, f.lesson().Sim().SimTime);
  }
  // Labels and grid show the step, whichever model made it.
  EXPECT_EQ(W(f).WindowCanvas->canvas().PixelAt(9, 9), f.lesson().Sim().AtomGrid[0][0]);
}

TEST_F(RandomModel, RunPausesAndWritesItsResultsAsTheDefaultOneDoes) {
  TForm1& f = Open();
  SelectDefaultChain();
  Item(f, "Rozpadlosowy2")->trigger();
  Item(f, "Start1")->trigger();
  EXPECT_EQ(TicksUntilPause(), 350);
  EXPECT_TRUE(Item(f, "Dalej1")->isVisible());
  const std::string results = ReadBytes("Wynik.dat");
  EXPECT_TRUE(results.starts_with("0      3400\r\n"));
  int lines = 0;
  for (std::size_t at = 0; (at = results.find("\r\n", at)) != std::string::npos; at += 2)
    ++lines;
  EXPECT_EQ(lines, 351);
}

}  // namespace

namespace {

// A lesson with no window, driven by its commands alone, writes for the same
// run the very results file the window writes: in both models, with the clock
// held and the same seed.
TEST_F(RandomModel, ALessonWithNoWindowWritesTheWindowsResults) {
  for (const bool random : {false, true}) {
    SCOPED_TRACE(random ? "random model" : "default model");
    TForm1& f = Open();
    Form1Access::Sim(f).Random.Clock = [] { return 43200000u; };
    SelectDefaultChain();
    if (random)
      Item(f, "Rozpadlosowy2")->trigger();
    SeedRandomDecay(Form1Access::Sim(f), 2026);
    Item(f, "Start1")->trigger();
    ASSERT_GT(TicksUntilPause(), 300);
    const std::string fromWindow = ReadBytes("Wynik.dat");

    HandTicks ticks;
    Lesson alone(LessonHost{ticks, [](std::function<void()>) {}, [] { return 0; }});
    alone.ResultsPath = "alone.dat";
    alone.MutableSim().Random.Clock = [] { return 43200000u; };
    alone.SetPlotColumns(f.lesson().Settings().PlotColumns);
    alone.ReadChains();
    alone.ToggleChainList();
    alone.ChooseChain(0);
    alone.SetOptions({.RandomModel = random});
    SeedRandomDecay(alone.MutableSim(), 2026);
    alone.Start();
    while (ticks.Active())
      ticks.Fire();
    EXPECT_EQ(ReadBytes("alone.dat"), fromWindow);
    form_.reset();
  }
}

}  // namespace
