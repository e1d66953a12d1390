// Turns a person's birth fields into the inputs of the chart computation and
// computes the natal chart: birth time known or not, the clock time, the
// daylight-saving step (which may move the date back a day), place and zone.
#pragma once

#include "calendar/engine/EngineState.h"

namespace jyx {

// Computes the natal chart of `person` into NatalResult, ChartMarkers and
// NatalText, sets BirthDataKnown, and copies elements 1..11 into
// NatalPositions. An empty Min or "0" becomes "00" in `person`. Returns
// false, the chart refused (every position 0, every mark blank, NatalUsable
// 0), when the birth data cannot be used (NatalFault tells why,
// NatalInputFault) or no coefficient table is loaded (NatalFault None: the
// person's data are not at fault).
bool ComputeNatalPositions(EngineState& s, BirthFields& person);

// The natal chart refused for `fault` (None: for want of the coefficient
// table): every position 0, every mark blank, NatalUsable 0 and NatalFault
// the fault.
void RefuseNatalChart(EngineState& s, BirthDataFault fault);

// The one test of usable birth data, which every window that shows or
// picks a person goes by: the birth fields as BirthFieldsFault reads them,
// then the chart itself, which the engine must be able to place (with the
// coefficient table of `table`; without a loaded table only the fields
// count). None when a chart can be computed from them.
BirthDataFault NatalInputFault(const NatalCoefficients& table, const BirthFields& person);

// The birth fields alone, read as the chart reads them: Year, Monthnumber
// and Day a calendar day (whole numbers, month 1-12, day within the month's
// length); when the birth time and place are known, Hour a whole 1-12, Min
// empty or a whole 0-59, AmPm "AM" or "PM", TZ a number of hours between
// -24 and 24, and Lat and Long a place on the globe ("45N30": one of the
// letters N or S, W or E, in place of the point of a number of degrees, at
// most 90 north or south, 180 west or east). Without them (Country ">...")
// the chart is taken at noon in zone 5 and only the date counts.
BirthDataFault BirthFieldsFault(const BirthFields& person);

// Each birth field on its own, by the rule of BirthFieldsFault: true when
// the chart can read it (Day within its month when Year and Monthnumber
// read, else within 1-31). A record that cannot be used is mended from the
// fields that read.
struct BirthFieldsRead {
  bool Year = true, Monthnumber = true, Day = true;
  bool Hour = true, Min = true, AmPm = true, TZ = true, Lat = true, Long = true;
};
BirthFieldsRead ReadBirthFields(const BirthFields& person);

// The chart date becomes the day before the person's birth date.
void RollBackBirthDate(EngineState& s, const BirthFields& person);

// The chart date becomes the day before the progressed date.
void RollBackDate(EngineState& s);

// Shared by the natal and the progressed charts:

// BirthDataKnown of a person: 0 when the trimmed Country begins with ">".
int BirthDataKnownOf(const BirthFields& person);

// Place and zone of the chart: "45N30" reads 45.30, "S" negative; "75W00"
// reads 75.00, "E" negative; a text without its letters leaves the value as
// it was. Without birth data: 40, 75 and zone 5.
void SetChartPlace(EngineState& s, const BirthFields& person);

// The daylight-saving step on hour h with `dst` hours (1 or 2): sets DstHour,
// AdjustedAmPm and RollBackPending (the time went back over midnight), and
// returns the chart time DstHour "." Min as a number.
float DaylightSavingStep(EngineState& s, float h, int dst, const BirthFields& person);

// The chart time of the clock time `hour`.`minutes` `ampm`; "12" with "AM"
// reads 0.minutes.
float ClockChartTime(const std::string& hour, const std::string& minutes, const std::string& ampm);

// An empty Min or "0" becomes "00".
void NormaliseMinutes(BirthFields& person);

}  // namespace jyx
