#include "platform/canvaswidget.h"

#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>

namespace kalvor {
namespace {

constexpr ColourWord kInk = Rgb(0, 90, 200);

class PaintCounter : public QObject {
 public:
  int paints = 0;
  QRegion painted;  // by the last paint
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) {
      ++paints;
      painted = static_cast<QPaintEvent*>(e)->region();
    }
    return false;
  }
};

// A window with one chart-like area in it; the area's handler counts its runs
// and marks the pixel it draws.
struct Fixture {
  QWidget window;
  CanvasWidget* area = new CanvasWidget(&window, White);
  int repaints = 0;
  PaintCounter counter;

  Fixture() {
    area->installEventFilter(&counter);
    window.resize(100, 80);
    area->setGeometry(10, 10, 40, 30);
    area->OnRepaint = [this] {
      ++repaints;
      area->canvas().SetPixel(0, 0, kInk);
    };
  }
  void Show() {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    repaints = 0;
  }
  QColor OnScreen(int x, int y) { return area->grab().toImage().pixelColor(x, y); }
};

TEST(CanvasWidget, InvalidateErasesAndRepaintsOnce) {
  Fixture f;
  Canvas& c = f.area->canvas();
  EXPECT_EQ(c.Width(), 40);
  EXPECT_EQ(c.Height(), 30);
  c.SetFillColour(kInk);
  c.FillRect(5, 5, 10, 10);

  f.area->Invalidate();
  EXPECT_TRUE(f.area->Invalid());
  f.area->RepaintPending();
  EXPECT_EQ(f.repaints, 1);
  EXPECT_FALSE(f.area->Invalid());
  EXPECT_EQ(c.PixelAt(7, 7), White) << "erased";
  EXPECT_EQ(c.PixelAt(0, 0), kInk) << "drawn by the handler";

  f.area->RepaintPending();
  EXPECT_EQ(f.repaints, 1) << "nothing pending any more";
}

TEST(CanvasWidget, DrawingWithoutInvalidatingStaysAndReachesTheScreen) {
  Fixture f;
  f.Show();
  f.counter.paints = 0;
  f.area->canvas().SetPixel(20, 15, kInk);
  f.area->canvas().SetPixel(22, 15, kInk);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.counter.paints, 1) << "drawing brings itself to the screen";
  EXPECT_EQ(f.OnScreen(20, 15), ToQColor(kInk));
  EXPECT_EQ(f.repaints, 0);

  f.area->canvas().SetPixel(21, 15, kInk);
  f.area->RepaintPending();
  EXPECT_EQ(f.OnScreen(20, 15), ToQColor(kInk)) << "not erased without invalidation";
  EXPECT_EQ(f.OnScreen(21, 15), ToQColor(kInk));
  EXPECT_EQ(f.repaints, 0);
}

TEST(CanvasWidget, PaintEventErasesWhenInvalid) {
  Fixture f;
  f.Show();
  f.area->canvas().SetPixel(20, 15, kInk);
  f.area->Invalidate();
  EXPECT_EQ(f.OnScreen(20, 15), Qt::white);
  EXPECT_EQ(f.OnScreen(0, 0), ToQColor(kInk));
  EXPECT_EQ(f.repaints, 1);
}

TEST(CanvasWidget, InvalidatingAHiddenAreaHasNoEffectButShowingRepaintsIt) {
  Fixture f;
  f.Show();
  f.area->hide();
  f.area->canvas().SetPixel(20, 15, kInk);
  f.area->Invalidate();
  EXPECT_FALSE(f.area->Invalid());
  f.area->RepaintPending();
  EXPECT_EQ(f.repaints, 0);
  EXPECT_EQ(f.area->canvas().PixelAt(20, 15), kInk);

  f.area->show();
  EXPECT_TRUE(f.area->Invalid());
  QCoreApplication::processEvents();
  EXPECT_EQ(f.repaints, 1);
  EXPECT_EQ(f.area->canvas().PixelAt(20, 15), White);
}

TEST(CanvasWidget, ResizingInvalidatesAndTheCanvasFollowsEvenWhileHidden) {
  Fixture f;
  f.Show();
  f.area->resize(60, 50);
  EXPECT_TRUE(f.area->Invalid());
  EXPECT_EQ(f.area->canvas().Width(), 60);
  QCoreApplication::processEvents();
  EXPECT_EQ(f.repaints, 1);

  f.area->hide();
  f.area->resize(30, 20);
  EXPECT_EQ(f.area->canvas().Width(), 30);
  EXPECT_EQ(f.area->canvas().Height(), 20);
}

}  // namespace
}  // namespace kalvor

namespace kalvor {
namespace {

// A few pixels drawn on a large area bring only the squares around them to
// the screen; an erase brings the whole area.
TEST(CanvasWidget, OnlyWhatChangedIsPainted) {
  QWidget window;
  window.resize(900, 700);
  auto* area = new CanvasWidget(&window, White);
  area->setGeometry(0, 0, 900, 700);
  PaintCounter counter;
  area->installEventFilter(&counter);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  counter.paints = 0;
  area->canvas().SetPixel(10, 10, kInk);
  area->canvas().SetPenColour(kInk);
  area->canvas().MoveTo(500, 600);
  area->canvas().LineTo(520, 610);
  QCoreApplication::processEvents();
  ASSERT_EQ(counter.paints, 1);
  EXPECT_TRUE(counter.painted.contains(QPoint(10, 10)));
  EXPECT_TRUE(counter.painted.contains(QPoint(510, 605)));
  EXPECT_FALSE(counter.painted.contains(QPoint(300, 300)));
  EXPECT_EQ(area->grab().toImage().pixelColor(510, 605), ToQColor(kInk));

  area->canvas().Erase();
  QCoreApplication::processEvents();
  EXPECT_TRUE(counter.painted.contains(area->rect()));
}

}  // namespace
}  // namespace kalvor
