// The first stage of every rating pass: which (moving planet, natal planet)
// pairs count for the rated category, and the aspects the moving planets of
// a day or a month make to the natal planets, left in EngineState::Found for
// the scorer that runs next. Angles are whole hundredths of a degree.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "calendar/engine/EngineState.h"

namespace jyx {

// Selects the codes of the category row whose name (the first 28 characters,
// trimmed) equals the wanted name: CategoryNamesCopy(RatingCategory) when
// view2Active is 1, else currentItemCategory; row 10 when none matches.
// `categoryCodeRows` and `categoryNamesCopy` are indexed 1..10.
void LoadCategoryCodes(EngineState& s, std::span<const std::string> categoryCodeRows, int view2Active,
                       std::span<const std::string> categoryNamesCopy, std::string_view currentItemCategory);

// Transiting Jupiter, Mars, Venus, Sun, Mercury (and the Moon when
// moonAspectsOn is 1) of WorkDay against natal planets 1..10.
void FindDayAspects(EngineState& s, int moonAspectsOn);

// Saturn .. Pluto of WorkMonth (LTTLongitudes) against natal RatingCategory.
void FindLTTMonthAspects(EngineState& s);

// Progressed Mars, Venus, Sun, Mercury, Moon of WorkMonth
// (ProgressedLongitudes) against natal planets 1..10.
void FindLTPMonthAspectsCal1(EngineState& s);

// The same from MonthLongitudes against natal RatingCategory only.
void FindLTPMonthAspectsCal2(EngineState& s);

// MoonPhases(WorkDay): 1 within 20 degrees of new moon, 5 of full moon, else 0.
void FindMoonPhase(EngineState& s);

// The separation of two longitudes in hundredths of a degree, 0..18000; -1
// when either is no number (or far beyond any turn), which no aspect takes.
int AspectSeparation(float P, float Q);

}  // namespace jyx
