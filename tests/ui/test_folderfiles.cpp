// "Pliki": the working folder's files brought in from the user's disk and given
// back, through a transfer the test plays the browser's part in.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "catalogue/catalogue.h"
#include "folderfiles.h"
#include "support.h"

namespace kalvor {
namespace {

// The user's side: the pick waits until the test answers it, as the browser's does.
struct FakeDisk {
  std::function<void(const QByteArray&)> pending;
  std::vector<std::pair<std::string, std::string>> given;  // name, bytes

  FolderTransfer Transfer() {
    FolderTransfer transfer;
    transfer.Pick = [this](std::function<void(const QByteArray&)> picked) {
      pending = std::move(picked);
    };
    transfer.Give = [this](const QByteArray& bytes, const QString& name) {
      given.emplace_back(name.toStdString(), bytes.toStdString());
    };
    return transfer;
  }
  void Answer(const std::string& bytes) {
    ASSERT_TRUE(pending) << "no pick was asked for";
    auto picked = std::move(pending);
    pending = nullptr;
    picked(QByteArray::fromStdString(bytes));
  }
};

QAction* FindItem(const TForm1& f, const QString& name) {
  for (QAction* item : f.findChildren<QAction*>())
    if (item->objectName() == name)
      return item;
  return nullptr;
}

// What the chain list offers: each row's text, and what choosing it brings (the
// error box's text, or the first species' label).
std::vector<std::string> ListOutcomes(TForm1& f) {
  std::vector<std::string> seen;
  FindItem(f, "Zestawy2")->trigger();
  const int rows = W(f).ListBox1->count();
  for (int row = 0; row < rows; ++row)
    seen.push_back("row " + W(f).ListBox1->item(row)->text().toStdString());
  if (rows > 0) {
    BoxAnswerer boxes;
    DoubleClickRow(W(f).ListBox1, 0);
    AnswerDialogs();
    for (const QString& text : boxes.texts)
      seen.push_back("box " + text.toStdString());
    if (W(f).PaintBox1->isVisible())
      seen.push_back("chosen " + W(f).p1->text().toStdString());
  }
  return seen;
}

using FolderFiles = MainWindowTest;

TEST_F(FolderFiles, TheDesktopWindowHasNoFilesMenu) {
  const TForm1& f = Open();
  EXPECT_EQ(FindItem(f, "Pliki1"), nullptr);
  QStringList bar;
  for (const QAction* item : f.menuBar()->actions())
    bar << item->objectName();
  EXPECT_EQ(bar, QStringList({"Opis1", "Zadania1", "Zestawy2", "Symulacja1", "Jezyk1", "Koniec4"}));
}

// A brought catalogue is the list at once, and every line of it is met as a
// window started on that file meets it: the same rows, the same errors.
TEST_F(FolderFiles, ABroughtCatalogueIsReadAsAtAStart) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a good line in the code page",
       "Polon Po218 O\xb3\xf3w Pb214 Bizmut Bi214 Dalsze min. 3.1 26.8 19.7\r\n"},
      {"a refused half-life",
       "A a B b C c Dalsze min. -3 26.8 19.7\r\n"
       "A a B b C c Dalsze min. 1 2 3\r\n"},
      {"bytes that are no text", std::string("\0\xff\xfe\x01 x\n\n", 7)},
      {"an empty file", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(CatalogueFile, DefaultLine + "\r\n");
    FakeDisk disk;
    auto brought = std::make_unique<LessonWindow>();
    OfferFolderFiles(brought.get(), brought->lesson(), disk.Transfer());
    FindItem(*brought, "Wczytaj_Zestaw")->trigger();
    disk.Answer(c.bytes);
    AnswerDialogs();
    EXPECT_EQ(ReadBytes(CatalogueFile), c.bytes) << "written as picked, byte for byte";
    const std::vector<std::string> got = ListOutcomes(*brought);
    brought.reset();

    WriteBytes(CatalogueFile, c.bytes);
    LessonWindow started;
    EXPECT_EQ(got, ListOutcomes(started));
  }
  ExpectNoDialogOpen();
}

TEST_F(FolderFiles, ALessonTextIsBroughtOnceTheTextWindowHasGone) {
  WriteBytes(OpisFile, "Opis\r\n");
  FakeDisk disk;
  TForm1& f = Open();
  OfferFolderFiles(&f, f.lesson(), disk.Transfer());
  ShowTextFile(TextFile::Opis);
  ASSERT_TRUE(TextWindowOpen());
  QTextCursor(Form2()->Memo1->document()).insertText("zmiana ");

  FindItem(f, "Wczytaj_opis.txt")->trigger();
  BoxAnswerer boxes{QMessageBox::No};
  disk.Answer("Nowy opis\r\n");
  EXPECT_EQ(ReadBytes(OpisFile), "Opis\r\n") << "not before the question is answered";
  AnswerDialogs();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], U("Zaszły zmiany, zapisać?"));
  EXPECT_FALSE(TextWindowOpen());
  EXPECT_EQ(ReadBytes(OpisFile), "Nowy opis\r\n");

  // Every lesson file of every language may be brought, and nothing else.
  QStringList offered;
  for (QAction* item : FindItem(f, "Wczytaj1")->menu()->actions())
    offered << item->objectName();
  EXPECT_EQ(offered, QStringList({"Wczytaj_Zestaw", "Wczytaj_opis.txt", "Wczytaj_opis.uk.txt",
                                  "Wczytaj_opis.en.txt", "Wczytaj_zadania.txt",
                                  "Wczytaj_zadania.uk.txt", "Wczytaj_zadania.en.txt"}));
}

TEST_F(FolderFiles, EveryFileOfTheFolderIsGivenBackAsItIs) {
  WriteBytes(OpisFile, "Opis \xb3\r\n");
  WriteBytes("Wynik.dat", "0,00 3400 0 0 0\r\n");
  FakeDisk disk;
  TForm1& f = Open();  // writes the default Zestaw
  OfferFolderFiles(&f, f.lesson(), disk.Transfer());
  QMenu* give = FindItem(f, "Pobierz1")->menu();
  emit give->aboutToShow();
  QStringList offered;
  for (QAction* item : give->actions())
    offered << item->text();
  EXPECT_EQ(offered, QStringList({"Wynik.dat", "Zestaw", "opis.txt"}));
  for (QAction* item : give->actions())
    item->trigger();
  ASSERT_EQ(disk.given.size(), 3u);
  for (const auto& [name, bytes] : disk.given)
    EXPECT_EQ(bytes, ReadBytes(name)) << name;
  EXPECT_EQ(disk.given[0].first, "Wynik.dat");
}

}  // namespace
}  // namespace kalvor
