// The start-up initialiser: once per run, after the preferences are read,
// it fills everything the windows and the engine take for granted: today's
// texts, colour, aspect, picture and word tables, the ephemeris range and
// key, the start-up pictures, the item lists file, the natal data table and
// the F1 help and Astro View switches. It advances the splash's progress
// strip 28 times on the way.
#pragma once

#include <optional>
#include <string>

#include "calendar/startup/Program.h"

namespace jyx {

inline constexpr int kInitProgramSteps = 28;

// TodayMonthText and TodayYearText from today's date components ("3" and
// "2026" on 5 March 2026), TodayShown 0.
void setTodayTexts(CalendarDate& date);

// The range file Eph-Range.qzv as the ephemeris pack left it (values not
// read stay 0).
EphemerisRange readEphemerisRangeFile();

// The scratch copy of the natal data table in the program folder.
inline constexpr std::string_view kNatalDataScratch = "ED-Natal-Coded.qzv";

// The natal data resource, written to its scratch copy ED-Natal-Coded.qzv,
// read whole and deleted again, loaded into the coefficient table (which a
// missing or unusable table leaves as it was). A folder, a pipe, a socket or
// a device in the scratch copy's place is not written, read or removed: it
// is left as it stands. A scratch copy that could not be made for any other
// cause (its path too long, the disk full) is reported to the store as a
// file that could not be saved. How it went: the table loaded, or the step
// that failed and why.
NatalTableLoad loadNatalData(NatalCoefficients& table);

// What the start tells when the natal data table could not be loaded (no
// chart can be computed, so the calendar is shown without ratings): the
// place of its scratch copy, and what stands there when something other
// than a file does (the store tells any other cause with the start's files).
// Nothing when it loaded, or when the cause is the read-only program folder
// the start has already named.
std::optional<std::string> NatalTableProblemMessage(const NatalTableLoad& load);

// The own and pack pictures of the start-up, with their progress steps.
void loadStartupPictures(Program& program);

void InitProgram(Program& program);

}  // namespace jyx
