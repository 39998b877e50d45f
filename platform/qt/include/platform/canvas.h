#pragma once

/// \brief The canvas: a retained drawing surface of exact pixels, and the colour words' Qt colours.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/colour.h"

namespace kalvor {

QColor ToQColor(ColourWord c);
ColourWord FromQColor(const QColor& c);

// What PixelAt answers outside the surface (no colour word has a high byte).
constexpr ColourWord NoPixel = 0xFFFFFFFF;

// A retained drawing surface: what is drawn stays until Erase. No antialiasing,
// so every pixel is exact. Coordinates outside the surface are clipped.
class Canvas {
 public:
  explicit Canvas(int width = 0, int height = 0, ColourWord background = ButtonFace);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Keeps what is drawn where it still fits; new area gets the background.
  void Resize(int width, int height);
  void Erase();

  ColourWord Background() const { return background_; }
  void SetBackground(ColourWord c) { background_ = c; }
  ColourWord PenColour() const { return pen_; }
  void SetPenColour(ColourWord c) { pen_ = c; }
  ColourWord FillColour() const { return fill_; }
  void SetFillColour(ColourWord c) { fill_ = c; }
  ColourWord TextColour() const { return text_; }
  void SetTextColour(ColourWord c) { text_ = c; }
  const QFont& Font() const { return font_; }
  void SetFont(const QFont& f) { font_ = f; }
  // Lines and dots this many pixels wide (a view's scale); 1 at first.
  int PenWidth() const { return penWidth_; }
  void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
  // Dashes: a line sets its pixel only where bit (m / unit) % length of
  // `pattern` is set, m being the pixel's coordinate along the line's longer
  // axis. The coordinate itself picks the dash, so the segments of a polyline
  // keep one pattern between them. Solid at first, and with a pattern of 0 length.
  void SetPenPattern(std::uint32_t pattern, int length, int unit) {
    pattern_ = pattern;
    patternLength_ = length;
    patternUnit_ = unit < 1 ? 1 : unit;
  }

  // Right and bottom edges excluded.
  void FillRect(int left, int top, int right, int bottom);
  void MoveTo(int x, int y);
  // PenWidth wide (each pixel of the one-pixel line a square of that side), the
  // end point itself not set.
  void LineTo(int x, int y);
  void SetPixel(int x, int y, ColourWord c);
  // A pixel as wide as the pen: SetPixel at a pen width of 1.
  void Dot(int x, int y, ColourWord c);
  // Text with its cell filled in the fill colour.
  void TextOut(int x, int y, const QString& text);

  // Where `layer` holds anything but `none`, its pixel replaces this one's,
  // within `area`. The layers are of the same size.
  void CopyFrom(const Canvas& layer, ColourWord none, const QRect& area);

  ColourWord PixelAt(int x, int y) const;
  const QImage& Image() const { return image_; }

  // Runs after every drawing call with the area it changed (a line reports
  // short pieces of itself, so a long diagonal does not claim the whole
  // surface); the widget showing the surface uses it to bring what is drawn to
  // the screen. Copies of a canvas do not take it over.
  void SetChangeHook(std::function<void(const QRect&)> hook) { hook_.run = std::move(hook); }
  // While set, every changed area is also appended there.
  void Record(std::vector<QRect>* into) { record_ = into; }
  // The pieces a line is reported in: this many steps along its longer axis.
  static constexpr int LinePiece = 32;

 private:
  struct Hook {
    std::function<void(const QRect&)> run;
    Hook() = default;
    Hook(const Hook&) {}
    Hook& operator=(const Hook&) { return *this; }
  };
  void Changed(const QRect& area) {
    if (area.isEmpty())
      return;
    if (record_)
      record_->push_back(area);
    if (hook_.run)
      hook_.run(area);
  }
  void Changed() { Changed(QRect(0, 0, Width(), Height())); }

  QImage image_;
  ColourWord background_;
  ColourWord pen_ = Black;
  ColourWord fill_ = ButtonFace;
  ColourWord text_ = WindowText;
  QFont font_;
  int penX_ = 0;
  int penY_ = 0;
  int penWidth_ = 1;
  std::uint32_t pattern_ = 0;
  int patternLength_ = 0;  // 0: solid
  int patternUnit_ = 1;
  Hook hook_;
  std::vector<QRect>* record_ = nullptr;
};

}  // namespace kalvor
