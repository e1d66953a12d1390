/*
 * Turns calendar dates into day counts and back, so that date arithmetic becomes plain addition.
 * DateSerial and FromSerial shift the 1970-based count of the two civil helpers to the serial
 * epoch; AddDays goes through both, while Weekday uses the 1970-based count directly.
 */
#include "Dates.h"

#include <chrono>
#include <ctime>

namespace platform {

DateParts Today() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

namespace {
// Days from the civil date, after H. Hinnant's algorithm (proleptic Gregorian).
long daysFromCivil(long y, unsigned m, unsigned d) {
  // January and February count with the year before, so a leap day falls at the year's end. For 1
  // January 1970, y is 1969, era 4, yoe 369, doy 306 and doe 135080, and the result is 0.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = (unsigned)(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + (long)doe - 719468;
}
DateParts civilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = (unsigned)(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long y = (long)yoe + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp + (mp < 10 ? 3 : -9);
  return {int(y + (m <= 2)), int(m), int(d)};
}
constexpr long kSerialEpoch = -25569;  // 30 December 1899 in days from 1970-01-01
}  // namespace

long DateSerial(int year, int month, int day) { return daysFromCivil(year, month, day) - kSerialEpoch; }
DateParts FromSerial(long serial) { return civilFromDays(serial + kSerialEpoch); }
DateParts AddDays(const DateParts& d, long days) { return FromSerial(DateSerial(d.year, d.month, d.day) + days); }

int Weekday(int year, int month, int day) {
  long z = daysFromCivil(year, month, day);  // 1970-01-01 was a Thursday (5)
  long w = (z + 4) % 7;                      // 0 = Sunday
  // The remainder takes the sign of z + 4, so earlier dates need this: 27 December 1969 has z =
  // -5, w goes from -1 to 6, and 7 (Saturday) is returned.
  if (w < 0) w += 7;
  return int(w) + 1;
}

double MonotonicSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
