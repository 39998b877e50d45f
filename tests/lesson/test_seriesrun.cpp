// The series as a lesson runs it: on threads or in slices, the same series;
// its news in order; cancelled, kept or dropped; its seed as typed.

#include "lesson/seriesrun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/runcontrol.h"
#include "host.h"

namespace kalvor {
namespace {

Simulation DefaultChain() {
  Simulation sim;
  SetSpeciesColours(sim);
  const long double halfLives[] = {3.05L, 26.8L, 19.7L, 0};
  for (int k = 0; k < MaxSpecies; ++k) {
    sim.SpeciesTable[k].HalfLife = halfLives[k];
    sim.SpeciesTable[k].Unit = k < 3 ? "min." : "";
  }
  SelectChainTimes(sim, 10, DesignPlotColumns);  // 35 steps a run
  return sim;
}

const char* Name(SeriesNews news) {
  switch (news) {
    case SeriesNews::Started:
      return "started";
    case SeriesNews::Progressed:
      return "progressed";
    case SeriesNews::Ready:
      return "ready";
    case SeriesNews::Cancelled:
      return "cancelled";
  }
  return "?";
}

TEST(ParseSeed, DigitsThatFitAreTheSeed) {
  const struct {
    const char* typed;
    std::optional<std::uint64_t> seed;
  } table[] = {
      {"", std::nullopt},
      {"0", 0},
      {"2026", 2026},
      {"18446744073709551615", UINT64_MAX},
      {"18446744073709551616", std::nullopt},  // one past 64 bits
      {"12a", std::nullopt},
      {" 1", std::nullopt},
      {"-1", std::nullopt},
  };
  for (const auto& row : table)
    EXPECT_EQ(ParseSeed(row.typed), row.seed) << '"' << row.typed << '"';
}

class Series : public ::testing::Test {
 protected:
  void TearDown() override { SeriesRunner::RunInSlices(false); }

  // The news, in order, runs of progress as one.
  std::vector<std::string> Heard(SeriesRunner& series) {
    auto heard = std::make_shared<std::vector<std::string>>();
    subscription_ = series.Subscribe(Listening::FrontEnd, [heard](SeriesNews news) {
      if (!(news == SeriesNews::Progressed && !heard->empty() && heard->back() == "progressed"))
        heard->push_back(Name(news));
    });
    heard_ = heard;
    return {};
  }
  // Runs what the series posts until it is done, with a generous deadline.
  void Drain(SeriesRunner& series) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((series.Running() || !host_.NothingPosted()) &&
           std::chrono::steady_clock::now() < until) {
      if (host_.RunPosted() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  ::kalvor::testing::TestHost host_;
  std::shared_ptr<std::vector<std::string>> heard_;
  Subscription subscription_;
};

// The same seed gives the same series, whether its runs are taken on every
// core or a slice at a time; each way tells its start, its progress and its end.
TEST_F(Series, SlicesAndThreadsGiveTheSameSeries) {
  std::vector<SeriesResult> results;
  for (const bool slices : {false, true}) {
    SeriesRunner::RunInSlices(slices);
    SeriesRunner series(host_.ForSeries());
    Heard(series);
    ASSERT_TRUE(series.Start(DefaultChain(), 24, 9.15L, "777"));
    EXPECT_EQ(series.Status(), SeriesStatus::Counting);
    Drain(series);
    ASSERT_FALSE(series.Running());
    EXPECT_EQ(series.Status(), SeriesStatus::Ready);
    EXPECT_EQ(series.Seed(), 777u);
    ASSERT_NE(series.Result(), nullptr);
    ASSERT_NE(series.Figures(), nullptr);
    EXPECT_EQ(series.Figures()->Decays.HalfLives.size(), 24u);
    EXPECT_EQ(*heard_, (std::vector<std::string>{"started", "progressed", "ready"}))
        << (slices ? "slices" : "threads");
    results.push_back(*series.Result());
  }
  ASSERT_EQ(results[0].Runs.size(), results[1].Runs.size());
  for (std::size_t i = 0; i < results[0].Runs.size(); ++i)
    EXPECT_EQ(results[0].Runs[i].Counts, results[1].Runs[i].Counts) << "run " << i;
  EXPECT_EQ(results[0].Mean, results[1].Mean);
}

// "Przerwij" keeps the last complete series; no slice of the cancelled one
// comes back, and work posted for a series that has gone does nothing.
TEST_F(Series, CancelKeepsTheLastSeries) {
  SeriesRunner::RunInSlices(true);
  auto series = std::make_unique<SeriesRunner>(host_.ForSeries());
  ASSERT_TRUE(series->Start(DefaultChain(), 4, 9.15L, "5"));
  Drain(*series);
  ASSERT_NE(series->Result(), nullptr);
  Heard(*series);
  ASSERT_TRUE(series->Start(DefaultChain(), SeriesMaxRuns, 9.15L, ""));
  host_.RunPosted(3);
  ASSERT_TRUE(series->Running());
  series->Cancel();
  EXPECT_EQ(series->Status(), SeriesStatus::CancelledKeptPrevious);
  EXPECT_EQ(series->Result()->Runs.size(), 4u);
  host_.RunPosted();
  EXPECT_FALSE(series->Running());
  EXPECT_EQ(heard_->back(), "cancelled");

  ASSERT_TRUE(series->Start(DefaultChain(), SeriesMaxRuns, 9.15L, ""));
  series.reset();  // the lesson goes, a slice still posted
  EXPECT_GE(host_.RunPosted(), 1);
}

// With no chain chosen there is nothing to run.
TEST_F(Series, NothingToRunWithoutAChain) {
  SeriesRunner series(host_.ForSeries());
  Simulation none;
  SetSpeciesColours(none);
  EXPECT_FALSE(series.Start(none, 10, 0, ""));
  EXPECT_FALSE(series.Running());
  EXPECT_EQ(series.Status(), SeriesStatus::NotRun);
}

}  // namespace
}  // namespace kalvor
