#pragma once

/// \brief The series window's widgets, built and laid out, and how a result's text is shown.
//
// The series window's widgets by role, made and laid out on the window: the
// fields, the buttons and the progress at the top left, the band below them,
// the histograms and their texts on the right, the saves at the bottom.

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QString;
class QWidget;

namespace kalvor {

class CanvasWidget;

struct SeriesParts {
  QSpinBox* Runs;
  QDoubleSpinBox* ReadingTime;
  QComboBox* Species;
  QLineEdit* Seed;
  QLabel* SeedUsed;
  QPushButton* Start;
  QPushButton* Cancel;
  QProgressBar* Progress;
  QLabel* Status;
  CanvasWidget* Band;
  CanvasWidget* Counts;
  CanvasWidget* HalfLives;
  QLabel* CountText;
  QLabel* HalfLifeText;
  QLabel* CurrentRun;
  QPushButton* SaveSeries;
  QPushButton* SavePicture;
  QPushButton* Close;
  QFormLayout* Form;  // the fields with their labels, whose texts come with the language
};

SeriesParts BuildSeriesParts(QWidget* window);
// Sets a result's text; only a result with a text is a Tab stop.
void ShowResultText(QLabel* label, const QString& text);

}  // namespace kalvor
