/*
 * Turns the country and city tables into list entries, and a picked entry back into a city's
 * coordinates and zone. Country tables are read again on each call; a city list is requested,
 * searched for one country's block and deleted, by FetchCityBlock or by FindCityData itself. City
 * and state are readable without unscrambling, so the listing functions work on raw lines and only
 * FindCityData unscrambles, for its one match. A pick from the major list goes through
 * FindMajorCity first, which returns the entry and state in the form FindCityData takes.
 */
#include "calendar/birthdata/Places.h"

#include <cmath>

#include "calendar/engine/TextHelpers.h"
#include "calendar/birthdata/CountryCodeRules.h"
#include "calendar/birthdata/TextColumns.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

using platform::EqualsIgnoreCase;
using platform::Trim;
using platform::UpperCase;

namespace {

std::vector<std::string> ItemsOf(std::string_view file) {
  return platform::LineReader::FromFile(platform::DataPath(file)).readAllItems();
}
std::vector<std::string> LinesOf(std::string_view file) {
  return platform::LineReader::FromFile(platform::DataPath(file)).readAllLines();
}


std::string Left(std::string_view s, size_t n) { return std::string(s.substr(0, n)); }

// These codes get the comma and state part in CityEntry even when the stored state is empty.
bool IsStateCountry(std::string_view code) { return code == "CAN" || code == "USA" || code == "AUS"; }

}  // namespace

// ---- Country tables ----

std::vector<std::string> ReadCountries() { return ItemsOf(kCountriesFile); }

std::vector<std::string> MajorCountryEntries() {
  std::vector<std::string> out;
  for (const auto& item : ItemsOf(kMajorCountriesFile)) {
    // The cap counts items as read, without skipping blank ones; the 35th and later are left out.
    if (out.size() == 34) break;
    out.push_back(ShownMajorCountry(Trim(item)));
  }
  return out;
}

std::vector<std::string> MissingCountryTables() {
  std::vector<std::string> missing;
  for (std::string_view file : {kCountriesFile, kMajorCountriesFile}) {
    bool any = false;
    // An item of blanks alone does not count, so a table holding nothing else is reported like an
    // empty one.
    for (const std::string& item : ItemsOf(file)) any = any || !Trim(item).empty();
    if (!any) missing.emplace_back(file);
  }
  return missing;
}

bool IsMajorCountry(std::string_view countryName) {
  for (const auto& line : LinesOf(kMajorCountriesFile))
    if (Trim(line) == countryName) return true;
  return false;
}

std::optional<std::string> CodeByPrefix(std::string_view codeTableFile, std::string_view name) {
  const auto lines = LinesOf(codeTableFile);
  // The row is chosen by its name; the code handed back is that row's first three characters.
  if (auto row = CodeRowByPrefix(lines, name)) return Left(lines[*row], 3);
  return std::nullopt;
}

std::optional<CountryChoice> CodeByElevenChars(std::string_view shownName) {
  const auto lines = LinesOf(kCountryCodesFile);
  if (auto row = CodeRowByElevenChars(lines, shownName)) return CountryChoice{Left(lines[*row], 3), CodeRowName(lines[*row])};
  return std::nullopt;
}

std::vector<std::string> StateEntries(std::string_view country) {
  const std::string c = Trim(country);
  std::vector<std::string> out;
  // An empty country would be a prefix of every item, so it is made to yield no entries. The
  // comparison is case-sensitive.
  for (const auto& item : ItemsOf(kCityStatesFile))
    if (!c.empty() && item.compare(0, c.size(), c) == 0) out.push_back(" " + Columns(item, 15));
  return out;
}

// ---- City lines ----

std::string DescrambleCityLine(std::string_view line) {
  // Up to 37 characters there is no scrambled part, so the line comes back unchanged.
  if (line.size() <= 37) return std::string(line);
  return std::string(line.substr(0, 37)) + XorText(kScrambleKey, line.substr(37));
}

CityLineFields SplitCityLine(std::string_view line) {
  CityLineFields f;
  std::vector<std::string> parts;
  size_t start = 0;
  // Cuts at the first five commas at most. The text after the fifth is the zone and may hold
  // further commas; with fewer than five the zone stays empty. The third field is passed over.
  while (parts.size() < 5) {
    size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) break;
    parts.emplace_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  std::string rest = start <= line.size() ? std::string(line.substr(start)) : std::string();
  auto part = [&](size_t i) { return i < parts.size() ? Trim(parts[i]) : std::string(); };
  // A line without a comma is taken whole as the city name.
  f.city = parts.empty() ? Trim(line) : part(0);
  f.state = part(1);
  f.lat = part(3);
  f.lon = part(4);
  if (parts.size() == 5) f.tz = Trim(rest);
  return f;
}

bool IsBlockHead(std::string_view line, std::string_view countryCode) {
  // Only the first four characters count, so "-CAN" followed by other text still opens the block
  // for "CAN", and a code longer than three characters never matches.
  return Left(Trim(line), 4) == "-" + std::string(countryCode);
}

bool IsBlockEnd(std::string_view line) { return !line.empty() && line[0] == '='; }

std::vector<std::string> BlockLines(const std::string& listBytes, std::string_view countryCode) {
  platform::LineReader reader(listBytes);
  std::vector<std::string> block;
  std::string line;
  bool inside = false;
  while (reader.readLine(line)) {
    if (!inside) {
      // The head line itself does not become part of the block.
      inside = IsBlockHead(line, countryCode);
      continue;
    }
    // Without an end line the block runs on to the end of the text.
    if (IsBlockEnd(line)) break;
    block.push_back(line);
  }
  return block;
}

std::vector<std::string> FetchCityBlock(std::string_view listName, std::string_view countryCode,
                                        const PackRequest& request) {
  // An empty request is skipped, but whatever file lies at the path is still read and deleted
  // below.
  if (request) request(std::string(listName));
  const auto path = platform::DataPath(listName);
  std::vector<std::string> block = BlockLines(platform::ReadAllBytes(path), countryCode);
  platform::DeleteFile(path);
  return block;
}

// ---- Entry texts ----

std::string CapitalizeCityName(std::string_view storedName) {
  const std::string name = Trim(storedName);
  size_t blanks = 0;
  for (char c : name) blanks += c == ' ';
  // With three or more blanks the name keeps its stored case. "RIO DE JANEIRO" has two and becomes
  // "Rio De Janeiro".
  if (blanks >= 3) return name;
  std::string out;
  size_t start = 0;
  for (;;) {
    size_t blank = name.find(' ', start);
    std::string part = name.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
    part = platform::LowerCase(part);
    // Two blanks in a row give an empty part, which has no first letter to raise; both blanks are
    // kept.
    if (!part.empty()) part[0] = UpperCase(part.substr(0, 1))[0];
    out += part;
    if (blank == std::string::npos) break;
    out += ' ';
    start = blank + 1;
  }
  return out;
}

std::string CityEntry(std::string_view cityLine, std::string_view countryCode) {
  const CityLineFields f = SplitCityLine(cityLine);
  std::string entry = " " + CapitalizeCityName(f.city);
  if (IsStateCountry(countryCode) || !f.state.empty()) entry += ",  " + f.state;
  return entry;
}

std::string MajorCityEntry(std::string_view cityLine, bool twoColumns) {
  std::string name = Trim(CapitalizeCityName(SplitCityLine(cityLine).city));
  // A name of 16 characters or more becomes 14 plus the dot. FindMajorCity compares just 14
  // characters, so the shortened entry still finds its line.
  if (twoColumns && name.size() > 15) name = name.substr(0, 14) + ".";
  return " " + name;
}

CityListing ListCities(std::string_view countryCode, const PackRequest& request) {
  CityListing l;
  for (const auto& line : FetchCityBlock(kFullCityList, countryCode, request))
    l.entries.push_back(CityEntry(line, countryCode));
  l.count = int(l.entries.size());
  l.showExpandCityList = l.count >= 40;
  return l;
}

std::optional<MajorCityListing> ListMajorCities(std::string_view countryName,
                                                std::string_view countryCode,
                                                const PackRequest& request) {
  // Tested before the fetch, so another country causes no pack request.
  if (!IsMajorCountry(countryName)) return std::nullopt;
  MajorCityListing l;
  const auto block = FetchCityBlock(kMajorCityList, countryCode, request);
  // Must be settled before the entries are built, because it decides whether long names are cut.
  // The 18th city brings the second column.
  l.twoColumns = block.size() > 17;
  if (l.twoColumns) {
    l.left = 400;
    l.width = 220;
  }
  for (const auto& line : block) l.entries.push_back(MajorCityEntry(line, l.twoColumns));
  return l;
}

// ---- Lookup ----

std::optional<CityData> FindCityData(std::string_view selectedCityEntry, std::string_view personState,
                                     std::string_view countryCode, const PackRequest& request,
                                     std::string* cityEntryState) {
  std::string wantedCity, wantedState;
  bool canMatch = true;
  // Without a person state the whole entry is the city and wantedState stays empty, so only a line
  // with an empty state can match.
  if (Trim(personState).empty()) {
    wantedCity = Trim(selectedCityEntry);
  } else {
    const size_t comma = selectedCityEntry.find(',');
    if (comma == std::string_view::npos) {
      canMatch = false;  // an entry without its state part matches no line
      wantedCity = Trim(selectedCityEntry);
    } else {
      wantedCity = Trim(selectedCityEntry.substr(0, comma));
      wantedState = Trim(selectedCityEntry.substr(comma + 1));
    }
  }
  if (cityEntryState) *cityEntryState = wantedState;
  // The request and the delete below run even when canMatch is false, so the list file is not left
  // behind.
  if (request) request(std::string(kFullCityList));
  const auto path = platform::DataPath(kFullCityList);
  std::optional<CityData> found;
  if (canMatch) {
    for (const auto& line : BlockLines(platform::ReadAllBytes(path), countryCode)) {
      CityLineFields f = SplitCityLine(line);
      if (!EqualsIgnoreCase(f.city, wantedCity) || !EqualsIgnoreCase(f.state, wantedState)) continue;
      // Split again after unscrambling, since the first split took latitude, longitude and zone
      // from scrambled text.
      f = SplitCityLine(DescrambleCityLine(line));
      found = CityData{CapitalizeCityName(f.city), f.state, f.lat, f.lon, f.tz};
      break;
    }
  }
  platform::DeleteFile(path);
  return found;
}

MajorCityPick FindMajorCity(std::string_view entry, std::string_view countryCode,
                            const PackRequest& request) {
  MajorCityPick pick;
  const std::string wanted = UpperCase(Left(Trim(entry), 14));
  for (const auto& line : FetchCityBlock(kMajorCityList, countryCode, request)) {
    const CityLineFields f = SplitCityLine(line);
    if (UpperCase(Left(f.city, 14)) != wanted) continue;
    pick.matched = true;
    pick.state = f.state;
    // FindCityData cuts this entry at the comma when it is also given the state.
    pick.selectedCityEntry = f.state.empty() ? f.city : f.city + ", " + f.state;
    break;
  }
  return pick;
}

// ---- Time-zone texts ----

std::string TimeZoneText(std::string_view tz) {
  const double zone = platform::Val(tz);
  // Positive hours are west. Zero gets no side, and the text then ends in the blank after "Hr.".
  std::string side = zone > 0 ? "W." : zone < 0 ? "E." : "";
  return "TZ " + platform::StrDouble(std::fabs(zone)) + " Hr. " + side;
}

double ZoneHoursFromEntry(std::string_view entry) {
  const std::string t = Trim(entry);
  const std::string number = Left(t, 5);
  double hours = platform::Val(number);
  // "05.45" is 5 h 45 min: a fraction of two digits counts minutes.
  const size_t dot = number.find('.');
  if (dot != std::string::npos) {
    size_t digits = 0;
    while (dot + 1 + digits < number.size() && isdigit((unsigned char)number[dot + 1 + digits])) ++digits;
    // For "05.45 hr E" hours starts as 5.45; floor gives 5, 45 / 60 adds 0.75, and the E in column
    // 10 turns 5.75 into -5.75. A one-digit fraction stays decimal, so "05.5" is 5.5.
    if (digits == 2) hours = std::floor(hours) + platform::Val(number.substr(dot + 1, 2)) / 60.0;
  }
  const std::string letter = Trim(Columns(t, 10, 1));
  return letter == "E" ? -hours : hours;
}

std::string ZoneTextFromEntry(std::string_view entry) {
  const double hours = ZoneHoursFromEntry(entry);
  // An eastern entry of zero hours yields negative zero; plain 0.0 replaces it so that no minus
  // sign can reach the text.
  return platform::StrDouble(hours == 0 ? 0.0 : hours);
}

}  // namespace jyx
