#include "platform/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kalvor {

namespace {

struct FamilyMap {
  const char* desktop;
  QStringList installed;
};

// "Lobster" is the display face's usual name; Debian 12 ships it as "Lobster Two".
const FamilyMap kFamilies[] = {
    {"Arial", {"Liberation Sans"}},        {"MS Sans Serif", {"Liberation Sans"}},
    {"MS Serif", {"Liberation Serif"}},    {"Courier", {"Liberation Mono"}},
    {"Banff", {"Lobster", "Lobster Two"}},
};

int CellHeight(const QString& family, int pixelSize) {
  const QFontMetrics metrics(FontWithCharHeight(family, pixelSize));
  return metrics.ascent() + metrics.descent();
}

}  // namespace

QStringList FamiliesFor(const QString& family) {
  QStringList families{family};
  for (const auto& f : kFamilies) {
    if (family.compare(QLatin1String(f.desktop), Qt::CaseInsensitive) == 0)
      families += f.installed;
  }
  return families;
}

QFont FontWithCharHeight(const QString& family, int pixels) {
  QFont font;
  font.setFamilies(FamiliesFor(family));
  font.setPixelSize(std::max(pixels, 1));
  return font;
}

// The cell grows with the pixel size, so the search walks up until it passes
// the request and keeps the closer of the last two (the smaller on a tie).
QFont FontWithCellHeight(const QString& family, int pixels) {
  static QHash<std::pair<QString, int>, int> found;
  const auto key = std::make_pair(family, pixels);
  auto it = found.constFind(key);
  if (it == found.constEnd()) {
    int best = 1;
    int bestGap = std::abs(CellHeight(family, 1) - pixels);
    for (int size = 2; size <= 2 * std::max(pixels, 1); ++size) {
      const int cell = CellHeight(family, size);
      const int gap = std::abs(cell - pixels);
      if (gap < bestGap) {
        best = size;
        bestGap = gap;
      }
      if (cell >= pixels)
        break;
    }
    it = found.insert(key, best);
  }
  return FontWithCharHeight(family, *it);
}

void RegisterBundledFonts() {
  QDirIterator files(QStringLiteral(":/fonts"), QDir::Files);
  while (files.hasNext())
    QFontDatabase::addApplicationFont(files.next());
}

}  // namespace kalvor
