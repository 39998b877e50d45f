#include "filedialog.h"

#include <QDir>
#include <QFileDialog>

#include "answerers.h"

namespace kalvor {

FileDialogAnswerer::FileDialogAnswerer(QString name) : name_(std::move(name)) {
  Answerers().files.push_back(this);
}

FileDialogAnswerer::~FileDialogAnswerer() {
  std::erase(Answerers().files, this);
}

void FileDialogAnswerer::Answer(QFileDialog* dialog) {
  if (dialog == answered_) {
    ++stuck;
    dialog->reject();
    return;
  }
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
  static_cast<QDialog*>(dialog)->accept();  // the dialog's own accept, as the Save button
}

}  // namespace kalvor
