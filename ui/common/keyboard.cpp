#include "keyboard.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <utility>

namespace kalvor {

namespace {

// With a screen reader listening, Qt 6.4 holds back every key until the reader
// has seen it, and hands Alt's press and release over only after Alt+letter
// has already fired. The menu bar then takes them for Alt tapped alone (the
// focus goes to its first title, and the arrows and Enter meant for the chain
// list go to the menus), and an open menu takes them for Alt that closes it
// (the letter pressed next is lost). So while a reader listens, Alt alone
// neither opens nor closes the menus; Alt+letter works as ever, and without a
// reader nothing changes.
class ReaderMenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_MenuBar_AltKeyNavigation && QAccessible::isActive())
      return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

class ListKeys : public QObject {
 public:
  ListKeys(QListWidget* list, std::function<void()> choose, std::function<void()> hide)
      : QObject(list),
        list_(list),
        viewport_(list->viewport()),
        choose_(std::move(choose)),
        hide_(std::move(hide)) {
    list->installEventFilter(this);
    viewport_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The viewport as it was made: while the list is being destroyed, its
    // events still come, and the list is no list any more.
    if (watched == viewport_) {
      if (event->type() == QEvent::MouseButtonDblClick &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        choose_();
      return false;
    }
    return watched == list_ && event->type() == QEvent::KeyPress &&
           key(static_cast<const QKeyEvent*>(event));
  }

 private:
  bool key(const QKeyEvent* key) {
    if (list_->isHidden() || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
      return false;
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        // A double click first selects the row it is on; Enter's row is the current one.
        if (QListWidgetItem* row = list_->currentItem())
          list_->setCurrentItem(row, QItemSelectionModel::ClearAndSelect);
        choose_();
        return true;
      case Qt::Key_Escape:
        hide_();
        return true;
      default:
        return false;
    }
  }

  QListWidget* list_;
  QObject* viewport_;
  std::function<void()> choose_;
  std::function<void()> hide_;
};

class FocusOnHide : public QObject {
 public:
  explicit FocusOnHide(QWidget* control) : QObject(control) { control->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) {
      auto* control = static_cast<QWidget*>(watched);
      if (control->hasFocus())
        control->clearFocus();
    }
    return false;
  }
};

class KeysBackOnHide : public QObject {
 public:
  KeysBackOnHide(QWidget* window, std::function<QWidget*()> below)
      : QObject(window), window_(window), below_(std::move(below)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // By the hide the window has already lost the keys; whether it had them is
    // known as it is asked to close (again, after a question of its own).
    if (event->type() == QEvent::Close)
      hadKeys_ = window_->isActiveWindow() || QApplication::activeWindow() == nullptr;
    if (event->type() != QEvent::Hide || !std::exchange(hadKeys_, false))
      return false;
    QPointer<QWidget> below = below_();
    QMetaObject::invokeMethod(
        this,
        [below] {
          if (below && below->isVisible() && QApplication::activeWindow() == nullptr) {
            below->raise();
            below->activateWindow();
          }
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  QWidget* window_;
  std::function<QWidget*()> below_;
  bool hadKeys_ = false;
};

}  // namespace

void TakeListKeys(QListWidget* list, std::function<void()> choose, std::function<void()> hide) {
  new ListKeys(list, std::move(choose), std::move(hide));
}

void FocusWithoutCurrentRow(QListWidget* list) {
  const bool hadCurrent = list->currentIndex().isValid();
  list->setFocus(Qt::OtherFocusReason);
  if (!hadCurrent)
    list->selectionModel()->clearCurrentIndex();
}

void LetGoOfFocusWhenHidden(QWidget* control) {
  new FocusOnHide(control);
}

void GiveKeysBackOnClose(QWidget* window, std::function<QWidget*()> below) {
  new KeysBackOnHide(window, std::move(below));
}

void KeepAltForLetters(QMainWindow* window) {
  auto* style = new ReaderMenuStyle;
  style->setParent(window);  // a widget does not own its style
  window->menuBar()->setStyle(style);
  for (QMenu* menu : window->findChildren<QMenu*>())
    menu->setStyle(style);
}

}  // namespace kalvor
