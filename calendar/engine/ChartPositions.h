// Geocentric ecliptic longitudes of the ten planets and the Moon's mean node
// for a civil date and clock time, with the retrograde marks. The Moon, the
// node and the nutation come from fixed formulas; the Earth and Mercury ..
// Pluto from Keplerian orbits and periodic corrections in the coefficient
// table. Working values are single precision; results have two decimals.
#pragma once

#include <string>

#include "calendar/engine/EngineState.h"
#include "calendar/engine/NatalCoefficients.h"

namespace jyx {

// The fixed pi: 3.141593 rounded to single precision.
inline constexpr float kChartPi = 3.141593f;

// Angle helpers of the chart computation.
float DegMinToDec(float x);  // degrees.minutes (hours.minutes) to decimal
float SinDeg(float x);       // sine of degrees, product with pi/180 in single precision
float SinDeg2(float x);      // the same, product carried at double precision
float Round2(float x);       // Int(x * 100 + 0.5) / 100
float Mod360(float x);       // into [0, 360)

// One calendar day back: the day before, or the last day of the month
// before, or 31 December of the year before (31 December 1899 included).
void StepDateBack(float& year, float& month, float& day);

// Fills elements 1..11 of `result` (planets 1..10, then the Moon's mean node;
// a longitude that rounds to 360.00 is returned as 0) and `markers` (ten
// characters: "R", then "R" or a blank for the Sun and Mercury .. Pluto).
// Latitude and longitude of the place are accepted and have no effect.
// Without a loaded table only the Moon and the node are computed: the other
// planets are 0, their marks blank, and the result is false. A date whose
// year, month or day no int holds (a record reading 1.5e15) is refused: all
// positions 0, every mark blank, false.
bool ComputeChartPositions(const NatalCoefficients& table, const ChartInputs& in, PositionArray& result,
                           std::string& markers);

// The same on the engine's shared chart inputs and results.
bool ComputeChartPositions(EngineState& s);

// Heliocentric position (AU) and velocity (AU a day) of body 0 (Earth) .. 8
// (Pluto) in ecliptic axes of date, at T Julian centuries from JD 2415020.0,
// as the chart computation forms them (correction groups included).
struct OrbitVectors {
  float x = 0, y = 0, z = 0, vx = 0, vy = 0;
};
OrbitVectors HeliocentricOrbit(const NatalCoefficients& table, int body, float T);

// The time measure of a chart: T for a Universal Time date (day 0 h) and hour.
float ChartCenturies(int year, int month, int day, float utHours);

}  // namespace jyx
