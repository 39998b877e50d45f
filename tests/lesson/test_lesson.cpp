// A lesson with no window: its commands, its clock, its files and who is told
// what, in what order.

#include "lesson/lesson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "core/randomdecay.h"
#include "host.h"
#include "numtext/numtext.h"
#include "support/temp_folder.h"

namespace kalvor {
namespace {

// The chart's plot columns at the window's design size.
constexpr int DesignColumns = DesignPlotColumns;

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  return lines;
}

class LessonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.Create("kalvor-lesson"));
    lesson_.CataloguePath = (folder_.Path() / "Zestaw").string();
    lesson_.ResultsPath = (folder_.Path() / "Wynik.dat").string();
    lesson_.MutableSim().Random.Clock = [] { return 43200000u; };  // noon, held
    lesson_.SetPlotColumns(DesignColumns);
    SetDecimalSeparator(',');
  }
  void TearDown() override { SetDecimalSeparator('.'); }

  void WriteCatalogue(const std::string& bytes) {
    std::ofstream(lesson_.CataloguePath, std::ios::binary) << bytes;
  }
  void ChooseFirst() {
    lesson_.ReadChains();
    lesson_.ToggleChainList();
    lesson_.ChooseChain(0);
  }
  int TicksUntilStill() {
    int ticks = 0;
    while (host_.ticks.Active() && ticks < 5000) {
      host_.ticks.Fire();
      ++ticks;
    }
    return ticks;
  }

  ::kalvor::testing::TempFolder folder_;
  ::kalvor::testing::TestHost host_;
  Lesson lesson_{host_.Host()};
};

// A whole lesson by its commands alone, as the menus give them: the phase, the
// step, the time and the end time after each, and the results file at the pause.
TEST_F(LessonTest, AWholeLessonWithNoWindow) {
  const long double step = 3 * 3.05L / DesignColumns;
  const struct {
    const char* what;
    std::function<void()> command;
    Phase phase;
    int steps;
    long double end;
  } lesson[] = {
      {"the first chain", [this] { ChooseFirst(); }, Phase::Ready, 0, 9.15L},
      {"Start", [this] { lesson_.Start(); }, Phase::Running, 0, 9.15L},
      {"to the pause", [this] { TicksUntilStill(); }, Phase::Paused, 350, 9.15L},
      {"Dalej", [this] { lesson_.Continue(); }, Phase::Running, 350, 18.3L},
      {"ten ticks",
       [this] {
         for (int i = 0; i < 10; ++i)
           host_.ticks.Fire();
       },
       Phase::Running, 360, 18.3L},
      {"Stop", [this] { lesson_.Stop(); }, Phase::Stopped, 360, 18.3L},
      {"a tick while stopped", [this] { host_.ticks.Fire(); }, Phase::Stopped, 360, 18.3L},
      {"Dalej", [this] { lesson_.Continue(); }, Phase::Running, 360, 18.3L},
      {"to the pause", [this] { TicksUntilStill(); }, Phase::Paused, 525, 18.3L},
      {"Koniec", [this] { lesson_.End(); }, Phase::Title, 0, 18.3L},
  };
  // Past the first pause "Dalej" doubles the end time, and so the step.
  const auto timeAfter = [step](int steps) {
    return steps <= 350 ? steps * step : 350 * step + (steps - 350) * 2 * step;
  };
  for (const auto& row : lesson) {
    row.command();
    const Simulation& sim = lesson_.Sim();
    EXPECT_EQ(lesson_.State().phase, row.phase)
        << row.what << ": " << PhaseName(lesson_.State().phase);
    EXPECT_EQ(sim.StepIndex, row.steps) << row.what;
    EXPECT_NEAR(static_cast<double>(sim.SimTime), static_cast<double>(timeAfter(row.steps)), 1e-12)
        << row.what;
    EXPECT_NEAR(static_cast<double>(sim.EndTime), static_cast<double>(row.end), 1e-15) << row.what;
    EXPECT_EQ(host_.ticks.Active(), row.phase == Phase::Running) << row.what << ": the clock";
  }

  // Written at each pause: the second's 526 lines replace the first's 351.
  const std::vector<std::string> lines = Lines(Bytes(lesson_.ResultsPath));
  ASSERT_EQ(lines.size(), 526u);
  EXPECT_EQ(lines[0], "0      3400");
  EXPECT_EQ(lines[1].substr(0, 24), "0,0261428571428571      ");
}

// The tick runs while the run does, a whole interval from each start, and
// stops at "Stop", at the pause and at "Koniec".
TEST_F(LessonTest, TheClocksRule) {
  ChooseFirst();
  EXPECT_FALSE(host_.ticks.Active());
  lesson_.SetSlider(10);
  lesson_.Start();
  EXPECT_TRUE(host_.ticks.Active());
  EXPECT_EQ(host_.ticks.Interval(), Lesson::TickMs);
  EXPECT_EQ(Lesson::TickMs, 300);
  const int starts = host_.ticks.Starts();
  host_.ticks.Fire();
  EXPECT_EQ(host_.ticks.Starts(), starts) << "a step goes on in the same rhythm";
  lesson_.Start();
  EXPECT_EQ(host_.ticks.Starts(), starts + 1) << "a new start begins a whole interval";
  lesson_.Stop();
  EXPECT_FALSE(host_.ticks.Active());
  lesson_.Continue();
  EXPECT_TRUE(host_.ticks.Active());
  EXPECT_EQ(TicksUntilStill(), 36) << "slider 10: 36 steps to the pause";
  EXPECT_EQ(lesson_.State().phase, Phase::Paused);
  lesson_.Continue();
  lesson_.End();
  EXPECT_FALSE(host_.ticks.Active());
  lesson_.Halt();
  EXPECT_FALSE(host_.ticks.Active());
}

// The front end is told first, whenever it subscribed; then the followers in
// their order. Each sees the clock as the change left it, and one that leaves
// while being told is not told again.
TEST_F(LessonTest, TheFrontEndIsToldFirst) {
  std::vector<std::string> heard;
  Subscription first =
      lesson_.Subscribe(Listening::Follower, [&](const Change&) { heard.push_back("follower 1"); });
  const Subscription second = lesson_.Subscribe(Listening::Follower, [&](const Change& c) {
    heard.push_back(std::string("follower 2") +
                    (c.Has(Event::Started) && !host_.ticks.Active() ? " early" : ""));
  });
  const Subscription front =
      lesson_.Subscribe(Listening::FrontEnd, [&](const Change&) { heard.push_back("front end"); });
  ChooseFirst();
  EXPECT_EQ(heard, (std::vector<std::string>{"front end", "follower 1", "follower 2", "front end",
                                             "follower 1", "follower 2", "front end", "follower 1",
                                             "follower 2"}));
  heard.clear();
  const Subscription leaving =
      lesson_.Subscribe(Listening::FrontEnd, [&](const Change&) { first.Reset(); });
  lesson_.Start();
  EXPECT_EQ(heard, (std::vector<std::string>{"front end", "follower 2"}));
  heard.clear();
  lesson_.ChooseChain(0);  // not offered while running: nobody is told
  lesson_.Stop();
  lesson_.Stop();
  EXPECT_EQ(heard, (std::vector<std::string>{"front end", "follower 2"}));
}

// A step tells its decays; the random model's come with their moments.
TEST_F(LessonTest, AStepTellsItsDecays) {
  ChooseFirst();
  std::vector<Change> told;
  const Subscription s = lesson_.Subscribe(Listening::Follower, [&](const Change& c) {
    if (c.Has(Event::Stepped))
      told.push_back(c);
  });
  lesson_.SetOptions({.RandomModel = true});
  SeedRandomDecay(lesson_.MutableSim(), 2026);
  lesson_.SetSlider(10);
  lesson_.Start();
  TicksUntilStill();
  ASSERT_EQ(told.size(), static_cast<std::size_t>(lesson_.Sim().StepIndex));
  std::int32_t parent = 0;
  for (const Change& c : told) {
    EXPECT_TRUE(c.Decays.Timed);
    EXPECT_EQ(c.Decays.When[0].size(), static_cast<std::size_t>(c.Decays.Count[0]));
    parent += c.Decays.Count[0];
  }
  EXPECT_EQ(parent, SampleSize - lesson_.Sim().History[told.size()].Counts[0]);
}

// A line that does not parse is listed as it is, and choosing it fails, the
// chain left as it was; a catalogue that cannot be read lists nothing, and
// its error goes up after the list is told.
TEST_F(LessonTest, CatalogueErrorsGoUp) {
  WriteCatalogue(DefaultLine + "\r\n" + DefaultLine + "\r\nPolon Po218 zero\r\n" + DefaultLine +
                 "\r\n");
  int read = 0;
  const Subscription s = lesson_.Subscribe(
      Listening::FrontEnd, [&](const Change& c) { read += c.Has(Event::ChainsRead); });
  lesson_.ReadChains();
  EXPECT_EQ(lesson_.Chains().Lines.size(), 4u);
  EXPECT_TRUE(lesson_.Chains().Padded);
  ASSERT_TRUE(ChainOfRow(lesson_.Chains(), 1).has_value());
  EXPECT_FALSE(ChainOfRow(lesson_.Chains(), 2).has_value());
  EXPECT_FALSE(ChainOfRow(lesson_.Chains(), 4).has_value());

  lesson_.ToggleChainList();
  lesson_.ChooseChain(-1);  // nothing selected: not an error
  EXPECT_EQ(lesson_.State().phase, Phase::ChainList);
  EXPECT_THROW(lesson_.ChooseChain(2), Error);
  EXPECT_EQ(lesson_.State().phase, Phase::ChainList);
  EXPECT_EQ(lesson_.Sim().SpeciesTable[0].HalfLife, 0) << "the chain is as it was";
  lesson_.ChooseChain(3);
  EXPECT_EQ(lesson_.Sim().SpeciesTable[0].HalfLife, 3.05L);

  std::filesystem::remove(lesson_.CataloguePath);
  std::filesystem::create_directory(lesson_.CataloguePath);
  EXPECT_THROW(lesson_.ReadChains(), InOutError);
  EXPECT_EQ(read, 2) << "told both times";
  EXPECT_TRUE(lesson_.Chains().Lines.empty());
}

// A missing catalogue is written with its one default line, shown unpadded.
TEST_F(LessonTest, AMissingCatalogueGetsTheDefaultLine) {
  lesson_.ReadChains();
  ASSERT_EQ(lesson_.Chains().Lines.size(), 1u);
  EXPECT_FALSE(lesson_.Chains().Padded);
  EXPECT_EQ(Bytes(lesson_.CataloguePath), DefaultLine + "\r\n");
}

// The results file that cannot be written: the run is paused all the same,
// its clock stopped, and the failure goes up from the tick.
TEST_F(LessonTest, AResultsFileThatFailsLeavesTheRunPaused) {
  ChooseFirst();
  lesson_.ResultsPath = (folder_.Path() / "missing" / "Wynik.dat").string();
  lesson_.SetSlider(10);
  lesson_.Start();
  for (int i = 0; i < 35; ++i)
    host_.ticks.Fire();
  std::string thrown;
  try {
    host_.ticks.Fire();
  } catch (const InOutError& e) {
    thrown = e.what();  // the missing folder's, as the system names it
  }
  EXPECT_FALSE(thrown.empty()) << "the tick throws the write's failure";
  EXPECT_EQ(lesson_.State().phase, Phase::Paused);
  EXPECT_FALSE(host_.ticks.Active());

  // With a front end's box to go to, the failure goes there instead.
  std::string shown;
  lesson_.OnTickFailure = [&](const std::exception& e) { shown = e.what(); };
  lesson_.Continue();
  while (host_.ticks.Active())
    host_.ticks.Fire();
  EXPECT_EQ(shown, thrown);
}

}  // namespace
}  // namespace kalvor
