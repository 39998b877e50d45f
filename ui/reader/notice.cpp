#include "notice.h"

#include "access.h"

namespace kalvor {

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("SpokenNotice"));
  SetAccessibleRole(this, QAccessible::Notification);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void SpokenNotice::Say(const QString& text) {
#ifdef __EMSCRIPTEN__
  setAccessibleName(text);
  QAccessibleEvent said(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&said);
#else
  // Hidden first: only a widget that comes into view is announced, and the
  // same words twice (the counts asked for again) are said twice.
  hide();
  setAccessibleName(text);
  show();
#endif
}

void SpokenNotice::Clear() {
  hide();
  setAccessibleName({});
}

}  // namespace kalvor
