#pragma once

/// \brief The main window's design: its client size, the title pictures' places, and how its labels
/// take a text.

#include <QLabel>
#include <QPalette>
#include <QString>

#include "platform/canvas.h"

namespace kalvor {

inline constexpr int DesignClientWidth = 735;
inline constexpr int DesignClientHeight = 492;
// Where the logo and the sign lie on the title screen without the chain list.
inline constexpr int ImagesTop = 16;
inline constexpr int SignTop = 24;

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
