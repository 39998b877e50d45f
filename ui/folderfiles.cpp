#include "folderfiles.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Unit1.h"
#include "Unit2.h"
#include "catalogue/catalogue.h"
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

void TForm1::OfferFolderFiles(FolderTransfer transfer) {
  transfer_ = std::move(transfer);
  auto* files = new QMenu(this);
  files->setObjectName(QStringLiteral("Pliki1"));
  files->menuAction()->setObjectName(QStringLiteral("Pliki1"));
  SetSourceText(files->menuAction(), KALVOR_NOOP("kalvor::TForm1", "&Pliki"));
  menuBar()->insertAction(Koniec4, files->menuAction());

  auto* bring = files->addMenu(QString());
  bring->menuAction()->setObjectName(QStringLiteral("Wczytaj1"));
  SetSourceText(bring->menuAction(), KALVOR_NOOP("kalvor::TForm1", "&Wczytaj z dysku"));
  for (const std::string& name : BringableFiles()) {
    QAction* item = bring->addAction(QString::fromStdString(name + "..."));
    item->setObjectName(QString::fromStdString("Wczytaj_" + name));
    connect(item, &QAction::triggered, this, [this, name] {
      transfer_.Pick([self = QPointer<TForm1>(this), name](const QByteArray& bytes) {
        if (self)
          self->bringFile(name, bytes.toStdString());
      });
    });
  }

  // The folder's files as they are when the menu opens: Wynik.dat appears after a run.
  auto* give = files->addMenu(QString());
  give->menuAction()->setObjectName(QStringLiteral("Pobierz1"));
  SetSourceText(give->menuAction(), KALVOR_NOOP("kalvor::TForm1", "&Pobierz"));
  connect(give, &QMenu::aboutToShow, this, [this, give] {
    give->clear();
    for (const std::string& name : FolderFileNames()) {
      QAction* item = give->addAction(QString::fromStdString(name));
      item->setObjectName(QString::fromStdString("Pobierz_" + name));
      connect(item, &QAction::triggered, this, [this, name] {
        Guard(this, [&] {
          transfer_.Give(QByteArray::fromStdString(ReadWholeFile(name)),
                         QString::fromStdString(name));
        });
      });
    }
  });
  showTexts();
}

void TForm1::bringFile(const std::string& name, const std::string& bytes) {
  // A lesson text open in the text window, edited or not, goes first, asked
  // about as at the program's end; the file comes in once the window has closed.
  if (name != CatalogueFile && !TextWindowAllowsQuit([self = QPointer<TForm1>(this), name, bytes] {
        if (self)
          self->bringFile(name, bytes);
      }))
    return;
  if (!Guard(this, [&] { ReplaceFile(name, bytes); }))
    return;
  // The list is read anew, with the errors a start with this catalogue shows.
  if (name == CatalogueFile)
    loadChainList();
}

}  // namespace kalvor
