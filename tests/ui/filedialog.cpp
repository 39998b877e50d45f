#include "filedialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace kalvor {

FileDialogAnswerer::FileDialogAnswerer(QString name) : name_(std::move(name)) {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(5);
  clock_.start();
}

void FileDialogAnswerer::Poll() {
  auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr || !dialog->isVisible())
    return;
  if (dialog == answered_) {
    ++stuck;
    dialog->reject();
    return;
  }
  if (WaitFor && !WaitFor() && clock_.elapsed() < 30000)
    return;
  ++seen;
  title = dialog->windowTitle();
  proposed = dialog->selectedFiles().value(0);
  filters = dialog->nameFilters();
  ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
  answered_ = dialog;
  if (name_.isEmpty()) {
    dialog->reject();
    return;
  }
  dialog->selectFile(QDir::current().absoluteFilePath(name_));
  static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button
}

}  // namespace kalvor
