#include "platform/errorbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringDecoder>
#include <algorithm>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/errors.h"

namespace kalvor {

namespace {

// A megabyte catalogue line quoted whole would take the box seconds to lay out
// and be wider than any screen; its start and end tell the user enough.
constexpr qsizetype MaxShown = 500;
constexpr qsizetype ShownHead = 400;
constexpr qsizetype ShownTail = MaxShown - ShownHead - 1;

// Errors come from paints and ticks as well as from commands, and no box waits
// in an event loop of its own (the browser edition cannot), so each would
// otherwise open a box over the last. One is shown at a time, the rest wait in
// turn; a repeated failure (a paint failing again) adds nothing while its text
// is open or waiting, so the queue holds each text at most once.
struct Waiting {
  QString text;  // as the box shows it
  QPointer<QWidget> parent;
  std::vector<std::function<void()>> closed;
  QMessageBox* box = nullptr;  // while it is on the screen
};

std::deque<Waiting>& Errors() {  // the front one is shown
  static std::deque<Waiting> errors;
  return errors;
}

void ShowFront();

void Answered(QMessageBox* box) {
  std::deque<Waiting>& errors = Errors();
  if (errors.empty() || errors.front().box != box)
    return;
  const std::vector<std::function<void()>> closed = std::move(errors.front().closed);
  errors.pop_front();
  ReturnToOwner(box);
  box->deleteLater();
  for (const auto& then : closed)
    then();
  ShowFront();
}

// Gone unanswered with its window: the next waits for the event loop, not
// for a window half destroyed.
void Gone(const QObject* box) {
  std::deque<Waiting>& errors = Errors();
  if (errors.empty() || errors.front().box != box)
    return;
  errors.pop_front();
  QMetaObject::invokeMethod(
      qApp, [] { ShowFront(); }, Qt::QueuedConnection);
}

void ShowFront() {
  std::deque<Waiting>& errors = Errors();
  if (errors.empty() || errors.front().box != nullptr)
    return;
  Waiting& next = errors.front();
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Kalvor"), next.text,
                              QMessageBox::Ok, next.parent.data());
  next.box = box;
  QObject::connect(box, &QDialog::finished, box, [box] { Answered(box); });
  QObject::connect(box, &QObject::destroyed, qApp, [box] { Gone(box); });
  OpenDialog(box);
}

}  // namespace

void ReturnToOwner(QDialog* dialog) {
#ifdef __EMSCRIPTEN__
  if (QWidget* owner = dialog->parentWidget())
    owner->window()->activateWindow();
#else
  (void)dialog;
#endif
}

void OpenDialog(QDialog* dialog) {
#ifdef __EMSCRIPTEN__
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
#else
  dialog->open();
#endif
}

QString ErrorBoxText(const QString& text) {
  const QString whole = text.endsWith(u'.') ? text : text + u'.';
  if (whole.size() <= MaxShown)
    return whole;
  return whole.left(ShownHead) + QChar(0x2026) + whole.right(ShownTail);
}

void ShowErrorBox(QWidget* parent, const QString& text, std::function<void()> closed) {
  const QString shown = ErrorBoxText(text);
  std::deque<Waiting>& errors = Errors();
  auto same =
      std::find_if(errors.begin(), errors.end(), [&](const Waiting& w) { return w.text == shown; });
  if (same == errors.end()) {
    errors.push_back({shown, parent, {}, nullptr});
    same = std::prev(errors.end());
  }
  if (closed)
    same->closed.push_back(std::move(closed));
  ShowFront();
}

QString ExceptionText(const std::exception& e) {
  if (const auto* file = dynamic_cast<const FileError*>(&e))
    return QString::fromStdString(file->Shown());
  if (const auto* error = dynamic_cast<const Error*>(&e))
    return FromCp1250(error->Text());
  // Library texts are UTF-8 or plain ASCII; anything else is shown byte for byte.
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString text = utf8(QByteArrayView(e.what()));
  if (!utf8.hasError())
    return text;
  return QString::fromLatin1(e.what());
}

}  // namespace kalvor
