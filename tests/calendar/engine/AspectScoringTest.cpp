/*
 * Checks how found aspects turn into scores and how scores turn into colour classes. The scoring
 * tests fill an EngineState by hand through withFound, so no search runs, then call one scoring
 * function and read the score grids, whose last index is 1 for favourable and 2 for challenging.
 * Category, day and month come from the state and must be set before the call. The class tests
 * need no state and pass scores straight in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calendar/engine/AspectScoring.h"

using namespace jyx;

namespace {

struct Found {
  int T, kind, N;
  float orb;
};

// An engine whose found list holds `entries` and whose codes count every
// moving planet against every natal planet of `natal` (codes TTNN, TT 1..10).
EngineState withFound(const std::vector<Found>& entries, int natal, int cat = 1) {
  EngineState s;
  s.RatingCategory = cat;
  s.WorkDay = 9;
  s.WorkMonth = 4;
  s.CategoryCodeCount = 10;
  for (int t = 1; t <= 10; ++t) {
    // Four digits and the closing null fill the five bytes exactly: t = 10 with natal = 5 gives
    // 1005.
    char code[5];
    std::snprintf(code, sizeof code, "%02d%02d", t, natal);
    s.CategoryCodes[t] = code;
  }
  int e = 0;
  for (const Found& f : entries) {
    ++e;
    s.Found.FoundTransitPlanet[e] = f.T;
    s.Found.FoundAspectKind[e] = f.kind;
    s.Found.FoundNatalPlanet[e] = f.N;
    s.Found.FoundAspectOrb[e] = f.orb;
    // Each entry gets its own position, 10 for the first and 40 for the fourth, so a kept slot
    // shows which entry it came from.
    s.Found.FoundAspectPosition[e] = 10.0f * e;
  }
  s.Found.FoundAspectCount = e;
  return s;
}

}  // namespace

// A weight falls as the orb grows: a trine gives 4 - o, so Jupiter's trine at 0.5 gives 3.5, and
// his extra of 3 - o adds 2.5. One aspect per case keeps a wrong weight from hiding behind
// another.
TEST(ScoreDayAspects, WeightsBonusesAndJupiter) {
  struct Case {
    Found f;
    int favourable, challenging;
    const char* what;
  } cases[] = {
      {{Mars, Conjunction, Sun, 1.0f}, 0, 4, "Mars conjunct the Sun counts against"},
      {{Jupiter, Conjunction, Mars, 1.0f}, 0, 6, "Jupiter on Mars: 5 - o and 2, no Jupiter extra"},
      {{Jupiter, Trine, Sun, 0.5f}, 6, 0, "Jupiter trine: 3.5 + 2.5"},
      {{Sun, Opposition, Sun, 0.0f}, 0, 10, "Sun opposite Sun: 6 + 2 + 2"},
      {{Sun, Conjunction, Sun, 0.0f}, 8, 0, "Sun on Sun: 5 + 3"},
      {{Moon, Conjunction, Saturn, 1.0f}, 7, 0, "Moon on Saturn: 4 + 3"},
      {{Moon, Square, Saturn, 0.0f}, 0, 6, "Moon square Saturn: 4 + 1.5 = 5.5, to even 6"},
      {{Mars, Square, Mars, 0.0f}, 0, 9, "Mars square Mars: 4 twice and 1"},
      {{Mars, Opposition, Venus, 1.0f}, 0, 9, "Mars opposite: 5 and 4"},
      {{Venus, Sextile, Venus, 0.0f}, 4, 0, "sextile with the pair bonus"},
      {{Mercury, Trine, Sun, 2.0f}, 2, 0, "plain trine"},
      {{Jupiter, Square, Sun, 1.0f}, 0, 5, "Jupiter square: 3 and 2"},
  };
  for (const Case& c : cases) {
    EngineState s = withFound({c.f}, c.f.N);
    ScoreDayAspects(s);
    EXPECT_EQ(s.DayScores(1, 9, 1), c.favourable) << c.what;
    EXPECT_EQ(s.DayScores(1, 9, 2), c.challenging) << c.what;
  }
}

TEST(ScoreDayAspects, HalvesRoundToEvenAndThreeAspectsAtMost) {
  // 6.5 rounds to 6 (class 2), 7.5 to 8 (class 1).
  EngineState a = withFound({{Venus, Trine, Sun, 1.5f}, {Mercury, Sextile, Sun, 1.0f}, {Mercury, Sextile, Sun, 1.0f}}, 1);
  ScoreDayAspects(a);  // 2.5 + 2 + 2 = 6.5
  // Rounding halves up would give 7 here, and 7 is class 1, so the rounding mode decides the
  // colour.
  EXPECT_EQ(a.DayScores(1, 9, 1), 6);
  EXPECT_EQ(DayClass(6, 0), 2);
  EngineState b = withFound({{Venus, Trine, Sun, 0.5f}, {Mercury, Sextile, Sun, 1.0f}, {Mercury, Sextile, Sun, 1.0f}}, 1);
  ScoreDayAspects(b);  // 3.5 + 2 + 2 = 7.5
  EXPECT_EQ(b.DayScores(1, 9, 1), 8);
  EXPECT_EQ(DayClass(8, 0), 1);

  // Four matches: the fourth (a Moon aspect) is neither kept nor weighed;
  // entries of other natal planets do not count for the category.
  EngineState s = withFound({{Jupiter, Sextile, Sun, 1.0f},
                             {Mars, Trine, Moon, 0.0f},
                             {Mars, Square, Sun, 0.0f},
                             {Venus, Trine, Sun, 2.0f},
                             {Moon, Opposition, Sun, 0.0f}},
                            Sun);
  // Entry 2 is on the natal Moon and drops out, so the three slots hold entries 1, 3 and 4. The
  // Moon's opposition, if weighed, would push the challenging score above 8.
  ScoreDayAspects(s);
  EXPECT_EQ(s.DayScores(1, 9, 1), 4 + 2);  // Jupiter's sextile with its extra, Venus's trine
  EXPECT_EQ(s.DayScores(1, 9, 2), 8);
  for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(s.DailyAspects(1, 9, slot, 6), 3.0f);
  // Fields 1 to 5 of a slot are moving planet, kind, natal planet, orb and position; field 6
  // repeats the number kept.
  EXPECT_EQ(s.DailyAspects(1, 9, 2, 1), (float)Mars);
  EXPECT_EQ(s.DailyAspects(1, 9, 2, 2), (float)Square);
  EXPECT_EQ(s.DailyAspects(1, 9, 2, 3), (float)Sun);
  EXPECT_EQ(s.DailyAspects(1, 9, 3, 4), 2.0f);
  EXPECT_EQ(s.DailyAspects(1, 9, 3, 5), 40.0f);

  // Nothing found: 0 kept, scores 0.
  EngineState none = withFound({}, Sun);
  ScoreDayAspects(none);
  EXPECT_EQ(none.DailyAspects(1, 9, 1, 6), 0.0f);
  EXPECT_EQ(none.DayScores(1, 9, 1), 0);
}

TEST(ScoreMonthAspects, TransitAndProgressionWeights) {
  // Long-term transits: only Saturn .. Pluto count; a conjunction is
  // favourable from Neptune only; hard aspects to Mars weigh one more.
  EngineState t = withFound({{Sun, Trine, Mars, 0.0f},
                             {Neptune, Conjunction, Mars, 1.0f},
                             {Pluto, Conjunction, Mars, 2.5f},
                             {Saturn, Square, Mars, 1.0f}},
                            Mars, 5);
  ScoreLTTMonthAspects(t);
  EXPECT_FLOAT_EQ(t.LTTScores(5, 4, 1), 2.0f);
  // Pluto's conjunction gives 3 - 2.5 = 0.5; Saturn's square gives 3 - 1 = 2 and 1 more for natal
  // Mars.
  EXPECT_FLOAT_EQ(t.LTTScores(5, 4, 2), 0.5f + 2.0f + 1.0f);
  EXPECT_EQ(t.LTTAspects(5, 4, 1, 1), (float)Neptune);

  // Progressions: a conjunction to natal Mars is challenging; an orb beyond
  // 3 degrees weighs |3 - o|.
  EngineState p = withFound({{Moon, Trine, Mars, 4.5f}, {Sun, Conjunction, Mars, 1.0f}}, Mars, 5);
  ScoreLTPMonthAspects(p);
  // 3 - 4.5 is -1.5; the absolute value keeps a wide trine from lowering the score.
  EXPECT_FLOAT_EQ(p.LTPScores(5, 4, 1), 1.5f);
  EXPECT_FLOAT_EQ(p.LTPScores(5, 4, 2), 2.0f);
  EngineState q = withFound({{Venus, Conjunction, Sun, 0.5f}, {Mars, Opposition, Sun, 2.0f}}, Sun, 1);
  ScoreLTPMonthAspects(q);
  EXPECT_FLOAT_EQ(q.LTPScores(1, 4, 1), 2.5f);
  EXPECT_FLOAT_EQ(q.LTPScores(1, 4, 2), 1.0f);
}

TEST(ColourClasses, DayAndMonthRules) {
  struct DayCase {
    int f, c, cls;
  } days[] = {{7, 0, 1}, {6, 0, 2}, {4, 0, 2}, {3, 0, 3}, {2, 0, 3}, {1, 0, 4}, {0, 1, 4},
              {0, 2, 5}, {0, 3, 5}, {0, 4, 6}, {0, 6, 6}, {0, 7, 7}, {3, 12, 7}, {4, 5, 4}};
  // The cases fit a class taken from the difference of the scores: 3 against 12 is 9 challenging,
  // class 7, while 4 against 5 differs by 1 and stays neutral, class 4.
  for (const DayCase& d : days) EXPECT_EQ(DayClass(d.f, d.c), d.cls) << d.f << " " << d.c;

  struct MonthCase {
    float f, c;
    int cls;
  } months[] = {{0.3f, 0, 4}, {0.31f, 0, 3}, {0, 0.3f, 4}, {0, 0.31f, 5}, {1, 0, 3},    {1.01f, 0, 2},
                {2, 0, 2},    {2.01f, 0, 1}, {0, 1, 5},    {0, 2, 6},     {0, 2.01f, 7}, {1.5f, 1.5f, 4}};
  // The limits 0.3, 1 and 2 belong to the milder class, so 0.3 is still neutral and 0.31 is not.
  for (const MonthCase& m : months) EXPECT_EQ(MonthClass(m.f, m.c), m.cls) << m.f << " " << m.c;
}

TEST(ColourClasses, SplitHalvesOfANeutralBox) {
  struct DayCase {
    int f, c, fav, chal;
  } days[] = {{0, 0, 0, 0}, {2, 3, 3, 5}, {4, 5, 2, 6}, {6, 6, 1, 7}, {1, 0, 3, 0}, {0, 1, 0, 5}};
  for (const DayCase& d : days) {
    // Here each side is classed on its own: 0 gives 0, and growing scores go from 3 to 1 or from 5
    // to 7. The limits are lower than for a whole box: 6 favourable is class 1 here but class 2
    // from DayClass.
    SplitClasses s = DaySplitClasses(d.f, d.c);
    EXPECT_EQ(s.favourable, d.fav) << d.f;
    EXPECT_EQ(s.challenging, d.chal) << d.c;
  }
  struct MonthCase {
    float f, c;
    int fav, chal;
  } months[] = {{0, 0, 0, 0}, {1.5f, 1.5f, 2, 6}, {1, 1, 3, 5}, {2.5f, 2.2f, 1, 7}, {0.2f, 0, 3, 0}};
  for (const MonthCase& m : months) {
    SplitClasses s = MonthSplitClasses(m.f, m.c);
    EXPECT_EQ(s.favourable, m.fav) << m.f;
    EXPECT_EQ(s.challenging, m.chal) << m.c;
  }
}
