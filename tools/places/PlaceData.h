// Builds the place tables and the two city lists from a gazetteer extract
// (the npm package city-timezones), ISO 3166 (Debian's iso-codes) and the
// tz database, and renders them byte for byte as the programs carry them.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace places {

struct Inputs {
  std::filesystem::path citySource;  // tools/places/source/city-timezones.tsv
  std::filesystem::path iso3166_1;   // iso_3166-1.json
  std::filesystem::path iso3166_2;   // iso_3166-2.json
  std::filesystem::path zoneinfo;    // compiled tz database
  std::filesystem::path zoneTab;     // zone.tab of the tz database
  static Inputs Defaults();
};

// Standard offsets are those of this year.
inline constexpr int kReferenceYear = 2024;
// Cities a country keeps at most in the full list (U.S.A. and Canada keep all).
inline constexpr int kCitiesPerCountry = 120;

struct City {
  std::string code;   // country code of its block
  std::string name;   // capitals, ASCII, at most 25 characters, no comma
  std::string state;  // state or province code, or empty
  double lat = 0, lng = 0;
  double pop = 0;
  std::string zone;     // IANA zone
  int32_t stdOffset = 0;  // seconds east of Greenwich
};

struct CodeRow {
  std::string code;
  std::string name;  // as listed (may end in a blank)
};

struct StateRow {
  std::string country;  // as the country list spells it
  std::string code;
  std::string name;
};

struct PlaceModel {
  std::vector<CodeRow> countries;   // the country list with codes, in order
  std::vector<CodeRow> codeRows;    // Country-Codes.qzv
  std::vector<CodeRow> nationRows;  // Nation-Codes.qzv
  std::vector<City> cities;         // the full list, block by block
  std::vector<City> majorCities;    // the major list, block by block
  std::vector<StateRow> states;     // CityStates.qzv
  std::map<std::string, std::string> countryZone;  // code -> zone of its largest city
  std::vector<std::string> notes;   // what the build left out, for the log
};

std::optional<PlaceModel> BuildPlaceModel(const Inputs& in, std::string& error);

// Every country of the country list and of the major countries through every
// look-up rule of the birth-data window: the prefix rule in both code tables,
// the eleven-character rule with the name and with the major list's shown
// text. One line for each look-up that gives another country's code.
std::vector<std::string> CodeLookupFaults(const PlaceModel& model);

// File path below the repository (resources/...) -> bytes.
std::map<std::string, std::string> RenderPlaceFiles(const PlaceModel& model, const Inputs& in);

// A city line in its fixed columns, plain; and the scrambled form it is stored in.
std::string FormatCityLine(const City& c);
std::string FormatCoordinate(double value, bool latitude);
std::string FormatZone(int32_t stdOffsetSeconds);
std::string ScrambleLine(std::string_view line);
inline constexpr std::string_view kBlockEndLine =
    "=========================+====+====+======+=======+======";

// Writes the gazetteer extract from the package's data/cityMap.json.
bool ExtractCityTimezones(const std::filesystem::path& cityMapJson,
                          const std::filesystem::path& tsvOut, std::string& error);

std::string JoinCrLf(const std::vector<std::string>& lines);
std::string PadRight(std::string s, size_t n);
// Whole hours, or hours with the decimals of their minutes ("5.75"); no sign.
std::string FormatHours(int seconds);

}  // namespace places
