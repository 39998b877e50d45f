// Bad catalogues, files that vanish or cannot be written, and a full disk, met
// through the real main window on the offscreen platform: the user gets one
// clear error box, the window stays as it was, and no file is lost.

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <fcntl.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSlider>
#include <QSvgWidget>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "catalogue/catalogue.h"
#include "core/runcontrol.h"
#include "filedialog.h"
#include "numtext/numtext.h"
#include "platform/codepage.h"
#include "platform/errorbox.h"
#include "support.h"

namespace kalvor {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Everything in the current folder, hidden names (a temporary file) included.
QStringList FolderEntries() {
  // Sorted with capitals before small letters, so expected lists must name "Zestaw" before
  // "filler". The folder is read afresh at each call.
  return QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden,
                                   QDir::Name);
}

// What the user can see of the window: every control's visibility and place,
// every menu item's visibility and check mark, the timer and the list.
std::string Look(TForm1& f) {
  // Built as one line of text per item, so that a failed comparison of two looks shows which
  // control or menu item changed. The window must be on screen, because isVisible() is false for
  // every child of a hidden one.
  std::string look;
  auto add = [&](const QString& line) { look += line.toStdString() + "\n"; };
  std::vector<QWidget*> widgets = {W(f).Image1,    W(f).Image2, W(f).ListBox1, W(f).PaintBox1,
                                   W(f).TrackBar1, W(f).p1,     W(f).p4,       W(f).p5,
                                   W(f).p8,        W(f).p9,     W(f).p9Label1, W(f).TrackBarLabel1};
  widgets.insert(widgets.end(), W(f).TitleLabels.begin(), W(f).TitleLabels.end());
  for (QWidget* w : widgets) {
    add(QString("%1 %2 at %3,%4")
            .arg(w->objectName(), w->isVisible() ? "shown" : "hidden")
            .arg(w->x())
            .arg(w->y()));
  }
  for (QAction* a : {Item(f, "Zestawy2"), Item(f, "Start1"), Item(f, "Start2"), Item(f, "Koniec1"),
                     Item(f, "stop1"), Item(f, "Dalej1"), Item(f, "Dalej2"), Item(f, "Koniec2"),
                     Item(f, "Koniec3"), Item(f, "Liniowy1"), Item(f, "Logarytmiczny1"),
                     Item(f, "Punkty2"), Item(f, "Linia2"), Item(f, "Regresjaliniowa2")}) {
    add(QString("%1 %2 %3")
            .arg(a->objectName(), a->isVisible() ? "shown" : "hidden",
                 a->isChecked() ? "checked" : "unchecked"));
  }
  // The current row is part of the look. DoubleClickRow moves it, so a test that compares looks
  // selects its row before taking the first one.
  add(QString("timer %1, %2 rows, row %3")
          .arg(Ticks(f).Active() ? "on" : "off")
          .arg(W(f).ListBox1->count())
          .arg(W(f).ListBox1->currentRow()));
  add(QString("grid %1, chart %2")
          .arg(SimulationShown(f.lesson().State()))
          .arg(SimulationShown(f.lesson().State())));
  return look;
}

// The title screen with no chain chosen: pictures and title shown, the
// simulation controls hidden, only "Zestawy" of the run commands offered.
void ExpectTitleScreen(TForm1& f) {
  // The chain list is left out on purpose: it may be open over the title screen, and the tests
  // that care check it themselves.
  for (QWidget* w : std::initializer_list<QWidget*>{W(f).Image1, W(f).Image2})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  for (QLabel* title : W(f).TitleLabels)
    EXPECT_TRUE(title->isVisible());
  for (QWidget* w :
       std::initializer_list<QWidget*>{W(f).PaintBox1, W(f).TrackBar1, W(f).p1, W(f).p9})
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_TRUE(Item(f, "Zestawy2")->isVisible());
  for (QAction* a : {Item(f, "Start1"), Item(f, "Start2"), Item(f, "Koniec2"), Item(f, "Koniec3"),
                     Item(f, "Koniec1"), Item(f, "Dalej1")})
    EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
  EXPECT_FALSE(Ticks(f).Active());
}

// Text windows opened by a test are closed here, before the main window goes. A test may therefore
// end, or fail halfway, with unsaved edits still open.
class BadInputWindow : public MainWindowTest {
 protected:
  void TearDown() override {
    if (Form2() != nullptr) {
      BoxAnswerer boxes;
      // Used only if the window asks whether to save its changes: No drops them, so nothing is
      // written during clean-up.
      boxes.Expect(QMessageBox::No);
      Form2()->close();
      AnswerDialogs();
    }
    // Deletions asked for with deleteLater() wait for an event loop that the test does not run, so
    // they are delivered by hand while the main window still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainWindowTest::TearDown();
  }
};

// The name is taken by a folder, so the catalogue can neither be read nor created. The window must
// still open, with an empty list.
TEST_F(BadInputWindow, ZestawThatIsAFolderAtStartUp) {
  ASSERT_TRUE(QDir().mkdir("Zestaw"));
  // No answer is queued, so the box is recorded and then sent away with its Esc answer; the test
  // needs only its text.
  BoxAnswerer boxes;
  TForm1& f = Open();
  AnswerDialogs();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.titles[0], "Kalvor");
  EXPECT_EQ(boxes.texts[0],
            U("Nie można odczytać pliku „Zestaw”: odmowa dostępu. Nic nie zostało zmienione."));
  ExpectTitleScreen(f);
  Item(f, "Zestawy2")->trigger();
  EXPECT_TRUE(W(f).ListBox1->isVisible());
  EXPECT_EQ(W(f).ListBox1->count(), 0);
  // The exact listing also rules out a temporary file, since hidden names are included.
  EXPECT_EQ(FolderEntries(), QStringList{"Zestaw"}) << "nothing written beside it";
  EXPECT_TRUE(QDir("Zestaw").isEmpty()) << "nothing written into it";
}

TEST_F(BadInputWindow, ZestawRemovedAfterStartUp) {
  TForm1& f = Open();
  Item(f, "Zestawy2")->trigger();
  // The test folder began empty, so opening the window has itself written a catalogue with one
  // chain. The removal below relies on that file being there.
  ASSERT_EQ(W(f).ListBox1->count(), 1);
  // DoubleClickRow would select this row anyway; selecting it now keeps the move out of the
  // comparison.
  W(f).ListBox1->setCurrentRow(0);
  const std::string before = Look(f);
  ASSERT_TRUE(QFile::remove("Zestaw"));

  BoxAnswerer boxes;
  // The row still stands in the list, but choosing it goes back to the file, which is where the
  // error comes from.
  DoubleClickRow(W(f).ListBox1, 0);
  AnswerDialogs();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.titles[0], "Kalvor");
  EXPECT_EQ(boxes.texts[0], U("Nie można odczytać pliku „Zestaw”: nie ma takiego pliku ani "
                              "folderu. Nic nie zostało zmienione."));
  EXPECT_EQ(Look(f), before);
  ExpectTitleScreen(f);
  EXPECT_TRUE(W(f).ListBox1->isVisible());
  EXPECT_TRUE(FolderEntries().isEmpty()) << "the catalogue is not written again";
}

// One catalogue holds a good line and then every bad one, so a single window meets all the
// failures in turn. After each, the look of the window must match the one before, which also shows
// that one failure leaves nothing behind for the next.
TEST_F(BadInputWindow, BadLinesShowTheirErrorAndChangeNothing) {
  const std::string refused = "Okres półrozpadu musi być dodatni: ";
  const std::string mega(std::size_t{1} << 20, 'x');
  // A megabyte is shown as its first 400 and last 99 characters.
  const QString explanation = "' is not a valid floating point value.";
  // The explanation has 38 characters, so the last 99 are 61 times x and the explanation. With the
  // quote and 399 times x in front and the ellipsis between, the box shows 400 + 1 + 99 = 500
  // characters.
  const QString megaShown =
      "'" + QString(399, 'x') + QChar(0x2026) + QString(99 - explanation.size(), 'x') + explanation;
  // The quoted text is what the parser was given, so a number followed by another keeps its
  // trailing space, as in '3.05x ', while the last on the line has none, as in '1e99999'. A line
  // that ends too early gives empty quotes. The line is a std::string because one case contains a
  // zero byte, which a plain C string would end at.
  const struct {
    std::string line;
    QString message;  // as the box shows it
  } cases[] = {
      {"A a B b C c Dalsze min. 0 26.8 19.7", U((refused + "0.").c_str())},
      {"A a B b C c Dalsze min. 3,05 -26,8 19,7", U((refused + "-26,8.").c_str())},
      {"A a B b C c Dalsze min. 3.05x 26.8 19.7", "'3.05x ' is not a valid floating point value."},
      {"A a B b C c Dalsze min. 3.05 26.8 1e99999",
       "'1e99999' is not a valid floating point value."},
      {"A a B b C c Dalsze min. 3.05", "'' is not a valid floating point value."},
      {"A a B b", "'' is not a valid floating point value."},
      {"A a B b C c Dalsze min. 1\0 2 3"s,
       QString("'1") + QChar(0) + " ' is not a valid floating point value."},
      {"A a B b C c Dalsze min. 3.05 26.8 " + mega, megaShown},
      // Three of them, the end time, would be past the extended range.
      {"A a B b C c Dalsze min. 1.18e4932 26.8 19.7",
       "'1.18e4932 ' is not a valid floating point value."},
  };
  // The good line comes first and takes row 0, so the bad ones start at row 1: nine cases make ten
  // rows.
  std::string bytes = DefaultLine + "\r\n";
  for (const auto& c : cases)
    bytes += c.line + "\r\n";
  WriteBytes("Zestaw", bytes);

  TForm1& f = Open();
  Item(f, "Zestawy2")->trigger();
  ASSERT_EQ(W(f).ListBox1->count(), 1 + static_cast<int>(std::size(cases)));
  int row = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE("row " + std::to_string(row));
    // Selected before the look is taken, so that the double click itself changes nothing in it.
    W(f).ListBox1->setCurrentRow(row);
    const std::string before = Look(f);
    // A new answerer for each row, so texts[0] is always this row's box and a second box would
    // show in the size.
    BoxAnswerer boxes;
    DoubleClickRow(W(f).ListBox1, row);
    AnswerDialogs();
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.titles[0], "Kalvor");
    // Compared inside EXPECT_TRUE so that a failure prints at most 100 characters, even if the
    // megabyte line came through uncut.
    EXPECT_TRUE(boxes.texts[0] == c.message) << boxes.texts[0].left(100).toStdString();
    EXPECT_EQ(Look(f), before);
    ++row;
  }
  ExpectTitleScreen(f);
  // Byte for byte: refusing a line must not rewrite, repair or drop it.
  EXPECT_EQ(ReadBytes("Zestaw"), bytes);

  // The good line is still chosen as ever after the failures.
  DoubleClickRow(W(f).ListBox1, 0);
  EXPECT_TRUE(W(f).PaintBox1->isVisible());
  EXPECT_TRUE(Item(f, "Start1")->isVisible());
  EXPECT_EQ(W(f).p1->text(), "Polon Po218 3,05 min.");
  EXPECT_EQ(W(f).p4->text(), "Dalsze  ");
}

// Pins the limit of 500 characters from both sides. The full stop is added by ErrorBoxText and
// counts: 1 quote + 461 + 37 of tail + 1 stop is exactly 500 and stays whole. One more x makes
// 501, so the middle gives way to an ellipsis: 400 characters, the ellipsis, then 61 times x and
// the 38 of tail and stop.
TEST(ErrorBoxText, LongTextsAreShortenedInTheMiddle) {
  const QString tail = "' is not a valid floating point value";
  struct Case {
    int quoted;  // characters between the quotes
    QString shown;
  };
  const Case cases[] = {
      {461, "'" + QString(461, 'x') + tail + "."},  // 500 with the full stop: whole
      {462, "'" + QString(399, 'x') + QChar(0x2026) + QString(61, 'x') + tail + "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quoted);
    const QString shown = ErrorBoxText("'" + QString(c.quoted, 'x') + tail);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(shown.size(), 500);
  }
}

// The largest parent half-life whose end time the extended type still holds
// runs to its automatic pause like any other, even with the longest step.
TEST_F(BadInputWindow, HugeHalfLifeRunsToItsPause) {
  // Three times 3.9e4931 is 1.17e4932, just under the extended type's maximum of about 1.19e4932.
  // These values lie far outside the range of a double, so a detour through double anywhere on the
  // way would give infinity, or zero for 1e-4000.
  WriteBytes("Zestaw", "A a B b C c Dalsze lat 3.9e4931 1.18e4932 1e-4000\r\n");
  TForm1& f = Open();
  Item(f, "Zestawy2")->trigger();
  BoxAnswerer boxes;
  DoubleClickRow(W(f).ListBox1, 0);
  AnswerDialogs();
  // texts[0] is read only when the assertion fails, and then the list is not empty.
  ASSERT_TRUE(boxes.texts.empty()) << boxes.texts[0].toStdString();
  EXPECT_EQ(W(f).p1->text(), "A a 3,9E4931 lat");
  W(f).TrackBar1->setValue(10);
  // A 35th of the end time: 1.17e4932 / 35 is about 3.34e4930.
  EXPECT_EQ(W(f).TrackBar1->toolTip(), "Krok symulacji - 3,34E4930  lat");
  Item(f, "Start1")->trigger();
  TicksUntilPause();
  AnswerDialogs();
  EXPECT_TRUE(Item(f, "Dalej1")->isVisible()) << "paused";
  // Thirty-five such steps add up to the end time itself, so rounding in the sum may put the pause
  // one step later; both are accepted.
  EXPECT_TRUE(f.lesson().Sim().StepIndex == 35 || f.lesson().Sim().StepIndex == 36)
      << f.lesson().Sim().StepIndex;
  const int parent =
      f.lesson().Sim().History[static_cast<std::size_t>(f.lesson().Sim().StepIndex)].Counts[0];
  // An eighth of 3400 atoms is 425; the bounds leave room on both sides of it.
  EXPECT_GT(parent, 300) << "about an eighth left after three half-lives";
  EXPECT_LT(parent, 600);
  const std::string results = ReadBytes(ResultsFile);
  EXPECT_EQ(results.find('-'), std::string::npos) << "every time is a number";
  // The answerer has been alive since before the double click, so this covers the start, every
  // tick and the pause.
  EXPECT_TRUE(boxes.texts.empty());
}

// Control bytes and undefined-looking letters are data, not errors. A zero byte and a 0x1A inside
// a line survive into the labels, a lone carriage return is dropped, and the 0x1A that begins the
// third line ends the catalogue, so "hidden" gets no row.
TEST_F(BadInputWindow, BinaryCatalogueIsListedAndChosen) {
  // The s suffix keeps the zero byte and all that follows it; without it the first line would stop
  // at "Pol".
  const std::string lines[] = {
      "Pol\0on Po218 O\xB3\xF3w Pb214 Bi\x1A"
      "zmut Bi214 Dalsze min. 3.05 26.8 19.7"s,
      "\x80\x9F\xA5\xFF x\ry Dalsze",
  };
  WriteBytes("Zestaw", lines[0] + "\r\n" + lines[1] +
                           "\r\n\x1A"
                           "hidden\r\n");
  TForm1& f = Open();
  Item(f, "Zestawy2")->trigger();
  ASSERT_EQ(W(f).ListBox1->count(), 2);
  EXPECT_EQ(W(f).ListBox1->item(0)->text(), FromCp1250(EntryText(lines[0])));
  EXPECT_EQ(W(f).ListBox1->item(1)->text(), FromCp1250(EntryText("\x80\x9F\xA5\xFF xy Dalsze")));
  // The check above goes through the same conversion as the window, so it could not notice a wrong
  // one. This one names the four characters outright; mid(1, 4) steps over the character the row
  // begins with.
  EXPECT_EQ(W(f).ListBox1->item(1)->text().mid(1, 4), U("€źĄ˙"));

  DoubleClickRow(W(f).ListBox1, 0);
  EXPECT_TRUE(W(f).PaintBox1->isVisible());
  // Joined from pieces because a plain literal would end at the zero character.
  EXPECT_EQ(W(f).p1->text(), QString("Pol") + QChar(0) + "on Po218 3,05 min.");
  EXPECT_EQ(W(f).p3->text(), QString("Bi") + QChar(0x1A) + "zmut Bi214 19,7 min.");
  EXPECT_EQ(W(f).p2->text(), U("Ołów Pb214 26,8 min."));
}

// The save fails because a folder has taken the file's name while the text was being edited. The
// edits then exist only in the window, so it must refuse to close.
TEST_F(BadInputWindow, ExercisesThatCannotBeSavedKeepTheEdits) {
  WriteBytes(ZadaniaFile, "Zadanie 1\r\n");
  TForm1& f = Open();
  Item(f, "Zadania1")->trigger();
  ASSERT_NE(Form2(), nullptr);
  Form2()->Memo1->setPlainText("Zadanie zmienione");
  ASSERT_TRUE(fs::remove(ZadaniaFile));
  ASSERT_TRUE(fs::create_directory(ZadaniaFile));  // a folder where the file should be
  // With something inside, the folder cannot be replaced unnoticed: the test reads this file back
  // at the end.
  WriteBytes(std::string(ZadaniaFile) + "/inside", "kept");

  BoxAnswerer boxes;
  // Yes goes to the question about saving, Ok to the error box that the failed save opens.
  // AnswerDialogs carries on from the first to the second, so one call settles both.
  boxes.Expect(QMessageBox::Yes);
  boxes.Expect(QMessageBox::Ok);
  Form2()->close();
  AnswerDialogs();
  ASSERT_EQ(boxes.texts.size(), 2u);
  EXPECT_EQ(boxes.texts[0], U("Zaszły zmiany, zapisać?"));
  EXPECT_EQ(boxes.titles[1], "Kalvor");
  EXPECT_EQ(boxes.texts[1],
            U("Nie zapisano pliku „zadania.txt”: odmowa dostępu. Plik „zadania.txt” nie powstał. "
              "Sprawdź, czy w tym folderze wolno zapisywać, albo zapisz plik w innym folderze."));
  // The window is still open with its edits when the test ends; the fixture's TearDown closes it
  // with No.
  ASSERT_NE(Form2(), nullptr) << "the window stays open";
  EXPECT_EQ(Form2()->Memo1->toPlainText(), "Zadanie zmienione");
  EXPECT_EQ(ReadBytes(std::string(ZadaniaFile) + "/inside"), "kept");
  // "Zestaw" was written when the window opened; a leftover temporary file would appear as a third
  // name.
  EXPECT_EQ(FolderEntries(), QStringList({"Zestaw", "zadania.txt"}));
}

// A tmpfs of 64 KiB mounted under the test's folder, filled to the last byte,
// as the current folder. Mounting needs root (CAP_SYS_ADMIN); without it the
// tests skip.
class FullDisk : public BadInputWindow {
 protected:
  // Does the work of InFreshFolder::SetUp itself instead of calling it, because the current folder
  // has to be the mounted disk and not the temporary folder around it.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    mountPoint_ = dir_.filePath("disk").toStdString();
    ASSERT_TRUE(fs::create_directory(mountPoint_));
    if (::mount("tmpfs", mountPoint_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
      // Kept at once, since building the skip message may change errno.
      const int err = errno;
      GTEST_SKIP() << "cannot mount a small tmpfs to fill (" << std::strerror(err)
                   << "); this needs root with CAP_SYS_ADMIN";
    }
    // Set before the remaining steps, so that the disk is unmounted even if one of them fails.
    mounted_ = true;
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(mountPoint_)));
  }
  void TearDown() override {
    // TearDown also runs after a skip. Nothing was mounted or opened then, and previous_ holds no
    // folder to go back to.
    if (!mounted_)
      return;
    // First the windows close and the current folder moves off the disk, then the disk is
    // detached. That has to happen before the temporary folder holding the mount point is deleted
    // along with the fixture.
    BadInputWindow::TearDown();
    ::umount2(mountPoint_.c_str(), MNT_DETACH);
  }

  // Writes a filler file until the disk refuses another byte.
  void Fill() {
    // Files a test needs on the disk must be written before this call, as nothing fits afterwards.
    // The filler stays, so it turns up in every later folder listing.
    const int fd = ::open("filler", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    ssize_t written = 0;
    // A write may take only part of a block, so the loop goes on until one takes nothing or fails.
    // 64 KiB holds at most 16 blocks of 4096 bytes, so it ends soon.
    do {
      written = ::write(fd, block.data(), block.size());
    } while (written > 0);
    // Saved before close(), which may set errno itself.
    const int err = errno;
    ::close(fd);
    ASSERT_EQ(err, ENOSPC);
    // Shows that a new file can still be created but not hold even one byte, which is the state
    // the tests depend on. The probe is removed before the result is checked, so it never shows in
    // a folder listing.
    const int probe = ::open("probe", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(probe, 0);
    const ssize_t took = ::write(probe, "x", 1);
    ::close(probe);
    ::unlink("probe");
    ASSERT_LT(took, 0) << "the disk still takes a byte";
  }

  std::string mountPoint_;
  bool mounted_ = false;
};

TEST_F(FullDisk, DefaultCatalogueIsNotWritten) {
  // Filled before the window opens, because opening is what writes the default catalogue into a
  // folder without one.
  Fill();
  BoxAnswerer boxes;
  TForm1& f = Open();
  AnswerDialogs();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.titles[0], "Kalvor");
  EXPECT_EQ(boxes.texts[0],
            U("Nie zapisano pliku „Zestaw”: dysk jest pełny. Plik „Zestaw” nie powstał. Zwolnij "
              "miejsce na dysku albo zapisz plik w innym folderze."));
  ExpectTitleScreen(f);
  // With no catalogue on the disk the list stays empty; the default chain is not offered from
  // memory.
  EXPECT_EQ(W(f).ListBox1->count(), 0);
  // A full disk still lets a name be created, so an empty "Zestaw" is the very leftover a failed
  // write could cause.
  EXPECT_EQ(FolderEntries(), QStringList{"filler"}) << "no Zestaw, not even an empty one";
}

// The results file is written when the run pauses. The run must pause all the same, and the
// results of the earlier run must survive the failed write.
TEST_F(FullDisk, ResultsKeepTheOldFileWhole) {
  const std::string old = "0      3400\r\n0,5      3300\r\n";
  // A catalogue put there beforehand keeps start-up quiet, so the only box is the one about the
  // results.
  WriteBytes("Zestaw", DefaultLine + "\r\n");
  WriteBytes(ResultsFile, old);
  Fill();
  TForm1& f = Open();
  Item(f, "Zestawy2")->trigger();
  DoubleClickRow(W(f).ListBox1, 0);
  ASSERT_TRUE(Item(f, "Start1")->isVisible());
  // The longest step, so the run reaches its pause in the fewest ticks.
  W(f).TrackBar1->setValue(10);
  Item(f, "Start1")->trigger();
  BoxAnswerer boxes;
  // The error box opens during the last tick and merely waits; it is answered afterwards, so it
  // does not hold up the loop.
  TicksUntilPause();
  AnswerDialogs();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.titles[0], "Kalvor");
  EXPECT_EQ(boxes.texts[0],
            U("Nie zapisano pliku „Wynik.dat”: dysk jest pełny. Poprzedni plik „Wynik.dat” "
              "pozostał bez zmian. Zwolnij miejsce na dysku albo zapisz plik w innym folderze."));
  EXPECT_TRUE(Item(f, "Dalej1")->isVisible()) << "the run is paused";
  EXPECT_FALSE(Ticks(f).Active());
  EXPECT_EQ(ReadBytes(ResultsFile), old);
  // Capitals sort first, hence this order; a temporary file from the failed write would be a
  // fourth name.
  EXPECT_EQ(FolderEntries(), QStringList({"Wynik.dat", "Zestaw", "filler"}));
}

// A failed save names the file it could not write, whatever the cause.
TEST_F(FullDisk, TextSavesKeepTheOldFilesWhole) {
  const std::string opis = "Opis: prawo rozpadu\r\n";
  const std::string zadania = "Zadanie 1\r\n";
  WriteBytes("Zestaw", DefaultLine + "\r\n");
  WriteBytes(OpisFile, opis);
  WriteBytes(ZadaniaFile, zadania);
  Fill();
  TForm1& f = Open();
  // Both texts go through the same steps and differ only in the file named, so each message is
  // spelled out whole to catch a mix-up.
  const struct {
    QAction* item;
    QString message;
  } cases[] = {
      {Item(f, "Opis1"),
       U("Nie zapisano pliku „opis.txt”: dysk jest pełny. Poprzedni plik „opis.txt” pozostał bez "
         "zmian. Zwolnij miejsce na dysku albo zapisz plik w innym folderze.")},
      {Item(f, "Zadania1"),
       U("Nie zapisano pliku „zadania.txt”: dysk jest pełny. Poprzedni plik „zadania.txt” pozostał "
         "bez zmian. Zwolnij miejsce na dysku albo zapisz plik w innym folderze.")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item->objectName().toStdString());
    c.item->trigger();
    ASSERT_NE(Form2(), nullptr);
    Form2()->Memo1->setPlainText("zmiana");
    BoxAnswerer boxes;
    boxes.Expect(QMessageBox::Yes);
    boxes.Expect(QMessageBox::Ok);
    Form2()->close();
    AnswerDialogs();
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_EQ(boxes.texts[1], c.message);
    ASSERT_NE(Form2(), nullptr) << "the window stays open with the edits";
    EXPECT_EQ(Form2()->Memo1->toPlainText(), "zmiana");
    // The first two answers are used up, so this No goes to the question that closing asks again,
    // the edits being still unsaved. It drops them, and the window has to be gone before the next
    // case opens its own.
    boxes.Expect(QMessageBox::No);
    Form2()->close();
    AnswerDialogs();
    EXPECT_EQ(Form2(), nullptr);
  }
  EXPECT_EQ(ReadBytes(OpisFile), opis);
  EXPECT_EQ(ReadBytes(ZadaniaFile), zadania);
  EXPECT_EQ(FolderEntries(), QStringList({"Zestaw", "filler", "opis.txt", "zadania.txt"}));
}

// The replace question of the file dialog is answered "Yes"; the write then fails.
TEST_F(FullDisk, SavedResultsAndPictureKeepTheOldFilesWhole) {
  const std::string oldResults = "Czas [min.];stare wyniki\r\n";
  const std::string oldPicture = "not really a picture";
  WriteBytes("Zestaw", DefaultLine + "\r\n");
  WriteBytes("Wyniki.csv", oldResults);
  WriteBytes("Kalvor.png", oldPicture);
  TForm1& f = Open();
  Item(f, "Zestawy2")->trigger();
  DoubleClickRow(W(f).ListBox1, 0);
  // The run is started, ticked once and ended while there is still room on the disk, so there is
  // something to save and only the saves themselves meet the full disk.
  Item(f, "Start1")->trigger();
  Tick(f);
  Item(f, "Koniec1")->trigger();
  Fill();
  // Taken after the run and the filling, so it already holds the filler and whatever the run
  // wrote. Any difference at the end comes from the two saves.
  const QStringList before = FolderEntries();
  const struct {
    QAction* item;
    const char* name;
  } cases[] = {{Item(f, "Zapiszwyniki1"), "Wyniki.csv"}, {Item(f, "Zapiszobraz1"), "Kalvor.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two answerers share the work by kind of dialog: the file dialog goes to the one with the
    // file name, the message boxes to this one, first the replace question and then the error.
    BoxAnswerer boxes{QMessageBox::Yes, QMessageBox::Ok};
    FileDialogAnswerer dialog(c.name);
    c.item->trigger();
    AnswerDialogs();
    // The dialog came up once: after the failed write the program does not ask for another name by
    // itself.
    EXPECT_EQ(dialog.seen, 1);
    ASSERT_EQ(boxes.texts.size(), 2u);
    EXPECT_TRUE(boxes.texts[0].contains(c.name)) << "the dialog's own replace question";
    EXPECT_EQ(boxes.titles[1], "Kalvor");
    // The file as the dialog named it, the cause, what was kept, what to do.
    const QString path = QDir::current().absoluteFilePath(c.name);
    EXPECT_EQ(
        boxes.texts[1],
        U("Nie zapisano pliku „") + path + U("”: dysk jest pełny. Poprzedni plik „") + path +
            U("” pozostał bez zmian. Zwolnij miejsce na dysku albo zapisz plik w innym folderze."));
  }
  EXPECT_EQ(ReadBytes("Wyniki.csv"), oldResults);
  EXPECT_EQ(ReadBytes("Kalvor.png"), oldPicture);
  EXPECT_EQ(FolderEntries(), before) << "no temporary file left behind";
}

}  // namespace
}  // namespace kalvor
