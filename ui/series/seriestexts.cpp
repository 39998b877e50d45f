// The series window's texts in the language of the texts: set once it is built
// and again at each change of language.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include "lesson/lesson.h"
#include "notice.h"
#include "platform/canvaswidget.h"
#include "series.h"

namespace kalvor {

// Every text of the window in the language of the texts, again at each change.
void SeriesWindow::showTexts() {
  if (notice_)
    notice_->Clear();
  setWindowTitle(tr("Seria pomiarów"));
  setAccessibleName(tr("Seria pomiarów"));
  parts_.Runs->setAccessibleName(tr("Liczba przebiegów"));
  parts_.ReadingTime->setAccessibleName(tr("Chwila odczytu"));
  parts_.Species->setAccessibleName(tr("Rodzaj jąder"));
  parts_.Seed->setAccessibleName(tr("Ziarno serii"));
  parts_.Seed->setAccessibleDescription(
      tr("Puste: nowe ziarno losowe. Wpisane ziarno powtarza serię dokładnie."));
  parts_.Seed->setPlaceholderText(tr("losowe"));
  parts_.Progress->setAccessibleName(tr("Postęp serii"));
  parts_.Band->setAccessibleName(tr("Pasmo serii"));
  parts_.Counts->setAccessibleName(tr("Histogram liczby jąder"));
  parts_.HalfLives->setAccessibleName(tr("Histogram zmierzonego okresu"));
  parts_.CountText->setAccessibleName(tr("Liczba jąder w serii"));
  parts_.HalfLifeText->setAccessibleName(tr("Okres połowicznego rozpadu w serii"));
  parts_.CurrentRun->setAccessibleName(tr("Bieżący przebieg okna głównego"));
  parts_.Start->setText(tr("&Start serii"));
  parts_.Cancel->setText(tr("&Przerwij"));
  parts_.SaveSeries->setText(tr("&Zapisz serię..."));
  parts_.SavePicture->setText(tr("Zapisz &obraz..."));
  parts_.Close->setText(tr("Za&mknij"));
  const std::pair<QWidget*, QString> rows[] = {
      {parts_.Runs, tr("&Liczba przebiegów:")},
      {parts_.ReadingTime, tr("&Chwila odczytu:")},
      {parts_.Species, tr("&Rodzaj jąder:")},
      {parts_.Seed, tr("Zi&arno serii:")},
  };
  for (const auto& [field, text] : rows) {
    if (auto* label = qobject_cast<QLabel*>(parts_.Form->labelForField(field)))
      label->setText(text);
  }
  showStatus();
  if (!parts_.SeedUsed->text().isEmpty())
    showSeed();
  readChain();
  showCurrentRun();
  showResult();
}

void SeriesWindow::showStatus() {
  switch (series_.Status()) {
    case SeriesStatus::NotRun:
      parts_.Status->setText(tr("Seria jeszcze nie liczona."));
      break;
    case SeriesStatus::Counting:
      parts_.Status->setText(tr("Liczenie serii..."));
      break;
    case SeriesStatus::CancelledKeptPrevious:
      parts_.Status->setText(tr("Seria przerwana; wyniki poprzedniej serii bez zmian."));
      break;
    case SeriesStatus::Cancelled:
      parts_.Status->setText(tr("Seria przerwana."));
      break;
    case SeriesStatus::Ready:
      parts_.Status->setText(
          tr("Seria gotowa: %n przebiegów.", nullptr, series_.ResultSetup().Runs));
      break;
  }
}

void SeriesWindow::showSeed() {
  parts_.SeedUsed->setText(tr("Ziarno tej serii: %1").arg(QString::number(series_.Seed())));
}

}  // namespace kalvor
