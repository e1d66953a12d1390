/*
 * Converts between calendar dates, day numbers counted from 1970-01-01 and wall-clock seconds,
 * using integer arithmetic. Both directions count years from 1 March, so the leap day falls at the
 * end of the counted year. Divisions of negative values are adjusted to round down, since C++
 * division truncates toward zero.
 */
#include "tools/tzfile/CivilDate.h"

namespace tzfile {

// Day-number conversions after H. Hinnant's civil calendar algorithms.
int64_t DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = int(doy - (153 * mp + 2) / 5 + 1);
  const int m = int(mp < 10 ? mp + 3 : mp - 9);
  return {int(y + (m <= 2)), m, d};
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// Day 0 was a Thursday; the second branch keeps earlier days in 0..6, so z = -5 gives 0 + 6, a
// Saturday.
int WeekdayOfDays(int64_t z) { return int(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6); }

WallTime WallFromSeconds(int64_t s) {
  // Rounding down keeps the seconds in 0..86399: s = -1 gives day -1 and second 86399.
  int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  return {CivilFromDays(days), int(s - days * 86400)};
}

int64_t SecondsFromWall(const WallTime& w) {
  return DaysFromCivil(w.date.year, w.date.month, w.date.day) * 86400 + w.seconds;
}

}  // namespace tzfile
