// Builds the daylight-saving tables of the U.S.A. and Canada (current rules by
// year, periods by state or province, exception places) and the periods of
// the countries listed without daylight saving, all from the tz database.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/places/PlaceData.h"
#include "tools/tzfile/TzFile.h"

namespace dst {

inline constexpr int kFirstYear = 1900;   // earliest year the period tables cover
inline constexpr int kRuleFirstYear = 1967;
inline constexpr int kLastYear = 2050;

// One year's daylight saving as a rule line states it (dates only; the
// change-over is 2 AM on both days).
struct YearRule {
  int startMonth = 0, startDay = 0, endMonth = 0, endDay = 0;
  bool operator==(const YearRule&) const = default;
};
using YearRules = std::map<int, YearRule>;  // year -> its period, years without none

// The periods of a zone cut into years. A year with two periods keeps the
// longer one (the tables hold one period a year); `notes` hears of it.
YearRules ZoneYearRules(const tzfile::TzFile& zone, int fromYear, int toYear,
                        std::vector<std::string>* notes = nullptr, const std::string& label = {});

// "1967 Apr 30 - 0000 Oct 29*": a rule line in its columns.
std::string RuleLine(int firstYear, int appliesTo, const YearRule& r, bool flagged);

struct Section {
  std::string code, name, zone;  // zone: the zone of most of its cities
  std::vector<std::string> lines;
};

// A city of the U.S.A. or Canada whose zone's daylight-saving history
// differs from that of the zone its state's section follows.
struct OwnAnswerPlace {
  std::string code, state, city;  // country code of the city list, state code, name
  std::string zone, sectionZone;
};

struct DstModel {
  YearRules usaRules, canRules;
  std::vector<Section> usa, can;
  std::vector<std::string> usaExceptions;  // city lines
  std::vector<std::string> tzPeriods;      // the file's lines
  std::vector<OwnAnswerPlace> ownPlaces;   // by zone, then country, state and city
  std::vector<std::string> tzPlaces;       // the file's lines
  std::vector<std::string> notes;
};

// The daylight-saving periods of a zone over the tables' years, one line
// each: start (standard clock), end (daylight clock), hours added.
std::vector<std::string> ZonePeriodLines(const tzfile::TzFile& zone);

std::optional<DstModel> BuildDstModel(const places::PlaceModel& places, const places::Inputs& in,
                                      std::string& error);
std::map<std::string, std::string> RenderDstFiles(const DstModel& m);

}  // namespace dst
