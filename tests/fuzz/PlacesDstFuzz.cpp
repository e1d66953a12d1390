// The place, city and daylight-saving tables and the finder. The input (cut
// at form feeds): the birth fields one a line, then the table every pack
// request produces, then the country, city-state and code tables restored at
// the first run. Each birth is looked up in the place tables and run through
// the daylight-saving finder and its table searches.
#include "FuzzSupport.h"
#include "calendar/birthdata/DstFinder.h"
#include "calendar/birthdata/Places.h"

using namespace jyx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Folder();
  const auto parts = fuzzsupport::Parts(fuzzsupport::Text(data, size), 4);
  // A real table without form feeds: it is every table, and the birth is fixed.
  const bool whole = parts[1].empty();
  const std::string table = whole ? parts[0] : parts[1];
  std::vector<std::string> lines = platform::LineReader(whole ? "USA\r\nNY\r\nNew York\r\n1975\r\n6\r\n15\r\n"
                                                                "10\r\n30\r\nAM\r\n0\r\n"
                                                              : parts[0])
                                       .readAllLines();
  lines.resize(10);
  DstBirthFields birth{lines[0], lines[1], lines[2], lines[3], lines[4],
                       lines[5], lines[6], lines[7], lines[8], lines[9]};
  for (std::string_view name : {kCountriesFile, kMajorCountriesFile, kCountryCodesFile, kNationCodesFile,
                                kCityStatesFile, kCountriesWithoutDstFile, kCanadaExceptionsFile})
    fuzzsupport::Write(name, whole ? parts[0] : parts[2] + parts[3]);
  const PackRequest request = [&](const std::string& resource) {
    const std::string name = resource.rfind("CRC-", 0) == 0 ? resource.substr(4) : resource;
    fuzzsupport::Write(name, table);
  };

  ReadCountries();
  MajorCountryEntries();
  IsMajorCountry(birth.Country);
  const auto code = CodeByPrefix(kCountryCodesFile, birth.Country).value_or("US");
  CodeByElevenChars(birth.Country);
  StateEntries(birth.Country);
  const CityListing cities = ListCities(code, request);
  for (const std::string& entry : cities.entries) {
    FindCityData(entry, birth.State, code, request);
    break;
  }
  if (const auto major = ListMajorCities(birth.Country, code, request))
    for (const std::string& entry : major->entries) {
      FindMajorCity(entry, code, request);
      break;
    }
  for (const std::string& line : BlockLines(table, code)) {
    SplitCityLine(line);
    DescrambleCityLine(line);
    CapitalizeCityName(line);
  }
  ZoneHoursFromEntry(birth.City);
  ZoneTextFromEntry(birth.City);
  TimeZoneText(birth.Hour);

  DstResults results;
  FindBirthDST(birth, results, request);
  DstNoteText(results);
  TestDstRule(table, birth);
  SearchPeriodTable(table, birth.State, false, 1975);
  SearchPeriodTable(table, birth.State, true, 1975);
  SearchCurrentTable(table, 1975);
  ExceptionListNames(table, birth.City, birth.State);
  TzPeriodDst(table, birth.Country, birth);
  return 0;
}
