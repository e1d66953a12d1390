// Chart wheels, zodiac rings, the name-wheel pages and the small wheel.
#include "Draw.h"
#include "Painters.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace artwork {

namespace {

// Fits the 245 by 243 canvas shared by ChartWheel and ZodiacRing: with a rim of 119 there are 3
// pixels free on the left, 4 on the right, 2 above and 3 below. Since both use the same centre and
// band radii, a ring laid over a wheel covers its sign band exactly.
const QPointF kCentre(122, 121);
constexpr double kNatal = 77;    // natal area inside this radius
constexpr double kBandOut = 89;  // outer edge of the sign band
constexpr double kRim = 119;     // outer edge of the planet area

// One row of kLooks fills this struct by position, so a field added or moved here must be added or
// moved in all the rows as well.
struct WheelLook {
  QColor cornerA, cornerB;     // the ground outside the wheel, top left to bottom right
  QColor outer, outerEdge;     // planet area, from the band outwards
  bool elementSectors;         // planet area tinted by the signs' elements
  QColor band;                 // sign band
  QColor inner, innerCentre;   // natal area, edge and centre
  QColor line, tick, faint;    // circles, degree ticks, sector dividers
  int guideRings;              // dashed guide circles in the planet area
  bool rimTicks;               // a degree scale along the outer rim
  bool doubleRim;
};

const WheelLook kLooks[6] = {
    // 0 parchment
    {QColor(246, 240, 226), QColor(232, 222, 200), QColor(253, 250, 242), QColor(244, 236, 218), false,
     QColor(238, 228, 204), QColor(252, 249, 240), QColor(255, 254, 250), QColor(95, 72, 50),
     QColor(110, 85, 60), QColor(205, 192, 168), 0, false, false},
    // 1 sky
    {QColor(236, 242, 252), QColor(206, 220, 244), QColor(246, 250, 255), QColor(222, 234, 250), false,
     QColor(210, 224, 246), QColor(250, 252, 255), QColor(255, 255, 255), QColor(40, 60, 105),
     QColor(50, 75, 125), QColor(180, 198, 228), 0, true, false},
    // 2 element sectors
    {QColor(245, 245, 245), QColor(225, 225, 228), QColor(255, 255, 255), QColor(246, 246, 246), true,
     QColor(232, 232, 236), QColor(252, 252, 252), QColor(255, 255, 255), QColor(55, 55, 60),
     QColor(70, 70, 75), QColor(185, 185, 192), 0, false, true},
    // 3 teal
    {QColor(234, 246, 244), QColor(198, 228, 224), QColor(246, 252, 251), QColor(212, 238, 234), false,
     QColor(200, 232, 227), QColor(248, 253, 252), QColor(255, 255, 255), QColor(30, 85, 85),
     QColor(35, 100, 100), QColor(170, 212, 206), 1, true, false},
    // 4 lavender
    {QColor(244, 238, 252), QColor(220, 206, 242), QColor(250, 246, 255), QColor(230, 220, 248), false,
     QColor(222, 210, 244), QColor(251, 249, 255), QColor(255, 255, 255), QColor(80, 55, 120),
     QColor(95, 70, 135), QColor(200, 186, 228), 0, true, true},
    // 5 graphite with guide rings
    {QColor(240, 240, 240), QColor(212, 212, 214), QColor(250, 250, 250), QColor(234, 234, 236), false,
     QColor(220, 220, 224), QColor(250, 250, 250), QColor(255, 255, 255), QColor(30, 30, 34),
     QColor(45, 45, 50), QColor(195, 195, 200), 3, true, false},
};

// Leaves its own pen and an empty brush on the painter, so code that fills a shape afterwards has
// to set both again.
void circle(QPainter& p, QPointF c, double r, const QColor& colour, double width = 1.0) {
  p.setPen(QPen(colour, width));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
}

// Draws a radial line between two radii at one longitude. It replaces the painter's pen but leaves
// the brush alone. Either radius may be the larger, which degreeScale relies on for ticks that
// point inwards.
void spoke(QPainter& p, QPointF c, double longitude, double r1, double r2, const QPen& pen) {
  p.setPen(pen);
  p.drawLine(WheelPoint(c, longitude, r1), WheelPoint(c, longitude, r2));
}

// Degree scale along a circle of radius r, ticks pointing inwards (inward
// = true) or outwards; 1-degree ticks only when `fine`.
void degreeScale(QPainter& p, QPointF c, double r, bool inward, bool fine, const QColor& colour) {
  const QPen pen(colour, 0.8);
  for (int d = 0; d < 360; ++d) {
    double len = 0;
    // Tens are tested before fives, because each multiple of ten is also a multiple of five and
    // would otherwise get the shorter tick.
    if (d % 10 == 0)
      len = 4.5;
    else if (d % 5 == 0)
      len = 3.2;
    else if (fine)
      len = 1.8;
    // Without fine, the degrees that are not multiples of five keep length 0 and are skipped,
    // leaving 72 ticks out of 360.
    if (len == 0) continue;
    spoke(p, c, d, r, inward ? r - len : r + len, pen);
  }
}

// Paints from the outside in, with later areas covering the inner parts of earlier ones. The
// planet area is a full disc, for example, and the sign band and natal disc then hide its middle.
// Changing the order would bury the finer lines.
void paintWheel(QPainter& p, const WheelLook& look, QSize size) {
  p.setRenderHint(QPainter::Antialiasing, true);
  QLinearGradient ground(0, 0, size.width(), size.height());
  ground.setColorAt(0, look.cornerA);
  ground.setColorAt(1, look.cornerB);
  p.fillRect(QRect(QPoint(0, 0), size), ground);

  // Planet area.
  QRadialGradient planetArea(kCentre, kRim);
  // The stop is at 89/119, about 0.75, so the colour change starts where the sign band ends. The
  // part further in is covered later.
  planetArea.setColorAt(kBandOut / kRim, look.outer);
  planetArea.setColorAt(1.0, look.outerEdge);
  p.setPen(Qt::NoPen);
  p.setBrush(planetArea);
  p.drawEllipse(kCentre, kRim, kRim);
  if (look.elementSectors) {
    for (int s = 1; s <= 12; ++s) {
      QColor tint = ElementPastel(Element(s));
      // Partly transparent, so the gradient beneath still shows through the element colours.
      tint.setAlpha(90);
      p.setBrush(tint);
      p.drawPath(RingSector(kCentre, kBandOut, kRim, 30.0 * (s - 1), 30.0 * s));
    }
  }
  for (int g = 0; g < look.guideRings; ++g) {
    QPen pen(look.faint, 0.8, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // A single guide sits at 104, halfway between the band at 89 and the rim at 119. With three,
    // they fall at 97, 105 and 113. A fourth would land at 121, outside the rim.
    const double r = look.guideRings == 1 ? 104 : 97 + 8 * g;
    p.drawEllipse(kCentre, r, r);
  }
  for (int s = 0; s < 12; ++s) spoke(p, kCentre, 30.0 * s, kBandOut, kRim, QPen(look.faint, 1.0));
  if (look.rimTicks) degreeScale(p, kCentre, kRim, true, false, look.tick);
  // Drawn after the rim ticks so that the line covers their outer ends.
  circle(p, kCentre, kRim, look.line, 1.3);
  if (look.doubleRim) circle(p, kCentre, kRim - 3, look.line, 0.8);

  // Sign band with its degree scale and sign dividers.
  p.setPen(Qt::NoPen);
  p.setBrush(look.band);
  p.drawPath(Annulus(kCentre, kNatal, kBandOut));
  // Ticks start at 89 and point inwards; the longest reach 84.5, so they stay inside the band,
  // which begins at 77.
  degreeScale(p, kCentre, kBandOut, true, true, look.tick);
  for (int s = 0; s < 12; ++s) spoke(p, kCentre, 30.0 * s, kNatal, kBandOut, QPen(look.line, 1.0));

  // Natal area.
  QRadialGradient natal(kCentre, kNatal);
  natal.setColorAt(0, look.innerCentre);
  natal.setColorAt(1, look.inner);
  p.setPen(Qt::NoPen);
  p.setBrush(natal);
  p.drawEllipse(kCentre, kNatal, kNatal);
  // Short dividers, from 66 to 77, mark the signs without crossing the middle of the natal area.
  for (int s = 0; s < 12; ++s) spoke(p, kCentre, 30.0 * s, 66, kNatal, QPen(look.faint, 0.8));
  circle(p, kCentre, 54, look.faint, 0.8);
  // The band's two edges come last, because the natal disc and the ticks have been painted right
  // up to them.
  circle(p, kCentre, kBandOut, look.line, 1.2);
  circle(p, kCentre, kNatal, look.line, 1.2);
}

// ---- zodiac rings -------------------------------------------------------

struct RingStyle {
  // A null fill makes paintRing leave the background as it is and draw short divider stubs in
  // place of full lines.
  QColor (*fill)(int sign);  // sector fill, or nullptr for none
  QColor (*ink)(int sign);   // glyph colour
  QColor divider, border;
  bool ticks;                // 5-degree ticks along the outer edge
  bool medallions;           // each glyph on a small disc
};

QColor elementBlock(int s) { return ElementPastel(Element(s)); }
// The sign is ignored here, but the parameter is needed to match the function pointers in
// RingStyle.
QColor darkInk(int) { return QColor(40, 40, 45); }
QColor elementInk(int s) { return ElementInk(Element(s)); }
QColor night(int) { return QColor(35, 45, 95); }
QColor gold(int) { return QColor(250, 215, 110); }
// Odd and even signs alternate between two greys. As there are twelve signs, 12 and 1 differ too
// and the pattern closes without a seam.
QColor ruler(int s) { return s % 2 ? QColor(232, 233, 236) : QColor(206, 210, 218); }
// Steps the hue by 30 degrees a sign, scaled to the 0 to 1 range that fromHsvF expects: sign 4
// gives 90/360, or 0.25.
QColor rainbow(int s) { return QColor::fromHsvF(((s - 1) * 30 % 360) / 360.0, 0.36, 1.0); }
QColor rainbowInk(int) { return QColor(45, 40, 70); }
QColor cream(int) { return QColor(252, 244, 222); }
QColor slate(int) { return QColor(192, 197, 214); }
QColor medallionInk(int) { return QColor(45, 45, 85); }
QColor lilac(int s) { return s % 2 ? QColor(226, 206, 246) : QColor(246, 208, 228); }
QColor plum(int) { return QColor(105, 35, 115); }

// ZodiacRing reaches these rows through style minus one, while NameWheelPage picks rows 4 and 5
// directly. Reordering the table changes both.
const RingStyle kRings[8] = {
    {elementBlock, darkInk, QColor(90, 90, 90), QColor(60, 60, 60), false, false},
    {nullptr, elementInk, QColor(125, 125, 125), QColor(140, 140, 140), false, false},
    {night, gold, QColor(200, 170, 90), QColor(20, 25, 60), false, false},
    {ruler, darkInk, QColor(70, 70, 75), QColor(40, 40, 45), true, false},
    {rainbow, rainbowInk, QColor(110, 110, 120), QColor(70, 70, 80), false, false},
    {cream, elementInk, QColor(150, 118, 80), QColor(130, 100, 65), true, false},
    {slate, medallionInk, QColor(110, 115, 135), QColor(70, 75, 95), false, true},
    {lilac, plum, QColor(150, 110, 165), QColor(115, 75, 135), false, false},
};

// Fills go first, then ticks and dividers, then glyphs, and the borders last. The caller supplies
// centre, radii and glyph size, so the same code serves the chart ring and the smaller name-wheel
// pages.
void paintRing(QPainter& p, const RingStyle& style, QPointF c, double r1, double r2, double glyphBox) {
  p.setRenderHint(QPainter::Antialiasing, true);
  const double mid = (r1 + r2) / 2.0;
  for (int s = 1; s <= 12; ++s) {
    if (style.fill) {
      p.setPen(Qt::NoPen);
      p.setBrush(style.fill(s));
      p.drawPath(RingSector(c, r1, r2, 30.0 * (s - 1), 30.0 * s));
    }
  }
  if (style.ticks) {
    const QPen pen(style.divider, 0.8);
    // Multiples of 30 are left to the dividers, and the middle of each sign, 15 degrees in, is
    // kept clear for its glyph. That leaves ticks at 5, 10, 20 and 25 degrees, the two on a ten
    // being longer.
    for (int d = 5; d < 360; d += 5)
      if (d % 30 != 15 && d % 30 != 0) spoke(p, c, d, r2, r2 - (d % 10 == 0 ? 3.0 : 2.0), pen);
  }
  for (int s = 0; s < 12; ++s) {
    if (style.fill)
      spoke(p, c, 30.0 * s, r1, r2, QPen(style.divider, 1.0));
    else {
      // With the band from 77 to 89, the stubs cover 77 to 79.5 and 86.5 to 89, leaving the middle
      // 7 pixels open.
      spoke(p, c, 30.0 * s, r1, r1 + 2.5, QPen(style.divider, 1.0));
      spoke(p, c, 30.0 * s, r2 - 2.5, r2, QPen(style.divider, 1.0));
    }
  }
  for (int s = 1; s <= 12; ++s) {
    // Signs count from 1, so sign 1 is centred at 15 degrees and sign 12 at 345, halfway across
    // the band.
    const QPointF at = WheelPoint(c, 30.0 * (s - 1) + 15.0, mid);
    if (style.medallions) {
      p.setPen(QPen(style.divider, 0.8));
      p.setBrush(QColor(244, 240, 226));
      // For a glyph box of 10 the radius is 5.8, just inside the band's half width of 6. The
      // outline goes slightly over the edge, and the border circles drawn later cover that.
      p.drawEllipse(at, glyphBox / 2 + 0.8, glyphBox / 2 + 0.8);
    }
    // A glyph on a medallion shrinks by 1.5 so that it does not crowd the disc's outline.
    const double g = style.medallions ? glyphBox - 1.5 : glyphBox;
    FillPath(p, SignPath(s, QRectF(at.x() - g / 2, at.y() - g / 2, g, g), Face::SansBold), style.ink(s));
  }
  circle(p, c, r1, style.border, 1.1);
  circle(p, c, r2, style.border, 1.1);
}

}  // namespace

QImage ChartWheel(int look) {
  QImage image = Canvas(245, 243);
  QPainter p(&image);
  // Looks count from 0 and wrap, so 6 gives look 0 again. A negative value would index before the
  // table.
  paintWheel(p, kLooks[look % 6], image.size());
  return image;
}

QImage ZodiacRing(int style) {
  QImage image = Canvas(245, 243);
  {
    QPainter p(&image);
    // Styles count from 1, unlike the looks of ChartWheel, and wrap after 8: style 9 is style 1.
    // Values below 1 must not be passed.
    paintRing(p, kRings[(style - 1) % 8], kCentre, kNatal, kBandOut, 10.0);
  }
  SnapNearWhite(image, 248);
  return image;
}

// Page 1 gets the parchment colours and a small hub; other page numbers get the blue ones and a
// wider hub. The wheel stops at the sign band, radius 89, which fits the 182-pixel height with 1
// pixel above and 3 below.
QImage NameWheelPage(int page) {
  const QPointF c(113, 90);
  QImage image = Canvas(228, 182);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const bool first = page == 1;
  const QLinearGradient ground = Ramp({0, 0}, {228, 182}, first ? QColor(248, 243, 232) : QColor(240, 240, 252), first ? QColor(226, 214, 190) : QColor(206, 210, 240));
  p.fillRect(image.rect(), ground);
  // A soft shadow under the wheel lifts it off the ground.
  QRadialGradient shadow(c + QPointF(2, 3), 93);
  // Strength is constant out to 83.7 pixels and fades to nothing at 93. With the shift of (2, 3),
  // most of what the wheel leaves uncovered lies at the lower right.
  shadow.setColorAt(0.9, QColor(0, 0, 0, 50));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(c + QPointF(2, 3), 93, 93);

  QRadialGradient natal(c, kNatal);
  natal.setColorAt(0, QColor(255, 255, 255));
  natal.setColorAt(1, first ? QColor(250, 245, 232) : QColor(240, 238, 252));
  p.setPen(Qt::NoPen);
  p.setBrush(natal);
  p.drawEllipse(c, kNatal, kNatal);
  const QColor faint = first ? QColor(212, 198, 170) : QColor(196, 196, 222);
  const double hub = first ? 18 : 30;
  for (int s = 0; s < 12; ++s) spoke(p, c, 30.0 * s, hub, kNatal, QPen(faint, 0.8));
  circle(p, c, hub, faint, 0.9);
  circle(p, c, 56, faint, 0.8);
  paintRing(p, first ? kRings[5] : kRings[4], c, kNatal, kBandOut, 9.5);
  return image;
}

// Uses its own radii of 21 and 28 around (52, 31), since the shared constants are far too large
// for a canvas 63 pixels high.
QImage MiniWheel() {
  QImage image = Canvas(105, 63);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QLinearGradient ground = Ramp({0, 0}, {0, 63}, QColor(242, 245, 252), QColor(200, 212, 238));
  p.fillRect(image.rect(), ground);
  const QPointF c(52, 31);
  for (int s = 1; s <= 12; ++s) {
    p.setPen(Qt::NoPen);
    p.setBrush(rainbow(s));
    p.drawPath(RingSector(c, 21, 28, 30.0 * (s - 1), 30.0 * s));
  }
  for (int s = 0; s < 12; ++s) spoke(p, c, 30.0 * s, 21, 28, QPen(QColor(120, 120, 135), 0.7));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(252, 252, 255));
  p.drawEllipse(c, 21, 21);
  // A few aspect chords and planets, as on the big wheel.
  const double natal[5] = {20, 95, 140, 215, 300};
  // The chords join fixed longitudes and are purely decorative; no aspect is calculated. Their
  // ends lie at radius 12, where the circle drawn afterwards tidies them.
  p.setPen(QPen(QColor(0, 190, 100), 1.1));
  p.drawLine(WheelPoint(c, natal[0], 12), WheelPoint(c, natal[2], 12));
  p.drawLine(WheelPoint(c, natal[2], 12), WheelPoint(c, natal[3], 12));
  p.setPen(QPen(QColor(245, 80, 120), 1.1));
  p.drawLine(WheelPoint(c, natal[1], 12), WheelPoint(c, natal[4], 12));
  p.drawLine(WheelPoint(c, natal[0], 12), WheelPoint(c, natal[1], 12));
  circle(p, c, 12, QColor(150, 150, 165), 0.8);
  for (int i = 0; i < 5; ++i) {
    p.setPen(QPen(QColor(40, 40, 40), 0.8));
    // Takes every second planet colour: 1, 3, 5, 7 and 9.
    p.setBrush(CategoryColor(i * 2 + 1));
    // At radius 17 with a size of 2.4, the dots stay between the aspect circle at 12 and the sign
    // band at 21.
    p.drawEllipse(WheelPoint(c, natal[i], 17), 2.4, 2.4);
  }
  circle(p, c, 21, QColor(70, 70, 85), 0.9);
  circle(p, c, 28, QColor(70, 70, 85), 1.0);
  return image;
}

}  // namespace artwork
