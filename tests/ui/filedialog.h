#pragma once

// Qt's own file dialog filled in as it opens, from a timer that runs inside
// its event loop, as a user would fill it.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QFileDialog;

namespace kalvor {

class FileDialogAnswerer {
 public:
  // Accepts the first dialog with `name` (relative to the current folder);
  // an empty name cancels it.
  explicit FileDialogAnswerer(QString name);

  // The answer waits until this holds, at most half a minute.
  std::function<bool()> WaitFor;

  // What the dialog showed when it opened.
  int seen = 0;
  QString title;
  QString proposed;  // the full path it offered
  QStringList filters;
  bool ownDialog = false;  // Qt's, not the desktop's
  // Still open after the answer (a question declined): closed, and counted here.
  int stuck = 0;

 private:
  void Poll();

  QString name_;
  QTimer timer_;
  QElapsedTimer clock_;
  QPointer<QFileDialog> answered_;
};

}  // namespace kalvor
