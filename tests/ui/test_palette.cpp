// The window on a dark desktop: backgrounds, axes, texts, labels, the chain list
// and the text window take the palette's colours, also when it changes while
// the program runs, and every text and line stands out from what lies under it.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>
#include <string>

#include "Unit1.h"
#include "Unit2.h"
#include "platform/canvas.h"
#include "platform/desktopcolours.h"
#include "support.h"

namespace kalvor {
namespace {

// A dark scheme as KDE's Breeze Dark has it.
QPalette DarkPalette() {
  const QColor light(0xfc, 0xfc, 0xfc);
  QPalette p(QColor(0x29, 0x2c, 0x30), QColor(0x20, 0x23, 0x26));  // button, window
  p.setColor(QPalette::Base, QColor(0x14, 0x16, 0x18));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(role, light);
  p.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
  p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  return p;
}

ColourWord At(const QImage& image, QPoint p) {
  return FromQColor(image.pixelColor(p));
}

// Pixels of `colour` inside `area`: the text is really drawn in it.
int PixelsOf(const QImage& image, const QRect& area, ColourWord colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += image.rect().contains(x, y) && At(image, {x, y}) == colour;
  return n;
}

class DarkDesktop : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    before_ = QApplication::palette();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    QApplication::setPalette(before_);
  }
  QPalette before_;
};

TEST_F(DarkDesktop, EverythingFollowsThePaletteWhileTheProgramRuns) {
  WriteBytes("opis.txt", "Opis rozpadu\r\n");
  // Two chains: the second is chosen, so the first shows as a row not chosen.
  WriteBytes("Zestaw",
             "Polon Po218 Olow Pb214 Bizmut Bi214 Dalsze min. 3.05 26.8 19.7\r\n"
             "Polon Po218 Olow Pb214 Bizmut Bi214 Dalsze min. 3.097 27.06 19.9\r\n");
  TForm1& f = Open();
  Item(f, "Regresjaliniowa2")->trigger();
  Item(f, "Punkty2")->trigger();  // points, so the fitted line shows between them
  Item(f, "Opis1")->trigger();
  ASSERT_NE(Form2(), nullptr);

  struct Scheme {
    const char* name;
    QPalette palette;
  };
  const Scheme schemes[] = {{"dark", DarkPalette()}, {"light again", before_}};
  for (const Scheme& scheme : schemes) {
    SCOPED_TRACE(scheme.name);
    QApplication::setPalette(scheme.palette);
    const ColourWord face = FromQColor(scheme.palette.color(QPalette::Button));
    const ColourWord text = FromQColor(scheme.palette.color(QPalette::WindowText));
    ASSERT_GE(ContrastRatio(text, face), 4.5);

    // The title screen and the chain list.
    Item(f, "Zestawy2")->trigger();
    QTest::qWait(20);
    QImage shot = W(f).WindowCanvas->grab().toImage();
    EXPECT_EQ(At(shot, {4, 4}), face) << "window background";
    for (int i : {0, 1, 3, 4}) {
      const QLabel* title = W(f).TitleLabels[static_cast<std::size_t>(i)];
      EXPECT_EQ(FromQColor(title->palette().color(QPalette::WindowText)), text) << "title " << i;
    }
    const QImage list = W(f).ListBox1->viewport()->grab().toImage();
    const ColourWord listText = FromQColor(W(f).ListBox1->palette().color(QPalette::Text));
    EXPECT_EQ(At(list, {list.width() - 3, list.height() - 3}), face) << "list background";
    EXPECT_GE(ContrastRatio(listText, face), 4.5) << "list text";
    EXPECT_GT(PixelsOf(list, W(f).ListBox1->visualItemRect(W(f).ListBox1->item(0)), listText), 20);

    // The simulation screen in a run, with the regression overlay.
    DoubleClickRow(W(f).ListBox1, 1);
    W(f).TrackBar1->setValue(10);  // ten pixels a step: a line long enough to see
    Item(f, "Start1")->trigger();
    for (int i = 0; i < 5; ++i)
      Tick(f);
    QTest::qWait(20);
    shot = W(f).WindowCanvas->grab().toImage();
    EXPECT_EQ(At(shot, {8, 9}), face) << "between the squares of the grid";
    for (const QLabel* label : {W(f).TrackBarLabel1, W(f).p9Label1, W(f).p9}) {
      SCOPED_TRACE(label->objectName().toStdString());
      EXPECT_EQ(FromQColor(label->palette().color(QPalette::WindowText)), text);
      EXPECT_EQ(At(shot, label->geometry().topLeft()), face) << "under the label";
      EXPECT_GT(PixelsOf(shot, label->geometry(), text), 20) << "its text shows";
    }
    const Canvas& chart = W(f).PaintBox1->canvas();
    const int w = chart.Width(), h = chart.Height();
    EXPECT_EQ(chart.PixelAt(w - 3, h / 2), face) << "chart background";
    EXPECT_EQ(chart.PixelAt(10, h / 2), text) << "vertical axis";
    EXPECT_EQ(chart.PixelAt(w / 2, h - 10), text) << "horizontal axis";
    EXPECT_EQ(chart.PixelAt(13, 5), text) << "arrow";
    const struct {
      const char* what;
      QRect area;
    } chartTexts[] = {{"N(t)", {15, 10, 30, 20}},
                      {"t", {w - 15, h - 30, 10, 20}},
                      {"formula and values", {w / 2 - 30, 30, 150, 90}}};
    for (const auto& t : chartTexts) {
      int inked = 0;
      for (int y = t.area.top(); y <= t.area.bottom(); ++y)
        for (int x = t.area.left(); x <= t.area.right(); ++x)
          inked += chart.PixelAt(x, y) == text;
      EXPECT_GT(inked, 10) << t.what;
    }
    const RegressionLineType& line = Form1Access::Chart(f).RegressionLine;
    const QPoint middle((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
    int onLine = 0;
    for (int dy = -1; dy <= 1; ++dy)
      onLine += chart.PixelAt(middle.x(), middle.y() + dy) == text;
    EXPECT_GT(onLine, 0) << "regression line";

    // The text window.
    const QImage memo = Form2()->Memo1->viewport()->grab().toImage();
    const ColourWord memoText = FromQColor(Form2()->Memo1->palette().color(QPalette::Text));
    EXPECT_EQ(At(memo, {memo.width() - 3, memo.height() - 3}), face) << "text window background";
    EXPECT_GE(ContrastRatio(memoText, face), 4.5) << "text window text";
    EXPECT_GT(PixelsOf(memo, memo.rect(), memoText), 20) << "its text shows";

    Item(f, "Koniec2")->trigger();
  }
}

// The species labels read on any face: a dark one tints them lighter, in the
// same hue, to 3:1 at least; the light desktop keeps the design's colours.
TEST_F(DarkDesktop, SpeciesLabelsTakeAReadableTintOfTheirColour) {
  TForm1& f = Open();
  Item(f, "Zestawy2")->trigger();
  DoubleClickRow(W(f).ListBox1, 0);
  const QLabel* halfLives[] = {W(f).p1, W(f).p2, W(f).p3};
  const QLabel* counts[] = {W(f).p5, W(f).p6, W(f).p7};
  const ColourWord design[] = {Blue, Red, Green};
  const auto ink = [](const QLabel* label) {
    return FromQColor(label->palette().color(QPalette::WindowText));
  };
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_EQ(ink(halfLives[k]), design[k]) << "light desktop, species " << k;

  QApplication::setPalette(DarkPalette());
  QTest::qWait(20);
  const ColourWord face = FromQColor(DarkPalette().color(QPalette::Button));
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE("species " + std::to_string(k));
    const ColourWord tint = ink(halfLives[k]);
    EXPECT_GE(ContrastRatio(tint, face), 3.0);
    EXPECT_EQ(ink(counts[k]), tint) << "the count in the same tint";
    const QColor wanted = ToQColor(design[k]), got = ToQColor(tint);
    EXPECT_NEAR(got.hsvHue(), wanted.hsvHue(), 3) << "the same hue";
    EXPECT_EQ(got.lightness() >= wanted.lightness(), true) << "lighter, never darker";
  }
  // Red already reads on this face: it stays as it is.
  EXPECT_EQ(ink(W(f).p2), Red);
  EXPECT_EQ(Form1Access::Sim(f).SpeciesColour[0], Blue) << "the atoms keep their colour";

  QApplication::setPalette(before_);
  QTest::qWait(20);
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_EQ(ink(halfLives[k]), design[k]) << "light again, species " << k;
}

}  // namespace
}  // namespace kalvor
