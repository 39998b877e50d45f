/// \brief The program's enlargement: its steps, every window on its screen at each, the lesson
/// going on when the windows are made anew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <cmath>

#include "Unit2.h"
#include "programwindows.h"
#include "series.h"
#include "support.h"
#include "zoom.h"

namespace kalvor {
namespace {

TEST(Zoom, StepsUpAndDown) {
  const struct {
    int from, direction, to;
  } cases[] = {{100, 1, 125},  {125, 1, 150},  {250, 1, 300}, {300, 1, 300}, {100, -1, 100},
               {150, -1, 125}, {300, -1, 250}, {175, 0, 100}, {110, 1, 125}, {110, -1, 100}};
  for (const auto& c : cases)
    EXPECT_EQ(NextZoom(c.from, c.direction), c.to) << c.from << " by " << c.direction;
}

class ZoomedWindows : public InFreshFolder {
 protected:
  void SetUp() override {
    InFreshFolder::SetUp();
    for (const char* file : {"Zestaw", "opis.txt"})
      ASSERT_TRUE(QFile::copy(QStringLiteral(KALVOR_SOURCE_DIR "/data/") + file, file));
  }
  void TearDown() override {
    windows_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ApplyZoom(100);
    InFreshFolder::TearDown();
  }
  // The windows at `percent`: the main window on a chain, a run begun, the
  // series window and the lesson's description open.
  TForm1& Open(int percent) {
    windows_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ApplyZoom(percent);
    windows_ = std::make_unique<ProgramWindows>(parts_.madeLesson);
    windows_->Open();
    TForm1& f = windows_->Main();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    Item(f, "Zestawy2")->trigger();
    DoubleClickRow(W(f).ListBox1, 1);
    Item(f, "Start1")->trigger();
    for (int i = 0; i < 5; ++i)
      Tick(f);
    Item(f, "Seriapomiarow1")->trigger();
    ShowTextFile(TextFile::Opis);
    QApplication::processEvents();
    return f;
  }

  LessonParts parts_;
  std::unique_ptr<ProgramWindows> windows_;
};

// At every step on this test's screen (1920 x 1080 or 1280 x 720), every
// window and every part of it that shows lies inside the screen's free area,
// and the text is drawn larger in proportion, in the screen's own pixels.
TEST_F(ZoomedWindows, EveryWindowFitsItsScreenAtEveryStep) {
  int designHeight = 0;
  for (const int percent : {100, 150, 200, 300}) {
    SCOPED_TRACE(std::to_string(percent) + " %");
    TForm1& f = Open(percent);
    const QRect free = f.screen()->availableGeometry();
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible())
        continue;
      ++windows;
      EXPECT_TRUE(free.contains(top->frameGeometry()))
          << top->objectName().toStdString() << " " << top->frameGeometry().width() << "x"
          << top->frameGeometry().height() << " on " << free.width() << "x" << free.height();
      for (QWidget* part : top->findChildren<QWidget*>()) {
        const QRegion shows = part->visibleRegion();
        if (!part->isVisible() || shows.isEmpty())
          continue;
        const QRect there(part->mapToGlobal(shows.boundingRect().topLeft()),
                          shows.boundingRect().size());
        EXPECT_TRUE(free.contains(there)) << part->objectName().toStdString();
      }
    }
    EXPECT_EQ(windows, 3) << "the main, series and text windows";
    const QLabel* label = W(f).p1;
    const double height = QFontMetrics(label->font()).height() * label->devicePixelRatioF();
    if (percent == 100)
      designHeight = static_cast<int>(height);
    EXPECT_NEAR(height, designHeight * percent / 100.0, 1.0);
    EXPECT_EQ(W(f).PaintBox1->canvas().Width(),
              std::lround(W(f).PaintBox1->width() * W(f).PaintBox1->devicePixelRatioF()))
        << "the chart drawn in the screen's own pixels";
  }
}

// Made anew at another step, the windows show the lesson as it stands: the run
// goes on, the text window keeps its text and its edit, the series window its
// fields; the step is remembered.
TEST_F(ZoomedWindows, MadeAnewTheLessonGoesOn) {
  TForm1& before = Open(100);
  const int steps = parts_.madeLesson.Sim().StepIndex;
  TForm2* text = Form2();
  ASSERT_NE(text, nullptr);
  text->Memo1->setPlainText(QStringLiteral("Zmieniony tekst"));
  ASSERT_TRUE(TextModified());
  SeriesWindow* series = Form1Access::Series(before);
  ASSERT_NE(series, nullptr);
  series->parts().Runs->setValue(345);

  Item(before, "Powieksz1")->trigger();
  QApplication::processEvents();  // the windows are made anew once the command has returned
  EXPECT_EQ(AppliedZoom(), 125);
  EXPECT_EQ(SavedZoom(), 125);
  TForm1& after = windows_->Main();
  EXPECT_EQ(after.devicePixelRatioF(), 1.25);
  EXPECT_EQ(parts_.madeLesson.State().phase, Phase::Running);
  EXPECT_EQ(parts_.madeLesson.Sim().StepIndex, steps);
  EXPECT_FALSE(W(after).p5->text().isEmpty()) << "the counts shown at once";
  EXPECT_TRUE(W(after).PaintBox1->isVisible());
  Tick(after);
  EXPECT_EQ(parts_.madeLesson.Sim().StepIndex, steps + 1) << "the run goes on";
  ASSERT_NE(Form2(), nullptr);
  EXPECT_EQ(Form2()->Memo1->toPlainText(), QStringLiteral("Zmieniony tekst"));
  EXPECT_TRUE(TextModified()) << "an edit is still an edit";
  ASSERT_NE(Form1Access::Series(after), nullptr);
  EXPECT_EQ(Form1Access::Series(after)->parts().Runs->value(), 345);

  Item(after, "Zwyklyrozmiar1")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(AppliedZoom(), 100);
  EXPECT_EQ(windows_->Main().devicePixelRatioF(), 1.0);
  Form2()->Memo1->document()->setModified(false);
  TextWindow::Instance().TakeAway();  // no question as the test ends
}

}  // namespace
}  // namespace kalvor
