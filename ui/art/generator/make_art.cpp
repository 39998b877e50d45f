// Draws logo.png, radiation.svg and icon.png, and the desktop's icons of the
// program (see CMakeLists.txt for the commands).
// Everything is computed here, so the pictures can be redrawn at will.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- the sign --

// A trefoil blade: a ring sector of 60 degrees centred on `angle` (degrees,
// clockwise from the right, as on screen).
QString BladePath(double cx, double cy, double inner, double outer, double angle) {
  const double a1 = (angle - 30) * kPi / 180, a2 = (angle + 30) * kPi / 180;
  auto pt = [&](double r, double a) {
    return QString("%1,%2")
        .arg(cx + r * std::cos(a), 0, 'f', 2)
        .arg(cy + r * std::sin(a), 0, 'f', 2);
  };
  return QString("M%1 L%2 A%3,%3 0 0 1 %4 L%5 A%6,%6 0 0 0 %1 Z")
      .arg(pt(inner, a1), pt(outer, a1))
      .arg(outer)
      .arg(pt(outer, a2), pt(inner, a2))
      .arg(inner);
}

QString RadiationSvg() {
  const double c = 256;   // centre of the 512 x 512 canvas
  const double hub = 22;  // the trefoil's centre disc; blades from 1.5 to 5 hubs
  QString blades;
  for (double angle : {-30.0, 90.0, 210.0})  // one blade pointing down
    blades += QString("    <path d=\"%1\"/>\n").arg(BladePath(c, c, 1.5 * hub, 5 * hub, angle));
  return QString(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<!-- Radiation warning sign of the Kalvor title screen, drawn by ui/art/generator/make_art.cpp. -->
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="512" height="512" viewBox="0 0 512 512">
  <defs>
    <linearGradient id="diamond" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#5fe0d2"/>
      <stop offset="1" stop-color="#179b90"/>
    </linearGradient>
    <linearGradient id="card" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#f1fbe9"/>
      <stop offset="1" stop-color="#d3efc6"/>
    </linearGradient>
    <radialGradient id="disc" cx="0.42" cy="0.38" r="0.7">
      <stop offset="0" stop-color="#fff27a"/>
      <stop offset="0.6" stop-color="#ffd500"/>
      <stop offset="1" stop-color="#f0b400"/>
    </radialGradient>
  </defs>
  <!-- turquoise diamond -->
  <polygon points="256,6 506,256 256,506 6,256" fill="url(#diamond)" stroke="#0f6f67" stroke-width="6" stroke-linejoin="round"/>
  <polygon points="256,34 478,256 256,478 34,256" fill="none" stroke="#b8f3ec" stroke-width="3" stroke-linejoin="round" opacity="0.8"/>
  <!-- pale green card, a soft shadow under it -->
  <rect x="110" y="116" width="304" height="304" rx="26" fill="#0b4d47" opacity="0.25"/>
  <rect x="104" y="104" width="304" height="304" rx="26" fill="url(#card)" stroke="#6aa65f" stroke-width="5"/>
  <!-- yellow disc with the black trefoil -->
  <circle cx="256" cy="256" r="128" fill="url(#disc)" stroke="#111111" stroke-width="9"/>
  <g fill="#111111">
    <circle cx="256" cy="256" r="%1"/>
%2  </g>
</svg>
)svg")
      .arg(hub)
      .arg(blades);
}

// ---------------------------------------------------------------- the logo --

// Counts of a three-member chain and its stable end, for the logo's curves.
struct Chain {
  double l1, l2, l3;
  double N(int k, double t) const {
    const double e1 = std::exp(-l1 * t), e2 = std::exp(-l2 * t), e3 = std::exp(-l3 * t);
    const double n1 = e1;
    const double n2 = l1 / (l2 - l1) * (e1 - e2);
    const double n3 = l1 * l2 *
                      (e1 / ((l2 - l1) * (l3 - l1)) + e2 / ((l1 - l2) * (l3 - l2)) +
                       e3 / ((l1 - l3) * (l2 - l3)));
    const double n[4] = {n1, n2, n3, 1 - n1 - n2 - n3};
    return n[k];
  }
};

const QColor kSpecies[4] = {QColor("#4f9dff"), QColor("#ff5a4e"), QColor("#54d17a"),
                            QColor("#ffd23f")};

void Sphere(QPainter& p, QPointF c, double r, QColor base) {
  QRadialGradient g(c + QPointF(-r * 0.35, -r * 0.4), r * 1.25);
  g.setColorAt(0, base.lighter(170));
  g.setColorAt(0.45, base);
  g.setColorAt(1, base.darker(210));
  p.setPen(QPen(base.darker(260), 1.2));
  p.setBrush(g);
  p.drawEllipse(c, r, r);
}

void Arrow(QPainter& p, QPointF from, QPointF to, QColor colour, double width) {
  const QPointF d = to - from;
  const double len = std::hypot(d.x(), d.y());
  const QPointF u = d / len, n(-u.y(), u.x());
  const double head = width * 4.2;
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to - u * head * 0.8);
  QPolygonF tip;
  tip << to << to - u * head + n * head * 0.55 << to - u * head - n * head * 0.55;
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(tip);
}

QImage Logo() {
  const int W = 684, H = 518;
  QImage img(W, H, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  // Night-blue board with a warm glow where the nucleus sits.
  QLinearGradient sky(0, 0, 0, H);
  sky.setColorAt(0, QColor("#0d1f3c"));
  sky.setColorAt(1, QColor("#17496a"));
  p.fillRect(img.rect(), sky);
  QRadialGradient glow(QPointF(505, 165), 230);
  glow.setColorAt(0, QColor(255, 196, 90, 120));
  glow.setColorAt(0.5, QColor(255, 150, 60, 35));
  glow.setColorAt(1, QColor(255, 150, 60, 0));
  p.fillRect(img.rect(), glow);

  // Faint stars of background radiation.
  QRandomGenerator rng(1896);  // the year radioactivity was found
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 70; ++i) {
    const QPointF s(rng.bounded(W), rng.bounded(300));
    p.setBrush(QColor(200, 225, 255, 40 + rng.bounded(80)));
    p.drawEllipse(s, 1.1, 1.1);
  }

  // The sample: a grid of atoms, most still the parent, the rest decayed.
  const int cols = 10, rows = 9;
  const double cell = 25, x0 = 34, y0 = 30;
  QPainterPath panel;
  panel.addRoundedRect(QRectF(x0 - 12, y0 - 12, cols * cell + 20, rows * cell + 20), 12, 12);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1.5));
  p.setBrush(QColor(255, 255, 255, 22));
  p.drawPath(panel);
  const Chain chain{std::log(2.0) / 1.6, std::log(2.0) / 2.6, std::log(2.0) / 3.8};
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // Time runs across the grid: the atoms of a column are drawn by the
      // shares the chain has at that time.
      const double t = 0.2 + 8.5 * c / (cols - 1.0);
      double u = rng.generateDouble();
      int k = 0;
      while (k < 3 && u >= chain.N(k, t))
        u -= chain.N(k++, t);
      const QRectF sq(x0 + c * cell, y0 + r * cell, cell - 5, cell - 5);
      QLinearGradient g(sq.topLeft(), sq.bottomRight());
      g.setColorAt(0, kSpecies[k].lighter(135));
      g.setColorAt(1, kSpecies[k].darker(115));
      p.setPen(QPen(kSpecies[k].darker(170), 1));
      p.setBrush(g);
      p.drawRoundedRect(sq, 3.5, 3.5);
    }
  }

  // The nucleus: protons and neutrons packed in rings.
  const QPointF nucleus(505, 165);
  struct Nucleon {
    QPointF at;
    bool proton;
  };
  std::vector<Nucleon> nucleons;
  const double nr = 15.5;
  nucleons.push_back({nucleus, true});
  const int ring[] = {6, 12, 18};
  for (int ri = 0; ri < 3; ++ri) {
    const double rad = (ri + 1) * nr * 1.72;
    for (int i = 0; i < ring[ri]; ++i) {
      const double a = 2 * kPi * (i + 0.5 * ri) / ring[ri];
      nucleons.push_back({nucleus + QPointF(std::cos(a), std::sin(a)) * rad, (i + ri) % 2 == 0});
    }
  }
  // Back to front: the farther from the light (top left), the earlier.
  std::sort(nucleons.begin(), nucleons.end(), [&](const Nucleon& a, const Nucleon& b) {
    return a.at.x() + a.at.y() > b.at.x() + b.at.y();
  });
  for (const auto& n : nucleons)
    Sphere(p, n.at, nr, n.proton ? QColor("#e8553a") : QColor("#9fb8cf"));

  // Alpha particle leaving up and to the right, with its track.
  const QPointF alpha(628, 52);
  p.setPen(QPen(QColor(255, 230, 160, 150), 3, Qt::DashLine, Qt::RoundCap));
  p.drawLine(nucleus + QPointF(62, -52), alpha - QPointF(26, -22));
  Arrow(p, alpha + QPointF(-4, 2), alpha + QPointF(36, -30), QColor("#ffe29a"), 3.5);
  Sphere(p, alpha + QPointF(-8, -7), 9.5, QColor("#e8553a"));
  Sphere(p, alpha + QPointF(8, -7), 9.5, QColor("#9fb8cf"));
  Sphere(p, alpha + QPointF(-8, 8), 9.5, QColor("#9fb8cf"));
  Sphere(p, alpha + QPointF(8, 8), 9.5, QColor("#e8553a"));

  // Beta electron leaving down and to the right.
  const QPointF beta(642, 262);
  Arrow(p, nucleus + QPointF(78, 50), beta - QPointF(12, 8), QColor("#9ad0ff"), 3.5);
  QRadialGradient eg(beta, 13);
  eg.setColorAt(0, QColor("#ffffff"));
  eg.setColorAt(0.4, QColor("#7cc4ff"));
  eg.setColorAt(1, QColor(124, 196, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(eg);
  p.drawEllipse(beta, 13, 13);

  // Gamma ray: a wave leaving to the left.
  QPainterPath wave;
  const QPointF g0 = nucleus + QPointF(-72, 58);
  for (int i = 0; i <= 120; ++i) {
    const double s = i / 120.0;
    const QPointF pt =
        g0 + QPointF(-110 * s, 52 * s) + QPointF(0.42, 0.9) * (9 * std::sin(s * 6 * 2 * kPi));
    i == 0 ? wave.moveTo(pt) : wave.lineTo(pt);
  }
  p.setPen(QPen(QColor("#ffe04d"), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
  Arrow(p, wave.pointAtPercent(0.96), g0 + QPointF(-122, 58), QColor("#ffe04d"), 2.6);

  // The chart: counts of the four nuclides against time.
  const QRectF chart(52, 318, 600, 170);
  p.setPen(QPen(QColor(255, 255, 255, 28), 1));
  for (int i = 1; i <= 4; ++i)
    p.drawLine(QPointF(chart.left(), chart.bottom() - i * chart.height() / 4),
               QPointF(chart.right(), chart.bottom() - i * chart.height() / 4));
  for (int i = 1; i <= 6; ++i)
    p.drawLine(QPointF(chart.left() + i * chart.width() / 6, chart.top()),
               QPointF(chart.left() + i * chart.width() / 6, chart.bottom()));
  const QColor axis("#e6eef7");
  Arrow(p, chart.bottomLeft(), QPointF(chart.left(), chart.top() - 18), axis, 2.4);
  Arrow(p, chart.bottomLeft(), QPointF(chart.right() + 20, chart.bottom()), axis, 2.4);

  const double tEnd = 16;
  auto at = [&](double t, double n) {
    return QPointF(chart.left() + chart.width() * t / tEnd, chart.bottom() - chart.height() * n);
  };
  for (int k = 3; k >= 0; --k) {
    QPainterPath curve;
    for (int i = 0; i <= 200; ++i) {
      const double t = tEnd * i / 200;
      i == 0 ? curve.moveTo(at(t, chain.N(k, t))) : curve.lineTo(at(t, chain.N(k, t)));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(curve.translated(1.5, 2));
    p.setPen(QPen(kSpecies[k], 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(curve);
  }
  // Samples of the parent, as the program takes them step by step.
  for (int i = 0; i <= 16; ++i) {
    const double t = i;
    p.setPen(QPen(QColor("#0d1f3c"), 1.5));
    p.setBrush(QColor("#cfe4ff"));
    p.drawEllipse(at(t, chain.N(0, t)), 3.6, 3.6);
  }
  p.end();
  return img;
}

// ---------------------------------------------------------------- the icon --

QImage Icon() {
  QImage art(32, 32, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF diamond;
    diamond << QPointF(16, 0.5) << QPointF(31.5, 16) << QPointF(16, 31.5) << QPointF(0.5, 16);
    p.setPen(QPen(QColor("#0f6f67"), 1));
    p.setBrush(QColor("#2ec4b6"));
    p.drawPolygon(diamond);
    p.setPen(QPen(QColor("#111111"), 1.2));
    p.setBrush(QColor("#ffd500"));
    p.drawEllipse(QPointF(16, 16), 10.6, 10.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#111111"));
    p.drawEllipse(QPointF(16, 16), 1.9, 1.9);
    for (double angle : {-30.0, 90.0, 210.0}) {
      QPainterPath blade;
      const double a1 = (angle - 30) * kPi / 180, a2 = (angle + 30) * kPi / 180;
      const double in = 3.0, out = 9.0;
      blade.moveTo(16 + in * std::cos(a1), 16 + in * std::sin(a1));
      blade.lineTo(16 + out * std::cos(a1), 16 + out * std::sin(a1));
      blade.arcTo(QRectF(16 - out, 16 - out, 2 * out, 2 * out), -(angle - 30), -60);
      blade.lineTo(16 + in * std::cos(a2), 16 + in * std::sin(a2));
      blade.arcTo(QRectF(16 - in, 16 - in, 2 * in, 2 * in), -(angle + 30), 60);
      blade.closeSubpath();
      p.drawPath(blade);
    }
  }
  // Sixteen colours: the sign's own and the blends its edges need.
  const QRgb palette[16] = {
      qRgba(0, 0, 0, 0),   qRgb(17, 17, 17),   qRgb(255, 213, 0),  qRgb(46, 196, 182),
      qRgb(15, 111, 103),  qRgb(120, 104, 20), qRgb(200, 170, 10), qRgb(60, 52, 12),
      qRgb(150, 206, 90),  qRgb(90, 160, 120), qRgb(28, 80, 74),   qRgb(130, 222, 212),
      qRgb(255, 236, 120), qRgb(40, 150, 140), qRgb(200, 205, 60), qRgb(80, 80, 80),
  };
  QImage icon(32, 32, QImage::Format_Indexed8);
  icon.setColorCount(16);
  for (int i = 0; i < 16; ++i)
    icon.setColor(i, palette[i]);
  const QImage plain = art.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QRgb c = plain.pixel(x, y);
      int best = 0;
      if (qAlpha(c) >= 110) {
        long bestD = -1;
        for (int i = 1; i < 16; ++i) {
          const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                     db = qBlue(c) - qBlue(palette[i]);
          const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
          if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
          }
        }
      }
      icon.setPixel(x, y, best);
    }
  }
  return icon;
}

// ------------------------------------------------------- the desktop icon --

// The window icon's design, drawn as a vector for the desktop's menus and docks:
// the sign on its diamond, without the card, which would be lost when small.
QString DesktopIconSvg() {
  const double c = 128, hub = 15;
  QString blades;
  for (double angle : {-30.0, 90.0, 210.0})
    blades += QString("    <path d=\"%1\"/>\n").arg(BladePath(c, c, 1.6 * hub, 4.8 * hub, angle));
  return QString(R"svg(<?xml version="1.0" encoding="UTF-8"?>
<!-- Kalvor's icon, drawn by ui/art/generator/make_art.cpp. -->
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="diamond" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#5fe0d2"/>
      <stop offset="1" stop-color="#179b90"/>
    </linearGradient>
    <radialGradient id="disc" cx="0.42" cy="0.38" r="0.7">
      <stop offset="0" stop-color="#fff27a"/>
      <stop offset="0.6" stop-color="#ffd500"/>
      <stop offset="1" stop-color="#f0b400"/>
    </radialGradient>
  </defs>
  <polygon points="128,5 251,128 128,251 5,128" fill="url(#diamond)" stroke="#0f6f67" stroke-width="8" stroke-linejoin="round"/>
  <circle cx="128" cy="128" r="86" fill="url(#disc)" stroke="#111111" stroke-width="8"/>
  <g fill="#111111">
    <circle cx="128" cy="128" r="%1"/>
%2  </g>
</svg>
)svg")
      .arg(hub)
      .arg(blades);
}

// The icon theme's tree: the SVG and PNGs rendered from it at the usual sizes.
bool DesktopIcons(const QDir& out, const QString& name) {
  const QString scalable = "hicolor/scalable/apps/" + name + ".svg";
  if (!QDir().mkpath(QFileInfo(out.filePath(scalable)).path()))
    return false;
  QFile svg(out.filePath(scalable));
  if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return false;
  svg.write(DesktopIconSvg().toUtf8());
  svg.close();
  QSvgRenderer renderer(svg.fileName());
  if (!renderer.isValid())
    return false;
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString folder = QString("hicolor/%1x%1/apps").arg(size);
    if (!QDir().mkpath(out.filePath(folder)))
      return false;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p);
    p.end();
    if (!img.convertToFormat(QImage::Format_ARGB32)
             .save(out.filePath(folder + "/" + name + ".png"), "PNG"))
      return false;
  }
  return true;
}

bool Save(const QImage& img, const QString& path) {
  if (img.save(path, "PNG"))
    return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

// The title screen roughly as the window shows it (both pictures stretched to
// squares on the button face), and the icon enlarged, for looking at.
void Preview(const QDir& art, const QDir& out) {
  QImage screen(735, 492, QImage::Format_RGB32);
  screen.fill(QColor(240, 240, 240));
  QPainter p(&screen);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(16, 16, 367, 367), QImage(art.filePath("logo.png")));
  QSvgRenderer(art.filePath("radiation.svg")).render(&p, QRectF(383, 16, 367, 367));
  p.end();
  screen.save(out.filePath("preview_title.png"));
  QImage(art.filePath("icon.png")).scaled(256, 256).save(out.filePath("preview_icon.png"));
  QImage sign(512, 512, QImage::Format_ARGB32);
  sign.fill(Qt::transparent);
  QPainter s(&sign);
  QSvgRenderer(art.filePath("radiation.svg")).render(&s);
  s.end();
  sign.save(out.filePath("preview_sign.png"));
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
  if (argc > 3 && QString::fromLocal8Bit(argv[2]) == "--icons") {
    if (DesktopIcons(out, QString::fromLocal8Bit(argv[3])))
      return 0;
    std::fprintf(stderr, "cannot write the icons under %s\n", qPrintable(out.path()));
    return 1;
  }
  if (argc > 3 && QString::fromLocal8Bit(argv[2]) == "--preview") {
    Preview(out, QDir(QString::fromLocal8Bit(argv[3])));
    return 0;
  }

  QFile svg(out.filePath("radiation.svg"));
  if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  svg.write(RadiationSvg().toUtf8());
  svg.close();
  if (!QSvgRenderer(svg.fileName()).isValid()) {
    std::fprintf(stderr, "Qt cannot read the sign it wrote\n");
    return 1;
  }
  return Save(Logo(), out.filePath("logo.png")) && Save(Icon(), out.filePath("icon.png")) ? 0 : 1;
}
