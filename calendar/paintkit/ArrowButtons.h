// Faces of view 1's small arrow and close buttons (22 x 22 pixels; the exit
// arrows of the month-range and date strips 28 and 27 wide): a face, a
// black outline and a filled triangle, or an "x". Each painter draws on the
// box it is given, in the face and direction it is given.
#pragma once
#include <QPoint>
#include <array>

#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"

namespace jyx {

enum class ArrowShape { Horizontal, Scroll, Exit };

// Which way an arrow button points: back (left; a scroll arrow up) or next
// (right; a scroll arrow down).
enum class Side { Back, Next };
// The side of a direction flag: 1 is next, anything else back.
constexpr Side SideOf(int next) { return next == 1 ? Side::Next : Side::Back; }

// The triangle of a shape: horizontal pointing left (next 0) or right
// (next 1); scroll pointing up (down 0) or down (down 1); the exit arrow
// always pointing right.
std::array<QPoint, 3> ArrowPoints(ArrowShape shape, int directionFlag);

// Draws the triangle filled in `color`, outlined in the box's fore colour;
// leaves the fill style transparent and the fill colour at `color`.
void DrawArrowTriangle(platform::Canvas& box, ArrowShape shape, int directionFlag, ColorValue color);

// Year step buttons: normal, lit, pressed.
void YearHLoff(platform::Canvas& box, Side side);
void YearHLon(AppState& app, platform::Canvas& box, Side side);
void YearButDn(platform::Canvas& box, Side side);
// Month and quad step buttons.
void MonthHLoff(platform::Canvas& box, Side side);
void MonthHLon(AppState& app, platform::Canvas& box, Side side);
void MonthButDn(platform::Canvas& box, Side side);
// Exit arrows of the month-range and date strips.
void RangeExitOff(platform::Canvas& box);
void RangeExitOn(AppState& app, platform::Canvas& box);
void RangeExitDn(platform::Canvas& box);
// Back / next buttons of the text, agenda and day-list screens in a face
// (grey 240, HoverColor or pressed), or the pressed face of the text
// panel's next-screen arrow (a light blue triangle).
void CalTextButHL(AppState& app, platform::Canvas& box, Side side, Face face);
void CalTextButDn(platform::Canvas& box, Side side);
// Scroll arrows of the day list and of the item-icon list.
void ScrollHL(AppState& app, platform::Canvas& box, Side side, Face face);
void ScrollHL2(AppState& app, platform::Canvas& box, Side side, Face face);
// Close button ("x") of the centre panels.
void PicTextExitHL(AppState& app, platform::Canvas& box, Face face);

// Both year arrows back to normal.
void ReplaceHighlight(platform::Canvas& PicYearBack, platform::Canvas& PicYearNext);

}  // namespace jyx
