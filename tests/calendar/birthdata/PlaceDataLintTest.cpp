// Checks that the place and daylight-saving tables agree with each other:
// codes, spellings and line forms across the city lists, the code tables,
// CityStates.qzv, the period-table sections and the exception lists.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "calendar/birthdata/Places.h"
#include "platform/runtime/Files.h"
#include "PlaceFolder.h"

using namespace jyx;
using platform::Trim;
using testsupport::SourceResource;

namespace {

// Reads the table straight from the source tree, so the checks here need no PlaceFolder and no
// pack request.
std::vector<std::string> Lines(const std::string& relative) {
  return platform::LineReader(SourceResource(relative)).readAllLines();
}

// One country's part of a city list: the three letters between the dashes of its head line, and
// the city lines up to its end line.
struct Block {
  std::string code;
  std::vector<std::string> lines;  // descrambled
};

// Walks the list with one flag: a head line opens a block, an end line closes it, and what lies
// between is descrambled and kept in file order. "-FRA- France" opens a block with code "FRA". A
// line outside any block, even a blank one, is reported as a failure, but reading goes on, so one
// run shows all such lines.
std::vector<Block> Blocks(const std::string& relative) {
  std::vector<Block> out;
  bool inside = false;
  for (const auto& line : Lines(relative)) {
    // The length test comes first because line[4] is read next. Heads are looked for only while no
    // block is open, so a head that follows an unclosed block is taken as a city line and fails
    // the column checks later.
    if (!inside && line.size() >= 5 && line[0] == '-' && line[4] == '-') {
      out.push_back({line.substr(1, 3), {}});
      inside = true;
    } else if (inside && IsBlockEnd(line)) {
      // IsBlockEnd decides what closes a block; the shipped lists must moreover use this one
      // full-width ruler.
      EXPECT_EQ(line, "=========================+====+====+======+=======+======");
      inside = false;
    } else if (inside) {
      out.back().lines.push_back(DescrambleCityLine(line));
    } else {
      ADD_FAILURE() << relative << ": line outside a block: " << line;
    }
  }
  EXPECT_FALSE(inside) << relative << ": last block not closed";
  return out;
}

// Maps each trimmed country name to its three-letter code: "FRA France" becomes byName["France"] =
// "FRA". Trimming lets a name stored with a trailing blank be found. A repeated name fails here,
// whereas a repeated code does not.
std::map<std::string, std::string> CodeTable(const std::string& relative) {
  std::map<std::string, std::string> byName;
  for (const auto& line : Lines(relative)) {
    EXPECT_TRUE(std::regex_match(line, std::regex("[A-Z]{3} [^ ,].*"))) << line;
    // The pattern check above does not stop the loop, so a line shorter than four characters still
    // reaches substr(4), which throws and ends the test.
    EXPECT_TRUE(byName.emplace(Trim(line.substr(4)), line.substr(0, 3)).second) << line;
  }
  return byName;
}

// State codes by country as CityStates.qzv gives them.
std::map<std::string, std::set<std::string>> CityStates() {
  // The country name fills the first 14 columns and the state code is the rest of the line. The
  // code is kept untrimmed, so a trailing blank would make it differ from the trimmed codes it is
  // compared with later.
  std::map<std::string, std::set<std::string>> out;
  for (const auto& line : Lines("JYX/BAS-CityStates.qzv")) {
    EXPECT_GE(line.size(), 15u);
    EXPECT_EQ(line.find(','), std::string::npos);
    // insert reports false when a state occurs twice under the same country.
    EXPECT_TRUE(out[Trim(line.substr(0, 14))].insert(line.substr(14)).second) << line;
  }
  return out;
}

// Collects the codes of the '>' lines and checks the shape of each section on the way. U.S. codes
// take columns 1 and 2 with a blank in column 3; Canadian ones take up to four columns with a
// blank in column 5, so "ONT" is padded and then trimmed. Lines outside a section, such as titles,
// are passed over apart from the comma check.
std::set<std::string> SectionCodes(const std::string& relative, bool canada) {
  std::set<std::string> codes;
  bool open = false;
  for (const auto& line : Lines(relative)) {
    EXPECT_EQ(line.find(','), std::string::npos) << line;  // the tables are read by items
    if (!line.empty() && line[0] == '>') {
      EXPECT_FALSE(open) << "section without its end line before " << line;
      const std::string code = canada ? Trim(line.substr(1, 4)) : line.substr(1, 2);
      EXPECT_EQ(line[canada ? 5 : 3], ' ') << line;
      EXPECT_TRUE(codes.insert(code).second) << line;
      open = true;
    } else if (line.rfind("--", 0) == 0) {
      open = false;
    } else if (open) {
      // A period is two dates with a dash between, such as "1967 Apr 30 - 1967 Oct 29", with an
      // optional star at the end.
      EXPECT_TRUE(std::regex_match(line, std::regex("\\d{4} [A-Z][a-z]{2} \\d\\d - \\d{4} [A-Z][a-z]{2} \\d\\d\\*?")))
          << line;
    }
  }
  EXPECT_FALSE(open);
  return codes;
}

}  // namespace

TEST(PlaceDataLint, CodeTablesAgreeWithTheCountryLists) {
  const auto countries = platform::LineReader(SourceResource("JYX/BAS-Countries.qzv")).readAllItems();
  const auto codes = CodeTable("JYX/BAS-Country-Codes.qzv");
  const auto nations = CodeTable("JYX/BAS-Nation-Codes.qzv");
  EXPECT_EQ(Lines("JYX/BAS-Country-Codes.qzv").size(), 183u);
  EXPECT_EQ(Lines("JYX/BAS-Nation-Codes.qzv").size(), 209u);
  std::set<std::string> names;
  for (const auto& c : countries) {
    names.insert(Trim(c));
    // Stops the test on a missing name, because codes.at in the next check would throw without
    // saying which country it was.
    ASSERT_TRUE(codes.count(Trim(c))) << c;
    EXPECT_EQ(nations.at(Trim(c)), codes.at(Trim(c))) << c;
  }
  // These items are compared as read, without Trim, so the major countries must be spelled exactly
  // like the trimmed names of the country list.
  for (const auto& m : platform::LineReader(SourceResource("JYX/BAS-Major-Countries.qzv")).readAllItems())
    EXPECT_TRUE(names.count(m)) << m;
  for (const auto& c : platform::LineReader(SourceResource("JYX/BAS-Countries-Without-DST.qzv")).readAllItems())
    EXPECT_TRUE(names.count(Trim(c))) << c;
  for (const auto& c : platform::LineReader(SourceResource("JYX/BAS-CountriesUsingDst.qzv")).readAllItems())
    EXPECT_TRUE(names.count(c)) << c;
}

TEST(PlaceDataLint, CityListsInTheirColumns) {
  const auto codes = CodeTable("JYX/BAS-Country-Codes.qzv");
  std::set<std::string> known;
  for (const auto& [name, code] : codes) known.insert(code);
  const auto states = CityStates();
  // By column: name 0-24, state 26-29, country code 32-34, latitude 37-41, longitude 44-49, zone
  // from 52. The zone is a blank or minus, one or two digits and perhaps a quarter-hour fraction.
  // The shortest line is therefore 52 + 2 = 54 characters, the lower bound tested below; blanks
  // may follow the zone.
  const std::regex lineForm(
      "[A-Z0-9 .'-]{25},[ A-Z]{4}, [A-Z]{3}, \\d\\d[NS]\\d\\d, [ \\d]\\d\\d[EW]\\d\\d, [ -]\\d{1,2}(\\.(25|5|75))? *");
  std::map<std::string, std::set<std::string>> fullStates;
  std::map<std::string, std::set<std::string>> fullLines;
  // The full list must come first: the major list's lines are looked up in fullLines, which the
  // first pass fills.
  for (const char* list : {"JyxRes/C-SolCitSbCtry.qzv", "JyxRes/C-SolMajCit.qzv"}) {
    const bool full = std::string(list).find("Sb") != std::string::npos;
    std::set<std::string> seen;
    for (const auto& b : Blocks(list)) {
      EXPECT_TRUE(known.count(b.code)) << b.code;
      EXPECT_TRUE(seen.insert(b.code).second) << b.code;
      EXPECT_FALSE(b.lines.empty()) << b.code;
      std::set<std::string> heads;
      for (const auto& l : b.lines) {
        EXPECT_TRUE(std::regex_match(l, lineForm)) << l;
        EXPECT_GE(l.size(), 54u);
        EXPECT_LE(l.size(), 65u);
        EXPECT_EQ(l.substr(32, 3), b.code) << l;
        const auto f = SplitCityLine(l);
        // "ONT" must stand after one blank, "TX" after two, and an empty state leaves four blanks.
        EXPECT_EQ(l.substr(26, 4), std::string(4 - f.state.size(), ' ') + f.state) << l;  // right-aligned
        const bool stateCountry = b.code == "USA" || b.code == "CAN" || b.code == "AUS";
        EXPECT_EQ(f.state.empty(), !stateCountry) << l;
        if (full) {
          fullStates[b.code].insert(f.state);
          fullLines[b.code].insert(l);
        } else {
          EXPECT_TRUE(fullLines[b.code].count(l)) << "major city missing from the full list: " << l;
          // A major city is picked by its first 14 characters, so two alike in one country could
          // not be told apart.
          EXPECT_TRUE(heads.insert(f.city.substr(0, 14)).second) << "same first 14 letters: " << l;
        }
      }
      if (!full) { EXPECT_LE(b.lines.size(), 34u); }
    }
    EXPECT_EQ(seen.size(), full ? 183u : 34u);
  }
  // Whole sets are compared, so a state without a city fails just as a city with an unknown state
  // does.
  EXPECT_EQ(fullStates["USA"], states.at("U.S.A."));
  EXPECT_EQ(fullStates["CAN"], states.at("Canada"));
  EXPECT_EQ(fullStates["AUS"], states.at("Australia"));
}

TEST(PlaceDataLint, DaylightSavingTablesAgreeWithTheStates) {
  const auto states = CityStates();
  // Set equality again: a state without a section and a section without a state both fail.
  EXPECT_EQ(SectionCodes("JyxRes/enciphered/SolDstPerUsa.qzv", false), states.at("U.S.A."));
  EXPECT_EQ(SectionCodes("JyxRes/enciphered/SolDstPerCan.qzv", true), states.at("Canada"));

  // Exception places: the U.S. list names cities of the full list.
  std::set<std::pair<std::string, std::string>> usCities, caCities;
  for (const auto& b : Blocks("JyxRes/C-SolCitSbCtry.qzv"))
    for (const auto& l : b.lines) {
      const auto f = SplitCityLine(l);
      if (b.code == "USA") usCities.insert({f.city, f.state});
      if (b.code == "CAN") caCities.insert({f.city, f.state});
    }
  const auto us = Lines("JyxRes/enciphered/SolDstUsaEx.qzv");
  ASSERT_GE(us.size(), 3u);
  // Skips two heading lines and the closing line. Writing i + 1 < size avoids subtracting from an
  // unsigned size.
  for (size_t i = 2; i + 1 < us.size(); ++i) {
    EXPECT_EQ(us[i].substr(31, 4), " USA");
    // The exception rows share the city lists' columns for name and state but are read here
    // without descrambling.
    EXPECT_TRUE(usCities.count({Trim(us[i].substr(0, 25)), Trim(us[i].substr(26, 4))})) << us[i];
  }
  // The Canadian list as restored: 48 lines, provinces of the tables; the
  // places it names that the city list does not hold (or spells otherwise).
  const auto ca = Lines("JYX/BAS-DST-Canada-Exceptions.qzv");
  ASSERT_EQ(ca.size(), 48u);
  EXPECT_EQ(ca.front(), "-USA- Canada DST Exceptions");
  EXPECT_EQ(ca[1], std::string(56, '-'));
  EXPECT_EQ(ca[2].substr(0, 54), "WINNEPEG                 , MAN, CAN, 49N47,  97W15,  6");
  std::set<std::string> notInList;
  for (size_t i = 2; i + 1 < ca.size(); ++i) {
    EXPECT_EQ(ca[i].substr(31, 4), " CAN");
    const std::string city = Trim(ca[i].substr(0, 25)), province = Trim(ca[i].substr(26, 4));
    EXPECT_TRUE(states.at("Canada").count(province)) << ca[i];
    // Unlisted places are gathered instead of failing one by one. Comparing with the expected set
    // then catches a new mismatch as well as a listed one that has since been resolved.
    if (!caCities.count({city, province})) notInList.insert(city);
  }
  const std::set<std::string> expected = {
      "WINNEPEG",   "NEWCASTLE",      "NIAGARA FALLS",   "AURORA",          "BRAMPTON", "BRANTFORD",
      "CHATHAM",    "FORT ERIE",      "GRIMSBY",         "GUELPH",          "MARKHAM",  "OAKVILLE",
      "ST. CATHERINES", "SAULT ST. MARIE", "WELLAND",    "RIVIERE DU LOUP", "GRANBY",   "HULL",
      "LA TUQUE",   "LACHUTE",        "MAGOG",           "LENNOXVILLE",     "ST. HYACINTHE"};
  EXPECT_EQ(notInList, expected);

  // The tz periods speak only of countries listed without daylight saving.
  std::set<std::string> without;
  for (const auto& c : platform::LineReader(SourceResource("JYX/BAS-Countries-Without-DST.qzv")).readAllItems())
    without.insert(Trim(c));
  for (const auto& line : Lines("JyxRes/enciphered/SolDstTzPeriods.qzv"))
    if (!line.empty() && line[0] == '>') { EXPECT_TRUE(without.count(line.substr(1))) << line; }
}

TEST(PlaceDataLint, PlacesOnTheirOwnClockAreCitiesOfTheList) {
  std::set<std::string> listed;  // "USA IN GARY"
  for (const auto& b : Blocks("JyxRes/C-SolCitSbCtry.qzv"))
    for (const auto& l : b.lines) {
      const auto f = SplitCityLine(l);
      // Builds the key in the form the zone table writes after '>', with single blanks between
      // country, state and city.
      if (b.code == "USA" || b.code == "CAN") listed.insert(b.code + " " + f.state + " " + f.city);
    }
  // Start, end and a number of hours or the like, which may have a fraction but no sign.
  const std::regex period("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d \\d+(\\.\\d+)?");
  std::set<std::string> places, zones;
  // A section runs '#' zone, '>' places, periods, then "--". The state records which part was read
  // last, so a place after a period, or a file that ends inside a section, is noticed.
  enum { Between, Headers, Periods } at = Between;
  const auto lines = Lines("JyxRes/enciphered/SolDstTzPlaces.qzv");
  ASSERT_GT(lines.size(), 2u);
  for (size_t i = 2; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    EXPECT_EQ(line.find(','), std::string::npos) << line;  // read by items
    if (at == Between) {
      // Stops at once, since after a lost section start the remaining lines could not be assigned
      // to a zone.
      ASSERT_EQ(line[0], '#') << line;
      EXPECT_TRUE(zones.insert(line.substr(1)).second) << line;
      at = Headers;
    } else if (line[0] == '>') {
      EXPECT_EQ(at, Headers) << "a place after the periods of its zone: " << line;
      EXPECT_TRUE(listed.count(line.substr(1))) << "not a city of the list: " << line;
      // The set spans all sections, so a place may belong to one zone only.
      EXPECT_TRUE(places.insert(line.substr(1)).second) << "listed twice: " << line;
    } else if (line == "--") {
      at = Between;
    } else {
      EXPECT_TRUE(std::regex_match(line, period)) << line;
      at = Periods;
    }
  }
  EXPECT_EQ(at, Between) << "last section not closed";
  for (const char* named : {"USA IN GARY", "USA IN EVANSVILLE", "USA IN NEW ALBANY", "CAN BC CRESTON",
                            "CAN BC DAWSON CREEK", "CAN ONT KENORA", "CAN NS SYDNEY"})
    EXPECT_TRUE(places.count(named)) << named;
}
