#include "platform/documents.h"

#include <QStandardPaths>
#include <QString>

#include "platform/lessonfolder.h"

namespace kalvor {

std::filesystem::path LessonFolder() {
#ifdef _WIN32
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty())
    return std::filesystem::path(documents.toStdWString()) / "Kalvor";
#endif
  return UserLessonFolder(ProcessEnvironment());
}

}  // namespace kalvor
