#include "programwindows.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <optional>

#include "Unit2.h"
#include "notice.h"
#include "onscreen.h"
#include "series.h"
#include "zoom.h"

namespace kalvor {

ProgramWindows::ProgramWindows(Lesson& lesson) : lesson_(lesson) {}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::Open() {
  make(false);
}

void ProgramWindows::make(bool resume) {
  form_ = std::make_unique<TForm1>(lesson_, nullptr, resume);
  form_->ZoomTo = [this](int percent) { Zoom(percent); };
#ifdef __EMSCRIPTEN__
  // The browser's Qt would fill the page with it; the window keeps its design
  // size there, centred, and grows as on a desktop.
  form_->showNormal();
#else
  form_->show();
  KeepOnScreen(form_.get());
#endif
  if (OnMade)
    OnMade(*form_);
}

void ProgramWindows::Zoom(int percent) {
  if (!form_ || percent == AppliedZoom() || !ZoomAvailable())
    return;
  // A question waits for its answer in its own window: not while it is open.
  if (QApplication::activeModalWidget())
    return;
  const QWidget* active = QApplication::activeWindow();
  // Where its middle lay on the screen, in the screen's pixels (the desktop's
  // own scale is common to both enlargements).
  const QPointF middle = QPointF(form_->frameGeometry().center()) * AppliedZoom();
  const bool maximized = form_->isMaximized();
  SeriesWindow* series = Form1Access::Series(*form_);
  const bool seriesShown = series && series->isVisible();
  const bool seriesActive = series && active == series;
  std::optional<SeriesWindow::Fields> fields;
  if (series)
    fields = series->TypedFields();
  const bool textActive = active && active == TextWindow::Instance().Form();

  SetZoomRebuilding(true);
  const std::optional<TextWindow::Kept> text = TextWindow::Instance().TakeAway();
  form_.reset();
  // Every window gone, as Qt wants it before its scale changes.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ApplyZoom(percent);
  SaveZoom(percent);
  make(true);
  form_->move((middle / percent).toPoint() - form_->rect().center());
  KeepOnScreen(form_.get());
  if (maximized)
    form_->showMaximized();
  if (fields) {
    SeriesWindow& again = form_->SeriesWindowMade();
    again.SetFields(*fields);
    if (seriesShown)
      again.Open();
    again.SetFields(*fields);  // Open takes the chain's times afresh
  }
  if (text)
    TextWindow::Instance().BringBack(*text, form_.get());
  SetZoomRebuilding(false);

  QWidget* focus = form_.get();
  if (seriesActive)
    focus = &form_->SeriesWindowMade();
  else if (textActive && TextWindow::Instance().Form())
    focus = TextWindow::Instance().Form();
  focus->raise();
  focus->activateWindow();
  form_->TellZoom();
  // Once the window has grown for its labels and the window system placed it.
  QTimer::singleShot(0, form_.get(), [window = form_.get()] { KeepOnScreen(window); });
}

}  // namespace kalvor
