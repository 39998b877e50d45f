#include "access.h"

#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QVariant>
#include <QWidget>

#include "platform/codepage.h"

namespace kalvor {

namespace {

constexpr char RoleProperty[] = "kalvorAccessibleRole";

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType())
    return nullptr;
  const QVariant role = object->property(RoleProperty);
  if (!role.isValid())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object),
                               static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

std::int64_t SteadyMs() {
  static QElapsedTimer clock = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return clock.elapsed();
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  static const bool installed = [] {
    QAccessible::installFactory(RoleFactory);
    return true;
  }();
  (void)installed;
  widget->setProperty(RoleProperty, static_cast<int>(role));
  // An interface Qt made before (any change of a name asks for one) would keep
  // the old role: it goes, and the next question gets the new one.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
      made != nullptr && made->role() != role)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

ThrottledDescription::ThrottledDescription(QWidget* target, std::function<std::string()> text,
                                           QObject* parent)
    : QObject(parent), Now(SteadyMs), target_(target), text_(std::move(text)) {
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Wait(); });
}

void ThrottledDescription::Changed() {
  pending_ = true;
  Wait();
}

void ThrottledDescription::Flush() {
  if (pending_)
    Apply();
}

// Sets the text when the interval has passed, else lets the timer come back
// when it will have.
void ThrottledDescription::Wait() {
  if (!pending_)
    return;
  const std::int64_t since = Now() - last_;
  if (since >= IntervalMs) {
    Apply();
    return;
  }
  if (!timer_.isActive())
    timer_.start(static_cast<int>(IntervalMs - since));
}

void ThrottledDescription::Apply() {
  timer_.stop();
  pending_ = false;
  last_ = Now();
  const QString text = QString::fromStdString(text_());
  if (text == target_->accessibleDescription())
    return;
  target_->setAccessibleDescription(text);
  if (Announced)
    Announced(target_);
}

}  // namespace kalvor
