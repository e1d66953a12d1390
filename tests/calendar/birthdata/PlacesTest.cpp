/*
 * Exercises the path from a country's name to the data of a picked city, against the real tables.
 * A test that reads tables first builds a PlaceFolder, whose temporary folder supplies the small
 * tables; names are then resolved to codes there. The city lists come through pack(), which writes
 * the requested list into that folder and records the request, and the lookups delete the list
 * after reading it. The later tests follow the window's order: list the cities, pick an entry,
 * find its line, and show or enter its time zone. Text helpers for lines and entries are checked
 * on literal strings without any folder.
 */
#include <gtest/gtest.h>

#include "calendar/birthdata/Places.h"
#include "calendar/engine/TextHelpers.h"
#include "platform/runtime/Files.h"
#include "PlaceFolder.h"

using namespace jyx;
using testsupport::PlaceFolder;

namespace {

// The Country-Codes row of each listed country, by position.
std::vector<std::pair<std::string, std::string>> CodeRows() {
  // Keeps rows in file order and does not drop repeats; "FRA France" becomes the pair "FRA",
  // "France".
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& line : platform::LineReader::FromFile(platform::DataPath(kCountryCodesFile)).readAllLines())
    rows.emplace_back(line.substr(0, 3), platform::Trim(line.substr(4)));
  return rows;
}

}  // namespace

TEST(PlaceTables, EveryListedCountryResolvesToItsOwnCodeAndHasCities) {
  PlaceFolder pf;
  const auto countries = ReadCountries();
  ASSERT_EQ(countries.size(), 182u);
  std::map<std::string, std::string> codeOf;
  for (const auto& [code, name] : CodeRows()) codeOf[name] = code;
  // 183 rows against 182 listed countries: one coded name is not offered in the country list. A
  // repeated name would shrink the map and fail here.
  ASSERT_EQ(codeOf.size(), 183u);
  const std::string full = testsupport::SourceResource("JyxRes/C-SolCitSbCtry.qzv");
  std::set<std::string> codes;
  for (const auto& item : countries) {
    const std::string name = platform::Trim(item);
    ASSERT_TRUE(codeOf.count(name)) << name;
    const std::string code = codeOf[name];
    // Two countries must not share a code, since the code alone selects the block of cities.
    EXPECT_TRUE(codes.insert(code).second) << code;
    // The nation table, the country table and the eleven-character lookup must all give the same
    // code, whichever one a caller uses.
    EXPECT_EQ(CodeByPrefix(kNationCodesFile, name), code) << name;
    EXPECT_EQ(CodeByPrefix(kCountryCodesFile, name), code) << name;
    const auto byEleven = CodeByElevenChars(name);
    ASSERT_TRUE(byEleven) << name;
    EXPECT_EQ(byEleven->code, code) << name;
    EXPECT_EQ(byEleven->name, name);
    EXPECT_FALSE(BlockLines(full, code).empty()) << name;
  }
  // Resolving codes reads only the small tables; the full list above was taken from the source
  // tree, not from the pack.
  EXPECT_TRUE(pf.requests.empty());
}

TEST(PlaceTables, PrefixAndElevenCharacterRules) {
  PlaceFolder pf;
  // Niger, Dominica and Guinea also begin longer country names, so a bare prefix match could
  // return the wrong country.
  EXPECT_EQ(CodeByPrefix(kNationCodesFile, "Niger"), "NER");
  EXPECT_EQ(CodeByPrefix(kNationCodesFile, "Nigeria"), "NGA");
  EXPECT_EQ(CodeByPrefix(kNationCodesFile, "Dominica"), "DMA");
  EXPECT_EQ(CodeByPrefix(kNationCodesFile, "Guinea"), "GIN");
  EXPECT_EQ(CodeByPrefix(kNationCodesFile, "Cyprus"), "CYP");  // stored "Cyprus "
  EXPECT_EQ(CodeByPrefix(kCountryCodesFile, "U.S.A."), "USA");
  EXPECT_EQ(CodeByPrefix(kCountryCodesFile, "Canada"), "CAN");
  EXPECT_EQ(CodeByPrefix(kCountryCodesFile, "Australia"), "AUS");
  EXPECT_EQ(CodeByPrefix(kCountryCodesFile, "Atlantis"), std::nullopt);

  const auto majors = MajorCountryEntries();
  ASSERT_EQ(majors.size(), 34u);
  // The shown form is the first 11 characters, "Czech Repub", plus a point. The lookup must lead
  // from it back to the full name.
  EXPECT_EQ(majors[8], "Czech Repub.");
  auto czech = CodeByElevenChars(" Czech Repub.");
  ASSERT_TRUE(czech);
  EXPECT_EQ(czech->code, "CZE");
  EXPECT_EQ(czech->name, "Czech Republic");
  // Every shown major country comes back as its own full name.
  for (const auto& shown : majors) {
    auto c = CodeByElevenChars(shown);
    ASSERT_TRUE(c) << shown;
    // Closes the circle: the full name found from the shown entry must itself lead to the same
    // code.
    EXPECT_EQ(c->code, CodeByPrefix(kCountryCodesFile, c->name));
    EXPECT_TRUE(IsMajorCountry(c->name)) << c->name;
  }
  // Two countries alike in their first 11 characters each keep their own code.
  const std::pair<const char*, const char*> alike[] = {{"Virgin Islands (UK)", "VGB"}, {"Virgin Islands (USA)", "VIR"}};
  for (const auto& [name, code] : alike) {
    // Blanks around the name must not hinder the whole-name match, which has to win over the
    // shared start "Virgin Isla".
    auto c = CodeByElevenChars(std::string(" ") + name + " ");
    ASSERT_TRUE(c) << name;
    EXPECT_EQ(c->code, code);
    EXPECT_EQ(c->name, name);
  }
  EXPECT_EQ(CodeByElevenChars("Virgin Islands (US)")->code, "VGB");  // no whole name: the first alike
  EXPECT_EQ(CodeByElevenChars("Atlantis"), std::nullopt);
  EXPECT_FALSE(IsMajorCountry("Nepal"));
  // The test for a major country takes the full name, not the cut form shown in the list.
  EXPECT_FALSE(IsMajorCountry("Czech Repub."));
}

TEST(PlaceTables, StatesOfATypedPlace) {
  PlaceFolder pf;
  const auto us = StateEntries("U.S.A.");
  EXPECT_EQ(us.size(), 51u);
  EXPECT_NE(std::find(us.begin(), us.end(), " TX"), us.end());
  // The trailing blank is deliberate: a typed country name still finds its states. Entries carry
  // one leading blank, so they are compared as " ONT", not "ONT".
  const auto ca = StateEntries("Canada ");
  EXPECT_NE(std::find(ca.begin(), ca.end(), " ONT"), ca.end());
  EXPECT_NE(std::find(ca.begin(), ca.end(), " QUE"), ca.end());
  EXPECT_EQ(StateEntries("Australia").size(), 8u);
  EXPECT_EQ(StateEntries("Mexico").size(), 32u);
  // A country without states gives an empty list, not an error.
  EXPECT_TRUE(StateEntries("France").empty());
}

TEST(CityLines, DescrambleSplitAndBlocks) {
  const std::string plain = "TORONTO                  , ONT, CAN, 43N42,  79W25,  5";
  // Scrambling starts at column 37, the latitude. Name, state and country code before it stay
  // readable, while latitude, longitude and zone are XORed with the key, which undoes itself when
  // applied twice.
  const std::string stored = plain.substr(0, 37) + XorText(kScrambleKey, plain.substr(37));
  EXPECT_EQ(DescrambleCityLine(stored), plain);
  EXPECT_EQ(DescrambleCityLine(plain), stored);  // the same call scrambles
  const auto f = SplitCityLine(plain);
  EXPECT_EQ(f.city, "TORONTO");
  EXPECT_EQ(f.state, "ONT");
  EXPECT_EQ(f.lat, "43N42");
  EXPECT_EQ(f.lon, "79W25");
  EXPECT_EQ(f.tz, "5");
  EXPECT_EQ(SplitCityLine("PARIS                    ,    , FRA, 48N52,  02E20, -1").state, "");

  // The end lines differ in length on purpose: "=====+====" and a single "=" both close a block,
  // and the title line before the first head is ignored.
  const std::string list =
      "a title line\r\n-FRA- France\r\nPARIS                    ,    , FRA, 48N52,  02E20, -1\r\n"
      "LYON                     ,    , FRA, 45N46,  04E50, -1\r\n=====+====\r\n"
      " -DEU- Germany \r\nBERLIN                   ,    , DEU, 52N31,  13E24, -1\r\n=\r\n";
  EXPECT_EQ(BlockLines(list, "FRA").size(), 2u);  // the end line ends it though blocks follow
  EXPECT_EQ(BlockLines(list, "DEU").size(), 1u);  // head found with blanks around it
  EXPECT_TRUE(BlockLines(list, "ITA").empty());
}

TEST(CityEntries, CapitalisationAndEntryForms) {
  EXPECT_EQ(CapitalizeCityName("TORONTO"), "Toronto");
  EXPECT_EQ(CapitalizeCityName(" ST. JOHN'S "), "St. John's");
  EXPECT_EQ(CapitalizeCityName("RIO DE JANEIRO"), "Rio De Janeiro");
  // A capital follows a blank but not a hyphen, nor the apostrophe in the name above.
  EXPECT_EQ(CapitalizeCityName("WINSTON-SALEM"), "Winston-salem");
  EXPECT_EQ(CapitalizeCityName("SAN CRISTOBAL DE LAS"), "SAN CRISTOBAL DE LAS");  // four words stay
  const std::string toronto = "TORONTO                  , ONT, CAN, 43N42,  79W25,  5";
  const std::string paris = "PARIS                    ,    , FRA, 48N52,  02E20, -1";
  // The entry is a blank, the name, a comma, two blanks and the state. Tests that pick or search
  // an entry depend on this exact spacing.
  EXPECT_EQ(CityEntry(toronto, "CAN"), " Toronto,  ONT");
  EXPECT_EQ(CityEntry(paris, "FRA"), " Paris");
  // The country decides the form, not the state: an Australian line with a blank state still gets
  // the comma and two blanks.
  EXPECT_EQ(CityEntry("CANBERRA                 ,    , AUS, 35S17, 149E08,-10", "AUS"), " Canberra,  ");
  const std::string longName = "SANKT PETERBURGGG        ,    , RUS, 59N56,  30E19, -3";
  EXPECT_EQ(MajorCityEntry(longName, false), " Sankt Peterburggg");
  // With cutting on, the 17-character name keeps 14 characters and gains a point. The 15-character
  // name below stays whole, as cutting it would save no width.
  EXPECT_EQ(MajorCityEntry(longName, true), " Sankt Peterbur.");
  EXPECT_EQ(MajorCityEntry("SANKT PETERBURG          ,    , RUS, 59N56,  30E19, -3", true), " Sankt Peterburg");
}

TEST(CityLookup, TorontoAndAustin) {
  PlaceFolder pf;
  std::string entryState;
  // The entry text is matched as the list shows it, and the optional last argument receives the
  // state part of the entry.
  auto toronto = FindCityData(" Toronto,  ONT", "ONT", "CAN", pf.pack(), &entryState);
  ASSERT_TRUE(toronto);
  EXPECT_EQ(entryState, "ONT");
  EXPECT_EQ(toronto->City, "Toronto");
  EXPECT_EQ(toronto->State, "ONT");
  EXPECT_EQ(toronto->Lat, "43N42");
  EXPECT_EQ(toronto->Long, "79W25");
  EXPECT_EQ(toronto->TZ, "5");
  EXPECT_FALSE(pf.has("C-SolCitSbCtry.qzv"));  // fetched, read, deleted

  auto austin = FindCityData("austin, tx", "TX", "USA", pf.pack());  // case does not matter
  ASSERT_TRUE(austin);
  EXPECT_EQ(austin->City, "Austin");
  EXPECT_EQ(austin->State, "TX");
  EXPECT_EQ(austin->Lat, "30N16");
  EXPECT_EQ(austin->Long, "97W45");
  EXPECT_EQ(austin->TZ, "6");

  auto delhi = FindCityData("New Delhi", "", "IND", pf.pack());
  ASSERT_TRUE(delhi);
  // Zones count hours west of Greenwich as positive, so India is -5.5 where Toronto is 5.
  EXPECT_EQ(delhi->TZ, "-5.5");
  EXPECT_EQ(FindCityData("Kathmandu", "", "NPL", pf.pack())->TZ, "-5.75");
  // Same name in two states: the state tells them apart.
  EXPECT_EQ(FindCityData("Aberdeen, WA", "WA", "USA", pf.pack())->Long, "123W49");
  EXPECT_EQ(FindCityData("Aberdeen, SD", "SD", "USA", pf.pack())->Long, "98W29");
  // No match: nothing changes, and the list is deleted all the same.
  EXPECT_FALSE(FindCityData("Toronto", "ONT", "CAN", pf.pack()));  // no state part
  EXPECT_FALSE(FindCityData("Atlantis", "", "FRA", pf.pack()));
  EXPECT_FALSE(FindCityData("Paris", "", "ZZZ", pf.pack()));
  EXPECT_FALSE(pf.has("C-SolCitSbCtry.qzv"));
  // Nine lookups, nine requests: the list is fetched anew each time, also when the search fails.
  EXPECT_EQ(pf.requests.size(), 9u);
}

TEST(CityLookup, ListsOfACountry) {
  PlaceFolder pf;
  auto us = ListCities("USA", pf.pack());
  EXPECT_GT(us.count, 700);
  EXPECT_TRUE(us.showExpandCityList);
  EXPECT_NE(std::find(us.entries.begin(), us.entries.end(), " Austin,  TX"), us.entries.end());
  auto mt = ListCities("MLT", pf.pack());
  EXPECT_EQ(mt.count, 1);
  EXPECT_FALSE(mt.showExpandCityList);
  // An unknown code yields an empty list with count 0.
  EXPECT_EQ(ListCities("ZZZ", pf.pack()).count, 0);
  EXPECT_FALSE(pf.has("C-SolCitSbCtry.qzv"));

  // Expected placement of the major-city list. Its right edge stays at 620 in both forms: 400 +
  // 220 with two columns, 479 + 141 with one.
  struct Layout {
    const char *country, *code;
    size_t cities;
    bool twoColumns;
    int left, width;
  } layouts[] = {{"U.S.A.", "USA", 34, true, 400, 220}, {"Argentina", "ARG", 17, false, 479, 141},
                 {"Israel", "ISR", 6, false, 479, 141}};
  for (const auto& l : layouts) {
    auto major = ListMajorCities(l.country, l.code, pf.pack());
    ASSERT_TRUE(major) << l.country;
    EXPECT_EQ(major->entries.size(), l.cities) << l.country;
    EXPECT_EQ(major->twoColumns, l.twoColumns) << l.country;
    EXPECT_EQ(major->left, l.left) << l.country;
    EXPECT_EQ(major->width, l.width) << l.country;
    EXPECT_EQ(major->height, 280);
  }
  // No value at all, rather than an empty list, tells the caller that the country has no major
  // list.
  EXPECT_FALSE(ListMajorCities("Nepal", "NPL", pf.pack()));
  EXPECT_FALSE(pf.has("C-SolMajCit.qzv"));
}

TEST(CityLookup, ExpandButtonAtFortyCities) {
  PlaceFolder pf;
  auto listOf = [](int n) {
    std::string s = "-AAA- Test\r\n";
    // Counting from 100 keeps the numbers at three digits up to TOWN139, so the columns do not
    // shift. The coordinates are left unscrambled, as only the count and the button flag are
    // checked.
    for (int i = 0; i < n; ++i) s += "TOWN" + std::to_string(100 + i) + "                  ,    , AAA, 10N00,  10E00, -1\r\n";
    return s + "=\r\n";
  };
  for (int n : {39, 40}) {
    // Stands in for the pack and writes the made-up list under whatever name is requested.
    auto pack = [&](const std::string& name) { pf.folder.write(name, listOf(n)); };
    auto l = ListCities("AAA", pack);
    EXPECT_EQ(l.count, n);
    EXPECT_EQ(l.showExpandCityList, n >= 40);
  }
}

TEST(CityLookup, MajorCityPickByFourteenCharacters) {
  PlaceFolder pf;
  auto majorUs = ListMajorCities("U.S.A.", "USA", pf.pack());
  ASSERT_TRUE(majorUs);
  // Every shown entry, cut or not, finds its line and then its full-list data.
  for (const auto& entry : majorUs->entries) {
    // The pick's entry and state are handed on unchanged to FindCityData, so both functions must
    // agree on their form.
    auto pick = FindMajorCity(entry, "USA", pf.pack());
    ASSERT_TRUE(pick.matched) << entry;
    EXPECT_FALSE(pick.state.empty());
    EXPECT_TRUE(FindCityData(pick.selectedCityEntry, pick.state, "USA", pf.pack())) << entry;
  }
  auto none = FindMajorCity(" Atlantis", "USA", pf.pack());
  EXPECT_FALSE(none.matched);
  EXPECT_EQ(none.state, "");
  auto paris = FindMajorCity(" Paris", "FRA", pf.pack());
  EXPECT_TRUE(paris.matched);
  // The pick returns the name in the list's capitals without the leading blank; the full-list
  // search ignores case.
  EXPECT_EQ(paris.selectedCityEntry, "PARIS");
  EXPECT_FALSE(pf.has("C-SolMajCit.qzv"));
}

TEST(TimeZoneTexts, ShownAndEntered) {
  // Positive is west and negative east, and the number is shown without its sign. Zero gets no
  // letter, but the blank before it remains.
  EXPECT_EQ(TimeZoneText("5"), "TZ  5 Hr. W.");
  EXPECT_EQ(TimeZoneText("0"), "TZ  0 Hr. ");
  EXPECT_EQ(TimeZoneText("-1"), "TZ  1 Hr. E.");
  EXPECT_EQ(TimeZoneText("-5.75"), "TZ  5.75 Hr. E.");
  EXPECT_EQ(TimeZoneText("3.5"), "TZ  3.5 Hr. W.");
  // The time-zone box: 05.45 is 5 h 45 min, stored as a decimal.
  EXPECT_DOUBLE_EQ(ZoneHoursFromEntry(" 05.45 hr E"), -5.75);
  // 45 minutes are 45 / 60 = 0.75 hours, and east makes the value negative. In the next line .5 is
  // already half an hour and is kept.
  EXPECT_EQ(ZoneTextFromEntry(" 05.45 hr E"), "-5.75");
  EXPECT_EQ(ZoneTextFromEntry(" 05.5  hr E"), "-5.5");
  // A value that is not negative keeps a leading blank in the place of the minus sign, and the
  // leading zero of the hours is dropped.
  EXPECT_EQ(ZoneTextFromEntry(" 03.5  hr W"), " 3.5");
  EXPECT_EQ(ZoneTextFromEntry(" 05    hr W"), " 5");
  EXPECT_EQ(ZoneTextFromEntry(" 00    hr  "), " 0");
  EXPECT_EQ(ZoneTextFromEntry(" 12    hr E"), "-12");
}

TEST(PlaceTables, MissingCountryTables) {
  PlaceFolder pf;
  EXPECT_TRUE(MissingCountryTables().empty());
  pf.folder.write("Major-Countries.qzv", "  \r\n\r\n");  // blank lines hold no country
  EXPECT_EQ(MissingCountryTables(), (std::vector<std::string>{"Major-Countries.qzv"}));
  std::filesystem::remove(pf.folder.file("Countries.qzv"));
  // A table that was removed and one that holds only blank lines are reported alike, with the
  // country list named first.
  EXPECT_EQ(MissingCountryTables(), (std::vector<std::string>{"Countries.qzv", "Major-Countries.qzv"}));
}
