// A small world for the rating passes: a person with the natal Sun at 10
// degrees, an ephemeris pack in memory whose month and year texts a test
// writes record by record, and the start-up word and colour tables.
//
// The "quiet" positions make no aspect to the natal Sun (category 1), so a
// test places one or two planets to get the scores it wants:
//   transiting Jupiter on 10      F 8        class 1
//   transiting Mars on 10         C 5        class 6
//   Sun on 100 and Venus on 130   F 4, C 5   class 4, halves 2 and 6
//   Venus on 71 and Mercury on 99 F 2, C 3   class 4, halves 3 and 5
#pragma once

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "calendar/engine/EngineState.h"
#include "calendar/engine/Ephemeris.h"
#include "calendar/engine/RatingPasses.h"
#include "calendar/startup/SharedState.h"
#include "calendar/startup/SharedTables.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Dates.h"

namespace passtest {

using Positions = std::array<float, 11>;  // planets 1..10

// Transits of a day (or a month record) that leave the natal Sun alone; the
// Sun-Moon separation of 70 degrees is neither new nor full moon.
inline Positions quiet() { return {0, 40, 110, 45, 50, 55, 65, 200, 205, 215, 225}; }

inline Positions with(Positions p, std::initializer_list<std::pair<int, float>> changes) {
  for (auto [planet, longitude] : changes) p[planet] = longitude;
  return p;
}

// One record as the stored texts hold it: the letter, the number in columns
// 1-5, ten fields of seven columns from column 6 with a blank between them.
inline std::string record(char letter, int n, const Positions& p) {
  char buf[32];
  std::string r(1, letter);
  std::snprintf(buf, sizeof buf, "%4d ", n);
  r += buf;
  for (int k = 1; k <= 10; ++k) {
    std::snprintf(buf, sizeof buf, "%7.3f", double(p[k]));
    if (k > 1) r += ' ';
    r += buf;
  }
  return r + "\r\n";
}

// The ephemeris pack in memory, counting what it was asked for.
struct FakePack {
  std::map<std::string, std::string> stored;
  std::vector<std::string> asked;

  // A month text: day d holds days[d] when given, else the quiet positions.
  void putMonth(int year, int month, const std::map<int, Positions>& days = {}) {
    std::string text;
    for (int d = 1; d <= platform::DaysInMonth(year, month); ++d) {
      auto it = days.find(d);
      text += record('D', d, it == days.end() ? quiet() : it->second);
    }
    stored[jyx::EphMonthName(year, month)] = platform::BaseProviderRc4(jyx::kEphKey, text);
  }
  void putYear(int year, const std::map<int, Positions>& months = {}) {
    std::string text;
    for (int m = 1; m <= 12; ++m) {
      auto it = months.find(m);
      text += record('M', m, it == months.end() ? quiet() : it->second);
    }
    stored[jyx::EphYearName(year)] = platform::BaseProviderRc4(jyx::kEphKey, text);
  }
  jyx::EphemerisFetch fetch() {
    return [this](const std::string& name) -> std::optional<std::string> {
      asked.push_back(name);
      auto it = stored.find(name);
      if (it == stored.end()) return std::nullopt;
      return it->second;
    };
  }
};

// The days of January 2005 used by several tests (category 1).
inline std::map<int, Positions> januaryDays() {
  return {
      {1, with(quiet(), {{6, 10}})},                      // Jupiter on the natal Sun: class 1
      {2, with(quiet(), {{5, 10}})},                      // Mars on the natal Sun: class 6
      {3, with(quiet(), {{1, 100}, {4, 130}})},           // F 4, C 5; Moon 10 from the Sun: new moon
      {5, with(quiet(), {{2, 220}})},                     // full moon
      {6, with(quiet(), {{4, 71}, {3, 99}})},             // F 2, C 3
  };
}

// Shared state, engine and ephemeris of one test.
struct World {
  jyx::AppState app;
  jyx::EngineState& engine = app.engine;
  FakePack pack;
  jyx::EphemerisLoader eph;

  World() {
    jyx::InitWordTables(app.words, app.people.EditPerson);
    app.words.CategoryNamesCopy = app.words.CategoryNames;
    jyx::initColorTables(app.colors);
    eph.setFetch(pack.fetch());
    eph.range = {2000, 3, 2011, 7};
    engine.BirthDataKnown = 1;
    engine.NatalPositions.fill(300);
    engine.NatalPositions[1] = 10;
    selectCategory(1);
  }
  // View 1 rates the category of the current item.
  void selectCategory(int c) {
    app.items.CurrentCategory = c;
    app.items.CurrentItemCategory = app.words.CategoryNames[c];
    engine.RatingCategory = c;
  }
  jyx::PassInputs inputs() {
    jyx::PassInputs in;
    in.eph = &eph;
    in.CategoryCodeRows = app.words.CategoryCodeRows;
    in.CategoryNamesCopy = app.words.CategoryNamesCopy;
    in.CurrentItemCategory = app.items.CurrentItemCategory;
    in.MoonAspectsOn = app.prefs.MoonAspectsOn;
    in.TwoPlusAspectsOnly = app.prefs.TwoPlusAspectsOnly;
    return in;
  }
  void showMonth(int year, int month) {
    app.date.DisplayedYear = year;
    app.date.DisplayedMonth = month;
    app.date.DaysInMonth = platform::DaysInMonth(year, month);
  }
};

}  // namespace passtest
