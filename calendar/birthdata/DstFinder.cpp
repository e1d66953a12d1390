/*
 * Works out whether daylight saving was in force at a birth moment and place. FindBirthDST is the
 * way in: countries on the no-DST list are answered from the tz periods, U.S. and Canadian places
 * with a clock of their own from their zone's section, and other places there from the state's
 * period table, which may pass on to the current-rule table. The steps share one DstResults, and
 * the period search must run before the exception check, which reads its flag. Fetched tables are
 * searched as text in memory after their files are deleted.
 */
#include "calendar/birthdata/DstFinder.h"

#include <cmath>

#include "calendar/birthdata/TextColumns.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

using platform::Trim;
using platform::UpperCase;
using platform::Val;

namespace {

const char* const kMonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};


// 1..12 for a three-letter month field in any case, 0 for none.
int MonthNumber(std::string_view field) {
  const std::string f = UpperCase(field);
  for (int m = 0; m < 12; ++m)
    if (f == UpperCase(kMonthAbbreviations[m])) return m + 1;
  return 0;
}

// A fraction is floored, and a number that IntFloorIfHeld gives no value for counts as 0.
long WholeNumber(std::string_view text) { return platform::IntFloorIfHeld(Val(Trim(text))).value_or(0); }

// The hour of the clock as 0..23: 12 AM is 0 and 12 PM is 12; an hour with
// another AmPm text stays as written.
long ClockHour(const DstBirthFields& p) {
  long hour = WholeNumber(p.Hour);
  const std::string ampm = UpperCase(Trim(p.AmPm));
  if (ampm == "AM") return hour == 12 ? 0 : hour;
  if (ampm == "PM") return hour == 12 ? 12 : hour + 12;
  return hour;
}

// Fetches a pack table, reads it whole and deletes the file.
std::string FetchTable(std::string_view name, const PackRequest& request) {
  // The request must come before the read. As the file is deleted below, each later look-up has to
  // request the table again.
  if (request) request("CRC-" + std::string(name));
  const auto path = platform::DataPath(name);
  std::string bytes = platform::ReadAllBytes(path);
  platform::DeleteFile(path);
  return bytes;
}

// The list is read straight from the data folder, without a pack request, and stays there. Names
// must agree in case as well.
bool CheckCountryWithoutDST(const DstBirthFields& p) {
  const std::string country = Trim(p.Country);
  auto reader = platform::LineReader::FromFile(platform::DataPath(kCountriesWithoutDstFile));
  std::string item;
  while (reader.readItem(item))
    if (Trim(item) == country) return true;
  return false;
}

// DstFound stays 0 when the table has no line for the birth year.
void FindDstCurrent(bool canada, const DstBirthFields& p, DstResults& r, const PackRequest& request) {
  r.DstFound = 0;
  const std::string table = FetchTable(canada ? "SolDstCurPcan.qzv" : "SolDstCurPusa.qzv", request);
  if (auto line = SearchCurrentTable(table, WholeNumber(p.Year))) r.DstFound = TestDstRule(*line, p);
}

void FindDstPeriod(bool canada, const DstBirthFields& p, DstResults& r, const PackRequest& request) {
  r.DstFound = 0;
  const std::string table = FetchTable(canada ? "SolDstPerCan.qzv" : "SolDstPerUsa.qzv", request);
  const PeriodSearch s = SearchPeriodTable(table, Trim(p.State), canada, WholeNumber(p.Year));
  if (!s.sectionFound) return;
  // Name and flag are kept even when the rule gives no daylight saving or the current table
  // decides, because the exception check and the note read them afterwards.
  r.DstStateName = s.stateName;
  r.DstRuleFlag = s.flag;
  if (s.rule == PeriodSearch::Rule::Line) r.DstFound = TestDstRule(s.line, p);
  else if (s.rule == PeriodSearch::Rule::CurrentTable) FindDstCurrent(canada, p, r, request);
}

void CheckDstExceptions(bool canada, const DstBirthFields& p, DstResults& r, const PackRequest& request) {
  if (r.DstRuleFlag != "*") return;
  r.DstPlaceListed = 0;
  // The Canadian list stays in the data folder, while the U.S. list is a pack table that is
  // requested and deleted.
  const std::string list = canada ? platform::ReadAllBytes(platform::DataPath(kCanadaExceptionsFile))
                                  : FetchTable("SolDstUsaEx.qzv", request);
  if (ExceptionListNames(list, p.City, p.State)) r.DstPlaceListed = 1;
}

}  // namespace

std::optional<std::string> DstNoteText(const DstResults& r) {
  // The note needs a "*" line, a place that is not listed, and daylight saving found. Without all
  // three the answer needs no warning.
  if (r.DstRuleFlag != "*" || r.DstPlaceListed != 0 || r.DstFound != 1) return std::nullopt;
  return "Note:  Not all places in " + r.DstStateName + " used DST.  Needs verification.";
}

long TestDstRule(std::string_view ruleLine, const DstBirthFields& p) {
  // Columns are counted from the first character that is not blank. The test narrows from months
  // to days to the hour, so the hour matters only on a change day.
  const std::string t = Trim(ruleLine);
  const long month = WholeNumber(p.Monthnumber), day = WholeNumber(p.Day), year = WholeNumber(p.Year);
  const int startMonth = MonthNumber(Columns(t, 6, 3));
  const int endMonth = MonthNumber(Columns(t, 20, 3));
  if (startMonth == 0 || endMonth == 0) return 0;  // a month field that names no month gives no DST
  if (month < startMonth || month > endMonth) return 0;
  if (month > startMonth && month < endMonth) return 1;
  const long startDay = WholeNumber(Columns(t, 10, 2)), endDay = WholeNumber(Columns(t, 24, 2));
  if (month == startMonth && startDay > day) return 0;
  // A period that starts and ends in the same month also ends within it.
  if (month == startMonth && startDay < day && (startMonth != endMonth || day < endDay)) return 1;
  // Past this line and the next, the birth lies on a start or end day, and the clock decides.
  if (month == endMonth && endDay < day) return 0;
  if (month == endMonth && endDay > day) return 1;
  const std::string ampm = UpperCase(Trim(p.AmPm));
  long hour = WholeNumber(p.Hour);
  // 12:30 AM must count as hour 0, before the change at 2. For PM the hour is not looked at.
  if (hour == 12) hour = 0;
  if (month == startMonth && day == startDay) {
    // In these years the start day counts whole, whatever the hour. 1942 still takes the test at 2
    // AM.
    if (year >= 1943 && year <= 1945) return 1;
    if (ampm == "AM") return hour >= 2 ? 1 : 0;
    if (ampm == "PM") return 1;
  }
  if (month == endMonth && day == endDay) {
    if (year >= 1942 && year <= 1944) return 1;
    // The end day mirrors the start: 1:59 AM is still daylight saving, while 2:00 AM and the whole
    // afternoon are not.
    if (ampm == "AM") return hour < 2 ? 1 : 0;
    return 0;
  }
  return 0;
}

PeriodSearch SearchPeriodTable(const std::string& tableBytes, std::string_view state, bool canada,
                               long birthYear) {
  PeriodSearch s;
  platform::LineReader reader(tableBytes);
  std::string item;
  while (reader.readItem(item)) {
    const std::string t = Trim(item);
    if (t.empty() || t[0] != '>') continue;
    // U.S. headers hold a two-letter code with the name from column 5; Canadian ones hold up to
    // four characters with the name from column 7.
    const std::string code = canada ? Trim(Columns(t, 2, 4)) : Columns(t, 2, 2);
    if (code != state) continue;
    s.sectionFound = true;
    s.stateName = Trim(Columns(t, canada ? 7 : 5));
    break;
  }
  if (!s.sectionFound) return s;
  // The same reader goes on from the line after the header, so only this section is searched.
  while (reader.readItem(item)) {
    const std::string t = Trim(item);
    if (t.rfind("--", 0) == 0 || (!t.empty() && t[0] == '>')) break;  // end of the section
    if (t.empty()) continue;
    if (birthYear < platform::ValInt(Columns(t, 1, 4))) continue;
    // For a 1955 birth, 1955 in columns 15-18 makes this line the rule, 0 sends the search to the
    // current-rule table, and another year skips the line. The first line that fits wins.
    const long appliesTo = platform::ValInt(Columns(t, 15, 4));
    if (appliesTo != birthYear && appliesTo != 0) continue;
    s.flag = Columns(t, 26, 1);
    s.rule = appliesTo == birthYear ? PeriodSearch::Rule::Line : PeriodSearch::Rule::CurrentTable;
    s.line = t;
    break;
  }
  return s;
}

std::optional<std::string> SearchCurrentTable(const std::string& tableBytes, long birthYear) {
  platform::LineReader reader(tableBytes);
  std::string item;
  // The first two items are headings. A table too short to hold them has no rule.
  for (int header = 0; header < 2; ++header)
    if (!reader.readItem(item)) return std::nullopt;
  while (reader.readItem(item)) {
    const std::string t = Trim(item);
    if (t.rfind("==", 0) == 0) break;
    if (!t.empty() && platform::ValInt(Columns(t, 1, 4)) == birthYear) return t;
  }
  return std::nullopt;
}

bool ExceptionListNames(const std::string& listBytes, std::string_view city, std::string_view state) {
  platform::LineReader reader(listBytes);
  const std::string wantedCity = UpperCase(Trim(city)), wantedState = Trim(state);
  std::string line;
  while (reader.readLine(line))
    if (Trim(Columns(line, 27, 4)) == wantedState && UpperCase(Trim(Columns(line, 1, 25))) == wantedCity)
      return true;
  return false;
}

std::optional<std::string> TzPeriodDst(const std::string& tableBytes, std::string_view country,
                                       const DstBirthFields& p) {
  auto moment = [](std::string_view s) {  // "YYYY-MM-DD HH:MM" -> one ordered number
    using platform::ValInt;
    // 1944-07-15 14:30 becomes 194407151430, so later moments compare as larger numbers. The birth
    // is built in the same form below.
    return ((ValInt(s.substr(0, 4)) * 100LL + ValInt(s.substr(5, 2))) * 100 + ValInt(s.substr(8, 2))) * 10000 +
           ValInt(s.substr(11, 2)) * 100LL + ValInt(s.substr(14, 2));
  };
  const long long birth = ((WholeNumber(p.Year) * 100LL + WholeNumber(p.Monthnumber)) * 100 +
                           WholeNumber(p.Day)) * 10000 +
                          ClockHour(p) * 100 + WholeNumber(p.Min);
  platform::LineReader reader(tableBytes);
  std::string item;
  bool inside = false;
  const std::string wanted = Trim(country);
  while (reader.readItem(item)) {
    const std::string t = Trim(item);
    if (!inside) {
      inside = !t.empty() && t[0] == '>' && Trim(t.substr(1)) == wanted;
      continue;
    }
    if (t.rfind("--", 0) == 0 || (!t.empty() && t[0] == '>')) break;
    // Two 16-character moments and their separators fill 34 characters, so a shorter line has no
    // hours and would make substr throw.
    if (t.size() < 35) continue;
    // The start belongs to the period and the end does not, so adjoining periods cannot both hold
    // a birth.
    if (moment(t.substr(0, 16)) <= birth && birth < moment(t.substr(17, 16))) return Trim(t.substr(34));
  }
  return std::nullopt;
}

std::optional<std::string> TzPlaceSection(const std::string& tableBytes, std::string_view key) {
  platform::LineReader reader(tableBytes);
  std::string item;
  bool found = false, inHeaders = false;
  std::string section;
  while (reader.readItem(item)) {
    const std::string t = Trim(item);
    const bool header = !t.empty() && t[0] == '>';
    if (!found) {
      // Once the key is found, the headers directly after it belong to the same zone. The first
      // period line ends that run, and a later header then starts another zone.
      if (header) found = Trim(t.substr(1)) == key;
      inHeaders = found;
      continue;
    }
    if (header && inHeaders) continue;  // the other places of the zone
    inHeaders = false;
    if (header || t.rfind("--", 0) == 0) break;
    section += t + "\r\n";
  }
  if (!found) return std::nullopt;
  return ">" + std::string(key) + "\r\n" + section + "--\r\n";
}

void FindBirthDST(DstBirthFields& p, DstResults& r, const PackRequest& request) {
  // DstPlaceListed and DstStateName are not cleared here, so callers pass fresh results. For a
  // country that is neither listed nor the U.S.A. or Canada, p.DST stays as it came.
  r.DstFound = 0;
  r.DstRuleFlag.clear();
  const std::string country = Trim(p.Country);
  if (CheckCountryWithoutDST(p)) {
    // Listed countries that did keep daylight saving in some years answer
    // from the tz database's periods.
    p.DST = "0 Hr";
    if (auto hours = TzPeriodDst(FetchTable(kTzPeriodsFile, request), country, p)) {
      p.DST = *hours + " Hr";
      r.DstFound = 1;
    }
    return;
  }
  const bool usa = country == "U.S.A.", canada = country == "Canada";
  if (!usa && !canada) return;
  // A place that keeps another clock than its state or province answers from
  // its own zone's periods; the state's section would speak for another zone.
  const std::string key = PlaceKey(usa ? "USA" : "CAN", Trim(p.State), UpperCase(Trim(p.City)));
  if (auto section = TzPlaceSection(FetchTable(kTzPlacesFile, request), key)) {
    // The section carries the key as its header, so the country search works on it unchanged. The
    // rule flag stays empty on this path, which keeps the note away.
    const auto hours = TzPeriodDst(*section, key, p);
    r.DstFound = hours ? 1 : 0;
    p.DST = hours ? *hours + " Hr" : "0 Hr";
    return;
  }
  FindDstPeriod(canada, p, r, request);
  p.DST = r.DstFound == 1 ? "1 Hr" : "0 Hr";
  CheckDstExceptions(canada, p, r, request);
  // A U.S. birth from 1967 on counts as listed, which suppresses the note even under a "*" line.
  if (usa && WholeNumber(p.Year) > 1966) r.DstPlaceListed = 1;
}

}  // namespace jyx
