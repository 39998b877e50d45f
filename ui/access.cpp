#include "access.h"

#include <QAccessibleWidget>
#include <QElapsedTimer>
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

#include "core/describe.h"
#include "platform/codepage.h"

namespace kalvor {

namespace {

constexpr char RoleProperty[] = "kalvorAccessibleRole";
// Found by name: without Q_OBJECT of its own, findChild takes any child for it.
constexpr char PositionTextsName[] = "kalvorPositionTexts";

// The texts of a slider's positions, held by the slider as a child.
class PositionTexts : public QObject {
 public:
  PositionTexts(QSlider* slider, std::function<QString(int)> text)
      : QObject(slider), Text(std::move(text)) {
    setObjectName(QLatin1String(PositionTextsName));
  }
  std::function<QString(int)> Text;
};

constexpr char LinePartsName[] = "kalvorLineParts";

// Which part of a label's text a reader is at; Up and Down move it.
class LineParts : public QObject {
 public:
  explicit LineParts(QLabel* label) : QObject(label), label_(label) {
    setObjectName(QLatin1String(LinePartsName));
    label->installEventFilter(this);
  }
  int Current = 0;
  QStringList Parts() const { return PartsOf(label_->text()); }
  // Tells the reader the current part has the focus.
  void Focus() {
    if (!QAccessible::isActive() || !label_->hasFocus() || Parts().isEmpty())
      return;
    QAccessibleEvent event(label_, QAccessible::Focus);
    event.setChild(Current);
    QAccessible::updateAccessibility(&event);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      Current = 0;
      // After Qt's own focus event for the label, which comes once this returns.
      QMetaObject::invokeMethod(
          this, [this] { Focus(); }, Qt::QueuedConnection);
      return false;
    }
    if (event->type() != QEvent::KeyPress || !QAccessible::isActive())
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
      return false;
    const int count = static_cast<int>(Parts().size());
    int next = Current;
    if (key->key() == Qt::Key_Down)
      next = Current + 1;
    else if (key->key() == Qt::Key_Up)
      next = Current - 1;
    else if (key->key() == Qt::Key_Home)
      next = 0;
    else if (key->key() == Qt::Key_End)
      next = count - 1;
    else
      return false;
    Current = std::clamp(next, 0, std::max(count - 1, 0));
    Focus();  // at an end, the same part again: the pupil hears where it stops
    return true;
  }

 private:
  QLabel* label_;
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

LineParts* PartsHeldBy(const QWidget* widget) {
  return widget ? widget->findChild<LineParts*>(QLatin1String(LinePartsName),
                                                Qt::FindDirectChildrenOnly)
                : nullptr;
}

// One part of a label's text, as a reader sees it.
class PartItem : public QAccessibleInterface {
 public:
  PartItem(QLabel* label, int index) : label_(label), index_(index) {}
  bool isValid() const override { return label_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return label_ ? label_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(label_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    LineParts* parts = PartsHeldBy(label_);
    if (t != QAccessible::Name || !parts)
      return {};
    const QStringList all = parts->Parts();
    if (index_ >= all.size())
      return {};
    return QString::fromStdString(
        PlacedText(all[index_].toStdString(), index_, static_cast<int>(all.size())));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return label_ ? QRect(label_->mapToGlobal(QPoint(0, 0)), label_->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    LineParts* parts = PartsHeldBy(label_);
    state.focused = label_ && label_->hasFocus() && parts && parts->Current == index_;
    state.invisible = !label_ || !label_->isVisible();
    return state;
  }

 private:
  QPointer<QLabel> label_;
  int index_;
};

// The label as a list of its parts.
class PartsAccessible : public QAccessibleWidget {
 public:
  explicit PartsAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::List) {}
  ~PartsAccessible() override {
    for (const QAccessible::Id id : items_)
      QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override {
    LineParts* parts = PartsHeldBy(widget());
    return parts ? static_cast<int>(parts->Parts().size()) : 0;
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount())
      return nullptr;
    if (static_cast<std::size_t>(index) >= items_.size())
      items_.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = items_[static_cast<std::size_t>(index)];
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(
          new PartItem(static_cast<QLabel*>(widget()), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i] != 0 && QAccessible::accessibleInterface(items_[i]) == child)
        return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    LineParts* parts = PartsHeldBy(widget());
    return widget()->hasFocus() && parts ? child(parts->Current) : nullptr;
  }

 private:
  mutable std::vector<QAccessible::Id> items_;
};

class SliderAccessible;

// One position of a slider, as a reader sees it.
class PositionItem : public QAccessibleInterface {
 public:
  PositionItem(QSlider* slider, int index) : slider_(slider), index_(index) {}
  bool isValid() const override { return slider_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return slider_ ? slider_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(slider_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !slider_)
      return {};
    auto* texts = slider_->findChild<PositionTexts*>(QLatin1String(PositionTextsName),
                                                     Qt::FindDirectChildrenOnly);
    return texts ? texts->Text(slider_->minimum() + index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    return slider_ ? QRect(slider_->mapToGlobal(QPoint(0, 0)), slider_->size()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused =
        slider_ && slider_->hasFocus() && slider_->value() - slider_->minimum() == index_;
    state.invisible = !slider_ || !slider_->isVisible();
    return state;
  }

 private:
  QPointer<QSlider> slider_;
  int index_;
};

// The slider without a value, its positions its children.
class SliderAccessible : public QAccessibleWidget {
 public:
  explicit SliderAccessible(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}
  ~SliderAccessible() override {
    for (const QAccessible::Id id : items_)
      QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override { return positions(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= positions())
      return nullptr;
    if (static_cast<std::size_t>(index) >= items_.size())
      items_.resize(static_cast<std::size_t>(index) + 1, 0);
    QAccessible::Id& id = items_[static_cast<std::size_t>(index)];
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(new PositionItem(slider(), index));
    return QAccessible::accessibleInterface(id);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i] != 0 && QAccessible::accessibleInterface(items_[i]) == child)
        return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    return slider()->hasFocus() ? child(slider()->value() - slider()->minimum()) : nullptr;
  }

 private:
  QSlider* slider() const { return static_cast<QSlider*>(widget()); }
  int positions() const { return std::max(0, slider()->maximum() - slider()->minimum() + 1); }
  mutable std::vector<QAccessible::Id> items_;
};

QAccessibleInterface* RoleFactory(const QString&, QObject* object) {
  if (object == nullptr || !object->isWidgetType())
    return nullptr;
  if (auto* slider = qobject_cast<QSlider*>(object);
      slider && slider->findChild<PositionTexts*>(QLatin1String(PositionTextsName),
                                                  Qt::FindDirectChildrenOnly))
    return new SliderAccessible(slider);
  if (auto* label = qobject_cast<QLabel*>(object); label && PartsHeldBy(label))
    return new PartsAccessible(label);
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
  new PositionTexts(slider, std::move(text));
  ForgetInterface(slider);
  // Qt's bridge warns at each move of a slider without a value; that is the point here.
  QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
  QObject::connect(slider, &QAbstractSlider::valueChanged, slider, [slider](int value) {
    if (!QAccessible::isActive() || !slider->hasFocus())
      return;
    QAccessibleEvent event(slider, QAccessible::Focus);
    event.setChild(value - slider->minimum());
    QAccessible::updateAccessibility(&event);
  });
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
