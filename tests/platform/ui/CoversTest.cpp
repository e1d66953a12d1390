// Where a balloon stands so that it never stands over the pointer: the pure
// placing rule.
#include <gtest/gtest.h>

#include "platform/ui/Covers.h"

using namespace platform;

// One table of {the place asked for, the control the pointer points at, the
// pointer, the panel's bounds, the other controls, the place given}, the
// numbers those of the calendar windows' balloons:
// - the pointer clear of the place: the place as given, also where the
//   place covers the control's far rows (the past-year balloon over the top
//   rows of the previous-year arrow, the pointer on its lower rows);
// - over the pointer on the first rows of its control: moved just clear of
//   the control, up or down whichever is nearer (the date bar's balloons);
// - the nearer side covers another control more than the place did (the
//   month boxes above): the other side, where it covers none more;
// - both sides cover others more (the next-year arrow above, the current
//   date button below; the agenda's text box between the day range and the
//   panel above it): the nearer one all the same, not one clear of the
//   pointer alone that would cover the rest of its control;
// - the pointer on the background itself: only its pixel kept clear;
// - down where the top edge leaves no room above (the strip at the window's
//   top); off the pointer alone where the control is too tall for either
//   side (a long list), or where no place clear of the pointer fits (then
//   the nearer one, partly outside).
TEST(ClearPlace, ABalloonLeavesThePointerAndTheControlItPointsAtUncovered) {
  const QRect view1(0, 0, 433, 460), enhanced(0, 0, 433, 593), view2(0, 0, 800, 539);
  struct Case {
    const char* name;
    QRect place, control;
    QPoint pointer;
    QRect bounds;
    QList<QRect> others;
    QPoint given;
  };
  const QRect pastYear(280, 410, 270, 40), previousYear(368, 444, 59, 28);
  const QList<QRect> besideTheArrow = {{368, 390, 59, 28}, {368, 417, 59, 27}, {368, 472, 59, 27}};
  const Case cases[] = {
      {"clear of the pointer", pastYear, previousYear, {397, 458}, view2, besideTheArrow, {280, 410}},
      {"over the control's first rows", {70, 334, 320, 40}, {204, 369, 42, 22}, {225, 371}, view1,
       {{162, 369, 42, 22}, {246, 369, 42, 22}}, {70, 329}},
      {"over its last rows, nearer below", {48, 100, 338, 74}, {60, 90, 20, 20}, {65, 105}, view1, {}, {48, 110}},
      {"the nearer side over other controls", {63, 345, 353, 74}, {91, 415, 25, 24}, {100, 416}, enhanced,
       {{91, 391, 300, 24}, {41, 280, 350, 65}}, {63, 439}},
      // Clear of the whole arrow the box would lie over the next-year
      // arrow's middle row (404); clear of the pointer alone it covers less.
      {"both sides over other controls", pastYear, previousYear, {397, 446}, view2, besideTheArrow, {280, 406}},
      {"both sides over others, a tall control", {55, 268, 302, 74}, {45, 185, 342, 85}, {100, 268}, view1,
       {{41, 289, 330, 62}, {45, 100, 342, 84}}, {55, 269}},
      {"the background", {5, 25, 340, 74}, {50, 60, 1, 1}, {50, 60}, view1, {{91, 391, 300, 24}}, {5, 61}},
      {"no room above", {90, -14, 340, 74}, {387, 9, 16, 17}, {394, 17}, view1, {}, {90, 26}},
      {"control taller than the room", {30, 82, 320, 74}, {42, 10, 329, 440}, {100, 120}, view1, {}, {30, 46}},
      {"no room clear of the pointer", {0, 10, 100, 74}, {0, 0, 433, 100}, {50, 40}, {0, 0, 433, 100}, {}, {0, 41}},
  };
  for (const Case& c : cases) {
    const QRect given = ClearPlace(c.place, c.control, c.pointer, c.bounds, c.others);
    EXPECT_EQ(given.topLeft(), c.given) << c.name;
    EXPECT_EQ(given.size(), c.place.size()) << c.name;
    EXPECT_FALSE(given.contains(c.pointer)) << c.name;
  }
}
