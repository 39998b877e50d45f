#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/runcontrol.h"
#include "core/simulation.h"
#include "numtext/numtext.h"
#include "platform/errors.h"
#include "sample.h"
#include "support/decimal_comma.h"
#include "support/temp_folder.h"

namespace kalvor {
namespace {

namespace fs = std::filesystem;
using testing::DefaultChain;
using testing::FixedClock;

constexpr int DesignColumns = DesignPlotColumns;

// Screen texts are laid out for the comma.
using RunControlTexts = testing::DecimalCommaTest;

// A folder of its own for every test that writes files.
class RunControlResults : public RunControlTexts {
 protected:
  // The base comes first, so the comma is set before anything is written. If the folder can't be
  // made, the fatal assertion skips the test body, while TearDown still runs.
  void SetUp() override {
    RunControlTexts::SetUp();
    ASSERT_TRUE(temp_.Create("kalvor-core"));
    folder_ = temp_.Path();
  }
  void TearDown() override {
    temp_.Remove();
    RunControlTexts::TearDown();
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  fs::path folder_;

 private:
  testing::TempFolder temp_;
};

// Binary mode keeps CR LF as it is on disk. A file that can't be opened reads as an empty string,
// so a comparison fails instead of throwing.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Each line must end in CR LF. Text after the last one is reported as a failure and is not among
// the lines returned; an empty text gives no lines.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// Runs to the automatic pause, as the ticks do.
void RunToPause(Simulation& sim) {
  // The check comes before the step, so a run already past its end isn't moved. There is no limit
  // on the steps: the loop ends only if the time step is positive.
  while (!PastEnd(sim)) {
    DecayStep(sim);
  }
}

TEST(RunControl, SelectionSetsTheTimesFromTheParent) {
  Simulation sim = DefaultChain();
  // A time other than 0, so that the reset by the selection shows.
  sim.SimTime = 5;
  SelectChainTimes(sim, 1, DesignColumns);
  EXPECT_EQ(sim.EndTime, 3 * 3.05L);
  // One step is slider / columns of the end time: 9.15 / 350, about 0.026 min. The comparison is
  // exact, so the expected values are calculated in long double too.
  EXPECT_EQ(sim.TimeStep, 3 * 3.05L / 350);
  EXPECT_EQ(sim.SimTime, 0);
  ComputeTimeStep(sim, 10, 1000);
  EXPECT_EQ(sim.TimeStep, 10 * (3 * 3.05L) / 1000);
}

TEST(RunControl, FirstRunPausesAtTheEndTimeAndDalejAddsHalfAsManySteps) {
  struct Case {
    int slider;
    int firstRun;
    int afterDalej;
  };
  // Counted in plot columns, the doubled end is at 700. Slider 1 goes from 350 in steps of 2,
  // which takes 175. Slider 10 has reached 360 after 36 steps and goes on in steps of 20: 17 steps
  // reach 700, and the 18th passes it.
  const Case cases[] = {{1, 350, 350 + 175}, {10, 36, 36 + 18}};
  for (const Case& c : cases) {
    SCOPED_TRACE("slider " + std::to_string(c.slider));
    Simulation sim = DefaultChain();
    sim.Random.Clock = FixedClock(1234);
    SelectChainTimes(sim, c.slider, DesignColumns);
    StartRun(sim, c.slider, DesignColumns);
    RunToPause(sim);
    EXPECT_EQ(sim.StepIndex, c.firstRun);

    const long double step = sim.TimeStep;
    ASSERT_TRUE(ContinueRun(sim, c.slider, DesignColumns));
    EXPECT_EQ(sim.EndTime, 2 * (3 * 3.05L));
    EXPECT_EQ(sim.TimeStep, 2 * step);
    RunToPause(sim);
    EXPECT_EQ(sim.StepIndex, c.afterDalej);
  }
}

TEST(RunControl, DalejBeforeTheEndKeepsTheTimes) {
  Simulation sim = DefaultChain();
  sim.Random.Clock = FixedClock(1234);
  StartRun(sim, 1, DesignColumns);
  for (int i = 0; i < 10; ++i) {
    DecayStep(sim);
  }
  const long double end = sim.EndTime;
  const long double step = sim.TimeStep;
  EXPECT_FALSE(ContinueRun(sim, 1, DesignColumns));
  EXPECT_EQ(sim.EndTime, end);
  EXPECT_EQ(sim.TimeStep, step);
}

TEST(RunControl, StartBeginsAfreshAndKoniecResets) {
  Simulation sim = DefaultChain();
  sim.Random.Clock = FixedClock(99);
  StartRun(sim, 1, DesignColumns);
  RunToPause(sim);
  // Doubles the end time, so the new start has something to bring back to three half-lives.
  ASSERT_TRUE(ContinueRun(sim, 1, DesignColumns));
  for (int i = 0; i < 20; ++i) {
    DecayStep(sim);
  }
  // A stray value that the new start must overwrite with the time step.
  sim.DecayInterval[1] = 42;

  StartRun(sim, 10, DesignColumns);
  EXPECT_EQ(sim.StepIndex, 0);
  EXPECT_EQ(sim.SimTime, 0);
  EXPECT_EQ(sim.EndTime, 3 * 3.05L);
  EXPECT_EQ(sim.TimeStep, 10 * (3 * 3.05L) / 350);
  EXPECT_EQ(sim.History[0].Time, 0);
  EXPECT_EQ(sim.History[0].Counts, (std::array<std::int32_t, MaxSpecies>{3400, 0, 0, 0}));
  for (int k = 0; k < MaxSpecies; ++k) {
    EXPECT_EQ(sim.DecayInterval[k], sim.TimeStep) << "species " << k;
  }
  std::array<std::int32_t, MaxSpecies> counts{};
  CountSpecies(sim, counts);
  EXPECT_EQ(counts[0], SampleSize);

  for (int i = 0; i < 5; ++i) {
    DecayStep(sim);
  }
  EndRun(sim);
  EXPECT_EQ(sim.StepIndex, 0);
  EXPECT_EQ(sim.SimTime, 0);
  CountSpecies(sim, counts);
  EXPECT_EQ(counts[0], SampleSize);
}

TEST_F(RunControlResults, ResultsHoldOneLinePerSample) {
  Simulation sim = DefaultChain();
  sim.Random.Clock = FixedClock(1234);
  StartRun(sim, 1, DesignColumns);
  RunToPause(sim);
  const std::string path = Path(ResultsFile);
  WriteResults(sim, path);

  const auto lines = SplitCrLf(ReadBytes(path));
  ASSERT_EQ(lines.size(), std::size_t(sim.StepIndex) + 1);
  EXPECT_EQ(lines[0], "0      3400");
  // 9.15 / 350 with 15 significant digits, then six spaces and the parent's count; the other
  // species are not in this file.
  EXPECT_EQ(lines[1], "0,0261428571428571      " + IntToText(sim.History[1].Counts[0]));
  EXPECT_EQ(lines[350],
            FloatText(sim.History[350].Time) + "      " + IntToText(sim.History[350].Counts[0]));
}

TEST_F(RunControlResults, FolderInPlaceOfTheFileIsAccessDenied) {
  Simulation sim = DefaultChain();
  StartRun(sim, 1, DesignColumns);
  const std::string path = Path(ResultsFile);
  fs::create_directory(path);
  // The file inside makes the folder non-empty and shows afterwards that its contents were left
  // alone. The temporary stream closes at the end of the statement, so the bytes are written
  // before WriteResults runs.
  std::ofstream(path + "/inside") << "kept";
  try {
    WriteResults(sim, path);
    FAIL() << "no error";
  } catch (const InOutError& e) {
    EXPECT_EQ(e.Code(), 5);
    EXPECT_STREQ(e.what(), "File access denied");
  }
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(ReadBytes(path + "/inside"), "kept");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1);
}

#ifndef _WIN32  // a file size limit is POSIX
// Lowers the file size limit, so a write past it fails with EFBIG even for root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Ignored before the limit is lowered: by default this signal ends the process, and the write
    // would never return its error.
    previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    // Only the soft limit goes down. The hard limit stays, so the destructor may raise the soft
    // one again without privileges.
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // Undone in reverse order, so the signal is still ignored for as long as the low limit holds.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int) = nullptr;
};

TEST_F(RunControlResults, FailedWriteLeavesTheOldResultsWhole) {
  const std::string path = Path(ResultsFile);
  const std::string old = "0      3400\r\n1      3300\r\n";
  std::ofstream(path, std::ios::binary) << old;

  Simulation sim = DefaultChain();
  sim.Random.Clock = FixedClock(1234);
  StartRun(sim, 1, DesignColumns);
  RunToPause(sim);
  {
    // The limit counts for the whole process, so the block keeps it to this one write.
    FileSizeLimit limit(1024);  // the results are about 9 KB
    EXPECT_THROW(WriteResults(sim, path), InOutError);
  }
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1)
      << "a temporary file was left behind";
}

#endif

}  // namespace
}  // namespace kalvor
