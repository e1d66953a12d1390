// The birth-data window's rules without a window: grid cells, the day clamp,
// step defaults, the typed-text filters and the coordinate box checks.
#include <gtest/gtest.h>

#include <set>

#include "calendar/birthdata/BirthEntryRules.h"
#include "calendar/birthdata/Places.h"
#include "calendar/paintkit/WindowReveal.h"

using namespace jyx::editname;

// A page holds fifty years in five rows of ten, so column and row are the ones and tens of the
// year's distance from the page start: 1965 on the page from 1950 is 15 on, which is column 5, row
// 1.
TEST(YearGrid, PageAndCellOfAYear) {
  struct Case {
    std::string year;
    int page, pageStart, column, row;
  };
  // A blank year shows 1970 on the page from 1950.
  const Case cases[] = {{"1949", 1, 1900, 9, 4}, {"1950", 2, 1950, 0, 0}, {"1999", 2, 1950, 9, 4},
                        {"2000", 3, 2000, 0, 0}, {"2049", 3, 2000, 9, 4}, {"", 2, 1950, 0, 2},
                        {"1965", 2, 1950, 5, 1}};
  for (const Case& c : cases) {
    const int y = YearShown(c.year);
    EXPECT_EQ(YearPageOf(y), c.page) << c.year;
    EXPECT_EQ(PageStartOf(YearPageOf(y)), c.pageStart) << c.year;
    auto cell = YearCellOf(y, c.pageStart);
    // This has to be an ASSERT: it leaves the test before the next line dereferences the cell,
    // which is undefined for an empty optional.
    ASSERT_TRUE(cell) << c.year;
    EXPECT_EQ(*cell, (Cell{c.column, c.row})) << c.year;
  }
  // Years off every page have no cell.
  EXPECT_FALSE(YearCellOf(1899, 1900));
  // 2050 lies 50 past the page start, which would be a sixth row.
  EXPECT_FALSE(YearCellOf(2050, 2000));
}

// Cells are 55 wide and 30 high, and a press on an edge belongs to the cell after it: (55, 30) is
// column 1, row 1, so 1950 + 10 + 1 = 1961. Past the tenth column the answer is empty and does not
// wrap into the next row.
TEST(YearGrid, PressesPickTheCellAndNothingPastTheLastLine) {
  EXPECT_EQ(YearAt(0, 0, 1950), 1950);
  EXPECT_EQ(YearAt(54.9f, 29.9f, 1950), 1950);
  EXPECT_EQ(YearAt(55, 30, 1950), 1961);
  EXPECT_EQ(YearAt(549, 149, 2000), 2049);
  EXPECT_FALSE(YearAt(550, 10, 1950));
  EXPECT_FALSE(YearAt(10, 150, 1950));
}

// Months run down two columns of six, each cell 44 wide and 25 high: (43, 124) is column 0, row 4,
// so month 5, and x 44 starts the second column at month 7.
TEST(MonthGrid, CellsAndTheStripsBeyond) {
  struct Case {
    float x, y;
    std::optional<int> month;
  };
  // The row needs a limit of its own: at (10, 150) a seventh row of the first column would
  // otherwise count on to 7, which is a real month.
  const Case cases[] = {{0, 0, 1},   {43, 124, 5},  {44, 0, 7},         {87, 149, 12},
                        {10, 140, 6}, {88, 10, {}}, {10, 150, {}}, {60, 150, {}}};
  for (const Case& c : cases) EXPECT_EQ(MonthAt(c.x, c.y), c.month) << c.x << "," << c.y;
  EXPECT_EQ(MonthCellOf(1), (Cell{0, 0}));
  EXPECT_EQ(MonthCellOf(12), (Cell{1, 5}));
}

// Days run across six columns of 33 by 25. DayCellAt numbers the cells and knows no month, so the
// last corner gives 36; whether such a day exists has to be settled elsewhere.
TEST(DayGrid, CellsRowsColumnsAndLabelPlaces) {
  EXPECT_EQ(DayCellAt(0, 0), 1);
  EXPECT_EQ(DayCellAt(33, 0), 2);
  EXPECT_EQ(DayCellAt(0, 25), 7);
  EXPECT_EQ(DayCellAt(197, 149), 36);
  EXPECT_FALSE(DayCellAt(10, 150));
  struct Case {
    int day, row, column, offset;
  };
  // Rows and columns count from 1 here, unlike the Cell values of the year and month grids. Day 10
  // is 9 places after the first, 9 = 1 * 6 + 3, hence row 2, column 4. The label offset follows
  // the digits: 12 for a single one, 8 in the tens, 9 from 20 on.
  const Case cases[] = {{1, 1, 1, 12}, {6, 1, 6, 12}, {7, 2, 1, 12}, {10, 2, 4, 8},
                        {19, 4, 1, 8}, {20, 4, 2, 9}, {31, 6, 1, 9}};
  for (const Case& c : cases) {
    EXPECT_EQ(DayRow(c.day), c.row) << c.day;
    EXPECT_EQ(DayColumn(c.day), c.column) << c.day;
    EXPECT_EQ(DayLabelOffset(c.day), c.offset) << c.day;
  }
}

// The chosen day and hour in their data boxes.
TEST(DataBoxes, TheDayAndHourStandByTheirLength) {
  struct Case {
    std::string text;
    int dayLeft, hourLeft;
  };
  // A two-digit hour stands at 6 whatever its first digit, while a day moves to 7 from "20" on.
  // The hour column therefore reads 6 even for texts that are no clock hour, such as "31".
  const Case cases[] = {{"1", 8, 8}, {"9", 8, 8}, {"10", 6, 6}, {"19", 6, 6}, {"20", 7, 6}, {"31", 7, 6}};
  for (const Case& c : cases) {
    EXPECT_EQ(DayValueLeft(c.text), c.dayLeft) << c.text;
    EXPECT_EQ(HourValueLeft(c.text), c.hourLeft) << c.text;
  }
}

// The day is cut to the length of the month and stays text, so a blank day comes back blank and
// not as a number.
TEST(DayClamp, TheEnteredDayIsCutToTheMonth) {
  struct Case {
    std::string day;
    int month, year;
    std::string result;
  };
  // The two century years check the full leap rule: 2000 divides by 400 and keeps 29 days, 1900
  // divides by 100 only and gets 28.
  const Case cases[] = {
      {"29", 2, 1976, "29"},  // 29 February of a leap year stays
      {"29", 2, 1977, "28"},  // moved to a common year
      {"31", 2, 1977, "28"},  // 31 January carried to February
      {"31", 2, 2000, "29"},  {"29", 2, 1900, "28"}, {"31", 4, 1965, "30"},
      {"15", 4, 1965, "15"},  {"", 2, 1977, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClampDayText(c.day, DaysInMonth(c.month, c.year)), c.result)
        << c.day << " " << c.month << "/" << c.year;
  EXPECT_EQ(DaysInMonth(1, 1950), 31);
  EXPECT_EQ(DaysInMonth(2, 1960), 29);
}

// Hours fill two columns of six from the top down, starting at 1, with cells 35 wide and 25 high;
// (34, 149) is still column 0, row 5, hour 6, and x 35 begins at 7.
TEST(TimeGrids, HourMinuteAndAmPmCells) {
  struct HourCase {
    float x, y;
    std::optional<int> hour;
  };
  const HourCase hours[] = {{0, 0, 1}, {34, 149, 6}, {35, 0, 7}, {69, 149, 12}, {70, 10, {}}, {10, 150, {}},
                            {40, 150, {}}};
  for (const HourCase& c : hours) EXPECT_EQ(HourAt(c.x, c.y), c.hour) << c.x << "," << c.y;
  EXPECT_EQ(HourCellOf(7), (Cell{1, 0}));
  EXPECT_EQ(HourCellOf(6), (Cell{0, 5}));

  struct MinuteCase {
    float x, y;
    std::optional<int> minute;
  };
  // Minutes run the other way, across ten columns, and start at 0: (0, 25) is the second row and
  // gives 10, where the hour grid would give 2. A press on minute 0 must stay distinct from a
  // press outside, which is why the result is optional.
  const MinuteCase minutes[] = {{0, 0, 0}, {35 * 5, 0, 5}, {349, 149, 59}, {0, 25, 10}, {10, 150, {}},
                                {350, 0, {}}};
  for (const MinuteCase& c : minutes) EXPECT_EQ(MinuteAt(c.x, c.y), c.minute) << c.x << "," << c.y;
  EXPECT_EQ(MinuteText(0), "00");
  EXPECT_EQ(MinuteText(5), "05");
  EXPECT_EQ(MinuteText(59), "59");
  // One coordinate decides, with the border at 24 going to the second row. The results 1 and 2 are
  // the same row numbers that AmPmRowShown gives for "AM" and "PM".
  EXPECT_EQ(AmPmAt(0), 1);
  EXPECT_EQ(AmPmAt(23.9f), 1);
  EXPECT_EQ(AmPmAt(24), 2);
}

// Text made only of blanks counts as no year, just like an empty one.
TEST(StepDefaults, WhatTheStepsGiveToBlankValues) {
  EXPECT_EQ(YearShown(""), 1970);
  EXPECT_EQ(YearShown("  "), 1970);
  EXPECT_EQ(YearShown("1965"), 1965);
  // EXPECT_STREQ compares the characters of these C strings; EXPECT_EQ on two of them would
  // compare addresses.
  EXPECT_STREQ(kDefaultYear, "1970");
  // The month is kept both as a name and as a number, so these two defaults must change together.
  EXPECT_STREQ(kDefaultMonthname, "Jan");
  EXPECT_STREQ(kDefaultMonthnumber, "1");
  EXPECT_STREQ(kDefaultDay, "1");
  EXPECT_STREQ(kDefaultHour, "12");
  EXPECT_STREQ(kDefaultAmPm, "PM");
  // The minute is always two digits: a blank becomes "00" and a lone "0" is padded to it.
  EXPECT_EQ(MinOrDefault(""), "00");
  EXPECT_EQ(MinOrDefault("0"), "00");
  EXPECT_EQ(MinOrDefault("05"), "05");
}

// Done at the day step: the time and place the person is stored with; the
// name and date stay as entered, whatever the other fields held.
TEST(StepDefaults, TimeAndPlaceOfABirthGivenByNameAndDateOnly) {
  const jyx::PersonRecord entered{"Ann Lee", "1971", "3", "Mar", "9", "7", "15", "AM", "U.S.A.",
                                  "VA", "Richmond", "37N32", "77W26", "5", "1 Hr"};
  const jyx::PersonRecord stored = WithUnknownTimeAndPlace(entered);
  // Comparing whole records also proves that nothing else moved: the first five values equal those
  // entered, and every typed time and place value has given way to a fixed one, with noon as the
  // time.
  const jyx::PersonRecord expected{"Ann Lee", "1971", "3", "Mar", "9", "12", "00", "PM", "> No Country",
                                   "> No State", "> No City", "45N00", "75W00", "5", "0 Hr"};
  EXPECT_EQ(stored, expected);
  // A blank person gets the same time and place.
  const jyx::PersonRecord blank = WithUnknownTimeAndPlace({});
  // The record entered above already held "5" as its next-to-last value, so only this blank one
  // shows that the function writes it and does not just keep it.
  for (int n : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}) EXPECT_EQ(blank.field(n), expected.field(n)) << n;
  for (int n : {1, 2, 3, 4, 5}) EXPECT_EQ(blank.field(n), "") << n;
}

// A refused character or a second blank in a row ends the name there; what follows is dropped, not
// closed up, so "Jo#hn" gives "Jo". Capitals go to the first letter and to letters after a blank,
// but not after a hyphen or an apostrophe, and the fifth word stays as typed.
TEST(NameFilter, TypedAndPastedNames) {
  struct Case {
    std::string typed, shown;
  };
  // Accented letters are single bytes written as hex escapes. Such an escape swallows every hex
  // digit after it, so "\xdf" and "er" must stay separate literals. The row of 35 letters shows
  // the limit of 30 characters.
  const Case cases[] = {
      {" ", ""},
      {"anne-marie o'neil", "Anne-marie O'neil"},
      {"mary ann lee smith jones", "Mary Ann Lee Smith jones"},
      {"john 3rd", "John 3rd"},
      {"St. John", "St. John"},
      {"Ann ", "Ann "},
      {"Ann  Lee", "Ann "},
      {"Jo#hn", "Jo"},
      {"Jo\"hn", "Jo"},
      // The code page's letters with accents pass and take capitals; its
      // other characters above z go as the refused ones do.
      {"Ren\xe9", "Ren\xe9"},
      {"\xe9mile zola", "\xC9mile Zola"},
      {"\xf8ystein \xe5sberg", "\xD8ystein \xC5sberg"},
      {"hans stra\xdf" "er", "Hans Stra\xdf" "er"},
      {"\x9aimon \xff" "ves", "\x8Aimon \x9F" "ves"},
      {"Jo\x80hn", "Jo"},
      {"Jo\xd7n", "Jo"},
      {"Jo\xb5n", "Jo"},
      {"Jo\xaan", "Jo"},
      {"Ana{", "Ana"},
      {std::string(35, 'a'), "A" + std::string(29, 'a')},
      // A blank typed before a name is dropped, not turned into a doubled letter.
      {" ann", "Ann"},
      {" jo ann", "Jo Ann"},
      {"  bob", ""},  // two blanks in a row go first
  };
  // The order of the steps shows in the last rows: "  bob" is cut at its second blank first, and
  // the one blank left is then dropped as a leading one, so nothing remains.
  for (const Case& c : cases) EXPECT_EQ(FilterNameText(c.typed), c.shown) << c.typed;
}

// City text is stricter than a name: a full stop, a hyphen or a digit ends it, so "St. Ives" gives
// "St". Its letters keep the case they were typed in. The limit of 30 characters and the cut at a
// double blank are the same.
TEST(CityFilter, LettersApostrophesAndSingleBlanks) {
  struct Case {
    std::string typed, shown;
  };
  const Case cases[] = {{"St Ives", "St Ives"},         {"St. Ives", "St"},       {"Ann-Arbor", "Ann"},
                        {"O'Fallon", "O'Fallon"},       {"Big  Sur", "Big "},     {"town9", "town"},
                        {std::string(31, 'x'), std::string(30, 'x')}, {"   ", ""}, {"lower case", "lower case"}};
  for (const Case& c : cases) EXPECT_EQ(FilterCityText(c.typed), c.shown) << c.typed;
  EXPECT_FALSE(CityTextComplete(""));
  EXPECT_TRUE(CityTextComplete("Ely"));
}

TEST(CoordinateBoxes, DegreeMinuteAndHemisphereChecks) {
  struct Case {
    int stage;
    std::string typed, kept;
  };
  // Text is first cut to the box's length, two characters for latitude and three for longitude,
  // and only then held to the highest degree. Latitude "123" becomes "12"; compared before the cut
  // it would have become "75". Anything but digits, even a trailing blank, empties the box.
  const Case degrees[] = {{kLatitudeStage, "80", "75"},   {kLatitudeStage, "999", "75"},
                          {kLatitudeStage, "123", "12"},  {kLatitudeStage, "45", "45"},
                          {kLongitudeStage, "181", "179"}, {kLongitudeStage, "1800", "179"},
                          {kLongitudeStage, "45", "45"},   {kLatitudeStage, "7a", ""},
                          {kLatitudeStage, "4 ", ""},      {kLatitudeStage, "", ""}};
  for (const Case& c : degrees) EXPECT_EQ(CheckDegreeText(c.stage, c.typed), c.kept) << c.typed;
  // Minutes follow the same order with two characters and a highest value of 59.
  const std::pair<std::string, std::string> minutes[] = {{"75", "59"}, {"7a", ""}, {"123", "12"}, {"5", "5"}};
  for (const auto& [typed, kept] : minutes) EXPECT_EQ(CheckMinuteText(typed), kept) << typed;
  // Only the first character counts, raised to a capital, and it must suit the stage: "ns" gives
  // "N" for latitude, while "E" there gives nothing.
  const Case letters[] = {{kLatitudeStage, "s", "S"},  {kLatitudeStage, "E", ""},  {kLatitudeStage, "ns", "N"},
                          {kLongitudeStage, "w", "W"}, {kLongitudeStage, "N", ""}, {kLatitudeStage, " ", ""}};
  for (const Case& c : letters) EXPECT_EQ(CheckHemisphereText(c.stage, c.typed), c.kept) << c.typed;
  EXPECT_TRUE(DegreeKeyAccepted('7'));
  EXPECT_FALSE(DegreeKeyAccepted('a'));
  // The bare 8 is a character code, that of a control character, and not the digit '8', whose code
  // is 56.
  EXPECT_FALSE(DegreeKeyAccepted(8));
}

// The lists and the typed-text checks must share their limits: 0 to 75 makes 76 latitude entries,
// and 75, 179 and 59 are also what too large a number is cut to. A new limit has to go into both
// tests.
TEST(CoordinateBoxes, TheListsMatchTheChecks) {
  EXPECT_EQ(DegreeEntries(kLatitudeStage).size(), 76u);
  EXPECT_EQ(DegreeEntries(kLatitudeStage).back(), " 75");
  EXPECT_EQ(DegreeEntries(kLongitudeStage).back(), " 179");
  EXPECT_EQ(MinuteEntries().front(), " 0");
  EXPECT_EQ(MinuteEntries().back(), " 59");
  EXPECT_EQ(HemisphereEntries(kLongitudeStage), (std::vector<std::string>{" E", " W"}));
}

// The blanks that list entries start with are trimmed from each piece, but the minutes are not
// padded, so " 5" gives "45N5". A blank state drops the comma as well.
TEST(PlaceTexts, LatitudeLongitudeAndPlaceLines) {
  EXPECT_EQ(CoordinateText("45", " N", " 5"), "45N5");
  EXPECT_EQ(CoordinateText("75", " W", "0"), "75W0");
  EXPECT_EQ(PlaceLine("Toronto", "ONT"), "Toronto, ONT");
  EXPECT_EQ(PlaceLine("Paris", "  "), "Paris");
  for (const char* c : {"U.S.A.", "Canada", "Mexico", "Australia", "Great Britain"}) EXPECT_TRUE(CountryHasStates(c));
  EXPECT_FALSE(CountryHasStates("France"));
}

TEST(ZoneEntries, AllThirtyFourStoredAndShown) {
  // Each entry: the TZ text stored and the zone row's text.
  struct Case {
    const char* entry;
    const char* tz;
    const char* shown;
  };
  // West is stored as a positive number after a blank and east as a negative one, its sign in the
  // blank's place. Most fractions are decimal hours, but "05.45" means 5 hours 45 minutes and is
  // stored as -5.75, since 45 / 60 = 0.75. The zero entry names no side and is still shown as
  // "W.".
  const Case cases[] = {
      {" 00    hr  ", " 0", "TZ 0 Hr. W."},       {" 01    hr W", " 1", "TZ 1 Hr. W."},
      {" 02    hr W", " 2", "TZ 2 Hr. W."},       {" 03    hr W", " 3", "TZ 3 Hr. W."},
      {" 03.5  hr W", " 3.5", "TZ 3.5 Hr. W."},   {" 04    hr W", " 4", "TZ 4 Hr. W."},
      {" 05    hr W", " 5", "TZ 5 Hr. W."},       {" 06    hr W", " 6", "TZ 6 Hr. W."},
      {" 07    hr W", " 7", "TZ 7 Hr. W."},       {" 08    hr W", " 8", "TZ 8 Hr. W."},
      {" 08.5  hr W", " 8.5", "TZ 8.5 Hr. W."},   {" 09    hr W", " 9", "TZ 9 Hr. W."},
      {" 09.5  hr W", " 9.5", "TZ 9.5 Hr. W."},   {" 10    hr W", " 10", "TZ 10 Hr. W."},
      {" 11    hr W", " 11", "TZ 11 Hr. W."},     {" 12    hr W", " 12", "TZ 12 Hr. W."},
      {" 12    hr E", "-12", "TZ 12 Hr. E."},     {" 11    hr E", "-11", "TZ 11 Hr. E."},
      {" 10    hr E", "-10", "TZ 10 Hr. E."},     {" 09.5  hr E", "-9.5", "TZ 9.5 Hr. E."},
      {" 09    hr E", "-9", "TZ 9 Hr. E."},       {" 08    hr E", "-8", "TZ 8 Hr. E."},
      {" 07    hr E", "-7", "TZ 7 Hr. E."},       {" 06.5  hr E", "-6.5", "TZ 6.5 Hr. E."},
      {" 06    hr E", "-6", "TZ 6 Hr. E."},       {" 05.5  hr E", "-5.5", "TZ 5.5 Hr. E."},
      {" 05.45 hr E", "-5.75", "TZ 5.75 Hr. E."}, {" 05    hr E", "-5", "TZ 5 Hr. E."},
      {" 04.5  hr E", "-4.5", "TZ 4.5 Hr. E."},   {" 04    hr E", "-4", "TZ 4 Hr. E."},
      {" 03.5  hr E", "-3.5", "TZ 3.5 Hr. E."},   {" 03    hr E", "-3", "TZ 3 Hr. E."},
      {" 02    hr E", "-2", "TZ 2 Hr. E."},       {" 01    hr E", "-1", "TZ 1 Hr. E."},
  };
  // The sizes must agree before the loop, which uses one index for both tables and would otherwise
  // read past the end of a shorter entry list.
  ASSERT_EQ(std::size(cases), ZoneEntries().size());
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_STREQ(ZoneEntries()[i], cases[i].entry) << i;
    EXPECT_EQ(jyx::ZoneTextFromEntry(cases[i].entry), cases[i].tz) << cases[i].entry;
    EXPECT_EQ(TypedZoneDisplay(cases[i].entry), cases[i].shown) << cases[i].entry;
  }
  EXPECT_STREQ(DstEntries()[0], " 0 Hr.");
  EXPECT_STREQ(DstEntries()[2], " 2 Hr.");
}

TEST(WindowRoll, HeightsOfTheRevealAndTheRoll) {
  std::vector<int> reveal, roll;
  // Each height is a tenth more of the full 202, rounded from the exact share and not added up
  // from rounded steps: three tenths are 60.6, so 61, where adding 20 each time would give 60.
  for (const jyx::RegionStep& s : jyx::RevealSteps(654, 202)) reveal.push_back(s.Height);
  // The loop takes both ends, 100 and 45, which makes twelve heights. Each is that percentage of
  // 442, rounded to the nearest: 75 percent is 331.5 and gives 332.
  for (int p = 100; p >= 45; p -= 5) roll.push_back(UnrollHeight(p));
  EXPECT_EQ(reveal, (std::vector<int>{0, 20, 40, 61, 81, 101, 121, 141, 162, 182, 202}));
  EXPECT_EQ(roll, (std::vector<int>{442, 420, 398, 376, 354, 332, 309, 287, 265, 243, 221, 199}));
}

// The AM/PM grid lights what the step stores: "AM" as AM, anything else as
// PM (a blank becomes "PM" when the step ends).
TEST(TimeGrids, TheLitAmPmRow) {
  // Blanks around the text are ignored but its case is not: " AM " lights row 1, while "am" falls
  // through to row 2.
  const std::pair<std::string, int> cases[] = {{"AM", 1}, {" AM ", 1}, {"PM", 2}, {"", 2}, {"  ", 2}, {"am", 2}};
  for (const auto& [amPm, row] : cases) EXPECT_EQ(AmPmRowShown(amPm), row) << "'" << amPm << "'";
}

TEST(PlaceTables, WhatTheCountryStepSaysOfMissingTables) {
  const std::string tail =
      " missing from the program folder.\r\nThe country of birth cannot be chosen; use Back or Cancel.";
  // With no table missing the message is empty, so an empty text means there is nothing to report.
  // One name takes "table" and "is", two take "tables", "and" and "are", and the rest of the
  // sentence is shared.
  EXPECT_EQ(MissingPlaceTablesMessage({}), "");
  EXPECT_EQ(MissingPlaceTablesMessage({"Countries.qzv"}), "The place table Countries.qzv is" + tail);
  EXPECT_EQ(MissingPlaceTablesMessage({"Countries.qzv", "Major-Countries.qzv"}),
            "The place tables Countries.qzv and Major-Countries.qzv are" + tail);
}
