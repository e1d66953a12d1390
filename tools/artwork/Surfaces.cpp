// Window textures, heading backgrounds and masks, the splash and its logo,
// title strips, small button pictures and the arrow cursor.
#include "Draw.h"
#include "Painters.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace artwork {

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

// Blends from a (t = 0) to b (t = 1), channel by channel with rounding. Because t is clamped,
// callers may pass stretched values outside 0..1; the result is opaque.
QRgb mix(QColor a, QColor b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return qRgb(int(std::lround(a.red() + (b.red() - a.red()) * t)),
              int(std::lround(a.green() + (b.green() - a.green()) * t)),
              int(std::lround(a.blue() + (b.blue() - a.blue()) * t)));
}

template <typename F>
QImage perPixel(int w, int h, F colourAt) {
  // The rows are written as 32-bit pixels, so Canvas has to return an image in a 32-bit format.
  QImage image = Canvas(w, h);
  for (int y = 0; y < h; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) row[x] = colourAt(x, y);
  }
  return image;
}

constexpr int kTile = 256;                     // window textures, square
constexpr int kStarW = 256, kStarH = 128;  // heading backgrounds

}  // namespace

// Blends two close pale colours by noise that repeats at the tile size. The seeds include n, so
// each texture gets its own pattern. Every term added to a colour formula must also repeat within
// kTile pixels, or seams appear. Any n outside 1..4 gives the stucco.
QImage Texture(int n) {
  const TileNoise noise(kTile, kTile, 6, uint64_t(100 + n));
  const TileNoise grain(kTile, kTile, 64, uint64_t(200 + n));
  switch (n) {
    case 1:  // parchment
      return perPixel(kTile, kTile, [&](int x, int y) {
        const double v = noise.fbm(x, y, 5) * 0.8 + grain.at(x, y) * 0.2;
        // The stretch raises contrast around the middle: 0.5 stays 0.5, while values below about
        // 0.115 reach the darker colour fully.
        return mix(QColor(234, 222, 196), QColor(252, 246, 230), v * 1.3 - 0.15);
      });
    case 2:  // blue marble with soft veins
      return perPixel(kTile, kTile, [&](int x, int y) {
        const double n5 = noise.fbm(x, y, 5);
        // The phase makes one whole turn across the tile and two down it, which keeps the veins
        // seamless; the noise term bends them.
        const double vein = 0.5 + 0.5 * std::sin(kTwoPi * (x / double(kTile) + 2.0 * y / kTile) + n5 * 9.0);
        const QRgb base = mix(QColor(220, 230, 245), QColor(247, 250, 255), n5 * 1.4 - 0.2);
        // The high power narrows the sine's broad waves to thin lines: a vein value of 0.9 falls
        // to about 0.19, and the blend never exceeds 0.55.
        return mix(QColor(base), QColor(196, 210, 236), std::pow(vein, 16.0) * 0.55);
      });
    case 3:  // linen weave
      return perPixel(kTile, kTile, [&](int x, int y) {
        // The periods of 4 and 8 pixels divide 256, so the weave meets itself at the edges. Its
        // value stays within 0..1.
        const double weave = 0.5 + 0.25 * std::sin(kTwoPi * x / 4.0) * std::sin(kTwoPi * y / 8.0) +
                             0.25 * std::sin(kTwoPi * y / 4.0) * std::sin(kTwoPi * x / 8.0);
        const double v = 0.45 * noise.fbm(x, y, 4) + 0.2 * grain.at(x, y) + 0.35 * weave;
        return mix(QColor(212, 224, 208), QColor(250, 252, 244), v * 1.6 - 0.3);
      });
    case 4:  // lavender clouds
      return perPixel(kTile, kTile, [&](int x, int y) {
        const double v = noise.fbm(x, y, 6);
        return mix(QColor(222, 208, 242), QColor(252, 248, 255), v * 1.6 - 0.3);
      });
    default: {  // stucco, lit from the upper left
      const TileNoise fine(kTile, kTile, 32, uint64_t(300 + n));
      return perPixel(kTile, kTile, [&](int x, int y) {
        // The difference of two samples on a diagonal turns smooth noise into relief. At the
        // borders the samples fall at -1 and 256, so this needs noise that wraps there.
        const double shade = fine.fbm(x - 1, y - 1, 3) - fine.fbm(x + 1, y + 1, 3);
        const double v = 0.5 + shade * 2.2 + (noise.fbm(x, y, 3) - 0.5) * 0.5;
        return mix(QColor(214, 208, 198), QColor(246, 243, 236), v);
      });
    }
  }
}

// Paints a cloudy sky, then scatters stars over it. Beyond n = 4 the sky colours repeat, but the
// seeds, and so clouds and stars, still differ. n must be at least 1 for a valid index.
QImage StarTexture(int n) {
  static const QColor skies[4][2] = {
      {QColor(8, 14, 48), QColor(40, 60, 120)},    // deep blue
      {QColor(28, 10, 50), QColor(110, 50, 130)},  // purple nebula
      {QColor(5, 30, 40), QColor(30, 100, 110)},   // teal night
      {QColor(30, 16, 40), QColor(140, 70, 80)},   // dusk
  };
  const QColor* sky = skies[(n - 1) % 4];
  const TileNoise noise(kStarW, kStarH, 3, uint64_t(400 + n));
  QImage image = perPixel(kStarW, kStarH, [&](int x, int y) {
    const double v = noise.fbm(x, y, 6);
    // Keeps most of the sky dark: noise of 0.5 gives 0.4, and the power lowers that to about 0.23.
    // The max keeps a negative base, which would give NaN, away from pow.
    return mix(sky[0], sky[1], std::pow(std::max(0.0, v * 1.5 - 0.35), 1.6));
  });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  Random random(uint64_t(500 + n));
  p.setPen(Qt::NoPen);
  // The stars come from one random sequence, so adding, removing or reordering a call changes
  // every star after it.
  for (int i = 0; i < 110; ++i) {
    const double x = random.uniform() * kStarW, y = random.uniform() * kStarH;
    // About one star in eight is large, with radius 1.1 to 1.7; the others stay below 0.85. The
    // test r > 1.0 below therefore gives halos to the large ones only.
    const double r = random.uniform() < 0.12 ? 1.1 + random.uniform() * 0.6 : 0.45 + random.uniform() * 0.4;
    const int b = 150 + random.below(106);
    // Blue is raised by 25 to 44 and capped at 255, for a cold tint.
    const QColor star(b, b, std::min(255, b + 25 + random.below(20)));
    // Drawn at every wrapped place, so stars cross the tile's edges whole.
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const QPointF at(x + dx * kStarW, y + dy * kStarH);
        if (r > 1.0) {
          QRadialGradient halo(at, r * 3.2);
          halo.setColorAt(0, QColor(star.red(), star.green(), star.blue(), 90));
          halo.setColorAt(1, QColor(star.red(), star.green(), star.blue(), 0));
          p.setBrush(halo);
          p.drawEllipse(at, r * 3.2, r * 3.2);
        }
        p.setBrush(star);
        p.drawEllipse(at, r, r);
      }
  }
  return image;
}

// Grey falls linearly from 128 at the left to 0 at the right. Dividing by 321, the last column,
// makes the end exactly black; column 107 gives 85.
QImage TitleMask() {
  return perPixel(322, 36, [](int x, int) {
    const int g = int(std::lround(128.0 * (1.0 - x / 321.0)));
    return qRgb(g, g, g);
  });
}

// The same ramp as TitleMask with a stronger start, 200 instead of 128.
QImage TitleMask2() {
  return perPixel(322, 4, [](int x, int) {
    const int g = int(std::lround(200.0 * (1.0 - x / 321.0)));
    return qRgb(g, g, g);
  });
}

namespace {

// The splash's ground, a vertical gradient; the logo repeats the rows it
// covers so that it sits on the splash without a visible edge.
QRgb splashGround(int y) {
  // Rows 0..299 map to 0..1, so the divisor belongs to the splash height of 300. The two halves
  // meet in the same colour at t = 0.5.
  const double t = y / 299.0;
  return t < 0.5 ? mix(QColor(236, 229, 248), QColor(248, 246, 252), t / 0.5)
                 : mix(QColor(248, 246, 252), QColor(255, 255, 255), (t - 0.5) / 0.5);
}

// Logo() starts its gradient at this row, so the logo must be placed at this height or its edge
// shows.
constexpr int kLogoTop = 22;  // the logo's top on the splash

// A small sun with an orbit, the product's mark.
void mark(QPainter& p, QPointF c, double r) {
  // The focal point is moved up and left of the centre, which puts the highlight there.
  QRadialGradient sun(c, r * 0.55, c - QPointF(r * 0.2, r * 0.2));
  sun.setColorAt(0, QColor(255, 250, 210));
  sun.setColorAt(1, QColor(245, 170, 40));
  p.setPen(QPen(QColor(200, 120, 30), 0.8));
  p.setBrush(sun);
  p.drawEllipse(c, r * 0.5, r * 0.5);
  // Without clearing the brush, the orbit's ellipse would be filled and cover the sun.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(160, 100, 190), r * 0.09));
  p.drawEllipse(c, r, r * 0.42);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 150, 220));
  // The offset lies almost on the orbit with half-axes r and 0.42 r: 0.78² + (0.26 / 0.42)² is
  // about 0.99. Changing the orbit's shape means moving this point too.
  p.drawEllipse(c + QPointF(r * 0.78, -r * 0.26), r * 0.16, r * 0.16);
}

}  // namespace

// The result is Grayscale8, the format that makes WriteJpeg write a single component.
QImage AboutMarble() {
  // Light-grey marble: soft clouds crossed by a few thin darker veins.
  const TileNoise clouds(400, 300, 5, 4242);
  const TileNoise veins(400, 300, 3, 4343);
  return perPixel(400, 300, [&](int x, int y) {
    const double n = clouds.fbm(x, y, 5);
    // The phase makes only 0.6 of a turn down the picture, so unlike the window textures this one
    // does not tile vertically.
    const double v = 0.5 + 0.5 * std::sin(kTwoPi * (x / 400.0 + 0.6 * y / 300.0) + veins.fbm(x, y, 4) * 10.0);
    // Clouds move the grey by at most 6 around 232 and a vein takes off up to 22, which keeps it
    // within about 204 to 238.
    const int grey = int(std::lround(232 + 12 * (n - 0.5) - 22 * std::pow(v, 24.0)));
    const int g = std::clamp(grey, 0, 255);
    return qRgb(g, g, g);
  }).convertToFormat(QImage::Format_Grayscale8);
}

// Draws the ground first, then a translucent wheel, so the gradient shows through it.
QImage SplashBackground() {
  QImage image = perPixel(400, 300, [](int, int y) { return splashGround(y); });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // A faint zodiac wheel in the lower left corner.
  const QPointF c(58, 196);
  QColor ink(150, 120, 190, 70);
  for (int s = 1; s <= 12; ++s) {
    QColor fill = ElementPastel(Element(s));
    fill.setAlpha(70);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(RingSector(c, 62, 80, 30.0 * (s - 1), 30.0 * s));
    // The symbol sits in the middle of its sector: sign 1 spans 0 to 30 degrees and is centred at
    // 15, at radius 71, halfway between 62 and 80.
    const QPointF at = WheelPoint(c, 30.0 * (s - 1) + 15, 71);
    FillPath(p, SignPath(s, QRectF(at.x() - 7, at.y() - 7, 14, 14), Face::Sans), ink);
  }
  p.setBrush(Qt::NoBrush);
  // The circles and spokes come after the sectors so that the fills don't cover half of each line.
  p.setPen(QPen(ink, 1.0));
  p.drawEllipse(c, 80, 80);
  p.drawEllipse(c, 62, 62);
  p.drawEllipse(c, 30, 30);
  for (int s = 0; s < 12; ++s) p.drawLine(WheelPoint(c, 30.0 * s, 30), WheelPoint(c, 30.0 * s, 80));
  // A hairline under the product line.
  const QLinearGradient line = Ramp({146, 0}, {390, 0}, QColor(170, 130, 200, 160), QColor(170, 130, 200, 0));
  p.setPen(QPen(QBrush(line), 1.0));
  // With antialiasing on, y = 116.5 is the centre of a pixel row, so the line fills one row
  // instead of blurring over two.
  p.drawLine(QPointF(146, 116.5), QPointF(390, 116.5));
  return image;
}

QImage Logo() {
  QImage image = perPixel(330, 46, [](int, int y) { return splashGround(kLogoTop + y); });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  mark(p, QPointF(24, 23), 18);
  QPainterPath solvane = TextPath("solvane", Face::SansBold, 27);
  solvane.translate(50, 32);
  FillPath(p, solvane, QColor(160, 100, 190));
  QPainterPath calendar = TextPath("calendar", Face::Sans, 27);
  // The second word starts 9 pixels after the outline width of the first, so a change of font or
  // size moves it along.
  calendar.translate(50 + solvane.boundingRect().width() + 9, 32);
  FillPath(p, calendar, QColor(95, 100, 150));
  return image;
}

namespace {

// The name strip: the mark, "Solvane Calendar" and the twelve sign glyphs,
// laid out from x `left`, glyphs `pitch` apart.
void strip(QImage& image, QColor from, QColor to, QColor text, QColor shadow, QColor glyphs, double left = 0,
           double signsAt = 186, double pitch = 13.5, double glyph = 11) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QLinearGradient ground = Ramp(QPointF(0, 0), QPointF(image.width(), 0), from, to);
  p.fillRect(image.rect(), ground);
  // The sheen fades out at mid-height, lightening only the upper half of the strip.
  QLinearGradient sheen(0, 0, 0, image.height());
  sheen.setColorAt(0, QColor(255, 255, 255, 70));
  sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
  p.fillRect(image.rect(), sheen);
  mark(p, QPointF(left + 12, 10.5), 7.5);
  QPainterPath title = TextPath("Solvane Calendar", Face::SansBold, 13);
  title.translate(left + 26, 15);
  // The shadow is the same outline one pixel down and right, and has to be painted before the
  // title.
  FillPath(p, title.translated(1, 1), shadow);
  FillPath(p, title, text);
  for (int s = 1; s <= 12; ++s) {
    const double x = left + signsAt + (s - 1) * pitch;
    // Smaller symbols are centred in the 11-pixel row that starts at y = 5: a size of 9.5 gives a
    // top of 5.75.
    FillPath(p, SignPath(s, QRectF(x, 5 + (11 - glyph) / 2, glyph, glyph), Face::Sans), glyphs);
  }
}

}  // namespace

QImage HeadingStrip() {
  QImage image = Canvas(351, 21);
  // With the default layout the last symbol ends at 186 + 11 * 13.5 + 11 = 345.5, inside the
  // 351-pixel width.
  strip(image, QColor(252, 252, 255), QColor(212, 220, 244), QColor(60, 70, 115), QColor(255, 255, 255, 200),
        QColor(150, 160, 200));
  return image;
}

// View 2 shows this picture from x 58 in a box 286 wide: the strip's
// content lies in that window.
QImage TitleStrip() {
  QImage image = Canvas(351, 21);
  // The last symbol ends at 58 + 158 + 11 * 10.5 + 9.5 = 341, just inside the window's right edge
  // at 344. The tighter pitch and smaller symbols are needed for that.
  strip(image, QColor(62, 80, 140), QColor(150, 170, 215), QColor(250, 250, 255), QColor(20, 30, 70, 160),
        QColor(205, 215, 245), 58, 158, 10.5, 9.5);
  return image;
}

QImage ComboFace() {
  QImage image = Canvas(165, 22);
  QPainter p(&image);
  const QLinearGradient field = Ramp({0, 1}, {0, 21}, QColor(255, 255, 255), QColor(244, 245, 248));
  p.fillRect(QRect(1, 1, 163, 20), field);
  const QLinearGradient button = Ramp({0, 2}, {0, 20}, QColor(252, 252, 254), QColor(212, 216, 228));
  p.fillRect(QRect(147, 2, 16, 18), button);
  p.setPen(QColor(175, 180, 195));
  p.drawLine(146, 2, 146, 19);
  p.setPen(QColor(140, 146, 162));
  // An outline drawn without antialiasing covers one pixel more than its size, so 164 by 21
  // reaches the last column and row.
  p.drawRect(0, 0, 164, 21);
  // Antialiasing is switched on only now, keeping the frame and divider crisp while smoothing the
  // slanted arrow.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 62, 75));
  p.drawPolygon(QPolygonF({QPointF(151, 9), QPointF(159, 9), QPointF(155, 13.5)}));
  return image;
}

QImage ListButton() {
  QImage image = Canvas(61, 21);
  QPainter p(&image);
  FramedFace(p, image.rect(), QColor(255, 255, 255), QColor(205, 210, 226), QColor(110, 116, 138));
  p.setRenderHint(QPainter::Antialiasing, true);
  // A portrait frame with a head and shoulders.
  p.setPen(QPen(QColor(90, 100, 140), 1.0));
  p.setBrush(QColor(236, 240, 252));
  // Half-pixel coordinates put the one-pixel outline on whole pixels.
  p.drawRect(QRectF(9.5, 3.5, 13, 14));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 100, 140));
  p.drawEllipse(QPointF(16, 8.5), 2.6, 2.6);
  // Angles are in sixteenths of a degree, so this is the upper half of the ellipse, the shoulders,
  // with its flat side at y = 16.
  p.drawChord(QRectF(11, 11.5, 10, 9), 0, 180 * 16);
  // A list of names.
  for (int i = 0; i < 3; ++i) {
    const double y = 5.5 + i * 4.5;
    p.setBrush(CategoryColor(i * 3 + 1).darker(130));
    p.drawEllipse(QPointF(30, y), 1.5, 1.5);
    p.setPen(QPen(QColor(90, 100, 140), 1.2));
    p.drawLine(QPointF(34, y), QPointF(i == 1 ? 46 : 51, y));
    // The pen is cleared again so that the next dot gets no outline.
    p.setPen(Qt::NoPen);
  }
  return image;
}

QImage CalendarIcon(int width, int height) {
  QImage image = Canvas(width, height);
  QPainter p(&image);
  // The page is one and a half times as wide as the height and centred: 29 x 14 gives a 21 x 13
  // page at x = 4.
  const int pageW = height + height / 2, pageH = height - 1;
  const int left = (width - pageW) / 2;
  const QColor paper(252, 252, 255), edge(90, 96, 120);
  FramedFace(p, QRect(left, 0, pageW, pageH), paper, paper, edge);
  p.fillRect(QRect(left, 0, pageW, std::max(3, height / 5)), QColor(205, 60, 70));
  // The red band has just covered the top of the frame, so it is drawn again. No pen or brush is
  // set here, so this depends on what FramedFace leaves in the painter.
  p.drawRect(left, 0, pageW - 1, pageH - 1);
  const int cols = 5, rows = 3;
  const int top = std::max(3, height / 5) + 2;
  // Cells share the space inside the frame and below the band: for 29 x 14 each takes 3.4 by 2
  // pixels. One pixel is left as a gap, but a cell never shrinks below one pixel.
  const double cw = (pageW - 4) / double(cols), rh = (pageH - top - 2) / double(rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const QColor cell = (r == 1 && c == 2) ? QColor(60, 170, 90) : QColor(175, 180, 198);
      p.fillRect(QRectF(left + 2 + c * cw, top + r * rh, std::max(1.0, cw - 1), std::max(1.0, rh - 1)), cell);
    }
  return image;
}

QImage DayListIcon() {
  QImage image = Canvas(29, 14);
  QPainter p(&image);
  FramedFace(p, QRect(7, 0, 15, 13), QColor(252, 252, 255), QColor(252, 252, 255), QColor(90, 96, 120));
  static const QRgb ratings[3] = {qRgb(95, 220, 95), qRgb(245, 125, 130), qRgb(255, 190, 150)};
  for (int i = 0; i < 3; ++i) {
    // The first gap is one pixel larger than the second: the rows lie at 2, 6 and 9.
    const int y = 2 + i * 3 + (i > 0);
    p.fillRect(QRect(9, y, 2, 2), QColor(ratings[i]));
    p.fillRect(QRect(12, y, i % 2 ? 6 : 8, 1), QColor(120, 126, 150));
  }
  return image;
}

QImage AgendaIcon() {
  QImage image = Canvas(29, 14);
  QPainter p(&image);
  FramedFace(p, QRect(8, 0, 13, 13), QColor(255, 252, 232), QColor(255, 252, 232), QColor(120, 100, 60));
  for (int i = 0; i < 4; ++i) {
    p.setPen(QColor(120, 100, 60));
    p.drawPoint(8, 2 + i * 3);
    p.setPen(QColor(170, 180, 205));
    p.drawLine(11, 3 + i * 3, 18, 3 + i * 3);
  }
  // The page details above are drawn on whole pixels; only the slanted pen needs smoothing.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(QColor(60, 90, 170), 1.6, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(17, 10), QPointF(24.5, 2.5));
  p.setPen(QPen(QColor(40, 40, 40), 1.0));
  p.drawLine(QPointF(16.2, 10.8), QPointF(17, 10));
  return image;
}

QImage ArrowCursor() {
  QImage image(32, 32, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it must be cleared before painting.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QPolygonF arrow({QPointF(1, 1), QPointF(1, 19.5), QPointF(5.5, 15.5), QPointF(9, 23), QPointF(12, 21.8),
                         QPointF(8.6, 14.5), QPointF(14.5, 14.5)});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  // The translucent shadow goes first, one pixel further down and right than the arrow.
  // WriteCursor keeps its partial alpha.
  p.drawPolygon(arrow.translated(1.5, 1.5));
  p.setPen(QPen(QColor(0, 0, 0), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(QColor(255, 255, 255));
  // The shift by half a pixel puts the tip at (1.5, 1.5), the centre of pixel (1, 1), and sharpens
  // the upright edge.
  p.drawPolygon(arrow.translated(0.5, 0.5));
  return image;
}

}  // namespace artwork
