#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <string>

#include "Unit2.h"
#include "support.h"

namespace kalvor {
namespace {

const std::string Bom = "\xEF\xBB\xBF";
const QString Question = QStringLiteral("Zaszły zmiany, zapisać?");

class TextEncodingTest : public InFreshFolder {
 protected:
  void TearDown() override {
    if (Form2()) {
      boxes_.Expect(QMessageBox::No);
      Form2()->close();
      AnswerDialogs();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InFreshFolder::TearDown();
    EXPECT_EQ(boxes_.unexpected, 0) << "a message box nobody expected";
  }

  static void OpenOpis(const std::string& bytes) {
    WriteBytes(OpisFile, bytes);
    ShowTextFile(TextFile::Opis);
    ASSERT_NE(Form2(), nullptr);
  }
  static void Type(const QString& text) {
    QTextCursor cursor(Form2()->Memo1->document());
    cursor.insertText(text);
  }

  BoxAnswerer boxes_;
};

TEST_F(TextEncodingTest, EachFileIsShownAndSavedInItsOwnEncoding) {
  struct Case {
    const char* name;
    std::string file;
    QString shown;
    std::string saved;  // after "X" typed at the start and a save
  };
  const Case cases[] = {
      {"Polish in Windows-1250",
       "Za\xBF\xF3\xB3\xE6 \xA3\xF3"
       "d\x9F\r\n",
       U("Zażółć Łódź\n"),
       "XZa\xBF\xF3\xB3\xE6 \xA3\xF3"
       "d\x9F\r\n"},
      {"Polish in UTF-8",
       "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xC5\x81\xC3\xB3"
       "d\xC5\xBA\n",
       U("Zażółć Łódź\n"),
       "XZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xC5\x81\xC3\xB3"
       "d\xC5\xBA\r\n"},
      {"UTF-8 with a byte-order mark", Bom + "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n",
       U("Zażółć\n"), Bom + "XZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n"},
      {"UTF-8 beyond the code page", "\xD0\x96 \xF0\x9F\x98\x80", U("Ж 😀"),
       "X\xD0\x96 \xF0\x9F\x98\x80"},
      {"plain ASCII", "abc\r\n", U("abc\n"), "Xabc\r\n"},
      {"binary bytes", "\xFF\xFE\x80\x81\xC0\xAF", U("˙ţ€\u0081ŔŻ"), "X\xFF\xFE\x80\x81\xC0\xAF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes_.seen.clear();
    OpenOpis(c.file);
    EXPECT_EQ(Form2()->Memo1->toPlainText(), c.shown);
    Type("X");

    boxes_.Expect(QMessageBox::Yes);
    Form2()->close();
    AnswerDialogs();

    ASSERT_EQ(boxes_.seen.size(), 1u) << "nothing asked beyond the save";
    EXPECT_EQ(boxes_.seen[0].text, Question);
    EXPECT_FALSE(TextWindowOpen());
    EXPECT_EQ(ReadBytes(OpisFile), c.saved);
  }
}

// Mend: characters the code page lacks are never dropped without a word.
TEST_F(TextEncodingTest, AWindows1250FileAsksBeforeLosingCharacters) {
  const std::string file =
      "\xA3\xF3"
      "d\x9F\r\n";  // "Łódź"
  OpenOpis(file);
  Type(U("Ж😀 "));

  boxes_.Expect(QMessageBox::Yes);
  boxes_.Expect(QMessageBox::Cancel);
  Form2()->close();
  // Yes alone: the second question is open, and still nothing is written.
  ASSERT_TRUE(AnswerOneDialog());
  EXPECT_EQ(OpenBox().defaultButton, U("&Wróć do edycji"));
  EXPECT_EQ(ReadBytes(OpisFile), file);
  EXPECT_TRUE(Form2()->isVisible());
  AnswerDialogs();

  ASSERT_EQ(boxes_.seen.size(), 2u);
  const SeenBox& box = boxes_.seen[1];
  EXPECT_EQ(box.icon, QMessageBox::Question);
  EXPECT_EQ(box.title, "Confirm");
  EXPECT_EQ(box.text, U("Tekst zawiera znaki, których nie można zapisać w kodowaniu "
                        "Windows-1250: Ж 😀\nZapisać plik w kodowaniu UTF-8?"));
  EXPECT_EQ(box.buttons, QStringList({U("Zapisz w &UTF-8"), U("&Wróć do edycji")}));
  EXPECT_EQ(box.defaultButton, U("&Wróć do edycji"));
  EXPECT_EQ(box.escapeButton, U("&Wróć do edycji"));
  // Back to editing: nothing written, the window and its edits stay.
  EXPECT_EQ(ReadBytes(OpisFile), file);
  ASSERT_TRUE(TextWindowOpen());
  EXPECT_TRUE(TextModified());
  EXPECT_EQ(Form2()->Memo1->toPlainText(), U("Ж😀 Łódź\n"));

  // The next close asks both again; saving in UTF-8 keeps every character.
  boxes_.Expect(QMessageBox::Yes);
  boxes_.Expect(QMessageBox::Save);
  Form2()->close();
  AnswerDialogs();
  ASSERT_EQ(boxes_.seen.size(), 4u);
  EXPECT_EQ(boxes_.seen[2].text, Question);
  EXPECT_FALSE(TextWindowOpen());
  EXPECT_EQ(ReadBytes(OpisFile),
            "\xD0\x96\xF0\x9F\x98\x80 \xC5\x81\xC3\xB3"
            "d\xC5\xBA\r\n");

  // Read back as UTF-8, the same text; a further save asks nothing more.
  OpenOpis(ReadBytes(OpisFile));
  EXPECT_EQ(Form2()->Memo1->toPlainText(), U("Ж😀 Łódź\n"));
  Type("X");
  boxes_.Expect(QMessageBox::Yes);
  Form2()->close();
  AnswerDialogs();
  EXPECT_EQ(boxes_.seen.size(), 5u);
  EXPECT_EQ(ReadBytes(OpisFile),
            "X\xD0\x96\xF0\x9F\x98\x80 \xC5\x81\xC3\xB3"
            "d\xC5\xBA\r\n");
}

TEST_F(TextEncodingTest, GoingBackToEditingStopsASwitchAndAQuit) {
  WriteBytes(ZadaniaFile, "Zadanie 1\r\n");
  OpenOpis("Opis\r\n");
  Type(U("Ж"));

  boxes_.Expect(QMessageBox::Yes);
  boxes_.Expect(QMessageBox::Cancel);
  ShowTextFile(TextFile::Zadania);
  AnswerDialogs();
  EXPECT_EQ(Form2()->windowTitle(), "Kalvor - Opis");
  EXPECT_EQ(Form2()->Memo1->toPlainText(), U("ЖOpis\n"));

  boxes_.Expect(QMessageBox::Yes);
  boxes_.Expect(QMessageBox::Cancel);
  int again = 0;
  EXPECT_FALSE(TextWindowAllowsQuit([&] { ++again; }));
  AnswerDialogs();
  EXPECT_EQ(again, 0) << "the program stays";
  EXPECT_TRUE(TextWindowOpen());
  EXPECT_TRUE(TextModified());
  EXPECT_EQ(boxes_.seen.size(), 4u);
  EXPECT_EQ(ReadBytes(OpisFile), "Opis\r\n");
}

}  // namespace
}  // namespace kalvor
