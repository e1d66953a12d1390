// Faces of view 1's small arrow and close buttons (22 x 22 pixels; the exit
// arrows of the month-range and date strips 28 and 27 wide): a face, a
// black outline and a filled triangle, or an "x". All paint PaintTarget.
#pragma once
#include <QPoint>
#include <array>

#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"

namespace jyx {

enum class ArrowShape { Horizontal, Scroll, Exit };

// The triangle of a shape: horizontal pointing left (next 0) or right
// (next 1); scroll pointing up (down 0) or down (down 1); the exit arrow
// always pointing right.
std::array<QPoint, 3> ArrowPoints(ArrowShape shape, int directionFlag);

// Draws the triangle filled in `color`, outlined in the box's fore colour;
// leaves the fill style transparent and the fill colour at `color`.
void DrawArrowTriangle(platform::Canvas& box, ArrowShape shape, int directionFlag, ColorValue color);

// Year step buttons (YearArrowNext): normal, lit, pressed.
void YearHLoff(AppState& app);
void YearHLon(AppState& app);
void YearButDn(AppState& app);
// Month and quad step buttons (MonthArrowNext).
void MonthHLoff(AppState& app);
void MonthHLon(AppState& app);
void MonthButDn(AppState& app);
// Exit arrows of the month-range and date strips.
void RangeExitOff(AppState& app);
void RangeExitOn(AppState& app);
void RangeExitDn(AppState& app);
// Back / next buttons of the text, agenda and day-list screens: the state of
// AgendaNavHover and TextNavDown (TextArrowNext for the direction), or the
// pressed face of the text panel's next-screen arrow (a light blue
// triangle).
void CalTextButHL(AppState& app);
void CalTextButDn(AppState& app);
// Scroll arrows of the day list and of the item-icon list.
void ScrollHL(AppState& app);
void ScrollHL2(AppState& app);
// Close button ("x") of the centre panels.
void PicTextExitHL(AppState& app);

// Both year arrows back to normal; leaves YearArrowNext 1 and PaintTarget
// on PicYearNext.
void ReplaceHighlight(AppState& app, platform::Canvas& PicYearBack, platform::Canvas& PicYearNext);

}  // namespace jyx
