// Measures the chart computation against Swiss Ephemeris (Moshier): the
// apparent geocentric ecliptic longitudes of date of the ten planets and the
// Moon's mean node at instants spread evenly over 1900-2050, given as civil
// times at zone 0 the way the calendar passes them.
#pragma once

#include <array>
#include <string>

#include "calendar/engine/NatalCoefficients.h"

namespace jyx {

struct ChartAccuracy {
  int instants = 0;
  // Index 1..10 the planets, 11 the mean node; degrees.
  std::array<double, 12> maxError{};
  std::array<double, 12> rmsError{};
  std::array<std::string, 12> worstInstant;  // "yyyy-mm-dd hh:mm UT"
};

ChartAccuracy MeasureChartAccuracy(const NatalCoefficients& table, int instants);

// A printable table of the figures.
std::string FormatChartAccuracy(const ChartAccuracy& a);

}  // namespace jyx
