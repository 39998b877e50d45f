// "Zapisz wyniki..." and "Zapisz obraz..." driven through the real window and
// Qt's file dialog, offscreen.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Unit1.h"
#include "core/decaylaw.h"
#include "core/resultstable.h"
#include "filedialog.h"
#include "numtext/numtext.h"
#include "platform/canvas.h"
#include "platform/desktopcolours.h"
#include "support.h"

namespace kalvor {
namespace {

// Lists the working folder by name, hidden entries and subfolders included. Tests compare a
// listing from before a save with one from after it, so a leftover temporary file or a newly made
// folder shows up as well as the saved file.
QStringList FolderEntries() {
  return QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden,
                                   QDir::Name);
}

// Keeps empty pieces, so a text that ends with the separator yields a last empty string:
// "a\r\nb\r\n" gives "a", "b" and "". The tests use that to see whether the last line is closed.
// The separator must not be empty, for find would then match at the same place without end.
std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(by, start)) != std::string::npos; start = end + by.size())
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The tests start from one of three states: the title screen, the simulation screen with the first
// chain chosen and no run yet, or that screen after a run has paused by itself.
class SaveItems : public MainWindowTest {
 protected:
  TForm1& OpenOnDefaultChain() {
    TForm1& f = Open();
    Item(f, "Zestawy2")->trigger();
    DoubleClickRow(W(f).ListBox1, 0);
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(W(f).PaintBox1->isVisible());
    return f;
  }
  // A run at the fastest setting to its automatic pause, with a fixed clock.
  TForm1& PausedRun() {
    TForm1& f = OpenOnDefaultChain();
    // Set before Start, so that no step of the run draws on the real time and the samples come out
    // the same on each execution.
    Form1Access::Sim(f).Random.Clock = [] { return std::uint32_t{36000123}; };
    W(f).TrackBar1->setValue(10);
    Item(f, "Start1")->trigger();
    // 36 ticks leave samples 0 to 36 in the history, 37 in all. The row count in the results test
    // depends on this number.
    EXPECT_EQ(TicksUntilPause(), 36);
    return f;
  }
};

// Checks the place and names of the items once, then walks one window through the states of a run
// and checks both menus after each step.
TEST_F(SaveItems, ComeLastInBothMenusAndFollowTheScreenAndTheRun) {
  TForm1& f = Open();
  const struct {
    QMenu* menu;
    QAction* separator;
    QAction* results;
    QAction* picture;
  } menus[] = {
      {W(f).Symulacja1, Item(f, "N11"), Item(f, "Zapiszwyniki1"), Item(f, "Zapiszobraz1")},
      {W(f).PopupMenu1, Item(f, "N12"), Item(f, "Zapiszwyniki2"), Item(f, "Zapiszobraz2")}};
  for (const auto& m : menus) {
    const QList<QAction*> actions = m.menu->actions();
    // Guards the mid() below, whose start would be negative in a menu with fewer than three
    // actions.
    ASSERT_GE(actions.size(), 3);
    EXPECT_EQ(actions.mid(actions.size() - 3), QList<QAction*>({m.separator, m.results, m.picture}))
        << m.menu->objectName().toStdString();
    EXPECT_TRUE(m.separator->isSeparator());
    EXPECT_EQ(m.results->text(), "Zapisz wyniki...");
    EXPECT_EQ(m.picture->text(), "Zapisz obraz...");
  }
  // `shown` is expected of the separator and both items alike, `results` only of the results item.
  // The picture item has no parameter of its own: it must be enabled whenever it is shown, since a
  // screen can be saved before the run has made a step.
  auto expect = [&](const char* when, bool shown, bool results) {
    SCOPED_TRACE(when);
    for (const auto& m : menus) {
      for (QAction* a : {m.separator, m.results, m.picture})
        EXPECT_EQ(a->isVisible(), shown) << a->objectName().toStdString();
      if (!shown)
        continue;  // Qt counts a hidden item as disabled
      EXPECT_EQ(m.results->isEnabled(), results) << m.results->objectName().toStdString();
      EXPECT_TRUE(m.picture->isEnabled()) << m.picture->objectName().toStdString();
    }
  };
  expect("start-up", false, false);
  Item(f, "Zestawy2")->trigger();
  DoubleClickRow(W(f).ListBox1, 0);
  expect("a chain chosen", true, false);
  Item(f, "Start1")->trigger();
  expect("Start", true, false);
  Tick(f);
  expect("the first step", true, true);
  // The two ends of a run differ: after Koniec1 the screen and the saved samples stay available,
  // while Koniec2 below takes the items away altogether.
  Item(f, "Koniec1")->trigger();
  expect("Stop", true, true);
  // A new Start disables the results item again until its own first tick, so the finished run
  // before it no longer counts.
  Item(f, "Start1")->trigger();
  expect("Start again", true, false);
  Tick(f);
  Item(f, "Koniec2")->trigger();
  expect("Koniec", false, false);
  Item(f, "Zestawy2")->trigger();
  DoubleClickRow(W(f).ListBox1, 0);
  expect("the next chain", true, false);
}

// Reads the saved table back and compares it with the history in memory, field by field, and the
// parent's theory column with a formula written out here.
TEST_F(SaveItems, ResultsHoldTheWholeRunRowByRow) {
  TForm1& f = PausedRun();
  const std::string proposed = QDir::current().absoluteFilePath("Wyniki.csv").toStdString();
  BoxAnswerer boxes;
  FileDialogAnswerer dialog("Wyniki.csv");
  Item(f, "Zapiszwyniki2")->trigger();  // the context twin does what the main item does
  AnswerDialogs();
  ASSERT_EQ(dialog.seen, 1);
  EXPECT_EQ(dialog.title, "Zapisz wyniki");
  EXPECT_EQ(dialog.proposed.toStdString(), proposed);
  EXPECT_TRUE(dialog.ownDialog);
  EXPECT_TRUE(boxes.texts.empty());

  const std::string bytes = ReadBytes("Wyniki.csv");
  // The UTF-8 byte order mark. It is cut off before splitting, or it would stick to the first
  // column's name.
  ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  std::vector<std::string> lines = Split(bytes.substr(3), "\r\n");
  ASSERT_EQ(lines.back(), "") << "the last line ends with CR LF too";
  lines.pop_back();
  ASSERT_EQ(lines.size(), 1u + 37u) << "header, then samples 0 to 36";
  // Names and unit from the Windows-1250 catalogue, in UTF-8 ("Ołów").
  EXPECT_EQ(lines[0],
            "Czas [min.];Polon Po218;O\xC5\x82\xC3\xB3w Pb214;Bizmut Bi214;Dalsze;"
            "Polon Po218 (teoria);O\xC5\x82\xC3\xB3w Pb214 (teoria);Bizmut Bi214 (teoria);"
            "Dalsze (teoria)");
  // At time zero the theory equals the counts: all 3400 atoms are the parent's. Counts are whole
  // numbers, theory has a decimal comma and three places.
  EXPECT_EQ(lines[1], "0;3400;0;0;0;3400,000;0,000;0,000;0,000");
  for (std::size_t i = 0; i <= 36; ++i) {
    SCOPED_TRACE("sample " + std::to_string(i));
    const std::string& line = lines[1 + i];
    // The text was split at CR LF pairs, so a lone CR or LF would still be inside a line here.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    const std::vector<std::string> fields = Split(line, ";");
    // One time, four counts in fields 1 to 4 and four theory values in fields 5 to 8, which is
    // where the offsets below come from.
    ASSERT_EQ(fields.size(), 9u) << line;
    const Sample& s = f.lesson().Sim().History[i];
    EXPECT_EQ(fields[0], FloatText(s.Time));
    // Computed by the program's own function, so this comparison tests the writing of the values.
    // The law itself is tested on the parent's column below.
    const auto theory = ExpectedCounts(f.lesson().Sim().SpeciesTable, s.Time);
    for (std::size_t k = 0; k < MaxSpecies; ++k) {
      EXPECT_EQ(fields[1 + k], std::to_string(s.Counts[k])) << "species " << k;
      EXPECT_EQ(fields[5 + k], FixedText(theory[k], 3)) << "species " << k;
    }
    // The parent's column on its own: 3400 exp(-0.693 t / 3.05), to three decimals.
    std::string parent = fields[5];
    // stold reads a decimal point in the "C" locale and would stop at the comma, losing the three
    // decimals.
    parent[parent.find(',')] = '.';
    const long double law = 3400 * std::exp(-0.693L * s.Time / 3.05L);
    // Rounding to three decimals may move a value by half of the last place, 0.0005; the rest is
    // slack for floating point. At t = 3.05 the law gives 3400 exp(-0.693), written 1700,250 and
    // not 1700,000, because 0.693 is a rounded ln 2.
    EXPECT_LE(std::fabs(std::stold(parent) - law), 0.0005L + 1e-9L) << fields[5];
  }
}

TEST_F(SaveItems, CancelledDialogWritesNothingAndTheRunGoesOnBehindIt) {
  const RealTicks real;  // the run's own timer, behind the open dialog
  TForm1& f = OpenOnDefaultChain();
  Item(f, "Start1")->trigger();
  Tick(f);
  // Taken with the run already going, so whatever is in the folder by now is not put down to the
  // dialogs.
  const QStringList before = FolderEntries();
  for (QAction* item : {Item(f, "Zapiszwyniki1"), Item(f, "Zapiszobraz1")}) {
    SCOPED_TRACE(item->objectName().toStdString());
    // Read anew for each item, as the run has moved on during the dialog before.
    const int step = f.lesson().Sim().StepIndex;
    BoxAnswerer boxes;
    FileDialogAnswerer dialog("");
    item->trigger();
    ASSERT_NE(qobject_cast<QFileDialog*>(OpenDialog()), nullptr);
    // Half a minute, for a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.lesson().Sim().StepIndex >= step + 2; }, 30000))
        << "the timer ticked while the dialog was open";
    // Looked up again after the wait: the steps count only if the dialog was still open when they
    // had been made.
    ASSERT_NE(qobject_cast<QFileDialog*>(OpenDialog()), nullptr);
    AnswerDialogs();
    EXPECT_EQ(dialog.seen, 1);
    EXPECT_TRUE(Ticks(f).Active());
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(FolderEntries(), before);
  }
}

// The dialog does not wait in an event loop of its own: the command returns
// with it open and nothing written, the run ticks on, and the answer writes what
// the command took at the click.
TEST_F(SaveItems, EachSaveReturnsWithItsDialogOpenAndWritesOnTheAnswer) {
  TForm1& f = OpenOnDefaultChain();
  Item(f, "Start1")->trigger();
  // Three steps, so the first save has samples 0 to 3 to write.
  for (int i = 0; i < 3; ++i)
    Tick(f);
  const struct {
    QAction* item;
    const char* title;
    const char* file;
  } cases[] = {{Item(f, "Zapiszwyniki1"), "Zapisz wyniki", "Wyniki.csv"},
               {Item(f, "Zapiszobraz1"), "Zapisz obraz", "Kalvor.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const int step = f.lesson().Sim().StepIndex;
    const QStringList before = FolderEntries();
    BoxAnswerer boxes;
    FileDialogAnswerer dialog(c.file);
    c.item->trigger();
    auto* open = qobject_cast<QFileDialog*>(OpenDialog());
    // Fatal, because the title is read through this pointer next.
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->windowTitle(), c.title);
    EXPECT_EQ(FolderEntries(), before) << "nothing written before the answer";
    // These steps come after the click and must not appear in the saved table.
    Tick(f);
    Tick(f);
    EXPECT_EQ(f.lesson().Sim().StepIndex, step + 2) << "the run goes on behind the dialog";

    EXPECT_EQ(AnswerDialogs(), 1);
    EXPECT_EQ(dialog.seen, 1);
    EXPECT_TRUE(boxes.texts.empty());
    EXPECT_EQ(OpenDialog(), nullptr);
    // Enough for the picture here; its pixels are compared in the last test.
    EXPECT_TRUE(QFileInfo(c.file).size() > 0);
    if (c.item == Item(f, "Zapiszwyniki1")) {
      // At the first save step is 3, so the file splits into a header, four samples and the empty
      // piece after the last line end: 6. A table taken at the answer would hold the two later
      // steps as well and give 8.
      const std::vector<std::string> lines = Split(ReadBytes(c.file), "\r\n");
      EXPECT_EQ(lines.size(), 1u + static_cast<std::size_t>(step) + 1u + 1u)
          << "the header and the samples up to the click, then the last line's end";
    }
  }
}

// Qt's dialog would ask before replacing a file in an event loop of its own;
// the program's asks the same question without one, and only Yes replaces.
TEST_F(SaveItems, AnExistingFileIsReplacedOnlyAfterYes) {
  TForm1& f = PausedRun();
  const std::string old = "stare wyniki";
  const struct {
    const char* name;
    QMessageBox::StandardButton answer;
    bool replaced;
  } cases[] = {{"No", QMessageBox::No, false}, {"Yes", QMessageBox::Yes, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Put back for each case, so that the second does not depend on what the first left.
    WriteBytes("Wyniki.csv", old);
    BoxAnswerer boxes{c.answer};
    FileDialogAnswerer dialog("Wyniki.csv");
    Item(f, "Zapiszwyniki1")->trigger();
    // Answers the file dialog alone and leaves the question open, so that it can be examined
    // before it gets its own answer.
    ASSERT_TRUE(AnswerOneDialog());  // the name, and Save

    auto* question = qobject_cast<QMessageBox*>(OpenDialog());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->icon(), QMessageBox::Warning);
    EXPECT_EQ(question->windowTitle(), "Zapisz wyniki");
    // The expected text is looked up under Qt's own context, so it follows the translation in
    // force. The file is named without its folder.
    EXPECT_EQ(question->text(), QCoreApplication::translate(
                                    "QFileDialog", "%1 already exists.\nDo you want to replace it?")
                                    .arg("Wyniki.csv"));
    EXPECT_EQ(question->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // Pressing Enter without reading must keep the old file, hence No as the default.
    EXPECT_EQ(static_cast<QAbstractButton*>(question->defaultButton()),
              question->button(QMessageBox::No));
    EXPECT_EQ(ReadBytes("Wyniki.csv"), old) << "nothing written before the answer";

    ASSERT_TRUE(AnswerOneDialog());
    if (c.replaced) {
      EXPECT_EQ(OpenDialog(), nullptr);
      EXPECT_EQ(ReadBytes("Wyniki.csv").substr(0, 3), "\xEF\xBB\xBF");
    } else {
      EXPECT_NE(qobject_cast<QFileDialog*>(OpenDialog()), nullptr) << "back to the dialog";
      EXPECT_EQ(ReadBytes("Wyniki.csv"), old);
      // After No the file dialog is open once more and has to be dealt with before the next case;
      // the old contents must survive that too.
      AnswerDialogs();
      EXPECT_EQ(dialog.stuck, 1);
      EXPECT_EQ(ReadBytes("Wyniki.csv"), old);
    }
    EXPECT_EQ(boxes.unexpected, 0);
  }
}

TEST_F(SaveItems, FailedWriteShowsTheErrorBox) {
  TForm1& f = PausedRun();
  const QStringList before = FolderEntries();
  for (QAction* item : {Item(f, "Zapiszwyniki1"), Item(f, "Zapiszobraz1")}) {
    SCOPED_TRACE(item->objectName().toStdString());
    BoxAnswerer boxes{QMessageBox::Ok};
    // The listing compared at the end includes folders, so it would also show if the save had
    // created this one.
    FileDialogAnswerer dialog("brak/plik");  // a folder that does not exist
    item->trigger();
    AnswerDialogs();
    EXPECT_EQ(dialog.seen, 1);
    // Fatal, since the first title and text are read by index below.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.titles[0], "Kalvor");
    // The folder that is not there, as the dialog named the file in it.
    EXPECT_TRUE(boxes.texts[0].startsWith(U("Nie zapisano pliku „")))
        << boxes.texts[0].toStdString();
    EXPECT_TRUE(boxes.texts[0].contains(U("brak/plik")));
    EXPECT_TRUE(boxes.texts[0].contains(U(": nie ma takiego pliku ani folderu. Plik „")));
    EXPECT_EQ(FolderEntries(), before);
  }
  EXPECT_TRUE(Item(f, "Dalej1")->isVisible()) << "the run stays paused";
}

// Also run with QT_SCALE_FACTOR=2, where the picture has twice the pixels.
TEST_F(SaveItems, PictureIsTheSimulationScreenAtItsPixelRatio) {
  TForm1& f = PausedRun();
  Item(f, "Logarytmiczny1")->trigger();
  Item(f, "Regresjaliniowa2")->trigger();
  QCoreApplication::processEvents();
  BoxAnswerer boxes;
  FileDialogAnswerer dialog("wykres");  // the suffix is added
  Item(f, "Zapiszobraz1")->trigger();
  AnswerDialogs();
  ASSERT_EQ(dialog.seen, 1);
  EXPECT_EQ(dialog.title, "Zapisz obraz");
  EXPECT_EQ(dialog.proposed, QDir::current().absoluteFilePath("Kalvor.png"));
  EXPECT_TRUE(boxes.texts.empty());

  EXPECT_TRUE(ReadBytes("wykres.png").starts_with("\x89PNG\r\n\x1A\n"));
  QImageReader reader("wykres.png", "png");
  const QImage png = reader.read();
  ASSERT_FALSE(png.isNull()) << reader.errorString().toStdString();
  const qreal ratio = W(f).WindowCanvas->devicePixelRatioF();
  if (const char* scale = std::getenv("QT_SCALE_FACTOR")) {
    EXPECT_EQ(ratio, std::atof(scale));
  }
  // The client area only: the menu bar above it is not part of the picture.
  EXPECT_EQ(png.size(), W(f).WindowCanvas->size() * ratio);

  auto pixel = [&](int x, int y) {
    return png.pixelColor(static_cast<int>((x + 0.5) * ratio), static_cast<int>((y + 0.5) * ratio));
  };
  int wrong = 0;
  for (int r = 0; r < GridRows; ++r) {
    for (int c = 0; c < GridPositions; ++c) {
      // Square (row r, position c) covers 7(r+1)+2 .. 7(r+1)+6 across, 7(c+1)+2 .. down.
      for (const auto& [dx, dy] : {std::pair{0, 0}, {4, 4}, {2, 2}}) {
        if (pixel(7 * (r + 1) + 2 + dx, 7 * (c + 1) + 2 + dy) !=
            ToQColor(f.lesson().Sim().AtomGrid[r][c]))
          ++wrong;
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels of the grid's squares in the wrong colour";
  // Between the squares: the window's background.
  const QColor face = ToQColor(ColoursOf(f.palette()).Face);
  EXPECT_EQ(pixel(7 + 1, 7 + 1), face);

  // The chart as its canvas holds it, every pixel: the canvas is in the
  // screen's own pixels, so the picture holds it one to one.
  const QPoint chart = W(f).PaintBox1->pos() * ratio;
  const Canvas& canvas = W(f).PaintBox1->canvas();
  EXPECT_EQ(QSize(canvas.Width(), canvas.Height()), W(f).PaintBox1->size() * ratio);
  wrong = 0;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      if (png.pixelColor(chart.x() + x, chart.y() + y) != ToQColor(canvas.PixelAt(x, y)))
        ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels of the chart that differ from its canvas";
  // A label drawn over the window: the time label is not background throughout.
  const QRect time = W(f).p9->geometry();
  int ink = 0;
  for (int y = time.top(); y <= time.bottom(); ++y)
    for (int x = time.left(); x <= time.right(); ++x)
      ink += pixel(x, y) != face;
  EXPECT_GT(ink, 20) << "the time label's text";
}

}  // namespace
}  // namespace kalvor
