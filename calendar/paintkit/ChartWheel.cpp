/*
 * Draws view 2's chart wheel in two layers. ComposeBaseWheel builds the base from the wheel
 * picture, the zodiac image, the natal ring and an inner circle; DrawWheelOverlay and
 * DrawWheelDayRowOverlay then add the moving planets, aspects and spokes of one calendar element
 * or day row. The small painters take much of their input from shared state:
 * app.date.SelectedCategory is the natal planet and app.shown the current aspect, so both must be
 * set before a painter that reads them is called. Later drawing covers earlier drawing, which
 * makes the order of calls part of the result.
 */
#include "calendar/paintkit/ChartWheel.h"

#include <numbers>

#include "calendar/paintkit/PaintBasics.h"
#include "calendar/paintkit/WheelGeometry.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {

constexpr ColorValue kBlack = RgbColor(0, 0, 0);

// A planet number without an element gives longitude 0, so a short or empty list still draws, with
// the lacking planets at 0.
float longitudeOf(Longitudes list, int p) {
  return p >= 0 && size_t(p) < list.size() ? list[size_t(p)] : 0.0f;
}

// Sets the fixed centre of view 2's wheel and returns the box to draw on.
platform::Canvas* begin(AppState& app, ChartWheelBox& box) {
  // The centre is stored even when the box is null. Every point that at() computes is based on
  // these fields, so a painter calls begin before it asks for a point.
  app.wheel.WheelCenterX = 122;
  app.wheel.WheelCenterY = 121;
  return box.PicWheelAV1;
}

WheelPoint at(const AppState& app, float longitude, double radius) {
  return PointOnWheel(app.wheel.WheelCenterX, app.wheel.WheelCenterY, longitude, radius);
}

void radialLine(AppState& app, platform::Canvas& c, float longitude, double from, double to) {
  WheelPoint a = at(app, longitude, from), b = at(app, longitude, to);
  c.Line(a.x, a.y, b.x, b.y, kBlack);
}

void marker(AppState& app, ChartWheelBox& box, int p, float longitude, double radius, bool moving) {
  WheelPoint m = at(app, longitude, radius);
  DrawPlanetMarker(app, box, p, m.x, m.y, moving);
}

// The fill style goes back to transparent so that outlines drawn later are not filled; the fill
// colour stays changed.
void filledCircle(platform::Canvas& c, double x, double y, double r, ColorValue fill) {
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(fill);
  c.Circle(x, y, r, kBlack);
  c.SetFillStyle(platform::FillStyle::Transparent);
}

int aspectStyleSpokeInner(const AppState& app) { return SpokeInnerRadius(app.prefs.AspectStyle); }

// The colour index of the shown aspect: an opposition for the conjunctions
// with Mars.
int shownKind(const AppState& app) { return app.shown.RuleException == 1 ? 5 : app.shown.ShownAspectKind; }

// Element 0 is not used as a colour: a kind outside 1..5 is drawn black.
ColorValue tableColor(const std::array<ColorValue, 6>& table, int kind) {
  return kind >= 1 && kind <= 5 ? table[size_t(kind)] : kBlack;
}

void chord(AppState& app, platform::Canvas& c, float natal, float moving, ColorValue color) {
  WheelPoint a = at(app, natal, kChordRadius), b = at(app, moving, kChordRadius);
  c.Line(a.x, a.y, b.x, b.y, color);
}

}  // namespace

// Draws planet p centred on a point as a filled circle of radius 6, or, with a glyph style set, as
// picture p of the image list shifted left and up by GlyphOffset. Only the circle heeds the moving
// flag: a moving planet 2 is white instead of its category colour. A planet outside 1..10, a null
// canvas or, for glyphs, a null image list draws nothing.
void DrawPlanetMarker(AppState& app, ChartWheelBox& box, int p, double x, double y, bool moving) {
  platform::Canvas* c = box.PicWheelAV1;
  if (!c || p < 1 || p > 10) return;
  if (app.prefs.PlanetGlyphStyle != 0) {
    if (!box.ImgLstGlyphs) return;
    const int off = app.wheel.GlyphOffset;
    box.ImgLstGlyphs->SetMaskColor(RgbColor(255, 255, 255));
    box.ImgLstGlyphs->Draw(*c, p, platform::PixelRound(x - off), platform::PixelRound(y - off), true);
    return;
  }
  app.wheel.GlyphRadius = 6;
  ColorValue fill = moving && p == 2 ? RgbColor(255, 255, 255) : app.colors.CategoryColors[size_t(p)];
  filledCircle(*c, x, y, app.wheel.GlyphRadius, fill);
}

void DrawWheelCenterDot(AppState& app, ChartWheelBox& box) {
  platform::Canvas* c = begin(app, box);
  if (!c) return;
  filledCircle(*c, app.wheel.WheelCenterX, app.wheel.WheelCenterY, 6, RgbColor(180, 230, 230));
}

void DrawWheelInnerCircle(AppState& app, ChartWheelBox& box, int radius) {
  platform::Canvas* c = begin(app, box);
  if (!c || radius <= 0) return;
  filledCircle(*c, app.wheel.WheelCenterX, app.wheel.WheelCenterY, radius, RgbColor(245, 245, 245));
}

void DrawChartWheel(AppState& app, ChartWheelBox& box, Longitudes natal) {
  platform::Canvas* c = begin(app, box);
  if (!c) return;
  // The line is drawn before its marker, so the marker lies over it where they meet.
  for (int p = 1; p <= 10; ++p) {
    float L = longitudeOf(natal, p);
    radialLine(app, *c, L, NatalTickInnerRadius(p), kNatalOuterRadius);
    marker(app, box, p, L, NatalMarkerRadius(p), false);
  }
  if (app.prefs.AspectStyle == 1) DrawWheelCenterDot(app, box);
}

// Draws the line and marker of the planet in SelectedCategory and nothing when that is outside
// 1..10. For aspect styles 0 and 1 the centre dot follows last and so stays on top.
void DrawWheelNatalSpoke(AppState& app, ChartWheelBox& box, Longitudes natal) {
  platform::Canvas* c = begin(app, box);
  const int q = app.date.SelectedCategory;
  if (!c || q < 1 || q > 10) return;
  float L = longitudeOf(natal, q);
  radialLine(app, *c, L, aspectStyleSpokeInner(app), kNatalOuterRadius);
  marker(app, box, q, L, NatalMarkerRadius(q), false);
  if (app.prefs.AspectStyle <= 1) DrawWheelCenterDot(app, box);
}

void DrawWheelNatalSpokes(AppState& app, ChartWheelBox& box, Longitudes natal) {
  platform::Canvas* c = begin(app, box);
  if (!c) return;
  // The shared SelectedCategory is itself the loop counter and stands at 11 afterwards.
  // DrawWheelNatalSpoke and DrawWheelDayAll return at once for 11, so the category must be set
  // again before they are used.
  for (app.date.SelectedCategory = 1; app.date.SelectedCategory <= 10; ++app.date.SelectedCategory) {
    const int p = app.date.SelectedCategory;
    float L = longitudeOf(natal, p);
    radialLine(app, *c, L, AllSpokesInnerRadius(p, app.prefs.PlanetGlyphStyle, app.prefs.AspectStyle),
               kNatalOuterRadius);
    marker(app, box, p, L, NatalMarkerRadius(p), false);
    if (app.prefs.AspectStyle <= 1) DrawWheelCenterDot(app, box);
  }
}

// Joins the natal planet in SelectedCategory to the shown longitude, both ends on the same radius.
// The colour comes from AspectColors2, whereas the wedge takes AspectColors.
void DrawWheelAspectLine(AppState& app, ChartWheelBox& box, Longitudes natal) {
  platform::Canvas* c = begin(app, box);
  if (!c) return;
  chord(app, *c, longitudeOf(natal, app.date.SelectedCategory), app.shown.ShownLongitude,
        tableColor(app.colors.AspectColors2, shownKind(app)));
}

void DrawWheelAspectArc(AppState& app, ChartWheelBox& box, Longitudes natal) {
  platform::Canvas* c = begin(app, box);
  if (!c) return;
  WedgeArc w = AspectWedge(longitudeOf(natal, app.date.SelectedCategory), app.shown.ShownLongitude,
                           app.engine.Aspects.Pi);
  // A pie is drawn with both angles negative; 0 cannot carry the sign, so
  // it is given as the full turn, which lies at the same place.
  auto pieAngle = [](double a) { return -(a == 0 ? 2 * std::numbers::pi : a); };
  c->SetFillStyle(platform::FillStyle::Solid);
  c->SetFillColor(tableColor(app.colors.AspectColors, shownKind(app)));
  // The radius follows the aspect's slot, not its kind. The dot drawn after the wedge covers its
  // tip at the centre.
  c->Circle(app.wheel.WheelCenterX, app.wheel.WheelCenterY, WedgeRadius(app.shown.ShownAspectSlot), kBlack,
            pieAngle(w.start), pieAngle(w.end));
  c->SetFillStyle(platform::FillStyle::Transparent);
  DrawWheelCenterDot(app, box);
}

void ComposeBaseWheel(AppState& app, ChartWheelBox& box, const QImage& WheelPicture, Longitudes natal,
                      bool ringFirst) {
  platform::Canvas* c = begin(app, box);
  if (!c) return;
  c->Cls();
  c->SetPicture(WheelPicture);
  const bool ring = app.prefs.ActivePlanetsOnly == 0;
  // ringFirst settles which lies on top: when true the zodiac image is drawn over the natal ring,
  // otherwise the ring over the image. With ActivePlanetsOnly set the ring is left out in both
  // cases.
  if (ringFirst && ring) DrawChartWheel(app, box, natal);
  if (app.prefs.ZodiacStyle > 0 && box.ImgLstZodiacs) {
    box.ImgLstZodiacs->SetMaskColor(RgbColor(255, 255, 255));
    box.ImgLstZodiacs->Draw(*c, 1, 0, 0, true);
  }
  if (!ringFirst && ring) DrawChartWheel(app, box, natal);
  // Comes after the ring so that the disc covers whatever reaches inside its radius.
  if (app.prefs.AspectStyle == 2 || app.prefs.AspectStyle == 3)
    DrawWheelInnerCircle(app, box, InnerCircleRadius(app.prefs.AspectStyle));
  c->Line(0, 0, c->ScaleWidth() - 1, c->ScaleHeight() - 1, kBlack, platform::LineMode::Box);
  // Must follow all the drawing above, since it takes the image as it stands at this call.
  c->SetPictureFromImage();
}

namespace {

// Draws the one moving planet held in app.shown, with its line ending at the marker's radius. The
// painter value serves only to choose that radius, which is the whole difference between the three
// public functions built on this one.
void singlePlanet(AppState& app, ChartWheelBox& box, MovingPainter painter) {
  platform::Canvas* c = begin(app, box);
  const int p = app.shown.ShownPlanet;
  if (!c || p < 1 || p > 10) return;
  const float L = NonNegativeLongitude(app.shown.ShownLongitude);
  const int R = MovingMarkerRadius(painter, p, app.prefs.LongTermView, app.prefs.ActivePlanetsOnly,
                                   app.shown.ShownAspectSlot);
  radialLine(app, *c, L, aspectStyleSpokeInner(app), R);
  marker(app, box, p, L, R, true);
}

void planetSet(AppState& app, ChartWheelBox& box, MovingSet set, Longitudes moving) {
  platform::Canvas* c = begin(app, box);
  if (!c) return;
  // The wheel's two day flags take part in choosing the planet range, so they must be set before a
  // moving set is drawn. The list is indexed by planet number, not by position within the range.
  MovingSetGeometry g = MovingSetPlanets(set, app.wheel.WheelShowsDay, app.wheel.WheelShowsMoonDay);
  for (int p = g.firstPlanet; p <= g.lastPlanet; ++p) {
    float L = longitudeOf(moving, p);
    radialLine(app, *c, L, kMovingLineInner, MovingSetLineOuter(set, p));
    marker(app, box, p, L, MovingSetMarkerRadius(set, p), true);
  }
}

}  // namespace

void DrawWheelDayTransits(AppState& app, ChartWheelBox& box) { singlePlanet(app, box, MovingPainter::DayTransits); }
void DrawWheelLTTTransits(AppState& app, ChartWheelBox& box) { singlePlanet(app, box, MovingPainter::LTTTransits); }
void DrawWheelLTPPositions(AppState& app, ChartWheelBox& box) {
  singlePlanet(app, box, MovingPainter::LTPPositions);
}

void DrawWheelDayPlanets(AppState& app, ChartWheelBox& box, Longitudes day) {
  planetSet(app, box, MovingSet::DayPlanets, day);
}
void DrawWheelDayAspects(AppState& app, ChartWheelBox& box, Longitudes day) {
  planetSet(app, box, MovingSet::DayAspects, day);
}
// Draws exactly what DrawWheelLTTAspects draws, as both pass the same set.
void DrawWheelLTTCellAspects(AppState& app, ChartWheelBox& box, Longitudes month) {
  planetSet(app, box, MovingSet::LTTAspects, month);
}
void DrawWheelLTTAspects(AppState& app, ChartWheelBox& box, Longitudes month) {
  planetSet(app, box, MovingSet::LTTAspects, month);
}
void DrawWheelLTPAspects(AppState& app, ChartWheelBox& box, Longitudes progressed) {
  planetSet(app, box, MovingSet::LTPAspects, progressed);
}

// Draws one aspect of a day row: a short line at each of the two longitudes and the chord between
// them. It expects SelectedCategory and app.shown to describe that aspect already.
void DrawWheelDayAll(AppState& app, ChartWheelBox& box, Longitudes natal) {
  platform::Canvas* c = begin(app, box);
  const int q = app.date.SelectedCategory, p = app.shown.ShownPlanet;
  if (!c || q < 1 || q > 10) return;
  const float L = NonNegativeLongitude(app.shown.ShownLongitude);
  const float N = NonNegativeLongitude(longitudeOf(natal, q));
  radialLine(app, *c, L, 76, 34);
  radialLine(app, *c, N, 76, 34);
  // Works the exception out afresh by the Mars rule, replacing the value in app.shown, and must
  // come before the chord, whose colour depends on it.
  app.shown.RuleException = app.shown.ShownAspectKind == 1 && (p == 5 || q == 5) ? 1 : 0;
  chord(app, *c, N, L, tableColor(app.colors.AspectColors2, shownKind(app)));
  // With all planets shown, the day row overlay draws the moving set before and the natal spokes
  // after the aspects, so the markers are needed here only when just the active planets are
  // wanted.
  if (app.prefs.ActivePlanetsOnly != 1) return;
  if (p >= 1 && p <= 10) {
    // The line's outer end moves out with the planet number: planet 1 ends at 90, planet 5 at 98
    // and planet 10 at 108.
    radialLine(app, *c, L, kMovingLineInner, 88 + 2 * p);
    marker(app, box, p, L, MovingSetMarkerRadius(MovingSet::DayPlanets, p), true);
  }
  radialLine(app, *c, N, AllSpokesInnerRadius(q, app.prefs.PlanetGlyphStyle, app.prefs.AspectStyle),
             kNatalOuterRadius);
  marker(app, box, q, N, NatalMarkerRadius(q), false);
  if (app.prefs.AspectStyle <= 1) DrawWheelCenterDot(app, box);
}

namespace {

// The shown aspect and its rule exception: a conjunction with Mars as the
// moving or natal planet, or for the long-term transits every conjunction
// except Neptune's.
void setShown(AppState& app, int slot, const WheelAspect& a, bool longTermTransit = false) {
  app.shown.ShownAspectSlot = slot;
  app.shown.ShownPlanet = a.planet;
  app.shown.ShownAspectKind = a.kind;
  app.shown.ShownLongitude = a.longitude;
  // A long-term conjunction of planet 4 is an exception and one of planet 9 is not, whatever the
  // category. Otherwise planet 3 in conjunction is an exception only if SelectedCategory is 5, so
  // the category must be set before this call.
  const bool exception =
      longTermTransit ? a.planet != 9 : (a.planet == 5 || app.date.SelectedCategory == 5);
  app.shown.RuleException = a.kind == 1 && exception ? 1 : 0;
}

// Style 1 gives a wedge and styles from 2 up a chord; style 0 draws no mark.
void aspectMark(AppState& app, ChartWheelBox& box, Longitudes natal) {
  if (app.prefs.AspectStyle == 1)
    DrawWheelAspectArc(app, box, natal);
  else if (app.prefs.AspectStyle >= 2)
    DrawWheelAspectLine(app, box, natal);
}

}  // namespace

// The caller sets SelectedCategory to the element's natal planet beforehand; it is read here but
// not changed. An element without aspects still gets its natal spoke, and app.shown then keeps its
// former contents.
void DrawWheelOverlay(AppState& app, ChartWheelBox& box, WheelElement element, Longitudes natal,
                      Longitudes moving, const ElementAspects& aspects) {
  const bool all = app.prefs.ActivePlanetsOnly == 0;
  // Slots count from 1 and at most three are drawn: a count of 5 gives slots 1, 2 and 3.
  const int n = std::min(aspects.count, 3);
  const bool longTermTransit = element == WheelElement::LongTermCell || element == WheelElement::LTTMonthBox;
  auto perAspect = [&](auto&& draw) {
    for (int h = 1; h <= n; ++h) {
      // The painters called by draw read the aspect from app.shown, so it is stored anew before
      // each one. After the loop the last aspect drawn remains there.
      setShown(app, h, aspects.slot[size_t(h)], longTermTransit);
      draw(h);
    }
  };
  switch (element) {
    case WheelElement::DailyCell:
      if (all) DrawWheelDayAspects(app, box, moving);
      perAspect([&](int) {
        aspectMark(app, box, natal);
        DrawWheelDayTransits(app, box);
        DrawWheelNatalSpoke(app, box, natal);
        // The ring is drawn again after every aspect, which puts the natal markers back over the
        // wedge, chord and lines just added.
        if (all) DrawChartWheel(app, box, natal);
      });
      if (n == 0) DrawWheelNatalSpoke(app, box, natal);
      break;
    case WheelElement::LongTermCell:
      if (all) DrawWheelLTTCellAspects(app, box, moving);
      perAspect([&](int) {
        aspectMark(app, box, natal);
        // The long-term cell shares the day transit painter with the daily cell; only the month
        // box uses the LTT one. The exception rule is nevertheless the long-term one, chosen by
        // longTermTransit.
        DrawWheelDayTransits(app, box);
        DrawWheelNatalSpoke(app, box, natal);
      });
      if (n == 0) DrawWheelNatalSpoke(app, box, natal);
      break;
    case WheelElement::LTTMonthBox:
      // Without aspects the spoke goes below the moving planets; with aspects the moving planets
      // are drawn first and the spokes over them.
      if (n == 0) {
        DrawWheelNatalSpoke(app, box, natal);
        if (all) DrawWheelLTTAspects(app, box, moving);
        break;
      }
      if (all) DrawWheelLTTAspects(app, box, moving);
      perAspect([&](int h) {
        aspectMark(app, box, natal);
        if (h == 3) {  // the third row draws the transit before the spoke
          DrawWheelLTTTransits(app, box);
          DrawWheelNatalSpoke(app, box, natal);
        } else {
          DrawWheelNatalSpoke(app, box, natal);
          DrawWheelLTTTransits(app, box);
        }
      });
      break;
    case WheelElement::LTPMonthBox:
      if (all) DrawWheelLTPAspects(app, box, moving);
      perAspect([&](int h) {
        if (h == 2) {  // the second row draws the position before the aspect
          DrawWheelLTPPositions(app, box);
          aspectMark(app, box, natal);
        } else {
          aspectMark(app, box, natal);
          DrawWheelLTPPositions(app, box);
        }
        DrawWheelNatalSpoke(app, box, natal);
      });
      if (n == 0) DrawWheelNatalSpoke(app, box, natal);
      break;
    case WheelElement::ProgressionCell:
      if (all) DrawWheelLTPAspects(app, box, moving);
      perAspect([&](int) {
        DrawWheelLTPPositions(app, box);
        DrawWheelNatalSpoke(app, box, natal);
        // Here the aspect mark comes last and lies over the position and the spoke, unlike in the
        // LTP month box, where the spoke is on top.
        aspectMark(app, box, natal);
      });
      if (n == 0) DrawWheelNatalSpoke(app, box, natal);
      break;
  }
}

void DrawWheelDayRowOverlay(AppState& app, ChartWheelBox& box, Longitudes natal, Longitudes day,
                            std::span<const ElementAspects> byCategory) {
  const bool all = app.prefs.ActivePlanetsOnly == 0;
  // This flag outranks the other two: it shows the day's planets and all ten natal spokes without
  // any aspect marks, and leaves SelectedCategory at 10.
  if (app.wheel.WheelShowsDayAspects == 1) {
    DrawWheelDayPlanets(app, box, day);
    for (int q = 1; q <= 10; ++q) {
      app.date.SelectedCategory = q;
      DrawWheelNatalSpoke(app, box, natal);
    }
    return;
  }
  if (app.wheel.WheelShowsDay != 1 && app.wheel.WheelShowsMoonDay != 1) return;
  if (all) DrawWheelDayPlanets(app, box, day);
  if (app.prefs.AspectStyle > 0) {
    // Element q belongs to natal planet q and element 0 is skipped. A span with fewer than 11
    // elements ends the loop early.
    for (int q = 1; q <= 10 && size_t(q) < byCategory.size(); ++q) {
      const ElementAspects& e = byCategory[size_t(q)];
      for (int h = 1; h <= std::min(e.count, 3); ++h) {
        // If both day flags are set, the moon row's rule wins. Planet 2 passes in either row,
        // planet 4 only in the weekday row and planet 7 in neither.
        const int p = e.slot[size_t(h)].planet;
        // The weekday-letter row draws the aspects of planets 1..6, the
        // moon-phase row only the Moon's.
        if (app.wheel.WheelShowsMoonDay == 1 ? p != 2 : p >= 7) continue;
        // Set before setShown, which compares the category with 5 to find the exception.
        app.date.SelectedCategory = q;
        setShown(app, h, e.slot[size_t(h)]);
        DrawWheelDayAll(app, box, natal);
      }
    }
  }
  // Drawn last so that the natal lines and markers lie over the chords; this leaves
  // SelectedCategory at 11.
  if (all) DrawWheelNatalSpokes(app, box, natal);
}

}  // namespace jyx
