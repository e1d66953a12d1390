// The inspector's decisions without a window: hit tests at every boundary,
// captions, strength words and bars, rule exceptions, rating looks, frame
// heights, orb texts, key steps and pointer targets.
#include "calendar/view2/inspector/InspectorRules.h"

#include <gtest/gtest.h>

namespace jyx::view2 {
namespace {

// Columns are 14 pixels wide and days count from 1, so x 27 is still day 2 and x 28 starts day 3.
// A result of 0 means no day lies under the pointer. Fractions matter at the left edge: -0.5 still
// falls in day 1, and only -1 is outside.
TEST(InspectorHitTest, DayColumnsAtEveryBoundary) {
  struct Case {
    double x;
    int days;
    int day;
  };
  // The right edge moves with the month's length. With 31 days x 433 is the last hit and 434 gives
  // 0; with 28 days the grid already ends at 392, so the same x can be a day in one month and
  // nothing in another.
  for (const Case& c : {Case{-1, 31, 0}, Case{-0.5, 31, 1}, Case{0, 31, 1}, Case{13, 31, 1}, Case{13.5, 31, 1},
                        Case{14, 31, 2}, Case{27, 31, 2}, Case{28, 31, 3}, Case{14 * 31 - 1, 31, 31},
                        Case{14 * 31, 31, 0}, Case{14 * 28 - 1, 28, 28}, Case{14 * 28, 28, 0}})
    EXPECT_EQ(DayUnderPointer(c.x, c.days), c.day) << "x " << c.x << " of " << c.days << " days";
}

// Same scheme as the days with columns of 19 pixels, but the count is fixed at 12, so the first x
// past the grid is always 228.
TEST(InspectorHitTest, MonthColumnsAtEveryBoundary) {
  struct Case {
    double x;
    int month;
  };
  for (const Case& c : {Case{-1, 0}, Case{-0.5, 1}, Case{0, 1}, Case{18, 1}, Case{19, 2}, Case{37, 2}, Case{38, 3},
                        Case{19 * 12 - 1, 12}, Case{19 * 12, 0}})
    EXPECT_EQ(MonthUnderPointer(c.x), c.month) << "x " << c.x;
}

// The two spaces after the comma belong to the caption; the comparison is exact, so joining the
// parts with a single space fails here.
TEST(InspectorCaption, DayMonthAndYear) {
  EXPECT_EQ(DayCaption("March", 5, 2009), "March 5,  2009");
  EXPECT_EQ(DayCaption("February", 29, 2004), "February 29,  2004");
  EXPECT_EQ(YearCaption(2004), "2004");
}

// One orb feeds two bar formulas. The grids draw 20 x (3 - orb) pixels, stopped at 0 but not
// capped above; the boxes draw 53 pixels times a weight held between 0.01 and 1.
TEST(InspectorStrength, OrbToWordAndBars) {
  struct Case {
    double orb;
    const char* word;
    double gridBar;  // 20 pixels a degree of closeness
    double boxBar;   // 53 x the clamped weight
  };
  // Orb 0.25 gives 20 x 2.75 = 55 in a grid and 53 x 2.75 / 3, about 48.6, in a box. Orb 4 would
  // be negative in both: the grid stops at 0, while the box keeps 53 x 0.01 = 0.53. Orb -1 runs on
  // to 80 in a grid but stays at 53 in a box, and has no strength word.
  for (const Case& c : {Case{0, "VERY STRONG", 60, 53}, Case{0.25, "VERY STRONG", 55, 53 * 2.75 / 3},
                        Case{1, "STRONG", 40, 53 * 2.0 / 3}, Case{2, "WEAK", 20, 53 * 1.0 / 3},
                        Case{2.5, "WEAK", 10, 53 * 0.5 / 3}, Case{3, "WEAK", 0, 0.53}, Case{4, "WEAK", 0, 0.53},
                        Case{-1, "", 80, 53}}) {
    EXPECT_EQ(StrengthWord(c.orb), c.word) << c.orb;
    // EXPECT_DOUBLE_EQ tolerates a few units in the last place, so the order of multiplying and
    // dividing may differ between the table and the code.
    EXPECT_DOUBLE_EQ(WeightBarLength(CellDataSet::Daily, c.orb), c.gridBar) << c.orb;
    EXPECT_DOUBLE_EQ(WeightBarLength(CellDataSet::LTTGrid, c.orb), c.gridBar) << c.orb;
    EXPECT_DOUBLE_EQ(WeightBarLength(CellDataSet::LTTBox, c.orb), c.boxBar) << c.orb;
    EXPECT_DOUBLE_EQ(WeightBarLength(CellDataSet::LTPBox, c.orb), c.boxBar) << c.orb;
  }
  // The weight is (3 - orb) / 3 before clamping: orb 3 would give 0 and is raised to 0.01, orb -3
  // would give 2 and is cut to 1, and 1.5 passes through as 0.5.
  EXPECT_DOUBLE_EQ(ClampedAspectWeight(3), 0.01);
  EXPECT_DOUBLE_EQ(ClampedAspectWeight(-3), 1);
  EXPECT_DOUBLE_EQ(ClampedAspectWeight(1.5), 0.5);
}

// Only kind 1 can be an exception, and the data set decides which planets make it one. In the
// daily and progression sets a 5 on either side is enough; in the transit sets the moving planet
// alone decides.
TEST(InspectorRuleException, PerDataSet) {
  struct Case {
    CellDataSet set;
    int kind, moving, natal;
    bool exception;
  };
  using S = CellDataSet;
  // The pairs with moving planet 9 show the difference: with natal 5 it would be an exception in
  // the daily set, yet in LTTGrid it is none. The kind 2 and kind 3 cases have planets that would
  // qualify, so they fail on the kind alone.
  for (const Case& c : {Case{S::Daily, 1, 5, 3, true}, Case{S::Daily, 1, 2, 5, true}, Case{S::Daily, 1, 2, 3, false},
                        Case{S::Daily, 3, 5, 5, false}, Case{S::LTPGrid, 1, 5, 1, true},
                        Case{S::LTPBox, 1, 4, 5, true}, Case{S::LTPBox, 1, 4, 3, false},
                        Case{S::LTTGrid, 1, 7, 3, true}, Case{S::LTTGrid, 1, 10, 5, true},
                        Case{S::LTTGrid, 1, 9, 5, false}, Case{S::LTTBox, 1, 8, 2, true},
                        Case{S::LTTBox, 1, 9, 2, false}, Case{S::LTTBox, 2, 7, 5, false}})
    EXPECT_EQ(IsRuleException(c.set, c.kind, c.moving, c.natal), c.exception)
        << static_cast<int>(c.set) << " kind " << c.kind << " moving " << c.moving << " natal " << c.natal;
  // An exception is painted with colour 5 instead of its own kind's colour; any other row uses its
  // kind directly as the index.
  EXPECT_EQ(RowColourIndex(1, true), 5);
  EXPECT_EQ(RowColourIndex(4, false), 4);
  EXPECT_EQ(GroupOneHeading(true), "(Rule Exception)  Challenging, Difficult & Stressful with:");
  EXPECT_EQ(GroupOneHeading(false), "Most Favorable, Easiest, Harmonious with:");
}

// Outside class 4 each bar has a colour fixed by the class, and a score of 0 gives colour 0,
// meaning no bar. In class 4 the colour follows the score, and the halves of the box are coloured
// only where their score is above 0.
TEST(InspectorRating, TextsAndBarColoursPerClassAndDataSet) {
  struct Case {
    CellDataSet set;
    int rating;
    double fav, chal;
    const char* line1;
    const char* line2;
    int favColour, chalColour;
    bool upper, lower;
  };
  using S = CellDataSet;
  // In class 4 a favourable score of 3 takes colour 3, 3.5 to 5 takes 2 and 6.5 takes 1; the
  // challenging side runs 5, 6, 7 the same way. The wording depends on the set too: with both
  // scores 0 the daily set says "neutral" with an empty second line, while the long-term sets keep
  // their mixed texts.
  for (const Case& c : {
           Case{S::Daily, 1, 2, 1, "Best, Easiest", "Most Favorable", 1, 7, false, false},
           // The long-term class-1 challenging bar is RC(7) like the daily one.
           Case{S::LTTGrid, 1, 2, 1, "Best, Easiest", "Most Favorable", 1, 7, false, false},
           Case{S::Daily, 2, 1, 0, "Very Good, Easy", "Favorable", 2, 0, false, false},
           Case{S::Daily, 3, 0, 1, "Good, Easy", "Slightly Favorable", 0, 5, false, false},
           Case{S::Daily, 5, 1, 1, "Fair, Mildly Stressful", "Slightly Challenging", 3, 5, false, false},
           Case{S::LTPGrid, 6, 1, 1, "Challenging", "Intense, Stressful", 2, 6, false, false},
           Case{S::Daily, 7, 1, 1, "Most Challenging", "Very Intense or Stressful", 1, 7, false, false},
           Case{S::Daily, 4, 0, 0, "neutral", "", 0, 0, false, false},
           Case{S::LTTGrid, 4, 0, 0, "Neutral or Mixed", "Easy / Difficult", 0, 0, false, false},
           Case{S::LTPBox, 4, 0, 0, "Neutral or Mixed", "Easy / Difficult", 0, 0, false, false},
           Case{S::Daily, 4, 4, 7, "Neutral or Mixed", "Easy and/or Difficult", 2, 7, true, true},
           Case{S::Daily, 4, 5, 2, "Neutral or Mixed", "Easy and/or Difficult", 2, 5, true, true},
           Case{S::Daily, 4, 3, 0, "Neutral or Mixed", "Easy and/or Difficult", 3, 0, true, false},
           // A fractional score between 3 and 4 takes the middle colour.
           Case{S::LTTGrid, 4, 3.5, 3.5, "Neutral or Mixed", "Easy / Difficult", 2, 6, true, true},
           Case{S::LTTGrid, 4, 6.5, 6.5, "Neutral or Mixed", "Easy / Difficult", 1, 7, true, true},
           Case{S::LTTGrid, 4, 0, 9, "Neutral or Mixed", "Easy / Difficult", 0, 7, false, true},
       }) {
    const RatingBoxLook look = RatingBoxFor(c.set, c.rating, c.fav, c.chal);
    SCOPED_TRACE(testing::Message() << "set " << static_cast<int>(c.set) << " class " << c.rating << " F " << c.fav
                                    << " C " << c.chal);
    EXPECT_TRUE(look.known);
    EXPECT_EQ(look.line1, c.line1);
    EXPECT_EQ(look.line2, c.line2);
    EXPECT_EQ(look.favourableColour, c.favColour);
    EXPECT_EQ(look.challengingColour, c.chalColour);
    EXPECT_EQ(look.upperHalf, c.upper);
    EXPECT_EQ(look.lowerHalf, c.lower);
  }
  // Classes run from 1 to 7. Class 0 is what an unrated cell carries, so it must come back as not
  // known rather than with some class's look.
  for (int outside : {0, 8, -1}) EXPECT_FALSE(RatingBoxFor(CellDataSet::Daily, outside, 3, 3).known);
}

// Unlike the rating box, a day row fixes only the colour of the class's own side and keeps it even
// at score 0; the other side is coloured by its score. Class 5 with scores 2 and 0 thus gives 3
// and 5, and class 6 with 7 and 1 gives 1 and 6, though a challenging score of 1 would give 5 in
// class 4.
TEST(InspectorRating, DayRowTextsBarsAndCap) {
  struct Case {
    int rating, fav, chal;
    const char* text;
    int favColour, chalColour;
  };
  for (const Case& c : {Case{1, 0, 0, "Best, Easiest, Most Favorable", 1, 0},
                        Case{2, 5, 2, "Very Good, Easy, Favorable", 2, 5},
                        Case{3, 1, 8, "Good, Easy, Slightly Favorable", 3, 7},
                        Case{4, 0, 0, "neutral", 0, 0}, Case{4, 4, 7, "Neutral or Mixed, Easy / Hard", 2, 7},
                        Case{4, 8, 3, "Neutral or Mixed, Easy / Hard", 1, 5},
                        Case{5, 2, 0, "Fair, Slight Challenge", 3, 5}, Case{6, 7, 1, "Challenge, Intense, Stress", 1, 6},
                        Case{7, 0, 0, "Most Challenging, Intense", 0, 7}, Case{0, 0, 0, "", 0, 0}}) {
    EXPECT_EQ(DayRowRatingText(c.rating, c.fav, c.chal), c.text) << c.rating;
    const DayRowBars bars = DayRowBarColours(c.rating, c.fav, c.chal);
    EXPECT_EQ(bars.favourableColour, c.favColour) << c.rating << " " << c.fav;
    EXPECT_EQ(bars.challengingColour, c.chalColour) << c.rating << " " << c.chal;
  }
  // A gauge grows 2 pixels a point, so the cap of 8 keeps it to 16 pixels inside a row 17 pixels
  // high.
  EXPECT_EQ(DayRowScoreCap(9), 8);
  EXPECT_EQ(DayRowScoreCap(8), 8);
  EXPECT_EQ(DayRowScoreCap(3), 3);
}

// Each aspect row adds 40 pixels: the first frame is 40 + 40n and the second 14 + 40n, except that
// with no rows the second collapses to 0 instead of 14.
TEST(InspectorFrames, BackingHeightsByCount) {
  const int heights1[] = {40, 80, 120, 160}, heights2[] = {0, 54, 94, 134};
  for (int n = 0; n <= 3; ++n) {
    EXPECT_EQ(BackingHeight1(n), heights1[n]);
    EXPECT_EQ(BackingHeight2(n), heights2[n]);
  }
  // Counts outside 0 to 3 give -1, which can't be mistaken for a real height because 0 is a valid
  // one.
  EXPECT_EQ(BackingHeight1(4), -1);
  EXPECT_EQ(BackingHeight2(-1), -1);
}

// The text has the shortest digits that identify the float, with no trailing zeros and no
// exponent. Widening 2.1f to double and printing it in full would show 2.0999999..., and a general
// format would turn 0.00001 into 1e-05.
TEST(InspectorOrbText, PlainNumbers) {
  struct Case {
    float orb;
    const char* text;
  };
  for (const Case& c : {Case{2.5f, "2.5"}, Case{0.25f, "0.25"}, Case{0.f, "0"}, Case{1.f, "1"},
                        Case{2.1f, "2.1"}, Case{0.1234567f, "0.1234567"}, Case{0.00001f, "0.00001"}})
    EXPECT_EQ(OrbText(c.orb), c.text) << c.orb;
}

// A step against the left, right or bottom edge still reports Moved with the position unchanged.
// Only Up in row 1 differs: it returns LeaveUp and leaves the row at 1, so the caller can carry
// the cursor to the rows above the grid.
TEST(InspectorKeys, MonthGridAtEveryEdge) {
  struct Case {
    int key, day, row, days;
    KeyOutcome outcome;
    int toDay, toRow;
  };
  using K = KeyOutcome;
  for (const Case& c : {Case{kKeyRight, 30, 4, 31, K::Moved, 31, 4}, Case{kKeyRight, 31, 4, 31, K::Moved, 31, 4},
                        Case{kKeyLeft, 2, 4, 31, K::Moved, 1, 4}, Case{kKeyLeft, 1, 4, 31, K::Moved, 1, 4},
                        Case{kKeyDown, 5, 9, 31, K::Moved, 5, 10}, Case{kKeyDown, 5, 10, 31, K::Moved, 5, 10},
                        Case{kKeyUp, 5, 2, 31, K::Moved, 5, 1}, Case{kKeyUp, 5, 1, 31, K::LeaveUp, 5, 1},
                        Case{65, 5, 3, 31, K::Redraw, 5, 3}, Case{kKeyF1, 5, 3, 31, K::Redraw, 5, 3},
                        // The cursor day left from a longer month is clamped first.
                        Case{kKeyRight, 31, 3, 28, K::Moved, 28, 3}, Case{65, 31, 3, 29, K::Redraw, 29, 3},
                        Case{kKeyLeft, 0, 3, 30, K::Moved, 1, 3}, Case{65, 0, 11, 30, K::Redraw, 1, 10}}) {
    // The key functions change day and row in place, so each case works on copies and the messages
    // can still name the starting position.
    int day = c.day, row = c.row;
    EXPECT_EQ(MonthGridKey(c.key, day, row, c.days), c.outcome) << c.key << " at " << c.day << "/" << c.row;
    EXPECT_EQ(day, c.toDay) << c.key << " at " << c.day << "/" << c.row;
    EXPECT_EQ(row, c.toRow) << c.key << " at " << c.day << "/" << c.row;
  }
}

// The two grids sit side by side and hand the cursor over at their shared edge: Right from transit
// column 12 becomes progression column 1, and Left from there returns to column 12, with the row
// kept. Up in row 1 stays put here instead of leaving the grid.
TEST(InspectorKeys, LongTermAndProgressionGrids) {
  struct Case {
    bool progression;
    int key, column, row;
    KeyOutcome outcome;
    int toColumn, toRow;
  };
  using K = KeyOutcome;
  for (const Case& c : {Case{false, kKeyRight, 11, 3, K::Moved, 12, 3},
                        Case{false, kKeyRight, 12, 3, K::ToProgression, 1, 3},
                        Case{false, kKeyLeft, 1, 3, K::Moved, 1, 3}, Case{false, kKeyUp, 4, 1, K::Moved, 4, 1},
                        Case{false, kKeyDown, 4, 10, K::Moved, 4, 10}, Case{false, 13, 4, 5, K::Redraw, 4, 5},
                        Case{true, kKeyRight, 12, 3, K::Moved, 12, 3}, Case{true, kKeyRight, 4, 3, K::Moved, 5, 3},
                        Case{true, kKeyLeft, 1, 3, K::BackToTransit, 12, 3},
                        Case{true, kKeyLeft, 5, 3, K::Moved, 4, 3}, Case{true, kKeyUp, 5, 1, K::Moved, 5, 1},
                        Case{true, kKeyDown, 5, 10, K::Moved, 5, 10},
                        // A column of 0 (no long-term cell shown yet) takes 1.
                        Case{true, 65, 0, 5, K::Redraw, 1, 5}, Case{false, kKeyLeft, 0, 5, K::Moved, 1, 5}}) {
    int column = c.column, row = c.row;
    const KeyOutcome got =
        c.progression ? ProgressionGridKey(c.key, column, row) : LongTermGridKey(c.key, column, row);
    SCOPED_TRACE(testing::Message() << (c.progression ? "progression " : "transit ") << c.key << " at "
                                    << c.column << "/" << c.row);
    EXPECT_EQ(got, c.outcome);
    EXPECT_EQ(column, c.toColumn);
    EXPECT_EQ(row, c.toRow);
  }
}

// Up and Down only report the direction, since this function has no row to change. The day is
// still clamped to the month first: Up from day 30 in a month of 28 returns RowUp with day 28.
TEST(InspectorKeys, DayRowsAtEveryEdge) {
  struct Case {
    int key, day, days;
    KeyOutcome outcome;
    int toDay;
  };
  using K = KeyOutcome;
  for (const Case& c : {Case{kKeyRight, 31, 31, K::Moved, 31}, Case{kKeyLeft, 1, 31, K::Moved, 1},
                        Case{kKeyRight, 1, 31, K::Moved, 2}, Case{kKeyDown, 7, 30, K::RowDown, 7},
                        Case{kKeyUp, 7, 30, K::RowUp, 7}, Case{32, 7, 30, K::Redraw, 7},
                        Case{kKeyRight, 31, 28, K::Moved, 28}, Case{kKeyUp, 30, 28, K::RowUp, 28},
                        Case{kKeyLeft, 0, 28, K::Moved, 1}}) {
    int day = c.day;
    EXPECT_EQ(DayRowKey(c.key, day, c.days), c.outcome) << c.key << " at " << c.day;
    EXPECT_EQ(day, c.toDay) << c.key << " at " << c.day;
  }
}

// A key step moves the real pointer, and the resulting move event is hit-tested like any other.
// Each target must therefore map back to the cell it was made for, or the move would select a
// different cell from the one the key chose.
TEST(InspectorKeys, PointerTargetsFallInsideTheirCells) {
  // Row r of the grids lies at 20r + 112, 21 high; the month grid's days at
  // x 305 + 14(d-1); the long-term months at 305 + 19(m-1); the progression
  // block at 541.
  for (int r = 1; r <= 10; ++r) {
    for (int d : {1, 15, 31}) {
      const PointerTarget t = MonthCellTarget(d, r);
      EXPECT_EQ(t.y - (20 * r + 112), 10);
      EXPECT_EQ(DayUnderPointer(t.x - 305, 31), d);
      // The target x is 300 + 14d, 9 pixels into a 14-pixel column: day 31 gives 734, which is 429
      // from the grid's left edge and inside 420 to 433.
      EXPECT_EQ(305 + 14 * d - t.x, 5);
    }
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(MonthUnderPointer(LongTermCellTarget(m, r).x - 305), m);
      EXPECT_EQ(MonthUnderPointer(ProgressionCellTarget(m, r).x - 541), m);
    }
    // These are the landing points of the hand-over between the grids, so they must hit the same
    // columns that ToProgression and BackToTransit set, 1 and 12.
    EXPECT_EQ(MonthUnderPointer(FirstProgressionTarget(r).x - 541), 1);
    EXPECT_EQ(MonthUnderPointer(LastTransitTarget(r).x - 305), 12);
  }
  // With true the pointer goes to the moon row at y 122; with false it goes to y 142, the middle
  // of grid row 1.
  EXPECT_EQ(MoonRowFromGridTarget(4, true).y, 122);
  EXPECT_EQ(MoonRowFromGridTarget(4, false).y, 142);
  struct Row {
    DayRowTarget row;
    int dy;
  };
  // The letter row has two heights, 102 and 100, depending on whether the cursor comes from the
  // moon row. The x equals that of the month cells, so moving between these rows and the grid
  // keeps the day.
  for (const Row& r : {Row{DayRowTarget::Number, 80}, Row{DayRowTarget::Letter, 102},
                       Row{DayRowTarget::LetterFromMoon, 100}, Row{DayRowTarget::Moon, 122},
                       Row{DayRowTarget::GridRow1, 142}}) {
    EXPECT_EQ(DayRowCellTarget(9, r.row).y, r.dy);
    EXPECT_EQ(DayRowCellTarget(9, r.row).x, 300 + 14 * 9);
  }
}

// The first two zones are stacked bands, y 1 to 22 and 23 to 45. From y 46 down, x splits the
// heading: 1 to 14 for transits and 15 to 30 for progressions. Outside the zones the text passed
// in last comes back unchanged and without padding.
TEST(InspectorHeadingTips, ZonesOfTheLongTermHeading) {
  const std::array<std::string, 6> words = {"Long Term Influences in", "Long Term Influences",
                                            "Outer Planet Transits", "Progressions", "", ""};
  struct Case {
    double x, y;
    const char* text;
  };
  // Only the first zone adds the month and year. The year arrives as " 2009" with its own leading
  // space, which together with the joining space makes the two spaces after "March".
  for (const Case& c : {Case{5, 1, "  Long Term Influences in March  2009  "}, Case{20, 22, "  Long Term Influences in March  2009  "},
                        Case{5, 23, "  Long Term Influences  "}, Case{5, 45, "  Long Term Influences  "},
                        Case{1, 46, "  Outer Planet Transits  "}, Case{14, 50, "  Outer Planet Transits  "},
                        Case{15, 50, "  Progressions  "}, Case{30, 64, "  Progressions  "},
                        Case{31, 50, "kept"}, Case{0, 50, "kept"}, Case{10, 0, "kept"}})
    EXPECT_EQ(HeadingTipText(c.x, c.y, "March", " 2009", words, "kept"), c.text) << c.x << "," << c.y;
}

}  // namespace
}  // namespace jyx::view2
