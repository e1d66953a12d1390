// Turns a person's birth fields into the inputs of the chart computation and
// computes the natal chart: birth time known or not, the clock time, the
// daylight-saving step (which may move the date back a day), place and zone.
#pragma once

#include "calendar/engine/EngineState.h"

namespace jyx {

// Computes the natal chart of `person` into NatalResult, ChartMarkers and
// NatalText, sets BirthDataKnown, and copies elements 1..11 into
// NatalPositions. An empty Min or "0" becomes "00" in `person`. Returns
// false when no coefficient table is loaded or the birth date cannot be
// placed (see ComputeChartPositions); NatalUsable is 0 in the second case.
bool ComputeNatalPositions(EngineState& s, BirthFields& person);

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
