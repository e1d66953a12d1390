// Keeps up to three of the found aspects that count for the rated category
// and weighs them into a favourable and a challenging score; the colour
// classes 1 (most favourable) .. 7 (most challenging) follow from the scores.
#pragma once

#include "calendar/engine/EngineState.h"

namespace jyx {

// Score the list of the search just run for RatingCategory and WorkDay or
// WorkMonth into DailyAspects/DayScores, LTTAspects/LTTScores,
// LTPAspects/LTPScores.
void ScoreDayAspects(EngineState& s);
void ScoreLTTMonthAspects(EngineState& s);
void ScoreLTPMonthAspects(EngineState& s);

// Colours of the two halves of a neutral (class 4) box: the class whose
// colour each half takes, 0 where the half keeps the class-4 colour.
struct SplitClasses {
  int favourable = 0;
  int challenging = 0;
};

int DayClass(int favourable, int challenging);
SplitClasses DaySplitClasses(int favourable, int challenging);
int MonthClass(float favourable, float challenging);
SplitClasses MonthSplitClasses(float favourable, float challenging);

}  // namespace jyx
