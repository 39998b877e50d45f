#pragma once

/// \brief The browser edition's "Pliki" menu: files brought into its working folder and given back.
//
// The browser edition's working folder lives in the page's storage, out of the
// teacher's reach: its "Pliki" menu brings a file of their own in from disk and
// gives every file of the folder back as a download. The desktop has no such
// menu; its folder is on the disk already.

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QMainWindow;

namespace kalvor {

class Lesson;

struct FolderTransfer {
  // Lets the user pick a file of their own; `picked` gets its bytes, and is
  // not called when they cancel.
  std::function<void(std::function<void(const QByteArray& bytes)> picked)> Pick;
  // Hands the bytes to the user as a file of that name.
  std::function<void(const QByteArray& bytes, const QString& name)> Give;
};

// The browser's file picker and its download.
FolderTransfer BrowserTransfer();

// The files a teacher may bring in: the catalogue and the lesson texts in
// every language. Only these names are written, whatever the picked file is
// called on the teacher's disk.
std::vector<std::string> BringableFiles();

// The current folder's files (not its folders), by name in byte order.
std::vector<std::string> FolderFileNames();

// Adds "Pliki" to the window's menu bar, before "Koniec programu": the working
// folder's files to and from the user's disk through `transfer`. A brought
// catalogue is the lesson's chain list at once.
void OfferFolderFiles(QMainWindow* window, Lesson& lesson, FolderTransfer transfer);

}  // namespace kalvor
