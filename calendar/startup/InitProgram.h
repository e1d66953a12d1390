// The start-up initialiser: once per run, after the preferences are read,
// it fills everything the windows and the engine take for granted: today's
// texts, colour, aspect, picture and word tables, the ephemeris range and
// key, the start-up pictures, the item lists file, the natal data table and
// the F1 help and Astro View switches. It advances the splash's progress
// strip 28 times on the way.
#pragma once

#include "calendar/startup/Program.h"

namespace jyx {

inline constexpr int kInitProgramSteps = 28;

// TodayMonthText and TodayYearText from today's date components ("3" and
// "2026" on 5 March 2026), TodayShown 0.
void setTodayTexts(CalendarDate& date);

// The range file Eph-Range.qzv as the ephemeris pack left it (values not
// read stay 0).
EphemerisRange readEphemerisRangeFile();

// The natal data resource, written to its scratch copy ED-Natal-Coded.qzv,
// read whole and deleted again, loaded into the coefficient table (which a
// missing or unusable table leaves as it was).
CoefficientLoad loadNatalData(NatalCoefficients& table);

// The own and pack pictures of the start-up, with their progress steps.
void loadStartupPictures(Program& program);

void InitProgram(Program& program);

}  // namespace jyx
