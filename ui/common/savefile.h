#pragma once

/// \brief Saving from the windows: the save dialog, local paths, PNG bytes, CSV and PNG saves.
//
// What the save items of both windows share: Qt's own file dialog, the path
// the platform layer takes, and a picture as PNG bytes.

#include <QString>
#include <functional>
#include <string>

class QImage;
class QWidget;

namespace kalvor {

// Qt's own dialog rather than the desktop's, so it looks the same everywhere
// and a test can fill it in. It opens and returns at once: the browser edition
// cannot wait for it in a nested event loop, and the run's timer ticks on
// behind it. Starts in the working folder with `name`; `chosen` gets the name
// once the user has picked one, and nothing runs when the dialog is cancelled.
void AskSaveName(QWidget* parent, const QString& caption, const QString& name,
                 const QString& filter, const QString& suffix,
                 std::function<void(const QString&)> chosen);

// The dialog's name as the platform layer opens it: UTF-8 on Windows, the
// file system's own bytes elsewhere.
std::string LocalPath(const QString& name);

// The picture as PNG; throws Error when it cannot be encoded.
std::string PngBytes(const QImage& picture);

// Asks for a name (starting with `name` in the working folder) and, once the
// user has given it, writes the bytes there through the safe replace; nothing
// when cancelled. A failed write is shown in the error box over `parent`.
void SaveCsvAs(QWidget* parent, const QString& caption, const char* name, const std::string& text);
void SavePngAs(QWidget* parent, const QString& caption, const char* name, const QImage& picture);

// In the browser, the bytes go to the user as a download of that name, which
// the browser places or asks about; nothing on a desktop.
void Download(const std::string& bytes, const std::string& name);

}  // namespace kalvor
