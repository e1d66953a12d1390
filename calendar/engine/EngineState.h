// The astrology engine's working state: the chart inputs and results, the
// position tables the searches read, the found aspects, and the aspect grids,
// scores and colour classes the rating passes leave for the windows. One
// EngineState lives as long as the calendar and is handed around by reference.
//
// Tables keep the index ranges the calendar has always used (planet 1..10,
// day 1..31, month 1..12, category 1..10, slot 1..3); element 0 is spare.
#pragma once

#include <array>
#include <string>

#include "calendar/engine/AspectDefinitions.h"
#include "calendar/engine/NatalCoefficients.h"

namespace jyx {

// Planets 1..10: Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus,
// Neptune, Pluto.
enum Planet { Sun = 1, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

// Aspect kinds 1..5.
enum AspectKind { Conjunction = 1, Sextile, Square, Trine, Opposition };

// The shared inputs of ComputeChartPositions.
struct ChartInputs {
  float ChartYear = 0;
  float ChartMonth = 0;
  float ChartDay = 0;
  float ChartTime = 0;  // 12-hour clock as hours.minutes (7.05 is 7:05)
  std::string ChartAmPm;
  float ChartLatitude = 0;   // degrees.minutes, north positive
  float ChartLongitude = 0;  // degrees.minutes, west positive
  float ChartZone = 0;       // hours west of Greenwich
};

// Why a person's birth data cannot be used for a chart: the birth date is
// no calendar day the engine places, the birth time no time of day, the
// time zone no number of hours, the birth place no place on the globe, or
// the record lost some of its lines (its file ended inside it).
enum class BirthDataFault { None, Date, Time, Zone, Place, Lost };

// Longitudes of planets 1..10 (and, for a chart, the Moon's mean node in 11).
using PositionArray = std::array<float, 12>;

// What the engine needs of a person: the text fields of the person record.
// Min may be normalised ("" and "0" become "00"); the caller stores it back.
struct BirthFields {
  std::string Year, Monthnumber, Day, Hour, Min, AmPm, Country, Lat, Long, TZ, DST;
};

// The aspects the last search found (entries 1..FoundAspectCount).
struct FoundAspectList {
  static constexpr int kMaxEntries = 50;
  int FoundAspectCount = 0;
  std::array<int, 61> FoundTransitPlanet{};
  std::array<int, 61> FoundAspectKind{};
  std::array<int, 61> FoundNatalPlanet{};
  std::array<float, 61> FoundAspectOrb{};
  std::array<float, 61> FoundAspectPosition{};
};

// Kept aspects per category and day or month: slots 1..3, fields 1 moving
// planet, 2 kind, 3 natal planet, 4 orb, 5 moving longitude, 6 aspects kept.
template <int Cells>
struct AspectGrid {
  std::array<std::array<std::array<std::array<float, 7>, 4>, Cells>, 11> value{};
  float& operator()(int category, int cell, int slot, int field) { return value[category][cell][slot][field]; }
  float operator()(int category, int cell, int slot, int field) const { return value[category][cell][slot][field]; }
};

// Favourable (kind 1) and challenging (kind 2) scores per category and cell.
template <typename T, int Cells>
struct ScoreTable {
  std::array<std::array<std::array<T, 3>, Cells>, 11> value{};
  T& operator()(int category, int cell, int kind) { return value[category][cell][kind]; }
  T operator()(int category, int cell, int kind) const { return value[category][cell][kind]; }
};

// Colour classes 1..7 per category and cell.
template <int Cells>
struct RatingTable {
  std::array<std::array<int, Cells>, 12> value{};
  int& operator()(int category, int cell) { return value[category][cell]; }
  int operator()(int category, int cell) const { return value[category][cell]; }
};

struct EngineState {
  // Coefficients of the planetary orbits, loaded once at start-up.
  NatalCoefficients Coefficients;
  AspectDefinitions Aspects;

  // Chart computation.
  ChartInputs Chart;
  PositionArray NatalResult{};  // the shared position work array
  std::string ChartMarkers;  // "R", then a retrograde mark per planet
  std::string NatalText;     // copy of ChartMarkers after the natal chart
  std::array<float, 12> NatalPositions{};  // natal planets 1..10, mean node 11
  int BirthDataKnown = 1;
  // 0 when the current person's chart could not be computed (birth data
  // that NatalInputFault refuses): the searches then find no aspect and the
  // calendars stay unrated. NatalFault tells why.
  int NatalUsable = 1;
  BirthDataFault NatalFault = BirthDataFault::None;

  // Daylight-saving step of the birth time.
  float DstHour = 0;
  std::string AdjustedAmPm;
  int RollBackPending = 0;

  // Progressions.
  int ProgressedDay = 0, ProgressedMonth = 0, ProgressedYear = 0;
  std::array<std::array<float, 12>, 4> LTPWork{};  // (row, planet)
  std::array<float, 11> ProgressionStep{};
  std::array<int, 11> ProgressedRetrograde{};
  std::array<std::array<float, 13>, 11> MonthLongitudes{};       // (planet, month)
  std::array<std::array<float, 13>, 11> ProgressedLongitudes{};  // (planet, month)

  // Positions the searches read.
  std::array<std::array<float, 32>, 12> DayLongitudes{};  // (planet, day)
  std::array<std::array<float, 13>, 11> LTTLongitudes{};  // (planet, month)

  // What a pass is working on.
  int RatingCategory = 1;
  int WorkDay = 1;
  int WorkMonth = 1;

  // Codes TTNN of the rated category.
  std::array<std::string, 21> CategoryCodes;
  int CategoryCodeCount = 0;

  FoundAspectList Found;
  std::array<int, 33> MoonPhases{};  // per day: 1 new moon, 5 full moon, 0 neither

  AspectGrid<33> DailyAspects;
  AspectGrid<13> LTTAspects;
  AspectGrid<13> LTPAspects;
  ScoreTable<int, 33> DayScores;
  ScoreTable<float, 13> LTTScores;
  ScoreTable<float, 13> LTPScores;
  RatingTable<32> DayRatings;
  RatingTable<13> LTTRatings;
  RatingTable<13> LTPRatings;
};

}  // namespace jyx
