#include "platform/errorbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace kalvor {
namespace {

TEST(ErrorBox, TextGetsAFullStopWhenItHasNone) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"File not found", "File not found."},
      {"Cannot create file Wynik.dat", "Cannot create file Wynik.dat."},
      {"Already a sentence.", "Already a sentence."},
      {"'1,2x' is not a valid floating point value", "'1,2x' is not a valid floating point value."},
      {"I/O error 13", "I/O error 13."},
      {"Ends with a space ", "Ends with a space ."},
  };
  for (const auto& k : cases)
    EXPECT_EQ(ErrorBoxText(QString::fromUtf8(k.in)), QString::fromUtf8(k.out)) << k.in;
}

TEST(ErrorBox, ExceptionTextByKind) {
  EXPECT_EQ(ExceptionText(Error("Zesta\xb3 z\xb3y")), QString::fromUtf8("Zestał zły"));
  EXPECT_EQ(ExceptionText(std::runtime_error("zażółć")), QString::fromUtf8("zażółć"));
  EXPECT_EQ(ExceptionText(std::runtime_error("\xe9t\xe9")), QString::fromUtf8("été"));
}

// The error box on top, or null. No box waits in an event loop of its own, so
// a test finds it open after the call that showed it.
QMessageBox* OpenBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box != nullptr && box->isVisible() ? box : nullptr;
}

int BoxesShown() {
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    shown += qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible();
  return shown;
}

void ClickOk(QMessageBox* box) {
  ASSERT_NE(box, nullptr);
  box->button(QMessageBox::Ok)->click();
}

TEST(ErrorBox, GuardShowsTheErrorAndReturnsFalse) {
  bool after = false;
  EXPECT_FALSE(Guard(nullptr, [&] {
    throw InOutError(2);
    after = true;
  }));
  EXPECT_FALSE(after);
  QMessageBox* box = OpenBox();
  ASSERT_NE(box, nullptr) << "open, not yet answered, when Guard returns";
  EXPECT_EQ(box->windowTitle(), "Kalvor");
  EXPECT_EQ(box->text(), "File not found.");
  EXPECT_EQ(box->icon(), QMessageBox::Critical);
  EXPECT_EQ(box->buttons().size(), 1);
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  ClickOk(box);
  EXPECT_EQ(OpenBox(), nullptr);

  EXPECT_FALSE(Guard(nullptr, [] { throw 7; }));
  ASSERT_NE(OpenBox(), nullptr);
  EXPECT_EQ(OpenBox()->text(), "Unknown error.");
  ClickOk(OpenBox());
  EXPECT_EQ(OpenBox(), nullptr);
}

// What comes after the box (the end of the program, at start-up) waits for
// the user, however the box is closed.
TEST(ErrorBox, WhatFollowsRunsOnceTheBoxIsClosed) {
  const struct {
    const char* how;
    std::function<void(QMessageBox*)> close;
  } cases[] = {
      {"OK", [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); }},
      {"Esc", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
      {"the window's close button", [](QMessageBox* box) { box->close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    int closed = 0;
    ShowErrorBox(nullptr, QStringLiteral("Brak folderu"), [&] { ++closed; });
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "Brak folderu.");
    EXPECT_EQ(closed, 0) << "nothing before the answer";
    c.close(box);
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_EQ(closed, 1);
  }
}

// Errors that come while a box is open (a paint failing, a tick) wait their
// turn in one box at a time, and a text open or waiting already is not added
// again, so a repeated failure cannot pile boxes up.
TEST(ErrorBox, ErrorsMeanwhileWaitTheirTurnAndARepeatIsShownOnce) {
  std::vector<std::string> closed;
  auto note = [&](std::string what) { return [&closed, what] { closed.push_back(what); }; };
  ShowErrorBox(nullptr, QStringLiteral("Pierwszy"), note("first"));
  ShowErrorBox(nullptr, QStringLiteral("Drugi"), note("second"));
  for (int i = 0; i < 50; ++i) {
    ShowErrorBox(nullptr, QStringLiteral("Pierwszy"));
    ShowErrorBox(nullptr, QStringLiteral("Drugi."));
  }
  ShowErrorBox(nullptr, QStringLiteral("Drugi"), note("second again"));
  EXPECT_EQ(BoxesShown(), 1);
  ASSERT_NE(OpenBox(), nullptr);
  EXPECT_EQ(OpenBox()->text(), "Pierwszy.");

  ClickOk(OpenBox());
  EXPECT_EQ(closed, std::vector<std::string>({"first"}));
  EXPECT_EQ(BoxesShown(), 1);
  ASSERT_NE(OpenBox(), nullptr);
  EXPECT_EQ(OpenBox()->text(), "Drugi.");

  ClickOk(OpenBox());
  EXPECT_EQ(closed, std::vector<std::string>({"first", "second", "second again"}));
  EXPECT_EQ(OpenBox(), nullptr) << "every repeat was shown with its first";
  EXPECT_EQ(BoxesShown(), 0);
}

// A box that goes unanswered with its window holds the others back no longer.
TEST(ErrorBox, ABoxGoneWithItsWindowLetsTheNextOneShow) {
  auto window = std::make_unique<QWidget>();
  window->show();
  ShowErrorBox(window.get(), QStringLiteral("Okna"));
  ShowErrorBox(nullptr, QStringLiteral("Programu"));
  ASSERT_NE(OpenBox(), nullptr);
  EXPECT_EQ(OpenBox()->text(), "Okna.");
  window.reset();
  QCoreApplication::sendPostedEvents();
  ASSERT_NE(OpenBox(), nullptr);
  EXPECT_EQ(OpenBox()->text(), "Programu.");
  EXPECT_EQ(OpenBox()->parentWidget(), nullptr);
  ClickOk(OpenBox());
  EXPECT_EQ(OpenBox(), nullptr);
}

TEST(ErrorBox, GuardPassesAQuietHandler) {
  int runs = 0;
  EXPECT_TRUE(Guard(nullptr, [&] { ++runs; }));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace kalvor
