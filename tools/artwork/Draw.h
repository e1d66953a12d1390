// Drawing helpers shared by the artwork painters: the DejaVu fonts read
// straight from their files (no font fallback, so a glyph is always DejaVu's),
// glyph and text outlines, the chart-wheel angle convention, the program's
// planet and element colours, and tileable noise.
#pragma once
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace artwork {

enum class Face { Sans, SansBold };

// The DejaVu face at a pixel size (cached). Ends the program when the font
// file is missing: pictures must never fall back to another font.
const QRawFont& Font(Face face, double pixelSize = 64.0);

// Outline of one character, at the font's size, origin on the baseline.
QPainterPath GlyphPath(char32_t code, Face face = Face::Sans);
// Outline of a text line, origin at the start of the baseline.
QPainterPath TextPath(const QString& text, Face face, double pixelSize);
// The path scaled uniformly and centred so that its bounds fit the box.
QPainterPath FitPath(const QPainterPath& path, const QRectF& box);
// Fills the path with antialiasing; `embolden` adds an outline stroke of that
// width in the same colour (small glyphs stay legible).
void FillPath(QPainter& p, const QPainterPath& path, const QColor& colour, double embolden = 0.0);

// Planets 1..10 (Sun .. Pluto), signs 1..12 (Aries .. Pisces), aspect kinds
// 1..5 (conjunction, sextile, square, trine, opposition).
char32_t PlanetGlyph(int planet);
char32_t SignGlyph(int sign);
QString PlanetName(int planet);  // lower case: "sun" .. "pluto"
// The aspect symbol as an outline fitted to the box (the sextile, which
// DejaVu lacks, is drawn as its six-armed star).
QPainterPath AspectPath(int kind, const QRectF& box);
// A planet or sign symbol fitted to the box.
QPainterPath PlanetPath(int planet, const QRectF& box, Face face = Face::Sans);
QPainterPath SignPath(int sign, const QRectF& box, Face face = Face::Sans);

// The program's colour tables as the pictures use them.
QColor CategoryColor(int planet);    // the planet dots of the wheels
QColor CategoryColor2(int planet);   // its lighter companion
QColor PlanetInk(int planet);        // a strong colour per planet for glyphs
QColor AspectInk(int kind);          // green for easy kinds, red for hard ones
int Element(int sign);               // 0 fire, 1 earth, 2 air, 3 water
QColor ElementPastel(int element);
QColor ElementInk(int element);

// Chart-wheel angle convention: longitude 0 lies left of the centre and
// longitudes run counter-clockwise on the screen.
QPointF WheelPoint(QPointF centre, double longitude, double radius);
// Screen angle in degrees (QPainter convention: 0 at 3 o'clock,
// counter-clockwise positive) of a longitude.
double ScreenAngle(double longitude);
// A ring sector between two radii and two longitudes.
QPainterPath RingSector(QPointF centre, double r1, double r2, double fromLongitude, double toLongitude);
QPainterPath Annulus(QPointF centre, double r1, double r2);

// A two-colour linear gradient between two points.
QLinearGradient Ramp(QPointF from, QPointF to, const QColor& a, const QColor& b);

// A framed face: the box filled with a top-to-bottom gradient (one colour
// when top == bottom) and outlined with its last column and row inside it.
void FramedFace(QPainter& p, const QRect& box, const QColor& top, const QColor& bottom, const QColor& frame);

// A white image of the given size (every picture starts from one).
QImage Canvas(int width, int height, QColor fill = Qt::white);

// Deterministic random numbers (xorshift), the same on every machine.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t next();
  double uniform();  // [0, 1)
  int below(int n) { return int(uniform() * n); }

 private:
  uint64_t state_;
};

// Value noise that repeats every `width` pixels across and every `height`
// pixels down, so a picture of that size made of it tiles without seams.
// `cells` lattice cells span the height (the width in proportion); fbm sums
// octaves of halving size.
class TileNoise {
 public:
  TileNoise(int width, int height, int cells, uint64_t seed);
  double at(double x, double y) const;  // 0..1
  double fbm(double x, double y, int octaves) const;

 private:
  double lattice(int octave, int ix, int iy) const;
  int width_, height_;
  int cellsX_, cellsY_;
  uint64_t seed_;
};

// Turns every near-white pixel (all channels >= threshold) into pure white,
// so the faint antialiasing fringe of a symbol on a transparent white ground
// does not show as a light halo.
void SnapNearWhite(QImage& image, int threshold = 240);

}  // namespace artwork
