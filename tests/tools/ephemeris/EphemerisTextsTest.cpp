/*
 * Pins the fixed-width ephemeris texts: a longitude field, the record of ten such fields, and the
 * month and year texts made of those records.
 */
#include <gtest/gtest.h>

#include "EphemerisTexts.h"

using namespace jyxtools;

TEST(EphemerisTexts, FieldsAreSevenColumnsWithThreeDecimals) {
  // The wrap at 360 must follow the rounding: 359.9996 rounds to 360.000 and is written as 0.000,
  // while 359.9994 stays 359.999.
  struct { double lon; const char* field; } cases[] = {
      {5.12345, "  5.123"}, {359.9994, "359.999"}, {359.9996, "  0.000"}, {360.0, "  0.000"},
      {-0.5, "359.500"}, {0.0, "  0.000"}, {99.99951, "100.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(EphField(c.lon), c.field) << c.lon;
}

TEST(EphemerisTexts, RecordLayoutAndTexts) {
  std::array<double, 10> lon{};
  for (int k = 0; k < 10; ++k) lon[k] = 10.0 * (k + 1) + 0.25;
  const std::string rec = EphRecordText('D', 7, lon);
  EXPECT_EQ(rec,
            "D   7  10.250  20.250  30.250  40.250  50.250  60.250  70.250  80.250  90.250 100.250\r\n");
  const std::string march = PlainMonthText(2005, 3);
  // A record is 87 bytes: five for letter and number, ten times a blank and seven columns, and CR
  // LF.
  ASSERT_EQ(march.size(), 31u * 87u);
  EXPECT_EQ(march.find('M'), std::string::npos);
  EXPECT_EQ(std::count(march.begin(), march.end(), 'D'), 31);
  const std::string feb = PlainMonthText(2000, 2);
  EXPECT_EQ(feb.size(), 29u * 87u);
  const std::string year = PlainYearText(1900);
  ASSERT_EQ(year.size(), 12u * 87u);
  EXPECT_EQ(std::count(year.begin(), year.end(), 'M'), 12);
  EXPECT_EQ(year.find('D'), std::string::npos);
  EXPECT_EQ(RangeText(1900, 1, 2050, 12), "1900\r\n1\r\n2050\r\n12\r\n  ");
}
