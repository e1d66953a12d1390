/*
 * Computes the longitudes of ten bodies with Swiss Ephemeris and lays them out as records of fixed
 * width. The month and year texts take the values of each date from ApparentLongitudes and pass
 * them to EphRecordText, which formats them through EphField. A failed calculation throws, so no
 * text comes out with a gap.
 */
#include "EphemerisTexts.h"

#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/runtime/Dates.h"

namespace jyxtools {

std::array<double, 10> ApparentLongitudes(int year, int month, int day) {
  // This order is also the order of the columns in a record.
  static const int kBodies[10] = {SE_SUN,     SE_MOON,   SE_MERCURY, SE_VENUS,  SE_MARS,
                                  SE_JUPITER, SE_SATURN, SE_URANUS,  SE_NEPTUNE, SE_PLUTO};
  const double jdUt = swe_julday(year, month, day, 0.0, SE_GREG_CAL);
  std::array<double, 10> out{};
  for (int k = 0; k < 10; ++k) {
    double xx[6];
    char serr[AS_MAXCH] = "";
    // Default flags give apparent positions (light time, aberration,
    // deflection, nutation) in the tropical zodiac of the date.
    if (swe_calc_ut(jdUt, kBodies[k], SEFLG_MOSEPH, xx, serr) < 0)
      throw std::runtime_error(std::string("Swiss Ephemeris: ") + serr);
    out[k] = xx[0];
  }
  return out;
}

std::string EphField(double longitude) {
  double v = std::fmod(longitude, 360.0);
  // fmod keeps the sign, so -10 has to become 350 here.
  if (v < 0) v += 360.0;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%7.3f", v);
  // The text is tested, not the number, because 359.9996 is below 360 and only rounds up in print.
  if (std::string(buf) == "360.000") return "  0.000";
  return buf;
}

// With numbers of up to four digits a record is 87 characters long: 6 of head, ten fields of 7,
// nine blanks and CR LF.
std::string EphRecordText(char letter, int number, const std::array<double, 10>& longitudes) {
  char head[16];
  std::snprintf(head, sizeof head, "%c%4d ", letter, number);
  std::string rec = head;
  for (int k = 0; k < 10; ++k) {
    if (k > 0) rec += ' ';
    rec += EphField(longitudes[k]);
  }
  rec += "\r\n";
  return rec;
}

std::string PlainMonthText(int year, int month) {
  std::string text;
  const int days = platform::DaysInMonth(year, month);
  for (int d = 1; d <= days; ++d) text += EphRecordText('D', d, ApparentLongitudes(year, month, d));
  return text;
}

std::string PlainYearText(int year) {
  std::string text;
  for (int m = 1; m <= 12; ++m) text += EphRecordText('M', m, ApparentLongitudes(year, m, 15));
  return text;
}

std::string RangeText(int firstYear, int firstMonth, int lastYear, int lastMonth) {
  return std::to_string(firstYear) + "\r\n" + std::to_string(firstMonth) + "\r\n" + std::to_string(lastYear) +
         "\r\n" + std::to_string(lastMonth) + "\r\n  ";
}

}  // namespace jyxtools
