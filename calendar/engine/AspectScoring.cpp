/*
 * Turns the aspect list left by a search into scores, and scores into colour classes. The three
 * scorers share one matching routine and differ in the codes they accept, the moving planets they
 * skip and the weights they apply. They work through EngineState, so the category codes and the
 * matching search must be in place for the current category and day or month before a scorer runs.
 * The class functions hold no state and take the finished scores as plain numbers.
 */
#include "AspectScoring.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {

// Running sums of one scoring, each update rounded to single precision.
struct Sums {
  float F = 0;
  float C = 0;
};

// Order matters: the pair 2, 7 matches moving 2 to natal 7, not the reverse.
bool isPair(int T, int N, std::initializer_list<std::pair<int, int>> pairs) {
  for (auto [t, n] : pairs)
    if (t == T && n == N) return true;
  return false;
}

// The orb o is in degrees, so a closer aspect weighs more: a sextile adds 2 at orb 1 and nothing
// at orb 3.
void weighDay(int T, int kind, int N, float o, Sums& s) {
  const bool mars = T == Mars || N == Mars;
  switch (kind) {
    case Conjunction:
      if (mars) s.C += 5 - o;
      else s.F += 5 - o;
      break;
    case Sextile:
      s.F += 3 - o;
      break;
    case Square:
      s.C += 4 - o;
      // Only a moving Mars doubles the square; at orb 1 it adds 3 twice, 6 in all. Natal Mars gets
      // the single weight.
      if (T == Mars) s.C += 4 - o;
      break;
    case Trine:
      s.F += 4 - o;
      break;
    case Opposition:
      s.C += 6 - o;
      if (T == Sun) s.C += 2;
      if (T == Mars) s.C += 5 - o;
      break;
  }
  // Bonuses of particular pairs.
  const auto samePlanets = {std::pair{1, 1}, std::pair{2, 7}, std::pair{4, 4}, std::pair{5, 5}};
  switch (kind) {
    case Conjunction:
      if (!mars && isPair(T, N, {{1, 1}, {2, 7}, {4, 4}})) s.F += 3;
      if (mars && isPair(T, N, {{6, 5}})) s.C += 2;
      break;
    case Square:
      if (isPair(T, N, {{1, 1}, {3, 3}, {4, 4}, {5, 5}})) s.C += 1;
      if (isPair(T, N, {{2, 7}})) s.C += 1.5f;
      break;
    case Opposition:
      if (isPair(T, N, {{1, 1}, {2, 7}, {3, 3}, {4, 4}, {5, 5}})) s.C += 2;
      break;
    case Sextile:
      if (isPair(T, N, samePlanets)) s.F += 1;
      break;
    case Trine:
      if (isPair(T, N, samePlanets)) s.F += 2;
      break;
  }
  // Jupiter adds its own weight.
  if (T == Jupiter) {
    // This comes on top of the weight above: a Jupiter trine at orb 1 adds 3 there and 2 here. The
    // conjunction with natal Mars is left out because it was already weighed as challenging.
    if (kind == Square || kind == Opposition) s.C += 3 - o;
    if (kind == Sextile || kind == Trine) s.F += 3 - o;
    if (kind == Conjunction && N != Mars) s.F += 3 - o;
  }
}

// Matching common to the three scorers: each entry counts once for every
// code (TTNN) of codes first..last that names its moving and natal planet;
// the first three counts are kept in slots 1..3 and weighed.
template <int Cells, typename Skip, typename Weigh>
void keepAndWeigh(EngineState& s, AspectGrid<Cells>& grid, int cell, int firstCode, int lastCode, const Skip& skip,
                  const Weigh& weigh, Sums& sums) {
  const FoundAspectList& f = s.Found;
  const int cat = s.RatingCategory;
  int count = 0;
  for (int e = 1; e <= f.FoundAspectCount; ++e) {
    const int T = f.FoundTransitPlanet[e], N = f.FoundNatalPlanet[e];
    if (skip(T)) continue;
    for (int a = firstCode; a <= lastCode; ++a) {
      const std::string& code = s.CategoryCodes[a];
      if (platform::ValInt(code.substr(0, 2)) != T || platform::ValInt(code.size() > 2 ? code.substr(2, 2) : "") != N)
        continue;
      // The first three matches in search order win, not the closest. Later matches are neither
      // stored nor weighed, and count goes back to 3 so that it stays a valid slot number.
      if (++count == 4) {
        count = 3;
        break;
      }
      grid(cat, cell, count, 1) = (float)T;
      grid(cat, cell, count, 2) = (float)f.FoundAspectKind[e];
      grid(cat, cell, count, 3) = (float)N;
      grid(cat, cell, count, 4) = f.FoundAspectOrb[e];
      grid(cat, cell, count, 5) = f.FoundAspectPosition[e];
      weigh(T, f.FoundAspectKind[e], N, f.FoundAspectOrb[e], sums);
    }
  }
  // Every slot carries the count, even when it is 0. Slots above the count are not cleared here,
  // so their other fields may be left from an earlier pass.
  for (int slot = 1; slot <= 3; ++slot) grid(cat, cell, slot, 6) = (float)count;
}

}  // namespace

void ScoreDayAspects(EngineState& s) {
  Sums sums;
  keepAndWeigh(
      s, s.DailyAspects, s.WorkDay, 1, s.CategoryCodeCount, [](int T) { return T >= Saturn; }, weighDay, sums);
  // Rounding waits until the whole sum is made, and halves go to the even number: 2.5 becomes 2,
  // 3.5 becomes 4.
  s.DayScores(s.RatingCategory, s.WorkDay, 1) = (int)platform::RoundHalfEven(sums.F);
  s.DayScores(s.RatingCategory, s.WorkDay, 2) = (int)platform::RoundHalfEven(sums.C);
}

// Month weights: w = |3 - o|; hard aspects to natal Mars weigh one more.
static void weighMonth(int kind, int N, float o, bool favourableConjunction, Sums& m) {
  // At orb 1 the weight is 2, and a square to natal Mars then adds 3.
  const float w = std::fabs(3 - o);
  if (kind == Conjunction) {
    if (favourableConjunction) m.F += w;
    else m.C += w;
  } else if (kind == Sextile || kind == Trine) {
    m.F += w;
  } else {
    m.C += w;
    if (N == Mars) m.C += 1;
  }
}

void ScoreLTTMonthAspects(EngineState& s) {
  Sums sums;
  // A transit conjunction is challenging but from Neptune.
  auto weigh = [](int T, int kind, int N, float o, Sums& m) { weighMonth(kind, N, o, T == Neptune, m); };
  // Only codes 7 to 10 count here, cut to those loaded: with eight codes, 7 and 8 are tried; with
  // six or fewer nothing matches and both scores are 0.
  keepAndWeigh(
      s, s.LTTAspects, s.WorkMonth, 7, std::min(10, s.CategoryCodeCount), [](int T) { return T < Saturn; }, weigh,
      sums);
  s.LTTScores(s.RatingCategory, s.WorkMonth, 1) = sums.F;
  s.LTTScores(s.RatingCategory, s.WorkMonth, 2) = sums.C;
}

void ScoreLTPMonthAspects(EngineState& s) {
  Sums sums;
  // A progressed conjunction is favourable but to natal Mars.
  auto weigh = [](int, int kind, int N, float o, Sums& m) { weighMonth(kind, N, o, N != Mars, m); };
  keepAndWeigh(
      s, s.LTPAspects, s.WorkMonth, 1, s.CategoryCodeCount, [](int) { return false; }, weigh, sums);
  s.LTPScores(s.RatingCategory, s.WorkMonth, 1) = sums.F;
  s.LTPScores(s.RatingCategory, s.WorkMonth, 2) = sums.C;
}

// The bands mirror each other around -1..1, which is class 4. Scores of 5 and 3 differ by 2 and
// give class 3; 3 and 5 give class 5.
int DayClass(int favourable, int challenging) {
  const int d = favourable - challenging;
  if (d >= 7) return 1;
  if (d >= 4) return 2;
  if (d >= 2) return 3;
  if (d >= -1) return 4;
  if (d >= -3) return 5;
  if (d >= -6) return 6;
  return 7;
}

// Each half is judged by its own score, not the difference: 5 against 5 is class 4 as a whole, yet
// its halves take 2 and 6.
SplitClasses DaySplitClasses(int favourable, int challenging) {
  SplitClasses out;
  if (challenging >= 6) out.challenging = 7;
  else if (challenging >= 4) out.challenging = 6;
  else if (challenging >= 1) out.challenging = 5;
  if (favourable >= 6) out.favourable = 1;
  else if (favourable >= 4) out.favourable = 2;
  else if (favourable >= 1) out.favourable = 3;
  return out;
}

int MonthClass(float favourable, float challenging) {
  const float d = favourable - challenging;
  if (d > 2) return 1;
  if (d > 1) return 2;
  if (d > 0.3f) return 3;
  if (d >= -0.3f) return 4;
  if (d >= -1) return 5;
  if (d >= -2) return 6;
  return 7;
}

SplitClasses MonthSplitClasses(float favourable, float challenging) {
  SplitClasses out;
  // Any score above 0 colours its half; exactly 1 still takes the weakest colour, since the limits
  // are exclusive.
  if (challenging > 2) out.challenging = 7;
  else if (challenging > 1) out.challenging = 6;
  else if (challenging > 0) out.challenging = 5;
  if (favourable > 2) out.favourable = 1;
  else if (favourable > 1) out.favourable = 2;
  else if (favourable > 0) out.favourable = 3;
  return out;
}

}  // namespace jyx
