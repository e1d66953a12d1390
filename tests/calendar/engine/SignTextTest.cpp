/*
 * Checks how a longitude in degrees becomes a sign number from 1 to 12 with texts for the degrees,
 * minutes and decimal degrees inside that sign, including rounding, wrapping at 360 and input that
 * is no number.
 */
#include <gtest/gtest.h>

#include <limits>

#include "calendar/engine/SignText.h"

using namespace jyx;

// 123.5 less four signs of 30 leaves 3.5: sign 5, 3 degrees 30 minutes. Minutes and tenths are
// rounded separately, so 59.97 shows 29 degrees 58 minutes beside 30.0.
TEST(LongitudeToSignText, SignDegreesMinutesAndTenths) {
  struct Case {
    float longitude;
    float sign;
    const char *degrees, *minutes, *decimal;
  } cases[] = {
      {0.0f, 1, " 0", "0", " 0.0"},
      {123.5f, 5, " 3", "30", " 3.5"},
      {59.97f, 2, "29", "58", "30.0"},
      {5.0f, 1, " 5", "0", " 5.0"},
      {345.25f, 12, "15", "15", "15.2"},  // a tenth exactly halfway goes to the even tenth
      {29.999f, 1, "30", "0", "30.0"},    // 59.94 minutes: the next whole degree of the same sign
      {360.0f, 1, " 0", "0", " 0.0"},     // 360 is the point 0: sign 1, not 13
      {-0.5f, 12, "29", "30", "29.5"},
  };
  for (const Case& c : cases) {
    SignText t = LongitudeToSignText(c.longitude);
    EXPECT_EQ(t.SignNumber, c.sign) << c.longitude;
    EXPECT_EQ(t.DegreeText, c.degrees) << c.longitude;
    EXPECT_EQ(t.MinuteText, c.minutes) << c.longitude;
    EXPECT_EQ(t.DegreeDecimalText, c.decimal) << c.longitude;
  }
}

TEST(LongitudeToSignText, NoNumberShowsTheStartOfAries) {
  for (float x : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                  -std::numeric_limits<float>::infinity()}) {
    SignText t = LongitudeToSignText(x);
    EXPECT_EQ(t.SignNumber, 1);
    EXPECT_EQ(t.DegreeDecimalText, LongitudeToSignText(0.0f).DegreeDecimalText);
  }
}
