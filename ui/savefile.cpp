#include "savefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageWriter>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/language.h"
#include "platform/textfile.h"

namespace kalvor {

QString AskSaveName(QWidget* parent, const QString& caption, const QString& name,
                    const QString& filter, const QString& suffix) {
  QFileDialog dialog(parent, caption, QDir::current().filePath(name), filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return {};
  return dialog.selectedFiles().front();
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

void SaveCsvAs(QWidget* parent, const QString& caption, const char* name, const std::string& text) {
  const QString chosen = AskSaveName(
      parent, caption, QString::fromLatin1(name),
      QString::fromStdString(Tr("kalvor::SaveFile", "Pliki CSV (*.csv)")), QStringLiteral("csv"));
  if (!chosen.isEmpty())
    ReplaceFile(LocalPath(chosen), text);
}

void SavePngAs(QWidget* parent, const QString& caption, const char* name, const QImage& picture) {
  const QString chosen = AskSaveName(
      parent, caption, QString::fromLatin1(name),
      QString::fromStdString(Tr("kalvor::SaveFile", "Obrazy PNG (*.png)")), QStringLiteral("png"));
  if (!chosen.isEmpty())
    ReplaceFile(LocalPath(chosen), PngBytes(picture));
}

}  // namespace kalvor
