#include "support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iterator>

#include "numtext/numtext.h"
#include "platform/errorbox.h"

namespace kalvor {

namespace {

// No window test has a run that ticks by itself: each tick is the test's own.
class TicksByHand : public ::testing::Environment {
 public:
  void SetUp() override { Ticker::DriveByHand(true); }
};

[[maybe_unused]] const auto* const ticksByHand =
    ::testing::AddGlobalTestEnvironment(new TicksByHand);

}  // namespace

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void DoubleClickAt(QListWidget* list, QPoint at) {
  QWidget* viewport = list->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

void DoubleClickRow(QListWidget* list, int row) {
  list->setCurrentRow(row);
  DoubleClickAt(list, list->visualItemRect(list->item(row)).center());
}

BoxAnswerer::BoxAnswerer(std::initializer_list<QMessageBox::StandardButton> answers)
    : answers_(answers) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(5);
}

void BoxAnswerer::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible() || box->buttons().isEmpty())
    return;
  SeenBox s;
  s.icon = box->icon();
  s.title = box->windowTitle();
  s.text = box->text();
  for (QAbstractButton* b : box->buttons())
    s.buttons << b->text();
  if (box->defaultButton())
    s.defaultButton = box->defaultButton()->text();
  if (box->escapeButton())
    s.escapeButton = box->escapeButton()->text();
  seen.push_back(s);
  titles.push_back(s.title);
  texts.push_back(s.text);
  QAbstractButton* press = nullptr;
  if (!answers_.empty()) {
    press = box->button(answers_.front());
    answers_.pop_front();
  }
  if (press == nullptr) {
    ++unexpected;
    press = box->escapeButton() ? box->escapeButton() : box->buttons().front();
  }
  press->click();
}

void InFreshFolder::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  previous_ = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
}

void InFreshFolder::TearDown() {
  QDir::setCurrent(previous_);
}

void MainWindowTest::TearDown() {
  form_.reset();
  InFreshFolder::TearDown();
}

TForm1& MainWindowTest::Open() {
  form_ = std::make_unique<TForm1>();
  form_->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  SetDecimalSeparator(',');  // the displays are laid out for ","
  return *form_;
}

int MainWindowTest::TicksUntilPause() {
  int ticks = 0;
  while (W(*form_).Timer1->isActive() && ticks < 5000) {
    // As the timer runs it: what the tick throws goes to the error box.
    Guard(form_.get(), [&] { form_->Timer1Timer(); });
    ++ticks;
  }
  return ticks;
}

}  // namespace kalvor
