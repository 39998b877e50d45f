/*
 * Exercises the text window and its editor against real files in a fresh folder: opening, editing,
 * saving on close, switching texts, quitting, keys, layout and a change of language. A typical
 * test writes the files, opens the window with ShowTextFile, edits through Type, queues answers in
 * boxes_ and lets AnswerDialogs deliver them, then compares the bytes on disk, the window and the
 * boxes recorded in boxes_.seen. The window is shared state reached through Form2(), which is null
 * once it has closed, so the loops that open it also close it before their next case. Deletion of
 * a closed window is deferred, and ReleaseClosedWindows carries it out where a test depends on it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextCursor>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Unit2.h"
#include "language.h"
#include "support.h"

namespace kalvor {
namespace {

// Edits through a cursor of its own on the document, so no key events are sent and the editor's
// own key handling plays no part. The default position 0 puts the text at the very front, which is
// why the expected results read "zmiana " + Opis. A window must be open, because Form2() is
// dereferenced unchecked, and the position must lie inside the document.
void Type(const QString& text, int position = 0) {
  QTextCursor cursor(Form2()->Memo1->document());
  cursor.setPosition(position);
  cursor.insertText(text);
}

// The null receiver with the DeferredDelete type delivers the pending deletions of all objects at
// once. The tests run no event loop that would return to do this by itself, so a QPointer to a
// closed window is sure to be null only after this call.
void ReleaseClosedWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The Polish wording of the save question, compared whole with the text of the box. The test that
// switches to Ukrainian compares with that language's wording instead.
const QString Question = QStringLiteral("Zaszły zmiany, zapisać?");

class TextWindowTest : public InFreshFolder {
 protected:
  // The order matters: an edited window left by the test asks its question on closing, so No is
  // queued first, and the window has to go before the base class ends its part. The count of
  // unexpected boxes is read last, so that boxes raised during this clean-up count too. If the
  // window was unedited, the queued No stays unused and goes with the fixture, which gtest builds
  // anew for each test.
  void TearDown() override {
    if (Form2()) {
      boxes_.Expect(QMessageBox::No);
      Form2()->close();
      AnswerDialogs();
    }
    ReleaseClosedWindows();
    InFreshFolder::TearDown();
    EXPECT_EQ(boxes_.unexpected, 0) << "a message box nobody expected";
  }

  // Returns void because the ASSERT macros of gtest can only be used in such functions. A file
  // must have been written first, or ShowTextFile gives the missing file warning and opens no
  // window.
  void Open(TextFile which) {
    ShowTextFile(which);
    ASSERT_NE(Form2(), nullptr);
  }

  // Holds the queue of answers and the record of boxes shown. Tests that loop over cases clear
  // boxes_.seen, so that index 0 is the first box of the current case.
  BoxAnswerer boxes_;
};

// Written with CR LF because these are the bytes on disk; the editor gives the same text back with
// "\n". The edit "zmiana " is plain ASCII, so adding it in front gives the exact bytes expected
// after a save.
const std::string Opis = "Opis: prawo rozpadu\r\n";
const std::string Zadania = "Zadanie 1\r\n";

TEST_F(TextWindowTest, OpensTheFileWithItsCaptionAndUnmodified) {
  WriteBytes(OpisFile, Opis);
  WriteBytes(ZadaniaFile, Zadania);
  struct Case {
    TextFile which;
    QString caption;
    QString text;
  } cases[] = {{TextFile::Opis, "Kalvor - Opis", "Opis: prawo rozpadu\n"},
               {TextFile::Zadania, "Kalvor - Zadania", "Zadanie 1\n"}};
  // Both files exist throughout, so the caption and the text together show that the right one was
  // loaded. Closing an unedited window asks nothing, which the empty boxes_.seen after the loop
  // confirms for both cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    Open(c.which);
    EXPECT_TRUE(TextWindowOpen());
    EXPECT_EQ(Form2()->windowTitle(), c.caption);
    EXPECT_EQ(Form2()->Memo1->toPlainText(), c.text);
    EXPECT_TRUE(Form2()->isVisible());
    EXPECT_FALSE(TextModified());
    Form2()->close();
    EXPECT_FALSE(TextWindowOpen());
  }
  EXPECT_TRUE(boxes_.seen.empty());
}

TEST_F(TextWindowTest, CloseWithNoLeavesTheFileAndReleasesTheWindow) {
  WriteBytes(OpisFile, Opis);
  Open(TextFile::Opis);
  Type("zmiana ");
  EXPECT_TRUE(TextModified());
  // A QPointer turns null when the window is deleted, so it can still be tested after the close,
  // where a plain pointer would dangle.
  QPointer<TForm2> window = Form2();

  boxes_.Expect(QMessageBox::No);
  window->close();
  AnswerDialogs();

  ASSERT_EQ(boxes_.seen.size(), 1u);
  const SeenBox& box = boxes_.seen[0];
  EXPECT_EQ(box.icon, QMessageBox::Question);
  EXPECT_EQ(box.title, "Confirm");
  EXPECT_EQ(box.text, Question);
  EXPECT_EQ(box.buttons, QStringList({"&Yes", "&No"}));
  EXPECT_EQ(box.defaultButton, "&Yes");
  EXPECT_EQ(box.escapeButton, "&No");
  EXPECT_EQ(ReadBytes(OpisFile), Opis);
  EXPECT_FALSE(TextWindowOpen());
  // Form2() must stop naming the window before the deferred deletion is delivered by hand, so code
  // that runs in between can't reach a window that is on its way out.
  EXPECT_EQ(Form2(), nullptr);
  ReleaseClosedWindows();
  EXPECT_TRUE(window.isNull());
}

TEST_F(TextWindowTest, CloseWithYesSavesTheTextAsTheEditorHoldsIt) {
  // The expected bytes follow one rule: each line end, whatever its kind, is saved as CR LF, and
  // none is added at the end. In "a\r\n\r\nb\n\rc" the ends are CR LF, CR LF, LF and CR, so the
  // lines are a, empty, b, empty and c, saved as "Xa\r\n\r\nb\r\n\r\nc". LF followed by CR
  // therefore counts as two ends. The X shows that the file was really written again.
  struct Case {
    const char* name;
    TextFile which;
    std::string file;
    std::string saved;
  } cases[] = {
      {"CR LF, final line end", TextFile::Opis, "Linia 1\r\nLinia 2\r\n",
       "XLinia 1\r\nLinia 2\r\n"},
      {"no final line end", TextFile::Opis, "Linia 1\r\nLinia 2", "XLinia 1\r\nLinia 2"},
      {"LF file", TextFile::Zadania, "a\nb\n", "Xa\r\nb\r\n"},
      {"lone CR", TextFile::Zadania, "a\rb", "Xa\r\nb"},
      {"mixed and empty lines", TextFile::Opis, "a\r\n\r\nb\n\rc", "Xa\r\n\r\nb\r\n\r\nc"},
      {"empty file", TextFile::Zadania, "", "X"},
      // "Zażółć gęślą jaźń ŻÓŁĆ ĄĘŚŹŃ" with a no-break space, in Windows-1250
      {"Polish letters", TextFile::Opis,
       "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\xA0\xAF\xD3\xA3\xC6 \xA5\xCA\x8C\x8F\xD1\r\n",
       "XZa\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\xA0\xAF\xD3\xA3\xC6 "
       "\xA5\xCA\x8C\x8F\xD1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both files start with the same bytes, so a save to the wrong one shows up as an X in the
    // file that should be untouched.
    WriteBytes(OpisFile, c.file);
    WriteBytes(ZadaniaFile, c.file);
    const char* target = c.which == TextFile::Opis ? OpisFile : ZadaniaFile;
    const char* other = c.which == TextFile::Opis ? ZadaniaFile : OpisFile;
    Open(c.which);
    Type("X");

    boxes_.Expect(QMessageBox::Yes);
    Form2()->close();
    AnswerDialogs();

    // Nothing pending means that the queued Yes was used, so the question was really asked.
    EXPECT_EQ(boxes_.Pending(), 0u);
    EXPECT_FALSE(TextWindowOpen());
    EXPECT_EQ(ReadBytes(target), c.saved);
    EXPECT_EQ(ReadBytes(other), c.file) << "the caption chooses the file";
  }
}

TEST_F(TextWindowTest, PolishLettersReachTheEditor) {
  // The literal is split before the "d" because a hex escape takes in every hex digit that
  // follows: "\xF3d" would be read as one number too large for a char. The bytes \x9C and \x9F are
  // ś and ź in Windows-1250 but control codes in ISO 8859-2, so the test also tells these two
  // encodings apart.
  WriteBytes(OpisFile,
             "\xA3\xF3"
             "d\x9F \xBF\xF3\xB3w \x9C\x9F\xEA");
  Open(TextFile::Opis);
  EXPECT_EQ(Form2()->Memo1->toPlainText(), QStringLiteral("Łódź żółw śźę"));
}

TEST_F(TextWindowTest, TheMissingFileWarningChangesNothing) {
  struct Case {
    TextFile which;
    QString text;
  } cases[] = {{TextFile::Opis, "Brak pliku opis.txt"},
               {TextFile::Zadania, "Brak pliku zadania.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // The record would otherwise still hold the warning of the previous case, and the size check
    // below would see two boxes.
    boxes_.seen.clear();
    boxes_.Expect(QMessageBox::Ok);
    ShowTextFile(c.which);
    AnswerDialogs();
    ASSERT_EQ(boxes_.seen.size(), 1u);
    const SeenBox& box = boxes_.seen[0];
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.title, "Warning");
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.buttons, QStringList({"OK"}));
    EXPECT_FALSE(TextWindowOpen());
    // The list of top-level widgets includes hidden ones, so a window that was created but never
    // shown would be found as well.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      EXPECT_EQ(qobject_cast<TForm2*>(w), nullptr) << "no window was made";
    }
  }
  // Neither the lookup nor the warning may create a file, so the folder must still be empty.
  EXPECT_TRUE(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(TextWindowTest, TheWarningLeavesAnOpenWindowAndItsEdits) {
  WriteBytes(OpisFile, Opis);
  Open(TextFile::Opis);
  Type("zmiana ");
  boxes_.Expect(QMessageBox::Ok);
  // The missing file has to be noticed before the save question is raised. Only Ok is queued, and
  // the edits, the caption and the modified state must come through unchanged.
  ShowTextFile(TextFile::Zadania);
  AnswerDialogs();
  ASSERT_EQ(boxes_.seen.size(), 1u) << "only the warning, no save question";
  EXPECT_EQ(boxes_.seen[0].text, "Brak pliku zadania.txt");
  EXPECT_EQ(Form2()->windowTitle(), "Kalvor - Opis");
  EXPECT_EQ(Form2()->Memo1->toPlainText(), "zmiana Opis: prawo rozpadu\n");
  EXPECT_TRUE(TextModified());
}

// Mend: switching texts asks about the edits first.
TEST_F(TextWindowTest, SwitchingTextsAsksAndSavesToTheFileTheEditsCameFrom) {
  // The "same file" cases show that asking for the text already open loads it again from disk:
  // after No the edit is gone from the editor, while after Yes it is shown because it was saved
  // before the reload. In the "other file" cases the edit must land in opis.txt, and zadania.txt
  // keeps its bytes whatever the answer.
  struct Case {
    const char* name;
    QMessageBox::StandardButton answer;
    TextFile next;
    std::string opisAfter;
    QString caption;
    QString shown;
  } cases[] = {
      {"other file, No", QMessageBox::No, TextFile::Zadania, Opis, "Kalvor - Zadania",
       "Zadanie 1\n"},
      {"other file, Yes", QMessageBox::Yes, TextFile::Zadania, "zmiana " + Opis, "Kalvor - Zadania",
       "Zadanie 1\n"},
      {"same file, No", QMessageBox::No, TextFile::Opis, Opis, "Kalvor - Opis",
       "Opis: prawo rozpadu\n"},
      {"same file, Yes", QMessageBox::Yes, TextFile::Opis, "zmiana " + Opis, "Kalvor - Opis",
       "zmiana Opis: prawo rozpadu\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(OpisFile, Opis);
    WriteBytes(ZadaniaFile, Zadania);
    boxes_.seen.clear();
    Open(TextFile::Opis);
    TForm2* window = Form2();
    Type("zmiana ");

    boxes_.Expect(c.answer);
    ShowTextFile(c.next);
    AnswerDialogs();

    ASSERT_EQ(boxes_.seen.size(), 1u);
    EXPECT_EQ(boxes_.seen[0].text, Question);
    EXPECT_EQ(ReadBytes(OpisFile), c.opisAfter);
    EXPECT_EQ(ReadBytes(ZadaniaFile), Zadania);
    // The switch reuses the window, so a pointer taken before it stays good.
    EXPECT_EQ(Form2(), window);
    EXPECT_EQ(Form2()->windowTitle(), c.caption);
    EXPECT_EQ(Form2()->Memo1->toPlainText(), c.shown);
    EXPECT_FALSE(TextModified());
    Form2()->close();
    AnswerDialogs();
    EXPECT_EQ(boxes_.seen.size(), 1u) << "the reloaded text closes without a question";
  }
}

TEST_F(TextWindowTest, SwitchingWithoutEditsAsksNothing) {
  WriteBytes(OpisFile, Opis);
  WriteBytes(ZadaniaFile, Zadania);
  Open(TextFile::Opis);
  // Both files exist and nothing was typed, so the new text must replace the old one without a
  // box.
  ShowTextFile(TextFile::Zadania);
  AnswerDialogs();
  EXPECT_TRUE(boxes_.seen.empty());
  EXPECT_EQ(Form2()->Memo1->toPlainText(), "Zadanie 1\n");
}

// Mend: a failed save keeps the edits, the window and the question.
TEST_F(TextWindowTest, AFailedSaveOnCloseKeepsTheEditsAndAsksAgain) {
  WriteBytes(OpisFile, Opis);
  Open(TextFile::Opis);
  Type("zmiana ");
  // A directory with the file's name makes the save fail, since a file can't be written over it.
  // Unlike a change of permissions, this also works for an account that may write anywhere. The
  // text stays in the editor, because the file was read before the exchange.
  std::filesystem::remove(OpisFile);
  std::filesystem::create_directory(OpisFile);

  // Answers are used in the order queued: Yes goes to the question, then Ok to the error box that
  // the failed save brings up.
  boxes_.Expect(QMessageBox::Yes);
  boxes_.Expect(QMessageBox::Ok);
  Form2()->close();
  AnswerDialogs();

  ASSERT_EQ(boxes_.seen.size(), 2u);
  EXPECT_EQ(boxes_.seen[1].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes_.seen[1].title, "Kalvor");
  EXPECT_EQ(boxes_.seen[1].text,
            U("Nie zapisano pliku „opis.txt”: odmowa dostępu. Plik „opis.txt” nie powstał. "
              "Sprawdź, czy w tym folderze wolno zapisywać, albo zapisz plik w innym folderze."));
  ASSERT_TRUE(TextWindowOpen());
  EXPECT_TRUE(Form2()->isVisible());
  EXPECT_TRUE(TextModified());
  EXPECT_EQ(Form2()->Memo1->toPlainText(), "zmiana Opis: prawo rozpadu\n");
  EXPECT_TRUE(std::filesystem::is_directory(OpisFile));
  // Hidden entries are listed too, so that a temporary file with a hidden name would be noticed.
  // The one entry expected is the directory made above.
  EXPECT_EQ(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList({"opis.txt"}))
      << "no temporary file left behind";

  boxes_.Expect(QMessageBox::No);
  Form2()->close();
  AnswerDialogs();
  // The record was not cleared, so this third box is the question again: the edits still count as
  // unsaved after the failure.
  EXPECT_EQ(boxes_.seen.size(), 3u);
  EXPECT_EQ(boxes_.seen[2].text, Question);
  EXPECT_FALSE(TextWindowOpen());
}

TEST_F(TextWindowTest, AFailedSaveStopsTheSwitch) {
  WriteBytes(OpisFile, Opis);
  WriteBytes(ZadaniaFile, Zadania);
  Open(TextFile::Opis);
  Type("zmiana ");
  std::filesystem::remove(OpisFile);
  std::filesystem::create_directory(OpisFile);

  // The other file exists and could be loaded, so it is the failed save alone that keeps the old
  // text, its caption and the edits in place.
  boxes_.Expect(QMessageBox::Yes);
  boxes_.Expect(QMessageBox::Ok);
  ShowTextFile(TextFile::Zadania);
  AnswerDialogs();

  ASSERT_EQ(boxes_.seen.size(), 2u);
  EXPECT_EQ(boxes_.seen[1].text,
            U("Nie zapisano pliku „opis.txt”: odmowa dostępu. Plik „opis.txt” nie powstał. "
              "Sprawdź, czy w tym folderze wolno zapisywać, albo zapisz plik w innym folderze."));
  EXPECT_EQ(Form2()->windowTitle(), "Kalvor - Opis");
  EXPECT_EQ(Form2()->Memo1->toPlainText(), "zmiana Opis: prawo rozpadu\n");
  EXPECT_TRUE(TextModified());
}

// Mend: ending the program asks about the edits.
TEST_F(TextWindowTest, QuitWithoutWindowOrEditsAsksNothing) {
  int again = 0;
  // The callback is for an answer that comes later. When the call can return true at once it must
  // not run, or the program would be told to end twice.
  EXPECT_TRUE(TextWindowAllowsQuit([&] { ++again; }));
  WriteBytes(OpisFile, Opis);
  Open(TextFile::Opis);
  // This call is more than a query: with an unedited window open it also closes that window.
  EXPECT_TRUE(TextWindowAllowsQuit([&] { ++again; }));
  EXPECT_FALSE(TextWindowOpen()) << "the window goes with the program";
  EXPECT_EQ(OpenDialog(), nullptr);
  EXPECT_EQ(again, 0) << "nothing to close again: the program ends at once";
}

TEST_F(TextWindowTest, QuitWithEditsAsks) {
  struct Case {
    const char* name;
    QMessageBox::StandardButton answer;
    std::string opisAfter;
  } cases[] = {{"No discards", QMessageBox::No, Opis},
               {"Yes saves", QMessageBox::Yes, "zmiana " + Opis}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(OpisFile, Opis);
    boxes_.seen.clear();
    Open(TextFile::Opis);
    Type("zmiana ");
    boxes_.Expect(c.answer);
    // The lambda refers to this counter and is kept until the question is answered, so the counter
    // has to live past AnswerDialogs.
    int again = 0;
    // The question is open when the call returns: nothing is decided yet.
    EXPECT_FALSE(TextWindowAllowsQuit([&] { ++again; }));
    EXPECT_EQ(OpenBox().text, Question);
    EXPECT_EQ(ReadBytes(OpisFile), Opis);
    EXPECT_TRUE(TextWindowOpen());
    EXPECT_TRUE(TextModified());
    EXPECT_EQ(again, 0);

    AnswerDialogs();
    // Once answered, quitting closes the window, and that close must not raise the question a
    // second time.
    ASSERT_EQ(boxes_.seen.size(), 1u) << "one question, none from the closing window";
    EXPECT_EQ(boxes_.seen[0].text, Question);
    EXPECT_EQ(ReadBytes(OpisFile), c.opisAfter);
    EXPECT_FALSE(TextWindowOpen());
    EXPECT_EQ(again, 1) << "the answer lets the program end";
  }
}

TEST_F(TextWindowTest, QuitWithAFailingSaveKeepsTheProgramAndTheEdits) {
  WriteBytes(OpisFile, Opis);
  Open(TextFile::Opis);
  Type("zmiana ");
  std::filesystem::remove(OpisFile);
  std::filesystem::create_directory(OpisFile);
  boxes_.Expect(QMessageBox::Yes);
  boxes_.Expect(QMessageBox::Ok);
  int again = 0;
  // The callback is handed over here but must be dropped when the save fails: calling it would end
  // the program and lose the edits.
  EXPECT_FALSE(TextWindowAllowsQuit([&] { ++again; }));
  AnswerDialogs();
  EXPECT_EQ(again, 0) << "the program stays";
  ASSERT_EQ(boxes_.seen.size(), 2u);
  EXPECT_EQ(boxes_.seen[1].text,
            U("Nie zapisano pliku „opis.txt”: odmowa dostępu. Plik „opis.txt” nie powstał. "
              "Sprawdź, czy w tym folderze wolno zapisywać, albo zapisz plik w innym folderze."));
  ASSERT_TRUE(TextWindowOpen());
  EXPECT_TRUE(TextModified());
  EXPECT_EQ(Form2()->Memo1->toPlainText(), "zmiana Opis: prawo rozpadu\n");
}

// No question waits in an event loop of its own: each command returns with the
// question open and nothing done, and only the answer saves, switches or closes.
TEST_F(TextWindowTest, EachCommandReturnsWithTheQuestionOpenAndTheAnswerDoesTheRest) {
  // Declared outside the table because the lambda of the last case refers to it; the loop sets it
  // back to 0 for each case.
  int again = 0;
  // The outcome columns apply after Yes. The caption is compared only when the window stays open,
  // so it is left empty in the other cases.
  const struct {
    const char* name;
    std::function<void()> command;
    bool openAfter;
    QString captionAfter;
    int againAfter;
  } cases[] = {
      {"closing the window", [] { Form2()->close(); }, false, "", 0},
      {"switching texts", [] { ShowTextFile(TextFile::Zadania); }, true, "Kalvor - Zadania", 0},
      {"ending the program", [&] { EXPECT_FALSE(TextWindowAllowsQuit([&] { ++again; })); }, false,
       "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(OpisFile, Opis);
    WriteBytes(ZadaniaFile, Zadania);
    boxes_.seen.clear();
    again = 0;
    Open(TextFile::Opis);
    QPointer<TForm2> window = Form2();
    Type("zmiana ");

    c.command();
    // Delivers deferred deletions before the checks, so that a window closed too early would
    // really be gone and the QPointer below would be null.
    ReleaseClosedWindows();
    // Looks at the open box without answering it, which is why boxes_.seen must still be empty.
    const SeenBox open = OpenBox();
    EXPECT_EQ(open.text, Question);
    EXPECT_EQ(open.defaultButton, "&Yes");
    EXPECT_TRUE(boxes_.seen.empty()) << "nobody has answered yet";
    EXPECT_EQ(ReadBytes(OpisFile), Opis) << "nothing saved before the answer";
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(Form2(), window.data());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Kalvor - Opis");
    EXPECT_EQ(window->Memo1->toPlainText(), "zmiana Opis: prawo rozpadu\n");
    EXPECT_TRUE(TextModified());
    EXPECT_EQ(again, 0);

    boxes_.Expect(QMessageBox::Yes);
    // The count of answered boxes must be exactly one: closing, switching and quitting each need a
    // single answer.
    EXPECT_EQ(AnswerDialogs(), 1);
    EXPECT_EQ(ReadBytes(OpisFile), "zmiana " + Opis);
    EXPECT_EQ(TextWindowOpen(), c.openAfter);
    if (c.openAfter) {
      EXPECT_EQ(Form2()->windowTitle(), c.captionAfter);
    }
    EXPECT_FALSE(TextModified());
    EXPECT_EQ(again, c.againAfter);
    // Only the switch leaves a window behind. Its text was freshly loaded, so it closes without a
    // question.
    if (Form2())
      Form2()->close();
    ReleaseClosedWindows();
  }
}

// A close, a switch and the program's end asked for while the question is
// open wait for its one answer: no second question, and a failed save keeps
// them all from happening.
TEST_F(TextWindowTest, WhatComesWhileTheQuestionIsOpenWaitsForTheSameAnswer) {
  // Four requests are made while one question is open: close, switch, end of program, close again.
  // After No the window ends up closed and the callback has run once, although a switch was asked
  // for in between. After a failed save neither happens, and the text keeps its edits.
  const struct {
    const char* name;
    bool saveFails;
    QMessageBox::StandardButton answer;
    bool openAfter;
    int againAfter;
  } cases[] = {
      {"No lets them all go on", false, QMessageBox::No, false, 1},
      {"a failed save stops them all", true, QMessageBox::Yes, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(OpisFile, Opis);
    WriteBytes(ZadaniaFile, Zadania);
    boxes_.seen.clear();
    Open(TextFile::Opis);
    Type("zmiana ");
    if (c.saveFails) {
      std::filesystem::remove(OpisFile);
      std::filesystem::create_directory(OpisFile);
    }
    int again = 0;
    Form2()->close();
    ShowTextFile(TextFile::Zadania);
    EXPECT_FALSE(TextWindowAllowsQuit([&] { ++again; }));
    Form2()->close();
    // Counts the visible message boxes directly, because unanswered boxes are not in boxes_.seen.
    // Each comparison yields a bool that adds 0 or 1.
    int questions = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      questions += qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible();
    EXPECT_EQ(questions, 1);

    boxes_.Expect(c.answer);
    // Only a failed save brings up a second box, so a queued Ok would be left pending in the other
    // case.
    if (c.saveFails)
      boxes_.Expect(QMessageBox::Ok);
    AnswerDialogs();
    EXPECT_EQ(boxes_.seen.size(), c.saveFails ? 2u : 1u);
    EXPECT_EQ(boxes_.Pending(), 0u);
    EXPECT_EQ(TextWindowOpen(), c.openAfter);
    EXPECT_EQ(again, c.againAfter);
    if (c.saveFails) {
      EXPECT_TRUE(TextModified());
      EXPECT_EQ(Form2()->Memo1->toPlainText(), "zmiana Opis: prawo rozpadu\n");
      // The edits are still unsaved after the failure, so closing asks once more. The directory is
      // removed afterwards so that the name is free for a file again.
      boxes_.Expect(QMessageBox::No);
      Form2()->close();
      AnswerDialogs();
      std::filesystem::remove_all(OpisFile);
    } else {
      EXPECT_EQ(ReadBytes(OpisFile), Opis) << "No saves nothing";
    }
    ReleaseClosedWindows();
  }
}

TEST_F(TextWindowTest, WindowShapeAndLayoutAfterAResize) {
  WriteBytes(OpisFile, Opis);
  Open(TextFile::Opis);
  TForm2* window = Form2();
  // This is the outer size with the frame. The editor is checked against the inner size: 15 pixels
  // on every side, so its width and height are each 30 less than the window's.
  EXPECT_EQ(window->frameGeometry().size(), QSize(500, 360));
  const QRect screen = window->screen()->availableGeometry();
  EXPECT_EQ(window->frameGeometry().center(), screen.center());
  EXPECT_EQ(window->Memo1->geometry(), QRect(15, 15, window->width() - 30, window->height() - 30));

  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->font().pixelSize(), 11);
  EXPECT_EQ(window->Memo1->font().pixelSize(), 13);
  EXPECT_EQ(window->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(window->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);

  for (QSize size : {QSize(640, 480), QSize(200, 100), QSize(20, 20)}) {
    SCOPED_TRACE(size.width());
    window->resize(size);
    // The size is read back because the window system may not grant the one asked for. If 20 by 20
    // is granted, 20 - 30 gives -10 and the editor must be held at 0 instead of getting a negative
    // size.
    const QSize inner = window->size();
    EXPECT_EQ(window->Memo1->geometry(),
              QRect(15, 15, std::max(0, inner.width() - 30), std::max(0, inner.height() - 30)));
  }
}

TEST_F(TextWindowTest, ReopeningBringsTheSameWindowForward) {
  WriteBytes(OpisFile, Opis);
  WriteBytes(ZadaniaFile, Zadania);
  Open(TextFile::Opis);
  TForm2* window = Form2();
  window->setGeometry(40, 50, 300, 200);
  // Read back after setting, since the platform may adjust the position or size. The later
  // comparison is about the window not moving, not about these exact numbers.
  const QRect place = window->geometry();
  // Minimized so that the next ShowTextFile has to restore the window as well as load the other
  // text.
  window->showMinimized();

  ShowTextFile(TextFile::Zadania);

  EXPECT_EQ(Form2(), window);
  EXPECT_EQ(window->geometry(), place);
  EXPECT_FALSE(window->isMinimized());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Kalvor - Zadania");

  // A closed window is released; the next opening makes a new one at the first size.
  QPointer<TForm2> old = window;
  window->close();
  ReleaseClosedWindows();
  EXPECT_TRUE(old.isNull());
  Open(TextFile::Opis);
  EXPECT_EQ(Form2()->frameGeometry().size(), QSize(500, 360));
}

// A pupil with the keys alone gets out of the text: Escape closes as the close
// button does, Ctrl+Tab goes back to the window that opened it; Alt with a
// Latin letter types nothing, while the letters AltGr and a Mac's Option give
// are typed, and so is a plain Tab.
TEST_F(TextWindowTest, TheKeysLeaveTheTextAndAltTypesNoLetter) {
  WriteBytes(OpisFile, Opis);
  // Stands for the window that opened the text: it must be active before the text opens, so that
  // Ctrl+Tab and a close have a window to give the keys back to.
  QWidget opener;
  opener.show();
  opener.activateWindow();
  // Window activation is reported by the window system some time after the request, so each change
  // is waited for, up to ten seconds, instead of being checked at once.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &opener; }, 10000));
  Open(TextFile::Opis);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == Form2(); }, 10000));
  QTest::keyClick(Form2()->Memo1, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &opener; }, 10000));
  EXPECT_TRUE(TextWindowOpen()) << "the text stays open behind";
  EXPECT_EQ(Form2()->Memo1->toPlainText(), "Opis: prawo rozpadu\n");
  QTest::keyClick(Form2()->Memo1, Qt::Key_Escape);
  EXPECT_FALSE(TextWindowOpen()) << "unedited, closed at once";

  Open(TextFile::Opis);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == Form2(); }, 10000));
  QPlainTextEdit* memo = Form2()->Memo1;
  // With the caret at the start, typed characters land in front, so the expected text is simply
  // c.typed + before.
  memo->moveCursor(QTextCursor::Start);
  struct Case {
    const char* name;
    Qt::KeyboardModifiers mods;
    QString text;
    QString typed;
  } cases[] = {
      {"Alt and a Latin letter", Qt::AltModifier, "p", ""},
      {"Alt, Shift and a Latin letter", Qt::AltModifier | Qt::ShiftModifier, "P", ""},
      {"Alt and a digit", Qt::AltModifier, "3", ""},
      {"AltGr on Windows (Ctrl+Alt)", Qt::ControlModifier | Qt::AltModifier, "ą", "ą"},
      {"a Mac's Option", Qt::AltModifier, "ę", "ę"},
      {"a plain Tab", Qt::NoModifier, "\t", "\t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString before = memo->toPlainText();
    // Key_A stands in every case but the Tab, even with the text "ą" or "3". The rule under test
    // therefore goes by the modifiers and the text of the event, not by the key code.
    const int key = c.text == "\t" ? Qt::Key_Tab : Qt::Key_A;
    // Built by hand so that key, modifiers and text can be combined freely. Alt alone must block
    // "p" but let "ę" through, while Ctrl with Alt lets "ą" through.
    QKeyEvent press(QEvent::KeyPress, key, c.mods, c.text);
    QApplication::sendEvent(memo, &press);
    EXPECT_EQ(memo->toPlainText(), c.typed + before);
    // Puts back the text and the caret so that a typed character does not carry over into the next
    // case.
    memo->setPlainText(before);
    memo->moveCursor(QTextCursor::Start);
  }

  // Edited, Escape asks the close button's question first.
  boxes_.Expect(QMessageBox::No);
  QTest::keyClick(memo, Qt::Key_Escape);
  AnswerDialogs();
  ASSERT_EQ(boxes_.seen.size(), 1u);
  EXPECT_EQ(boxes_.seen[0].text, Question);
  EXPECT_FALSE(TextWindowOpen());
  EXPECT_EQ(ReadBytes(OpisFile), Opis);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &opener; }, 10000))
      << "the keys back with the window that opened it";
}

// After a change of language the window shows that language's text, as
// "Opis" and "Zadania" would open it then; edits are asked about first.
class TextWindowLanguageTest : public TextWindowTest {
 protected:
  // There is deliberately no opis.en.txt, so an English description has to fall back to the Polish
  // file. The translated files start with the UTF-8 byte order mark, while the Polish ones have
  // none.
  void WriteFiles() {
    WriteBytes(OpisFile, Opis);
    WriteBytes("opis.uk.txt", Bom + "Опис українською\r\n");
    WriteBytes(ZadaniaFile, Zadania);
    WriteBytes("zadania.uk.txt", Bom + "Завдання українською\r\n");
    WriteBytes("zadania.en.txt", Bom + "Exercises in English\r\n");
  }
  // The window is closed first, because a change of language with an edited text open may ask the
  // question again. Polish is then set back for the tests that follow, whose expected texts are
  // Polish.
  void TearDown() override {
    TextWindowTest::TearDown();
    Speak(Language::Polish);
  }
  // As the menu switches: the windows hear of it from posted events.
  static void Speak(Language language) {
    ApplyLanguage(language);
    QCoreApplication::processEvents();
  }

  const std::string Bom = "\xEF\xBB\xBF";
};

TEST_F(TextWindowLanguageTest, AnUneditedTextIsReloadedInTheNewLanguage) {
  // In the last case the language changes but has no file of its own, so the Polish text appears
  // under the English caption "Kalvor - Description". The caption follows the language, while the
  // text follows the file found.
  struct Case {
    const char* name;
    Language from, to;
    TextFile which;
    std::string file;
    QString text, caption;
  } cases[] = {
      {"Polish to Ukrainian", Language::Polish, Language::Ukrainian, TextFile::Opis, "opis.uk.txt",
       U("Опис українською\n"), U("Kalvor - Опис")},
      {"Ukrainian to English", Language::Ukrainian, Language::English, TextFile::Zadania,
       "zadania.en.txt", "Exercises in English\n", "Kalvor - Exercises"},
      {"Ukrainian to Polish", Language::Ukrainian, Language::Polish, TextFile::Opis, OpisFile,
       "Opis: prawo rozpadu\n", "Kalvor - Opis"},
      {"no English description: the Polish one", Language::Ukrainian, Language::English,
       TextFile::Opis, OpisFile, "Opis: prawo rozpadu\n", "Kalvor - Description"},
  };
  WriteFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set while no window is open, so the text opens directly in the starting language and the
    // switch below is the only reload.
    Speak(c.from);
    Open(c.which);
    TForm2* window = Form2();
    const QRect place = window->geometry();

    Speak(c.to);
    AnswerDialogs();

    EXPECT_TRUE(boxes_.seen.empty());
    ASSERT_EQ(Form2(), window);
    EXPECT_EQ(window->TargetFile(), c.file);
    EXPECT_EQ(window->Memo1->toPlainText(), c.text);
    EXPECT_EQ(window->windowTitle(), c.caption);
    EXPECT_EQ(window->geometry(), place) << "the window stays where the user left it";
    EXPECT_FALSE(TextModified());
    window->close();
    AnswerDialogs();
    EXPECT_TRUE(boxes_.seen.empty()) << "the reloaded text closes without a question";
  }
}

TEST_F(TextWindowLanguageTest, AnEditedTextIsAskedAboutFirst) {
  // The expected bytes of opis.txt are not compared when the save fails, because a directory has
  // that name then; the empty string there is only a filler.
  struct Case {
    const char* name;
    std::vector<QMessageBox::StandardButton> answers;
    bool saveFails;
    bool translated;  // the new language has its own description
    std::string opisAfter;
    std::string file;
    QString text;
    bool modified;
    std::size_t boxes;
  } cases[] = {
      {"Yes saves the edits, then the new text",
       {QMessageBox::Yes},
       false,
       true,
       "zmiana " + Opis,
       "opis.uk.txt",
       U("Опис українською\n"),
       false,
       1},
      {"No drops the edits",
       {QMessageBox::No},
       false,
       true,
       Opis,
       "opis.uk.txt",
       U("Опис українською\n"),
       false,
       1},
      {"a failed save keeps the edits and their file",
       {QMessageBox::Yes, QMessageBox::Ok},
       true,
       true,
       "",
       OpisFile,
       "zmiana Opis: prawo rozpadu\n",
       true,
       2},
      {"the same file in the new language: nothing to ask",
       {},
       false,
       false,
       Opis,
       OpisFile,
       "zmiana Opis: prawo rozpadu\n",
       true,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFiles();
    // Without the Ukrainian file both languages lead to opis.txt. There is nothing else to load,
    // so the edits stay in the editor, unsaved and without a question.
    if (!c.translated)
      std::filesystem::remove("opis.uk.txt");
    boxes_.seen.clear();
    Open(TextFile::Opis);
    Type("zmiana ");
    if (c.saveFails) {
      std::filesystem::remove(OpisFile);
      std::filesystem::create_directory(OpisFile);
    }
    for (const QMessageBox::StandardButton answer : c.answers)
      boxes_.Expect(answer);

    // The answers are queued before this call because the switch itself raises the question. It
    // already appears in the new language, although the text being asked about is the Polish one.
    Speak(Language::Ukrainian);
    AnswerDialogs();

    ASSERT_EQ(boxes_.seen.size(), c.boxes);
    if (c.boxes > 0) {
      EXPECT_EQ(boxes_.seen[0].text, U("Текст змінено. Зберегти?")) << "asked in the new language";
    }
    if (!c.saveFails) {
      EXPECT_EQ(ReadBytes(OpisFile), c.opisAfter);
    } else {
      EXPECT_EQ(boxes_.seen[1].icon, QMessageBox::Critical);
    }
    ASSERT_NE(Form2(), nullptr);
    EXPECT_EQ(Form2()->TargetFile(), c.file);
    EXPECT_EQ(Form2()->Memo1->toPlainText(), c.text);
    // The caption is in the new language in all cases, even where a failed save leaves the old
    // file and its edits in the window.
    EXPECT_EQ(Form2()->windowTitle(), U("Kalvor - Опис"));
    EXPECT_EQ(TextModified(), c.modified);
    EXPECT_EQ(boxes_.Pending(), 0u);
    // The last two cases end with unsaved edits, and closing them asks once more; the others close
    // without a box and need no answer.
    if (TextModified())
      boxes_.Expect(QMessageBox::No);
    Form2()->close();
    AnswerDialogs();
    ReleaseClosedWindows();
    // Removes opis.txt whether it is a file or the directory of the failed save, so that
    // WriteFiles can write it anew in the next case.
    std::filesystem::remove_all(OpisFile);
    // The window is gone by now, so going back to Polish reloads nothing, and the next case opens
    // its text in Polish again.
    Speak(Language::Polish);
  }
}

TEST_F(TextWindowLanguageTest, TheMissingFileWarningNamesTheFileLookedForFirst) {
  // The folder is empty, so neither the translated file nor a Polish one to fall back on is there.
  // The warning names the translated file, opis.uk.txt for Ukrainian, and not the fallback
  // opis.txt.
  struct Case {
    Language language;
    TextFile which;
    QString text;
  } cases[] = {{Language::Ukrainian, TextFile::Opis, U("Немає файлу opis.uk.txt")},
               {Language::English, TextFile::Zadania, "File not found: zadania.en.txt"},
               {Language::Polish, TextFile::Opis, "Brak pliku opis.txt"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    Speak(c.language);
    boxes_.seen.clear();
    boxes_.Expect(QMessageBox::Ok);
    ShowTextFile(c.which);
    AnswerDialogs();
    ASSERT_EQ(boxes_.seen.size(), 1u);
    EXPECT_EQ(boxes_.seen[0].text, c.text);
    EXPECT_FALSE(TextWindowOpen());
  }
}

}  // namespace
}  // namespace kalvor
