// View 2's chart wheel: the natal ring, long natal spokes, aspect chords and
// wedges, the moving planets of a hovered day or month and the overlays of
// the hovered grid cell, day row or month box. The painters draw on top of
// what the box shows and clear nothing; view 2's handlers set the shared
// values (AppState::shown, SelectedCategory, the options) before a call.
//
// Longitudes come as arrays indexed by planet (1..10, element 0 unused):
// the natal positions, or the moving planets of one day or month.
#pragma once
#include <QImage>
#include <array>
#include <span>

#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ImageList.h"

namespace jyx {

using Longitudes = std::span<const float>;

// View 2's wheel box and its image lists: the glyphs of the current planet
// style (image p is planet p) and the zodiac overlay of the current style
// (image 1), both drawn with white transparent.
struct ChartWheelBox {
  platform::Canvas* PicWheelAV1 = nullptr;
  platform::ImageList* ImgLstGlyphs = nullptr;
  platform::ImageList* ImgLstZodiacs = nullptr;
};

// Marker of planet p at (x, y): its glyph (top-left at the point minus
// GlyphOffset, white transparent) when a glyph style is chosen, else a dot
// of radius 6 in CategoryColors(p) outlined in black; a moving Moon's dot
// is white.
void DrawPlanetMarker(AppState& app, ChartWheelBox& box, int p, double x, double y, bool moving);
// Dot of radius 6 at the centre, RGB(180, 230, 230), outlined in black.
void DrawWheelCenterDot(AppState& app, ChartWheelBox& box);
// Inner circle at the centre, filled RGB(245, 245, 245), black outline.
void DrawWheelInnerCircle(AppState& app, ChartWheelBox& box, int radius);

// Natal ring: ticks and markers of planets 1..10; the centre dot when
// AspectStyle is 1.
void DrawChartWheel(AppState& app, ChartWheelBox& box, Longitudes NatalPositions);
// Long spoke and marker of natal planet SelectedCategory; the centre dot
// for aspect styles 0 and 1.
void DrawWheelNatalSpoke(AppState& app, ChartWheelBox& box, Longitudes NatalPositions);
// Spokes and markers of natal planets 1..10; leaves SelectedCategory at 11.
void DrawWheelNatalSpokes(AppState& app, ChartWheelBox& box, Longitudes NatalPositions);
// Chord at radius 35 between the natal planet SelectedCategory and
// ShownLongitude, in AspectColors2 of the kind (of an opposition when
// RuleException is 1).
void DrawWheelAspectLine(AppState& app, ChartWheelBox& box, Longitudes NatalPositions);
// Wedge of the shown aspect over the shorter arc, radius by slot, filled in
// AspectColors of the kind (of an opposition when RuleException is 1),
// then the centre dot.
void DrawWheelAspectArc(AppState& app, ChartWheelBox& box, Longitudes NatalPositions);

// The base wheel: cleared to WheelPicture, the zodiac overlay, the natal
// ring (unless ActivePlanetsOnly), the inner circle for aspect styles 2 and
// 3, a black frame along the edges; committed as the box's picture. With
// ringFirst the natal ring is drawn before the zodiac overlay (the rebuild
// after a person was picked in view 2).
void ComposeBaseWheel(AppState& app, ChartWheelBox& box, const QImage& WheelPicture, Longitudes NatalPositions,
                      bool ringFirst = false);

// The moving end of the shown aspect: a line from the inner radius out to
// the marker radius and the marker of ShownPlanet at ShownLongitude.
void DrawWheelDayTransits(AppState& app, ChartWheelBox& box);
void DrawWheelLTTTransits(AppState& app, ChartWheelBox& box);
void DrawWheelLTPPositions(AppState& app, ChartWheelBox& box);

// All moving planets of a day or month (its longitudes by planet).
void DrawWheelDayPlanets(AppState& app, ChartWheelBox& box, Longitudes dayLongitudes);
void DrawWheelDayAspects(AppState& app, ChartWheelBox& box, Longitudes dayLongitudes);
void DrawWheelLTTCellAspects(AppState& app, ChartWheelBox& box, Longitudes monthLongitudes);
void DrawWheelLTTAspects(AppState& app, ChartWheelBox& box, Longitudes monthLongitudes);
void DrawWheelLTPAspects(AppState& app, ChartWheelBox& box, Longitudes progressedLongitudes);

// One aspect of a hovered day row: two short lines, the chord, and in the
// Active mode the moving and the natal planet. Sets RuleException.
void DrawWheelDayAll(AppState& app, ChartWheelBox& box, Longitudes NatalPositions);

// One aspect of a grid cell or month box as the aspect tables hold it.
struct WheelAspect {
  int planet = 0;  // moving planet
  int kind = 0;    // 1..5
  float longitude = 0;
};
struct ElementAspects {
  int count = 0;  // 0..3
  std::array<WheelAspect, 4> slot{};  // 1..count
};

// What the pointer or the keyboard cursor rests on.
enum class WheelElement {
  DailyCell,        // a cell of the daily grid
  LongTermCell,     // a cell of the long-term grid
  LTTMonthBox,      // a Long Term Transits month box
  LTPMonthBox,      // a Long Term Progressions month box
  ProgressionCell,  // a cell of the progression grid
};

// The overlay of a hovered cell or month box of category SelectedCategory,
// drawn over the base in the order view 2 shows it: the moving planets of
// the day or month (all-planets mode), then per aspect the aspect mark
// (wedge for aspect style 1, chord for 2 and 3), the moving planet and the
// natal spoke. Sets ShownAspectSlot, ShownPlanet, ShownAspectKind,
// ShownLongitude and RuleException for each aspect in turn.
void DrawWheelOverlay(AppState& app, ChartWheelBox& box, WheelElement element, Longitudes NatalPositions,
                      Longitudes movingLongitudes, const ElementAspects& aspects);

// The overlay of the day-number row (all ten moving planets and all ten
// natal spokes) or of the weekday-letter and moon-phase rows (moving
// planets 1..6 and the aspects of every category whose moving planet is
// below 7), by the row flags of AppState::wheel. `byCategory` holds the
// day's aspects of categories 1..10.
void DrawWheelDayRowOverlay(AppState& app, ChartWheelBox& box, Longitudes NatalPositions,
                            Longitudes dayLongitudes, std::span<const ElementAspects> byCategory);

}  // namespace jyx
