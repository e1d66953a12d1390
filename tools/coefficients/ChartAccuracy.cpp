/*
 * Runs the chart computation and Swiss Ephemeris at the same instants and gathers each body's
 * largest and root mean square difference in longitude, which a second function lays out as text.
 * Index 1 to 11 ties the names, the planet codes, the computed positions and the error arrays
 * together, so their orders must agree.
 */
#include "ChartAccuracy.h"

#include <swephexp.h>

#include <cmath>
#include <cstdio>

#include "calendar/engine/ChartPositions.h"
#include "platform/runtime/Dates.h"

namespace jyx {

namespace {
const char* const kNames[12] = {"",       "Sun",    "Moon",   "Mercury", "Venus",   "Mars",
                                "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "Mean node"};
constexpr int kSwePlanet[12] = {0,          SE_SUN,    SE_MOON,   SE_MERCURY, SE_VENUS, SE_MARS,
                                SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO, SE_MEAN_NODE};

// Takes the short way round the circle: 359.9 against 0.1 gives 359.8, then -0.2.
double angleDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}
}  // namespace

// Needs a positive count; with zero the loop is skipped and the rms becomes 0/0, not a number.
ChartAccuracy MeasureChartAccuracy(const NatalCoefficients& table, int instants) {
  ChartAccuracy out;
  out.instants = instants;
  const long first = platform::DateSerial(1900, 1, 1), last = platform::DateSerial(2050, 12, 31);
  std::array<double, 12> sumSquares{};
  for (int k = 0; k < instants; ++k) {
    // Evenly spread days; the minute of the day wanders with a fixed stride.
    const long serial = first + (long)((double)(last - first) * (k + 0.5) / instants);
    const platform::DateParts date = platform::FromSerial(serial);
    // 617 and 1440 share no factor, so 1440 successive instants hit every minute of the day once.
    const int minuteOfDay = (int)((k * 617L) % 1440);
    const int hour = minuteOfDay / 60, minute = minuteOfDay % 60;

    ChartInputs in;
    in.ChartYear = (float)date.year;
    in.ChartMonth = (float)date.month;
    in.ChartDay = (float)date.day;
    in.ChartAmPm = hour < 12 ? "AM" : "PM";
    // The time goes in as dial hours with minutes as hundredths: 13:05 becomes 1.05 PM, while
    // 00:30 stays 0.30 AM.
    const int dialHour = hour < 12 ? hour : (hour == 12 ? 12 : hour - 12);
    in.ChartTime = (float)(dialHour + minute / 100.0);
    in.ChartZone = 0;
    PositionArray result{};
    std::string markers;
    ComputeChartPositions(table, in, result, markers);

    const double jd = swe_julday(date.year, date.month, date.day, hour + minute / 60.0, SE_GREG_CAL);
    for (int p = 1; p <= 11; ++p) {
      double x[6];
      char err[256];
      swe_calc_ut(jd, kSwePlanet[p], SEFLG_MOSEPH, x, err);
      const double d = std::fabs(angleDifference(result[p], x[0]));
      sumSquares[p] += d * d;
      // Strictly greater, so the earliest of equal errors keeps its instant.
      if (d > out.maxError[p]) {
        out.maxError[p] = d;
        char when[64];
        std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d UT", date.year, date.month, date.day, hour, minute);
        out.worstInstant[p] = when;
      }
    }
  }
  for (int p = 1; p <= 11; ++p) out.rmsError[p] = std::sqrt(sumSquares[p] / instants);
  return out;
}

std::string FormatChartAccuracy(const ChartAccuracy& a) {
  std::string s;
  char line[160];
  std::snprintf(line, sizeof line, "%d instants 1900-2050, error against Swiss Ephemeris (degrees)\n", a.instants);
  s += line;
  std::snprintf(line, sizeof line, "%-10s %9s %9s   %s\n", "", "max", "rms", "worst at");
  s += line;
  for (int p = 1; p <= 11; ++p) {
    // Angles here are already in degrees, printed to four decimals.
    std::snprintf(line, sizeof line, "%-10s %9.4f %9.4f   %s\n", kNames[p], a.maxError[p], a.rmsError[p],
                  a.worstInstant[p].c_str());
    s += line;
  }
  return s;
}

}  // namespace jyx
