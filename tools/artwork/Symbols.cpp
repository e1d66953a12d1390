// Planet, sign and aspect symbols at every size the programs show them, and
// the 64-pixel planet pictures of view 2's category panel.
#include "Draw.h"
#include "Painters.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace artwork {

namespace {

// Half pixels are kept, not rounded: a 12.5 box on a 15-pixel canvas starts at 1.25, so the glyph
// stays exactly centred.
QRectF centredBox(QSizeF canvas, double w, double h) {
  return QRectF((canvas.width() - w) / 2.0, (canvas.height() - h) / 2.0, w, h);
}

}  // namespace

// The set number, 1 to 5, picks both the canvas size and the painting branch, so a new set needs a
// size in the table as well as a case. Set 5 is the one that lands in the default branch.
QImage PlanetGlyph(int set, int planet) {
  // Entry 0 is a filler that lets the set number index the table directly. The lookup has no
  // bounds check, so callers must keep to 1 to 5.
  static const int sizes[6] = {0, 15, 17, 13, 13, 15};
  const int n = sizes[set];
  QImage image = Canvas(n, n);
  {
    // The inner block ends the painter before SnapNearWhite gets the image; pixels should not be
    // changed while a painter is still active on them.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (set) {
      case 1:  // bold black glyphs
        FillPath(p, PlanetPath(planet, centredBox(image.size(), 12.5, 12.5), Face::SansBold), QColor(20, 20, 20), 0.3);
        break;
      case 2: {  // the glyph on a disc of the planet's colour
        p.setPen(QPen(QColor(70, 70, 75), 1.0));
        p.setBrush(CategoryColor(planet).darker(104));
        // Radius 7.6 plus half of the 1-pixel outline reaches 8.1 from the centre at 8.5, so the
        // disc stays inside the 17-pixel canvas.
        p.drawEllipse(QPointF(8.5, 8.5), 7.6, 7.6);
        FillPath(p, PlanetPath(planet, centredBox(image.size(), 10, 10), Face::SansBold), QColor(30, 30, 35));
        break;
      }
      case 3:  // navy, compact
        FillPath(p, PlanetPath(planet, centredBox(image.size(), 11, 11), Face::SansBold), QColor(25, 45, 135), 0.45);
        break;
      case 4:  // each planet in its own ink
        FillPath(p, PlanetPath(planet, centredBox(image.size(), 11, 11), Face::SansBold), PlanetInk(planet), 0.45);
        break;
      default:  // data panel: dark grey on the planet's coloured cell
        FillPath(p, PlanetPath(planet, centredBox(image.size(), 12, 12), Face::SansBold), QColor(55, 55, 60), 0.3);
        break;
    }
  }
  SnapNearWhite(image, 236);
  return image;
}

QImage AspectGlyph15(int kind) {
  QImage image = Canvas(15, 15);
  {
    QPainter p(&image);
    FillPath(p, AspectPath(kind, centredBox(image.size(), 11, 11)), AspectInk(kind), 0.5);
  }
  SnapNearWhite(image, 236);
  return image;
}

QImage SignGlyph15(int sign) {
  QImage image = Canvas(15, 15);
  {
    QPainter p(&image);
    // The ink is looked up through the sign's element, so signs of the same element share one
    // colour.
    FillPath(p, SignPath(sign, centredBox(image.size(), 12, 12), Face::SansBold), ElementInk(Element(sign)));
  }
  SnapNearWhite(image, 236);
  return image;
}

QImage PlanetSymbol21(int planet) {
  QImage image = Canvas(21, 21);
  QPainter p(&image);
  // The ramp runs from row 0 to row 20, the first and last rows of the canvas, lighter at the top
  // and darker at the bottom.
  const QLinearGradient face = Ramp({0, 1}, {0, 20}, CategoryColor2(planet).lighter(103), CategoryColor(planet).darker(106));
  p.fillRect(image.rect(), face);
  FillPath(p, PlanetPath(planet, centredBox(image.size(), 13, 13), Face::SansBold), QColor(45, 45, 55));
  return image;
}

QImage PlanetSymbol21x19(int planet) {
  QImage image = Canvas(21, 19);
  QPainter p(&image);
  FramedFace(p, image.rect(), QColor(255, 255, 255), CategoryColor(planet), QColor(170, 170, 180));
  FillPath(p, PlanetPath(planet, centredBox(image.size(), 12, 12), Face::SansBold), PlanetInk(planet).darker(115));
  return image;
}

QImage AspectSymbol(int kind, bool red) {
  QImage image = Canvas(21, 19);
  QPainter p(&image);
  FramedFace(p, image.rect(), QColor(255, 255, 255), QColor(232, 234, 240), QColor(170, 170, 180));
  // The flag changes the colour alone: the shape still follows kind, but the ink is borrowed from
  // kind 5. For kind 5 itself the flag makes no difference.
  const QColor ink = red ? AspectInk(5) : AspectInk(kind);
  FillPath(p, AspectPath(kind, centredBox(image.size(), 12, 12)), ink, 0.5);
  return image;
}

QImage OppositeArrows() {
  // A two-headed arrow along the diagonal from the top-left to the
  // bottom-right corner: pale blue, outlined in a stronger blue, on white.
  QImage image = Canvas(16, 16);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The arrow is defined lying flat around the origin. Qt applies the rotation to the points
    // first and the shift second, so the tip at (9.6, 0) ends up near (14.8, 14.8). Swapping the
    // two calls would swing the whole arrow away from the middle.
    p.translate(8, 8);
    p.rotate(45);
    const double tip = 9.6, neck = 4.6, head = 4.2, shaft = 1.6;
    const QPolygonF arrow({QPointF(-tip, 0), QPointF(-neck, -head), QPointF(-neck, -shaft), QPointF(neck, -shaft),
                           QPointF(neck, -head), QPointF(tip, 0), QPointF(neck, head), QPointF(neck, shaft),
                           QPointF(-neck, shaft), QPointF(-neck, head)});
    p.setPen(QPen(QColor(50, 175, 254), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(145, 212, 255));
    p.drawPolygon(arrow);
  }
  SnapNearWhite(image, 245);
  return image;
}

namespace {

// Radius is in pixels on the 64-pixel picture. The three colours are the stops of the shading in
// sphere(): highlight, main surface and shadowed edge.
struct Body {
  double radius;
  QColor light, base, dark;
};

// Indexed by planet number minus one, so the order of the rows must match the planet numbering
// used by the switch in PlanetPicture64.
const Body kBodies[10] = {
    {24, QColor(255, 255, 220), QColor(255, 200, 40), QColor(230, 110, 0)},    // Sun
    {22, QColor(250, 250, 245), QColor(190, 190, 185), QColor(70, 70, 75)},    // Moon
    {17, QColor(230, 220, 210), QColor(150, 140, 130), QColor(50, 45, 45)},    // Mercury
    {21, QColor(255, 250, 225), QColor(230, 205, 140), QColor(120, 90, 40)},   // Venus
    {19, QColor(255, 200, 160), QColor(200, 90, 50), QColor(80, 25, 15)},      // Mars
    {25, QColor(255, 245, 225), QColor(215, 180, 140), QColor(110, 75, 45)},   // Jupiter
    {17, QColor(255, 245, 210), QColor(225, 200, 140), QColor(115, 90, 45)},   // Saturn
    {20, QColor(230, 255, 255), QColor(150, 215, 225), QColor(40, 95, 110)},   // Uranus
    {20, QColor(190, 215, 255), QColor(60, 110, 220), QColor(15, 30, 95)},     // Neptune
    {14, QColor(250, 235, 215), QColor(185, 155, 125), QColor(70, 50, 40)},    // Pluto
};

void starfield(QPainter& p, QSize size, uint64_t seed) {
  QRadialGradient sky(QPointF(size.width() * 0.35, size.height() * 0.3), size.width());
  sky.setColorAt(0, QColor(22, 26, 58));
  sky.setColorAt(1, QColor(4, 5, 16));
  p.fillRect(QRect(QPoint(0, 0), size), sky);
  Random random(seed);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 18; ++i) {
    const double x = random.uniform() * size.width(), y = random.uniform() * size.height();
    const int b = 120 + random.below(135);
    // Blue is raised by 20 for a cold tint and capped, since a brightness of 240 would otherwise
    // give 260, outside the range QColor accepts.
    p.setBrush(QColor(b, b, std::min(255, b + 20)));
    p.drawEllipse(QPointF(x, y), 0.5 + random.uniform() * 0.5, 0.5 + random.uniform() * 0.5);
  }
}

void sphere(QPainter& p, QPointF c, const Body& body) {
  // The focal point sits up and to the left by 0.4 and 0.45 of the radius, which makes the light
  // seem to come from there. That is about 0.6 of the radius from the centre, so it stays within
  // the gradient circle.
  QRadialGradient shade(c, body.radius, c - QPointF(body.radius * 0.4, body.radius * 0.45));
  shade.setColorAt(0, body.light);
  shade.setColorAt(0.55, body.base);
  shade.setColorAt(1, body.dark);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(c, body.radius, body.radius);
}

// Saturn's rings: the half behind the planet or the half in front of it.
void rings(QPainter& p, QPointF c, bool front) {
  p.save();
  p.translate(c);
  p.rotate(-18);
  // The clip is set after the rotation, so it splits the rings along their own tilted long axis
  // and not along a horizontal line. The lower half counts as the front.
  p.setClipRect(front ? QRectF(-40, 0, 80, 40) : QRectF(-40, -40, 80, 40));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(210, 190, 150, 230), 3.2));
  p.drawEllipse(QPointF(0, 0), 28, 8);
  p.setPen(QPen(QColor(170, 150, 115, 230), 1.6));
  p.drawEllipse(QPointF(0, 0), 23, 6.3);
  p.restore();
}

}  // namespace

// Layers go from back to front: sky, glow, rear rings, sphere, surface marks, front rings. The
// planet must be 1 to 10, as it indexes kBodies unchecked.
QImage PlanetPicture64(int planet) {
  QImage image = Canvas(64, 64);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  // The sky and the surface marks use different multipliers, so their generators start from
  // different seeds: planet 2 gets 15838 here and 209458 below.
  starfield(p, image.size(), uint64_t(planet) * 7919);
  const QPointF c(32, 32);
  const Body& body = kBodies[planet - 1];
  if (planet == 1) {
    QRadialGradient glow(c, 31);
    // The glow keeps its strength out to 18.6 pixels and fades to nothing at 31. The Sun's sphere,
    // radius 24, then covers the middle and leaves a halo about 7 pixels wide.
    glow.setColorAt(0.6, QColor(255, 190, 60, 200));
    glow.setColorAt(1.0, QColor(255, 120, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 31, 31);
  }
  // The rear half goes down before the sphere, which hides the part passing behind the planet.
  if (planet == 7) rings(p, c, false);
  sphere(p, c, body);
  QPainterPath disc;
  disc.addEllipse(c, body.radius, body.radius);
  p.save();
  // Surface marks may overhang the edge of the planet, so they are clipped to its disc. The clip
  // must come off again before the front rings are drawn.
  p.setClipPath(disc);
  Random random(uint64_t(planet) * 104729);
  switch (planet) {
    case 2:
    case 3:  // craters
      for (int i = 0; i < (planet == 2 ? 9 : 12); ++i) {
        const double a = random.uniform() * 6.283, r = random.uniform() * body.radius * 0.85;
        const QPointF at = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        const double size = 1.2 + random.uniform() * (planet == 2 ? 3.5 : 2.0);
        p.setPen(QPen(QColor(255, 255, 255, 50), 0.6));
        p.setBrush(QColor(60, 60, 60, 55));
        p.drawEllipse(at, size, size * 0.85);
      }
      break;
    case 5:  // dark plains and a polar cap
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(90, 35, 20, 70));
      p.drawEllipse(c + QPointF(-4, 3), 9, 5);
      p.drawEllipse(c + QPointF(6, -5), 6, 3.5);
      p.setBrush(QColor(255, 245, 240, 170));
      // On Mars, radius 19, the cap spans rows 12 to 17 while the planet starts at row 13; the
      // clip trims the overhang so the cap follows the curve.
      p.drawEllipse(c + QPointF(-2, -body.radius + 1.5), 6, 2.5);
      break;
    case 6:
    case 7:
    case 9: {  // cloud bands
      const int bands = planet == 6 ? 7 : 5;
      for (int i = 0; i < bands; ++i) {
        // The disc is cut into equal slots with a stripe in the middle of each. Jupiter has 7
        // slots of about 7.1 pixels and stripes of about 3.2, so the shaded sphere shows between
        // them.
        const double y = c.y() - body.radius + (i + 0.5) * 2.0 * body.radius / bands;
        p.setPen(Qt::NoPen);
        // Even stripes are dark and odd ones pale. Both band counts are odd, so the top and bottom
        // stripes are dark.
        p.setBrush(i % 2 ? QColor(255, 250, 240, 45) : QColor(120, 70, 30, planet == 9 ? 25 : 55));
        p.drawRect(QRectF(c.x() - body.radius, y - body.radius / bands * 0.45, 2 * body.radius,
                          body.radius / bands * 0.9));
      }
      if (planet == 6) {
        // No outline appears because the loop above left the pen switched off.
        p.setBrush(QColor(190, 80, 50, 170));
        p.drawEllipse(c + QPointF(7, 8), 4.5, 2.6);
      }
      break;
    }
    case 10:  // a bright plain
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 245, 230, 120));
      p.drawEllipse(c + QPointF(3, 3), 6, 5);
      break;
    // Planets 1, 4 and 8 come here and keep the plain shaded sphere.
    default:
      break;
  }
  // Without this the front rings would be cut off at the planet's edge.
  p.restore();
  if (planet == 7) rings(p, c, true);
  return image;
}

QImage PlanetSymbol64(int planet) {
  QImage image = Canvas(64, 64);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QLinearGradient ground = Ramp({0, 0}, {0, 64}, QColor(250, 251, 255), QColor(226, 230, 242));
  p.fillRect(image.rect(), ground);
  const QLinearGradient tile = Ramp({0, 4}, {0, 60}, CategoryColor2(planet).lighter(102), CategoryColor(planet).darker(110));
  p.setPen(QPen(QColor(120, 122, 140), 1.2));
  p.setBrush(tile);
  p.drawRoundedRect(QRectF(4.5, 4.5, 55, 55), 11, 11);
  const QRectF box(12, 12, 40, 40);
  // A translucent white copy shifted 1.2 pixels down and right goes first. The dark glyph then
  // covers most of it, leaving a light edge that makes the symbol look engraved.
  FillPath(p, PlanetPath(planet, box.translated(1.2, 1.2), Face::SansBold), QColor(255, 255, 255, 200), 1.0);
  FillPath(p, PlanetPath(planet, box, Face::SansBold), PlanetInk(planet).darker(112), 1.0);
  return image;
}

}  // namespace artwork
