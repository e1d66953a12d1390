// The fixed contents of the place tables: the country lists as the program
// offers them, the countries taken to have no daylight saving, the Canadian
// exception places, and the choices that tie our names to ISO 3166 codes.
#pragma once
#include <string>
#include <vector>

namespace places {

// The country list in its order; "Cyprus " keeps its trailing blank.
const std::vector<std::string>& CountryNames();
// The 34 major countries, spelled as in the country list.
const std::vector<std::string>& MajorCountryNames();
// Major countries whose major-cities list holds 34 cities (the others 17).
const std::vector<std::string>& LargeMajorCountryNames();
// The countries treated as having no daylight saving; "Cyprus " again.
const std::vector<std::string>& CountriesWithoutDst();

struct NamedCode {
  std::string name;
  std::string code;
};
// Country names that the ISO 3166-1 names do not spell our way, with their
// alpha-3 codes.
const std::vector<NamedCode>& CountryCodeOverrides();
// The row that the code table carries beyond the country list, and where.
inline const char* kExtraCodeRowAfter = "Samoa American";
inline const char* kExtraCodeRowName = "San Marino";
inline const char* kExtraCodeRowCode = "SMR";
// Further places of the nation-code table that no list offers.
const std::vector<NamedCode>& FurtherNations();
// Source countries whose cities go into the block of another country
// (source alpha-3 -> our code): places that belonged to it in the years the
// country list speaks of.
const std::vector<NamedCode>& MergedSourceCountries();

struct Province {
  std::string iso;   // ISO 3166-2 subdivision part ("ON")
  std::string code;  // the province code of our tables ("ONT")
  std::string name;  // ASCII name
};
const std::vector<Province>& CanadianProvinces();

struct ExceptionPlace {
  std::string name;      // as the exception list spells it
  std::string province;  // our province code
  std::string lookup;    // the city of the city list that gives its coordinates, or ""
  double lat = 0, lng = 0;  // used when lookup is empty (approximate town centre)
};
const std::vector<ExceptionPlace>& CanadianExceptionPlaces();

// Names in the city lists for tz locations that stand for a country absent
// from the gazetteer: zone -> city name.
const std::vector<NamedCode>& ZoneLocationNames();

}  // namespace places
