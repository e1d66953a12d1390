// The place tables of the birth-data entry: the country lists and code
// tables of the program folder, the two city lists fetched from the resource
// pack (columns from 38 on scrambled), city lookup and the entry texts the
// lists show. Plain C++; the birth-data window calls these.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/birthdata/PackRequest.h"

namespace jyx {

inline constexpr std::string_view kCountriesFile = "Countries.qzv";
inline constexpr std::string_view kMajorCountriesFile = "Major-Countries.qzv";
inline constexpr std::string_view kCountryCodesFile = "Country-Codes.qzv";
inline constexpr std::string_view kNationCodesFile = "Nation-Codes.qzv";
inline constexpr std::string_view kCityStatesFile = "CityStates.qzv";
inline constexpr std::string_view kFullCityList = "C-SolCitSbCtry.qzv";
inline constexpr std::string_view kMajorCityList = "C-SolMajCit.qzv";

// ---- Country tables (program folder) ----

// Every item of Countries.qzv, in file order, as stored.
std::vector<std::string> ReadCountries();
// The first 34 items of Major-Countries.qzv as the major-countries list shows
// them ("Czech Republic" as "Czech Repub."), trimmed.
std::vector<std::string> MajorCountryEntries();
// The country tables (Countries.qzv, Major-Countries.qzv) that are missing
// or hold no country, in that order.
std::vector<std::string> MissingCountryTables();
// A trimmed line of Major-Countries.qzv equals the name exactly.
bool IsMajorCountry(std::string_view countryName);

// Prefix rule: the code of the first row (in file order) whose name, from
// column 5 and trimmed, begins with the whole name; nothing when none does.
std::optional<std::string> CodeByPrefix(std::string_view codeTableFile, std::string_view name);
struct CountryChoice {
  std::string code;
  std::string name;  // the row's trimmed name
};
// Eleven-character rule of Country-Codes.qzv: the row whose trimmed name is
// the shown text, else the first row that agrees with it in its first 11
// characters (CountryCodeRules.h).
std::optional<CountryChoice> CodeByElevenChars(std::string_view shownName);
// The state entries CityStates.qzv offers for a country: one blank and the
// entry's text from column 15, for every entry that begins with the country.
std::vector<std::string> StateEntries(std::string_view country);

// ---- City lines ----

// Keeps the first 37 characters and unscrambles the rest; the same call
// scrambles a plain line.
std::string DescrambleCityLine(std::string_view line);
struct CityLineFields {
  std::string city, state, lat, lon, tz;  // trimmed
};
// City and state come from the plain columns; latitude, longitude and zone
// need a descrambled line.
CityLineFields SplitCityLine(std::string_view line);
bool IsBlockHead(std::string_view line, std::string_view countryCode);
bool IsBlockEnd(std::string_view line);
// The lines of a country's block in the text of a city list (empty when the
// list has no such block).
std::vector<std::string> BlockLines(const std::string& listBytes, std::string_view countryCode);
// Fetch cycle: asks the pack for the list, reads the country's block and
// deletes the file again, whatever was found.
std::vector<std::string> FetchCityBlock(std::string_view listName, std::string_view countryCode,
                                        const PackRequest& request);

// ---- Entry texts ----

std::string CapitalizeCityName(std::string_view storedName);
// " Toronto,  ONT" for a state country, " Paris" otherwise.
std::string CityEntry(std::string_view cityLine, std::string_view countryCode);
// " Rio De Janeiro", cut to 14 characters and "." in a two-column list.
std::string MajorCityEntry(std::string_view cityLine, bool twoColumns);

struct CityListing {
  std::vector<std::string> entries;  // file order; the list box sorts them
  int count = 0;
  bool showExpandCityList = false;  // 40 cities or more
};
// The cities of a country from the full list (CmboCities, ListExpandCities).
CityListing ListCities(std::string_view countryCode, const PackRequest& request);

struct MajorCityListing {
  std::vector<std::string> entries;
  bool twoColumns = false;  // more than 17 cities
  int left = 479, width = 141, height = 280;
};
// The major-cities list of a major country; nothing for another country.
std::optional<MajorCityListing> ListMajorCities(std::string_view countryName,
                                                std::string_view countryCode,
                                                const PackRequest& request);

// ---- Lookup ----

struct CityData {
  std::string City, State, Lat, Long, TZ;
};
// FindCityData: the chosen entry (and the State it was picked with) looked up
// in the full list. `cityEntryState` receives the state part of the entry.
std::optional<CityData> FindCityData(std::string_view selectedCityEntry, std::string_view personState,
                                     std::string_view countryCode, const PackRequest& request,
                                     std::string* cityEntryState = nullptr);

struct MajorCityPick {
  std::string selectedCityEntry;  // the stored city, ", " and its state
  std::string state;              // empty without a match
  bool matched = false;
};
// A pick in the major-cities list: the first line of the country's block in
// the major list that agrees with the entry in its first 14 characters.
MajorCityPick FindMajorCity(std::string_view entry, std::string_view countryCode,
                            const PackRequest& request);

// ---- Time-zone texts ----

// "TZ  5 Hr. W.", "TZ  0 Hr. ", "TZ  5.75 Hr. E." from a zone text of the lists.
std::string TimeZoneText(std::string_view tz);
// Hours of an entry of the time-zone box (" 05.45 hr E"): west positive, and
// a two-digit fraction read as minutes, so 05.45 is five and three quarter
// hours; and the zone text stored from it (" 5", "-5.75", " 0").
double ZoneHoursFromEntry(std::string_view entry);
std::string ZoneTextFromEntry(std::string_view entry);

}  // namespace jyx
