// The daylight-saving finder against the tz database: births drawn over the
// cities of the U.S.A. and Canada, each compared with its own city's zone.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>

#include "calendar/birthdata/DstFinder.h"
#include "calendar/birthdata/PlaceFolder.h"
#include "calendar/birthdata/Places.h"
#include "tools/places/PlaceData.h"
#include "tools/tzfile/TzFile.h"

namespace {

struct Drawn {
  const places::City* city;
  tzfile::WallTime wall;
  bool daylight;  // what the tz database says
};

// The moment a local clock reading names in a zone, when it names exactly
// one and no change of the zone's clock lies within three hours of it.
std::optional<bool> DaylightAwayFromChanges(const tzfile::TzFile& zone, int64_t wall) {
  std::vector<int32_t> offsets;
  for (int64_t probe : {wall - 86400, wall, wall + 86400}) {
    const int32_t o = zone.at(probe).utoff;
    if (std::find(offsets.begin(), offsets.end(), o) == offsets.end()) offsets.push_back(o);
  }
  std::optional<int64_t> moment;
  for (int32_t o : offsets) {
    if (zone.at(wall - o).utoff != o) continue;
    if (moment) return std::nullopt;  // the clock shows this time twice
    moment = wall - o;
  }
  if (!moment || !zone.transitions(*moment - 3 * 3600, *moment + 3 * 3600 + 1).empty()) return std::nullopt;
  return zone.at(*moment).isdst;
}

jyx::DstBirthFields BirthAt(const places::City& c, const tzfile::WallTime& w) {
  jyx::DstBirthFields p;
  p.Country = c.code == "USA" ? "U.S.A." : "Canada";
  p.State = c.state;
  p.City = jyx::CapitalizeCityName(c.name);  // as a pick from the city lists leaves it
  p.Year = std::to_string(w.date.year);
  p.Monthnumber = std::to_string(w.date.month);
  p.Day = std::to_string(w.date.day);
  const int hour = w.seconds / 3600, minute = w.seconds / 60 % 60;
  p.Hour = std::to_string(hour % 12 == 0 ? 12 : hour % 12);
  p.Min = std::to_string(minute);
  p.AmPm = hour < 12 ? "AM" : "PM";
  return p;
}

}  // namespace

TEST(DstAgreement, BirthsOverTheUnitedStatesAndCanadaFollowEachCitysOwnZone) {
  std::string error;
  const places::Inputs in = places::Inputs::Defaults();
  auto pm = places::BuildPlaceModel(in, error);
  ASSERT_TRUE(pm) << error;
  std::vector<const places::City*> cities;
  for (const auto& c : pm->cities)
    if (c.code == "USA" || c.code == "CAN") cities.push_back(&c);
  ASSERT_GT(cities.size(), 1000u);
  std::map<std::string, std::optional<tzfile::TzFile>> zones;

  // Cities drawn evenly from the list, dates evenly over 1950-2037, clock
  // times at least three hours from any change of the city's clock.
  std::mt19937 rng(20260122);
  const int64_t firstDay = tzfile::DaysFromCivil(1950, 1, 1), lastDay = tzfile::DaysFromCivil(2037, 12, 31);
  std::vector<Drawn> births;
  while (births.size() < 4000) {
    const places::City& c = *cities[rng() % cities.size()];
    const int64_t day = firstDay + int64_t(rng() % uint32_t(lastDay - firstDay + 1));
    const int minute = int(rng() % 1440);
    auto& zone = zones[c.zone];
    if (!zone) zone = tzfile::TzFile::LoadZone(c.zone, in.zoneinfo);
    ASSERT_TRUE(zone) << c.zone;
    const auto daylight = DaylightAwayFromChanges(*zone, day * 86400 + minute * 60);
    if (!daylight) continue;
    births.push_back({&c, {tzfile::CivilFromDays(day), minute * 60}, *daylight});
  }

  testsupport::PlaceFolder pf;
  const auto pack = pf.pack();
  int agree = 0;
  std::map<std::string, int> wrongByZone;
  for (const auto& b : births) {
    jyx::DstBirthFields p = BirthAt(*b.city, b.wall);
    jyx::DstResults r;
    jyx::FindBirthDST(p, r, pack);
    if ((p.DST != "0 Hr") == b.daylight) {
      ++agree;
    } else {
      wrongByZone[b.city->zone]++;
      std::printf("differs: %s, %s (%s) %s-%s-%s %s:%s %s: %s, the tz database %s\n", b.city->name.c_str(),
                  b.city->state.c_str(), b.city->zone.c_str(), p.Year.c_str(), p.Monthnumber.c_str(),
                  p.Day.c_str(), p.Hour.c_str(), p.Min.c_str(), p.AmPm.c_str(), p.DST.c_str(),
                  b.daylight ? "daylight" : "standard");
    }
  }
  const double share = 100.0 * agree / double(births.size());
  std::printf("agreement: %d of %zu births (%.2f%%)\n", agree, births.size(), share);
  for (const auto& [zone, n] : wrongByZone) std::printf("  %s: %d differ\n", zone.c_str(), n);
  EXPECT_GE(share, 99.5);
}
