// The chooser's and birth-data window's eight-argument vertical gradient.
#include <gtest/gtest.h>

#include "PaintkitTestUtil.h"
#include "calendar/paintkit/WindowGradient.h"

using namespace jyx;
using namespace paintkit_test;

TEST(WindowGradient, TwentyFourBandsFromStartToEndColour) {
  platform::Canvas c(10, 30);
  c.SetBackColor(RgbColor(1, 2, 3));
  DrawVertGradient1(c, 0, 2, 2, 6, 23, 0, 1, Gradient::Greys(255, 191));
  // Rows 2 .. 25: 24 bands, the top one the start grey, the last (i = 23)
  // the end grey; row 26 and the columns beside stay untouched.
  EXPECT_EQ(px(c, 2, 2), (Px{255, 255, 255}));
  EXPECT_EQ(px(c, 7, 25), (Px{191, 191, 191}));
  EXPECT_EQ(px(c, 4, 2 + 12), px(RgbColor(222, 222, 222)));  // 255 - 64 x 12 / 23 = 221.6
  EXPECT_EQ(px(c, 4, 26), (Px{1, 2, 3}));
  EXPECT_EQ(px(c, 1, 10), (Px{1, 2, 3}));
  EXPECT_EQ(px(c, 8, 10), (Px{1, 2, 3}));
}

TEST(WindowGradient, SchemesReverseAndUnknownScheme) {
  struct Case {
    int scheme, reverse;
    Px top, bottom;
  };
  const Case cases[] = {
      {1, 0, {170, 220, 255}, {230, 200, 255}}, {2, 0, {247, 250, 250}, {187, 190, 190}},
      {3, 0, {200, 230, 250}, {193, 178, 243}}, {4, 0, {180, 255, 240}, {30, 220, 170}},
      {4, 1, {30, 220, 170}, {180, 255, 240}},
      // Another number, handed the colours the last gradient returned, keeps
      // its start colour (scheme 4 reversed above returned 30, 220, 170) and
      // ends in white.
      {9, 0, {30, 220, 170}, {255, 255, 255}},
  };
  GradientRun last;
  for (const Case& k : cases) {
    platform::Canvas c(4, 12);
    last = DrawVertGradient1(c, k.scheme, 0, 0, 4, 10, k.reverse, 1, last.colors);
    EXPECT_EQ(px(c, 0, 0), k.top) << k.scheme << " " << k.reverse;
    EXPECT_EQ(px(c, 0, 10), k.bottom) << k.scheme << " " << k.reverse;
  }
}

TEST(WindowGradient, NoHeightOrStepPaintsNothing) {
  platform::Canvas c(4, 4);
  c.SetBackColor(RgbColor(1, 2, 3));
  DrawVertGradient1(c, 1, 0, 0, 4, 0, 0, 1);
  DrawVertGradient1(c, 1, 0, 0, 4, 3, 0, 0);
  EXPECT_EQ(px(c, 0, 0), (Px{1, 2, 3}));
}
