#pragma once

/// \brief The program's error box, dialogs opened without waiting, and Guard around handlers.

#include <QString>
#include <exception>
#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace kalvor {

// Called as a dialog closes: in the browser Qt gives the keys back to no
// window when a dialog closes, so its owner takes them again; a desktop's
// window manager does so itself.
void ReturnToOwner(QDialog* dialog);

// Opens the dialog and returns at once, as open() does. In the browser no
// window manager keeps a dialog over the window it belongs to, and a click on
// another window would hide it behind there, unanswered: it takes every
// window's input until it is answered (application-modal) there.
void OpenDialog(QDialog* dialog);

// The program's error box: title "Kalvor", stop icon, OK; a full stop is added
// when the text does not end with one, and a text of more than 500 characters
// is shown as its first 400 and last 99 with an ellipsis between.
// It opens and returns at once, as the browser edition needs: no nested event
// loop waits for the OK. `closed`, when given, runs once the user has closed it.
// One box is open at a time; an error meanwhile waits for it, and a text open
// or waiting already is not added again.
void ShowErrorBox(QWidget* parent, const QString& text, std::function<void()> closed = {});
QString ErrorBoxText(const QString& text);

// Runs a handler; any exception it lets out is shown in the error box, so no
// exception ever crosses a Qt frame. Returns false when one was caught (the
// box is then open, not yet answered).
template <class F>
bool Guard(QWidget* parent, F&& handler);

QString ExceptionText(const std::exception& e);  // kalvor::Error text is Windows-1250

template <class F>
bool Guard(QWidget* parent, F&& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    ShowErrorBox(parent, ExceptionText(e));
  } catch (...) {
    ShowErrorBox(parent, QStringLiteral("Unknown error"));
  }
  return false;
}

}  // namespace kalvor
