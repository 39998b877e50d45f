#pragma once

/// \brief The main window's design: its client size, the title pictures' places, and how its labels
/// take a text.

#include <QLabel>
#include <QPalette>
#include <QSize>
#include <QString>

#include "platform/canvas.h"

namespace kalvor {

inline constexpr int DesignClientWidth = 735;
inline constexpr int DesignClientHeight = 492;
// Where the logo and the sign lie on the title screen without the chain list.
inline constexpr int ImagesTop = 16;
inline constexpr int SignTop = 24;

// Whether a screen's free area this large holds the whole client area of the
// design's size, with room for the menu bar and a window's frame and title.
inline bool ClientFits(const QSize& free) {
  constexpr int FrameWidth = 16, MenuAndTitle = 64;
  return free.width() >= DesignClientWidth + FrameWidth &&
         free.height() >= DesignClientHeight + MenuAndTitle;
}

inline void SetTextColour(QWidget* w, ColourWord c) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, ToQColor(c));
  w->setPalette(palette);
}

// Labels size themselves to their text.
inline void SetLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

}  // namespace kalvor
