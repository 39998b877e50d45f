#include "save.h"

#include <QCoreApplication>
#include <QImage>
#include <string>

#include "core/resultstable.h"
#include "lesson/files.h"
#include "lesson/lesson.h"
#include "savefile.h"

namespace kalvor {

void SaveResultsAs(QWidget* parent, const Lesson& lesson) {
  if (!lesson.HasResults())
    return;
  SaveCsvAs(parent, QCoreApplication::translate("kalvor::TForm1", "Zapisz wyniki"),
            ResultsTableFile, ResultsTableOf(lesson.Sim()));
}

void SavePictureAs(QWidget* parent, const QImage& picture) {
  SavePngAs(parent, QCoreApplication::translate("kalvor::TForm1", "Zapisz obraz"), PictureFile,
            picture);
}

}  // namespace kalvor
