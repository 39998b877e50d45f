#pragma once

/// \brief Keyboard use of the windows: the chain list's keys, the focus, Alt with a screen reader.
//
// The window by keyboard: the chain list's keys, controls that let go of the
// focus when hidden, and Alt kept for its letters while a screen reader listens.

#include <functional>

class QListWidget;
class QMainWindow;
class QWidget;

namespace kalvor {

// The chain list: Enter, and a double click anywhere in it (not only on an
// entry, as on the desktop), choose the current row (`choose`); Escape hides
// it (`hide`). Keys with a modifier, and keys while it is hidden, go on as ever.
void TakeListKeys(QListWidget* list, std::function<void()> choose, std::function<void()> hide);

// Qt makes the first row current when a list without one gets the focus; this
// focuses the list and keeps no row current until the user moves, so the first
// arrow lands on the first row.
void FocusWithoutCurrentRow(QListWidget* list);

// Qt leaves the focus on a hidden control when no other can take it, and the
// hidden control would go on taking the keys: the slider after "Koniec" would
// change the next run's step unseen. Such a control lets go of it.
void LetGoOfFocusWhenHidden(QWidget* control);

// Alt alone neither opens nor closes the menus while a screen reader listens;
// given every menu the window has.
void KeepAltForLetters(QMainWindow* window);

// A window that closes while it has the keys gives them to `below`: where no
// window manager picks the next window (the browser's page, a bare X server)
// no window would be active, and the keys alone could not reach any.
void GiveKeysBackOnClose(QWidget* window, std::function<QWidget*()> below);

}  // namespace kalvor
