// View 2's rules, checked without a window: month steps and the range test,
// the caption forms, the today jump, the grid geometry, the selectors' hit
// tests, the option steps and captions, each presentation's look, the copy
// strip.
#include <gtest/gtest.h>

#include <set>

#include "calendar/engine/NatalInput.h"
#include "calendar/view2/View2Rules.h"
#include "tests/calendar/engine/EngineTestSupport.h"

using namespace jyx;
using namespace jyx::view2;

namespace {
const EphemerisRange kStored{1900, 1, 2050, 12};
const EphemerisRange kShort{2000, 1, 2011, 7};
}  // namespace

TEST(View2Rules, BackAndNextStayInsideTheStoredRange) {
  struct Case {
    EphemerisRange range;
    int year, month, delta;
    bool out;
  };
  const Case cases[] = {
      {kStored, 1900, 1, -1, true},   {kStored, 1900, 1, +1, false}, {kStored, 1900, 2, -1, false},
      {kStored, 2050, 12, +1, true},  {kStored, 2050, 12, -1, false}, {kStored, 2050, 11, +1, false},
      {kShort, 2000, 1, -1, true},    {kShort, 2011, 7, +1, true},    {kShort, 2010, 12, +1, false},
      {kShort, 2001, 1, -1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NavigationOutOfRange(c.range, c.year, c.month, c.delta), c.out)
        << c.year << "-" << c.month << " step " << c.delta;
  EXPECT_EQ(StepMonth(2010, 12, +1), (YearMonth{2011, 1}));
  EXPECT_EQ(StepMonth(2001, 1, -1), (YearMonth{2000, 12}));
  EXPECT_EQ(StepMonth(2007, 8, +1), (YearMonth{2007, 9}));
}

TEST(View2Rules, DateCaptionForms) {
  EXPECT_EQ(DateCaptionMonthFirst("August", 2007), "August  2007");
  EXPECT_EQ(DateCaptionYearFirst("August", 2007), "2007 August");
  EXPECT_EQ(DateCaptionLongTerm(2007), "2007");
  EXPECT_EQ(DateCaption(0, "March", 2008), "March  2008");
  EXPECT_EQ(DateCaption(0, "March", 2008, true), "2008 March");
  EXPECT_EQ(DateCaption(1, "March", 2008), "2008");
  EXPECT_EQ(DateCaption(1, "March", 2008, true), "2008");
}

TEST(View2Rules, TodayIsClampedAtBothEndsAndMarkedOnlyInItsOwnMonth) {
  struct Case {
    platform::DateParts today;
    EphemerisRange range;
    TodayJump want;
  };
  const Case cases[] = {
      {{2026, 12, 12}, kStored, {2026, 12, 12, true}},
      {{2026, 12, 12}, kShort, {2011, 7, 1, false}},
      {{2011, 9, 3}, kShort, {2011, 7, 1, false}},
      {{2011, 7, 3}, kShort, {2011, 7, 3, true}},
      {{1999, 5, 20}, kShort, {2000, 1, 1, false}},
      {{2000, 1, 31}, kShort, {2000, 1, 31, true}},
      {{1899, 12, 31}, kStored, {1900, 1, 1, false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TodayTarget(c.today, c.range), c.want) << c.today.year << "-" << c.today.month;
}

TEST(View2Rules, MonthGridLayoutByMonthLength) {
  struct Case {
    int days, rowWidth, endLeft, endWidth;
  };
  const Case cases[] = {{28, 393, 697, 81}, {29, 407, 711, 67}, {30, 421, 725, 53}, {31, 435, 739, 39}};
  for (const Case& c : cases) {
    EXPECT_EQ(MonthRowWidth(c.days), c.rowWidth);
    EXPECT_EQ(MonthEndBlock(20, c.days), (EndBlock{c.endLeft, c.endWidth})) << c.days;
    // The end block always reaches G + 758.
    EXPECT_EQ(c.endLeft + c.endWidth, 778);
  }
}

TEST(View2Rules, DigitAndLetterPlaces) {
  // One-digit numbers 3 pixels further right; today's one further still.
  EXPECT_EQ(DayNumberX(1), 4);
  EXPECT_EQ(DayNumberX(9), 116);
  EXPECT_EQ(DayNumberX(10), 127);
  EXPECT_EQ(DayNumberX(31), 421);
  EXPECT_EQ(DayNumberX(9, true), 117);
  EXPECT_EQ(DayNumberX(10, true), 128);
  EXPECT_EQ(DayLetterX(3, 'W'), 31);
  EXPECT_EQ(DayLetterX(3, 'M'), 31);
  EXPECT_EQ(DayLetterX(3, 'T'), 32);
  EXPECT_EQ(DayLetterX(3, 'S'), 32);
  // Long-term strip: months 1..9 four pixels right of 10..12, both blocks.
  EXPECT_EQ(LongTermNumberX(9, false), 159);
  EXPECT_EQ(LongTermNumberX(10, false), 174);
  EXPECT_EQ(LongTermNumberX(1, true), 243);
  EXPECT_EQ(LongTermNumberX(12, true), 448);
  const int heads[] = {0, 4, 5, 3, 3, 3, 4, 5, 3, 5, 3, 3, 3};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(LongTermHeadX(m), heads[m]);
}

TEST(View2Rules, MonthSelectorCellsAndHits) {
  struct CellCase {
    int month;
    Cell cell;
  };
  const CellCase cells[] = {{1, {1, 1}},  {3, {1, 3}},  {4, {2, 1}},  {5, {2, 2}}, {9, {3, 3}},
                            {10, {4, 1}}, {11, {4, 2}}, {12, {4, 3}}, {0, {0, 0}}, {13, {0, 0}}};
  for (const CellCase& c : cells) EXPECT_EQ(MonthCell(c.month), c.cell) << c.month;
  struct Hit {
    float x, y;
    int month;
  };
  const Hit hits[] = {
      {0, 0, 1},    {56, 26, 1},  {57, 27, 5},  {58, 5, 2},   {57, 40, 5}, {170, 107, 12},
      {171, 50, 0},  // the frame's last column lies in no cell
      {50, 108, 0},  // nor its last row
      {-1, 5, 0},   {5, -1, 0},
  };
  for (const Hit& h : hits) EXPECT_EQ(MonthAtPoint(h.x, h.y), h.month) << h.x << "," << h.y;
}

TEST(View2Rules, YearListRowsFollowTheDrawnRowsAndTheStoredRange) {
  struct Case {
    float y;
    int row;
  };
  // Bands 27 pixels high, like the rows (the drawn row under the pointer).
  const Case rows[] = {{0, 0}, {1, 1}, {27, 1}, {28, 2}, {243, 9}, {244, 10}, {275, 11}, {297, 11}, {298, 0}};
  for (const Case& c : rows) EXPECT_EQ(YearListRow(c.y), c.row) << c.y;
  // The window of eleven years around the displayed year, inside the range.
  EXPECT_EQ(YearListTopYear(kStored, 2007), 2012);
  EXPECT_EQ(YearListTopYear(kStored, 2049), 2050);
  EXPECT_EQ(YearListTopYear(kStored, 1901), 1910);
  EXPECT_EQ(YearOfListRow(kStored, 2012, 1), 2012);
  EXPECT_EQ(YearOfListRow(kStored, 2012, 11), 2002);
  EXPECT_EQ(YearOfListRow(kStored, 2012, 12), 0);
  EXPECT_EQ(YearOfListRow(kShort, 2011, 11), 2001);
  const EphemerisRange tiny{2000, 1, 2003, 12};
  EXPECT_EQ(YearListTopYear(tiny, 2001), 2003);
  EXPECT_EQ(YearOfListRow(tiny, 2003, 4), 2000);
  EXPECT_EQ(YearOfListRow(tiny, 2003, 5), 0);  // below the range: empty row
}

TEST(View2Rules, YearStepsHoldTheMonthInsideTheRange) {
  struct Case {
    EphemerisRange range;
    int navYear, month;
    YearStep want;
  };
  const Case cases[] = {
      {kShort, 2011, 10, {true, 2011, 7}},  // October 2010 + 1 -> July 2011
      {kShort, 2012, 3, {false, 0, 0}},
      {kShort, 1999, 3, {false, 0, 0}},
      {EphemerisRange{2000, 4, 2011, 7}, 2000, 2, {true, 2000, 4}},
      {kStored, 2050, 12, {true, 2050, 12}},
      {kStored, 2051, 1, {false, 0, 0}},
      {kStored, 1899, 6, {false, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(StepToYear(c.range, c.navYear, c.month), c.want) << c.navYear;
}

TEST(View2Rules, OptionStepsWrapBothWays) {
  struct Case {
    int value, maximum, button, want;
  };
  const Case cases[] = {{8, 8, 1, 0}, {0, 8, 2, 8}, {3, 8, 1, 4}, {4, 4, 1, 0}, {0, 4, 2, 4},
                        {3, 3, 1, 0}, {0, 1, 1, 1}, {1, 1, 1, 0}, {0, 1, 2, 1}, {1, 1, 2, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(StepOption(c.value, c.maximum, c.button), c.want) << c.value << " of " << c.maximum;
  EXPECT_EQ(StepWheelStyle(6, 1), 1);
  EXPECT_EQ(StepWheelStyle(1, 2), 6);
  EXPECT_EQ(StepWheelStyle(3, 1), 4);
  EXPECT_EQ(ClampOption(-2, 0, 8), 0);
  EXPECT_EQ(ClampOption(11, 0, 8), 8);
  EXPECT_EQ(ClampOption(0, 1, 6), 1);
}

TEST(View2Rules, OptionCaptions) {
  std::array<std::string, 36> c{};
  c[11] = "Moon Asp";
  c[12] = "2+ Aspects";
  c[13] = "Long Term";
  c[14] = "Wheel";
  c[17] = "Zodiac";
  c[18] = "Planets";
  c[19] = "Aspects";
  c[20] = "Active";
  const OptionValues v{3, 8, 0, 2, 2};
  EXPECT_EQ(OptionCaption(4, v, c), "Wheel 3");
  EXPECT_EQ(OptionCaption(5, v, c), "Zodiac 8");
  EXPECT_EQ(OptionCaption(6, v, c), "Planets");
  EXPECT_EQ(OptionCaption(7, v, c), "Aspects 2");
  EXPECT_EQ(OptionCaption(8, v, c), "Active");
  EXPECT_EQ(OptionCaption(9, v, c), "Copy 2");
  EXPECT_EQ(OptionCaption(9, OptionValues{1, 0, 0, 0, 0}, c), "Copy");
  EXPECT_EQ(OptionCaption(1, v, c), "Moon Asp");
}

// Each presentation as the window shows it, in both grid modes: the
// title, the Astro button and its tip, Copy or Wheel, the heads over the
// grid, File and Help.
TEST(View2Rules, EachPresentationNamesItselfAndOffersItsOwnButtons) {
  std::array<std::string, 36> c{};
  c[15] = "Basic Items View";
  c[16] = "Basic Items Astro View";
  c[21] = "Basic";
  c[22] = "Astro";
  const std::string toAstro = "  Click for Basic Items Astro View  ", toBasic = "  Click for Basic Items View  ";
  struct Case {
    int astroViewOn, longTermView;
    AstroViewLook want;
  };
  const Case cases[] = {
      {0, 0, {false, c[15], c[22], toAstro, true, false, true, false, true, "Basic-Items-View.htm"}},
      {0, 1, {false, c[15], c[22], toAstro, true, false, true, true, true, "Basic-Items-View.htm"}},
      {1, 0, {true, c[16], c[21], toBasic, false, true, false, false, false, "Basic-Items-Astro-View.htm"}},
      {1, 1, {true, c[16], c[21], toBasic, false, true, false, false, false, "Basic-Items-Astro-View.htm"}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(AstroViewFor(k.astroViewOn, k.longTermView, c), k.want)
        << "AstroViewOn " << k.astroViewOn << ", LongTermView " << k.longTermView;
}

TEST(View2Rules, CopyStripLayout) {
  EXPECT_EQ(CopyHeight(540), 304);
  EXPECT_EQ(CopyStripHeight(540), 1228);
  const int ys[] = {0, 0, 308, 616, 924};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(CopyStripY(k, 540), ys[k]);
  EXPECT_EQ(CopyFileName(3), "PicCopy3.bmp");
}

// Births whose retrograde planets are known from the almanac: the data
// panel's row of each planet carries the mark exactly for those planets.
TEST(View2Rules, RetrogradeMarksStandOnTheRowsOfTheRetrogradePlanets) {
  struct Birth {
    const char *year, *month, *day;
    std::set<int> retrograde;  // planets 3..10
  };
  const Birth births[] = {
      // Mercury alone (17 Feb - 10 Mar 2020).
      {"2020", "3", "1", {3}},
      // Mercury, Jupiter, Saturn, Neptune and Pluto; Venus and Uranus direct.
      {"2020", "7", "1", {3, 6, 7, 9, 10}},
      // Mercury, Mars, Uranus and Neptune; Pluto, Jupiter and Saturn direct
      // again.
      {"2020", "10", "20", {3, 5, 8, 9}},
      // Mercury, Venus and Jupiter.
      {"1990", "1", "1", {3, 4, 6}},
  };
  for (const Birth& b : births) {
    EngineState s = enginetest::MakeEngine();
    BirthFields person = enginetest::MakePerson(b.year, b.month, b.day, "12", "00", "PM", "0");
    ASSERT_TRUE(ComputeNatalPositions(s, person));
    for (int planet = 1; planet <= 10; ++planet)
      EXPECT_EQ(RetrogradeMark(s.NatalText, planet), b.retrograde.count(planet) ? "R" : "")
          << b.year << "-" << b.month << "-" << b.day << " planet " << planet;
  }
  // The Sun and the Moon never carry a mark; a short or empty text marks
  // nothing it does not hold.
  EXPECT_EQ(RetrogradeMark("RRRRRRRRRR", 1), "");
  EXPECT_EQ(RetrogradeMark("RRRRRRRRRR", 2), "");
  EXPECT_EQ(RetrogradeMark("RRRRRRRRRR", 10), "R");
  EXPECT_EQ(RetrogradeMark("R        R", 9), "");
  EXPECT_EQ(RetrogradeMark("RRRRRRRRR", 10), "");
  EXPECT_EQ(RetrogradeMark("", 3), "");
}
