/*
 * Turns the zones of the tz database into the texts of the daylight-saving resource files.
 * BuildDstModel loads the zones, has ZoneYearRules cut their periods into one rule a year and
 * BuildSection reduce each state to the zone most of its cities use. Cities whose own zone kept
 * other periods than that one are gathered apart. RenderDstFiles then joins the finished model
 * into file texts and writes nothing to disk itself.
 */
#include "tools/dst/DstTables.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/runtime/Files.h"
#include "calendar/birthdata/DstFinder.h"
#include "tools/places/FixedTables.h"

namespace dst {

namespace {

// Indexed by the month number less one, so RuleLine needs months from 1 to 12.
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

using places::PadRight;
using platform::Trim;
using jyx::PlaceKey;

// Years in which the law of the whole country set the clocks (the 1918-1919
// acts and war time), so no place of a state kept other time.
bool NationalYear(int y) { return y == 1918 || y == 1919 || (y >= 1942 && y <= 1945); }


// The seconds count from midnight of the date: 9000 gives 02:30. Whatever is left below a full
// minute is dropped.
std::string Stamp(const tzfile::WallTime& w) {
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d", w.date.year, w.date.month, w.date.day,
                w.seconds / 3600, w.seconds / 60 % 60);
  return b;
}

}  // namespace

// A period that runs over New Year is split. One from 1 October 1975 to 1 March 1976 gives 1
// October to 31 December for 1975 and 1 January to 1 March for 1976. Years outside fromYear to
// toYear are cut off, and notes may be null.
YearRules ZoneYearRules(const tzfile::TzFile& zone, int fromYear, int toYear,
                        std::vector<std::string>* notes, const std::string& label) {
  YearRules out;
  std::map<int, int> lengthOf;
  for (const auto& p : zone.dstPeriods(fromYear, toYear)) {
    if (p.saveSeconds <= 0) continue;
    for (int y = std::max(fromYear, p.start.date.year); y <= std::min(toYear, p.end.date.year); ++y) {
      // A period that ends at the very start of a year leaves nothing in it.
      if (y == p.end.date.year && p.end.date.month == 1 && p.end.date.day == 1 && p.end.seconds == 0 &&
          y != p.start.date.year)
        continue;
      tzfile::CivilDate s = y == p.start.date.year ? p.start.date : tzfile::CivilDate{y, 1, 1};
      tzfile::CivilDate e = y == p.end.date.year ? p.end.date : tzfile::CivilDate{y, 12, 31};
      // Whole days between the two dates. The number only ranks the periods of one year against
      // each other, so the hours of the change-over are left out.
      const int length = int(tzfile::DaysFromCivil(e.year, e.month, e.day) -
                             tzfile::DaysFromCivil(s.year, s.month, s.day));
      YearRule r{s.month, s.day, e.month, e.day};
      auto it = out.find(y);
      if (it != out.end()) {
        if (notes) notes->push_back(label + " " + std::to_string(y) + ": two periods, the longer kept");
        // Only a strictly longer period replaces the one held, so on a tie the earlier in the list
        // stays. The note above is written in either case.
        if (length <= lengthOf[y]) continue;
      }
      out[y] = r;
      lengthOf[y] = length;
    }
  }
  return out;
}

// BuildDstModel also compares these lists to tell whether two zones kept the same daylight saving,
// so a change of the format must not hide a difference between periods. A zone that never had any
// gives an empty list.
std::vector<std::string> ZonePeriodLines(const tzfile::TzFile& zone) {
  std::vector<std::string> lines;
  for (const auto& p : zone.dstPeriods(kFirstYear, kLastYear))
    if (p.saveSeconds > 0) lines.push_back(Stamp(p.start) + " " + Stamp(p.end) + " " + places::FormatHours(p.saveSeconds));
  return lines;
}

// appliesTo is a year, or 0 for a rule without an end, which prints as 0000. April 30 to October
// 29 for 1967 alone, flagged, gives "1967 Apr 30 - 1967 Oct 29*".
std::string RuleLine(int firstYear, int appliesTo, const YearRule& r, bool flagged) {
  char b[64];
  std::snprintf(b, sizeof b, "%04d %s %02d - %04d %s %02d%s", firstYear, kMonths[r.startMonth - 1],
                r.startDay, appliesTo, kMonths[r.endMonth - 1], r.endDay, flagged ? "*" : "");
  return b;
}

namespace {

// Writes one line for each year in which the state's main zone had daylight saving, then one open
// line from the year its rules join the country's for good. Failure shows in a non-empty error,
// not in the section returned, which is then incomplete.
Section BuildSection(const places::StateRow& state, const std::vector<places::City>& cities,
                     const YearRules& national, const places::Inputs& in,
                     std::map<std::string, YearRules>& zoneRules, std::vector<std::string>& notes,
                     std::string& error) {
  Section s{state.code, state.name, "", {}};
  std::map<std::string, std::pair<int, double>> weight;  // zone -> (cities, population)
  for (const auto& c : cities) {
    auto& w = weight[c.zone];
    w.first += 1;
    w.second += c.pop;
  }
  if (weight.empty()) {
    error = "no city in " + state.code;
    return s;
  }
  for (const auto& [zone, w] : weight) {
    // Pairs compare by the number of cities first and by population only when those are equal. On
    // a full tie the zone first in name order stays. The test for an empty name must come first,
    // since weight[""] would add an entry to the map being walked.
    if (s.zone.empty() || w > weight[s.zone]) s.zone = zone;
    // The cache outlives the call, so a zone that several states share is loaded, and its notes
    // are written, once.
    if (!zoneRules.count(zone)) {
      auto z = tzfile::TzFile::LoadZone(zone, in.zoneinfo);
      if (!z) {
        error = "cannot read zone " + zone;
        return s;
      }
      zoneRules[zone] = ZoneYearRules(*z, kFirstYear, kLastYear, &notes, zone);
    }
  }
  const YearRules& rep = zoneRules[s.zone];
  // A year without daylight saving is an empty optional, so two zones that both went without it
  // count as agreeing.
  auto ruleOf = [](const YearRules& r, int y) -> std::optional<YearRule> {
    auto it = r.find(y);
    if (it == r.end()) return std::nullopt;
    return it->second;
  };
  auto allAgree = [&](int y) {
    for (const auto& [zone, w] : weight)
      if (ruleOf(zoneRules[zone], y) != ruleOf(rep, y)) return false;
    return true;
  };
  // The first year from which the state keeps the country's rules for good.
  int openFrom = 0;
  // Going back from the last year, the walk stops at the first difference: rules equal from 1976
  // on but not in 1975 give 1976. If the last year already differs, openFrom stays 0 and the
  // section gets no open line.
  for (int y = kLastYear; y >= kRuleFirstYear; --y) {
    if (ruleOf(rep, y) != ruleOf(national, y)) break;
    openFrom = y;
  }
  const int lastOwn = openFrom ? openFrom - 1 : kLastYear;
  for (int y = kFirstYear; y <= lastOwn; ++y) {
    auto r = ruleOf(rep, y);
    if (!r) continue;
    // There are two grounds for the star: a year before kRuleFirstYear that is not a national one,
    // whatever the zones say, or zones of the state that differ. So 1950 is starred in any case,
    // 1943 only if the zones disagree.
    const bool flagged = (y < kRuleFirstYear && !NationalYear(y)) || !allAgree(y);
    s.lines.push_back(RuleLine(y, y, *r, flagged));
  }
  if (openFrom) {
    // One line stands for all years from openFrom on, so a disagreement in a single one of them
    // stars it.
    bool flagged = false;
    for (int y = openFrom; y <= kLastYear; ++y) flagged = flagged || !allAgree(y);
    // The lookup cannot miss, because BuildDstModel has checked that the country has a rule for
    // each year from kRuleFirstYear to kLastYear.
    s.lines.push_back(RuleLine(openFrom, 0, national.at(openFrom), flagged));
  }
  return s;
}

std::vector<std::string> CurrentTable(const std::string& country, const std::string& zone,
                                      const YearRules& rules) {
  std::vector<std::string> lines = {"Daylight saving in " + country + " by year",
                                    "from the tz database rules of " + zone};
  for (const auto& [y, r] : rules) lines.push_back(RuleLine(y, y, r, false));
  lines.push_back(std::string(places::kBlockEndLine));
  return lines;
}

// A ">" line opens a section and "--" closes it, even when the state has no lines between them.
std::vector<std::string> PeriodTable(const std::string& title, const std::vector<Section>& sections,
                                     bool canada) {
  std::vector<std::string> lines = {title, "from the tz database; * not every place kept it"};
  for (const auto& s : sections) {
    lines.push_back(">" + (canada ? PadRight(s.code, 4) + " " : s.code + " ") + s.name);
    lines.insert(lines.end(), s.lines.begin(), s.lines.end());
    lines.push_back("--");
  }
  return lines;
}

}  // namespace

// The national rules come first, because the sections are measured against them; the states then
// fill ownPlaces and zonePeriods, from which the list of places is written last. The error text
// must be empty on entry, since any text found in it after a section counts as a failure.
std::optional<DstModel> BuildDstModel(const places::PlaceModel& pm, const places::Inputs& in,
                                      std::string& error) {
  DstModel m;
  auto ny = tzfile::TzFile::LoadZone("America/New_York", in.zoneinfo);
  auto to = tzfile::TzFile::LoadZone("America/Toronto", in.zoneinfo);
  if (!ny || !to) {
    error = "cannot read the tz database";
    return std::nullopt;
  }
  m.usaRules = ZoneYearRules(*ny, kRuleFirstYear, kLastYear, &m.notes, "America/New_York");
  m.canRules = ZoneYearRules(*to, kRuleFirstYear, kLastYear, &m.notes, "America/Toronto");
  for (int y = kRuleFirstYear; y <= kLastYear; ++y)
    if (!m.usaRules.count(y) || !m.canRules.count(y)) {
      error = "no current rule for " + std::to_string(y);
      return std::nullopt;
    }
  std::map<std::string, YearRules> zoneRules;
  std::map<std::string, std::vector<std::string>> zonePeriods;  // zone -> its period lines
  // Loads a zone on first use and gives null if it cannot be read. The pointers stay good while
  // other zones are added, as a std::map does not move its elements; the city loop relies on that
  // for sectionPeriods.
  auto periodsOf = [&](const std::string& zone) -> const std::vector<std::string>* {
    auto it = zonePeriods.find(zone);
    if (it == zonePeriods.end()) {
      auto z = tzfile::TzFile::LoadZone(zone, in.zoneinfo);
      if (!z) return nullptr;
      it = zonePeriods.emplace(zone, ZonePeriodLines(*z)).first;
    }
    return &it->second;
  };
  for (const auto& st : pm.states) {
    const bool usa = st.country == "U.S.A.", can = st.country == "Canada";
    if (!usa && !can) continue;
    std::vector<places::City> cities;
    // The state list and the city list name the countries differently, "U.S.A." against "USA",
    // hence the mapping.
    for (const auto& c : pm.cities)
      if (c.code == (usa ? "USA" : "CAN") && c.state == st.code) cities.push_back(c);
    Section s = BuildSection(st, cities, usa ? m.usaRules : m.canRules, in, zoneRules, m.notes, error);
    if (!error.empty()) return std::nullopt;
    (usa ? m.usa : m.can).push_back(s);
    // The cities whose own zone kept another daylight saving than the one
    // the section follows answer from their zone's periods.
    const auto* sectionPeriods = periodsOf(s.zone);
    for (const auto& c : cities) {
      if (c.zone == s.zone) continue;
      const auto* own = periodsOf(c.zone);
      if (!own || !sectionPeriods) {
        error = "cannot read zone " + c.zone;
        return std::nullopt;
      }
      // Whole period lines are compared, not yearly rules, so zones with equal dates but another
      // change-over hour count as different.
      if (*own != *sectionPeriods) m.ownPlaces.push_back({c.code, c.state, c.name, c.zone, s.zone});
    }
    // The U.S.A. exception places: the city each state's section follows,
    // where the tz database names its zone after it.
    if (usa) {
      // "America/New_York" becomes "NEW YORK". Without a slash rfind gives npos, which wraps to 0
      // when one is added, so the whole name is taken.
      std::string location = s.zone.substr(s.zone.rfind('/') + 1);
      std::replace(location.begin(), location.end(), '_', ' ');
      location = platform::UpperCase(location);
      for (const auto& c : cities)
        if (c.zone == s.zone && c.name == location)
          m.usaExceptions.push_back(PadRight(places::FormatCityLine(c), 56));
    }
  }

  // Countries listed without daylight saving that kept it in some years.
  m.tzPeriods = {"Daylight saving of the countries listed without it",
                 "from the tz database: start and end in local clock time and the hours added"};
  std::map<std::string, std::string> codeOf;
  for (const auto& r : pm.countries) codeOf[Trim(r.name)] = r.code;
  for (const auto& name : places::CountriesWithoutDst()) {
    // Each country named here must be in the country list and have a zone, since at() throws
    // otherwise.
    const std::string zone = pm.countryZone.at(codeOf.at(Trim(name)));
    auto z = tzfile::TzFile::LoadZone(zone, in.zoneinfo);
    if (!z) continue;
    const std::vector<std::string> lines = ZonePeriodLines(*z);
    if (lines.empty()) continue;
    m.tzPeriods.push_back(">" + Trim(name));
    m.tzPeriods.insert(m.tzPeriods.end(), lines.begin(), lines.end());
    m.tzPeriods.push_back("--");
  }

  // One section a zone: a header line for each of its places, then the
  // zone's periods.
  std::stable_sort(m.ownPlaces.begin(), m.ownPlaces.end(), [](const auto& a, const auto& b) {
    // The zone leads the key because the loop below opens and closes a section wherever the zone
    // changes; unsorted, one zone would come out in pieces.
    return std::tie(a.zone, a.code, a.state, a.city) < std::tie(b.zone, b.code, b.state, b.city);
  });
  std::set<std::string> ownZones;
  for (const auto& p : m.ownPlaces) ownZones.insert(p.zone);
  m.notes.push_back(std::to_string(m.ownPlaces.size()) + " places in " + std::to_string(ownZones.size()) +
                    " zones answer from their own zone");
  m.tzPlaces = {"Daylight saving of the places that keep another clock than their state or province",
                "from the tz database: the places (country code, state, city), then the periods of their zone"};
  // Two places of zone A and one of B give "#A", two ">" lines, the periods of A and "--", then
  // the same for B. The lookup of the periods finds each zone, as periodsOf stored it before the
  // place was added.
  for (size_t i = 0; i < m.ownPlaces.size(); ++i) {
    const auto& p = m.ownPlaces[i];
    if (i == 0 || m.ownPlaces[i - 1].zone != p.zone) m.tzPlaces.push_back("#" + p.zone);
    m.tzPlaces.push_back(">" + PlaceKey(p.code, p.state, p.city));
    if (i + 1 == m.ownPlaces.size() || m.ownPlaces[i + 1].zone != p.zone) {
      const auto& lines = zonePeriods.at(p.zone);
      m.tzPlaces.insert(m.tzPlaces.end(), lines.begin(), lines.end());
      m.tzPlaces.push_back("--");
    }
  }
  return m;
}

std::map<std::string, std::string> RenderDstFiles(const DstModel& m) {
  using places::JoinCrLf;
  const std::string dir = "resources/JyxRes/enciphered/";
  std::map<std::string, std::string> out;
  out[dir + "SolDstCurPusa.qzv"] = JoinCrLf(CurrentTable("the U.S.A.", "America/New_York", m.usaRules));
  out[dir + "SolDstCurPcan.qzv"] = JoinCrLf(CurrentTable("Canada", "America/Toronto", m.canRules));
  out[dir + "SolDstPerUsa.qzv"] = JoinCrLf(PeriodTable("Daylight saving periods of the U.S.A. states", m.usa, false));
  out[dir + "SolDstPerCan.qzv"] = JoinCrLf(PeriodTable("Daylight saving periods of the Canadian provinces", m.can, true));
  // The 56 dashes match the width to which BuildDstModel pads the city lines.
  std::vector<std::string> ex = {"-USA- U.S.A. DST Exceptions", std::string(56, '-')};
  ex.insert(ex.end(), m.usaExceptions.begin(), m.usaExceptions.end());
  ex.push_back(std::string(places::kBlockEndLine));
  out[dir + "SolDstUsaEx.qzv"] = JoinCrLf(ex);
  out[dir + "SolDstTzPeriods.qzv"] = JoinCrLf(m.tzPeriods);
  out[dir + "SolDstTzPlaces.qzv"] = JoinCrLf(m.tzPlaces);
  return out;
}

}  // namespace dst
