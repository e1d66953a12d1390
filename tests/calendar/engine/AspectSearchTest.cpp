/*
 * Checks the searches that turn planet longitudes into found aspects, plus the Moon phase and the
 * choice of a category's codes. A search test writes longitudes in degrees for one day or month
 * into an EngineState, sets WorkDay or WorkMonth to match, runs a search and reads the result
 * through found or pair. A search starts its found list afresh, so the same state can be changed
 * and searched again.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calendar/engine/AspectSearch.h"

using namespace jyx;

namespace {

// Natal planets spread out; the moving planets wait where the tests move one.
EngineState farApart() {
  EngineState s;
  const float natal[11] = {0, 10, 33, 81, 108, 155, 177, 222, 251, 289, 316};
  for (int p = 1; p <= 10; ++p) s.NatalPositions[p] = natal[p];
  // 45 is 35 degrees from the natal Sun and makes no aspect with it, but other natal planets can
  // meet it: 108 is 63 degrees away, the limit of a sextile. Tests on this state should look up a
  // pair rather than count entries.
  for (int p = 1; p <= 10; ++p) s.DayLongitudes[p][1] = 45;
  s.WorkDay = 1;
  return s;
}

struct Entry {
  int T, kind, N;
  float orb;
};

std::vector<Entry> found(const EngineState& s) {
  std::vector<Entry> out;
  for (int e = 1; e <= s.Found.FoundAspectCount; ++e)
    out.push_back({s.Found.FoundTransitPlanet[e], s.Found.FoundAspectKind[e], s.Found.FoundNatalPlanet[e],
                   s.Found.FoundAspectOrb[e]});
  return out;
}

// The entry of one moving-natal pair, if the search found it.
std::optional<Entry> pair(const EngineState& s, int T, int N) {
  for (const Entry& e : found(s))
    if (e.T == T && e.N == N) return e;
  return std::nullopt;
}

std::string rowFor(const std::string& name, int k) {
  // The codes start at column 28, five characters apiece. The name must not be longer than 28,
  // because the unsigned subtraction would wrap.
  std::string row = name + std::string(28 - name.size(), ' ');
  for (int t = 1; t <= 10; ++t) {
    char code[6];
    std::snprintf(code, sizeof code, "%02d%02d ", t, k);
    row += code;
  }
  return row + "-";
}

}  // namespace

// Separations are whole hundredths of a degree from 0 to 18000. 359.5 against 0.5 is 359 degrees
// apart, which folds to 1 degree, or 100; -0.3 against 359.9 is 360.2 apart and must lose a full
// turn first.
TEST(AspectSeparation, FoldsIntoHalfACircle) {
  EXPECT_EQ(AspectSeparation(359.5f, 0.5f), 100);
  EXPECT_EQ(AspectSeparation(0.5f, 359.5f), 100);
  EXPECT_EQ(AspectSeparation(180.0f, 0.0f), 18000);
  EXPECT_EQ(AspectSeparation(360.0f, 0.0f), 0);
  EXPECT_EQ(AspectSeparation(-0.3f, 359.9f), 20);  // a progressed position below 0
  EXPECT_EQ(AspectSeparation(100.004f, 40.0f), 6000);
}

TEST(FindDayAspects, WindowEndsAndKeptOrbs) {
  struct Case {
    float transit;  // Jupiter's longitude against the natal Sun at 10
    int kind;
    float orb;
  } cases[] = {
      {73.00f, Sextile, 3.0f},       // 6300: the end of the sextile window
      {73.01f, 0, 0},                // 6301: nothing
      {190.0f, Opposition, 0.0f},    // exactly 18000
      {9.5f, Conjunction, 0.5f},
      {11.25f, Conjunction, 1.2f},   // distance 125: a final 5 to the even digit
      {11.35f, Conjunction, 1.4f},   // 135
      {127.0f, Trine, 3.0f},
      {97.0f, Square, 3.0f},
  };
  for (const Case& c : cases) {
    EngineState s = farApart();
    s.DayLongitudes[Jupiter][1] = c.transit;
    FindDayAspects(s, 0);
    std::optional<Entry> e = pair(s, Jupiter, Sun);
    if (c.kind == 0) {
      EXPECT_FALSE(e) << c.transit;
      continue;
    }
    ASSERT_TRUE(e) << c.transit;
    EXPECT_EQ(e->kind, c.kind) << c.transit;
    EXPECT_FLOAT_EQ(e->orb, c.orb) << c.transit;
    // Jupiter is searched first and the Sun is the first natal planet, so this pair is entry 1.
    EXPECT_EQ(s.Found.FoundAspectPosition[1], c.transit);
  }
}

// A wide window comes with a reduced orb: 8 degrees from the natal Moon fits only the 900 window
// used without birth data, and is kept as 8 / 3 = 2.7. Mars on natal Mars keeps its full 6.5.
TEST(FindDayAspects, MoonAndMarsOrbs) {
  struct Case {
    int T, N;
    float offset;  // degrees from the natal planet
    int known;
    bool found;
    float orb;
  } cases[] = {
      {Jupiter, Moon, 8.0f, 0, true, 2.7f},  // 900 without birth data, 800 / 3
      {Jupiter, Moon, 8.0f, 1, false, 0},
      {Jupiter, Moon, 2.0f, 1, true, 2.0f},
      {Moon, Sun, 5.0f, 1, true, 2.5f},      // moving Moon: 600, halved
      {Moon, Sun, 6.5f, 1, false, 0},
      {Moon, Sun, 8.0f, 0, true, 2.7f},      // 900, a third
      {Moon, Moon, 8.0f, 0, true, 2.7f},
      {Mars, Mars, 6.5f, 1, true, 6.5f},     // Mars on Mars: conjunction 650
      {Mars, Sun, 6.5f, 1, false, 0},
  };
  for (const Case& c : cases) {
    EngineState s = farApart();
    s.BirthDataKnown = c.known;
    s.DayLongitudes[c.T][1] = s.NatalPositions[c.N] + c.offset;
    FindDayAspects(s, 1);
    std::optional<Entry> e = pair(s, c.T, c.N);
    if (!c.found) {
      EXPECT_FALSE(e) << c.T << " on " << c.N << " +" << c.offset;
      continue;
    }
    ASSERT_TRUE(e) << c.T << " on " << c.N;
    EXPECT_EQ(e->kind, Conjunction);
    EXPECT_FLOAT_EQ(e->orb, c.orb) << c.T << " on " << c.N;
  }
}

TEST(FindDayAspects, SearchOrderMoonSwitchAndFiftyAtMost) {
  EngineState s;
  for (int p = 1; p <= 10; ++p) s.NatalPositions[p] = 100;
  for (int p = 1; p <= 10; ++p) s.DayLongitudes[p][1] = 100;
  s.WorkDay = 1;
  FindDayAspects(s, 1);  // 60 pairs in conjunction
  std::vector<Entry> e = found(s);
  // Six moving planets times ten natal ones make 60, and the list stops at 50. The Moon comes last
  // in the order, so its ten pairs are the ones lost.
  ASSERT_EQ(e.size(), 50u);
  const int order[5] = {Jupiter, Mars, Venus, Sun, Mercury};
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(e[i].T, order[i / 10]);
    EXPECT_EQ(e[i].N, i % 10 + 1);
  }
  FindDayAspects(s, 0);
  EXPECT_EQ(s.Found.FoundAspectCount, 50);
  // With the Moon off, five planets still fill all 50 places, so the count alone proves little. At
  // 130 Jupiter is 30 degrees away and makes no aspect; ten places come free, and a Moon still
  // searched would show up in them.
  s.DayLongitudes[Jupiter][1] = 130;
  FindDayAspects(s, 0);
  for (const Entry& x : found(s)) EXPECT_NE(x.T, Moon);
  EXPECT_EQ(s.Found.FoundAspectCount, 40);
}

TEST(FindLTPMonthAspects, OwnNatalPlaceRules) {
  EngineState s;
  for (int p = 1; p <= 10; ++p) s.NatalPositions[p] = 50;  // all natal planets together
  s.WorkMonth = 3;
  // 400 parks a planet: it is 350 degrees from 50, which folds to 10, beyond even the conjunction
  // window of 9.
  for (int p = 1; p <= 10; ++p) s.ProgressedLongitudes[p][3] = s.MonthLongitudes[p][3] = 400;
  s.ProgressedLongitudes[Mars][3] = 51;
  s.ProgressedLongitudes[Mercury][3] = 50;
  s.ProgressedLongitudes[Sun][3] = 50.5f;
  FindLTPMonthAspectsCal1(s);
  std::vector<Entry> e = found(s);
  // Mars reaches natal Sun .. Venus, then its own place ends its search;
  // Mercury skips only its own place; the Sun keeps its own.
  std::vector<std::pair<int, int>> pairs;
  for (const Entry& x : e) pairs.push_back({x.T, x.N});
  std::vector<std::pair<int, int>> expected;
  for (int n = 1; n <= 4; ++n) expected.push_back({Mars, n});
  for (int n = 1; n <= 10; ++n) expected.push_back({Sun, n});
  for (int n = 1; n <= 10; ++n)
    if (n != Mercury) expected.push_back({Mercury, n});
  EXPECT_EQ(pairs, expected);

  // View 2's boxes: only the rated category's natal planet.
  s.MonthLongitudes[Mars][3] = 51;
  s.MonthLongitudes[Venus][3] = 52;
  s.MonthLongitudes[Moon][3] = 58;
  s.RatingCategory = Mars;
  FindLTPMonthAspectsCal2(s);
  e = found(s);
  ASSERT_EQ(e.size(), 1u);  // progressed Mars on its own place dropped
  EXPECT_EQ(e[0].T, Venus);
  EXPECT_EQ(e[0].N, Mars);
  // The progressed Moon: 900 without birth data and no divisor for a natal
  // planet other than the Moon.
  s.BirthDataKnown = 0;
  FindLTPMonthAspectsCal2(s);
  e = found(s);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[1].T, Moon);
  EXPECT_FLOAT_EQ(e[1].orb, 8.0f);
}

TEST(FindLTTMonthAspects, SlowPlanetsAgainstTheRatedCategory) {
  EngineState s;
  for (int p = 1; p <= 10; ++p) s.NatalPositions[p] = 200;
  s.NatalPositions[Moon] = 100;
  s.WorkMonth = 12;
  for (int p = 1; p <= 10; ++p) s.LTTLongitudes[p][12] = 102;
  s.RatingCategory = Moon;
  FindLTTMonthAspects(s);
  std::vector<Entry> e = found(s);
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].T, Pluto);
  EXPECT_EQ(e[3].T, Saturn);
  EXPECT_FLOAT_EQ(e[0].orb, 2.0f);
  s.BirthDataKnown = 0;
  // 8 degrees needs the wider window used without birth data and is kept as 8 / 3 = 2.7. From the
  // other natal planets at 200, 108 is 92 degrees away, a square, so finding just 4 shows that
  // only the rated planet is searched.
  for (int p = 7; p <= 10; ++p) s.LTTLongitudes[p][12] = 108;
  FindLTTMonthAspects(s);
  e = found(s);
  ASSERT_EQ(e.size(), 4u);
  EXPECT_FLOAT_EQ(e[0].orb, 2.7f);
}

TEST(FindMoonPhase, TwentyDegreesAroundNewAndFullMoon) {
  struct Case {
    float sun, moon;
    int phase;
  } cases[] = {{100, 120, 1}, {100, 120.01f, 0}, {350, 10, 1}, {100, 260, 5}, {100, 259.99f, 0},
               {100, 300, 5}, {100, 300.01f, 0}, {100, 190, 0}};
  for (const Case& c : cases) {
    EngineState s;
    s.WorkDay = 7;
    s.DayLongitudes[Sun][7] = c.sun;
    s.DayLongitudes[Moon][7] = c.moon;
    // The limit of 20 degrees is included on both sides of the full Moon: 260 - 100 = 160 and 300
    // - 100 = 200. The pair 350 and 10 checks the step across 0. Phase 1 is new, 5 is full and 0
    // is neither.
    FindMoonPhase(s);
    EXPECT_EQ(s.MoonPhases[7], c.phase) << c.sun << " " << c.moon;
  }
}

TEST(LoadCategoryCodes, RowByNameOrTheLastRow) {
  const char* names[11] = {"",
                           "Energy Self",
                           "Home Emotions",
                           "Communication Mind",
                           "Pleasure Relationships",
                           "Assertion Action",
                           "Knowledge Enhancement",
                           "Restriction System",
                           "Unusual Alternative",
                           "Ideals Fantasy",
                           "Complicated Profound"};
  std::vector<std::string> rows(11), copy(11);
  for (int k = 1; k <= 10; ++k) rows[k] = rowFor(names[k], k), copy[k] = std::string(" ") + names[k] + " ";
  EngineState s;
  LoadCategoryCodes(s, rows, 0, copy, "  Home Emotions ");
  EXPECT_EQ(s.CategoryCodeCount, 10);
  EXPECT_EQ(s.CategoryCodes[1], "0102");
  EXPECT_EQ(s.CategoryCodes[10], "1002");
  LoadCategoryCodes(s, rows, 0, copy, "");
  EXPECT_EQ(s.CategoryCodes[3], "0310");
  LoadCategoryCodes(s, rows, 0, copy, "home emotions");  // names compare exactly
  // A code ending in 10 comes from row 10, the one used when no name matches.
  EXPECT_EQ(s.CategoryCodes[3], "0310");
  s.RatingCategory = 5;
  LoadCategoryCodes(s, rows, 1, copy, "Home Emotions");
  // With 1 as the third argument RatingCategory picks the row: 0605 is planet 6 from row 5,
  // although the name passed in belongs to row 2.
  EXPECT_EQ(s.CategoryCodes[6], "0605");
}
