#pragma once

// What the window tests share: boxes answered as they open, real double
// clicks, byte files, and a fresh current folder for every test.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "platform/ticker.h"
#include "program.h"

class QListWidget;

namespace kalvor {

// The window's widgets, as only tests and benchmarks reach them.
inline const Form1Widgets& W(const TForm1& form) {
  return Form1Access::Widgets(form);
}

inline QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

// Press, double click, release: what a real double click sends.
void DoubleClickAt(QListWidget* list, QPoint at);
// The same on the centre of `row`, made current first.
void DoubleClickRow(QListWidget* list, int row);

struct SeenBox {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString title;
  QString text;
  QStringList buttons;
  QString defaultButton;
  QString escapeButton;
};

// Answers the program's message boxes with the answers given (in order) when
// the test calls AnswerDialogs(). No box waits in an event loop of its own, so
// a command returns with its box open and the test answers it afterwards; a
// box nobody expected is recorded and sent away with its Esc answer (its first
// button if it has none), so a wrong question fails the test. The answerer
// made last is the one that answers.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(std::initializer_list<QMessageBox::StandardButton> answers = {});
  ~BoxAnswerer();
  BoxAnswerer(const BoxAnswerer&) = delete;
  BoxAnswerer& operator=(const BoxAnswerer&) = delete;
  void Expect(QMessageBox::StandardButton answer) { answers_.push_back(answer); }
  std::size_t Pending() const { return answers_.size(); }

  std::vector<SeenBox> seen;
  // The same boxes' titles and texts alone.
  std::vector<QString> titles;
  std::vector<QString> texts;
  int unexpected = 0;

  void Answer(QMessageBox* box);

 private:
  std::deque<QMessageBox::StandardButton> answers_;
};

// The dialog or box the program has open on top (the last opened), or null.
QWidget* OpenDialog();
// What the box on top shows, as an answerer records it; an empty title when
// no box is open.
SeenBox OpenBox();
// Answers the open dialogs, the one on top first, and those their answers
// open, through the answerers alive (BoxAnswerer, FileDialogAnswerer); how
// many it answered. A dialog no answerer takes fails the test and is closed.
int AnswerDialogs();
// The dialog on top alone; false when none is open.
bool AnswerOneDialog();
// Fails the test for every dialog still open, and closes it: one left open
// would hold the next test's error boxes back.
void ExpectNoDialogOpen();

// Window tests tick by hand; a test of the timer itself has a real one for
// the windows it makes meanwhile.
struct RealTicks {
  RealTicks() { Ticker::DriveByHand(false); }
  ~RealTicks() { Ticker::DriveByHand(true); }
  RealTicks(const RealTicks&) = delete;
  RealTicks& operator=(const RealTicks&) = delete;
};

// Every test runs in a fresh empty current directory.
class InFreshFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QTemporaryDir dir_;
  QString previous_;
};

// ... and may open the main window there.
class MainWindowTest : public InFreshFolder {
 protected:
  void TearDown() override;

  TForm1& Open();
  // Opened and made the active window, so keys reach it.
  TForm1& OpenActive();
  // Where a real key goes: the focus widget, or the window when none has it.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Press(std::initializer_list<Qt::Key> keys);
  // Ticks until the run pauses; the number of ticks it took.
  int TicksUntilPause();

  std::unique_ptr<TForm1> form_;
};

}  // namespace kalvor
