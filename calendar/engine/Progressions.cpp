#include "Progressions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calendar/engine/ChartPositions.h"
#include "calendar/engine/NatalInput.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

using platform::Trim;
using platform::Val;

namespace {

void setChartDate(EngineState& s, const platform::DateParts& d) {
  s.Chart.ChartYear = (float)d.year;
  s.Chart.ChartMonth = (float)d.month;
  s.Chart.ChartDay = (float)d.day;
}

}  // namespace

void PrepareBirthTime(EngineState& s, const BirthFields& person) {
  const int dst = platform::ValInt(person.DST);
  if (s.BirthDataKnown == 1 && (dst == 1 || dst == 2)) {
    s.Chart.ChartTime = DaylightSavingStep(s, (float)Val(person.Hour), dst, person);
    // The time went back over midnight: the chart date given becomes the
    // day before it.
    if (s.RollBackPending == 1) StepDateBack(s.Chart.ChartYear, s.Chart.ChartMonth, s.Chart.ChartDay);
    s.RollBackPending = 0;
  }
  if (s.BirthDataKnown == 0) {
    s.Chart.ChartTime = 12;
    s.Chart.ChartAmPm = "PM";
  } else {
    s.Chart.ChartAmPm = s.AdjustedAmPm;
  }
}

void ComputeProgressedPositions(EngineState& s, BirthFields& person, int displayedYear) {
  // 1. Place and zone.
  SetChartPlace(s, person);

  // 2.-3. The progressed date: as many days after the birth date as the age
  // in years (a displayed year before the birth counts like one after it).
  // Texts no int holds count 0; the chart of such a date is refused below.
  auto whole = [](const std::string& t) { return platform::CIntIfHeld(Val(Trim(t))).value_or(0); };
  const int y = whole(person.Year);
  const int mo = whole(person.Monthnumber);
  const int d = whole(person.Day);
  const long age = long(std::min<long long>(std::llabs((long long)displayedYear - y), 10000000LL));
  const platform::DateParts progressed = platform::AddDays({y, mo, d}, age);
  s.ProgressedDay = progressed.day;
  s.ProgressedMonth = progressed.month;
  s.ProgressedYear = progressed.year;

  // 4.-5. The birth clock time.
  NormaliseMinutes(person);
  const int minutes = platform::ValInt(person.Min);
  const std::string padded = minutes >= 10 ? person.Min : "0" + std::to_string(minutes);
  if (s.BirthDataKnown == 1) {
    const std::string text = Trim(person.Hour + "." + padded + " " + person.AmPm);
    const bool midnightHour = text.rfind("12", 0) == 0 && person.AmPm == "AM";
    s.Chart.ChartTime = (float)Val(midnightHour ? "00." + Trim(person.Min) : text);
    s.AdjustedAmPm = person.AmPm;
  }

  // 6. The progressed day.
  setChartDate(s, progressed);
  PrepareBirthTime(s, person);
  ComputeChartPositions(s);
  for (int p = 1; p <= 10; ++p) s.LTPWork[1][p] = s.NatalResult[p];

  // 7. The day after it, stepped back over midnight from itself as the
  // progressed day was.
  setChartDate(s, platform::AddDays(progressed, 1));
  PrepareBirthTime(s, person);
  ComputeChartPositions(s);
  for (int p = 1; p <= 10; ++p) s.LTPWork[2][p] = s.NatalResult[p];

  SpreadProgressedMotion(s);
}

void SpreadProgressedMotion(EngineState& s) {
  // The motion of a month.
  for (int p = 1; p <= 10; ++p) {
    const float D = s.LTPWork[1][p];
    float N = s.LTPWork[2][p];
    const bool marked = p >= 3 && s.ChartMarkers.size() >= (size_t)p && s.ChartMarkers[p - 1] == 'R';
    s.ProgressedRetrograde[p] = 0;
    if (N > D && D < 20 && N > 340 && p >= 3) {
      // Backwards through 0 degrees within the day.
      N -= 360;
      s.LTPWork[2][p] = N;
      s.ProgressedRetrograde[p] = 1;
      s.ProgressionStep[p] = std::fabs(N - D) / 12;
    } else if (N > D) {
      s.ProgressionStep[p] = (N - D) / 12;
    } else if (N < D) {
      if (marked) s.ProgressedRetrograde[p] = 1;
      if (D > 340 && N < 20) {
        // Forwards through 0 degrees within the day.
        N += 360;
        s.LTPWork[2][p] = N;
      }
      s.ProgressionStep[p] = std::fabs(N - D) / 12;
    } else {
      s.ProgressionStep[p] = 0;
    }
  }

  // The twelve months.
  for (int m = 1; m <= 12; ++m)
    for (int p = 1; p <= 10; ++p) {
      const float D = s.LTPWork[1][p];
      const float step = s.ProgressionStep[p] * (float)(m - 1);
      s.MonthLongitudes[p][m] = s.ProgressedRetrograde[p] == 1 ? D - step : D + step;
    }
}

}  // namespace jyx
