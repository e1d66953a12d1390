// Where a balloon stands so that it never stands over the pointer: the pure
// placing rule.
#include <gtest/gtest.h>

#include "platform/ui/Covers.h"

using namespace platform;

// One table of {the place asked for, the control the pointer points at, the
// pointer, the panel's bounds, the other controls, the place given}, the
// numbers those of the calendar windows' balloons:
// - clear of the pointer and of its control: the place as given, also
//   where it covers other controls (the past-year balloon's place beside
//   the month selector);
// - over the control's far rows, the pointer clear of it (the past-year
//   balloon over the top rows of the previous-year arrow, the pointer on
//   its lower rows): moved all the same, for the pointer goes there next.
//   Just clear of the arrow above it would stand over rows of the
//   next-year arrow that the place leaves free, below over the today's
//   button, right over the menu buttons; the nearest place beside its own
//   that covers no free row is to the left, over the rows of the extras
//   that the place covers too (the gap above the buttons is further off
//   than the balloon is high);
// - every place clear of the control covers a free row of another (the
//   Moon Asp balloon: the grid's rows above, the buttons around): the
//   nearest clear of the control, just above it;
// - the only place clear of every free row far off (the item combo's
//   balloon over the combo's top rows, the menu row above, the note box
//   below, the window's top edge free): not there, but the nearest clear
//   of the control, just above it;
// - both sides over free rows, room beside the control: moved sideways,
//   where that is nearer than the first free place below (a label at the
//   left end of a bar, the panel above it and the day boxes above that);
// - the pointer on the background itself: only its pixel kept clear;
// - down where the top edge leaves no room above (the strip at the window's
//   top); off the pointer alone where the control is too tall for any side
//   (a long list), sideways where that is nearer, and where no place clear
//   of the pointer lies inside, the nearer of just above and just below it.
TEST(ClearPlace, ABalloonLeavesThePointerAndTheControlItPointsAtUncovered) {
  const QRect view1(0, 0, 433, 460), view2(0, 0, 800, 539);
  struct Case {
    const char* name;
    QRect place, control;
    QPoint pointer;
    QRect bounds;
    QList<QRect> others;
    QPoint given;
    bool sideways = true;
  };
  const QRect pastYear(280, 410, 270, 40), previousYear(368, 444, 59, 28), moonAsp(259, 390, 98, 28);
  // View 2's buttons under the grid: the arrows' column, the extras, the
  // month selector's first cells and the menu buttons, and the grid's last
  // two rows above them.
  const QList<QRect> view2Buttons = {
      {368, 390, 59, 28},  {368, 417, 59, 28},  {368, 444, 59, 28},  {368, 471, 59, 28},  {259, 390, 98, 28},
      {259, 417, 98, 28},  {259, 444, 98, 28},  {259, 471, 98, 28},  {427, 390, 171, 109}, {609, 390, 169, 109},
      {40, 132, 85, 201},  {124, 132, 182, 201}, {305, 132, 435, 201}, {20, 39, 758, 93}};
  auto without = [](QList<QRect> all, const QRect& own) {
    all.removeAll(own);
    return all;
  };
  const Case cases[] = {
      {"clear of the pointer and the control", {280, 354, 270, 40}, {368, 417, 59, 28}, {397, 430}, view2,
       view2Buttons, {280, 354}},
      {"over the control's far rows", pastYear, previousYear, {397, 458}, view2, without(view2Buttons, previousYear),
       {98, 410}},
      {"over the pointer on the control's first rows", pastYear, previousYear, {424, 446}, view2,
       without(view2Buttons, previousYear), {98, 410}},
      {"every place clear of the control over a free row", {190, 300, 352, 94}, moonAsp, {308, 404}, view2,
       without(view2Buttons, moonAsp), {190, 296}},
      {"both sides over free rows, room beside", {5, 334, 350, 40}, {40, 370, 39, 22}, {59, 381}, view1,
       {{87, 370, 165, 22}, {272, 370, 61, 22}, {332, 370, 60, 22}, {40, 318, 353, 40}, {41, 280, 350, 34},
        {41, 397, 352, 23}},
       {79, 334}},
      {"the only place clear of free rows far off", {15, 494, 290, 40}, {87, 530, 165, 28}, {150, 541},
       {0, 0, 433, 593}, {{41, 487, 352, 23}, {272, 530, 120, 22}, {87, 558, 160, 20}, {41, 40, 351, 400}},
       {15, 490}},
      {"the background", {5, 25, 340, 74}, {50, 60, 1, 1}, {50, 60}, view1, {{91, 391, 300, 24}}, {5, 61}},
      // The name label and the heading to the right of the pointer on the
      // border, the calendar below: beside the pointer would be nearer, but
      // the pointer goes on to the label.
      {"the background, up or down only", {5, 25, 340, 74}, {23, 70, 1, 1}, {23, 70}, {0, 0, 800, 599},
       {{41, 40, 351, 21}, {41, 60, 160, 21}, {201, 60, 191, 21}, {42, 90, 351, 200}}, {5, 71}, false},
      {"no room above", {90, -14, 340, 74}, {387, 9, 16, 17}, {394, 17}, view1, {}, {90, 26}},
      {"control taller than the room", {30, 82, 320, 74}, {42, 10, 329, 440}, {100, 120}, view1, {}, {30, 46}},
      {"beside the pointer, nearer than above or below", {0, 10, 100, 74}, {0, 0, 433, 100}, {50, 40},
       {0, 0, 433, 100}, {}, {51, 10}},
      {"no room clear of the pointer", {0, 10, 100, 74}, {0, 0, 100, 100}, {50, 40}, {0, 0, 100, 100}, {}, {0, 41}},
  };
  for (const Case& c : cases) {
    const QRect given = ClearPlace(c.place, c.control, c.pointer, c.bounds, c.others, c.sideways);
    EXPECT_EQ(given.topLeft(), c.given) << c.name;
    EXPECT_EQ(given.size(), c.place.size()) << c.name;
    EXPECT_FALSE(given.contains(c.pointer)) << c.name;
  }
}
