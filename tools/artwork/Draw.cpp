/*
 * Supplies the shared drawing tools: font outlines as vector paths, colour tables, wheel geometry,
 * repeatable random numbers and noise that tiles. Symbols are fetched as outlines, scaled into a
 * box and then filled, so one glyph serves for different sizes. Planets and signs are numbered
 * from 1, and longitudes are in degrees. A missing font file or symbol glyph ends the process, so
 * callers get no error to handle.
 */
#include "Draw.h"

#include <QFile>
#include <QMap>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace artwork {

namespace {

QString fontFile(Face face) {
  switch (face) {
    case Face::Sans: return "DejaVuSans.ttf";
    case Face::SansBold: return "DejaVuSans-Bold.ttf";
  }
  return {};
}

// Does not return, which is why Font can end with a call to it instead of a return value.
[[noreturn]] void fail(const QString& message) {
  std::fprintf(stderr, "artwork: %s\n", qPrintable(message));
  std::exit(2);
}

constexpr double kDegree = 3.14159265358979323846 / 180.0;

}  // namespace

// Loads a font once for each face and exact pixel size. Entries are not removed, so the returned
// reference stays valid.
const QRawFont& Font(Face face, double pixelSize) {
  // Kept to the end of the process: the fonts must not be released after the
  // application object that owns the font engines.
  static auto& cache = *new QMap<QPair<int, double>, QRawFont>;
  const auto key = qMakePair(int(face), pixelSize);
  auto it = cache.find(key);
  if (it != cache.end()) return it.value();
  // Tried in order; a file that exists but does not load as a font is passed over for the next
  // folder.
  const QStringList folders{"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                            "/usr/share/fonts/TTF"};
  for (const QString& folder : folders) {
    const QString path = folder + "/" + fontFile(face);
    if (!QFile::exists(path)) continue;
    QRawFont font(path, pixelSize, QFont::PreferNoHinting);
    if (font.isValid()) return cache.insert(key, font).value();
  }
  fail("font " + fontFile(face) + " not found (install fonts-dejavu)");
}

// The outline keeps the font's own size and baseline origin; FitPath brings it to the wanted
// place.
QPainterPath GlyphPath(char32_t code, Face face) {
  const QRawFont& font = Font(face);
  const QString text = QString::fromUcs4(&code, 1);
  const QList<quint32> indexes = font.glyphIndexesForString(text);
  // Index 0 is the font's placeholder for a missing character. Stopping here keeps an empty box
  // from ending up in a picture.
  if (indexes.size() != 1 || indexes[0] == 0)
    fail(QString("font %1 has no glyph U+%2").arg(fontFile(face)).arg(uint(code), 4, 16, QChar('0')));
  return font.pathForGlyph(indexes[0]);
}

// Sets the outlines side by side by their advance widths, without kerning, from x = 0 with the
// baseline at y = 0. Empty text gives an empty path.
QPainterPath TextPath(const QString& text, Face face, double pixelSize) {
  const QRawFont& font = Font(face, pixelSize);
  const QList<quint32> indexes = font.glyphIndexesForString(text);
  const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes);
  QPainterPath path;
  double x = 0;
  for (int i = 0; i < indexes.size(); ++i) {
    QPainterPath glyph = font.pathForGlyph(indexes[i]);
    glyph.translate(x, 0);
    path.addPath(glyph);
    x += advances[i].x();
  }
  return path;
}

// Keeps proportions by using the smaller of the two ratios, then centres: a 10 x 20 path in a 30 x
// 30 box is scaled by 1.5 to 15 x 30.
QPainterPath FitPath(const QPainterPath& path, const QRectF& box) {
  const QRectF b = path.boundingRect();
  // Avoids a division by zero. A path with no width or no height comes back unchanged.
  if (b.isEmpty()) return path;
  const double s = std::min(box.width() / b.width(), box.height() / b.height());
  QTransform t;
  // Points go through these steps in reverse: centre to the origin, scale, then move to the middle
  // of the box.
  t.translate(box.center().x(), box.center().y());
  t.scale(s, s);
  t.translate(-b.center().x(), -b.center().y());
  return t.map(path);
}

// The caller's pen, brush and hints are restored afterwards. The emboldening pen straddles the
// outline, so a width of 2 thickens the shape by 1 pixel on every side.
void FillPath(QPainter& p, const QPainterPath& path, const QColor& colour, double embolden) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(embolden > 0 ? QPen(colour, embolden, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
  p.setBrush(colour);
  p.drawPath(path);
  p.restore();
}

// Planets start at 1 and wrap after 10, so 11 gives the first again; 0 would index before the
// table.
char32_t PlanetGlyph(int planet) {
  static const char32_t glyphs[10] = {0x2609, 0x263D, 0x263F, 0x2640, 0x2642,
                                      0x2643, 0x2644, 0x2645, 0x2646, 0x2647};
  return glyphs[(planet - 1) % 10];
}

// The twelve signs are consecutive code points, from 0x2648 for sign 1 to 0x2653 for sign 12.
char32_t SignGlyph(int sign) { return char32_t(0x2648 + (sign - 1) % 12); }

// These words become part of the file names in the catalogue, so changing one renames files.
QString PlanetName(int planet) {
  static const char* names[10] = {"sun", "moon", "mercury", "venus", "mars",
                                  "jupiter", "saturn", "uranus", "neptune", "pluto"};
  return names[(planet - 1) % 10];
}

QPainterPath AspectPath(int kind, const QRectF& box) {
  if (kind == 2) {
    // Sextile: a six-armed star of three strokes.
    const QPointF c = box.center();
    const double r = std::min(box.width(), box.height()) / 2.0;
    QPainterPath lines;
    // Three diameters at 90, 150 and 210 degrees make the six arms.
    for (int k = 0; k < 3; ++k) {
      const double a = (90.0 + 60.0 * k) * kDegree;
      lines.moveTo(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
      lines.lineTo(c.x() - r * std::cos(a), c.y() + r * std::sin(a));
    }
    QPainterPathStroker stroker;
    // The width follows the size but does not drop below 1.2: r = 7.5 gives 2.1, r = 4 gives 1.2.
    stroker.setWidth(std::max(1.2, r * 0.28));
    stroker.setCapStyle(Qt::FlatCap);
    // Turns the strokes into an outline that can be filled like a glyph, and merges them where
    // they cross in the centre.
    return stroker.createStroke(lines).simplified();
  }
  // Kinds run from 1 to 5; slot 2 is empty because that kind has already returned above.
  static const char32_t glyphs[6] = {0, 0x260C, 0, 0x25A1, 0x25B3, 0x260D};
  return FitPath(GlyphPath(glyphs[kind]), box);
}

QPainterPath PlanetPath(int planet, const QRectF& box, Face face) {
  return FitPath(GlyphPath(PlanetGlyph(planet), face), box);
}

QPainterPath SignPath(int sign, const QRectF& box, Face face) {
  return FitPath(GlyphPath(SignGlyph(sign), face), box);
}

QColor CategoryColor(int planet) {
  static const QRgb c[10] = {qRgb(255, 250, 160), qRgb(240, 240, 240), qRgb(255, 220, 175), qRgb(250, 205, 245),
                             qRgb(255, 195, 200), qRgb(170, 245, 175), qRgb(190, 215, 255), qRgb(205, 200, 255),
                             qRgb(220, 190, 255), qRgb(200, 200, 200)};
  return QColor(c[(planet - 1) % 10]);
}

QColor CategoryColor2(int planet) {
  static const QRgb c[10] = {qRgb(255, 250, 205), qRgb(245, 245, 245), qRgb(255, 235, 200), qRgb(255, 225, 250),
                             qRgb(255, 220, 205), qRgb(210, 250, 220), qRgb(215, 230, 255), qRgb(225, 225, 255),
                             qRgb(235, 220, 255), qRgb(225, 225, 225)};
  return QColor(c[(planet - 1) % 10]);
}

QColor PlanetInk(int planet) {
  static const QRgb c[10] = {qRgb(195, 95, 0),   qRgb(70, 85, 120),  qRgb(0, 125, 125), qRgb(185, 50, 140),
                             qRgb(200, 30, 40),  qRgb(25, 125, 55),  qRgb(55, 70, 150), qRgb(60, 60, 205),
                             qRgb(110, 45, 170), qRgb(100, 70, 55)};
  return QColor(c[(planet - 1) % 10]);
}

QColor AspectInk(int kind) { return (kind == 3 || kind == 5) ? QColor(220, 45, 90) : QColor(0, 150, 80); }

// Repeats every four signs, so 1, 5 and 9 all give 0.
int Element(int sign) { return (sign - 1) % 4; }

QColor ElementPastel(int element) {
  static const QRgb c[4] = {qRgb(252, 200, 195), qRgb(200, 236, 172), qRgb(222, 204, 240), qRgb(190, 222, 238)};
  // The mask keeps the index within 0 to 3 for any number.
  return QColor(c[element & 3]);
}

QColor ElementInk(int element) {
  static const QRgb c[4] = {qRgb(190, 40, 40), qRgb(35, 120, 40), qRgb(115, 60, 165), qRgb(25, 90, 165)};
  return QColor(c[element & 3]);
}

// Longitude 0 points left and grows anticlockwise on the screen, where y runs down: 90 degrees at
// radius 77 around (122, 121) is (122, 198).
QPointF WheelPoint(QPointF centre, double longitude, double radius) {
  return {centre.x() - radius * std::cos(longitude * kDegree), centre.y() + radius * std::sin(longitude * kDegree)};
}

// Qt measures anticlockwise from the right, half a turn away from longitude 0.
double ScreenAngle(double longitude) { return longitude + 180.0; }

// Runs along the outer arc and back along the inner one, with arcTo adding the straight side
// between them. A sector across 0 needs an end above 360, such as 350 to 370, since 350 to 10
// would sweep 340 degrees backwards.
QPainterPath RingSector(QPointF c, double r1, double r2, double from, double to) {
  QPainterPath path;
  const QRectF outer(c.x() - r2, c.y() - r2, 2 * r2, 2 * r2);
  const QRectF inner(c.x() - r1, c.y() - r1, 2 * r1, 2 * r1);
  path.arcMoveTo(outer, ScreenAngle(from));
  path.arcTo(outer, ScreenAngle(from), to - from);
  path.arcTo(inner, ScreenAngle(to), from - to);
  path.closeSubpath();
  return path;
}

QPainterPath Annulus(QPointF c, double r1, double r2) {
  QPainterPath path;
  path.addEllipse(c, r2, r2);
  path.addEllipse(c, r1, r1);
  // With this rule the inner circle becomes a hole, whichever way the two ellipses run.
  path.setFillRule(Qt::OddEvenFill);
  return path;
}

QLinearGradient Ramp(QPointF from, QPointF to, const QColor& a, const QColor& b) {
  QLinearGradient ramp(from, to);
  ramp.setColorAt(0, a);
  ramp.setColorAt(1, b);
  return ramp;
}

void FramedFace(QPainter& p, const QRect& box, const QColor& top, const QColor& bottom, const QColor& frame) {
  // QRect's bottom is its last row, so one more is added to spread the ramp over the full height.
  p.fillRect(box, Ramp(box.topLeft(), box.bottomLeft() + QPoint(0, 1), top, bottom));
  p.setPen(frame);
  p.setBrush(Qt::NoBrush);
  p.drawRect(box.adjusted(0, 0, -1, -1));
}

QImage Canvas(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(fill);
  return image;
}

// An xorshift step: one seed always gives the same sequence. The state must not be zero, because
// it would then stay zero.
uint64_t Random::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return state_;
}

// The top 53 bits fill a double exactly, giving values from 0 up to but not including 1.
double Random::uniform() { return double(next() >> 11) / double(1ull << 53); }

// The cell count applies to the height, and the columns follow the aspect ratio: 256 x 128 with 4
// cells gets 8 columns and 4 rows. At least one column is kept, as fbm takes remainders by it.
TileNoise::TileNoise(int width, int height, int cells, uint64_t seed)
    : width_(width), height_(height), cellsX_(std::max(1, cells * width / height)), cellsY_(cells), seed_(seed) {}

// Hashes the seed, octave and grid position into a value from 0 to below 1, so no grid has to be
// stored and the same point always gives the same value.
double TileNoise::lattice(int octave, int ix, int iy) const {
  uint64_t h = seed_ * 0x9E3779B97F4A7C15ull;
  h ^= uint64_t(octave) * 0xBF58476D1CE4E5B9ull;
  h ^= uint64_t(uint32_t(ix)) * 0x94D049BB133111EBull;
  h ^= uint64_t(uint32_t(iy)) * 0xD6E8FEB86659FD93ull;
  h ^= h >> 31;
  h *= 0x9E3779B97F4A7C15ull;
  h ^= h >> 29;
  return double(h >> 11) / double(1ull << 53);
}

namespace {
// Flat at both ends, which hides the cell borders when values are blended.
double smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

double TileNoise::at(double x, double y) const { return fbm(x, y, 1); }

// Adds octaves of doubled detail and halved weight, then divides by the total weight (1.75 for
// three) to stay between 0 and 1. At least one octave is needed.
double TileNoise::fbm(double x, double y, int octaves) const {
  double sum = 0, weight = 1, total = 0;
  for (int o = 0; o < octaves; ++o) {
    const int nx = cellsX_ << o, ny = cellsY_ << o;  // lattice cells per period
    const double fx = x / width_ * nx, fy = y / height_ * ny;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = smooth(fx - x0), ty = smooth(fy - y0);
    // Wraps the grid so that opposite edges share values and tiles join: with nx = 8, column 8
    // reads column 0 and column -1 reads column 7.
    auto v = [&](int i, int j) { return lattice(o, ((i % nx) + nx) % nx, ((j % ny) + ny) % ny); };
    const double a = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * tx;
    const double b = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * tx;
    sum += weight * (a + (b - a) * ty);
    total += weight;
    weight *= 0.5;
  }
  return sum / total;
}

// All three channels must reach the threshold: at 250, (252, 251, 250) turns white and (255, 255,
// 249) stays. The image must have 32-bit pixels, as its rows are read as QRgb.
void SnapNearWhite(QImage& image, int threshold) {
  for (int y = 0; y < image.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qRed(row[x]) >= threshold && qGreen(row[x]) >= threshold && qBlue(row[x]) >= threshold)
        row[x] = qRgb(255, 255, 255);
  }
}

}  // namespace artwork
