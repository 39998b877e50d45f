#include "Unit1.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#ifndef KALVOR_TITLE_PICTURE_PNG
#include <QSvgWidget>
#endif
#include <algorithm>
#include <memory>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>

#include "Unit2.h"
#include "announcements.h"
#include "commandmenus.h"
#include "core/runcontrol.h"
#include "design.h"
#include "growth.h"
#include "keyboard.h"
#include "language.h"
#include "latinkeys.h"
#include "narration.h"
#include "notice.h"
#include "numtext/numtext.h"
#include "platform/codepage.h"
#include "platform/desktopcolours.h"
#include "platform/errorbox.h"
#include "platform/fonts.h"
#include "save.h"
#include "series.h"
#include "texts.h"
#include "texts/labels.h"
#include "texts/shown.h"
#include "views/grid.h"
#include "views/scale.h"
#include "zoom.h"

// Resources of a static library are only linked in when something names them.
static void InitArtResources() {
  Q_INIT_RESOURCE(art);
}

namespace kalvor {

namespace {

// The desktop's decimal separator, where the code page has it.
void ReadDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  char separator = '.';
  if (!point.isEmpty()) {
    const std::string byte = ToCp1250(point.left(1));
    if (byte.size() == 1 && FromCp1250(byte) == point.left(1))
      separator = byte[0];
  }
  SetDecimalSeparator(separator);
}

}  // namespace

void ClientArea::resizeEvent(QResizeEvent* event) {
  CanvasWidget::resizeEvent(event);
  if (OnResize)
    OnResize();
}

TForm1::TForm1(Lesson& lesson, QWidget* parent, bool resume)
    : QMainWindow(parent), lesson_(lesson) {
  InitArtResources();
  InstallLatinAccelerators();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Kalvor"));
  ReadDecimalSeparator();
  subscription_ = lesson_.Subscribe(Listening::FrontEnd,
                                    [this](const Change& change) { lessonChanged(change); });
  // As the timer runs it: what the tick throws goes to the error box.
  lesson_.OnTickFailure = [this](const std::exception& e) { ShowErrorBox(this, ExceptionText(e)); };
  BuildControls();
  growth_ = std::make_unique<WindowGrowth>(this, WindowCanvas);
  BuildMenus();
  FormCreate(!resume);
  BuildAccessibility();
  showTexts();
  showState();
  if (resume)
    resumeLesson();
  // The window starts with its focus on the logo, as after the list: Orca,
  // echoing a key while its focus is a bare frame, takes the widget that has
  // the focus then as its own without a word, and so never told the list
  // that Alt+E opened first.
  if (!resume || ShownIn(lesson_.State()).TitleScreen)
    Image1->setFocus(Qt::OtherFocusReason);
  if (const QScreen* screen = this->screen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// The series window and the narrator follow this window's lesson: they go
// first (the series stopped), and the window stops listening.
TForm1::~TForm1() {
  delete series_;
  delete Narrator;
  if (!ZoomRebuilding())
    lesson_.Series().Cancel();
  lesson_.OnTickFailure = nullptr;
}

int TForm1::ClientWidth() const {
  return WindowCanvas->width();
}
int TForm1::ClientHeight() const {
  return WindowCanvas->height();
}
int TForm1::WindowWidth() const {
  return frameGeometry().width();
}

// The window, the chart and the list lie on the desktop's button face; texts,
// axes and lines are in its window text. The species keep their own colours.
void TForm1::applyDesktopColours() {
  const DesktopColours colours = ColoursOf(palette());
  WindowCanvas->canvas().SetBackground(colours.Face);
  PaintBox1->canvas().SetBackground(colours.Face);
  chart_->SetInk(colours.Text);
  QPalette list = ListBox1->palette();
  list.setColor(QPalette::Base, ToQColor(colours.Face));
  // The list's blue is kept wherever it reads; on a dark face the desktop's
  // own blue for links takes its place.
  list.setColor(
      QPalette::Text,
      ToQColor(ReadableOn(colours.Face, Rgb(0, 0, 255),
                          FromQColor(palette().color(QPalette::Active, QPalette::Link)))));
  ListBox1->setPalette(list);
  if (HalfLifeLabels[0] && ShownIn(lesson_.State()).Simulation)
    showSpeciesNames();
  WindowCanvas->Invalidate();
  PaintBox1->Invalidate();
}

void TForm1::FormCreate(bool readChains) {
  Guard(this, [&] {
    // The client area gets its design size; the window system adds the rest.
    layout()->activate();
    // Where the area scrolls, room for both scroll bars: the window shrinks to
    // the screen afterwards, and only what it lacks scrolls.
    const int bars = qobject_cast<QScrollArea*>(centralWidget())
                         ? style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                         : 0;
    resize(width() - centralWidget()->width() + DesignClientWidth + bars,
           height() - centralWidget()->height() + DesignClientHeight + bars);
    layout()->setGeometry(rect());
    layoutControls();
    placeTitle();

    HalfLifeLabels = {p1, p2, p3, p4};
    CountLabels = {p5, p6, p7, p8};
  });
  // A catalogue error is reported and the list keeps the entries read before
  // it; the window goes on in full all the same.
  if (readChains)
    Guard(this, [&] { lesson_.ReadChains(); });
  else
    showChainList();
}

// The chain list, the slider and, on the simulation screen, the chain's labels,
// the step's hint and the newest counts, as the lesson stands; the views paint
// themselves when the window is shown.
void TForm1::resumeLesson() {
  TrackBar1->setValue(lesson_.Settings().Slider);
  const Shown shown = ShownIn(lesson_.State());
  if (shown.ChainList)
    FocusWithoutCurrentRow(ListBox1);
  if (!shown.Simulation)
    return;
  showSpeciesNames();
  stepHint();
  if (sim().StepIndex > 0)
    showCounts();
  else
    SetLabelText(p9, QString::fromStdString(TimeText(sim(), " ")));
  growth_->GrowTo(std::max(labelsWidthForRun(), shownLabelsWidth()));
  viewsChanged();
  GridArea->setFocus(Qt::OtherFocusReason);
}

SeriesWindow& TForm1::SeriesWindowMade() {
  if (!series_)
    series_ = new SeriesWindow(lesson_, this);
  return *series_;
}

void TForm1::TellZoom() {
  Notice->Say(tr("Powiększenie %1%").arg(AppliedZoom()));
}

void TForm1::zoom(int direction) {
  const int percent = NextZoom(AppliedZoom(), direction);
  if (percent == AppliedZoom() || !ZoomTo)
    return;
  // Made anew only once this command has returned: the window goes with it.
  QTimer::singleShot(0, qApp, [to = ZoomTo, percent] { to(percent); });
}

// The list as the lesson read it.
void TForm1::showChainList() {
  ListBox1->clear();
  for (std::size_t i = 0; i < lesson_.Chains().Lines.size(); ++i)
    ListBox1->addItem(QString());
  showEntries();
  // No row is current until the user picks one; otherwise the list makes its
  // first row current, drawn as if chosen, as soon as it gets the focus.
  ListBox1->setCurrentIndex(QModelIndex());
}

void TForm1::chooseSelectedEntry() {
  const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
  if (!selected.isEmpty())
    lesson_.ChooseChain(ListBox1->row(selected.front()));
}

void TForm1::layoutControls() {
  // The chart keeps the width the user gave the window: a window grown for a
  // label (a longer name in another language, a long time) does not change the
  // plot's columns, and so neither the time step nor any number of the run.
  PaintBox1->resize(growth_->ChosenWidth() - PaintBox1->x() - 5,
                    ClientHeight() - PaintBox1->y() - 5);
  lesson_.SetPlotColumns(PlotColumns(PaintBox1->width()));
  const int half = WindowWidth() / 2;
  Image1->resize(half, half);
  Image2->setGeometry(Image1->x() + Image1->width(), Image2->y(), half, Image1->width());
}

// What is drawn on a canvas reaches the screen by itself (the canvas schedules
// its widget's update), so nothing here calls update().
void TForm1::paintWindow() {
  grid_->Paint();
  chart_->Paint();
}

void TForm1::placeTitle() {
  const int l = Image2->x();
  const int t = Image2->y();
  const int w2 = Image2->width();
  const int h2 = Image2->height();
  QLabel* name = TitleLabels[2];
  TitleLabels[0]->move(l + 10, t);
  TitleLabels[1]->move(l + 10, t + 30);
  name->move(l + w2 / 2 - name->width() / 2, t + h2 / 2 - name->height() / 2);
  TitleLabels[3]->move(l + 10, t + h2 - 60);
  TitleLabels[4]->move(l + 10, t + h2 - 30);
}

// The pictures make room for the chain list while it is shown.
void TForm1::placePictures() {
  const int below = ShownIn(lesson_.State()).ChainList ? ListBox1->height() : 0;
  Image1->move(Image1->x(), ImagesTop + below);
  Image2->move(Image2->x(), SignTop + below);
}

// The species' names and half-lives, and the counts placed right of the widest.
void TForm1::showSpeciesNames() {
  const ColourWord face = ColoursOf(palette()).Face;
  int widest = 0;
  for (int i = 0; i < sim().SpeciesCount; ++i) {
    const p& species = sim().SpeciesTable[static_cast<std::size_t>(i)];
    QLabel* halfLife = HalfLifeLabels[static_cast<std::size_t>(i)];
    QLabel* count = CountLabels[static_cast<std::size_t>(i)];
    // The atoms keep the species' colour; its text takes a tint that reads on
    // the face, in high contrast one that reads as any text must.
    const ColourWord own = sim().SpeciesColour[static_cast<std::size_t>(i)];
    const ColourWord ink =
        lesson_.Options().HighContrast ? ContrastingTint(own, face, 4.5) : ReadableTint(own, face);
    SetTextColour(halfLife, ink);
    SetTextColour(count, ink);
    SetLabelText(halfLife, QString::fromStdString(ShownLabelText(species)));
    widest = std::max(widest, halfLife->width());
  }
  for (int i = 0; i < sim().SpeciesCount; ++i) {
    QLabel* count = CountLabels[static_cast<std::size_t>(i)];
    count->move(p1->x() + widest + 10, count->y());
  }
}

void TForm1::stepHint() {
  const QString hint = QString::fromStdString(StepHintText(sim()));
  TrackBar1->setToolTip(hint);
  // Read out without the padding that lines the hint's number up.
  TrackBar1->setAccessibleDescription(hint.simplified());
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    Guard(this, [&] { paintWindow(); });
  else if (event->type() == QEvent::LocaleChange)
    ReadDecimalSeparator();
  else if (event->type() == QEvent::LanguageChange)
    Guard(this, [&] { showTexts(); });
  else if (event->type() == QEvent::PaletteChange ||
           event->type() == QEvent::ApplicationPaletteChange)
    Guard(this, [&] { applyDesktopColours(); });
  QMainWindow::changeEvent(event);
}

void TForm1::BuildMenus() {
  FrontEndActions actions;
  actions.ShowDescription = [] { ShowTextFile(TextFile::Opis); };
  actions.ShowExercises = [] { ShowTextFile(TextFile::Zadania); };
  // One window for the whole program; it takes the chain and the times when a series starts.
  actions.OpenSeries = [this] { SeriesWindowMade().Open(); };
  actions.SaveResults = [this] { SaveResultsAs(this, lesson_); };
  // Taken before the dialog covers anything; the menu bar is not part of it.
  actions.SavePicture = [this] { SavePictureAs(this, WindowCanvas->grab().toImage()); };
  actions.Quit = [this] { close(); };
  actions.SayCounts = [this] { Narrator->SayCounts(); };
  actions.ZoomIn = [this] { zoom(1); };
  actions.ZoomOut = [this] { zoom(-1); };
  actions.ZoomReset = [this] { zoom(0); };
  menus_ = std::make_unique<CommandMenus>(this, lesson_, std::move(actions));
  Menus = menus_.get();
  Symulacja1 = menus_->Menu("Symulacja1");
  PopupMenu1 = menus_->Menu("PopupMenu1");
  Jezyk1 = menus_->Menu("Jezyk1");

  auto* languages = new QActionGroup(Jezyk1);
  for (std::size_t i = 0; i < LanguageItems.size(); ++i) {
    const Language language = AllLanguages[i];
    // Each language is named in itself, the same in every language.
    QAction* item = Jezyk1->addAction(LanguageName(language));
    item->setObjectName(QStringLiteral("Jezyk_") + LanguageCodeText(language));
    item->setCheckable(true);
    item->setChecked(language == TextLanguage());
    languages->addAction(item);
    // At once, while a run goes on: every widget gets the language change.
    connect(item, &QAction::triggered, this, [this, language] {
      Guard(this, [&] {
        SaveLanguage(language);
        ApplyLanguage(language);
      });
    });
    LanguageItems[i] = item;
  }

  for (QWidget* on : {static_cast<QWidget*>(WindowCanvas), static_cast<QWidget*>(Image1)})
    connect(on, &QWidget::customContextMenuRequested, this,
            [this, on](const QPoint& pos) { menus_->PopUp(on, pos); });
  KeepAltForLetters(this);
}

// Closing ends the program at once, nothing saved; only unsaved edits in the
// text window may ask first and keep the program open. That question does not
// wait (the browser edition cannot): this close is refused while it is open,
// and an answer that lets the program end closes the window again.
void TForm1::closeEvent(QCloseEvent* event) {
  bool mayQuit = false;
  Guard(this, [&] {
    mayQuit = TextWindowAllowsQuit([self = QPointer<TForm1>(this)] {
      if (self)
        self->close();
    });
  });
  if (!mayQuit) {
    event->ignore();
    return;
  }
  lesson_.Halt();
  // Whatever else is still open goes with the main window, without questions
  // of its own, so the application's last window is this one.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != this && w->isVisible())
      w->hide();
  }
  event->accept();
}

// Every text of the main window in the language of the texts: set once the
// window is built, and again at each change of language, while a run goes on too.
void TForm1::showTexts() {
  if (Notice)  // null while the window is still being built
    Notice->Clear();
  for (QAction* item : findChildren<QAction*>()) {
    if (HasSourceText(item))
      item->setText(ShownSourceText(item));
  }
  for (std::size_t i = 0; i < LanguageItems.size(); ++i)
    LanguageItems[i]->setChecked(AllLanguages[i] == TextLanguage());
  for (QLabel* label : findChildren<QLabel*>()) {
    if (HasSourceText(label)) {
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
  if (ShownIn(lesson_.State()).Simulation) {
    showSpeciesNames();
    if (!p9->text().isEmpty()) {
      p9->setText(QString::fromStdString(TimeText(sim(), sim().StepIndex > 0 ? "_" : " ")));
      p9->adjustSize();
    }
    stepHint();
    growth_->GrowTo(std::max(labelsWidthForRun(), shownLabelsWidth()));
    chart_->Redraw();
  } else {
    TrackBar1->setToolTip(tr(texts::StepCaption));
  }
  placeTitle();
  if (Announce)
    Announce->TextsChanged();
}

void TForm1::showEntries() {
  const std::vector<std::string> entries = ShownEntries(lesson_.Chains());
  const int rows = std::min(ListBox1->count(), static_cast<int>(entries.size()));
  for (int row = 0; row < rows; ++row)
    ListBox1->item(row)->setText(QString::fromStdString(entries[static_cast<std::size_t>(row)]));
  nameChainEntries();
}

}  // namespace kalvor
