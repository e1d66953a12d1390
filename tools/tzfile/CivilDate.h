// Proleptic Gregorian dates as day numbers (0 = 1970-01-01), for the tz reader
// and the table generators.
#pragma once
#include <cstdint>

namespace tzfile {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  bool operator==(const CivilDate&) const = default;
};

int64_t DaysFromCivil(int year, int month, int day);
CivilDate CivilFromDays(int64_t days);
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// 0 = Sunday .. 6 = Saturday.
int WeekdayOfDays(int64_t days);

// A wall-clock moment: date and seconds after its midnight.
struct WallTime {
  CivilDate date;
  int seconds = 0;
};
WallTime WallFromSeconds(int64_t secondsSinceEpoch);
int64_t SecondsFromWall(const WallTime& w);

}  // namespace tzfile
