#include "folderfiles.h"

#include <QAction>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "Unit2.h"
#include "catalogue/catalogue.h"
#include "lesson/lesson.h"
#include "platform/errorbox.h"
#include "platform/native.h"
#include "platform/textfile.h"
#include "savefile.h"
#include "texts.h"

namespace kalvor {

FolderTransfer BrowserTransfer() {
  FolderTransfer transfer;
  transfer.Pick = [](std::function<void(const QByteArray&)> picked) {
    // In the browser this opens its own picker and answers later; a cancelled
    // pick answers with no name, or not at all.
    QFileDialog::getOpenFileContent(
        QString(), [picked = std::move(picked)](const QString& name, const QByteArray& bytes) {
          if (!name.isEmpty())
            picked(bytes);
        });
  };
  transfer.Give = [](const QByteArray& bytes, const QString& name) {
    Download(bytes.toStdString(), name.toStdString());
  };
  return transfer;
}

std::vector<std::string> BringableFiles() {
  std::vector<std::string> names{CatalogueFile};
  for (const char* lesson : {OpisFile, ZadaniaFile})
    for (const Language language : AllLanguages)
      names.push_back(LessonFileIn(lesson, language));
  return names;
}

std::vector<std::string> FolderFileNames() {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(".", ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_regular_file(kind))
      names.push_back(StringFromPath(it->path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// A lesson text open in the text window, edited or not, goes first, asked
// about as at the program's end; the file comes in once the window has closed.
void BringFile(QPointer<QMainWindow> window, Lesson& lesson, const std::string& name,
               const std::string& bytes) {
  if (!window)
    return;
  if (name != CatalogueFile && !TextWindowAllowsQuit([window, &lesson, name, bytes] {
        BringFile(window, lesson, name, bytes);
      }))
    return;
  if (!Guard(window.data(), [&] { ReplaceFile(name, bytes); }))
    return;
  // The list is read anew, with the errors a start with this catalogue shows.
  if (name == CatalogueFile)
    Guard(window.data(), [&] { lesson.ReadChains(); });
}

QMenu* FilesMenu(QWidget* parent, const char* name, const char* caption) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  SetSourceText(menu->menuAction(), caption);
  menu->menuAction()->setText(ShownSourceText(menu->menuAction()));
  return menu;
}

}  // namespace

void OfferFolderFiles(QMainWindow* window, Lesson& lesson, FolderTransfer given) {
  auto transfer = std::make_shared<FolderTransfer>(std::move(given));
  QMenu* files = FilesMenu(window, "Pliki1", KALVOR_NOOP("kalvor::TForm1", "&Pliki"));
  window->menuBar()->insertAction(window->findChild<QAction*>(QStringLiteral("Koniec4")),
                                  files->menuAction());

  QMenu* bring = FilesMenu(files, "Wczytaj1", KALVOR_NOOP("kalvor::TForm1", "&Wczytaj z dysku"));
  files->addMenu(bring);
  for (const std::string& name : BringableFiles()) {
    QAction* item = bring->addAction(QString::fromStdString(name + "..."));
    item->setObjectName(QString::fromStdString("Wczytaj_" + name));
    QObject::connect(item, &QAction::triggered, window, [window, &lesson, transfer, name] {
      transfer->Pick(
          [window = QPointer<QMainWindow>(window), &lesson, name](const QByteArray& bytes) {
            BringFile(window, lesson, name, bytes.toStdString());
          });
    });
  }

  // The folder's files as they are when the menu opens: Wynik.dat appears after a run.
  QMenu* give = FilesMenu(files, "Pobierz1", KALVOR_NOOP("kalvor::TForm1", "&Pobierz"));
  files->addMenu(give);
  QObject::connect(give, &QMenu::aboutToShow, window, [window, give, transfer] {
    give->clear();
    for (const std::string& name : FolderFileNames()) {
      QAction* item = give->addAction(QString::fromStdString(name));
      item->setObjectName(QString::fromStdString("Pobierz_" + name));
      QObject::connect(item, &QAction::triggered, window, [window, transfer, name] {
        Guard(window, [&] {
          transfer->Give(QByteArray::fromStdString(ReadWholeFile(name)),
                         QString::fromStdString(name));
        });
      });
    }
  });
}

}  // namespace kalvor
