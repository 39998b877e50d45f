#pragma once

/// \brief The main window's two saves: the run's results as a table and the screen as a picture.
//
// "Zapisz wyniki..." and "Zapisz obraz...": the run's history for a spreadsheet
// and a picture of the simulation screen, each saved under a name the user picks.

class QImage;
class QWidget;

namespace kalvor {

class Lesson;

// The history as it stands now; ticks behind the dialog do not change the
// file. Nothing before the run's first step.
void SaveResultsAs(QWidget* parent, const Lesson& lesson);
void SavePictureAs(QWidget* parent, const QImage& picture);

}  // namespace kalvor
