#include "latinkeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>

#include "platform/language.h"

namespace kalvor {

namespace {

// The keys of the Ukrainian standard layout, as the Latin (QWERTY) layout names them.
constexpr char16_t Latin[] = u"qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
constexpr char16_t Cyrillic[] = u"йцукенгшщзхїфівапролджєячсмитьбюґ";

// The accelerator letter of a text ("&Стоп": с), upper-cased, or a null character.
QChar MnemonicOf(const QString& text) {
  const QKeySequence sequence = QKeySequence::mnemonic(text);
  if (sequence.isEmpty())
    return {};
  return QChar(static_cast<char16_t>(sequence[0].key())).toUpper();
}

// Whatever in `window` answers to an accelerator: menu titles, buttons, labels with a buddy.
QObject* AcceleratedIn(QWidget* window, QChar letter, bool visibleOnly = true) {
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    if (QMenuBar* bar = main->menuBar()) {
      for (QAction* action : bar->actions()) {
        if (action->isVisible() && action->isEnabled() && MnemonicOf(action->text()) == letter)
          return action;
      }
    }
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if ((!visibleOnly || button->isVisible()) && button->isEnabled() &&
        MnemonicOf(button->text()) == letter)
      return button;
  }
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->buddy() && label->isVisible() && MnemonicOf(label->text()) == letter)
      return label;
  }
  return nullptr;
}

// Does in `window` what Qt does for an accelerator.
void Accelerate(QWidget* window, QObject* target) {
  if (auto* action = qobject_cast<QAction*>(target)) {
    // A menu opens; an item of the bar itself does its work.
    if (action->menu())
      qobject_cast<QMainWindow*>(window)->menuBar()->setActiveAction(action);
    else
      action->trigger();
  } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
    button->setFocus(Qt::ShortcutFocusReason);
    button->animateClick();
  } else if (auto* label = qobject_cast<QLabel*>(target)) {
    label->buddy()->setFocus(Qt::ShortcutFocusReason);
  }
}

class LatinAccelerators : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || TextLanguage() != Language::Ukrainian ||
        !watched->isWidgetType())
      return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() != 1)
      return false;
    const QChar cyrillic = CyrillicOnLatinKey(key->text().front().toLower());
    if (cyrillic.isNull())
      return false;
    auto* widget = static_cast<QWidget*>(watched);
    // An open menu: the letter alone, as the menu's own keys are.
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
      if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
      const QChar latin = key->text().front().toUpper();
      QAction* found = nullptr;
      for (QAction* action : menu->actions()) {
        const QChar m = MnemonicOf(action->text());
        if (m == latin)
          return false;  // the Latin letter is an accelerator of its own here
        if (m == cyrillic.toUpper() && action->isVisible() && action->isEnabled())
          found = action;
      }
      if (!found)
        return false;
      QKeyEvent translated(QEvent::KeyPress, cyrillic.toUpper().unicode(), key->modifiers(),
                           QString(cyrillic));
      QCoreApplication::sendEvent(menu, &translated);
      return true;
    }
    // Alt and a letter that no shortcut took: the window's accelerators.
    if ((key->modifiers() & ~Qt::ShiftModifier) != Qt::AltModifier)
      return false;
    QWidget* window = widget->window();
    if (AcceleratedIn(window, key->text().front().toUpper()))
      return false;
    QObject* target = AcceleratedIn(window, cyrillic.toUpper());
    if (!target)
      return false;
    Accelerate(window, target);
    return true;
  }
};

}  // namespace

QChar CyrillicOnLatinKey(QChar latin) {
  for (std::size_t i = 0; i + 1 < std::size(Latin); ++i) {
    if (Latin[i] == latin.unicode())
      return QChar(Cyrillic[i]);
  }
  return {};
}

void InstallLatinAccelerators() {
  static LatinAccelerators* installed = nullptr;
  if (installed || !qApp)
    return;
  installed = new LatinAccelerators(qApp);
  qApp->installEventFilter(installed);
}

}  // namespace kalvor
