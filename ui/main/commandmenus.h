#pragma once

/// \brief The main window's menus and keys, built from the menu table.
//
// The menu
// bar, the context menu (the twins of "Symulacja"'s items) and the keys in no
// menu. Each item runs its row's command and shows what the lesson says of it.

#include <memory>
#include <string_view>
#include <vector>

#include "menutable.h"

class QAction;
class QPoint;
class QMainWindow;
class QMenu;
class QWidget;

namespace kalvor {

class Lesson;

class CommandMenus {
 public:
  // On `window`'s menu bar and a context menu of its own; what a command throws
  // is shown in the error box over the window.
  CommandMenus(QMainWindow* window, Lesson& lesson, FrontEndActions actions);
  ~CommandMenus();

  // Every item shown, enabled and checked as the lesson says now.
  void Update();
  // An item, a separator or a submenu's own item by its object name; null when none.
  QAction* Item(std::string_view name) const;
  // A submenu by its object name, or the context menu ("PopupMenu1").
  QMenu* Menu(std::string_view name) const;
  // Opens the context menu over `on` at `pos` (its coordinates).
  void PopUp(QWidget* on, const QPoint& pos) const;

 private:
  struct Items {
    const MenuRow* Row;
    QAction* Main;
    QAction* Twin;  // null where there is none
  };

  QMainWindow* window_;
  QAction* justUsed_ = nullptr;  // the item whose command runs now
  Lesson& lesson_;
  FrontEndActions actions_;
  QMenu* context_;
  std::vector<Items> items_;
  std::vector<QMenu*> menus_;
};

}  // namespace kalvor
