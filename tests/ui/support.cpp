/*
 * Lets a window test drive the program without nested event loops: a command leaves its dialog
 * open, and the test then answers whatever is on top. Answerers enter a shared registry while they
 * live; AnswerDialogs takes the top modal dialog again and again and hands it to the newest
 * answerer of its kind, or fails the test and sends it away. The fixtures put each test in a
 * temporary folder and, at the end, check for leftover dialogs before the window and the folder
 * go. Timer ticks are driven by hand from the start.
 */
#include "support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iterator>

#include "answerers.h"
#include "filedialog.h"
#include "numtext/numtext.h"
#include "platform/errorbox.h"

namespace kalvor {

namespace {

// No window test has a run that ticks by itself: each tick is the test's own.
class TicksByHand : public ::testing::Environment {
 public:
  void SetUp() override { Ticker::DriveByHand(true); }
};

// Registered during static initialisation, so its SetUp runs before the first test; googletest
// owns the object and deletes it.
[[maybe_unused]] const auto* const ticksByHand =
    ::testing::AddGlobalTestEnvironment(new TicksByHand);

}  // namespace

std::string ReadBytes(const std::string& path) {
  // A file that cannot be opened reads as an empty string, not as a failure.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // Replaces what the file held; the temporary stream closes at the end of the statement, so the
  // bytes can be read back at once.
  std::ofstream(path, std::ios::binary) << bytes;
}

void DoubleClickAt(QListWidget* list, QPoint at) {
  // Item views take mouse events on their viewport, and visualItemRect gives its coordinates too.
  QWidget* viewport = list->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

void DoubleClickRow(QListWidget* list, int row) {
  list->setCurrentRow(row);
  DoubleClickAt(list, list->visualItemRect(list->item(row)).center());
}

LiveAnswerers& Answerers() {
  static LiveAnswerers live;
  return live;
}

BoxAnswerer::BoxAnswerer(std::initializer_list<QMessageBox::StandardButton> answers)
    : answers_(answers) {
  Answerers().boxes.push_back(this);
}

BoxAnswerer::~BoxAnswerer() {
  // Removes by value, so answerers may die in any order.
  std::erase(Answerers().boxes, this);
}

namespace {

SeenBox Seen(const QMessageBox& box) {
  SeenBox s;
  s.icon = box.icon();
  s.title = box.windowTitle();
  s.text = box.text();
  for (QAbstractButton* b : box.buttons())
    s.buttons << b->text();
  if (box.defaultButton())
    s.defaultButton = box.defaultButton()->text();
  if (box.escapeButton())
    s.escapeButton = box.escapeButton()->text();
  return s;
}

// Sends a dialog away as Esc would.
void Dismiss(QWidget* dialog) {
  // A message box is also a QDialog, so it is tested first and gets a real button click instead of
  // a bare reject.
  auto* box = qobject_cast<QMessageBox*>(dialog);
  if (box != nullptr && !box->buttons().isEmpty()) {
    (box->escapeButton() ? box->escapeButton() : box->buttons().front())->click();
    return;
  }
  if (auto* other = qobject_cast<QDialog*>(dialog)) {
    other->reject();
    return;
  }
  dialog->close();
}

std::string Describe(QWidget* dialog) {
  std::string what = dialog->metaObject()->className();
  what += " \"" + dialog->windowTitle().toStdString() + "\"";
  if (auto* box = qobject_cast<QMessageBox*>(dialog))
    what += ": " + box->text().toStdString();
  return what;
}

}  // namespace

void BoxAnswerer::Answer(QMessageBox* box) {
  // Recorded before any click, since the click closes the box.
  const SeenBox s = Seen(*box);
  seen.push_back(s);
  titles.push_back(s.title);
  texts.push_back(s.text);
  QAbstractButton* press = nullptr;
  if (!answers_.empty()) {
    // Null when the box lacks that button; the answer is used up all the same. With Yes queued and
    // a box offering only Ok, the box counts as unexpected and the queue ends empty.
    press = box->button(answers_.front());
    answers_.pop_front();
  }
  if (press == nullptr) {
    ++unexpected;
    Dismiss(box);
    return;
  }
  press->click();
}

QWidget* OpenDialog() {
  QWidget* top = QApplication::activeModalWidget();
  return top != nullptr && top->isVisible() ? top : nullptr;
}

SeenBox OpenBox() {
  auto* box = qobject_cast<QMessageBox*>(OpenDialog());
  return box != nullptr ? Seen(*box) : SeenBox{};
}

bool AnswerOneDialog() {
  QWidget* top = OpenDialog();
  if (top == nullptr)
    return false;
  LiveAnswerers& live = Answerers();
  if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && !live.boxes.empty()) {
    live.boxes.back()->Answer(box);
  } else if (auto* files = qobject_cast<QFileDialog*>(top);
             files != nullptr && !live.files.empty()) {
    live.files.back()->Answer(files);
  } else {
    ADD_FAILURE() << "nobody answers " << Describe(top);
    Dismiss(top);
  }
  return true;
}

int AnswerDialogs() {
  // A bound, so that a dialog that keeps coming back fails the test instead of hanging it.
  constexpr int Most = 100;
  int answered = 0;
  while (AnswerOneDialog()) {
    if (++answered == Most) {
      ADD_FAILURE() << "dialogs kept opening";
      ExpectNoDialogOpen();
      break;
    }
  }
  return answered;
}

void ExpectNoDialogOpen() {
  // Sending one dialog away can uncover or open another, so it looks again, at most 100 times.
  for (int i = 0; i < 100; ++i) {
    QWidget* top = OpenDialog();
    if (top == nullptr)
      return;
    ADD_FAILURE() << "left open: " << Describe(top);
    Dismiss(top);
  }
}

void InFreshFolder::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  previous_ = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
}

void InFreshFolder::TearDown() {
  ExpectNoDialogOpen();
  QDir::setCurrent(previous_);
}

void MainWindowTest::TearDown() {
  // Dialogs go while the window they may belong to still lives; the base class looks again after
  // the window is destroyed.
  ExpectNoDialogOpen();
  form_.reset();
  InFreshFolder::TearDown();
}

TForm1& MainWindowTest::Open() {
  form_ = std::make_unique<LessonWindow>();
  form_->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  SetDecimalSeparator(',');  // the displays are laid out for ","
  return *form_;
}

TForm1& MainWindowTest::OpenActive() {
  TForm1& f = Open();
  f.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
  return f;
}

void MainWindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* to = QApplication::focusWidget();
  QTest::keyClick(to != nullptr ? to : form_.get(), key, modifiers);
}

void MainWindowTest::Press(std::initializer_list<Qt::Key> keys) {
  // The focus is looked up anew for each key, so a key that moves it redirects the next.
  for (Qt::Key key : keys)
    Press(key);
}

int MainWindowTest::TicksUntilPause() {
  int ticks = 0;
  // A run that never pauses ends here after 5000 ticks with its timer still active.
  while (Ticks(*form_).Active() && ticks < 5000) {
    Tick(*form_);  // as the timer runs it: what it throws goes to the error box
    ++ticks;
  }
  return ticks;
}

}  // namespace kalvor
