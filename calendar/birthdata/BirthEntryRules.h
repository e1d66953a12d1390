// The decisions of the birth-data window that need no window: the grids'
// cells and label places, the day clamp, the defaults each step gives, the
// filters of the typed name and city, the checks of the coordinate boxes and
// the texts the place rows show. frmEditName calls these; the tests check
// them without a window.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/startup/SharedState.h"

namespace jyx::editname {

// ---- Year grid: 10 x 5 cells of 55 x 30, pages of fifty years ----

// Page 1 (1900-1949) for years before 1950, 2 (1950-1999) up to 1999, 3 from
// 2000; its first year is 1850 + 50 x page.
int YearPageOf(int year);
int PageStartOf(int page);
struct Cell {
  int column = 0;  // from 0
  int row = 0;     // from 0
  bool operator==(const Cell&) const = default;
};
// The cell of a year on the page, nothing when the year lies off it.
std::optional<Cell> YearCellOf(int year, int pageStart);
// The year under a press; nothing on the one-pixel strip past the last
// grid line (x 550, y 150) or outside.
std::optional<int> YearAt(float x, float y, int pageStart);

// ---- Month grid: 2 x 6 cells of 44 x 25; January to June down column 1 ----

std::optional<int> MonthAt(float x, float y);
// Left and top of a month's cell as the month step opens (left 0 or 43).
Cell MonthCellOf(int month);

// ---- Day grid: 6 x 6 cells of 33 x 25, six days a row ----

// The number of the cell under a press, 1..36 (it may exceed the month's
// days); nothing beyond the grid.
std::optional<int> DayCellAt(float x, float y);
int DaysInMonth(int month, int year);
// Row and column (from 1) of a day.
int DayRow(int day);
int DayColumn(int day);
// x of a day's label from its cell's left edge: 12 for 1-9, 8 for 10-19,
// 9 from 20.
int DayLabelOffset(int day);
// x of the chosen day in its data box: 8 for one digit, 6 for 10-19, 7
// from 20.
int DayValueLeft(std::string_view day);
// The chosen hour in its data box: x 8 for one character, else 6; y 2.
int HourValueLeft(std::string_view hour);
inline constexpr int kHourValueTop = 2;
// The day an entered day becomes when the month has fewer days: its text
// ("31" in April gives "30"); empty and shorter days stay as they are.
std::string ClampDayText(std::string_view day, int daysInMonth);

// ---- Hour, minute and AM/PM grids ----

// Hours 1-6 down column 1, 7-12 down column 2 (cells 35 x 25).
std::optional<int> HourAt(float x, float y);
Cell HourCellOf(int hour);  // column and row from 0
// Minutes 0-59, ten a row (cells 35 x 25).
std::optional<int> MinuteAt(float x, float y);
// 1 AM (rows 0-23), 2 PM.
int AmPmAt(float y);
// The row the AM/PM grid shows lit for an AmPm text: 1 for "AM", else 2 (a
// blank AmPm is stored as "PM" when the step ends, so it shows PM).
int AmPmRowShown(std::string_view amPm);
// "00".."59".
std::string MinuteText(int minute);

// ---- Defaults the steps give to what was not picked ----

inline constexpr const char* kDefaultYear = "1970";
inline constexpr const char* kDefaultMonthname = "Jan";
inline constexpr const char* kDefaultMonthnumber = "1";
inline constexpr const char* kDefaultDay = "1";
inline constexpr const char* kDefaultHour = "12";
inline constexpr const char* kDefaultMin = "00";
inline constexpr const char* kDefaultAmPm = "PM";
// The year the year step shows for a Year text: 1970 when blank.
int YearShown(std::string_view year);
// Min at the AM/PM step: "00" for a blank or "0", else as entered.
std::string MinOrDefault(std::string_view min);
// The person as Done stores it when no time and place of birth were given
// (Done at the day step): noon ("12", "00", "PM"), "> No Country",
// "> No State", "> No City", 45N00 75W00, zone 5 and "0 Hr"; the name and
// the date as entered.
PersonRecord WithUnknownTimeAndPlace(PersonRecord person);

// ---- Typed texts ----

// The name box's rule run to its end on a text: characters go from the end
// until the text passes (above z only the code page's letters pass: É, ø,
// ß ...); leading blanks are dropped; the first letter and the letters after
// the first three blanks become capitals. Blank gives "".
std::string FilterNameText(std::string_view text);
// The typed city's rule: letters, apostrophes and single blanks, at most 30
// characters, cut from the end until the text passes; the case stays.
std::string FilterCityText(std::string_view text);
// A typed city is complete (the arrow shows) when it is not blank.
bool CityTextComplete(std::string_view text);

// ---- Coordinate, zone and daylight-saving boxes ----

// Stage 3 asks the latitude, 4 the longitude.
inline constexpr int kLatitudeStage = 3;
inline constexpr int kLongitudeStage = 4;
// Typed degrees after the box's checks run to their end ("80" latitude gives
// "75", "181" longitude "179", "7a" "").
std::string CheckDegreeText(int stage, std::string_view text);
// Typed minutes ("75" gives "59", "7a" "").
std::string CheckMinuteText(std::string_view text);
// Typed hemisphere letter: upper case, one letter, N/S at the latitude
// stage, E/W at the longitude stage, else "".
std::string CheckHemisphereText(int stage, std::string_view text);
// A key other than a digit empties the degree and minute boxes.
bool DegreeKeyAccepted(int keyAscii);

// "45N5": degrees, the hemisphere letter and the minutes, trimmed.
std::string CoordinateText(std::string_view degrees, std::string_view hemisphere, std::string_view minutes);

// The entries the boxes offer.
const std::array<const char*, 34>& ZoneEntries();
const std::array<const char*, 3>& DstEntries();
std::vector<std::string> DegreeEntries(int stage);  // " 0".." 75" or " 0".." 179"
std::vector<std::string> MinuteEntries();           // " 0".." 59"
std::vector<std::string> HemisphereEntries(int stage);
// The zone row's text for a chosen zone entry: "TZ 5 Hr. W.", "TZ 5.75 Hr. E.",
// "TZ 0 Hr. W.".
std::string TypedZoneDisplay(std::string_view entry);
// Countries whose typed places ask for a state.
bool CountryHasStates(std::string_view country);
// "City, ST" or "City" when the state is blank.
std::string PlaceLine(std::string_view city, std::string_view state);

// What the country step says when place tables are missing (their names,
// as MissingCountryTables gives them); empty when none is.
std::string MissingPlaceTablesMessage(const std::vector<std::string>& files);

// ---- Window geometry ----

// Height of each frame of the roll-open and roll-shut (the reveal's are
// RevealSteps, calendar/paintkit/WindowReveal.h).
int UnrollHeight(int percent);  // of 442

}  // namespace jyx::editname
