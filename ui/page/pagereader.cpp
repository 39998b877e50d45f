#include "pagereader.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>

namespace kalvor {
namespace {

// The page's elements (package/web/index.html).
constexpr char Said[] = "kalvor-said";      // the notices, questions and errors
constexpr char Focused[] = "kalvor-focus";  // what has the focus

QPointer<QMainWindow> window;
QPointer<QWidget> focusWindow;  // the window of the focus last told
QAccessible::UpdateHandler previous = nullptr;

// A new text node each time: a reader says a live region's additions, and the
// same words twice (the counts asked for again) are said twice.
void Write(const char* region, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  // clang-format off
  EM_ASM({
    const e = document.getElementById(UTF8ToString($0));
    if (e) e.replaceChildren(document.createTextNode(UTF8ToString($1)));
  }, region, utf8.constData());
  // clang-format on
}

QString WithoutAccelerator(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size())
      ++i;
    plain += text[i];
  }
  return plain;
}

// The menu bar's menus, in the page by their names; a reader's user who
// activates one opens it in the program.
void MirrorMenus() {
  if (!window)
    return;
  QStringList names;
  for (QAction* action : window->menuBar()->actions())
    names << (action->isVisible() && !action->isSeparator() ? WithoutAccelerator(action->text())
                                                            : QString());
  const QByteArray utf8 = names.join(u'\n').toUtf8();
  // clang-format off
  EM_ASM({
    const bar = document.getElementById("kalvor-menus");
    if (!bar) return;
    bar.replaceChildren();
    UTF8ToString($0).split("\n").forEach((name, index) => {
      if (!name) return;
      const item = document.createElement("div");
      item.setAttribute("role", "menuitem");
      item.setAttribute("aria-haspopup", "true");
      item.tabIndex = -1;
      item.textContent = name;
      item.addEventListener("click", () => Module.ccall("KalvorOpenMenu", null, ["number"], [index]));
      bar.appendChild(item);
    });
  }, utf8.constData());
  // clang-format on
}

class MenuWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ActionAdded:
      case QEvent::ActionChanged:
      case QEvent::ActionRemoved:
      case QEvent::LanguageChange:
        if (!pending_) {
          pending_ = true;
          QMetaObject::invokeMethod(
              this,
              [this] {
                pending_ = false;
                MirrorMenus();
              },
              Qt::QueuedConnection);
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  bool pending_ = false;
};

QString Joined(const QString& first, const QString& second) {
  if (second.isEmpty() || second == first)
    return first;
  if (first.isEmpty())
    return second;
  const bool ended = first.endsWith(u'.') || first.endsWith(u':');
  return first + QLatin1String(ended ? " " : ". ") + second;
}

void Heard(QAccessibleEvent* event) {
  QObject* object = event->object();
  if (event->type() == QAccessible::ObjectShow && object &&
      object->objectName() == QLatin1String("SpokenNotice")) {
    if (QAccessibleInterface* notice = event->accessibleInterface())
      Write(Said, notice->text(QAccessible::Name));
  } else if (event->type() == QAccessible::Alert) {
    if (auto* box = qobject_cast<QMessageBox*>(object))
      Write(Said, Joined(box->windowTitle(), box->text()));
  } else if (event->type() == QAccessible::Focus) {
    if (QAccessibleInterface* focused = event->accessibleInterface();
        focused && focused->isValid()) {
      QString text =
          Joined(focused->text(QAccessible::Name), focused->text(QAccessible::Description));
      // A window the focus comes into is named first, as a desktop's reader
      // names the frame ("Kalvor - Opis", whose text field has no name of its
      // own); a menu is no window of the pupil's.
      auto* widget = qobject_cast<QWidget*>(object);
      QWidget* top = widget ? widget->window() : nullptr;
      if (top && top->windowType() != Qt::Popup && top != focusWindow) {
        focusWindow = top;
        text = Joined(top->windowTitle(), text);
      }
      Write(Focused, text);
    }
  }
  if (previous)
    previous(event);
}

}  // namespace

void ReadInPage(QMainWindow* main) {
  window = main;
  // The page's Qt has no reader to tell, so it raises no accessibility events
  // until told that one listens.
  if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration())
    if (QPlatformAccessibility* access = platform->accessibility())
      access->setActive(true);
  previous = QAccessible::installUpdateHandler(&Heard);
  main->menuBar()->installEventFilter(new MenuWatch(main));
  MirrorMenus();
}

}  // namespace kalvor

extern "C" EMSCRIPTEN_KEEPALIVE void KalvorOpenMenu(int index) {
  if (!kalvor::window)
    return;
  const QList<QAction*> actions = kalvor::window->menuBar()->actions();
  if (index < 0 || index >= actions.size() || !actions[index]->isVisible())
    return;
  kalvor::window->activateWindow();
  if (actions[index]->menu())
    kalvor::window->menuBar()->setActiveAction(actions[index]);
  else
    actions[index]->trigger();
}

#else

namespace kalvor {

void ReadInPage(QMainWindow*) {}

}  // namespace kalvor

#endif
