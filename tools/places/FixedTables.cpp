/*
 * Holds the hand-kept lists from which the place files are built. Each function returns a
 * reference to a list that is built on the first call and lives until the program ends, so callers
 * may keep the reference but must not expect a fresh copy. The lists are tied together by
 * spelling: BuildPlaceModel joins them by comparing names and codes as text, after trimming the
 * country names. A changed spelling in one list therefore has to be carried through to the others
 * that hold the same name.
 */
#include "tools/places/FixedTables.h"

namespace places {

// The order here is the order of the country file, of the code table and of the country blocks in
// the city lists. Each name, once trimmed, must lead to an ISO 3166-1 code, through
// CountryCodeOverrides or the ISO names, and no two names may share a code; otherwise
// BuildPlaceModel stops with an error. A new name must also be found again by the look-up rules
// that CodeLookupFaults tries.
const std::vector<std::string>& CountryNames() {
  static const std::vector<std::string> v = {
      "Afghanistan", "Albania", "Algeria", "Angola", "Argentina", "Armenia", "Australia", "Austria",
      "Azerbaijan", "Bahamas", "Bahrain", "Bangladesh", "Barbados", "Belarus", "Belgium", "Belize",
      "Benin", "Bhutan", "Bolivia", "Bosnia Herzegovina", "Botswana", "Brazil", "Brunei", "Bulgaria",
      "Burundi", "Cambodia (Khmer)", "Cameroon", "Canada", "Central African Republic", "Chad", "Chile",
      "China", "Colombia", "Congo Democratic Republic", "Congo Republic", "Costa Rica", "Croatia",
      "Cuba", "Cyprus ", "Czech Republic", "Denmark", "Dominica", "Dominican Republic", "Ecuador",
      "Egypt", "El Salvador", "Equatorial Guinea", "Eritrea", "Estonia", "Ethiopia", "Finland",
      "France", "French Guiana", "Gabon", "Gambia", "Georgia", "Germany", "Ghana", "Greece",
      "Grenada", "Guadeloupe", "Guatemala", "Guinea", "Guinea-Bissau", "Guyana", "Haiti", "Honduras",
      "Hungary", "Iceland", "India", "Indonesia", "Iran", "Iraq", "Ireland", "Israel", "Italy",
      "Ivory Coast", "Jamaica", "Japan", "Jordan", "Kazakhstan", "Kenya", "Korea North",
      "Korea South", "Kuwait", "Kyrgyzstan", "Laos", "Latvia", "Lebanon", "Lesotho", "Liberia",
      "Libya", "Liechtenstein", "Lithuania", "Luxembourg", "Macedonia", "Madagascar", "Malawi",
      "Malaysia", "Mali", "Malta", "Martinique", "Mauritania", "Mauritius", "Mexico", "Moldova",
      "Monaco", "Mongolia", "Montserrat", "Morocco", "Mozambique", "Myanmar (Burma)", "Namibia",
      "Nepal", "Netherlands", "New Zealand", "Nicaragua", "Niger", "Nigeria", "Norway", "Oman",
      "Pakistan", "Palestine", "Panama", "Papua New Guinea", "Paraguay", "Peru", "Philippines",
      "Poland", "Portugal", "Puerto Rico", "Qatar", "Romania", "Russia", "Rwanda", "Saint Helena",
      "St Kitts and Nevis", "Saint Lucia", "St Pierre and Miquelon", "Samoa American",
      "Saudi Arabia", "Senegal", "Serbia Montenegro", "Seychelles", "Sierra Leone", "Singapore",
      "Slovakia", "Slovenia", "Somalia", "South Africa", "Spain", "Sri Lanka", "Sudan", "Suriname",
      "Swaziland", "Sweden", "Switzerland", "Syria", "Taiwan", "Tahiti", "Tajikistan", "Tanzania",
      "Thailand", "Togo", "Trinidad and Tobago", "Tunisia", "Turkey", "Turkmenistan", "Uganda",
      "Ukraine", "United Arab Emirates", "U.K.", "U.S.A.", "Uruguay", "Uzbekistan", "Venezuela",
      "Vietnam", "Virgin Islands (UK)", "Virgin Islands (USA)", "Yemen", "Zambia", "Zimbabwe"};
  return v;
}

// BuildPlaceModel looks for the trimmed name of a code row in this list, so an entry with a
// trailing blank would never match and its country would get no major cities. A name that is
// missing from CountryNames is reported by CodeLookupFaults as having no row, which stops the
// build.
const std::vector<std::string>& MajorCountryNames() {
  static const std::vector<std::string> v = {
      "Argentina", "Australia", "Austria", "Belgium", "Brazil", "Canada", "Chile", "China",
      "Czech Republic", "Denmark", "Finland", "France", "Germany", "Greece", "Hungary", "India",
      "Israel", "Italy", "Japan", "Mexico", "Netherlands", "New Zealand", "Norway", "Pakistan",
      "Poland", "Russia", "South Africa", "Spain", "Sweden", "Switzerland", "Ukraine", "U.K.",
      "U.S.A.", "Venezuela"};
  return v;
}

// Consulted just for countries already found in MajorCountryNames, so a name given here alone has
// no effect. With 12 names here and 34 major countries, the major-cities list can hold at most 12
// * 34 + 22 * 17 = 782 cities.
const std::vector<std::string>& LargeMajorCountryNames() {
  static const std::vector<std::string> v = {"Canada", "France", "Germany", "India",
                                             "Italy", "Japan", "Mexico", "Russia",
                                             "Spain", "Ukraine", "U.K.", "U.S.A."};
  return v;
}

// Written out as it stands. BuildPlaceModel does not compare these names with CountryNames, so
// copy a new entry from there letter for letter, blanks included. The list of countries that do
// use daylight saving is worked out separately by RenderPlaceFiles from the zone data; editing one
// does not change the other.
const std::vector<std::string>& CountriesWithoutDst() {
  static const std::vector<std::string> v = {
      "Afghanistan", "Angola", "Bahrain", "Bangladesh", "Benin", "Bhutan", "Botswana", "Brunei",
      "Burundi", "Cambodia (Khmer)", "Cameroon", "Central African Republic", "Colombia",
      "Congo Democratic Republic", "Congo Republic", "Cyprus ", "Dominica", "Ecuador",
      "El Salvador", "Equatorial Guinea", "Eritrea", "Ethiopia", "French Guiana", "Gabon", "Gambia",
      "Ghana", "Grenada", "Guadeloupe", "Guinea", "Guinea-Bissau", "Guyana", "Haiti", "Indonesia",
      "Iraq", "Ivory Coast", "Kenya", "Korea North", "Kuwait", "Laos", "Lesotho", "Liberia",
      "Libya", "Liechtenstein", "Madagascar", "Malawi", "Malaysia", "Mali", "Martinique",
      "Mauritania", "Mauritius", "Monaco", "Mongolia", "Montserrat", "Mozambique", "Nepal", "Niger",
      "Nigeria", "Oman", "Pakistan", "Panama", "Papua New Guinea", "Qatar", "Rwanda",
      "Saint Helena", "St Kitts and Nevis", "Saint Lucia", "St Pierre and Miquelon",
      "Saudi Arabia", "Senegal", "Seychelles", "Sierra Leone", "Singapore", "Somalia", "Sri Lanka",
      "Suriname", "Swaziland", "Tahiti", "Tanzania", "Thailand", "Togo", "Trinidad and Tobago",
      "Uganda", "United Arab Emirates", "Venezuela", "Vietnam", "Virgin Islands (UK)",
      "Virgin Islands (USA)", "Yemen", "Zambia", "Zimbabwe"};
  return v;
}

// These win over the ISO names, since BuildPlaceModel looks here first. Names are given without
// trailing blanks because the look-up uses the trimmed country name. A code must be an alpha-3
// code of the ISO table in use: "Tahiti" gets PYF, which that table lists under another name.
const std::vector<NamedCode>& CountryCodeOverrides() {
  static const std::vector<NamedCode> v = {
      {"Bosnia Herzegovina", "BIH"},     {"Brunei", "BRN"},
      {"Cambodia (Khmer)", "KHM"},       {"Congo Democratic Republic", "COD"},
      {"Congo Republic", "COG"},         {"Czech Republic", "CZE"},
      {"Iran", "IRN"},                   {"Ivory Coast", "CIV"},
      {"Korea North", "PRK"},            {"Korea South", "KOR"},
      {"Laos", "LAO"},                   {"Macedonia", "MKD"},
      {"Moldova", "MDA"},                {"Myanmar (Burma)", "MMR"},
      {"Netherlands", "NLD"},            {"Palestine", "PSE"},
      {"Russia", "RUS"},                 {"Saint Helena", "SHN"},
      {"St Kitts and Nevis", "KNA"},     {"St Pierre and Miquelon", "SPM"},
      {"Samoa American", "ASM"},         {"Serbia Montenegro", "SRB"},
      {"Swaziland", "SWZ"},              {"Syria", "SYR"},
      {"Tahiti", "PYF"},                 {"Taiwan", "TWN"},
      {"Tanzania", "TZA"},               {"Turkey", "TUR"},
      {"U.K.", "GBR"},                   {"U.S.A.", "USA"},
      {"Venezuela", "VEN"},              {"Vietnam", "VNM"},
      {"Bolivia", "BOL"},                {"Virgin Islands (UK)", "VGB"},
      {"Virgin Islands (USA)", "VIR"}};
  return v;
}

// The order here does not matter, as BuildPlaceModel sorts a copy by name before merging it into
// the nation rows. Each code must be in the ISO 3166-1 table or the build stops. Montenegro, Hong
// Kong, Macao and South Sudan have a nation row through this list, although MergedSourceCountries
// puts their cities into the block of another country.
const std::vector<NamedCode>& FurtherNations() {
  static const std::vector<NamedCode> v = {
      {"Andorra", "AND"},          {"Antigua and Barbuda", "ATG"},
      {"Burkina Faso", "BFA"},     {"Cape Verde", "CPV"},
      {"Comoros", "COM"},          {"Djibouti", "DJI"},
      {"East Timor", "TLS"},       {"Fiji", "FJI"},
      {"Hong Kong", "HKG"},        {"Kiribati", "KIR"},
      {"Macao", "MAC"},            {"Maldives", "MDV"},
      {"Marshall Islands", "MHL"}, {"Micronesia", "FSM"},
      {"Montenegro", "MNE"},       {"Nauru", "NRU"},
      {"Palau", "PLW"},            {"Saint Vincent and the Grenadines", "VCT"},
      {"Samoa", "WSM"},            {"San Marino", "SMR"},
      {"Sao Tome and Principe", "STP"},
      {"Solomon Islands", "SLB"},  {"South Sudan", "SSD"},
      {"Tonga", "TON"},            {"Tuvalu", "TUV"},
      {"Vanuatu", "VUT"},          {"Vatican City", "VAT"}};
  return v;
}

// Here the name field holds the country code found in the gazetteer and the code field the one
// that replaces it. The replacement is made once and not followed further, so the second code must
// itself have a row in the code table or the cities are dropped. Merged cities compete by
// population with those of the receiving country: one marked HKG is ranked among the cities of
// CHN.
const std::vector<NamedCode>& MergedSourceCountries() {
  // Kosovo and Montenegro were parts of Serbia and Montenegro; Somaliland of
  // Somalia; South Sudan of Sudan; Hong Kong and Macao are listed with China;
  // the Aland Islands with Finland.
  static const std::vector<NamedCode> v = {{"KOS", "SRB"}, {"MNE", "SRB"}, {"SOL", "SOM"},
                                           {"SSD", "SDN"}, {"HKG", "CHN"}, {"MAC", "CHN"},
                                           {"ALD", "FIN"}};
  return v;
}

// The name is matched with the province column of the gazetteer after folding, so it has to be the
// accent-free form: "Québec" is folded to "Quebec" and gives QUE. The code is what the city lines
// show, and it must not exceed four letters, the width FormatCityLine gives it; a longer one would
// shift the columns after it.
const std::vector<Province>& CanadianProvinces() {
  static const std::vector<Province> v = {
      {"AB", "ALTA", "Alberta"},          {"BC", "BC", "British Columbia"},
      {"MB", "MAN", "Manitoba"},          {"NB", "NB", "New Brunswick"},
      {"NL", "NFLD", "Newfoundland and Labrador"},
      {"NS", "NS", "Nova Scotia"},        {"NT", "NWT", "Northwest Territories"},
      {"NU", "NU", "Nunavut"},            {"ON", "ONT", "Ontario"},
      {"PE", "PEI", "Prince Edward Island"},
      {"QC", "QUE", "Quebec"},            {"SK", "SASK", "Saskatchewan"},
      {"YT", "YT", "Yukon"}};
  return v;
}

// An entry with a lookup name must match a Canadian city of the same province in the built lists,
// or BuildPlaceModel fails; that city is then renamed to the spelling given here. An entry without
// one needs its own coordinates, north and east positive. The first entry divides by 60.0 because
// 47 / 60 in integers would be 0; 49 + 47 / 60.0 is printed as 49N47.
const std::vector<ExceptionPlace>& CanadianExceptionPlaces() {
  // In list order. Places the city list holds take its coordinates; the
  // others carry their approximate town-centre coordinates.
  static const std::vector<ExceptionPlace> v = {
      {"WINNEPEG", "MAN", "", 49 + 47 / 60.0, -(97 + 15 / 60.0)},
      {"NEWCASTLE", "NB", "", 47.00, -65.57},
      {"MONCTON", "NB", "MONCTON", 0, 0},
      {"SAINT JOHN", "NB", "SAINT JOHN", 0, 0},
      {"FREDERICTON", "NB", "FREDERICTON", 0, 0},
      {"SYDNEY", "NS", "SYDNEY", 0, 0},
      {"HAMILTON", "ONT", "HAMILTON", 0, 0},
      {"KINGSTON", "ONT", "KINGSTON", 0, 0},
      {"NIAGARA FALLS", "ONT", "", 43.09, -79.08},
      {"AURORA", "ONT", "", 44.00, -79.47},
      {"BELLEVILLE", "ONT", "", 44.16, -77.38},
      {"BRAMPTON", "ONT", "", 43.68, -79.76},
      {"BRANTFORD", "ONT", "", 43.14, -80.26},
      {"BROCKVILLE", "ONT", "", 44.59, -75.68},
      {"CHATHAM", "ONT", "", 42.40, -82.19},
      {"CORNWALL", "ONT", "", 45.02, -74.73},
      {"FORT ERIE", "ONT", "", 42.90, -78.93},
      {"GRIMSBY", "ONT", "", 43.19, -79.56},
      {"GUELPH", "ONT", "", 43.55, -80.25},
      {"KITCHENER", "ONT", "KITCHENER", 0, 0},
      {"MARKHAM", "ONT", "", 43.86, -79.34},
      {"NORTH BAY", "ONT", "NORTH BAY", 0, 0},
      {"OAKVILLE", "ONT", "", 43.45, -79.68},
      {"ORILLIA", "ONT", "", 44.61, -79.42},
      {"OSHAWA", "ONT", "OSHAWA", 0, 0},
      {"OTTAWA", "ONT", "OTTAWA", 0, 0},
      {"ST. CATHERINES", "ONT", "", 43.16, -79.24},
      {"SAULT ST. MARIE", "ONT", "", 46.52, -84.33},
      {"TIMMINS", "ONT", "TIMMINS", 0, 0},
      {"TORONTO", "ONT", "TORONTO", 0, 0},
      {"WELLAND", "ONT", "", 42.99, -79.25},
      {"MONTREAL", "QUE", "MONTREAL", 0, 0},
      {"SHERBROOKE", "QUE", "SHERBROOKE", 0, 0},
      {"TROIS RIVIERES", "QUE", "TROIS-RIVIERES", 0, 0},
      {"VICTORIAVILLE", "QUE", "", 46.05, -71.96},
      {"RIVIERE DU LOUP", "QUE", "", 47.83, -69.54},
      {"QUEBEC", "QUE", "QUEBEC", 0, 0},
      {"GRANBY", "QUE", "", 45.40, -72.73},
      {"JOLIETTE", "QUE", "", 46.02, -73.44},
      {"HULL", "QUE", "", 45.43, -75.71},
      {"LA TUQUE", "QUE", "", 47.44, -72.78},
      {"LACHUTE", "QUE", "", 45.65, -74.33},
      {"MAGOG", "QUE", "", 45.27, -72.15},
      {"LENNOXVILLE", "QUE", "", 45.37, -71.86},
      {"ST. HYACINTHE", "QUE", "", 45.63, -72.96}};
  return v;
}

// The name field is the zone and the code field the city. ZoneCityName tries this list before it
// derives a name from the zone itself: without its entry "Atlantic/St_Helena" would give "St
// Helena" instead of "Jamestown". Ordinary capitalisation is fine, since BuildPlaceModel puts the
// result in capitals.
const std::vector<NamedCode>& ZoneLocationNames() {
  static const std::vector<NamedCode> v = {
      {"America/Cayenne", "Cayenne"},          {"America/Guadeloupe", "Pointe-a-Pitre"},
      {"America/Martinique", "Fort-de-France"}, {"America/Montserrat", "Plymouth"},
      {"America/Miquelon", "Saint-Pierre"},    {"Atlantic/St_Helena", "Jamestown"},
      {"America/Tortola", "Road Town"}};
  return v;
}

}  // namespace places
