#pragma once

/// \brief The spoken notice: an empty widget a screen reader reads out wherever the focus is.
//
// A short text told to a screen reader without moving the focus.
//
// Orca 43 with Qt 6.4 speaks neither a changed description nor a changed name
// (Qt sends the object where Orca expects the text), and nothing at all of a
// widget that does not have the focus; what it speaks wherever the focus is,
// is a notification coming into view: its role, then its name. So a notice is
// an empty widget of no size with the role Notification, shown anew with each
// text. Nothing of it is drawn.

#include <QString>
#include <QWidget>

namespace kalvor {

class SpokenNotice : public QWidget {
 public:
  explicit SpokenNotice(QWidget* parent);

  // Says `text` now; the reader cuts off whatever it was saying, as it does
  // for every new focus too.
  void Say(const QString& text);
  // What was said is over: in a new language no old words stay behind.
  void Clear();
};

}  // namespace kalvor
