#include "access.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPointer>
#include <QSlider>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/clock.h"
#include "platform/codepage.h"
#include "texts/describe.h"

namespace kalvor {

namespace {

constexpr char RoleProperty[] = "kalvorAccessibleRole";

// A widget a reader sees as items of its own (a slider's positions, a text's
// parts), held by the widget as a child: how many, each one's name, the one
// the focus is on.
// Q_OBJECT lets findChild tell it from the widget's other children (without it,
// Qt 6.4 took any child for it, and Qt 6.8 refuses to compile the lookup).
class ReaderItems : public QObject {
  Q_OBJECT
 public:
  ReaderItems(QWidget* owner, QAccessible::Role role) : QObject(owner), Role(role), owner_(owner) {}
  virtual int Count() const = 0;
  virtual QString Name(int index) const = 0;
  virtual int Current() const = 0;
  // Tells the reader the current item has the focus.
  void SayCurrent() const {
    if (!QAccessible::isActive() || !owner_->hasFocus() || Count() == 0)
      return;
    QAccessibleEvent event(owner_, QAccessible::Focus);
    event.setChild(Current());
    QAccessible::updateAccessibility(&event);
  }
  const QAccessible::Role Role;

 private:
  QWidget* owner_;
};

ReaderItems* ItemsHeldBy(const QObject* widget) {
  return widget ? widget->findChild<ReaderItems*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// A slider's positions, named by what each gives.
class PositionTexts : public ReaderItems {
 public:
  PositionTexts(QSlider* slider, std::function<QString(int)> text)
      : ReaderItems(slider, QAccessible::Slider), slider_(slider), text_(std::move(text)) {}
  int Count() const override { return std::max(0, slider_->maximum() - slider_->minimum() + 1); }
  QString Name(int index) const override { return text_(slider_->minimum() + index); }
  int Current() const override { return slider_->value() - slider_->minimum(); }

 private:
  QSlider* slider_;
  std::function<QString(int)> text_;
};

// A label's text in parts, each named with its place; Up and Down move among them.
class LineParts : public ReaderItems {
 public:
  explicit LineParts(QLabel* label) : ReaderItems(label, QAccessible::List), label_(label) {
    label->installEventFilter(this);
  }
  int Count() const override { return static_cast<int>(PartsOf(label_->text()).size()); }
  QString Name(int index) const override {
    const QStringList all = PartsOf(label_->text());
    return QString::fromStdString(
        PlacedText(all[index].toStdString(), index, static_cast<int>(all.size())));
  }
  int Current() const override { return current_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      current_ = 0;
      // After Qt's own focus event for the label, which comes once this returns.
      QMetaObject::invokeMethod(
          this, [this] { SayCurrent(); }, Qt::QueuedConnection);
      return false;
    }
    if (event->type() != QEvent::KeyPress || !QAccessible::isActive())
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
      return false;
    const int count = Count();
    int next = current_;
    if (key->key() == Qt::Key_Down)
      next = current_ + 1;
    else if (key->key() == Qt::Key_Up)
      next = current_ - 1;
    else if (key->key() == Qt::Key_Home)
      next = 0;
    else if (key->key() == Qt::Key_End)
      next = count - 1;
    else
      return false;
    current_ = std::clamp(next, 0, std::max(count - 1, 0));
    SayCurrent();  // at an end, the same part again: the pupil hears where it stops
    return true;
  }

 private:
  QLabel* label_;
  int current_ = 0;
};

class FocusBeforeCaret : public QObject {
 public:
  explicit FocusBeforeCaret(QLineEdit* edit) : QObject(edit), edit_(edit) {
    edit->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::FocusIn || resending_ || !QAccessible::isActive())
      return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason)
      return false;
    // Taken in as for any other reason, which selects nothing; the text is
    // selected once the reader has been told of the focus.
    resending_ = true;
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(edit_, &plain);
    resending_ = false;
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (edit_->hasFocus() && !edit_->text().isEmpty())
            edit_->selectAll();
        },
        Qt::QueuedConnection);
    return true;
  }

 private:
  QLineEdit* edit_;
  bool resending_ = false;
};

// One of a widget's items, as a reader sees it.
class ReaderItem : public QAccessibleInterface {
 public:
  ReaderItem(QWidget* owner, int index) : owner_(owner), index_(index) {}
  bool isValid() const override { return owner_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    const ReaderItems* items = ItemsHeldBy(owner_);
    if (t != QAccessible::Name || !items || index_ >= items->Count())
      return {};
    return items->Name(index_);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return owner_ ? QRect(owner_->mapToGlobal(QPoint(0, 0)), owner_->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    const ReaderItems* items = ItemsHeldBy(owner_);
    state.focused = owner_ && owner_->hasFocus() && items && items->Current() == index_;
    state.invisible = !owner_ || !owner_->isVisible();
    return state;
  }

 private:
  QPointer<QWidget> owner_;
  int index_;
};

// The widget with its items as its children, and no value of its own.
class ItemsAccessible : public QAccessibleWidget {
 public:
  ItemsAccessible(QWidget* owner, QAccessible::Role role) : QAccessibleWidget(owner, role) {}
  ~ItemsAccessible() override {
    for (const QAccessible::Id id : items_)
      QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override {
    const ReaderItems* items = ItemsHeldBy(widget());
    return items ? items->Count() : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount())
      return nullptr;
    if (static_cast<std::size_t>(index) >= items_.size())
      items_.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = items_[static_cast<std::size_t>(index)];
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(new ReaderItem(widget(), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i] != 0 && QAccessible::accessibleInterface(items_[i]) == child)
        return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    const ReaderItems* items = ItemsHeldBy(widget());
    return widget()->hasFocus() && items ? child(items->Current()) : nullptr;
  }

 private:
  mutable std::vector<QAccessible::Id> items_;
};

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType())
    return nullptr;
  if (const ReaderItems* items = ItemsHeldBy(object))
    return new ItemsAccessible(static_cast<QWidget*>(object), items->Role);
  const QVariant role = object->property(RoleProperty);
  if (!role.isValid())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object),
                               static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

namespace {

void InstallFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(RoleFactory);
    return true;
  }();
  (void)installed;
}

// An interface Qt made before (any change of a name asks for one) would keep
// the old kind: it goes, and the next question gets the new one.
void ForgetInterface(QWidget* widget) {
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
  InstallFactory();
  widget->setProperty(RoleProperty, static_cast<int>(role));
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
      made != nullptr && made->role() != role)
    ForgetInterface(widget);
}

void ReadSliderPositionsAs(QSlider* slider, std::function<QString(int position)> text) {
  InstallFactory();
  auto* positions = new PositionTexts(slider, std::move(text));
  ForgetInterface(slider);
  // Qt's bridge warns at each move of a slider without a value; that is the point here.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
  QObject::connect(slider, &QAbstractSlider::valueChanged, positions,
                   [positions] { positions->SayCurrent(); });
}

QStringList PartsOf(const QString& text) {
  QStringList parts;
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    for (const QString& part : line.split(QStringLiteral("; "), Qt::SkipEmptyParts))
      parts << part.trimmed();
  return parts;
}

void SayFocusBeforeCaret(QLineEdit* edit) {
  new FocusBeforeCaret(edit);
}

void ReadInParts(QLabel* label) {
  InstallFactory();
  new LineParts(label);
  ForgetInterface(label);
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

#include "access.moc"
