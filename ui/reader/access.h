#pragma once

/// \brief Screen-reader helpers for widgets: roles, slider texts, parts, throttled descriptions.
//
// Screen-reader support the widgets need beyond Qt's own: roles for the
// drawings, and descriptions that follow a run without flooding the reader.

#include <QAccessible>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QSlider;
class QWidget;

namespace kalvor {

// A plain widget that stands for a drawing reports `role` (a picture, a chart)
// instead of the empty container Qt would announce.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// A slider whose positions stand for something else, read out as that text
// and not as the position's number. Orca 43 speaks a focused slider's value as
// a bare number, and Qt 6.4 has no way to give it a text instead; so the slider
// offers a reader no value, and each position is a child item of its own,
// focused as the slider moves, named `text(position)`.
void ReadSliderPositionsAs(QSlider* slider, std::function<QString(int position)> text);

// A text of several lines read a part at a time: a focused label with a
// reader active is a list whose items are its lines (a line of clauses split at
// "; "), each named with its place ("...; 2 z 5"), the first met as the label
// takes the focus, Up and Down moving among them. A whole result read at once
// runs to half a minute of speech. Without a reader the label is as Qt makes it.
void ReadInParts(QLabel* label);
// The parts ReadInParts reads of `text`.
QStringList PartsOf(const QString& text);

// A line edit taken by Tab selects its text before Qt says it has the focus;
// a reader then follows the selection silently, says only "text unselected"
// and never names the field. With a reader, this selects it just after.
void SayFocusBeforeCaret(QLineEdit* edit);

// Sets a widget's accessible description from `text` (Windows-1250), and so
// has it announced, at most once per interval: the first change at once, later
// ones when the interval since the last has passed, the newest one winning.
class ThrottledDescription : public QObject {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds, never going back
  static constexpr int IntervalMs = 500;

  ThrottledDescription(QWidget* target, std::function<std::string()> text, QObject* parent);

  // The state behind the text changed.
  void Changed();
  // A change that waits is set now.
  void Flush();

  Clock Now;
  // Called after each new description is set; setting it is what makes Qt
  // announce it (a DescriptionChanged event).
  std::function<void(QWidget*)> Announced;

 private:
  void Apply();
  void Wait();

  QWidget* target_;
  std::function<std::string()> text_;
  QTimer timer_;
  std::int64_t last_ = INT64_MIN / 2;
  bool pending_ = false;
};

}  // namespace kalvor
