// The plain ephemeris texts the ephemeris pack carries: apparent geocentric
// tropical longitudes of Sun .. Pluto from Swiss Ephemeris (its built-in
// Moshier ephemeris, so no data files are needed), written in the record
// layout the calendar's loader reads.
#pragma once
#include <array>
#include <string>

namespace jyxtools {

// Apparent geocentric tropical longitudes (degrees, 0 up to 360) of Sun, Moon,
// Mercury .. Pluto at 0h UT of a Gregorian date.
std::array<double, 10> ApparentLongitudes(int year, int month, int day);

// One record: the introducing letter, the number right-aligned in columns 1-4
// and a blank (column 5), the ten longitudes with three decimals right-aligned
// in seven columns from column 6, a blank between them, CR LF.
std::string EphRecordText(char letter, int number, const std::array<double, 10>& longitudes);
// A longitude as its seven-column field ("  5.123", "359.999"); a value that
// rounds to 360 is written as 0.
std::string EphField(double longitude);

// Day records 1..n at 0h UT of each day of the month.
std::string PlainMonthText(int year, int month);
// Month records 1..12 at 0h UT of the 15th of each month.
std::string PlainYearText(int year);
// The range file: first year, first month, last year, last month, each ended
// by CR LF, then two blanks.
std::string RangeText(int firstYear, int firstMonth, int lastYear, int lastMonth);

}  // namespace jyxtools
