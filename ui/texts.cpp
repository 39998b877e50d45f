// Every text of the main window in the language of the texts: set once the
// window is built, and again at each change of language, while a run goes on too.

#include <QAction>
#include <QByteArray>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSlider>
#include <algorithm>

#include "Unit1.h"
#include "announcements.h"
#include "catalogue/catalogue.h"
#include "core/runcontrol.h"
#include "core/runstate.h"
#include "growth.h"
#include "notice.h"
#include "texts.h"

namespace kalvor {

namespace {

constexpr char SourceProperty[] = "kalvorSourceText";

constexpr char ContextProperty[] = "kalvorSourceContext";

}  // namespace

void SetSourceText(QObject* object, const char* source, const char* context) {
  object->setProperty(SourceProperty, QByteArray(source));
  object->setProperty(ContextProperty, QByteArray(context));
}

QString ShownSourceText(const QObject* object) {
  const QByteArray source = object->property(SourceProperty).toByteArray();
  const QByteArray context = object->property(ContextProperty).toByteArray();
  return QString::fromStdString(Tr(context.constData(), source.constData()));
}

void TForm1::showTexts() {
  if (Notice)  // null while the window is still being built
    Notice->Clear();
  for (QAction* item : findChildren<QAction*>()) {
    if (item->property(SourceProperty).isValid())
      item->setText(ShownSourceText(item));
  }
  for (std::size_t i = 0; i < LanguageItems.size(); ++i)
    LanguageItems[i]->setChecked(AllLanguages[i] == TextLanguage());
  for (QLabel* label : findChildren<QLabel*>()) {
    if (label->property(SourceProperty).isValid()) {
      label->setText(ShownSourceText(label));
      label->adjustSize();
    }
  }
  p9->setToolTip(tr(texts::TimeHint));
  for (QLabel* label : {p1, p2, p3, p4})
    label->setToolTip(tr(texts::HalfLifeHint));
  for (QLabel* label : {p5, p6, p7, p8})
    label->setToolTip(tr(texts::CountHint));
  ListBox1->setToolTip(tr(texts::ListHint));
  showEntries();
  nameParts();

  // What the simulation screen shows now: names, units, the step's hint, the chart's words.
  if (ShownIn(run()).Simulation) {
    showSpeciesNames();
    if (!p9->text().isEmpty()) {
      p9->setText(QString::fromStdString(TimeText(sim(), sim().StepIndex > 0 ? "_" : " ")));
      p9->adjustSize();
    }
    stepHint();
    growth_->GrowTo(std::max(labelsWidthForRun(), shownLabelsWidth()));
    redrawChart();
  } else {
    TrackBar1->setToolTip(tr(texts::StepCaption));
  }
  placeTitle();
  if (Announce)
    Announce->TextsChanged();
}

void TForm1::showEntries() {
  const std::vector<std::string> entries = ShownEntryTexts(catalogueLines_, listPadded_);
  const int rows = std::min(ListBox1->count(), static_cast<int>(entries.size()));
  for (int row = 0; row < rows; ++row)
    ListBox1->item(row)->setText(QString::fromStdString(entries[static_cast<std::size_t>(row)]));
  nameChainEntries();
}

}  // namespace kalvor
