// View 1's decisions without a window: sizes and places, month grids, the
// steps through the shipped range with their refusals, the restore rules,
// the menu-panel tables, hit tests, the scroll bar and the gradient bands.
#include <gtest/gtest.h>

#include <tuple>

#include "calendar/startup/Store.h"
#include "calendar/view1/View1Logic.h"

using namespace jyx::view1;
using jyx::EphemerisRange;

namespace {
const EphemerisRange kShipped{1900, 1, 2050, 12};
// A range that starts and ends inside a year.
const EphemerisRange kPartial{2000, 3, 2010, 8};
}  // namespace

TEST(View1Window, SizeAndLoadPlacePerViewMode) {
  struct Case {
    int mode;
    int w, h;
  };
  // 433 x 460, 433 x 593 and 800 x 599 pixels.
  for (Case c : {Case{0, 6500, 6900}, Case{1, 6500, 8900}, Case{2, 12000, 8985}, Case{3, 6500, 6900},
                 Case{-1, 6500, 6900}}) {
    LoadPlaceInput in;
    in.viewMode = c.mode;
    in.screenWidth = 19200;
    in.screenHeight = 16200;
    const TwipsRect r = LoadPlace(in);
    EXPECT_EQ(r.width, c.w) << c.mode;
    EXPECT_EQ(r.height, c.h) << c.mode;
    EXPECT_EQ(r.left, 9600 - 3250) << c.mode;  // every size starts 3250 twips left of the centre
    EXPECT_EQ(r.top, (16200 - c.h) / 2) << c.mode;
  }
  EXPECT_EQ(NormalizedViewMode(7), 0);
  EXPECT_EQ(NormalizedViewMode(2), 2);
}

TEST(View1Window, RestoreAndDragRules) {
  LoadPlaceInput in;
  in.screenWidth = 19200;
  in.screenHeight = 16200;
  in.restoreWindowPos = 1;
  in.view1Top = 300;
  in.view1Left = 450;
  EXPECT_EQ(LoadPlace(in), (TwipsRect{450, 300, 6500, 6900}));
  in.restoreWindowPos = 0;
  EXPECT_EQ(LoadPlace(in), (TwipsRect{6350, 4650, 6500, 6900}));
  // A drag earlier in the run wins over both.
  in.view1PosSaved = 1;
  in.dragTop = 1200;
  in.dragLeft = 900;
  EXPECT_EQ(LoadPlace(in), (TwipsRect{900, 1200, 6500, 6900}));
  in.restoreWindowPos = 1;
  EXPECT_EQ(LoadPlace(in), (TwipsRect{900, 1200, 6500, 6900}));
  // The builder's re-layout centres the Full view.
  EXPECT_EQ(LayoutPlace(2, 19200, 16200), (TwipsRect{3600, 3607, 12000, 8985}));
  EXPECT_EQ(LayoutPlace(1, 19200, 16200), (TwipsRect{6350, 3650, 6500, 8900}));
}

TEST(MonthGrid, WeekdayRowsGreySpansAndBoxes) {
  struct Case {
    const char* what;
    int year, month;
    int weekday, days;
    bool six;
    int row1Grey, row5Grey, row6Grey;
    int lastBoxLeft, lastBoxTop;
  };
  const Case cases[] = {
      {"four-row February", 2015, 2, 1, 28, false, 0, 1, 0, 301, 145},
      {"six rows, 31 days from Saturday", 2015, 8, 7, 31, true, 300, 0, 101, 51, 213},
      {"six rows, 30 days from Saturday", 2018, 9, 7, 30, true, 300, 0, 51, 1, 213},
      {"first month of the range", 1900, 1, 2, 31, false, 50, 201, 0, 151, 179},
      {"last month of the range", 2050, 12, 5, 31, false, 200, 0, 0, 301, 179},
      {"leap February", 2000, 2, 3, 29, false, 100, 151, 0, 101, 179},
      {"ends in the last cell of row 5", 2016, 4, 6, 30, false, 250, 0, 0, 301, 179},
  };
  for (const Case& c : cases) {
    const MonthGrid g = LayoutMonthGrid(c.year, c.month);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(g.firstWeekday, c.weekday);
    EXPECT_EQ(g.days, c.days);
    EXPECT_EQ(g.sixRows, c.six);
    EXPECT_EQ(g.gridHeight, c.six ? 249 : 215);
    EXPECT_EQ(g.row1GreyEnd, c.row1Grey);
    EXPECT_EQ(g.row5GreyFrom, c.row5Grey);
    EXPECT_EQ(g.row6GreyFrom, c.row6Grey);
    // Day 1 stands in its weekday's column of row 1; every box is 50 x 34.
    EXPECT_EQ(g.boxes[1], (PixelRect{50 * c.weekday - 49, 43, 50, 34}));
    EXPECT_EQ(g.boxes[c.days], (PixelRect{c.lastBoxLeft, c.lastBoxTop, 50, 34}));
    for (int d = 2; d <= c.days; ++d) {
      const PixelRect& prev = g.boxes[d - 1];
      const PixelRect& box = g.boxes[d];
      EXPECT_TRUE(box.left == prev.left + 50 || (box.left == 1 && box.top == prev.top + 34)) << d;
    }
    if (c.days < 31) EXPECT_EQ(g.boxes[c.days + 1].width, 0);  // no box past the last day
  }
}

TEST(MonthGrid, Captions) {
  EXPECT_EQ(GridCaption("March", 2007), "MARCH  2007    ");
  EXPECT_EQ(MonthSelCaption("July"), "JUL");
  EXPECT_EQ(QuadNavigatorCaption("SEPTEMBER"), "Sep");
}

TEST(Steps, MonthStepsOverTheShippedRange) {
  struct Case {
    int year, month, delta;
    int toYear, toMonth;
    bool refused;
  };
  const Case cases[] = {
      {2007, 3, +1, 2007, 4, false},  {2007, 12, +1, 2008, 1, false}, {2008, 1, -1, 2007, 12, false},
      {2050, 11, +1, 2050, 12, false}, {2050, 12, +1, 2051, 1, true},  // never back to January 2050
      {1900, 1, -1, 1899, 12, true},                                   // never on to December 1900
      {1900, 2, -1, 1900, 1, false},
  };
  for (const Case& c : cases) {
    const StepResult r = MonthStep(kShipped, c.year, c.month, c.delta);
    EXPECT_EQ(r.refused, c.refused) << c.year << "-" << c.month << " " << c.delta;
    if (!c.refused) {
      EXPECT_EQ(r.year, c.toYear);
      EXPECT_EQ(r.month, c.toMonth);
      EXPECT_EQ(r.yearChanged, c.year != c.toYear);
    }
  }
  // Inside a partial range the first and last months refuse to go further.
  EXPECT_TRUE(MonthStep(kPartial, 2000, 3, -1).refused);
  EXPECT_TRUE(MonthStep(kPartial, 2010, 8, +1).refused);
  EXPECT_FALSE(MonthStep(kPartial, 2010, 7, +1).refused);
}

TEST(Steps, YearStepsMoveTheMonthIntoTheRange) {
  EXPECT_TRUE(YearStep(kShipped, 2050, 6, +1).refused);
  EXPECT_TRUE(YearStep(kShipped, 1900, 6, -1).refused);
  StepResult r = YearStep(kShipped, 2049, 12, +1);
  EXPECT_FALSE(r.refused);
  EXPECT_EQ(r.year, 2050);
  EXPECT_EQ(r.month, 12);
  r = YearStep(kPartial, 2009, 11, +1);
  EXPECT_EQ(r.year, 2010);
  EXPECT_EQ(r.month, 8);  // after the last month: the last month
  r = YearStep(kPartial, 2001, 1, -1);
  EXPECT_EQ(r.year, 2000);
  EXPECT_EQ(r.month, 3);
}

TEST(Steps, DayStepsCrossMonthsAndStopAtTheEnds) {
  DayStepResult r = DayStep(kShipped, 2007, 3, 31, +1);
  EXPECT_EQ((std::array{r.year, r.month, r.day}), (std::array{2007, 4, 1}));
  EXPECT_TRUE(r.monthChanged);
  r = DayStep(kShipped, 2007, 3, 1, -1);
  EXPECT_EQ((std::array{r.year, r.month, r.day}), (std::array{2007, 2, 28}));
  r = DayStep(kShipped, 2000, 3, 1, -1);
  EXPECT_EQ(r.day, 29);
  r = DayStep(kShipped, 2007, 1, 1, -1);
  EXPECT_TRUE(r.yearChanged);
  EXPECT_TRUE(DayStep(kShipped, 2050, 12, 31, +1).refused);
  EXPECT_TRUE(DayStep(kShipped, 1900, 1, 1, -1).refused);
  EXPECT_FALSE(DayStep(kShipped, 1900, 1, 1, +1).refused);
}

TEST(Steps, QuadPagesAndNavigator) {
  for (auto [month, first, page] : {std::tuple{3, 1, 1}, {4, 1, 1}, {5, 5, 2}, {8, 5, 2}, {9, 9, 3}, {12, 9, 3}}) {
    EXPECT_EQ(QuadFirstMonthOf(month), first) << month;
    EXPECT_EQ(QuadPageOf(first), page) << month;
  }
  QuadStepResult r = QuadStep(kShipped, 2007, 9, +1);
  EXPECT_EQ(r.year, 2008);
  EXPECT_EQ(r.quadFirstMonth, 1);
  EXPECT_TRUE(r.yearChanged);
  r = QuadStep(kShipped, 2007, 1, -1);
  EXPECT_EQ(r.year, 2006);
  EXPECT_EQ(r.quadFirstMonth, 9);
  EXPECT_TRUE(QuadStep(kShipped, 2050, 9, +1).refused);  // no wrap to January 2050
  EXPECT_TRUE(QuadStep(kShipped, 1900, 1, -1).refused);
  // A page with at least its last months in range is accepted.
  EXPECT_FALSE(QuadStep(kPartial, 2000, 5, -1).refused);  // January-April 2000 holds March and April
  EXPECT_TRUE(QuadStep(kPartial, 2010, 5, +1).refused);   // September-December 2010 is all outside
  // The year arrows during the quad overview.
  r = QuadYearStep(kPartial, 2001, 1, -1);
  EXPECT_EQ(r.year, 2000);
  EXPECT_EQ(r.quadFirstMonth, 1);
  r = QuadYearStep(kPartial, 2009, 9, +1);
  EXPECT_EQ(r.year, 2010);
  EXPECT_EQ(r.quadFirstMonth, 5);
  EXPECT_EQ(YearOverviewStep(kPartial, 2010, +1), 2010);
  EXPECT_EQ(YearOverviewStep(kPartial, 2000, -1), 2000);
}

TEST(Steps, TodayIsClampedAtBothEndsAndFramedOnlyInItsMonth) {
  TodayTarget t = TodayOf(kShipped, 2026, 12, 12);
  EXPECT_EQ((std::array{t.year, t.month, t.frameDay}), (std::array{2026, 12, 12}));
  t = TodayOf(kPartial, 2026, 12, 12);
  EXPECT_TRUE(t.clampedAfter);
  EXPECT_EQ((std::array{t.year, t.month, t.frameDay}), (std::array{2010, 8, 0}));
  t = TodayOf(kPartial, 1999, 5, 4);
  EXPECT_TRUE(t.clampedBefore);
  EXPECT_EQ((std::array{t.year, t.month, t.frameDay}), (std::array{2000, 3, 0}));
  // No box 31 in a 30-day month.
  EXPECT_EQ(TodayFrameDay(2026, 4, 2026, 4, 31), 0);
  EXPECT_EQ(TodayFrameDay(2026, 4, 2026, 4, 30), 30);
  EXPECT_EQ(TodayFrameDay(2026, 5, 2026, 4, 3), 0);
}

TEST(Restore, DisplayDateAndSelectionFilesAreChecked) {
  struct Case {
    const char* year;
    const char* month;
    int toYear, toMonth;
    bool replaced;
  };
  const Case cases[] = {{"2007", " 3", 2007, 3, false},   {" 2007 ", " 7 ", 2007, 7, false},
                        {"2007", "13", 2026, 12, true},   {"2007", "0", 2026, 12, true},
                        {"1850", "3", 2026, 12, true},    {"", "", 2026, 12, true},
                        // A month no int holds is no month, not its low 32 bits (3).
                        {"2007", "4294967299", 2026, 12, true}};
  // The two lines of PlanData.qzv as LoadPlanData reads them, then checked.
  auto checked = [](const EphemerisRange& range, const char* year, const char* month) {
    return jyx::CheckedDisplayMonth(range, jyx::PlanDataNumber(year), jyx::PlanDataNumber(month), 2026, 12);
  };
  for (const Case& c : cases) {
    const jyx::DisplayMonth d = checked(kShipped, c.year, c.month);
    EXPECT_EQ(d.year, c.toYear) << c.year << "/" << c.month;
    EXPECT_EQ(d.month, c.toMonth) << c.year << "/" << c.month;
    EXPECT_EQ(d.replaced, c.replaced);
  }
  // Today outside the range: the nearest end.
  EXPECT_EQ(checked(kPartial, "2020", "1").year, 2010);
  // No range read (the range file gone, or a first value no int holds): the
  // saved month stays, else today's; never month 0 of year 0.
  for (const EphemerisRange& none : {EphemerisRange{}, jyx::ParseEphemerisRange("1e300\r\n1\r\n2030\r\n12\r\n")}) {
    const jyx::DisplayMonth kept = checked(none, "2007", " 3");
    EXPECT_EQ(kept.year, 2007);
    EXPECT_EQ(kept.month, 3);
    EXPECT_FALSE(kept.replaced);
    const jyx::DisplayMonth today = checked(none, "", "");
    EXPECT_EQ(today.year, 2026);
    EXPECT_EQ(today.month, 12);
  }
  for (auto [in, out] : {std::pair{0, 2}, {13, 2}, {-1, 2}, {1, 1}, {12, 12}}) EXPECT_EQ(CheckedItemListIndex(in), out);
  for (auto [in, out] : {std::pair{0, 2}, {-4, 2}, {1, 1}, {3, 3}}) EXPECT_EQ(CheckedItemListPosition(in), out);
}

TEST(MenuPanels, ShowAndHideTables) {
  using S = PanelVisibility;
  PanelVisibility v = ShowButtonsTable(0, 0);
  EXPECT_EQ(v.PicMenuBar, S::Show);
  EXPECT_EQ(v.PicSearchBar, S::Show);
  EXPECT_EQ(v.PicMenuBase, S::Hide);
  EXPECT_EQ(v.PicMenu2, S::Leave);
  v = ShowButtonsTable(0, 1);
  EXPECT_EQ(v.PicMenuBase, S::Show);
  EXPECT_EQ(v.PicMenuBar, S::Hide);
  EXPECT_EQ(v.PicSearchBar, S::Hide);
  v = ShowButtonsTable(1, 0);
  EXPECT_EQ(v.PicMenu4, S::Show);
  EXPECT_EQ(v.PicMenu5, S::Hide);
  EXPECT_EQ(v.PicSearchBar, S::Show);
  v = ShowButtonsTable(2, 1);
  EXPECT_EQ(v.PicMenu5, S::Show);
  EXPECT_EQ(v.PicCmboItemCat, S::Show);
  EXPECT_EQ(v.PicEmptyBox1, S::Leave);
  EXPECT_EQ(v.PicMenu4, S::Hide);

  EXPECT_EQ(HideButtonsTable(0, 0, false), (PanelVisibility{.PicSearchBar = S::Hide}));
  EXPECT_EQ(HideButtonsTable(1, 0, false), PanelVisibility{});
  v = HideButtonsTable(0, 1, false);
  EXPECT_EQ(v.PicMenuDate, S::Hide);
  EXPECT_EQ(v.PicSearchBar, S::Hide);
  v = HideButtonsTable(2, 1, true);
  EXPECT_EQ(v.PicMenuDate, S::Show);  // the day list keeps its date bar
  EXPECT_EQ(v.PicSearchBar, S::Leave);
  EXPECT_EQ(v.PicMenuBase, S::Hide);
}

TEST(HitTests, ExclusiveBounds) {
  // Column n spans 25n + 25 < x < 25n + 50.
  for (auto [x, col] : {std::pair{50.0f, 0}, {50.5f, 1}, {74.9f, 1}, {75.0f, 0}, {75.5f, 2}, {349.9f, 12}, {350.0f, 0}})
    EXPECT_EQ(LongTermColumnAt(x), col) << x;
  // Row m spans 17m - 15 .. 17m - 1; its two top pixel rows belong to none.
  for (auto [y, row] : {std::pair{0.0f, 0}, {1.0f, 0}, {2.0f, 1}, {16.0f, 1}, {17.0f, 0}, {18.0f, 0}, {19.0f, 2},
                        {203.0f, 12}, {204.0f, 0}})
    EXPECT_EQ(YearRowAt(y), row) << y;
  EXPECT_TRUE(FormControlZone(22.9f));
  EXPECT_FALSE(FormControlZone(23.0f));
  // The window-control strip stays inside the window of each size (433 and
  // 800 pixels wide), 33 pixels wide.
  EXPECT_EQ(FormControlLeft(0), 370);
  EXPECT_EQ(FormControlLeft(1), 370);
  EXPECT_EQ(FormControlLeft(2), 735);
}

TEST(HitTests, LongTermPanelToolTip) {
  const std::array<std::string, 3> headings{"", "Transits", "Progressions"};
  std::array<std::string, 14> months{};
  months[1] = "Jan";
  months[2] = "Feb";
  months[12] = "Dec";
  struct Case {
    float x, y;
    int remembered;
    bool changed;
    const char* text;
    int column;
  };
  const Case cases[] = {
      {60, 10, 0, true, "  Jan  ", 1},          // a month column, new
      {60, 10, 1, false, "", 1},                // the same column: left as it is
      {76, 10, 1, true, "  Feb  ", 2},          // the next column
      {75, 10, 1, true, "", 0},                 // between columns (bound excluded)
      {340, 5, 0, true, "  Dec  ", 12},
      {30, 30, 4, true, "  Transits  ", 0},     // label column, transit row; below the header forgets the column
      {30, 50, 0, true, "  Progressions  ", 0}, // progression row
      {30, 45.5f, 0, true, "  Progressions  ", 0},  // both rows match: the second wins
      {150, 30, 3, false, "", 0},               // over the bars outside the label column
      {0.5f, 10, 2, true, "", 0},               // left of the panel
      {30, 20.5f, 5, true, "", 0},              // between the header and the rows: column 0 clears
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " remembered " << c.remembered);
    const LongTermTooltip t = LongTermPanelTooltip(c.x, c.y, c.remembered, headings, months);
    EXPECT_EQ(t.changed, c.changed);
    if (c.changed) EXPECT_EQ(t.text, c.text);
    EXPECT_EQ(t.column, c.column);
  }
}

TEST(HitTests, TextPanelAndDayListTipZones) {
  using Z = TextPanelTipZone;
  for (auto [x, y, zone] : {std::tuple{316.0f, 10.0f, Z::Bars}, {315.0f, 10.0f, Z::StripLeft}, {316.0f, 49.9f, Z::Bars},
                            {316.0f, 50.0f, Z::None}, {316.0f, 0.0f, Z::None}, {10.0f, 51.0f, Z::Below}})
    EXPECT_EQ(TextPanelTipZoneAt(x, y), zone) << x << "," << y;
  struct Case {
    float x;
    int area;
    std::string_view name;
  };
  for (Case c : {Case{0, 35, ""}, Case{39.9f, 35, ""}, Case{40, 0, ""}, Case{40.5f, 31, "CalVertInfluences"},
                 Case{279.9f, 31, "CalVertInfluences"}, Case{280, 30, "CalVertStrength"}, Case{320, 30, "CalVertStrength"}}) {
    const DayListTip t = DayListTipAt(c.x);
    EXPECT_EQ(t.area, c.area) << c.x;
    EXPECT_EQ(t.name, c.name) << c.x;
  }
}

TEST(ScrollBar, ThumbClampAndHeldArrowSchedule) {
  for (auto [top, out] : {std::pair{0, 22}, {22, 22}, {100, 100}, {161, 161}, {162, 161}, {400, 161}})
    EXPECT_EQ(ClampThumbTop(top, 205), out) << top;
  const std::vector<double> t = AutoRepeatSchedule(0.6);
  ASSERT_EQ(t.size(), 5u);
  EXPECT_DOUBLE_EQ(t[0], 0.0);
  EXPECT_DOUBLE_EQ(t[1], 0.2);
  EXPECT_NEAR(t[2], 0.32, 1e-9);
  EXPECT_NEAR(t[4], 0.56, 1e-9);
}

TEST(OverviewGradient, BandsFadeFromTheStartColourAndCloseTheLength) {
  // Scheme 5, direction 0: white to (210,210,225) over 66 pixels in 2-pixel bands.
  std::vector<Band> b = OverviewGradientBands(5, 1, 66, 0, 2);
  ASSERT_EQ(b.size(), 32u + 1u);  // e = 0, 2, .. 62, then the closing band
  EXPECT_EQ(b[0], (Band{1, 3, 255, 255, 255}));
  EXPECT_EQ(b[1], (Band{3, 5, 254, 254, 254}));  // 255 - 2 * 45 / 66 = 253.6 -> 254
  EXPECT_EQ(b.back().x1, 65);
  EXPECT_EQ(b.back().x2, 67);
  EXPECT_EQ(b.back().r, b[b.size() - 2].r);
  // Direction 1 begins in the end colour.
  b = OverviewGradientBands(5, 10, 145, 1, 2);
  EXPECT_EQ(b[0], (Band{10, 12, 210, 210, 225}));
  // A fractional start: 171 - 67.5 = 103.5 rounds to the even 104.
  EXPECT_EQ(OverviewGradientBands(5, 103.5f, 66, 0, 2)[0].x1, 104);
  EXPECT_TRUE(OverviewGradientBands(6, 0, 66, 0, 2).empty());
}

TEST(HitTests, DayListBlocks) {
  std::array<int, 33> top{};
  for (int d = 1; d <= 30; ++d) top[size_t(d)] = 3 + 24 * (d - 1);  // two lines a day
  for (auto [y, day] : {std::pair{0.0f, 0}, {2.9f, 0}, {3.0f, 1}, {26.9f, 1}, {27.0f, 2}, {675.0f, 29}, {698.9f, 29},
                        {699.0f, 30}, {5000.0f, 30}})
    EXPECT_EQ(DayListDayAt(top, 30, y), day) << y;
  EXPECT_EQ(DayListDayAt(top, 0, 10), 0);
}

TEST(TextScreens, PagingWrapsRoundTheStoredAspects) {
  struct Case {
    int screen, count, delta, to;
  };
  for (Case c : {Case{1, 0, +1, 1}, {1, 0, -1, 1}, {1, 3, +1, 2}, {4, 3, +1, 1}, {1, 3, -1, 4}, {2, 1, +1, 1},
                 {1, 7, -1, 4}})
    EXPECT_EQ(TextScreenStep(c.screen, c.count, c.delta), c.to) << c.screen << " " << c.count << " " << c.delta;
}
