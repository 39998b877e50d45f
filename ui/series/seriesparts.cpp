#include "seriesparts.h"

#include <QAccessible>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "access.h"
#include "core/seriesfigures.h"
#include "platform/canvaswidget.h"

namespace kalvor {

namespace {

template <class W>
W* Named(QWidget* window, const char* name) {
  auto* widget = new W(window);
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

CanvasWidget* Picture(QWidget* window, const char* name, int w, int h) {
  auto* canvas = Named<CanvasWidget>(window, name);
  canvas->setFixedSize(w, h);
  SetAccessibleRole(canvas, QAccessible::Chart);
  return canvas;
}

QLabel* Text(QWidget* window, const char* name) {
  auto* label = Named<QLabel>(window, name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::NoFocus);  // a Tab stop once it has a text: ShowResultText
  label->setMinimumWidth(360);
  ReadInParts(label);
  return label;
}

}  // namespace

void ShowResultText(QLabel* label, const QString& text) {
  if (label->text() != text)
    label->setText(text);
  // A screen reader reaches a result by Tab; an empty one is no stop.
  label->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

SeriesParts BuildSeriesParts(QWidget* window) {
  SeriesParts p{};
  p.Runs = Named<QSpinBox>(window, "LiczbaPrzebiegow");
  p.Runs->setRange(SeriesMinRuns, SeriesMaxRuns);
  p.Runs->setValue(100);
  p.ReadingTime = Named<QDoubleSpinBox>(window, "ChwilaOdczytu");
  p.ReadingTime->setRange(0, 0);  // the end time, once the chain's is known
  p.Species = Named<QComboBox>(window, "Rodzaj");
  p.Seed = Named<QLineEdit>(window, "Ziarno");
  SayFocusBeforeCaret(p.Seed);
  p.Seed->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), p.Seed));
  p.Start = Named<QPushButton>(window, "StartSerii");
  p.Cancel = Named<QPushButton>(window, "Przerwij");
  p.Progress = Named<QProgressBar>(window, "Postep");
  p.Status = Named<QLabel>(window, "Stan");
  p.SeedUsed = Named<QLabel>(window, "ZiarnoSerii");
  p.SeedUsed->setTextInteractionFlags(Qt::TextSelectableByMouse);
  p.Band = Picture(window, "Pasmo", 470, 300);
  p.Counts = Picture(window, "HistogramLiczby", 360, 170);
  p.HalfLives = Picture(window, "HistogramOkresu", 360, 170);
  p.CountText = Text(window, "OpisLiczby");
  p.HalfLifeText = Text(window, "OpisOkresu");
  p.CurrentRun = Text(window, "BiezacyPrzebieg");
  p.SaveSeries = Named<QPushButton>(window, "ZapiszSerie");
  p.SavePicture = Named<QPushButton>(window, "ZapiszObraz");
  p.Close = Named<QPushButton>(window, "Zamknij");

  p.Form = new QFormLayout;
  for (QWidget* field : {static_cast<QWidget*>(p.Runs), static_cast<QWidget*>(p.ReadingTime),
                         static_cast<QWidget*>(p.Species), static_cast<QWidget*>(p.Seed)}) {
    auto* label = new QLabel(window);
    p.Form->addRow(label, field);
    label->setBuddy(field);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(p.Start);
  buttons->addWidget(p.Cancel);
  buttons->addWidget(p.Progress, 1);
  auto* top = new QVBoxLayout;
  top->addLayout(p.Form);
  top->addLayout(buttons);
  top->addWidget(p.Status);
  top->addWidget(p.SeedUsed);

  auto* grid = new QGridLayout(window);
#ifdef __EMSCRIPTEN__
  // A page is seldom tall enough for the figures' texts wrapped narrow: there a
  // wider window gives its width to them, which the fixed pictures above them
  // would not let their column take unless aligned.
  constexpr Qt::Alignment Across = Qt::AlignLeft;
  grid->setColumnStretch(1, 1);
#else
  constexpr Qt::Alignment Across = {};
#endif
  grid->addLayout(top, 0, 0);
  grid->addWidget(p.Band, 1, 0, 2, 1, Qt::AlignTop);
  grid->addWidget(p.CurrentRun, 3, 0);
  grid->addWidget(p.Counts, 0, 1, Across | Qt::AlignBottom);
  grid->addWidget(p.CountText, 1, 1, Qt::AlignTop);
  grid->addWidget(p.HalfLives, 2, 1, Across | Qt::AlignBottom);
  grid->addWidget(p.HalfLifeText, 3, 1, Qt::AlignTop);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(p.SaveSeries);
  bottom->addWidget(p.SavePicture);
  bottom->addWidget(p.Close);
  grid->addLayout(bottom, 4, 0, 1, 2);

  QWidget* order[] = {p.Runs,       p.ReadingTime, p.Species,     p.Seed,
                      p.Start,      p.Cancel,      p.CountText,   p.HalfLifeText,
                      p.CurrentRun, p.SaveSeries,  p.SavePicture, p.Close};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i)
    QWidget::setTabOrder(order[i], order[i + 1]);
  return p;
}

}  // namespace kalvor
