#include "NatalInput.h"

#include <cmath>
#include <memory>
#include <optional>

#include "calendar/engine/ChartPositions.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

using platform::Trim;
using platform::Val;

namespace {

// A text with `letter` replaced by a decimal point.
std::string numberAroundText(const std::string& text, char letter) {
  std::string t = text;
  for (char& c : t)
    if (c == letter) c = '.';
  return t;
}

// The number of a text with `letter` replaced by a decimal point.
float numberAround(const std::string& text, char letter) { return (float)Val(numberAroundText(text, letter)); }

// The day before (year, month, day) into the chart date.
void chartDayBefore(EngineState& s, float year, float month, float day) {
  s.Chart.ChartYear = year;
  s.Chart.ChartMonth = month;
  s.Chart.ChartDay = day;
  StepDateBack(s.Chart.ChartYear, s.Chart.ChartMonth, s.Chart.ChartDay);
}

// The number a field holds, as the chart reads it (its leading number),
// when it is whole and an int holds it.
std::optional<int> wholeNumber(const std::string& text) {
  const std::optional<double> v = platform::ValIfNumber(text);
  if (!v || std::floor(*v) != *v) return std::nullopt;
  return platform::FixIfHeld(*v);
}

// Whether a coordinate reads as SetChartPlace reads it: exactly one of its
// two hemisphere letters, standing for the point of a number of degrees
// from 0 to `most`. A text without its letter would leave the chart at the
// place of the chart computed before.
bool placeDegrees(const std::string& text, char one, char other, double most) {
  const bool hasOne = text.find(one) != std::string::npos, hasOther = text.find(other) != std::string::npos;
  if (hasOne == hasOther) return false;
  const std::optional<double> v = platform::ValIfNumber(numberAroundText(text, hasOne ? one : other));
  return v && *v >= 0 && *v <= most;
}

// The chart inputs of `person`: whether the birth time and place are known,
// the date, the clock time less daylight saving (which may move the date
// back a day), the place and the zone.
void prepareNatalChart(EngineState& s, BirthFields& person) {
  s.BirthDataKnown = BirthDataKnownOf(person);
  s.Chart.ChartYear = (float)Val(person.Year);
  s.Chart.ChartMonth = (float)Val(person.Monthnumber);
  s.Chart.ChartDay = (float)Val(person.Day);
  NormaliseMinutes(person);

  if (s.BirthDataKnown == 1) {
    s.Chart.ChartTime = ClockChartTime(person.Hour, person.Min, person.AmPm);
    s.AdjustedAmPm = person.AmPm;
    // Only one and two hours of daylight saving exist; other values are
    // taken as none.
    const int dst = platform::ValInt(person.DST);
    if (dst == 1 || dst == 2) {
      s.Chart.ChartTime = DaylightSavingStep(s, (float)Val(person.Hour), dst, person);
      if (s.RollBackPending == 1) RollBackBirthDate(s, person);
      s.RollBackPending = 0;
    }
    s.Chart.ChartAmPm = s.AdjustedAmPm;
  } else {
    s.Chart.ChartTime = 12;
    s.Chart.ChartAmPm = "PM";
  }
  SetChartPlace(s, person);
}

}  // namespace

int BirthDataKnownOf(const BirthFields& person) {
  std::string country = Trim(person.Country);
  return !country.empty() && country[0] == '>' ? 0 : 1;
}

void NormaliseMinutes(BirthFields& person) {
  if (person.Min.empty() || person.Min == "0") person.Min = "00";
}

void SetChartPlace(EngineState& s, const BirthFields& person) {
  if (s.BirthDataKnown == 0) {
    s.Chart.ChartLatitude = 40;
    s.Chart.ChartLongitude = 75;
    s.Chart.ChartZone = 5;
    return;
  }
  if (person.Lat.find('N') != std::string::npos) s.Chart.ChartLatitude = numberAround(person.Lat, 'N');
  if (person.Lat.find('S') != std::string::npos) s.Chart.ChartLatitude = -numberAround(person.Lat, 'S');
  if (person.Long.find('W') != std::string::npos) s.Chart.ChartLongitude = numberAround(person.Long, 'W');
  if (person.Long.find('E') != std::string::npos) s.Chart.ChartLongitude = -numberAround(person.Long, 'E');
  s.Chart.ChartZone = (float)Val(person.TZ);
}

float ClockChartTime(const std::string& hour, const std::string& minutes, const std::string& ampm) {
  std::string text = Trim(hour + "." + minutes + " " + ampm);
  if (text.rfind("12", 0) == 0 && ampm == "AM") return (float)Val("00." + Trim(minutes));
  return (float)Val(text);
}

float DaylightSavingStep(EngineState& s, float h, int dst, const BirthFields& person) {
  s.RollBackPending = 0;
  bool flip = false;
  if (dst == 1) {
    flip = h == 12;
    s.DstHour = flip ? 11 : h - 1;
  } else {
    flip = h == 12 || h == 1;
    s.DstHour = h == 12 ? 10 : (h == 1 ? 11 : h - 2);
  }
  if (flip) {
    const std::string upper = platform::UpperCase(person.AmPm);
    if (upper == "PM") {
      s.AdjustedAmPm = "AM";  // the noon hour goes back into the morning
    } else if (upper == "AM") {
      s.AdjustedAmPm = "PM";  // the midnight hour goes back into the evening before
      s.RollBackPending = 1;
    }
  }
  return ClockChartTime(Trim(platform::StrSingle(s.DstHour)), person.Min, person.AmPm);
}

bool ComputeNatalPositions(EngineState& s, BirthFields& person) {
  prepareNatalChart(s, person);
  if (const BirthDataFault fault = BirthFieldsFault(person); fault != BirthDataFault::None) {
    RefuseNatalChart(s, fault);
    return false;
  }
  // Without the coefficient table there is no chart to rate against (never
  // one of planets at 0 degrees); the birth data are not held against the
  // person.
  if (!s.Coefficients.loaded) {
    RefuseNatalChart(s, BirthDataFault::None);
    return false;
  }
  // Refused by the engine: a date it cannot place.
  if (!ComputeChartPositions(s)) {
    RefuseNatalChart(s, BirthDataFault::Date);
    return false;
  }
  s.NatalFault = BirthDataFault::None;
  s.NatalUsable = 1;
  s.NatalText = s.ChartMarkers;
  for (int p = 1; p <= 11; ++p) s.NatalPositions[p] = s.NatalResult[p];
  return true;
}

void RefuseNatalChart(EngineState& s, BirthDataFault fault) {
  // No positions and no marks.
  s.NatalResult.fill(0);
  s.ChartMarkers = "R" + std::string(kOrbitBodies, ' ');
  s.NatalFault = fault;
  s.NatalUsable = 0;
  s.NatalText = s.ChartMarkers;
  for (int p = 1; p <= 11; ++p) s.NatalPositions[p] = s.NatalResult[p];
}

BirthFieldsRead ReadBirthFields(const BirthFields& person) {
  BirthFieldsRead r;
  const auto year = wholeNumber(person.Year), month = wholeNumber(person.Monthnumber), day = wholeNumber(person.Day);
  r.Year = year.has_value();
  r.Monthnumber = month && *month >= 1 && *month <= 12;
  r.Day = day && *day >= 1 && *day <= (r.Year && r.Monthnumber ? platform::DaysInMonth(*year, *month) : 31);
  const auto hour = wholeNumber(person.Hour);
  r.Hour = hour && *hour >= 1 && *hour <= 12;
  const std::string minText = person.Min.empty() || person.Min == "0" ? std::string("00") : person.Min;
  const auto minutes = wholeNumber(minText);
  r.Min = minutes && *minutes >= 0 && *minutes <= 59;
  r.AmPm = person.AmPm == "AM" || person.AmPm == "PM";
  const std::optional<double> zone = platform::ValIfNumber(person.TZ);
  r.TZ = zone && std::fabs(*zone) <= 24;
  r.Lat = placeDegrees(person.Lat, 'N', 'S', 90);
  r.Long = placeDegrees(person.Long, 'W', 'E', 180);
  return r;
}

BirthDataFault BirthFieldsFault(const BirthFields& person) {
  const BirthFieldsRead r = ReadBirthFields(person);
  if (!r.Year || !r.Monthnumber || !r.Day) return BirthDataFault::Date;
  // Without a birth time and place the chart is taken at noon in zone 5.
  if (BirthDataKnownOf(person) == 0) return BirthDataFault::None;
  if (!r.Hour || !r.Min || !r.AmPm) return BirthDataFault::Time;
  if (!r.TZ) return BirthDataFault::Zone;
  if (!r.Lat || !r.Long) return BirthDataFault::Place;
  return BirthDataFault::None;
}

BirthDataFault NatalInputFault(const NatalCoefficients& table, const BirthFields& person) {
  if (const BirthDataFault fault = BirthFieldsFault(person); fault != BirthDataFault::None) return fault;
  // The chart itself, computed in a work state of its own.
  auto work = std::make_unique<EngineState>();
  work->Coefficients = table;
  BirthFields copy = person;
  ComputeNatalPositions(*work, copy);
  return work->NatalFault;
}

void RollBackBirthDate(EngineState& s, const BirthFields& person) {
  chartDayBefore(s, (float)Val(person.Year), (float)Val(person.Monthnumber), (float)Val(person.Day));
}

void RollBackDate(EngineState& s) {
  chartDayBefore(s, (float)s.ProgressedYear, (float)s.ProgressedMonth, (float)s.ProgressedDay);
}

}  // namespace jyx
