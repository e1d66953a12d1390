// Calendar dates and the monotonic clock every timed wait uses.
#pragma once

namespace platform {

struct DateParts {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;    // 1-31
};

// Today's date from the system clock's date components (local time), never
// from a locale-dependent text.
DateParts Today();

bool IsLeapYear(int year);               // Gregorian
int DaysInMonth(int year, int month);    // 28-31; 0 for a month outside 1-12
int Weekday(int year, int month, int day);  // Sunday = 1 .. Saturday = 7
// Serial day count (day 0 is 30 December 1899, so 1 January 1900 is day 2)
// and back; valid for the Gregorian calendar.
long DateSerial(int year, int month, int day);
DateParts FromSerial(long serial);
// Adds days to a date with real calendar arithmetic.
DateParts AddDays(const DateParts& d, long days);

// Seconds on a clock that never jumps (for waits and animation steps).
double MonotonicSeconds();

}  // namespace platform
