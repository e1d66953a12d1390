#include "AspectSearch.h"

#include <cmath>
#include <initializer_list>

#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {

// Orb and divisor of the kept distance for one moving-natal pair and kind.
struct PairRule {
  int orb;
  int divisor;  // 1: none
};

// The shared test: the first kind whose window holds the separation.
bool findKind(const AspectDefinitions& a, int separation, const auto& orbOf, int& kind, int& distance) {
  for (int i = 1; i <= 5; ++i) {
    const int orb = orbOf(i);
    const int low = std::max(0, a.AspectAngles[i] - orb);
    const int high = a.AspectAngles[i] + orb;
    if (low <= separation && separation <= high) {
      kind = i;
      distance = std::abs(a.AspectAngles[i] - separation);
      return true;
    }
  }
  return false;
}

// Stores a found aspect; false when the list is full (the find is dropped).
bool store(FoundAspectList& f, int T, int kind, int N, int distance, int divisor, float P) {
  if (f.FoundAspectCount >= FoundAspectList::kMaxEntries) return false;
  const int kept = divisor > 1 ? (int)platform::RoundHalfEven((double)distance / divisor) : distance;
  const int e = ++f.FoundAspectCount;
  f.FoundTransitPlanet[e] = T;
  f.FoundAspectKind[e] = kind;
  f.FoundNatalPlanet[e] = N;
  // Degrees with one decimal; a final 5 goes to the even digit.
  f.FoundAspectOrb[e] = (float)(platform::RoundHalfEven(kept / 10.0) / 10.0);
  f.FoundAspectPosition[e] = P;
  return true;
}

enum class OwnPlace { Store, Drop, DropAndSkipRest };

// One search: moving planets in order against natal planets, with the orb
// rule of the search and its rule for a progressed planet on its own natal
// place.
template <typename Positions, typename Rule, typename Own>
void search(EngineState& s, std::initializer_list<int> moving, int natalFirst, int natalLast,
            const Positions& position, const Rule& rule, const Own& ownPlace) {
  FoundAspectList& f = s.Found;
  f.FoundAspectCount = 0;
  // A chart that could not be computed has no natal places to aspect.
  if (s.NatalUsable == 0) return;
  for (int T : moving) {
    const float P = position(T);
    if (!std::isfinite(P)) continue;
    for (int N = natalFirst; N <= natalLast; ++N) {
      if (!std::isfinite(s.NatalPositions[N])) continue;
      const int separation = AspectSeparation(P, s.NatalPositions[N]);
      const int divisor = rule(T, N, 1).divisor;
      int kind = 0, distance = 0;
      if (!findKind(s.Aspects, separation, [&](int i) { return rule(T, N, i).orb; }, kind, distance)) continue;
      if (kind == Conjunction && T == N) {
        const OwnPlace onOwnPlace = ownPlace(T);
        if (onOwnPlace == OwnPlace::Drop) continue;
        if (onOwnPlace == OwnPlace::DropAndSkipRest) break;
      }
      // A full list ends this moving planet's natal planets.
      if (!store(f, T, kind, N, distance, divisor, P)) break;
    }
  }
}

// Orbs of the month searches: the natal Moon and the moving Moon widen to
// 9 degrees without birth data; the kept distance is divided by 3 for the
// natal Moon then.
PairRule monthRule(const EngineState& s, int T, int N, int kind) {
  const bool unknown = s.BirthDataKnown == 0;
  PairRule r{s.Aspects.AspectOrbs[kind], 1};
  if (N == Moon || T == Moon) r.orb = unknown ? 900 : 300;
  if (N == Moon && unknown) r.divisor = 3;
  return r;
}

}  // namespace

int AspectSeparation(float P, float Q) {
  // No number (or one far beyond any turn): no angle to measure.
  if (!std::isfinite(P) || !std::isfinite(Q) || std::fabs(P) > 1.0e6f || std::fabs(Q) > 1.0e6f) return -1;
  long long sep = (long long)platform::RoundHalfEven(std::fabs((double)(P * 100.0f - Q * 100.0f)));
  sep %= 36000;  // positions outside 0..360 still give the angle between them
  if (sep > 18000) sep = 36000 - sep;
  return (int)sep;
}

void LoadCategoryCodes(EngineState& s, std::span<const std::string> categoryCodeRows, int view2Active,
                       std::span<const std::string> categoryNamesCopy, std::string_view currentItemCategory) {
  auto at = [](std::span<const std::string> list, int i) -> std::string {
    return i >= 0 && (size_t)i < list.size() ? list[i] : std::string();
  };
  const std::string wanted =
      view2Active == 1 ? platform::Trim(at(categoryNamesCopy, s.RatingCategory)) : platform::Trim(currentItemCategory);
  int row = 10;
  for (int k = 1; k <= 10; ++k) {
    const std::string text = at(categoryCodeRows, k);
    if (platform::Trim(text.substr(0, std::min<size_t>(28, text.size()))) == wanted) {
      row = k;
      break;
    }
  }
  const std::string trimmed = platform::Trim(at(categoryCodeRows, row));
  const std::string codes = platform::Trim(trimmed.size() > 28 ? trimmed.substr(28) : std::string());
  s.CategoryCodeCount = std::min<int>((int)codes.size() / 5, (int)s.CategoryCodes.size() - 1);
  for (int a = 1; a <= s.CategoryCodeCount; ++a) s.CategoryCodes[a] = codes.substr(5 * a - 5, 4);
}

void FindDayAspects(EngineState& s, int moonAspectsOn) {
  const bool unknown = s.BirthDataKnown == 0;
  auto rule = [&](int T, int N, int kind) {
    PairRule r{s.Aspects.AspectOrbs[kind], 1};
    if (T != Moon && N == Moon) {
      r.orb = unknown ? 900 : 300;
      if (unknown) r.divisor = 3;
    }
    if (T == Mars && N == Mars && kind == Conjunction) r.orb = 650;
    if (T == Moon) {
      r.orb = unknown ? 900 : 600;
      r.divisor = unknown ? 3 : 2;
    }
    return r;
  };
  auto position = [&](int T) { return s.DayLongitudes[T][s.WorkDay]; };
  auto ownPlace = [](int) { return OwnPlace::Store; };
  if (moonAspectsOn == 1)
    search(s, {Jupiter, Mars, Venus, Sun, Mercury, Moon}, 1, 10, position, rule, ownPlace);
  else
    search(s, {Jupiter, Mars, Venus, Sun, Mercury}, 1, 10, position, rule, ownPlace);
}

void FindLTTMonthAspects(EngineState& s) {
  auto rule = [&](int T, int N, int kind) { return monthRule(s, T, N, kind); };
  auto position = [&](int T) { return s.LTTLongitudes[T][s.WorkMonth]; };
  search(s, {Pluto, Neptune, Uranus, Saturn}, s.RatingCategory, s.RatingCategory, position, rule,
         [](int) { return OwnPlace::Store; });
}

void FindLTPMonthAspectsCal1(EngineState& s) {
  auto rule = [&](int T, int N, int kind) { return monthRule(s, T, N, kind); };
  auto position = [&](int T) { return s.ProgressedLongitudes[T][s.WorkMonth]; };
  auto ownPlace = [](int T) {
    if (T == Mars || T == Venus) return OwnPlace::DropAndSkipRest;
    if (T == Mercury) return OwnPlace::Drop;
    return OwnPlace::Store;
  };
  search(s, {Mars, Venus, Sun, Mercury, Moon}, 1, 10, position, rule, ownPlace);
}

void FindLTPMonthAspectsCal2(EngineState& s) {
  auto rule = [&](int T, int N, int kind) { return monthRule(s, T, N, kind); };
  auto position = [&](int T) { return s.MonthLongitudes[T][s.WorkMonth]; };
  auto ownPlace = [](int T) { return T == Mars || T == Venus || T == Mercury ? OwnPlace::Drop : OwnPlace::Store; };
  search(s, {Mars, Venus, Sun, Mercury, Moon}, s.RatingCategory, s.RatingCategory, position, rule, ownPlace);
}

void FindMoonPhase(EngineState& s) {
  const int sep = AspectSeparation(s.DayLongitudes[Sun][s.WorkDay], s.DayLongitudes[Moon][s.WorkDay]);
  const auto& angle = s.Aspects.AspectAngles;
  int phase = 0;
  if (sep < 0) {
    s.MoonPhases[s.WorkDay] = 0;
    return;
  }
  if (angle[Conjunction] - 2000 <= sep && sep <= angle[Conjunction] + 2000) phase = 1;
  if (angle[Opposition] - 2000 <= sep && sep <= angle[Opposition] + 2000) phase = 5;
  s.MoonPhases[s.WorkDay] = phase;
}

}  // namespace jyx
