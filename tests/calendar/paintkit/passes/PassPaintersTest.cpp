// The passes painted offscreen into boxes of the calendars' sizes, checked
// by sampling pixels and by the tables the rating left.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "calendar/engine/passes/PassFixture.h"
#include "calendar/paintkit/PassPainters.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Canvas.h"
#include "support/TempProgramFolder.h"

using namespace jyx;
using passtest::quiet;
using passtest::with;
using platform::Canvas;
using platform::Color;
using platform::RGB;

namespace {

constexpr Color kBack = RGB(10, 20, 30);  // what the window laid out: untouched pixels
constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kWhite = RGB(255, 255, 255);

// A row of boxes 1..count of one size, in the back colour kBack.
struct Boxes {
  // The pointers in list stay valid while this vector grows, because each canvas is its own heap
  // object and only the unique_ptr moves.
  std::vector<std::unique_ptr<Canvas>> owned;
  // Element 0 is a null filler, so an index equals a day, month or category number from 1.
  BoxList list{nullptr};
  Boxes(int count, int w, int h) {
    for (int i = 1; i <= count; ++i) {
      owned.push_back(std::make_unique<Canvas>(w, h));
      owned.back()->SetBackColor(kBack);
      list.push_back(owned.back().get());
    }
  }
  Canvas& operator[](int i) { return *list[i]; }
};

std::unique_ptr<Canvas> canvas(int w, int h, Color back = kBack) {
  auto c = std::make_unique<Canvas>(w, h);
  c->SetBackColor(back);
  return c;
}

struct Px {
  int x, y;
  Color want;
};
// Uses EXPECT rather than ASSERT, so one wrong pixel doesn't hide the others; what tells apart
// groups sampled from the same canvas.
void expectPixels(const Canvas& c, const std::vector<Px>& pixels, const char* what) {
  for (const Px& p : pixels)
    EXPECT_EQ(c.Point(p.x, p.y), p.want) << what << " pixel (" << p.x << ", " << p.y << ")";
}

// Dark pixels (text) inside a rectangle: all channels below `limit`, or only
// red and green for text in a blue.
bool hasInk(const Canvas& c, int x1, int y1, int x2, int y2, bool blueText = false) {
  // Both corners belong to the rectangle, and one dark pixel is enough for a hit.
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const Color p = c.Point(x, y);
      // The test looks at brightness alone, so a dark line such as RGB(50, 50, 50) counts as ink
      // too. A rectangle meant to find text should keep off edges and separators.
      if (platform::RedOf(p) < 110 && platform::GreenOf(p) < 110 && (blueText || platform::BlueOf(p) < 110))
        return true;
    }
  return false;
}

// The base World is built before ctx, so app, engine and eph exist when the context is set up from
// them. A test can change them through w and the pass works on the same world.
struct PassWorld : passtest::World {
  PassContext ctx{app, engine, eph};
  // Reads the palette the pass itself is given, so expectations name a colour index and not a
  // fixed RGB value.
  Color rc(int k) const { return app.colors.RatingColors[k]; }
};

}  // namespace

TEST(DayBoxesCal1, ClassFillsHalvesEdgesMoonsAndAShortMonth) {
  PassWorld w;
  // The January records serve for any month: the pack files them under the year and month given
  // here.
  w.pack.putMonth(2005, 2, passtest::januaryDays());
  w.showMonth(2005, 2);
  Boxes boxes(31, 50, 34);
  // One call both rates and paints: the DayRatings checked at the end come from it.
  DrawDayBoxesCal1(w.ctx, boxes.list);

  const Color grey = RGB(130, 130, 130), edge = RGB(50, 50, 50), dark = RGB(160, 160, 160);
  expectPixels(boxes[1], {{40, 10, w.rc(1)}, {40, 25, w.rc(1)}, {20, 0, edge}, {0, 20, edge}}, "day 1");
  expectPixels(boxes[2], {{40, 10, w.rc(6)}}, "day 2");
  // The box is 34 high, so the divider of a split day lies at 34 / 2 = 17, with one colour sampled
  // at y 8 and the other at y 25. It runs to the last column, x 49.
  expectPixels(boxes[3], {{40, 8, w.rc(2)}, {40, 25, w.rc(6)}, {40, 17, grey}, {49, 17, grey}}, "day 3");
  // The sample at y 17 shows that a day of one colour gets no divider.
  expectPixels(boxes[4], {{40, 8, w.rc(4)}, {40, 17, w.rc(4)}, {40, 25, w.rc(4)}, {10, 25, w.rc(4)}}, "day 4");
  // New moon on day 3: a white disc with a grey ellipse over its right part.
  expectPixels(boxes[3], {{6, 25, kWhite}, {12, 25, dark}, {10, 20, kBlack}}, "new moon");
  expectPixels(boxes[5], {{10, 25, kWhite}, {12, 25, kWhite}, {10, 20, kBlack}}, "full moon");
  EXPECT_TRUE(hasInk(boxes[9], 2, 1, 20, 16));
  EXPECT_TRUE(hasInk(boxes[28], 0, 1, 20, 16));

  // February 2005 paints boxes 1..28 and leaves the rest as they were.
  for (int d = 29; d <= 31; ++d)
    expectPixels(boxes[d], {{40, 10, kBack}, {0, 0, kBack}, {5, 5, kBack}}, "day after the month");
  EXPECT_EQ(w.engine.DayRatings(1, 1), 1);
  // A class is not a colour index. Day 3 has class 4 and is painted in colours 2 and 6, while
  // colour 4 fills day 4.
  EXPECT_EQ(w.engine.DayRatings(1, 3), 4);
}

TEST(DayBoxesCal1, AMonthOutsideTheRangeShowsNothingOfTheLastMonth) {
  PassWorld w;
  w.pack.putMonth(2005, 1, passtest::januaryDays());
  w.showMonth(2005, 1);
  Boxes boxes(31, 50, 34);
  DrawDayBoxesCal1(w.ctx, boxes.list);
  // Stops here if January was not painted, since the back colour expected below would then prove
  // nothing.
  ASSERT_EQ(boxes[1].Point(40, 10), w.rc(1));

  w.showMonth(2011, 8);  // after the range's last month: January's records are still loaded
  DrawDayBoxesCal1(w.ctx, boxes.list);
  // The fill goes back to the box's own back colour, but the edges are still drawn.
  expectPixels(boxes[1], {{40, 10, kBack}, {20, 0, RGB(50, 50, 50)}}, "day 1");
  expectPixels(boxes[3], {{40, 8, kBack}, {40, 17, kBack}, {12, 25, kBack}}, "day 3");
  // The table is cleared along with the picture, so January's class 1 for this day can't be taken
  // for August's.
  EXPECT_EQ(w.engine.DayRatings(1, 1), 0);
}

TEST(DayBoxesCal1, WindowBoxesAreShownForTheDaysOfTheMonthOnly) {
  PassWorld w;
  w.pack.putMonth(2005, 2, passtest::januaryDays());
  w.showMonth(2005, 2);
  QWidget window;
  platform::ControlArray<platform::PictureBox> PicDayBox;
  for (int d = 1; d <= 31; ++d) {
    // The same size as the offscreen boxes, so the same sample points apply.
    PicDayBox.Load(d, &window).Move(0, 0, 50, 34);
    PicDayBox(d).SetBackColor(kBack);
  }
  DrawDayBoxesCal1(w.ctx, BoxesOf(PicDayBox, 31));
  // isVisibleTo asks whether the box would show if the window did. The window is never shown here,
  // so isVisible would be false for day 28 as well.
  EXPECT_TRUE(PicDayBox(28).isVisibleTo(&window));
  EXPECT_FALSE(PicDayBox(29).isVisibleTo(&window));
  EXPECT_EQ(PicDayBox(1).Point(40, 10), w.rc(1));
  EXPECT_EQ(PicDayBox(29).Point(40, 10), kBack);
}

TEST(LongTermBarsCal1, TransitAndProgressionBars) {
  PassWorld w;
  w.showMonth(2005, 6);
  // The natal Sun is at 10 degrees. In January body 7 stands exactly on it. In March body 7 at
  // 101.5 is 91.5 degrees away and body 9 at 11.5 is 1.5 away, two contacts that split the bar.
  // December has no entry and comes out neutral.
  w.pack.putYear(2005, {{1, with(quiet(), {{7, 10}})}, {3, with(quiet(), {{7, 101.5f}, {9, 11.5f}})}});
  Boxes tt(12, 25, 24), tp(12, 25, 24);
  // The long-term bars take two calls, rating first and then drawing, unlike the day boxes.
  RateLTTMonthsCal1(w.ctx);
  DrawLTTMonthsCal1(w.ctx, tt.list);
  const Color grey = RGB(130, 130, 130);
  // In the 25 x 24 box the bar starts at x 1 and y 1 and runs through the last column and row, so
  // the back colour remains at the left and top only.
  expectPixels(tt[1], {{12, 12, w.rc(7)}, {1, 1, w.rc(7)}, {23, 22, w.rc(7)}, {0, 0, kBack}, {0, 12, kBack}, {24, 23, w.rc(7)}},
               "January");
  expectPixels(tt[3], {{12, 6, w.rc(2)}, {12, 18, w.rc(6)}, {12, 12, grey}, {1, 12, grey}}, "March");
  expectPixels(tt[12], {{12, 6, w.rc(4)}, {12, 12, w.rc(4)}, {12, 18, w.rc(4)}}, "December");
  EXPECT_EQ(w.engine.LTTRatings(1, 1), 7);

  // Fills the progressed longitudes by hand with 41 to 50 degrees, which leave a month neutral, as
  // April shows. This has to come before the rating, which works from them.
  for (int m = 1; m <= 12; ++m)
    for (int p = 1; p <= 10; ++p) w.engine.MonthLongitudes[p][m] = 40 + p;
  w.engine.MonthLongitudes[1][5] = 10;  // the progressed Sun on the natal Sun in May
  RateLTPMonthsCal1(w.ctx);
  DrawLTPMonthsCal1(w.ctx, tp.list);
  EXPECT_EQ(tp[5].Point(12, 12), w.rc(1));
  EXPECT_EQ(tp[4].Point(12, 12), w.rc(4));
}

TEST(DayGridCal2, CellsSeparatorsClosingLineAndMoonRow) {
  PassWorld w;
  w.pack.putMonth(2010, 11, passtest::januaryDays());  // begins on a Monday
  w.showMonth(2010, 11);
  // The month is loaded once, ahead of the ten category passes.
  w.eph.LoadEphMonth(2010, 11);
  // Day d starts at x 14 x (d - 1), so day 3 covers 28 to 41 with its middle at 35. In this
  // November Saturday the 6th starts at 70, Monday the 8th at 98, and the closing line after day
  // 30 falls at 420.
  Boxes rows(10, 14 * 31 + 20, 21);
  auto moon = canvas(14 * 31 + 20, 20);
  QWidget window;
  // Starts disabled so that the loop can see which pass enables it: the window stays locked
  // through categories 1 to 9 and is released by the tenth.
  window.setEnabled(false);
  for (int c = 1; c <= 10; ++c) {
    w.engine.RatingCategory = c;
    DrawMultiViewDaysCal2(w.ctx, rows.list, moon.get(), &window);
    if (c < 10) { EXPECT_FALSE(window.isEnabled()); }
  }
  EXPECT_TRUE(window.isEnabled());

  const Canvas& row = rows[1];
  const Color g140 = RGB(140, 140, 140), g150 = RGB(150, 150, 150), g160 = RGB(160, 160, 160);
  expectPixels(row, {{7, 5, w.rc(1)}, {13, 5, w.rc(1)}, {7, 0, kBack}, {7, 19, w.rc(1)}}, "day 1");
  expectPixels(row, {{35, 5, w.rc(2)}, {35, 15, w.rc(6)}, {35, 10, g150}, {41, 10, g150}}, "day 3");
  expectPixels(row, {{49, 5, w.rc(4)}, {49, 10, w.rc(4)}, {77, 5, w.rc(3)}, {77, 15, w.rc(5)}}, "days 4 and 6");
  // Black before every Monday and Saturday, a grey second line after it but
  // on the first day; grey before the other days.
  expectPixels(row, {{0, 5, kBlack}, {1, 5, w.rc(1)}, {14, 5, g160}, {70, 5, kBlack}, {71, 5, g140},
                     {84, 5, g160}, {98, 5, kBlack}, {99, 5, g140}},
               "separators");
  expectPixels(row, {{420, 5, kBlack}, {421, 5, kBack}}, "closing line");
  // Every row is rated and painted; only the moon row of category 1 is drawn.
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(rows[c].Point(420, 5), kBlack) << c;
  // The moon row shares the grid's cells. The new moon of day 3 is white left of the middle at 35
  // and grey right of it; the full moon of day 5 sits in the middle of its cell, at 63.
  expectPixels(*moon, {{31, 10, kWhite}, {37, 10, RGB(160, 160, 160)}, {63, 10, kWhite}, {7, 10, kBack}},
               "moon row");
}

TEST(DayGridCal2, TwoPlusRuleAndAShortMonth) {
  PassWorld w;
  w.pack.putMonth(2011, 2, passtest::januaryDays());
  w.showMonth(2011, 2);
  // Has to be set before drawing, because the pass rates the days as it paints them.
  w.app.prefs.TwoPlusAspectsOnly = 1;
  w.eph.LoadEphMonth(2011, 2);
  Boxes rows(10, 14 * 31 + 20, 21);
  w.engine.RatingCategory = 1;
  // The moon row and the window may both be null.
  DrawMultiViewDaysCal2(w.ctx, rows.list, nullptr, nullptr);
  // Day 1 has a single aspect: the neutral colour, its scores 0, its class kept.
  EXPECT_EQ(rows[1].Point(7, 5), w.rc(4));
  EXPECT_EQ(w.engine.DayScores(1, 1, 1), 0);
  EXPECT_EQ(w.engine.DayRatings(1, 1), 1);
  // Day 3 has two aspects, so it passes the rule and keeps its split colours.
  EXPECT_EQ(rows[1].Point(35, 15), w.rc(6));
  // 28 cells and the closing line at x 392.
  expectPixels(rows[1], {{392, 5, kBlack}, {385, 5, w.rc(4)}, {400, 5, kBack}}, "February");
}

TEST(LongTermGridCal2, TransitAndProgressionRows) {
  PassWorld w;
  w.showMonth(2005, 6);
  w.pack.putYear(2005, {{1, with(quiet(), {{7, 10}})}, {3, with(quiet(), {{7, 101.5f}, {9, 11.5f}})}});
  // As with the day grid, the year is loaded once before the category passes.
  w.eph.LoadEphYear(2005);
  // A month cell is 19 wide: March starts at 38 with its middle at 47, December starts at 209, and
  // 12 x 19 = 228 is where a closing line would stand.
  Boxes tt(10, 240, 21), tp(10, 240, 21);
  QWidget window;
  window.setEnabled(false);
  for (int c = 1; c <= 10; ++c) {
    w.engine.RatingCategory = c;
    DrawMultiViewLTTCal2(w.ctx, tt.list, &window);
  }
  EXPECT_TRUE(window.isEnabled());
  for (int m = 1; m <= 12; ++m)
    for (int p = 1; p <= 10; ++p) w.engine.MonthLongitudes[p][m] = 40 + p;
  for (int c = 1; c <= 10; ++c) {
    w.engine.RatingCategory = c;
    DrawMultiViewLTPCal2(w.ctx, tp.list);
  }
  const Color g150 = RGB(150, 150, 150), g160 = RGB(160, 160, 160);
  expectPixels(tt[1], {{9, 5, w.rc(7)}, {18, 19, w.rc(7)}, {19, 5, g160}, {0, 5, g160}}, "January");
  expectPixels(tt[1], {{47, 5, w.rc(3)}, {47, 15, w.rc(5)}, {47, 10, g150}}, "March");
  expectPixels(tt[1], {{228, 5, kBlack}, {220, 5, w.rc(4)}}, "December and the closing line");
  // The progression row has the grey month separators but no closing line, so x 228 keeps the back
  // colour.
  expectPixels(tp[1], {{228, 5, kBack}, {220, 5, w.rc(4)}, {209, 5, g160}}, "progressions");
}

TEST(LongTermPanelCal2, BoxesOfTheDisplayedMonth) {
  PassWorld w;
  w.showMonth(2005, 3);
  w.pack.putYear(2005, {{3, with(quiet(), {{7, 101.5f}, {9, 11.5f}})}});
  Boxes tt(10, 15, 21);
  RateLTTMonthsCal2(w.ctx);
  // Here a box stands for a category, not a month; all ten show the displayed month.
  DrawLTTMonthsCal2(w.ctx, tt.list);
  const Color grey = RGB(130, 130, 130);
  // The fill covers x 1 to 13 and y 1 to 19 of the 15 x 21 box and leaves a border of one pixel in
  // the back colour.
  expectPixels(tt[1], {{7, 5, w.rc(2)}, {7, 15, w.rc(6)}, {7, 10, grey}, {1, 19, w.rc(6)}, {13, 1, w.rc(2)},
                       {0, 0, kBack}, {14, 5, kBack}, {7, 20, kBack}},
               "category 1");
  // The pass must leave both the displayed and the working month at March.
  EXPECT_EQ(w.app.date.DisplayedMonth, 3);
  EXPECT_EQ(w.engine.WorkMonth, 3);
  for (int c = 1; c <= 10; ++c) EXPECT_NE(tt[c].Point(7, 5), kBack) << c;
}

TEST(QuadTile, MonthBeginningOnSaturdayInSixRows) {
  PassWorld w;
  w.pack.putMonth(2005, 1, passtest::januaryDays());
  w.showMonth(2005, 1);
  auto tile = canvas(171, 119);
  // Rows are 15 high from y 28. Six empty cells plus 30 days make 36, so day 30 is the first cell
  // of row 6, which runs from y 103 to 118.
  DrawQuadMonthDays(w.ctx, *tile, 1, platform::Weekday(2005, 1, 1));
  const Color g190 = RGB(190, 190, 190);
  // Six empty cells, then day 1 in column 7 closed by the row end.
  expectPixels(*tile, {{10, 35, kBack}, {130, 35, kBack}}, "empty cells");
  expectPixels(*tile, {{168, 41, w.rc(1)}, {170, 35, kBlack}, {147, 28, kBlack}}, "day 1");
  // Day 2 in column 1 of row 2; day 3 split with the new-moon dot.
  expectPixels(*tile, {{20, 45, w.rc(6)}, {0, 50, kBlack}}, "day 2");
  expectPixels(*tile, {{47, 45, w.rc(2)}, {47, 55, w.rc(6)}, {47, 51, g190}, {42, 50, g190}, {49, 50, kBlack}},
               "day 3");
  EXPECT_EQ(tile->Point(91, 50), kWhite) << "full-moon dot of day 5";
  EXPECT_TRUE(hasInk(*tile, 148, 30, 160, 40));
  // Day 30 in row 6, whose frame ends at y 118 inside the tile.
  expectPixels(*tile, {{20, 116, w.rc(4)}, {12, 118, kBlack}, {60, 110, kBack}}, "row 6");
  // The day loop leaves the engine's working day at the last day of the month.
  EXPECT_EQ(w.engine.WorkDay, 31);
}

TEST(YearView, RowsOfTheRangeAndNothingElse) {
  PassWorld w;
  w.app.date.DisplayedYear = 2000;  // the range begins in March 2000
  w.app.date.DisplayedMonth = 5;
  // Only March gets records that produce colours; the empty months come out neutral but still have
  // to be found in the pack.
  for (int m = 3; m <= 12; ++m) w.pack.putMonth(2000, m, m == 3 ? passtest::januaryDays() : std::map<int, passtest::Positions>{});
  // Month m has its middle near y 8 + 17 x (m - 1), so December is at 195. Day d starts at x 40 +
  // 10 x (d - 1), so day 31 ends at 350, the last column.
  auto picture = canvas(351, 205);
  DrawYearViewDays(w.ctx, *picture);
  const Color frame = RGB(70, 70, 70), g190 = RGB(190, 190, 190);
  expectPixels(*picture, {{45, 8, kBack}, {45, 25, kBack}}, "January and February");
  expectPixels(*picture, {{45, 38, w.rc(1)}, {40, 40, frame}, {65, 38, w.rc(2)}, {65, 46, w.rc(6)},
                          {65, 42, g190}, {75, 40, w.rc(4)}},
               "March");
  expectPixels(*picture, {{350, 40, frame}, {345, 60, kBack}}, "March 31, no April 31");
  EXPECT_EQ(picture->Point(45, 195), w.rc(4)) << "December";
  EXPECT_EQ(w.pack.asked.front(), "M2000-03.EPC");
  // Ten requests are March to December once each: months before the range are not asked for, and
  // none is loaded twice.
  EXPECT_EQ(w.pack.asked.size(), 10u);
  EXPECT_EQ(w.app.date.DisplayedMonth, 5) << "the shown month stays";

  // The last year of the range ends with July.
  PassWorld last;
  last.app.date.DisplayedYear = 2011;
  for (int m = 1; m <= 7; ++m) last.pack.putMonth(2011, m);
  auto picture2 = canvas(351, 205);
  DrawYearViewDays(last.ctx, *picture2);
  EXPECT_EQ(picture2->Point(45, 110), last.rc(4)) << "July";
  EXPECT_EQ(picture2->Point(45, 127), kBack) << "August";
  EXPECT_EQ(last.pack.asked.size(), 7u);
}

TEST(AgendaStrip, ShortMonthCellsWeekendNotesAndMoons) {
  // The folder must exist before the note files are written into it and outlive the drawing that
  // looks for them.
  testsupport::TempProgramFolder folder;
  PassWorld w;
  w.pack.putMonth(2005, 2, passtest::januaryDays());
  w.showMonth(2005, 2);  // begins on a Tuesday; the 5th is a Saturday
  Boxes day(31, 50, 34);
  // Leaves February loaded and its days rated before the strip is drawn.
  DrawDayBoxesCal1(w.ctx, day.list);
  folder.write("Agenda-2005-02-03.qzv", "Meeting\r\n");
  folder.write("Agenda-2005-02-04.qzv", "   ");
  // Spaces alone don't count as a note, but a bare line break does: day 4 stays unmarked and day 8
  // is marked.
  folder.write("Agenda-2005-02-08.qzv", "\r\n");

  auto strip = canvas(330, 62, RGB(245, 245, 245));
  auto moon = canvas(300, 15, RGB(245, 245, 245));
  DrawCalDayRange(w.ctx, *strip, *moon);

  const Color filler = RGB(200, 210, 240), note = RGB(220, 160, 250), noNote = RGB(250, 250, 250);
  expectPixels(*strip, {{5, 45, w.rc(1)}, {25, 45, w.rc(2)}, {25, 55, w.rc(6)}, {25, 50, RGB(150, 150, 150)},
                        {35, 45, w.rc(4)}, {35, 50, w.rc(4)}},
               "class cells");
  // Day d starts at x 10 x (d - 1), so February closes at 280. The filler takes the rest up to
  // 328, and the strip's own border stays at 329.
  expectPixels(*strip, {{285, 50, filler}, {328, 55, filler}, {329, 20, filler}, {329, 50, kBlack}, {280, 50, kBlack}, {150, 60, RGB(100, 100, 100)}},
               "after the month");
  expectPixels(*strip, {{45, 29, RGB(210, 235, 250)}, {55, 29, RGB(210, 235, 250)}, {65, 29, RGB(230, 245, 255)}},
               "weekend shading");
  // The strong lines enclose the weekend, at 40 before Saturday and at 60 after Sunday; the line
  // between the two days is light grey.
  expectPixels(*strip, {{40, 35, RGB(0, 90, 90)}, {50, 35, RGB(180, 180, 180)}, {60, 35, RGB(0, 90, 90)}},
               "day lines");
  expectPixels(*strip, {{25, 35, note}, {35, 35, noNote}, {75, 35, note}, {15, 35, noNote}}, "note marks");
  // The letter is blue, so its blue channel is left out of the darkness test.
  EXPECT_TRUE(hasInk(*strip, 1, 2, 9, 13, true)) << "weekday letter";
  EXPECT_TRUE(hasInk(*strip, 1, 16, 9, 28)) << "day number 1";

  // The pass resizes the moon strip from 300 to 28 x 10 + 1 = 281, the days of the month plus the
  // closing line.
  EXPECT_EQ(moon->ScaleWidth(), 281);
  expectPixels(*moon, {{22, 8, kWhite}, {26, 8, RGB(160, 160, 160)}, {45, 8, kWhite}, {35, 8, RGB(210, 220, 240)},
                       {280, 5, kBlack}, {30, 5, RGB(160, 170, 210)}, {30, 0, kBlack}},
               "moon strip");
}

TEST(NatalList, TextsOfBothPages) {
  PassWorld w;
  std::array<float, 12> natal{};
  natal[1] = 0;       // Aries 0
  natal[2] = 123.5f;  // Leo 3.5
  // Chosen to round differently on the two pages. Page 1 shows one decimal, so 59.97 becomes 60.
  // Page 2 cuts to whole degrees in the sign: 59.97 - 30 = 29.97 gives 29 degrees, and 0.97 x 60 =
  // 58.2 gives 58 minutes, still in Taurus.
  natal[3] = 59.97f;  // Taurus 29.97
  natal[4] = 5;       // Aries 5
  for (int n = 5; n <= 10; ++n) natal[n] = 200 + n;

  auto texts = [](const std::vector<ListText>& all, double y) {
    std::vector<std::string> out;
    for (const ListText& t : all)
      if (t.y == y) out.push_back(t.text);
    return out;
  };
  // The third argument is the flag for known birth data. With 0 the Moon and Mercury get a margin
  // of 7 and 1 degrees; with 1 the margin is dropped.
  const auto page1 = NatalListTexts(1, natal, 0, w.app.words);
  using V = std::vector<std::string>;
  EXPECT_EQ(texts(page1, 1), (V{"SUN", "at", "0", "degrees Celestial Longitude"}));
  EXPECT_EQ(texts(page1, 16), (V{"MOON", "at", "123.5", "deg.  ( ", " -/+ ", "7 deg)"}));
  EXPECT_EQ(texts(page1, 31), (V{"MERCURY", "at", "60", "deg.  ( ", " -/+ ", "1 deg)"}));
  EXPECT_EQ(texts(page1, 46), (V{"VENUS", "at", "5", "deg."}));
  // The Sun has four texts, so index 8 is the Moon's fifth, the sign before its margin.
  const ListText& larger = page1[8];
  EXPECT_EQ(larger.text, " -/+ ");
  EXPECT_TRUE(larger.follows);
  EXPECT_EQ(larger.fontName, "MS Sans Serif");
  EXPECT_EQ(larger.fontSize, 10);
  EXPECT_EQ(page1[2].x, 118);
  EXPECT_EQ(texts(NatalListTexts(1, natal, 1, w.app.words), 16), (V{"MOON", "at", "123.5", "deg."}));

  const auto page2 = NatalListTexts(2, natal, 1, w.app.words);
  EXPECT_EQ(texts(page2, 1), (V{"SUN", "at", " 0", "deg. ", "0", "min. ", "ARIES"}));
  EXPECT_EQ(texts(page2, 16), (V{"MOON", "at", " 3", "deg. ", "30", "min. ", "LEO"}));
  EXPECT_EQ(texts(page2, 31), (V{"MERCURY", "at", "29", "deg. ", "58", "min. ", "TAURUS"}));
  std::vector<double> xs;
  for (const ListText& t : page2)
    if (t.y == 46) xs.push_back(t.x);
  EXPECT_EQ(xs, (std::vector<double>{30, 105, 123, 136, 169, 181, 210}));
  EXPECT_EQ(page2[2].x, 123);
  // Seven texts a row make index 16 Mercury's degrees. The two digits of 29 start at 120, three
  // pixels left of a single digit.
  EXPECT_EQ(page2[16].x, 120);
  EXPECT_EQ(page2[1].color, RGB(120, 120, 120));
  EXPECT_TRUE(NatalListTexts(0, natal, 1, w.app.words).empty());
}

TEST(NatalList, PaintsBandsDotsAndTheElementRamp) {
  PassWorld w;
  std::array<float, 12> natal{};
  // Steps of 30 degrees put each body in the next sign, so the four elements repeat in order down
  // the list.
  for (int n = 1; n <= 10; ++n) natal[n] = 30.0f * (n - 1) + 5;  // Aries, Taurus, Gemini, ...
  auto head = canvas(324, 22, RGB(208, 208, 255));
  auto list = canvas(324, 152, RGB(208, 213, 255));
  list->SetFont({"Arial", 8.25, true, false});
  // Together with known = 1 this shows which page touches the flag: page 2 sets it to 0 from this
  // field.
  w.app.people.CurrentPerson.Country = ">";
  int known = 1;

  PaintNatalAstroData(*head, *list, 1, natal, known, w.app.people.CurrentPerson, w.app.words, w.app.colors);
  const auto& cat = w.app.colors.CategoryColors;
  // Bands are 15 high: band n is sampled at y 15n - 3, and its dot and square at 15n - 8.
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(list->Point(323, 15 * n - 3), cat[n]) << "band " << n;
    EXPECT_EQ(list->Point(10, 15 * n - 8), cat[n]) << "dot " << n;
    EXPECT_EQ(list->Point(19, 15 * n - 8), kWhite) << "square " << n;
  }
  EXPECT_EQ(list->Point(10, 15), RGB(50, 50, 50));
  EXPECT_TRUE(hasInk(*list, 30, 1, 90, 13));
  EXPECT_TRUE(hasInk(*head, 6, 2, 100, 18));
  EXPECT_EQ(known, 1) << "page 1 leaves the flag";

  PaintNatalAstroData(*head, *list, 2, natal, known, w.app.people.CurrentPerson, w.app.words, w.app.colors);
  const Color fire = RGB(249, 168, 165), earth = RGB(171, 227, 130), air = RGB(204, 175, 231),
              water = RGB(153, 201, 224);
  const Color elements[4] = {fire, earth, air, water};
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(list->Point(322, 15 * n - 3), elements[(n - 1) % 4]) << "ramp " << n;
  // Near white at the ramp's left end: c = 224 of 227.
  EXPECT_EQ(list->Point(97, 5), RGB(255, 254, 254));
  // Left of the ramp, page 2 keeps the category colour.
  EXPECT_EQ(list->Point(80, 13), cat[1]);
  EXPECT_EQ(list->Point(22, 100), RGB(50, 50, 50));
  EXPECT_EQ(known, 0) << "page 2 reads the flag from the Country field";

  // Page 0 paints nothing into the list.
  auto untouched = canvas(324, 152);
  PaintNatalAstroData(*head, *untouched, 0, natal, known, w.app.people.CurrentPerson, w.app.words, w.app.colors);
  EXPECT_EQ(untouched->Point(10, 7), kBack);
}

TEST(NatalList, ThePersonChoosersCallReadsTheNatalResult) {
  PassWorld w;
  for (int n = 1; n <= 10; ++n) w.engine.NatalResult[n] = 30.0f * (n - 1) + 5;
  w.engine.BirthDataKnown = 1;
  w.app.people.CurrentPerson.Country = ">";
  auto head = canvas(324, 22, RGB(208, 208, 255));
  auto list = canvas(324, 152, RGB(208, 213, 255));
  // This call takes the longitudes and the flag from the engine and writes the flag back there, so
  // NatalResult has to be filled first.
  DrawNatalAstroData(w.ctx, *head, *list, 2);
  EXPECT_EQ(list->Point(322, 27), RGB(171, 227, 130)) << "the Moon at 35 degrees: earth";
  EXPECT_EQ(w.engine.BirthDataKnown, 0);
}
