#pragma once

/// \brief The main window's growth to fit the simulation screen's labels, undone when not needed.
//
// The main window grows to keep the simulation screen's labels inside it: a
// long chain name, a count column pushed far right, a time in billions.

#include <QString>

class QFont;
class QLabel;
class QMainWindow;
class QWidget;

namespace kalvor {

// Widens a window to a client width, within its screen, and undoes that
// unless the user has resized the window since.
class WindowGrowth {
 public:
  // `client` is the window's central widget, whose least width is raised while grown.
  WindowGrowth(QMainWindow* window, QWidget* client);

  // The new width is also the least the user can drag it to while the labels need it.
  void GrowTo(int clientWidth);
  void Undo();
  bool Grown() const { return grownFrom_ != 0; }
  // The client width as the user left it: the width before the program's own
  // growth while the window still has that growth, else the width it has.
  int ChosenWidth() const;

 private:
  int clientWidth() const;

  QMainWindow* window_;
  QWidget* client_;
  int grownFrom_ = 0;  // client width before the window grew, 0 while it has not
  int grownTo_ = 0;
  int minimumBefore_ = 0;
};

// The width the label takes when it sizes itself to this text.
int LabelWidthFor(const QLabel* label, const QString& text);
// The widest text a count label can show in its font: any count of the sample.
QString WidestCountText(const QFont& font);

// As far from the right edge as the chart area keeps.
inline constexpr int EdgeGap = 5;

}  // namespace kalvor
