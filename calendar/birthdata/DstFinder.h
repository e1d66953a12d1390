// The daylight-saving finder of the birth-data entry: whether daylight saving
// was in force at the birth moment and place, from the list of countries
// without it, the U.S.A. and Canada period and current-rule tables and the
// exception places; for a listed country that did keep daylight saving in
// some years, and for a U.S. or Canadian place that keeps another clock than
// its state or province, from the tz-database periods the resource pack
// carries.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "calendar/birthdata/PackRequest.h"

namespace jyx {

inline constexpr std::string_view kCountriesWithoutDstFile = "Countries-Without-DST.qzv";
inline constexpr std::string_view kCanadaExceptionsFile = "DST-Canada-Exceptions.qzv";
// Pack tables (requested with "CRC-" before the name) of the tz periods.
inline constexpr std::string_view kTzPeriodsFile = "SolDstTzPeriods.qzv";
inline constexpr std::string_view kTzPlacesFile = "SolDstTzPlaces.qzv";

// The fields of the person being entered that the finder reads, and DST,
// which it writes ("0 Hr", "1 Hr") for the countries it knows.
struct DstBirthFields {
  std::string Country, State, City, Year, Monthnumber, Day, Hour, Min, AmPm;
  std::string DST;
};

// What the finder leaves for the daylight-saving note of the window.
struct DstResults {
  long DstFound = 0;           // 1: daylight saving in force at the birth
  std::string DstRuleFlag;     // flag of the period line used; "*" = not every place kept it
  long DstPlaceListed = 0;     // 1: the place is an exception place, or a U.S. birth after 1966
  std::string DstStateName;    // state or province name of the section found
};

// The note the window shows under the DST value, or nothing.
std::optional<std::string> DstNoteText(const DstResults& r);

void FindBirthDST(DstBirthFields& person, DstResults& results, const PackRequest& request);

// ---- The steps, for the window's own use and for tests ----

// 1 when the rule line puts the birth in daylight saving, else 0.
long TestDstRule(std::string_view ruleLine, const DstBirthFields& person);

struct PeriodSearch {
  bool sectionFound = false;
  std::string stateName;
  enum class Rule { None, Line, CurrentTable } rule = Rule::None;
  std::string line;  // the period line, for Rule::Line
  std::string flag;  // its flag character, or empty
};
// Searches a period table's text for the state's section and the line that
// applies to the birth year. A section ends at its "--" line or at the next
// section's header.
PeriodSearch SearchPeriodTable(const std::string& tableBytes, std::string_view state, bool canada,
                               long birthYear);
// The current-rule table's line of the birth year.
std::optional<std::string> SearchCurrentTable(const std::string& tableBytes, long birthYear);
// Whether an exception list names the place.
bool ExceptionListNames(const std::string& listBytes, std::string_view city, std::string_view state);
// The daylight saving that the tz periods give a birth in a country listed
// without it: the hours added ("1" ...), or nothing when none was in force.
std::optional<std::string> TzPeriodDst(const std::string& tableBytes, std::string_view country,
                                       const DstBirthFields& person);

// The key of a place in the places' tz-period table: the country code of the
// city lists, the state code and the city in capitals ("USA IN GARY").
inline std::string PlaceKey(std::string_view countryCode, std::string_view state, std::string_view city) {
  return std::string(countryCode) + " " + std::string(state) + " " + std::string(city);
}
// The places' table holds one section a zone: the header lines of its places
// (">" and the key), then the zone's periods. The periods of the keyed place
// as a one-section table of the countries' form (">" key, periods, "--"), or
// nothing when the table does not list the place.
std::optional<std::string> TzPlaceSection(const std::string& tableBytes, std::string_view key);

}  // namespace jyx
