// Where a balloon stands so that it leaves the pointer and the control
// under it uncovered: the pure placing rule.
#include <gtest/gtest.h>

#include "platform/ui/Covers.h"

using namespace platform;

// One table of {the place asked for, the control under the pointer, the
// pointer, the panel's bounds, the place given}: clear already; moved up
// or down as little as it takes; down where the top edge leaves no room
// above (the strip at the window's top); off the pointer alone where the
// control is too tall for either side (a long list), or where no place
// clear of the pointer fits (then the nearer one, partly outside).
TEST(ClearPlace, ABalloonMovesTheLeastThatLeavesTheControlUnderThePointerUncovered) {
  const QRect window(0, 0, 433, 460);
  struct Case {
    const char* name;
    QRect place, control;
    QPoint pointer;
    QRect bounds;
    QPoint given;
  };
  const Case cases[] = {
      {"clear already", {175, 334, 250, 40}, {330, 300, 36, 22}, {340, 310}, window, {175, 334}},
      {"over the control's top rows", {175, 334, 250, 40}, {330, 369, 36, 22}, {340, 372}, window, {175, 329}},
      {"over its bottom rows, nearer below", {48, 100, 338, 74}, {60, 90, 20, 20}, {65, 95}, window, {48, 110}},
      {"no room above", {90, -14, 340, 74}, {387, 9, 16, 17}, {394, 17}, window, {90, 26}},
      {"control taller than the room", {30, 82, 320, 74}, {42, 10, 329, 440}, {100, 120}, window, {30, 46}},
      {"no room clear of the pointer", {0, 10, 100, 74}, {0, 0, 433, 100}, {50, 40}, {0, 0, 433, 100}, {0, 41}},
  };
  for (const Case& c : cases) {
    const QRect given = ClearPlace(c.place, c.control, c.pointer, c.bounds);
    EXPECT_EQ(given.topLeft(), c.given) << c.name;
    EXPECT_EQ(given.size(), c.place.size()) << c.name;
    EXPECT_FALSE(given.contains(c.pointer)) << c.name;
  }
}
