/*
 * Holds the rules of birth data entry: which text a box may keep, which value a click on a grid
 * means, and what is shown or filled in when nothing was entered. The functions work on their
 * arguments alone and keep no state between calls. Typed text goes through a rule that makes one
 * correction at a time, repeated until the rule has nothing to change. Grid functions mostly come
 * in pairs, one turning a point into a value and one turning a value into a cell; both must use
 * the same layout.
 */
#include "calendar/birthdata/BirthEntryRules.h"

#include <cctype>
#include <cstring>

#include "calendar/birthdata/Places.h"
#include "platform/runtime/Collation.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx::editname {

using platform::Trim;

namespace {

// Empty text passes, which lets the coordinate rules leave an emptied box alone.
bool AllDigits(std::string_view t) {
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// Removes the last character, not the offending one. Under repeated runs a bad character in the
// middle therefore takes all that follows with it: "Jo#hn" ends as "Jo".
std::string DropLast(std::string_view t) { return std::string(t.substr(0, t.empty() ? 0 : t.size() - 1)); }

// Column or row of a coordinate in cells of `size`, nothing at or past `limit`.
std::optional<int> CellIndex(float v, int size, int count) {
  // Tested before the conversion, since int(-0.5) is 0 and would count as the first cell.
  if (v < 0) return std::nullopt;
  const int i = int(v) / size;
  if (i >= count) return std::nullopt;
  return i;
}

// One run of the name box's change rule: the text the rule writes, or
// nothing when the text passes unchanged.
std::optional<std::string> NameRuleOnce(const std::string& t) {
  if (Trim(t).empty()) return t.empty() ? std::nullopt : std::optional<std::string>("");
  // "Ann  Lee" loses one character per run until only "Ann " with a single blank is left.
  if (t.find("  ") != std::string::npos) return DropLast(t);
  if (t.size() > 30) return t.substr(0, 30);
  static const char* kRefused = "~`!@#$%^&*()_+={}[]:;|\\?/<>,";
  for (char ch : t)
    if (std::strchr(kRefused, ch)) return DropLast(t);
  // Above z only the code page's letters pass (É, é, ø, ß ...): a name
  // with accents is an ordinary name.
  for (unsigned char c : t) {
    // Hyphen, full stop, digits, blank (32) and apostrophe (39) pass; control characters and the
    // double quote, which the list above does not name, are refused here.
    if ((c < 45 && c != 32 && c != 39) || (c >= 91 && c <= 96) || (c > 122 && !platform::IsLetter(char(c))))
      return DropLast(t);
  }
  // A blank typed before the name is dropped rather than doubling its first
  // letter.
  std::string w = platform::LTrim(t);
  // The text holds more than blanks at this point, so w has a first character.
  w[0] = platform::CapitalLetter(w[0]);
  size_t from = 1;
  // Capitals go to the first word and at most three more: "anna maria von der lee" becomes "Anna
  // Maria Von Der lee". A blank at the end stops the loop, as no letter follows it yet.
  for (int n = 0; n < 3; ++n) {
    const size_t blank = w.find(' ', from);
    if (blank == std::string::npos || blank + 1 >= w.size()) break;
    w[blank + 1] = platform::CapitalLetter(w[blank + 1]);
    from = blank + 1;
  }
  // Reporting no change is what ends the repeated runs.
  if (w == t) return std::nullopt;
  return w;
}

// Stricter than the name rule: besides letters only apostrophe and blank pass, so "St. Louis" is
// cut back to "St". Capitals are left as typed.
std::optional<std::string> CityRuleOnce(const std::string& t) {
  if (Trim(t).empty()) return t.empty() ? std::nullopt : std::optional<std::string>("");
  if (t.find("  ") != std::string::npos) return DropLast(t);
  if (t.size() > 30) return t.substr(0, 30);
  for (char c : t)
    if (!std::isalpha((unsigned char)c) && c != '\'' && c != ' ') return DropLast(t);
  return std::nullopt;
}

// Length is cut before the range is checked, so latitude "800" becomes "80" and then "75", and
// longitude "1805" becomes "180" and then "179". A blank or another non-digit within the allowed
// length empties the box.
std::optional<std::string> DegreeRuleOnce(int stage, const std::string& t) {
  if (t.find(' ') != std::string::npos) return std::string();
  if (stage == kLatitudeStage && t.size() > 2) return t.substr(0, 2);
  if (stage == kLongitudeStage && t.size() > 3) return t.substr(0, 3);
  if (stage == kLatitudeStage && platform::Val(t) > 75) return t == "75" ? std::nullopt : std::optional<std::string>("75");
  if (stage == kLongitudeStage && platform::Val(t) > 179)
    return t == "179" ? std::nullopt : std::optional<std::string>("179");
  if (AllDigits(t)) return std::nullopt;
  return std::string();
}

// "605" becomes "60" and then "59", while "5a" is emptied.
std::optional<std::string> MinuteRuleOnce(const std::string& t) {
  if (t.find(' ') != std::string::npos) return std::string();
  if (t.size() > 2) return t.substr(0, 2);
  if (platform::Val(t) > 59) return t == "59" ? std::nullopt : std::optional<std::string>("59");
  if (AllDigits(t)) return std::nullopt;
  return std::string();
}

// Tests use the capital form, so "n" is rewritten as "N" and "ns" is cut to "N". A letter of the
// other axis, such as "E" for a latitude, empties the box.
std::optional<std::string> HemisphereRuleOnce(int stage, const std::string& text) {
  const std::string t = platform::UpperCase(text);
  if (t.find(' ') != std::string::npos) return std::string();
  if (t.size() >= 2) return t.substr(0, 1);
  if (stage == kLatitudeStage && t != "N" && t != "S") return t.empty() ? std::nullopt : std::optional<std::string>("");
  if (stage == kLongitudeStage && t != "E" && t != "W")
    return t.empty() ? std::nullopt : std::optional<std::string>("");
  if (t != text) return t;
  return std::nullopt;
}

// Runs a rule on the text it writes until the text passes (each write of a
// box raises its change handling again).
template <class Rule>
std::string RunToEnd(std::string t, Rule rule) {
  // The bound ends the loop even for a rule whose outputs keep replacing each other.
  for (int guard = 0; guard < 1000; ++guard) {
    auto next = rule(t);
    if (!next || *next == t) return t;
    t = *next;
  }
  return t;
}

}  // namespace

// ---- Year grid ----

int YearPageOf(int year) { return year < 1950 ? 1 : year < 2000 ? 2 : 3; }
// Pages 1, 2 and 3 start at 1900, 1950 and 2000.
int PageStartOf(int page) { return 1850 + 50 * page; }

// Cells are column, then row, both from 0. On the page from 1950, 1987 has offset 37 and so column
// 7, row 3. Years off the page give nothing.
std::optional<Cell> YearCellOf(int year, int pageStart) {
  const int offset = year - pageStart;
  if (offset < 0 || offset >= 50) return std::nullopt;
  return Cell{offset % 10, offset / 10};
}

std::optional<int> YearAt(float x, float y, int pageStart) {
  auto c = CellIndex(x, 55, 10), r = CellIndex(y, 30, 5);
  if (!c || !r) return std::nullopt;
  return pageStart + 10 * *r + *c;
}

// ---- Months ----

std::optional<int> MonthAt(float x, float y) {
  // Months run down two columns of six: the point (50, 30) is column 1, row 1, which is 6 + 1 + 1
  // = 8.
  auto c = CellIndex(x, 44, 2), r = CellIndex(y, 25, 6);
  if (!c || !r) return std::nullopt;
  return 6 * *c + *r + 1;
}

// Expects 1 to 12; a month of 0 would give row -1.
Cell MonthCellOf(int month) {
  if (month <= 6) return Cell{0, month - 1};
  return Cell{1, month - 7};
}

// ---- Days ----

std::optional<int> DayCellAt(float x, float y) {
  // Days run along rows of six, unlike months. The grid has 36 cells, so the result can exceed the
  // length of the month.
  auto c = CellIndex(x, 33, 6), r = CellIndex(y, 25, 6);
  if (!c || !r) return std::nullopt;
  return 6 * *r + *c + 1;
}

int DaysInMonth(int month, int year) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps the table index in range; an unknown month gets the longest length.
  if (month < 1 || month > 12) return 31;
  if (month == 2) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return leap ? 29 : 28;
  }
  return kDays[month - 1];
}

// Rows and columns of days count from 1, unlike Cell: day 14 is row 3, column 2. A day of 0 or
// less is put in row 1.
int DayRow(int day) { return day <= 0 ? 1 : (day - 1) / 6 + 1; }
int DayColumn(int day) { return day - 6 * (DayRow(day) - 1); }
int DayLabelOffset(int day) { return day < 10 ? 12 : day > 19 ? 9 : 8; }

int DayValueLeft(std::string_view day) {
  if (platform::Val(day) > 19) return 7;
  return day.size() == 2 ? 6 : 8;
}

int HourValueLeft(std::string_view hour) { return hour.size() == 1 ? 8 : 6; }

// Only the upper end is limited: "31" becomes "28" for a 28-day month, while "0" and blank text
// stay.
std::string ClampDayText(std::string_view day, int daysInMonth) {
  if (Trim(day).empty()) return std::string(day);
  if (platform::Val(day) > daysInMonth) return std::to_string(daysInMonth);
  return std::string(day);
}

// ---- Time grids ----

std::optional<int> HourAt(float x, float y) {
  auto c = CellIndex(x, 35, 2), r = CellIndex(y, 25, 6);
  if (!c || !r) return std::nullopt;
  return *r + 1 + 6 * *c;
}

// Hours fill two columns of six downwards, so 12 is column 1, row 5.
Cell HourCellOf(int hour) {
  if (hour <= 6) return Cell{0, hour - 1};
  return Cell{1, hour - 7};
}

std::optional<int> MinuteAt(float x, float y) {
  auto c = CellIndex(x, 35, 10), r = CellIndex(y, 25, 6);
  if (!c || !r) return std::nullopt;
  return 10 * *r + *c;
}

int AmPmAt(float y) { return y < 24 ? 1 : 2; }

// Anything other than "AM", empty text included, shows the second row.
int AmPmRowShown(std::string_view amPm) { return Trim(amPm) == "AM" ? 1 : 2; }

std::string MinuteText(int minute) { return (minute < 10 ? "0" : "") + std::to_string(minute); }

// ---- Defaults ----

int YearShown(std::string_view year) {
  if (Trim(year).empty()) return 1970;
  return platform::ValInt(year);
}

// Only blank text and a single "0" count as not entered; "00" is kept.
std::string MinOrDefault(std::string_view min) {
  const std::string t = Trim(min);
  if (t.empty() || t == "0") return kDefaultMin;
  return std::string(min);
}

// Works on a copy and replaces only time and place, so name and date stay. The zone agrees with
// the longitude: 75 degrees west at 15 degrees an hour is 5.
PersonRecord WithUnknownTimeAndPlace(PersonRecord person) {
  person.Hour = kDefaultHour;
  person.Min = kDefaultMin;
  person.AmPm = kDefaultAmPm;
  person.Country = "> No Country";
  person.State = "> No State";
  person.City = "> No City";
  person.Lat = "45N00";
  person.Long = "75W00";
  person.TZ = "5";
  person.DST = "0 Hr";
  return person;
}

// ---- Typed texts ----

std::string FilterNameText(std::string_view text) { return RunToEnd(std::string(text), NameRuleOnce); }
std::string FilterCityText(std::string_view text) { return RunToEnd(std::string(text), CityRuleOnce); }
bool CityTextComplete(std::string_view text) { return !Trim(text).empty(); }

// ---- Coordinate boxes ----

std::string CheckDegreeText(int stage, std::string_view text) {
  return RunToEnd(std::string(text), [stage](const std::string& t) { return DegreeRuleOnce(stage, t); });
}
std::string CheckMinuteText(std::string_view text) { return RunToEnd(std::string(text), MinuteRuleOnce); }
std::string CheckHemisphereText(int stage, std::string_view text) {
  return RunToEnd(std::string(text), [stage](const std::string& t) { return HemisphereRuleOnce(stage, t); });
}
// Only digits are accepted; backspace (8) is not.
bool DegreeKeyAccepted(int keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }

std::string CoordinateText(std::string_view degrees, std::string_view hemisphere, std::string_view minutes) {
  // Trimming removes the leading blank that list entries carry: " 39", " N" and " 45" give
  // "39N45". Minutes are not padded.
  return Trim(std::string(degrees) + Trim(hemisphere) + Trim(minutes));
}

const std::array<const char*, 34>& ZoneEntries() {
  static const std::array<const char*, 34> kEntries = {
      " 00    hr  ", " 01    hr W", " 02    hr W", " 03    hr W", " 03.5  hr W", " 04    hr W", " 05    hr W",
      " 06    hr W", " 07    hr W", " 08    hr W", " 08.5  hr W", " 09    hr W", " 09.5  hr W", " 10    hr W",
      " 11    hr W", " 12    hr W", " 12    hr E", " 11    hr E", " 10    hr E", " 09.5  hr E", " 09    hr E",
      " 08    hr E", " 07    hr E", " 06.5  hr E", " 06    hr E", " 05.5  hr E", " 05.45 hr E", " 05    hr E",
      " 04.5  hr E", " 04    hr E", " 03.5  hr E", " 03    hr E", " 02    hr E", " 01    hr E"};
  return kEntries;
}

const std::array<const char*, 3>& DstEntries() {
  static const std::array<const char*, 3> kEntries = {" 0 Hr.", " 1 Hr.", " 2 Hr."};
  return kEntries;
}

// The limits match those of the typed degree rule, and an entry's position in the list equals its
// degrees.
std::vector<std::string> DegreeEntries(int stage) {
  const int last = stage == kLongitudeStage ? 179 : 75;
  std::vector<std::string> out;
  for (int d = 0; d <= last; ++d) out.push_back(" " + std::to_string(d));
  return out;
}

std::vector<std::string> MinuteEntries() {
  std::vector<std::string> out;
  for (int m = 0; m <= 59; ++m) out.push_back(" " + std::to_string(m));
  return out;
}

std::vector<std::string> HemisphereEntries(int stage) {
  if (stage == kLongitudeStage) return {" E", " W"};
  return {" N", " S"};
}

// The sign is shown as a side: -1 hours reads "TZ 1 Hr. E.", and 0 counts as west.
std::string TypedZoneDisplay(std::string_view entry) {
  const double hours = ZoneHoursFromEntry(entry);
  const std::string side = hours < 0 ? "E." : "W.";
  return "TZ " + Trim(platform::StrDouble(hours < 0 ? -hours : hours)) + " Hr. " + side;
}

bool CountryHasStates(std::string_view country) {
  const std::string c = Trim(country);
  return c == "U.S.A." || c == "Canada" || c == "Mexico" || c == "Australia" || c == "Great Britain";
}

std::string PlaceLine(std::string_view city, std::string_view state) {
  if (Trim(state).empty()) return std::string(city);
  return std::string(city) + ", " + std::string(state);
}

// ---- Geometry ----

int UnrollHeight(int percent) { return int(platform::RoundHalfEven(percent / 100.0 * 442)); }

std::string MissingPlaceTablesMessage(const std::vector<std::string>& files) {
  if (files.empty()) return {};
  std::string names = files[0];
  // The last name is joined with "and", earlier ones with commas: three files read "A, B and C".
  for (std::size_t k = 1; k < files.size(); ++k) names += (k + 1 == files.size() ? " and " : ", ") + files[k];
  return std::string(files.size() == 1 ? "The place table " : "The place tables ") + names +
         (files.size() == 1 ? " is" : " are") +
         " missing from the program folder.\r\nThe country of birth cannot be chosen; use Back or Cancel.";
}

}  // namespace jyx::editname
