// The window's growth to fit its labels, and the announcements of its
// drawings, each on a plain window of its own.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <memory>

#include "access.h"
#include "announcements.h"
#include "growth.h"

using namespace kalvor;

namespace {

// A shown window whose client is its central widget, with a WindowGrowth acting on both. Members
// are initialised in the order declared, so growth has to stay last: it takes the window's address
// and the client pointer. On destruction growth goes first, then the window, which deletes the
// client it was given by setCentralWidget.
struct GrowingWindow {
  QMainWindow window;
  QWidget* client = new QWidget;
  WindowGrowth growth{&window, client};

  GrowingWindow() {
    // This minimum is also the floor that Undo has to restore, so the tests expect 400 both as
    // width and as minimum afterwards.
    client->setMinimumSize(400, 300);
    window.setCentralWidget(client);
    window.resize(400, 300);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  int Width() const { return client->width(); }
};

TEST(WindowGrowth, GrowsToTheWidthAndBackUnlessTheUserResized) {
  {
    GrowingWindow w;
    w.growth.GrowTo(350);  // narrower than it is: nothing to do
    EXPECT_FALSE(w.growth.Grown());
    w.growth.GrowTo(520);
    EXPECT_EQ(w.Width(), 520);
    EXPECT_EQ(w.client->minimumWidth(), 520) << "not to be dragged narrower";
    // A second growth on top of the first, 400 to 520 to 560: Undo must return to 400, not to the
    // 520 in between.
    w.growth.GrowTo(560);
    EXPECT_EQ(w.Width(), 560);
    w.growth.Undo();
    EXPECT_EQ(w.Width(), 400) << "back to the width before the first growth";
    EXPECT_EQ(w.client->minimumWidth(), 400);
  }
  {
    GrowingWindow w;
    w.growth.GrowTo(520);
    // Widening the window by 80 takes the client from 520 to 600, a width that growth did not set.
    // Undo then keeps the width but still lowers the minimum from 520 to 400.
    w.window.resize(w.window.width() + 80, w.window.height());  // the user's own size
    ASSERT_EQ(w.Width(), 600);
    w.growth.Undo();
    EXPECT_EQ(w.Width(), 600) << "the user's size stays";
    EXPECT_EQ(w.client->minimumWidth(), 400);
  }
}

TEST(WindowGrowth, StopsAtTheScreenAndLeavesAMaximisedWindow) {
  GrowingWindow w;
  const int screen = w.window.screen()->availableGeometry().width();
  // Three times the available width can't fit. The check uses frameGeometry, so the window's
  // borders count towards the limit too.
  w.growth.GrowTo(screen * 3);
  EXPECT_LE(w.window.frameGeometry().width(), screen);
  EXPECT_GE(w.window.x(), w.window.screen()->availableGeometry().left());
  // Undone first, so that Grown() below can only speak of the attempt on the maximised window.
  w.growth.Undo();
  w.window.showMaximized();
  QTest::qWait(20);
  const int maximised = w.Width();
  w.growth.GrowTo(maximised + 100);
  EXPECT_FALSE(w.growth.Grown());
  EXPECT_EQ(w.Width(), maximised);
}

TEST(WindowGrowth, WidestCountTextIsAsWideAsAnyCount) {
  QLabel label;
  label.setFont(QFont(QStringLiteral("Liberation Serif"), 14));
  const QFontMetrics metrics(label.font());
  const int widest = metrics.horizontalAdvance(WidestCountText(label.font()));
  for (const char* count : {"3400 -> 100,0%", "_111 -> __3,2%", "_888 -> _26,1%"})
    EXPECT_GE(widest, metrics.horizontalAdvance(QString::fromLatin1(count))) << count;
}

TEST(Announcements, OnlyShownDrawingsAreDescribed) {
  QWidget window;
  auto* grid = new QWidget(&window);
  auto* chart = new QWidget(&window);
  // Each counter rises when its text is built. A description of "1" therefore means one build, and
  // chartTexts at 0 means that no text was even composed for the hidden chart.
  int gridTexts = 0, chartTexts = 0;
  Announcements announce(
      grid, [&] { return std::to_string(++gridTexts); }, chart,
      [&] { return std::to_string(++chartTexts); }, &window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  chart->hide();
  announce.ViewsChanged();
  announce.Grid().Flush();
  announce.Chart().Flush();
  EXPECT_EQ(grid->accessibleDescription(), "1");
  EXPECT_EQ(chart->accessibleDescription(), "") << "hidden: not read";
  EXPECT_EQ(chartTexts, 0);
  chart->show();
  announce.ViewsChanged();
  announce.Chart().Flush();
  EXPECT_EQ(chart->accessibleDescription(), "1");
}

}  // namespace
