#include "savefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <utility>

#include "platform/codepage.h"
#include "platform/errorbox.h"
#include "platform/errors.h"
#include "platform/language.h"
#include "platform/textfile.h"

namespace kalvor {

namespace {

// Qt's file dialog asks before replacing a file through a box of its own that
// waits in a nested event loop; this one asks the same question, in Qt's own
// words and translation, through open(), and accepts once the answer is Yes.
// (The dialog's context menu, with its delete question, stays Qt's own.)
class SaveDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    const QFileInfo file(selectedFiles().value(0));
    if (file.fileName().isEmpty() || !file.exists() || file.isDir()) {
      QFileDialog::accept();
      return;
    }
    // Read from Qt's catalogue, not the program's: lupdate skips a non-literal text.
    static constexpr char Replace[] = "%1 already exists.\nDo you want to replace it?";
    auto* box =
        new QMessageBox(QMessageBox::Warning, windowTitle(),
                        QCoreApplication::translate("QFileDialog", Replace).arg(file.fileName()),
                        QMessageBox::Yes | QMessageBox::No, this);
    box->setDefaultButton(QMessageBox::No);
    connect(box, &QDialog::finished, this, [this, box] {
      box->deleteLater();
      if (box->clickedButton() != box->button(QMessageBox::Yes))
        return;  // the dialog stays open for another name
      setOption(DontConfirmOverwrite);
      QFileDialog::accept();
      setOption(DontConfirmOverwrite, false);
    });
    OpenDialog(box);
  }
};

}  // namespace

void AskSaveName(QWidget* parent, const QString& caption, const QString& name,
                 const QString& filter, const QString& suffix,
                 std::function<void(const QString&)> chosen) {
  auto* dialog = new SaveDialog(parent, caption, QDir::current().filePath(name), filter);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(suffix);
  QObject::connect(dialog, &QDialog::finished, dialog,
                   [dialog, chosen = std::move(chosen)](int result) {
                     ReturnToOwner(dialog);
                     dialog->deleteLater();
                     const QStringList files = dialog->selectedFiles();
                     if (result == QDialog::Accepted && !files.isEmpty())
                       chosen(files.front());
                   });
  OpenDialog(dialog);
}

std::string LocalPath(const QString& name) {
#ifdef _WIN32
  return name.toStdString();  // UTF-8, as the platform layer takes a Windows name
#else
  return QFile::encodeName(name).toStdString();
#endif
}

std::string PngBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture))
    throw Error(ToCp1250(writer.errorString()));
  buffer.close();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// In the browser the program's files are not the pupil's: a save goes to them
// as a download, which the browser places or asks about, with the same bytes.
void SaveCsvAs(QWidget* parent, const QString& caption, const char* name, const std::string& text) {
#ifdef __EMSCRIPTEN__
  (void)parent;
  (void)caption;
  Download(text, name);
  return;
#endif
  // The dialog is the parent's own, so its answer finds the parent still there.
  AskSaveName(parent, caption, QString::fromLatin1(name),
              QString::fromStdString(Tr("kalvor::SaveFile", "Pliki CSV (*.csv)")),
              QStringLiteral("csv"), [parent, text](const QString& chosen) {
                Guard(parent, [&] { ReplaceFile(LocalPath(chosen), text); });
              });
}

void SavePngAs(QWidget* parent, const QString& caption, const char* name, const QImage& picture) {
#ifdef __EMSCRIPTEN__
  (void)caption;
  Guard(parent, [&] { Download(PngBytes(picture), name); });
  return;
#endif
  AskSaveName(parent, caption, QString::fromLatin1(name),
              QString::fromStdString(Tr("kalvor::SaveFile", "Obrazy PNG (*.png)")),
              QStringLiteral("png"), [parent, picture](const QString& chosen) {
                Guard(parent, [&] { ReplaceFile(LocalPath(chosen), PngBytes(picture)); });
              });
}

void Download(const std::string& bytes, const std::string& name) {
#ifdef __EMSCRIPTEN__
  QFileDialog::saveFileContent(QByteArray::fromStdString(bytes), QString::fromStdString(name));
#else
  (void)bytes;
  (void)name;
#endif
}

}  // namespace kalvor
