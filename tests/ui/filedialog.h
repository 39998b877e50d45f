#pragma once

// Qt's own file dialog filled in, as a user would fill it, when the test
// calls AnswerDialogs() (support.h): the save commands return with the dialog
// open.

#include <QPointer>
#include <QString>
#include <QStringList>

class QFileDialog;

namespace kalvor {

class FileDialogAnswerer {
 public:
  // Accepts the first dialog with `name` (relative to the current folder);
  // an empty name cancels it.
  explicit FileDialogAnswerer(QString name);
  ~FileDialogAnswerer();
  FileDialogAnswerer(const FileDialogAnswerer&) = delete;
  FileDialogAnswerer& operator=(const FileDialogAnswerer&) = delete;

  // What the dialog showed when it was answered.
  int seen = 0;
  QString title;
  QString proposed;  // the full path it offered
  QStringList filters;
  bool ownDialog = false;  // Qt's, not the desktop's
  // Still open after the answer (a question declined): closed, and counted here.
  int stuck = 0;

  void Answer(QFileDialog* dialog);

 private:
  QString name_;
  QPointer<QFileDialog> answered_;
};

}  // namespace kalvor
