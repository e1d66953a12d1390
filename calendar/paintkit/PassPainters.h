// The painting side of the calendar passes, and the passes themselves as the
// calendar windows call them. The windows hand over the boxes to paint (a
// control array's elements 1..n, a single box); the rating comes from
// calendar/engine/RatingPasses and what each cell shows (CellPaint) is all a
// painter needs of it, so the painters can be run on bare canvases as well.
//
// A cell that shows nothing (CellPaint::fill 0: its month had no ephemeris)
// is filled in its box's back colour where the pass fills its cells, so no
// colour of an older month stays on it; view 2's rows, whose background the
// window lays out anew before every build, are left as they are there.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calendar/engine/EngineState.h"
#include "calendar/engine/Ephemeris.h"
#include "calendar/engine/RatingPasses.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

// What the passes work with: the shared state, the engine and the ephemeris.
struct PassContext {
  AppState& app;
  EngineState& engine;
  EphemerisLoader& eph;
};
PassInputs MakePassInputs(const PassContext& ctx);

// Boxes indexed from 1 (element 0 unused): box i is boxes[i].
using BoxList = std::vector<platform::Canvas*>;
BoxList BoxesOf(const platform::ControlArray<platform::PictureBox>& boxes, int count);

using MoonPhaseTable = std::array<int, 33>;

// ---- Painters: what the rating left, drawn into the boxes ----

// View 1's day boxes 1..days (50 x 34): class fill, halves of a neutral day
// with the grey divider at y 17, the day number, the dark top and left
// edges, the box shown; then the new and full moon symbols.
void PaintDayBoxesCal1(const BoxList& PicDayBox, const DayPaints& paints, const MoonPhaseTable& phases, int days,
                       const ColorTables& colors);
// View 1's long-term bars 1..12 (25 x 24): class fill inside a one-pixel
// edge, halves of a neutral month with the grey divider at y 12.
void PaintLongTermBarsCal1(const BoxList& bars, const MonthPaints& paints, const ColorTables& colors);

// View 2's month grid: the progress cell of day d in the colour of the
// row's category; the finished row (class cells, halves and divider at
// y 10, separators, black before Monday and Saturday, closing line); the
// moon row.
void PaintProgressCell(platform::Canvas& row, int category, int day, const ColorTables& colors);
void PaintMultiViewDayRow(platform::Canvas& row, const DayPaints& paints, int year, int month, int days,
                          const WordTables& words, const ColorTables& colors);
void PaintMoonRow(platform::Canvas& PicMoonphase, const MoonPhaseTable& phases, int days);
// View 2's long-term grid row (19 pixels a month); the transit rows close
// with a black line at x 228.
void PaintMultiViewMonthRow(platform::Canvas& row, const MonthPaints& paints, bool closingLine,
                            const ColorTables& colors);
// View 2's long-term panel: boxes 1..10 (15 x 21), one per category.
void PaintPanelBoxesCal2(const BoxList& boxes, const std::array<CellPaint, 11>& paints, const ColorTables& colors);

// View 1's quad tile (171 x 119): the month's days in seven columns from
// firstWeekday (Sunday 1), framed cells, day numbers, moon dots.
void PaintQuadMonthDays(platform::Canvas& tile, const DayPaints& paints, const MoonPhaseTable& phases, int days,
                        int firstWeekday, const ColorTables& colors);
// View 1's year picture (351 x 205): the row of month `month`.
void PaintYearViewMonth(platform::Canvas& picture, int month, const DayPaints& paints, int days,
                        const ColorTables& colors);

// The agenda strip (PicCalDayRange, 330 x 62) and the moon strip above it
// (PicAgendaMoon, 15 high; its width becomes 10 days + 1). hasNote(d) tells
// whether day d has a note.
void PaintCalDayRange(platform::Canvas& PicCalDayRange, platform::Canvas& PicAgendaMoon, const DayPaints& paints,
                      const MoonPhaseTable& phases, int year, int month, int days, const WordTables& words,
                      const ColorTables& colors, const std::function<bool(int day)>& hasNote);

// The natal data list of the person chooser: heading box (324 x 22) and list
// (324 x 152, font Arial 8.25 bold); page 1 or 2, nothing for any other page.
// `natal` holds the longitudes of planets 1..10; page 2 sets birthDataKnown
// from the person's Country.
void DrawPlanetDot(platform::Canvas& PicListNatAstro, const ColorTables& colors, int planet, double x, double y);
void PaintNatalAstroData(platform::Canvas& PicAstroDatahead, platform::Canvas& PicListNatAstro, int AstroDataShown,
                         const std::array<float, 12>& natal, int& birthDataKnown, const PersonRecord& person,
                         const WordTables& words, const ColorTables& colors);
// One text of a list page: printed at (x, y), or just after the text before
// it when `follows`; in the font name and size given (the list keeps its
// boldness) and in `color`, or in the list's current text colour.
struct ListText {
  double x = 0, y = 0;
  bool follows = false;
  std::string text;
  std::string fontName;
  double fontSize = 8;
  std::optional<platform::Color> color;
  bool operator==(const ListText&) const = default;
};
// The texts of the rows of page 1 or 2, in printing order.
std::vector<ListText> NatalListTexts(int AstroDataShown, const std::array<float, 12>& natal, int birthDataKnown,
                                     const WordTables& words);

// ---- The passes, rating and painting, as the calendar builders call them ----

// View 1 (frmCalendarSmall): the displayed month (DisplayedYear,
// DisplayedMonth, DaysInMonth, CurrentCategory) into PicDayBox 1..31.
void DrawDayBoxesCal1(PassContext& ctx, const BoxList& PicDayBox);
// View 1's long-term bars of DisplayedYear for CurrentCategory, in the
// builder's order: RateLTTMonthsCal1, DrawLTTMonthsCal1,
// ComputeProgressedPositions, RateLTPMonthsCal1, DrawLTPMonthsCal1.
void RateLTTMonthsCal1(PassContext& ctx);
void DrawLTTMonthsCal1(PassContext& ctx, const BoxList& PicLTTmonth);
void ComputeProgressedPositions(PassContext& ctx);
void RateLTPMonthsCal1(PassContext& ctx);
void DrawLTPMonthsCal1(PassContext& ctx, const BoxList& PicLTPmonth);
// View 1's quad tile of `month` of DisplayedYear, and the year picture of
// DisplayedYear. Neither changes the shown month.
void DrawQuadMonthDays(PassContext& ctx, platform::Canvas& PaintTarget, int month, int FirstWeekday);
void DrawYearViewDays(PassContext& ctx, platform::Canvas& PaintTarget);
// View 1's agenda strips from the tables of the last day pass.
void DrawCalDayRange(PassContext& ctx, platform::Canvas& PicCalDayRange, platform::Canvas& PicAgendaMoon);

// View 2 (frmCalendar2). Month grid: the caller loads the displayed month
// (LoadEphMonth) once, then for each category c sets RatingCategory to c
// and calls DrawMultiViewDaysCal2; `window` is enabled after category 10.
void DrawMultiViewDaysCal2(PassContext& ctx, const BoxList& PictureMulti2, platform::Canvas* PicMoonphase,
                           QWidget* window);
void HideDayViewPics(QWidget* PicDayNumber, QWidget* PicDayLetter, QWidget* PicMoonphase,
                     const BoxList& PictureMulti2);
// Long-term panel of the displayed month.
void RateLTTMonthsCal2(PassContext& ctx);
void DrawLTTMonthsCal2(PassContext& ctx, const BoxList& PicLTTmonth);
void RateLTPMonthsCal2(PassContext& ctx);
void DrawLTPMonthsCal2(PassContext& ctx, const BoxList& PicLTPmonth);
// Long-term grid: the caller loads the year (LoadEphYear), then per category
// DrawMultiViewLTTCal2 (window enabled after category 10), then
// ComputeProgressedPositions and per category DrawMultiViewLTPCal2.
void DrawMultiViewLTTCal2(PassContext& ctx, const BoxList& PictureMulti2, QWidget* window);
void DrawMultiViewLTPCal2(PassContext& ctx, const BoxList& PictureMulti3);

// The person chooser's natal list of the current person (NatalResult).
void DrawNatalAstroData(PassContext& ctx, platform::Canvas& PicAstroDatahead, platform::Canvas& PicListNatAstro,
                        int AstroDataShown);

}  // namespace jyx
