/*
 * Rates days and months and paints the ratings into calendar boxes, rows and strips. The Paint
 * routines get rated cells, tables and canvases as arguments, while the Draw and Rate routines
 * take a PassContext, call the engine and pass its results on. Day passes rate and paint in one
 * call. The long-term month boxes are split: a Rate pass fills score and rating tables in the
 * engine state and the matching Draw pass only reads them, so the Rate pass must come first.
 * Several passes run pending events while they work.
 */
#include "calendar/paintkit/PassPainters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "calendar/engine/AspectSearch.h"
#include "calendar/engine/Progressions.h"
#include "calendar/engine/SignText.h"
#include "calendar/startup/AgendaFiles.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::Canvas;
using platform::Color;
using platform::RGB;

namespace {

constexpr auto kFill = platform::LineMode::BoxFill;
constexpr auto kOutline = platform::LineMode::Box;
constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kWhite = RGB(255, 255, 255);

// The colour of class k; the box's own back colour for a cell not rated.
Color classColor(const ColorTables& colors, const Canvas& box, int k) {
  // Class numbers index the table directly, so anything outside 1..7 has to be caught here.
  return k >= 1 && k <= 7 ? colors.RatingColors[k] : box.BackColor();
}

// A widget behind a canvas, when the canvas is a window's box.
QWidget* widgetOf(Canvas* c) { return dynamic_cast<platform::PictureBox*>(c); }

void showBox(Canvas& c) {
  if (QWidget* w = widgetOf(&c)) w->setVisible(true);
}

// Repaints a shown box at once (a bare canvas has nothing to repaint).
void refreshNow(Canvas& c) {
  if (auto* box = dynamic_cast<platform::PictureBox*>(&c)) {
    if (box->isVisible()) box->Refresh();
  }
}

// Sets the font name and size, keeping the rest of the font.
void setFace(Canvas& c, const char* name, double size) {
  platform::FontSpec f = c.Font();
  f.Name = name;
  f.Size = size;
  c.SetFont(f);
}

void printAt(Canvas& c, double x, double y, const std::string& text, bool newline = false) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text, newline);
}

// A day number with a sign position: " 5", " 17".
std::string signedNumber(int n) { return " " + std::to_string(n); }

// The halves of a neutral cell: the challenging (lower) half first, then the
// favourable (upper) half, each followed by the divider.
struct HalfBoxes {
  double lowX1, lowY1, lowX2, lowY2;
  double upX1, upY1, upX2, upY2;
  double divX1, divY, divX2;
  Color divider;
};
// Only a class 4 cell is split, and a half whose class is 0 lets the cell's own fill show through.
// The divider is drawn after each fill because a fill can run over it: in the day boxes the upper
// half ends on row 17, the divider's row. Both half classes index RatingColors unchecked.
void paintHalves(Canvas& c, const CellPaint& p, const HalfBoxes& h, const ColorTables& colors) {
  if (p.fill != 4) return;
  if (p.challenging) {
    c.Line(h.lowX1, h.lowY1, h.lowX2, h.lowY2, colors.RatingColors[p.challenging], kFill);
    c.Line(h.divX1, h.divY, h.divX2, h.divY, h.divider);
  }
  if (p.favourable) {
    c.Line(h.upX1, h.upY1, h.upX2, h.upY2, colors.RatingColors[p.favourable], kFill);
    c.Line(h.divX1, h.divY, h.divX2, h.divY, h.divider);
  }
}

// New moon: a white disc with a grey ellipse over its right part, leaving a
// thin white crescent on the left; full moon: the white disc.
void paintMoon(Canvas& c, int phase, double x, double y, double radius, double darkX, double darkRadius,
               double aspect) {
  // Phases other than 1 and 5 draw nothing. After a disc the fill style is left Solid.
  if (phase != 1 && phase != 5) return;
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetFillColor(kWhite);
  c.Circle(x, y, radius, kBlack);
  if (phase == 1) {
    c.SetFillStyle(platform::FillStyle::Solid);
    c.SetFillColor(RGB(160, 160, 160));
    c.Circle(darkX, y, darkRadius, kBlack, std::nullopt, std::nullopt, aspect);
  }
}

// Days of a month as the tables hold them.
int monthDays(int days) { return std::clamp(days, 0, 31); }

// An index outside the list and an empty slot both give null, which the painters take as "skip
// this box".
Canvas* boxAt(const BoxList& boxes, int i) { return i >= 0 && i < (int)boxes.size() ? boxes[i] : nullptr; }

}  // namespace

// `eph` is passed by address, so the result must not outlive the object it points to. The passes
// build their own inputs at the start, so a changed preference or category counts from the next
// pass on.
PassInputs MakePassInputs(const PassContext& ctx) {
  PassInputs in;
  in.eph = &ctx.eph;
  in.CategoryCodeRows = ctx.app.words.CategoryCodeRows;
  in.CategoryNamesCopy = ctx.app.words.CategoryNamesCopy;
  in.CurrentItemCategory = ctx.app.items.CurrentItemCategory;
  in.MoonAspectsOn = ctx.app.prefs.MoonAspectsOn;
  in.TwoPlusAspectsOnly = ctx.app.prefs.TwoPlusAspectsOnly;
  return in;
}

BoxList BoxesOf(const platform::ControlArray<platform::PictureBox>& boxes, int count) {
  // One slot more than there are boxes: slot 0 stays null, so that the index is the day, month or
  // category number itself.
  BoxList list(count + 1, nullptr);
  for (int i = 1; i <= count; ++i) list[i] = boxes.Get(i);
  return list;
}

// ---- Painters ----

void PaintDayBoxesCal1(const BoxList& PicDayBox, const DayPaints& paints, const MoonPhaseTable& phases, int days,
                       const ColorTables& colors) {
  // Keeps the loops within the day tables whatever count comes in; a negative count paints
  // nothing.
  days = monthDays(days);
  const Color grey = RGB(130, 130, 130), edge = RGB(50, 50, 50);
  for (int d = 1; d <= days; ++d) {
    Canvas* box = boxAt(PicDayBox, d);
    if (!box) continue;
    const CellPaint& p = paints[d];
    box->Line(0, 0, 49, 33, classColor(colors, *box, p.fill), kFill);
    box->SetDrawWidth(1);
    // The lower half covers rows 17 to 33 and the upper half 0 to 17. The number is printed
    // afterwards, or the fills would cover it.
    paintHalves(*box, p, {0, 17, 49, 33, 0, 0, 49, 17, 0, 17, 50, grey}, colors);
    box->SetForeColor(kBlack);
    box->SetFont({"Arial", 10, false, false});
    // The text starts with a blank; a one-digit number is moved 2 pixels right towards the middle
    // of the two-digit ones.
    printAt(*box, d >= 10 ? 0 : 2, 1, signedNumber(d), true);
    box->SetDrawWidth(1);
    box->Line(0, 0, 50, 0, edge);
    box->Line(0, 0, 0, 34, edge);
    showBox(*box);
  }
  for (int d = 1; d <= days; ++d) {
    if (Canvas* box = boxAt(PicDayBox, d)) paintMoon(*box, phases[d], 10, 25, 5, 12, 4, 1.2);
  }
}

void PaintLongTermBarsCal1(const BoxList& bars, const MonthPaints& paints, const ColorTables& colors) {
  const Color grey = RGB(130, 130, 130);
  for (int m = 1; m <= 12; ++m) {
    Canvas* bar = boxAt(bars, m);
    if (!bar) continue;
    const CellPaint& p = paints[m];
    bar->Line(1, 1, bar->ScaleWidth() - 1, bar->ScaleHeight() - 1, classColor(colors, *bar, p.fill), kFill);
    bar->SetDrawWidth(1);
    // The halves have fixed coordinates up to 24 while the fill above follows the bar's size, so a
    // bar of another size needs these numbers changed too.
    paintHalves(*bar, p, {1, 12, 24, 24, 1, 1, 24, 12, 1, 12, 25, grey}, colors);
  }
}

// Marks one day as done while a row is still being rated; day 3 fills columns 28 to 42.
// Neighbouring categories get different colours, since the entry changes with every step of
// `category`. PaintMultiViewDayRow paints the rated cells over these marks.
void PaintProgressCell(Canvas& row, int category, int day, const ColorTables& colors) {
  const int entry = category % 3 == 1 ? 5 : category % 3 == 2 ? 6 : 7;  // 1 4 7 10 / 2 5 8 / 3 6 9
  row.Line(14 * day - 14, 1, 14 * day, 19, colors.QuadRatingColors[entry], kFill);
}

void PaintMultiViewDayRow(Canvas& row, const DayPaints& paints, int year, int month, int days,
                          const WordTables& words, const ColorTables& colors) {
  days = monthDays(days);
  const Color grey = RGB(150, 150, 150);
  for (int d = 1; d <= days; ++d) {
    const CellPaint& p = paints[d];
    const int x = 14 * d - 14;
    // An unrated cell is not painted at all and keeps what the row showed before, unlike the day
    // boxes, which fall back to the back colour.
    if (p.fill) {
      row.Line(x, 1, 14 * d - 1, 19, colors.RatingColors[p.fill], kFill);
      paintHalves(row, p, {double(x), 10, 14.0 * d, 19, double(x), 1, 14.0 * d, 10, double(x), 10, 14.0 * d, grey},
                  colors);
    }
    const std::string& name = words.WeekdayNames[platform::Weekday(year, month, d)];
    const std::string two = name.substr(0, 2);
    // Dark lines before Saturday and before Monday enclose the weekend. The test relies on the
    // weekday table's names starting with "Sa" and "Mo"; with other names every day gets the plain
    // grey line.
    if (two == "Mo" || two == "Sa") {
      row.Line(x, 1, x, 20, kBlack);
      // Day 1 gets no second line.
      if (d >= 2) row.Line(x + 1, 1, x + 1, 20, RGB(140, 140, 140));
    } else {
      row.Line(x, 1, x, 20, RGB(160, 160, 160));
    }
  }
  // Each day draws only its left edge, so the last one needs this line; for 30 days it stands at
  // 420.
  row.Line(14 * days, 1, 14 * days, 20, kBlack);
}

void PaintMoonRow(Canvas& PicMoonphase, const MoonPhaseTable& phases, int days) {
  days = monthDays(days);
  // The disc sits in the middle of its 14-pixel cell, at 7 for day 1, and the grey ellipse 2
  // pixels to the right of that.
  for (int d = 1; d <= days; ++d) paintMoon(PicMoonphase, phases[d], 14 * d - 7, 9.5, 5, 14 * d - 5, 4, 1.2);
}

void PaintMultiViewMonthRow(Canvas& row, const MonthPaints& paints, bool closingLine, const ColorTables& colors) {
  const Color grey = RGB(150, 150, 150);
  for (int m = 1; m <= 12; ++m) {
    const CellPaint& p = paints[m];
    // Twelve cells of 19 pixels: month 1 starts at 0, month 12 at 209, and the closing line stands
    // at 12 x 19 = 228.
    const int x = 19 * m - 19;
    if (p.fill) {
      row.Line(x, 1, 19 * m - 1, 19, colors.RatingColors[p.fill], kFill);
      paintHalves(row, p, {double(x), 10, 19.0 * m, 19, double(x), 1, 19.0 * m, 10, double(x), 10, 19.0 * m, grey},
                  colors);
    }
    row.Line(x, 1, x, 20, RGB(160, 160, 160));
  }
  if (closingLine) row.Line(228, 1, 228, 20, kBlack);
}

// Here the index is the category, not the month: the panel shows one month for ten categories,
// where the view-1 bars show twelve months of one category.
void PaintPanelBoxesCal2(const BoxList& boxes, const std::array<CellPaint, 11>& paints, const ColorTables& colors) {
  const Color grey = RGB(130, 130, 130);
  for (int c = 1; c <= 10; ++c) {
    Canvas* box = boxAt(boxes, c);
    if (!box) continue;
    const CellPaint& p = paints[c];
    box->Line(1, 1, box->ScaleWidth() - 2, box->ScaleHeight() - 2, classColor(colors, *box, p.fill), kFill);
    box->SetDrawWidth(1);
    paintHalves(*box, p, {1, 11, 13, 19, 1, 1, 13, 10, 1, 10, 14, grey}, colors);
  }
}

void PaintQuadMonthDays(Canvas& tile, const DayPaints& paints, const MoonPhaseTable& phases, int days,
                        int firstWeekday, const ColorTables& colors) {
  days = monthDays(days);
  // The upper limit of 7 matters to the loop below. The blank cells before day 1 `continue` past
  // the end-of-row test, which works only because there are at most six of them and the seventh
  // column always holds a day.
  firstWeekday = std::clamp(firstWeekday, 1, 7);
  tile.SetForeColor(kBlack);
  tile.SetFont({"Arial", 7, false, false});
  const Color grey = RGB(190, 190, 190);
  // `n` counts cells from the start of the grid, blanks included, `k` is the column 1..7 and `r`
  // the row.
  int day = 0, r = 1, n = 0, k = 0;
  while (day < days) {
    ++k;
    ++n;
    // Seven columns share 171 pixels, so the edges stay fractional to keep rounding errors from
    // adding up. With firstWeekday 3, day 1 lies in column 3, from about 48.9 to 73.3, and in row
    // 1, from 28 to 43.
    const float x1 = float(k - 1) * 171.0f / 7.0f, x2 = float(k) * 171.0f / 7.0f;
    const int y1 = 15 * r + 13, y2 = 15 * r + 28;
    if (n < firstWeekday) continue;
    ++day;
    const CellPaint& p = paints[day];
    tile.Line(x1, y1, x2, y2, classColor(colors, tile, p.fill), kFill);
    tile.SetDrawWidth(1);
    tile.Line(x1, y1, x2, y2, kBlack, kOutline);
    // The halves are drawn one pixel inside the outline, which is already there at this point.
    if (p.fill == 4 && (p.challenging || p.favourable)) {
      if (p.challenging) tile.Line(x1 + 1, y1 + 8, x2 - 1, y2 - 1, colors.RatingColors[p.challenging], kFill);
      if (p.favourable) tile.Line(x1 + 1, y1 + 1, x2 - 1, y1 + 8, colors.RatingColors[p.favourable], kFill);
      tile.Line(x1 + 1, y1 + 8, x2 - 1, y1 + 8, grey);
    }
    printAt(tile, day >= 10 ? x1 : x1 + 1, y1 + 2, signedNumber(day), true);
    if (phases[day] == 1 || phases[day] == 5) {
      tile.SetFillStyle(platform::FillStyle::Solid);
      tile.SetFillColor(phases[day] == 1 ? grey : kWhite);
      tile.Circle(x1 + 18, y1 + 7, 3, RGB(50, 50, 50));
    }
    // Undoes the Solid set for a moon before the next cell is drawn.
    tile.SetFillStyle(platform::FillStyle::Transparent);
    if (k == 7) {
      // Column 7 ends at 171; this line takes the right edge from the tile's own width instead.
      tile.Line(tile.ScaleWidth() - 1, y1, tile.ScaleWidth() - 1, y2, kBlack);
      ++r;
      k = 0;
    }
  }
  showBox(tile);
}

void PaintYearViewMonth(Canvas& picture, int month, const DayPaints& paints, int days, const ColorTables& colors) {
  days = monthDays(days);
  const Color grey = RGB(190, 190, 190);
  // Each month has a row of 17 pixels: month 3 runs from 34 to 51. Days start at x 40, and the
  // columns left of that are not touched.
  const int y1 = 17 * month - 17, y2 = 17 * month;
  for (int d = 1; d <= days; ++d) {
    const int x1 = 10 * d + 30, x2 = 10 * d + 40;
    const CellPaint& p = paints[d];
    picture.Line(x1, y1, x2, y2, classColor(colors, picture, p.fill), kFill);
    if (p.fill == 4 && (p.challenging || p.favourable)) {
      if (p.challenging) picture.Line(x1, y1 + 8, x2, y2, colors.RatingColors[p.challenging], kFill);
      if (p.favourable) picture.Line(x1, y1, x2, y1 + 8, colors.RatingColors[p.favourable], kFill);
      picture.Line(x1, y1 + 8, x2, y1 + 8, grey);
    }
    picture.Line(x1, y1, x2, y2, RGB(70, 70, 70), kOutline);
    // Repainting after each day lets a visible picture fill in step by step.
    refreshNow(picture);
  }
}

// Paints a month at 10 pixels a day, in layers that rely on their order: backgrounds and class
// cells first, then lines and filler, then letters, numbers and note marks on top.
void PaintCalDayRange(Canvas& strip, Canvas& moon, const DayPaints& paints, const MoonPhaseTable& phases, int year,
                      int month, int days, const WordTables& words, const ColorTables& colors,
                      const std::function<bool(int day)>& hasNote) {
  const int W = strip.ScaleWidth(), H = strip.ScaleHeight();
  // X is the right edge of the last day, 300 for a month of 30 days.
  const int N = monthDays(days), X = 10 * N;
  const Color grey150 = RGB(150, 150, 150), grey180 = RGB(180, 180, 180);
  auto weekdayName = [&](int d) -> const std::string& { return words.WeekdayNames[platform::Weekday(year, month, d)]; };

  // 1.-2. Letter row background, class cells, weekend shading, day lines.
  strip.Line(1, 1, W - 1, 30, RGB(230, 245, 255), kFill);
  for (int d = 1; d <= N; ++d) {
    const int x = 10 * d - 10;
    const CellPaint& p = paints[d];
    strip.Line(x, 40, 10 * d - 1, 60, classColor(colors, strip, p.fill), kFill);
    if (p.fill == 4) {
      if (p.challenging) {
        strip.Line(x, 51, 10 * d, 60, colors.RatingColors[p.challenging], kFill);
        strip.Line(x, 50, 10 * d, 50, grey150);
      }
      if (p.favourable) {
        strip.Line(x, 40, 10 * d, 49, colors.RatingColors[p.favourable], kFill);
        strip.Line(x, 50, 10 * d, 50, grey150);
      }
    }
    // Two letters are needed to tell Saturday from Sunday, since only Saturday gets the dark line
    // at its left.
    const std::string L2 = weekdayName(d).substr(0, 2);
    // The weekend tint has to come before the day line, which it would otherwise cover.
    if (L2 == "Sa" || L2 == "Su") strip.Line(x, 1, 10 * d - 1, 31, RGB(210, 235, 250), kFill);
    // The days draw their left edges only, so the last one closes the row.
    if (d == N) strip.Line(10 * d, 1, 10 * d, 60, grey180);
    strip.Line(x, 1, x, 60, (L2 == "Sa" || L2 == "Mo") ? RGB(0, 90, 90) : grey180);
  }

  // 3. Border and the filler right of the month.
  strip.Line(X, 40, X, 60, RGB(100, 100, 100));
  strip.Line(1, 60, X, 60, RGB(100, 100, 100));
  strip.Line(0, 0, W - 1, H - 1, kBlack, kOutline);
  strip.Line(0, 30, W - 1, 30, kBlack);
  strip.Line(0, 40, W - 1, 40, kBlack);
  // Covers whatever lies right of the month, including the cells of a longer month shown before
  // and the parts of the lines at rows 30 and 40 that run past X. The edge at X is drawn again
  // afterwards.
  strip.Line(X + 1, 0, W - 2, 60, RGB(200, 210, 240), kFill);
  strip.Line(X + 1, 0, W - 1, 38, RGB(200, 210, 240), kFill);
  strip.Line(X, 0, X, 61, kBlack);
  strip.Line(X, 60, X + 30, 60, kBlack);

  // 4. Weekday letters.
  strip.SetFont({"verdana", 7, false, false});
  for (int d = 1; d <= N; ++d) {
    // One letter is enough here, because Saturday and Sunday share the dark colour.
    const std::string L1 = weekdayName(d).substr(0, 1);
    strip.SetForeColor(L1 == "S" ? RGB(0, 0, 70) : RGB(50, 70, 170));
    // M and W are wide letters and start one pixel further left.
    printAt(strip, (L1 == "M" || L1 == "W") ? 10 * d - 9 : 10 * d - 8, 2, L1, true);
  }

  // 5. Day numbers 1, 5, 10, ...
  strip.Line(1, 15, X, 15, RGB(100, 100, 150));
  strip.SetForeColor(kBlack);
  strip.SetFont({"tahoma", 8, false, false});
  // Position 0 stands for day 1, so the labels read 1, 5, 10 and so on. The label 10 is printed at
  // 91, just inside the cell that starts at 90; 5 is set by hand at 43 to sit nearer the middle of
  // its cell.
  for (int n = 0; n <= N; n += 5) {
    const double x = n == 0 ? 3 : n == 5 ? 43 : 10 * n - 9;
    printAt(strip, x, 16, n == 0 ? std::string("1") : std::to_string(n), true);
  }

  // 6. Note marks.
  for (int d = 1; d <= N; ++d) {
    // The cell is cleared first, so that a mark from an earlier month disappears. An empty
    // `hasNote` leaves all cells unmarked.
    strip.Line(10 * d - 9, 31, 10 * d - 1, 39, RGB(250, 250, 250), kFill);
    if (hasNote && hasNote(d)) strip.Line(10 * d - 9, 31, 10 * d - 1, 39, RGB(220, 160, 250), kFill);
  }

  // 8. The moon strip, as wide as the month.
  if (auto* box = dynamic_cast<platform::PictureBox*>(&moon)) {
    // The width is set before anything is drawn. A box in a window keeps its place and height, and
    // a bare canvas is resized instead.
    box->Move(box->Left(), box->Top(), X + 1, box->Height());
  } else {
    moon.ResizeCanvas(X + 1, moon.ScaleHeight());
  }
  for (int d = 1; d <= N; ++d) {
    const int x = 10 * d - 10;
    moon.Line(x, 1, 10 * d, 14, RGB(210, 220, 240), kFill);
    moon.Line(x, 0, 10 * d, 15, RGB(160, 170, 210), kOutline);
    paintMoon(moon, phases[d], 10 * d - 5, 8, 4, 10 * d - 3.5, 3, 1.3);
  }
  moon.Line(0, 0, X, 15, kBlack, kOutline);
}

void DrawPlanetDot(Canvas& list, const ColorTables& colors, int planet, double x, double y) {
  list.SetFillStyle(platform::FillStyle::Solid);
  list.SetFillColor(colors.CategoryColors[planet]);
  list.Circle(x, y, 5, RGB(50, 50, 50));
  // Shown at once, so that the dots appear one after the other.
  refreshNow(list);
}

namespace {

// Page 1's longitude: one decimal, none when the tenth is 0 (125.3, 60).
std::string longitudeText(float L) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", double(L));
  std::string s = buf;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  // A value such as -0.04 prints as "-0.0" and is cut to "-0", which becomes "0".
  if (s == "-0") s = "0";
  return s;
}

// Channel of the element ramp: base + (255 - base) c / 227, halves to even.
int rampChannel(int base, int c) { return int(platform::RoundHalfEven((255.0 - base) * c / 227.0 + base)); }

}  // namespace

// Works out the texts of both pages without drawing. Their order is part of the result: an entry
// with `follows` set continues where the text before it ended, and page 1 prints them row by row.
// A page other than 1 or 2 gives an empty list.
std::vector<ListText> NatalListTexts(int AstroDataShown, const std::array<float, 12>& natal, int birthDataKnown,
                                     const WordTables& words) {
  std::vector<ListText> out;
  const Color grey120 = RGB(120, 120, 120);
  auto at = [&](double x, double y, std::string text, std::optional<Color> color = std::nullopt) {
    out.push_back({x, y, false, std::move(text), "Arial", 8, color});
  };
  for (int n = 1; n <= 10; ++n) {
    const SignText st = LongitudeToSignText(natal[n]);
    const double y = 15 * n - 14;
    if (AstroDataShown == 1) {
      at(30, y, words.PlanetNamesUpper[n]);
      at(98, y, "at");
      // Signs count from 1 and span 30 degrees each: 12.5 degrees in sign 3 gives 12.5 + 90 - 30 =
      // 72.5.
      const float L = float(platform::Val(st.DegreeDecimalText)) + 30.0f * st.SignNumber - 30.0f;
      at(118, y, longitudeText(L));
      if (n == 1) {
        at(158, y, "degrees Celestial Longitude");
      } else if ((n == 2 || n == 3) && birthDataKnown == 0) {
        // Without known birth data, rows 2 and 3 state a margin. It is built from three texts
        // because its middle part has another font; the x of 0 in the later two is not used, as
        // they follow on.
        at(158, y, "deg.  ( ");
        out.push_back({0, y, true, " -/+ ", "MS Sans Serif", 10, std::nullopt});
        out.push_back({0, y, true, n == 2 ? "7 deg)" : "1 deg)", "Arial", 8, std::nullopt});
      } else {
        at(158, y, "deg.");
      }
    } else if (AstroDataShown == 2) {
      // Two digits start at 120 and one digit at 123, which keeps the numbers roughly centred
      // under each other.
      const bool twoDigits = st.DegreeText.size() == 2 && st.DegreeText[0] != ' ';
      at(30, y, words.PlanetNamesUpper[n]);
      at(105, y, "at", grey120);
      at(twoDigits ? 120 : 123, y, st.DegreeText, RGB(0, 0, 0));
      at(136, y, "deg. ", grey120);
      at(st.MinuteText.size() == 2 ? 165 : 169, y, st.MinuteText, RGB(0, 0, 0));
      at(181, y, "min. ", grey120);
      at(210, y, words.SignNames[int(st.SignNumber)], RGB(0, 0, 0));
    }
  }
  return out;
}

namespace {
void printListText(Canvas& list, const ListText& t) {
  setFace(list, t.fontName.c_str(), t.fontSize);
  // A text without a colour is printed in whatever fore colour the canvas has from before.
  if (t.color) list.SetForeColor(*t.color);
  // For a following text the position is left alone, since the last Print without a newline
  // stopped where this one should begin.
  if (!t.follows) {
    list.SetCurrentX(t.x);
    list.SetCurrentY(t.y);
  }
  list.Print(t.text, false);
}
}  // namespace

// Paints page 1 or 2 completely, pausing for pending events on the way, so handlers can run before
// it returns. Any other page leaves both boxes as they were. `birthDataKnown` is read for the
// texts at the start and set again only at the end of page 2.
void PaintNatalAstroData(Canvas& head, Canvas& list, int AstroDataShown, const std::array<float, 12>& natal,
                         int& birthDataKnown, const PersonRecord& person, const WordTables& words,
                         const ColorTables& colors) {
  if (AstroDataShown != 1 && AstroDataShown != 2) return;
  list.Cls();
  head.Cls();
  head.SetFont({"Arial", 9, true, false});
  printAt(head, 6, 2, AstroDataShown == 1 ? "Natal Astrological Data" : "Tropical Zodiac Planet-Sign Data", true);
  const Color grey50 = RGB(50, 50, 50);
  const std::vector<ListText> texts = NatalListTexts(AstroDataShown, natal, birthDataKnown, words);

  if (AstroDataShown == 1) {
    for (int n = 1; n <= 10; ++n) list.Line(0, 15 * n - 15, 350, 15 * n, colors.CategoryColors[n], kFill);
    for (int n = 1; n <= 10; ++n) list.Line(0, 15 * n, 350, 15 * n, RGB(100, 100, 100));
    list.SetFillColor(kWhite);
    refreshNow(list);
    for (int n = 1; n <= 10; ++n) {
      // The first white cell starts at -15 and each one at column -1, so that the outline's top
      // and left edges fall outside the box.
      const int t = n == 1 ? -15 : 15 * n - 15;
      list.Line(-1, t, 22, 15 * n, kWhite, kFill);
      list.Line(-1, t, 22, 15 * n, grey50, kOutline);
    }
    // `next` goes through the texts once. Each text of row n has y = 15 n - 14, so a row's texts
    // are printed right after its dot; a text out of row order would hold up all those behind it.
    std::size_t next = 0;
    for (int n = 1; n <= 10; ++n) {
      DrawPlanetDot(list, colors, n, 10, 15 * n - 8);
      platform::DoEvents();
      for (; next < texts.size() && texts[next].y == 15 * n - 14; ++next) printListText(list, texts[next]);
    }
    return;
  }

  list.SetFillColor(kWhite);
  for (int n = 1; n <= 10; ++n) list.Line(0, 15 * n - 15, 95, 15 * n, colors.CategoryColors[n], kFill);
  // Lets the coloured rows show before the next layer covers their left part.
  platform::DoEvents();
  list.SetFillColor(kWhite);
  for (int n = 1; n <= 10; ++n) list.Line(0, 15 * n - 15, 22, 15 * n, kWhite, kFill);
  platform::DoEvents();
  for (int n = 1; n <= 10; ++n) DrawPlanetDot(list, colors, n, 10, 15 * n - 8);
  platform::DoEvents();
  static constexpr int kElementBase[4][3] = {{249, 168, 165}, {171, 227, 130}, {204, 175, 231}, {153, 201, 224}};
  for (int n = 1; n <= 10; ++n) {
    const int sign = int(LongitudeToSignText(natal[n]).SignNumber);
    // The four base colours repeat through the signs: 1, 5 and 9 take the first, 2, 6 and 10 the
    // second. A sign number of at least 1 is required.
    const int* base = kElementBase[(sign - 1) % 4];
    // Strips 4 pixels wide run from the base colour at 320 leftwards to nearly white at 96, just
    // right of the dividing line at 95. At c = 224 a base of 165 has risen to 254.
    for (int c = 0; c <= 224; c += 4) {
      const Color col = RGB(rampChannel(base[0], c), rampChannel(base[1], c), rampChannel(base[2], c));
      list.Line(320 - c, 15 * n - 15, 324 - c, 15 * n, col, kFill);
    }
  }
  platform::DoEvents();
  // Grid lines come after the ramps, which would otherwise cover them.
  for (int n = 1; n <= 10; ++n) list.Line(0, 15 * n, 324, 15 * n, grey50);
  platform::DoEvents();
  list.Line(22, 0, 22, 180, grey50);
  list.Line(95, 0, 95, 180, grey50);
  platform::DoEvents();
  for (const ListText& t : texts) printListText(list, t);
  // A country text starting with '>' counts as birth data not known; any other, an empty one
  // included, as known. The texts above were built with the old value, so the new one shows on a
  // later call.
  birthDataKnown = (!person.Country.empty() && person.Country[0] == '>') ? 0 : 1;
  platform::DoEvents();
}

// ---- The passes ----

namespace {

// Takes the day count stored with the displayed date, which fits only that month; overviewMonth
// has to work it out for the others.
MonthToRate displayedMonth(const PassContext& ctx) {
  const CalendarDate& d = ctx.app.date;
  return MonthToRate{d.DisplayedYear, d.DisplayedMonth, d.DaysInMonth, ctx.app.items.CurrentCategory};
}

// The month of the view-2 panel.
int panelMonth(PassContext& ctx) {
  // A number that is no month of the year names none (0): the passes rate
  // and paint nothing for it.
  int m = ctx.app.date.DisplayedMonth;
  if (m < 1 || m > 12) m = 0;
  // The checked month goes to both the app's date and the engine, so that later passes start from
  // the same number.
  ctx.app.date.DisplayedMonth = m;
  ctx.engine.WorkMonth = m;
  return m;
}

// Gathers one category over the twelve months; storedPanel below gathers one month over the ten
// categories.
MonthPaints storedBars(const ScoreTable<float, 13>& scores, const RatingTable<13>& ratings, int c) {
  MonthPaints paints{};
  for (int m = 1; m <= 12; ++m) paints[m] = StoredMonthBar(scores, ratings, c, m);
  return paints;
}

std::array<CellPaint, 11> storedPanel(const ScoreTable<float, 13>& scores, const RatingTable<13>& ratings, int m) {
  std::array<CellPaint, 11> paints{};
  for (int c = 1; c <= 10; ++c) paints[c] = StoredMonthBar(scores, ratings, c, m);
  return paints;
}

}  // namespace

void DrawDayBoxesCal1(PassContext& ctx, const BoxList& PicDayBox) {
  const MonthToRate m = displayedMonth(ctx);
  DayPaints paints;
  // Rating comes first: it fills `paints`, and the moon phases are read from the engine only after
  // it.
  RateDayBoxesCal1(ctx.engine, MakePassInputs(ctx), m, paints);
  PaintDayBoxesCal1(PicDayBox, paints, ctx.engine.MoonPhases, m.days, ctx.app.colors);
}

void RateLTTMonthsCal1(PassContext& ctx) {
  RateLTTMonthsCal1(ctx.engine, MakePassInputs(ctx), ctx.app.date.DisplayedYear, ctx.app.items.CurrentCategory);
}

// Rates nothing itself: it shows what the engine's tables hold for the current category, so
// RateLTTMonthsCal1 has to run after a change of year, person or category.
void DrawLTTMonthsCal1(PassContext& ctx, const BoxList& PicLTTmonth) {
  const EngineState& s = ctx.engine;
  PaintLongTermBarsCal1(PicLTTmonth, storedBars(s.LTTScores, s.LTTRatings, ctx.app.items.CurrentCategory),
                        ctx.app.colors);
}

void ComputeProgressedPositions(PassContext& ctx) {
  BirthFields person = BirthFieldsOf(ctx.app.people.CurrentPerson);
  ComputeProgressedPositions(ctx.engine, person, ctx.app.date.DisplayedYear);
  // The engine works on a separate set of birth fields, and of these only Min is taken back into
  // the current person.
  ctx.app.people.CurrentPerson.Min = person.Min;
}

void RateLTPMonthsCal1(PassContext& ctx) {
  RateLTPMonthsCal1(ctx.engine, MakePassInputs(ctx), ctx.app.date.DisplayedYear, ctx.app.items.CurrentCategory);
}

// Needs the tables from RateLTPMonthsCal1, which the caller in turn runs after
// ComputeProgressedPositions.
void DrawLTPMonthsCal1(PassContext& ctx, const BoxList& PicLTPmonth) {
  const EngineState& s = ctx.engine;
  PaintLongTermBarsCal1(PicLTPmonth, storedBars(s.LTPScores, s.LTPRatings, ctx.app.items.CurrentCategory),
                        ctx.app.colors);
}

// A month of the displayed year other than the shown month: an overview's
// tile or row.
MonthToRate overviewMonth(const PassContext& ctx, int month) {
  const int year = ctx.app.date.DisplayedYear;
  // The month's length is computed here because the displayed date holds only that of the shown
  // month.
  return MonthToRate{year, month, platform::DaysInMonth(year, month), ctx.app.items.CurrentCategory};
}

void DrawQuadMonthDays(PassContext& ctx, Canvas& PaintTarget, int month, int FirstWeekday) {
  const MonthToRate m = overviewMonth(ctx, month);
  DayPaints paints;
  RateMonthDaysCal1(ctx.engine, MakePassInputs(ctx), m, paints);
  PaintQuadMonthDays(PaintTarget, paints, ctx.engine.MoonPhases, m.days, FirstWeekday, ctx.app.colors);
  // Leaves the engine's work day at the last day of the month just painted.
  ctx.engine.WorkDay = m.days;
}

void DrawYearViewDays(PassContext& ctx, Canvas& PaintTarget) {
  showBox(PaintTarget);
  // One set of inputs serves all twelve months, as only the month to rate differs between them.
  const PassInputs in = MakePassInputs(ctx);
  for (int month = 1; month <= 12; ++month) {
    // A month that is not shown is neither rated nor painted, so its row keeps what the picture
    // had.
    if (!YearViewMonthShown(ctx.eph.range, ctx.app.date.DisplayedYear, month)) continue;
    const MonthToRate m = overviewMonth(ctx, month);
    DayPaints paints;
    RateMonthDaysCal1(ctx.engine, in, m, paints);
    PaintYearViewMonth(PaintTarget, month, paints, m.days, ctx.app.colors);
  }
}

void DrawCalDayRange(PassContext& ctx, Canvas& PicCalDayRange, Canvas& PicAgendaMoon) {
  const CalendarDate& date = ctx.app.date;
  // The category is the engine's RatingCategory, not the app's CurrentCategory as in the view-1
  // passes, so it must be set before the call.
  const int c = ctx.engine.RatingCategory;
  DayPaints paints;
  RateAgendaDays(ctx.engine, c, date.DaysInMonth, ctx.app.prefs.TwoPlusAspectsOnly, paints);
  const int year = date.DisplayedYear, month = date.DisplayedMonth;
  PaintCalDayRange(PicCalDayRange, PicAgendaMoon, paints, ctx.engine.MoonPhases, year, month, date.DaysInMonth,
                   ctx.app.words, ctx.app.colors, [&](int d) { return AgendaNoteHasText(year, month, d); });
}

void DrawMultiViewDaysCal2(PassContext& ctx, const BoxList& PictureMulti2, Canvas* PicMoonphase, QWidget* window) {
  const int c = ctx.engine.RatingCategory;
  const CalendarDate& date = ctx.app.date;
  // Year, month and day count are copied before rating starts. The callback runs pending events,
  // and a handler that changes the date would otherwise make the painting use another month than
  // the rating.
  const MonthToRate m{date.DisplayedYear, date.DisplayedMonth, date.DaysInMonth, c};
  Canvas* row = boxAt(PictureMulti2, c);
  DayPaints paints;
  RateMultiViewDaysCal2(ctx.engine, MakePassInputs(ctx), m, paints, [&](int d) {
    if (row) PaintProgressCell(*row, c, d, ctx.app.colors);
    platform::DoEvents();
  });
  if (row) PaintMultiViewDayRow(*row, paints, m.year, m.month, m.days, ctx.app.words, ctx.app.colors);
  // The phases are the same for every category, so one row, painted with category 1, serves them
  // all.
  if (c == 1 && PicMoonphase) PaintMoonRow(*PicMoonphase, ctx.engine.MoonPhases, m.days);
  // Category 10 is the last row, and the window takes input again once it is painted.
  if (c == 10 && window) window->setEnabled(true);
}

void HideDayViewPics(QWidget* PicDayNumber, QWidget* PicDayLetter, QWidget* PicMoonphase,
                     const BoxList& PictureMulti2) {
  for (QWidget* w : {PicDayNumber, PicDayLetter, PicMoonphase})
    if (w) w->setVisible(false);
  // A missing box or a bare canvas has no widget and is passed over.
  for (int c = 1; c <= 10; ++c)
    if (QWidget* w = widgetOf(boxAt(PictureMulti2, c))) w->setVisible(false);
}

void RateLTTMonthsCal2(PassContext& ctx) {
  const int m = panelMonth(ctx);
  RateLTTMonthsCal2(ctx.engine, MakePassInputs(ctx), ctx.app.date.DisplayedYear, m);
}

void DrawLTTMonthsCal2(PassContext& ctx, const BoxList& PicLTTmonth) {
  const int m = panelMonth(ctx);
  PaintPanelBoxesCal2(PicLTTmonth, storedPanel(ctx.engine.LTTScores, ctx.engine.LTTRatings, m), ctx.app.colors);
}

void RateLTPMonthsCal2(PassContext& ctx) {
  // View 2 computes the positions as part of its rating pass, whereas view 1 leaves that call to
  // its caller. They are made for the displayed year, which is why the rating below is given only
  // the month.
  ComputeProgressedPositions(ctx);
  const int m = panelMonth(ctx);
  RateLTPMonthsCal2(ctx.engine, MakePassInputs(ctx), m);
}

void DrawLTPMonthsCal2(PassContext& ctx, const BoxList& PicLTPmonth) {
  const int m = panelMonth(ctx);
  PaintPanelBoxesCal2(PicLTPmonth, storedPanel(ctx.engine.LTPScores, ctx.engine.LTPRatings, m), ctx.app.colors);
}

void DrawMultiViewLTTCal2(PassContext& ctx, const BoxList& PictureMulti2, QWidget* window) {
  const int c = ctx.engine.RatingCategory;
  MonthPaints paints;
  RateMultiViewLTTCal2(ctx.engine, MakePassInputs(ctx), c, paints);
  // This row closes with a line at its right end; the row of DrawMultiViewLTPCal2 goes without.
  if (Canvas* row = boxAt(PictureMulti2, c)) PaintMultiViewMonthRow(*row, paints, true, ctx.app.colors);
  if (c == 10 && window) window->setEnabled(true);
}

void DrawMultiViewLTPCal2(PassContext& ctx, const BoxList& PictureMulti3) {
  const int c = ctx.engine.RatingCategory;
  MonthPaints paints;
  RateMultiViewLTPCal2(ctx.engine, MakePassInputs(ctx), c, paints);
  if (Canvas* row = boxAt(PictureMulti3, c)) PaintMultiViewMonthRow(*row, paints, false, ctx.app.colors);
}

void DrawNatalAstroData(PassContext& ctx, Canvas& PicAstroDatahead, Canvas& PicListNatAstro, int AstroDataShown) {
  // BirthDataKnown is passed by reference, so drawing page 2 also updates the engine's flag.
  PaintNatalAstroData(PicAstroDatahead, PicListNatAstro, AstroDataShown, ctx.engine.NatalResult,
                      ctx.engine.BirthDataKnown, ctx.app.people.CurrentPerson, ctx.app.words, ctx.app.colors);
}

}  // namespace jyx
