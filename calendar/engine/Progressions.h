// Day-for-a-year progressions: the planets as they stood as many days after
// the birth as the person is years old in the displayed year, with the
// motion to the day after spread over the twelve months.
#pragma once

#include "calendar/engine/EngineState.h"

namespace jyx {

// Fills ProgressedDay/Month/Year, LTPWork, ProgressionStep,
// ProgressedRetrograde and MonthLongitudes(1..10, 1..12) for `displayedYear`.
// Values of MonthLongitudes may lie above 360 or below 0. An empty Min or
// "0" becomes "00" in `person`.
void ComputeProgressedPositions(EngineState& s, BirthFields& person, int displayedYear);

// From LTPWork rows 1 (the progressed day) and 2 (the day after) and the
// retrograde marks of the second chart: ProgressionStep, ProgressedRetrograde
// and MonthLongitudes. A planet that passes 0 degrees within the day, either
// way, moves by its real motion.
void SpreadProgressedMotion(EngineState& s);

// The birth clock time for a chart of the chart date already set (and, with
// daylight saving, ChartTime, AdjustedAmPm set by the caller): the
// daylight-saving step, which moves the chart date back a day when it goes
// back over midnight; noon without birth data.
void PrepareBirthTime(EngineState& s, const BirthFields& person);

}  // namespace jyx
