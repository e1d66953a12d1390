// Geometry of the chart wheels: where a longitude lies at a radius, the
// radii of every mark by planet, aspect style and slot, and the arc of an
// aspect wedge. Pure functions: no window needed.
#pragma once

namespace jyx {

struct WheelPoint {
  double x = 0, y = 0;
};

// A negative longitude is moved up by 360 once; any other value is kept.
float NonNegativeLongitude(float longitude);

// The point of longitude L at radius r around (cx, cy): x = cx - r cos(L x
// 0.01745), y = cy + r sin(L x 0.01745), after making L non-negative. 0
// degrees lies left of the centre, 90 below it: longitudes run
// counter-clockwise on the screen.
WheelPoint PointOnWheel(double cx, double cy, float longitude, double radius);

// The screen angle (radians, 0 at 3 o'clock, counter-clockwise) of a
// longitude: (L + 180), less 360 once when it reaches 360, times pi / 180
// with pi = `pi` (the single-precision 3.141593 of the calendar).
double ScreenAngle(float longitude, float pi);

// The wedge between a natal and a moving longitude: the shorter of the two
// arcs between their screen angles (the complementary one when the direct
// arc exceeds 3.14 radians), running counter-clockwise from `start` to
// `end`; equal longitudes give a sliver of 0.01 radian.
struct WedgeArc {
  double start = 0, end = 0;  // radians in [0, 2 pi)
  double span = 0;            // length of the arc drawn
};
WedgeArc AspectWedge(float natalLongitude, float movingLongitude, float pi);

// Radii of the natal marks of planet p (1..10).
int NatalTickInnerRadius(int p);  // 73 - p (p 1..8), 63 (p 9, 10); ticks end at 77
int NatalMarkerRadius(int p);     // 66 - p (p 1..8), 56 (p 9, 10)
inline constexpr int kNatalOuterRadius = 77;
// Start of a long spoke: 7 for aspect styles 0 and 1, 35 for 2 and 3.
int SpokeInnerRadius(int aspectStyle);
// Start of the spokes of all planets: 61 - p with glyphs, else as above.
int AllSpokesInnerRadius(int p, int planetGlyphStyle, int aspectStyle);
// Radius of the inner circle of the base wheel (0: none).
int InnerCircleRadius(int aspectStyle);
inline constexpr int kChordRadius = 35;
// Radius of the wedge of aspect slot 1, 2, 3 (45, 35, 25).
int WedgeRadius(int slot);

// Marker radius of the moving planet of a single-planet painter.
enum class MovingPainter { DayTransits, LTTTransits, LTPPositions };
int MovingMarkerRadius(MovingPainter painter, int p, int longTermView, int activePlanetsOnly, int slot);

// The planets, line radii and marker radii of the multi-planet painters.
enum class MovingSet { DayPlanets, DayAspects, LTTAspects, LTPAspects };
struct MovingSetGeometry {
  int firstPlanet = 1, lastPlanet = 10;
};
MovingSetGeometry MovingSetPlanets(MovingSet set, int wheelShowsDay, int wheelShowsMoonDay);
int MovingSetLineOuter(MovingSet set, int p);
int MovingSetMarkerRadius(MovingSet set, int p);
inline constexpr int kMovingLineInner = 86;

// Centre of the name wheel: the middle of the box it draws on, (W / 2 - 1,
// H / 2 - 1) rounded with a half to the even pixel.
WheelPoint NameWheelCenter(int boxWidth, int boxHeight);

}  // namespace jyx
