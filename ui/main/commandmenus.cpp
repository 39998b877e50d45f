#include "commandmenus.h"

#include <QAccessible>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <array>
#include <tuple>

#include "keyboard.h"
#include "lesson/lesson.h"
#include "platform/errorbox.h"
#include "texts.h"

namespace kalvor {

namespace {

// How long a screen reader takes to follow the focus out of a closed menu.
constexpr int ReaderDelayMs = 400;

QAction* MakeItem(QWidget* menu, const char* name, const char* caption) {
  auto* item = new QAction(menu);
  item->setObjectName(QString::fromLatin1(name));
  SetSourceText(item, caption);
  menu->addAction(item);
  return item;
}

QAction* MakeSeparator(QMenu* menu, const char* name) {
  QAction* separator = menu->addSeparator();
  separator->setObjectName(QString::fromLatin1(name));
  return separator;
}

QMenu* MakeSubmenu(QWidget* parent, const char* name, const char* caption) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  SetSourceText(menu->menuAction(), caption);
  parent->addAction(menu->menuAction());
  return menu;
}

// A row's main item, or its twin, at the end of `in`; a submenu's own menu too.
std::pair<QAction*, QMenu*> Build(QWidget* in, const MenuRow& row, bool twin) {
  const char* name = twin ? row.TwinName : row.Name;
  const char* text = twin ? row.TwinText : row.Text;
  switch (row.Kind) {
    case RowKind::Separator:
      return {MakeSeparator(static_cast<QMenu*>(in), name), nullptr};
    case RowKind::Submenu: {
      QMenu* menu = MakeSubmenu(in, name, text);
      return {menu->menuAction(), menu};
    }
    case RowKind::Item:
      break;
  }
  QAction* item = MakeItem(in, name, text);
  item->setCheckable(row.Does && row.Does->Checked);
  return {item, nullptr};
}

}  // namespace

CommandMenus::CommandMenus(QMainWindow* window, Lesson& lesson, FrontEndActions actions)
    : window_(window), lesson_(lesson), actions_(std::move(actions)) {
  QMenuBar* bar = window->menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  context_ = new QMenu(window);
  context_->setObjectName(QStringLiteral("PopupMenu1"));
  menus_.push_back(context_);
  // Where each place's items go, in the main menus and in the context menu.
  std::array<QWidget*, PlaceCount> mainIn{};
  std::array<QWidget*, PlaceCount> twinIn{};
  mainIn[static_cast<int>(Place::MenuBar)] = bar;
  twinIn[static_cast<int>(Place::Simulation)] = context_;

  for (const MenuRow& row : MenuTable()) {
    const auto where = static_cast<std::size_t>(row.Where);
    const auto holds = static_cast<std::size_t>(row.Holds);
    Items built{&row, nullptr, nullptr};
#ifdef __EMSCRIPTEN__
    if (row.DesktopOnly)
      continue;
#endif
    if (row.Where == Place::Key) {
      built.Main = new QAction(window);
      built.Main->setObjectName(QString::fromLatin1(row.Name));
      built.Main->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(row.Key)));
      window->addAction(built.Main);
    } else {
      QMenu* menu = nullptr;
      std::tie(built.Main, menu) = Build(mainIn[where], row, false);
      if (menu) {
        menus_.push_back(menu);
        mainIn[holds] = menu;
      }
      if (row.Key) {
        // Wherever the pupil is: the series window, the text window too.
        built.Main->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(row.Key)));
        built.Main->setShortcutContext(Qt::ApplicationShortcut);
      }
      if (row.TwinName && twinIn[where]) {
        std::tie(built.Twin, menu) = Build(twinIn[where], row, true);
        if (menu) {
          menus_.push_back(menu);
          twinIn[holds] = menu;
        }
      }
    }
    items_.push_back(built);
    if (row.Kind != RowKind::Item)
      continue;
    // Qt flips the check of a checkable item before it reports the trigger;
    // the lesson sets the check marks, so the flip is undone first.
    const auto command = [this, &row] {
      Guard(window_, [&] {
        if (row.Does && row.Does->Run)
          row.Does->Run(lesson_);
        else if (row.Asks && actions_.*row.Asks)
          (actions_.*row.Asks)();
      });
    };
    for (QAction* item : {built.Main, built.Twin}) {
      if (!item)
        continue;
      QObject::connect(item, &QAction::triggered, item, [this, item, command](bool checked) {
        if (item->isCheckable())
          item->setChecked(!checked);
        justUsed_ = item;
        command();
        justUsed_ = nullptr;
      });
    }
  }

  // Opened from the keyboard during a run, "Symulacja" starts on "Stop", what
  // the pupil wants then. Qt makes the first item current only after the menu
  // has shown, so this comes after it; a mouse's menu has no current item.
  QMenu* simulation = Menu("Symulacja1");
  QObject::connect(simulation, &QMenu::aboutToShow, simulation, [this, simulation] {
    QTimer::singleShot(0, simulation, [this, simulation] {
      if (lesson_.State().phase == Phase::Running && simulation->activeAction() == Item("Start1"))
        simulation->setActiveAction(Item("Koniec1"));
    });
  });
  Update();
}

CommandMenus::~CommandMenus() = default;

void CommandMenus::Update() {
  bool later = false;
  for (const Items& built : items_) {
    const LessonCommand* does = built.Row->Does;
    if (!does)
      continue;
    for (QAction* item : {built.Main, built.Twin}) {
      if (!item)
        continue;
      // A screen reader still holding the item just used would hear it hidden
      // as unavailable ("Dalej" hides itself): it goes a moment later, once
      // the reader has followed the focus back from the closed menu.
      const bool shown = !does->Shown || does->Shown(lesson_);
      if (!shown && item == justUsed_ && QAccessible::isActive()) {
        later = true;
        continue;
      }
      if (does->Shown)
        item->setVisible(shown);
      if (does->Enabled)
        item->setEnabled(does->Enabled(lesson_));
      if (does->Checked)
        item->setChecked(does->Checked(lesson_));
    }
  }
  if (later)
    QTimer::singleShot(ReaderDelayMs, window_, [this] { Update(); });
}

QAction* CommandMenus::Item(std::string_view name) const {
  for (const Items& built : items_) {
    if (built.Row->Name && name == built.Row->Name)
      return built.Main;
    if (built.Row->TwinName && name == built.Row->TwinName)
      return built.Twin;
  }
  return nullptr;
}

QMenu* CommandMenus::Menu(std::string_view name) const {
  for (QMenu* menu : menus_) {
    if (menu->objectName().toStdString() == name)
      return menu;
  }
  return nullptr;
}

void CommandMenus::PopUp(QWidget* on, const QPoint& pos) const {
  context_->popup(on->mapToGlobal(pos));
}

}  // namespace kalvor
