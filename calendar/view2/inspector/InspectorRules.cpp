/*
 * Turns pointer positions, aspect orbs, ratings and key presses into the values that view 2's
 * inspector draws or acts on. The functions keep no state between calls: results depend on the
 * arguments alone, and the only thing written back is the cursor that the key functions take by
 * reference. Aspect rows run from orb to strength word, weight and bar length, and from kind to
 * rule exception to colour index and heading. Ratings become captions and colour indexes, where 0
 * means no bar. A key function first forces the cursor into range, then steps it and returns an
 * outcome for the caller to act on.
 */
#include "calendar/view2/inspector/InspectorRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace jyx::view2 {

bool IsLongTerm(CellDataSet set) { return set != CellDataSet::Daily; }

// Both bounds are exclusive, so whole pixels 0 to 13 give day 1 and pixel 14 gives day 2.
// Fractional positions can satisfy two neighbouring days, and the lower one wins because the loop
// returns at its first match: 13.5 is still day 1.
int DayUnderPointer(double x, int daysInMonth) {
  for (int d = 1; d <= daysInMonth; ++d)
    if (kDayColumn * d - 15 < x && x < kDayColumn * d) return d;
  return 0;
}

int MonthUnderPointer(double x) {
  for (int m = 1; m <= 12; ++m)
    if (kMonthColumn * m - 20 < x && x < kMonthColumn * m) return m;
  return 0;
}

std::string DayCaption(const std::string& monthCaption, int day, int year) {
  // The year keeps its sign position: a blank before a year that is not negative.
  const std::string yearText = year < 0 ? std::to_string(year) : " " + std::to_string(year);
  return monthCaption + " " + std::to_string(day) + ", " + yearText;
}

std::string YearCaption(int year) { return std::to_string(year); }

std::string StrengthWord(double orb) {
  if (orb < 0) return "";
  if (orb < 1) return "VERY STRONG";
  if (orb < 2) return "STRONG";
  return "WEAK";
}

// An orb of 1.5 gives 0.5, and a negative orb is held at 1.
double ClampedAspectWeight(double orb) {
  double w = (3 - orb) / 3;
  // Written as a negated test so that a NaN weight also takes the floor value.
  if (!(w > 0)) w = 0.01;
  if (w > 1) w = 1;
  return w;
}

// At orb 1.5 a panel box gets 53 * 0.5 = 26.5 pixels and a grid cell 20 * 1.5 = 30. From orb 3
// outward the grid bar vanishes, while the box keeps a sliver of 0.53 because its weight never
// reaches 0.
double WeightBarLength(CellDataSet set, double orb) {
  if (set == CellDataSet::LTTBox || set == CellDataSet::LTPBox) return 53 * ClampedAspectWeight(orb);
  const double w = 3 - orb;
  return w > 0 ? 20 * w : 0;
}

// Kinds other than 1 never qualify. The transit sets look only at the moving planet; the natal
// planet counts just for the daily and progression sets.
bool IsRuleException(CellDataSet set, int kind, int moving, int natal) {
  if (kind != 1) return false;
  if (set == CellDataSet::LTTGrid || set == CellDataSet::LTTBox) return moving != 9;
  return moving == 5 || natal == 5;
}

int RowColourIndex(int kind, bool ruleException) { return ruleException ? 5 : kind; }

std::string GroupOneHeading(bool ruleException) {
  return ruleException ? "(Rule Exception)  Challenging, Difficult & Stressful with:"
                       : "Most Favorable, Easiest, Harmonious with:";
}

namespace {
// The two numbers are colour indexes, not scores. Rows 0 and 4 are blank fillers that let a rating
// index the table directly.
struct RatingRow {
  const char* line1;
  const char* line2;
  int favourable, challenging;
};
// Classes 1..7 (class 4 is decided by its scores).
constexpr RatingRow kRatingRows[8] = {
    {"", "", 0, 0},
    {"Best, Easiest", "Most Favorable", 1, 7},
    {"Very Good, Easy", "Favorable", 2, 6},
    {"Good, Easy", "Slightly Favorable", 3, 5},
    {"", "", 0, 0},
    {"Fair, Mildly Stressful", "Slightly Challenging", 3, 5},
    {"Challenging", "Intense, Stressful", 2, 6},
    {"Most Challenging", "Very Intense or Stressful", 1, 7},
};

// The class-4 colour of a score: a later match replaces an earlier one, so a
// score between 3 and 4 takes the middle colour.
int mixedColour(double score, int low, int mid, int high) {
  // Whole scores 1 to 3 take low, 4 to 6 mid and 7 upward high. A score of 6.5 passes the last two
  // tests and ends as high; 0 or less keeps 0, so no bar colour.
  int c = 0;
  if (score > 0 && score < 4) c = low;
  if (score > 3 && score < 7) c = mid;
  if (score > 6) c = high;
  return c;
}
}  // namespace

// Outside class 4 the rating fixes both colours and a score only decides whether its bar gets one:
// rating 2 with scores 5 and 0 gives colours 2 and 0. In class 4 the scores choose the colours and
// the tinted halves.
RatingBoxLook RatingBoxFor(CellDataSet set, int rating, double favourable, double challenging) {
  RatingBoxLook look;
  if (rating < 1 || rating > 7) return look;
  look.known = true;
  if (rating != 4) {
    const RatingRow& row = kRatingRows[rating];
    look.line1 = row.line1;
    look.line2 = row.line2;
    if (favourable > 0) look.favourableColour = row.favourable;
    if (challenging > 0) look.challengingColour = row.challenging;
    return look;
  }
  if (favourable > 0) {
    look.favourableColour = mixedColour(favourable, 3, 2, 1);
    look.upperHalf = true;
  }
  if (challenging > 0) {
    look.challengingColour = mixedColour(challenging, 5, 6, 7);
    look.lowerHalf = true;
  }
  // Tested before the zero scores, so a long-term cell reads "Neutral or Mixed" even when both
  // scores are 0; only a daily cell can read "neutral".
  if (IsLongTerm(set)) {
    look.line1 = "Neutral or Mixed";
    look.line2 = "Easy / Difficult";
  } else if (favourable == 0 && challenging == 0) {
    look.line1 = "neutral";
    look.line2 = "";
  } else {
    look.line1 = "Neutral or Mixed";
    look.line2 = "Easy and/or Difficult";
  }
  return look;
}

std::string DayRowRatingText(int rating, int favourable, int challenging) {
  switch (rating) {
    case 1: return "Best, Easiest, Most Favorable";
    case 2: return "Very Good, Easy, Favorable";
    case 3: return "Good, Easy, Slightly Favorable";
    case 4: return favourable == 0 && challenging == 0 ? "neutral" : "Neutral or Mixed, Easy / Hard";
    case 5: return "Fair, Slight Challenge";
    case 6: return "Challenge, Intense, Stress";
    case 7: return "Most Challenging, Intense";
    default: return "";  // a day without a class prints nothing
  }
}

// Unlike RatingBoxFor, the side that matches the rating is coloured even at score 0, and the other
// side is coloured by its own score. Rating 2 with a challenging score of 4 gives colours 2 and 6.
DayRowBars DayRowBarColours(int rating, int favourable, int challenging) {
  DayRowBars bars;
  if (rating >= 1 && rating <= 3) bars.favourableColour = rating;
  else if (favourable > 0) bars.favourableColour = mixedColour(favourable, 3, 2, 1);
  if (rating >= 5 && rating <= 7) bars.challengingColour = rating;
  else if (challenging > 0) bars.challengingColour = mixedColour(challenging, 5, 6, 7);
  return bars;
}

int DayRowScoreCap(int score) { return std::min(score, 8); }

int BackingHeight1(int count) { return count >= 0 && count <= 3 ? 40 + 40 * count : -1; }

int BackingHeight2(int count) {
  static constexpr int kHeights[4] = {0, 54, 94, 134};
  return count >= 0 && count <= 3 ? kHeights[count] : -1;
}

std::string OrbText(float orb) {
  // Also catches negative zero, which would otherwise print as "-0".
  if (orb == 0) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(orb));
  std::string s = buf;
  // %g may choose an exponent for very small or large values: write them out.
  if (s.find('e') != std::string::npos) {
    // For 0.00001 the first format gives "1e-05"; this one gives "0.0000100000", which the
    // trimming below cuts to "0.00001".
    std::snprintf(buf, sizeof buf, "%.10f", static_cast<double>(orb));
    s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // A value that rounds to nothing at ten decimals is trimmed to "0." and loses its point here,
    // leaving "0".
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

std::string HeadingTipText(double x, double y, const std::string& monthName, const std::string& yearText,
                           const std::array<std::string, 6>& headings, const std::string& current) {
  // Zones are tested in order; a later match replaces an earlier one.
  std::string text = current;
  if (y > 0 && y < 23) text = "  " + headings[0] + " " + monthName + " " + yearText + "  ";
  if (y > 22 && y < 46) text = "  " + headings[1] + "  ";
  if (y > 45 && x > 0 && x < 15) text = "  " + headings[2] + "  ";
  if (y > 45 && x > 14 && x < 31) text = "  " + headings[3] + "  ";
  return text;
}

int ClampCursorDay(int day, int daysInMonth) {
  // std::clamp requires its lower bound not to exceed the upper, so a month without days must be
  // answered first.
  if (daysInMonth < 1) return 1;
  return std::clamp(day, 1, daysInMonth);
}

KeyOutcome MonthGridKey(int key, int& day, int& row, int daysInMonth) {
  day = ClampCursorDay(day, daysInMonth);
  row = std::clamp(row, 1, 10);
  switch (key) {
    case kKeyRight: day = std::min(day + 1, std::max(daysInMonth, 1)); return KeyOutcome::Moved;
    case kKeyLeft: day = std::max(day - 1, 1); return KeyOutcome::Moved;
    case kKeyDown: row = std::min(row + 1, 10); return KeyOutcome::Moved;
    case kKeyUp:
      // The row stays at 1, and the caller has to move the cursor out of the grid.
      if (row == 1) return KeyOutcome::LeaveUp;
      --row;
      return KeyOutcome::Moved;
    default: return KeyOutcome::Redraw;
  }
}

KeyOutcome LongTermGridKey(int key, int& column, int& row) {
  column = std::clamp(column, 1, 12);
  row = std::clamp(row, 1, 10);
  switch (key) {
    case kKeyRight:
      if (column == 12) {
        // The column is already set for the progression grid when the outcome is returned, and the
        // row carries over, so the caller should not step again.
        column = 1;
        return KeyOutcome::ToProgression;
      }
      ++column;
      return KeyOutcome::Moved;
    case kKeyLeft: column = std::max(column - 1, 1); return KeyOutcome::Moved;
    case kKeyDown: row = std::min(row + 1, 10); return KeyOutcome::Moved;
    case kKeyUp: row = std::max(row - 1, 1); return KeyOutcome::Moved;
    default: return KeyOutcome::Redraw;
  }
}

KeyOutcome ProgressionGridKey(int key, int& column, int& row) {
  column = std::clamp(column, 1, 12);
  row = std::clamp(row, 1, 10);
  switch (key) {
    case kKeyRight: column = std::min(column + 1, 12); return KeyOutcome::Moved;
    case kKeyLeft:
      if (column == 1) {
        // Mirror of the step out of the transit grid: column 1 becomes 12 and the row is kept.
        column = 12;
        return KeyOutcome::BackToTransit;
      }
      --column;
      return KeyOutcome::Moved;
    case kKeyDown: row = std::min(row + 1, 10); return KeyOutcome::Moved;
    case kKeyUp: row = std::max(row - 1, 1); return KeyOutcome::Moved;
    default: return KeyOutcome::Redraw;
  }
}

// Up and Down change nothing but an out-of-range day; choosing the neighbouring row is left to the
// caller.
KeyOutcome DayRowKey(int key, int& day, int daysInMonth) {
  day = ClampCursorDay(day, daysInMonth);
  switch (key) {
    case kKeyRight: day = std::min(day + 1, std::max(daysInMonth, 1)); return KeyOutcome::Moved;
    case kKeyLeft: day = std::max(day - 1, 1); return KeyOutcome::Moved;
    case kKeyDown: return KeyOutcome::RowDown;
    case kKeyUp: return KeyOutcome::RowUp;
    default: return KeyOutcome::Redraw;
  }
}

// Rows start at 20r + 112, so the added 10 puts the target halfway down the row: day 5, row 3
// gives (370, 182).
PointerTarget MonthCellTarget(int day, int row) { return {300 + 14 * day, 122 + 20 * row}; }
PointerTarget LongTermCellTarget(int month, int row) { return {297 + 19 * month, 122 + 20 * row}; }
PointerTarget ProgressionCellTarget(int month, int row) { return {533 + 19 * month, 122 + 20 * row}; }
PointerTarget FirstProgressionTarget(int row) { return {551, 122 + 20 * row}; }
// Same point as LongTermCellTarget for month 12, since 297 + 19 * 12 = 525.
PointerTarget LastTransitTarget(int row) { return {525, 122 + 20 * row}; }
PointerTarget MoonRowFromGridTarget(int day, bool astroView) { return {300 + 14 * day, astroView ? 122 : 142}; }

// x follows the formula of MonthCellTarget, so changing rows keeps the pointer in the same day's
// column, and GridRow1 lands exactly on that function's row 1.
PointerTarget DayRowCellTarget(int day, DayRowTarget row) {
  int dy = 0;
  switch (row) {
    case DayRowTarget::Number: dy = 80; break;
    case DayRowTarget::Letter: dy = 102; break;
    case DayRowTarget::LetterFromMoon: dy = 100; break;
    case DayRowTarget::Moon: dy = 122; break;
    case DayRowTarget::GridRow1: dy = 142; break;
  }
  return {300 + 14 * day, dy};
}

}  // namespace jyx::view2
