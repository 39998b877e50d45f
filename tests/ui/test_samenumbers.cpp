// The language never changes a run: the window may grow for a longer label,
// but the chart keeps its plot columns, and so the time step, the samples and
// every file of the run are the same in every language, and through a switch.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <string>
#include <vector>

#include "core/randomdecay.h"
#include "numtext/numtext.h"
#include "series.h"
#include "shipped_window.h"
#include "texts/describe.h"

namespace kalvor {
namespace {

struct Outcome {
  std::string results;  // Wynik.dat
  std::vector<Sample> history;
  long double timeStep = 0;
  int plotWidth = 0;
};

class SameNumbers : public ShippedWindowTest {
 protected:
  // A run of `row` at `slider` to its pause, the language switched to `then`
  // after `switchAfter` ticks (never when negative).
  Outcome Run(int row, int slider, int switchAfter = -1, Language then = Language::Polish) {
    TForm1& f = *form_;
    Item(f, "Zestawy2")->trigger();
    DoubleClickRow(W(f).ListBox1, row);
    W(f).TrackBar1->setValue(slider);
    // The default model reseeds from the clock: one fixed time for every run.
    Form1Access::Sim(f).Random.Clock = [] { return std::uint32_t{36000123}; };
    Item(f, "Start1")->trigger();
    for (int tick = 0; Ticks(f).Active() && tick < 5000; ++tick) {
      if (tick == switchAfter)
        Speak(then);
      Tick(f);
    }
    Outcome o;
    o.results = ReadBytes("Wynik.dat");
    o.history.assign(f.lesson().Sim().History.begin(),
                     f.lesson().Sim().History.begin() + f.lesson().Sim().StepIndex + 1);
    o.timeStep = f.lesson().Sim().TimeStep;
    o.plotWidth = W(f).PaintBox1->width();
    Item(f, "Koniec2")->trigger();
    QFile::remove(QStringLiteral("Wynik.dat"));
    return o;
  }

  static void ExpectSame(const Outcome& polish, const Outcome& other, const std::string& what) {
    EXPECT_EQ(other.plotWidth, polish.plotWidth) << what;
    EXPECT_EQ(other.timeStep, polish.timeStep) << what;
    ASSERT_EQ(other.history.size(), polish.history.size()) << what;
    for (std::size_t i = 0; i < polish.history.size(); ++i) {
      EXPECT_EQ(other.history[i].Time, polish.history[i].Time) << what << ", sample " << i;
      EXPECT_EQ(other.history[i].Counts, polish.history[i].Counts) << what << ", sample " << i;
    }
    EXPECT_EQ(other.results, polish.results) << what << ": Wynik.dat";
  }
};

TEST_F(SameNumbers, EveryChainInEveryLanguage) {
  const int rows = W(*form_).ListBox1->count();
  ASSERT_GT(rows, 10);
  // Every chain at the fastest step; the default chain and the one with the
  // widest names at the slowest too.
  struct Case {
    int row, slider;
  };
  std::vector<Case> cases;
  for (int row = 0; row < rows; ++row)
    cases.push_back({row, 10});
  for (int row : {0, 1, rows - 1})
    cases.push_back({row, 1});
  for (const Case& c : cases) {
    Speak(Language::Polish);
    const std::string what = W(*form_).ListBox1->item(c.row)->text().toStdString() + ", slider " +
                             std::to_string(c.slider);
    const Outcome polish = Run(c.row, c.slider);
    ASSERT_FALSE(polish.results.empty()) << what;
    for (Language language : {Language::Ukrainian, Language::English}) {
      Speak(language);
      ExpectSame(polish, Run(c.row, c.slider), what + " in " + std::string(LanguageCode(language)));
    }
  }
}

TEST_F(SameNumbers, ASwitchDuringARunChangesNoNumber) {
  Speak(Language::Polish);
  const Outcome polish = Run(0, 1);
  for (Language language : {Language::English, Language::Ukrainian}) {
    const std::string what = "switched to " + std::string(LanguageCode(language));
    ExpectSame(polish, Run(0, 1, 100, language), what);
    Speak(Language::Polish);
  }
}

// The series window's half-lives in every language: each language's words for
// both methods, the same figures in all three.
TEST_F(SameNumbers, TheSeriesHalfLivesInEveryLanguage) {
  TForm1& f = *form_;
  Item(f, "Zestawy2")->trigger();
  DoubleClickRow(W(f).ListBox1, 0);
  W(f).TrackBar1->setValue(10);
  Item(f, "Rozpadlosowy2")->trigger();
  SeedRandomDecay(Form1Access::Sim(f), 5);
  Item(f, "Start1")->trigger();
  for (int tick = 0; tick < 6; ++tick)
    Tick(f);
  Item(f, "Seriapomiarow1")->trigger();
  SeriesWindow& s = *Form1Access::Series(f);
  s.parts().Runs->setValue(12);
  s.parts().Seed->setText(QStringLiteral("31"));
  s.parts().Start->click();
  s.WaitForSeries();
  ASSERT_NE(s.Result(), nullptr);
  const Measured decays = DecayHalfLivesOf(*s.Result());
  const ValueFigures d = FiguresOfValues(decays.HalfLives, decays.Errors, 3.05L);
  const DecayCountEstimate current = EstimateFromDecays(f.lesson().Sim());
  ASSERT_TRUE(current.Ok());
  const struct {
    Language language;
    const char *decays, *fit, *run;
  } cases[] = {
      {Language::Polish, "z liczby rozpadów", "z dopasowania ln N", "z rozpadów T = "},
      {Language::Ukrainian, "з кількості розпадів", "з апроксимації ln N", "з розпадів T = "},
      {Language::English, "from the number of decays", "from the fit of ln N", "from decays T = "},
  };
  for (const auto& c : cases) {
    Speak(c.language);
    const std::string code(LanguageCode(c.language));
    const QString halfLives = s.parts().HalfLifeText->text();
    const QString run = s.parts().CurrentRun->text();
    EXPECT_TRUE(halfLives.contains(U(c.decays))) << code << ": " << halfLives.toStdString();
    EXPECT_TRUE(halfLives.contains(U(c.fit))) << code << ": " << halfLives.toStdString();
    EXPECT_LT(halfLives.indexOf(U(c.decays)), halfLives.indexOf(U(c.fit))) << code;
    for (const std::string& figure : {Figure(d.Mean), Figure(d.Deviation),
                                      FixedText(100 * d.Holding, 1) + " %", std::string("68,3 %")})
      EXPECT_TRUE(halfLives.contains(QString::fromStdString(figure))) << code << ": " << figure;
    EXPECT_TRUE(run.contains(U(c.run) + QString::fromStdString(Figure(current.HalfLife)) +
                             U(" ± ") + QString::fromStdString(Figure(current.HalfLifeError))))
        << code << ": " << run.toStdString();
    EXPECT_EQ(s.parts().HalfLives->accessibleDescription(), halfLives) << code;
  }
}

// The chart follows a width the user gives the window, grown or not.
TEST_F(SameNumbers, TheChartFollowsTheUsersWidth) {
  TForm1& f = *form_;
  Speak(Language::English);
  Item(f, "Zestawy2")->trigger();
  DoubleClickRow(W(f).ListBox1, 0);
  ASSERT_GT(f.ClientWidth(), 735) << "grown for the English labels";
  EXPECT_EQ(W(f).PaintBox1->width(), 735 - 365);
  f.resize(f.width() + 40, f.height());
  QCoreApplication::processEvents();
  EXPECT_EQ(W(f).PaintBox1->width(), f.ClientWidth() - 365) << "the user's own width";
}

}  // namespace
}  // namespace kalvor
