/*
 * Places longitudes on a chart wheel and picks the radii for its marks. A longitude becomes either
 * a pixel point or a screen angle, and two screen angles make the wedge of an aspect. The radius
 * functions are plain lookups, kept apart for natal and moving planets. Nothing is stored between
 * calls, so their order is free.
 */
#include "calendar/paintkit/WheelGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/runtime/Numbers.h"

namespace jyx {

float NonNegativeLongitude(float longitude) { return longitude < 0 ? longitude + 360.0f : longitude; }

WheelPoint PointOnWheel(double cx, double cy, float longitude, double radius) {
  const double a = double(NonNegativeLongitude(longitude)) * 0.01745;
  return {cx - radius * std::cos(a), cy + radius * std::sin(a)};
}

double ScreenAngle(float longitude, float pi) {
  // A single subtraction brings the result below a full turn only for longitudes under 540.
  float deg = longitude + 180.0f;
  if (deg >= 360.0f) deg -= 360.0f;
  return double(deg) * (double(pi) / 180.0);
}

WedgeArc AspectWedge(float natalLongitude, float movingLongitude, float pi) {
  double a = ScreenAngle(NonNegativeLongitude(natalLongitude), pi);
  double b = ScreenAngle(NonNegativeLongitude(movingLongitude), pi);
  // At angle 0 (longitude 180) the step goes up, because going down would make the angle negative.
  if (a == b) b = b > 0 ? b - 0.01 : b + 0.01;
  const double d = std::fabs(a - b);
  const double lo = std::min(a, b), hi = std::max(a, b);
  WedgeArc w;
  if (d <= 3.14) {
    w.start = lo;
    w.end = hi;
    w.span = d;
  } else {
    // The shorter arc crosses angle 0, so `end` is smaller than `start`: longitudes 170 and 190
    // lie at 6.11 and 0.17 radians, 5.93 apart, and the wedge runs from 6.11 to 0.17 with a span
    // of 0.35.
    w.start = hi;
    w.end = lo;
    w.span = 2 * std::numbers::pi - d;
  }
  return w;
}

int NatalTickInnerRadius(int p) { return p <= 8 ? 73 - p : 63; }
int NatalMarkerRadius(int p) { return p <= 8 ? 66 - p : 56; }
int SpokeInnerRadius(int aspectStyle) { return aspectStyle > 1 ? 35 : 7; }
int AllSpokesInnerRadius(int p, int planetGlyphStyle, int aspectStyle) {
  return planetGlyphStyle > 0 ? 61 - p : SpokeInnerRadius(aspectStyle);
}
int InnerCircleRadius(int aspectStyle) { return aspectStyle == 2 ? 35 : aspectStyle == 3 ? 42 : 0; }
int WedgeRadius(int slot) { return slot == 1 ? 45 : slot == 2 ? 35 : 25; }

namespace {
int activeSlotRadius(int slot) { return slot == 1 ? 98 : slot == 2 ? 102 : 107; }
}  // namespace

int MovingMarkerRadius(MovingPainter painter, int p, int longTermView, int activePlanetsOnly, int slot) {
  switch (painter) {
    case MovingPainter::LTPPositions:
      return 95 + 2 * p;
    case MovingPainter::DayTransits:
      // The long-term view is tested first, so the slot has no effect there: planet 4 stands at
      // 94, otherwise at 101, or at 102 in slot 2 when only active planets show.
      if (longTermView == 1) return 86 + 2 * p;
      return activePlanetsOnly == 1 ? activeSlotRadius(slot) : 93 + 2 * p;
    case MovingPainter::LTTTransits:
      if (longTermView == 1) return 86 + 2 * p;
      return activePlanetsOnly == 1 ? activeSlotRadius(slot) : 86 + 2 * p;
  }
  return 86 + 2 * p;
}

MovingSetGeometry MovingSetPlanets(MovingSet set, int wheelShowsDay, int wheelShowsMoonDay) {
  switch (set) {
    case MovingSet::DayPlanets:
      return {1, wheelShowsDay == 1 || wheelShowsMoonDay == 1 ? 6 : 10};
    case MovingSet::DayAspects:
      return {1, 6};
    case MovingSet::LTTAspects:
      return {7, 10};
    case MovingSet::LTPAspects:
      return {1, 5};
  }
  return {1, 10};
}

int MovingSetLineOuter(MovingSet set, int p) {
  switch (set) {
    case MovingSet::DayPlanets:
    case MovingSet::DayAspects:
      return 88 + 2 * p;
    case MovingSet::LTTAspects:
      return 86 + 2 * p;
    case MovingSet::LTPAspects:
      return 95 + 2 * p;
  }
  return 88 + 2 * p;
}

int MovingSetMarkerRadius(MovingSet set, int p) {
  switch (set) {
    case MovingSet::DayPlanets:
      // 93 + 2 x 8 is 109, so planets 9 and 10 share planet 8's radius instead of moving out to
      // 111 and 113.
      return p >= 8 ? 109 : 93 + 2 * p;
    case MovingSet::DayAspects:
      return 93 + 2 * p;
    case MovingSet::LTTAspects:
      return 86 + 2 * p;
    case MovingSet::LTPAspects:
      return 95 + 2 * p;
  }
  return 93 + 2 * p;
}

WheelPoint NameWheelCenter(int boxWidth, int boxHeight) {
  // A width of 101 gives 49.5 and one of 103 gives 50.5; both round to 50.
  return {platform::RoundHalfEven(boxWidth / 2.0 - 1), platform::RoundHalfEven(boxHeight / 2.0 - 1)};
}

}  // namespace jyx
