#pragma once

// What a screen reader would be sent, caught where Qt hands its events to the
// desktop's accessibility bus: while a ReaderListening lives, every notice
// shown and every focus moved is kept, with the name it has then. Qt sends
// them only where a bus is there (reader_bus.sh runs the tests so).

#include <QAccessible>
#include <QObject>
#include <QString>
#include <vector>

namespace kalvor {

struct ReaderEvent {
  enum Kind { Notice, Focus } kind;
  QString name;
  QObject* object;  // the widget; for a focused position, its slider
};

class ReaderListening {
 public:
  ReaderListening() {
    Events().clear();
    previous_ = QAccessible::installUpdateHandler(&Heard);
  }
  ~ReaderListening() { QAccessible::installUpdateHandler(previous_); }
  ReaderListening(const ReaderListening&) = delete;
  ReaderListening& operator=(const ReaderListening&) = delete;

  static std::vector<ReaderEvent>& Events() {
    static std::vector<ReaderEvent> events;
    return events;
  }
  // The notices' names since the last call.
  static std::vector<QString> Notices() {
    std::vector<QString> said;
    for (const ReaderEvent& e : Events())
      if (e.kind == ReaderEvent::Notice)
        said.push_back(e.name);
    Events().clear();
    return said;
  }

 private:
  static void Heard(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    if (iface == nullptr)
      return;
    if (event->type() == QAccessible::ObjectShow &&
        event->object()->objectName() == QLatin1String("SpokenNotice"))
      Events().push_back({ReaderEvent::Notice, iface->text(QAccessible::Name), event->object()});
    else if (event->type() == QAccessible::Focus)
      Events().push_back({ReaderEvent::Focus, iface->text(QAccessible::Name), event->object()});
  }
  QAccessible::UpdateHandler previous_ = nullptr;
};

}  // namespace kalvor
