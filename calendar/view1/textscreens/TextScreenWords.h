// Pure decisions of view 1's text screens, legends, agenda and day list: the
// words of a colour class, the sentences and headings, the easy/challenging
// rule of each kind of influence, weights and bar sizes, and the layouts
// that depend on the number of influences. No window here.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/engine/EngineState.h"
#include "calendar/startup/SharedState.h"

namespace jyx::view1 {

// Where an influence comes from: a day of the displayed month, a Long Term
// Transits month or a Long Term Progressions month.
enum class InfluenceKind { Day, Transits, Progressions };

inline constexpr int kMars = 5;
inline constexpr int kNeptune = 9;

// One kept aspect of a day or month.
struct Influence {
  int moving = 0;  // field 1: the transiting or progressed planet
  int kind = 0;    // field 2: 1 conjunction .. 5 opposition
  int natal = 0;   // field 3
  float orb = 0;   // field 4, degrees
};

// The kept aspects of (category, cell): the count of slot 1 field 6, read as
// a whole number, 0 when not above 0 and at most 3.
template <int Cells>
std::vector<Influence> InfluencesOf(const AspectGrid<Cells>& grid, int category, int cell) {
  std::vector<Influence> out;
  if (category < 0 || category > 10 || cell < 0 || cell >= Cells) return out;
  int n = int(grid(category, cell, 1, 6));
  if (n < 0) n = 0;
  if (n > 3) n = 3;
  for (int s = 1; s <= n; ++s)
    out.push_back({int(grid(category, cell, s, 1)), int(grid(category, cell, s, 2)), int(grid(category, cell, s, 3)),
                   grid(category, cell, s, 4)});
  return out;
}

// Easy or challenging: sextile and trine easy, square and opposition
// challenging; a conjunction is challenging when Mars is one of its planets
// (days and progressions), or always but for a transiting Neptune (transits).
bool IsChallenging(InfluenceKind k, const Influence& a);

// The weight of an orb: (3 - orb) / 3, 0.01 when not above 0, at most 1.
float AspectWeightOf(float orb);

// The influence colours: easy RGB(150,250,180), challenging RGB(255,200,215).
ColorValue InfluenceColor(bool challenging);

// Text of a number as the screens print it: a leading blank for the sign of
// a number that is not negative (" 5", "-3").
std::string NumberText(long long v);

// The heading band of screen 1: the left and right DrawTextGradient schemes
// for class K. For K = 4, a sextile or trine makes the left end green (2), a
// square or opposition the right end red (6), the other end grey (4);
// conjunctions count for neither.
struct HeadingSchemes {
  int left = 0;
  int right = 0;
};
HeadingSchemes ScreenHeadingSchemes(int K, const std::vector<Influence>& influences);

// Screen 1 of a day: "Monday,  March 5,  2007" (weekday, ",  ", month, " ",
// the day, ", ", the year with its sign blank).
std::string DayHeading(const WordTables& w, int year, int month, int day);
// Screen 1 of a month: the month name, " " and the year with its sign blank.
std::string MonthHeading(const WordTables& w, int year, int month);
// The class sentence: for a day the month name and the day with its sign
// blank; for a month the month name alone; then the class words. Empty for
// a class outside 1..7 (a month the engine could not rate).
std::string ClassSentence(const WordTables& w, bool month, int monthNumber, int day, int K);
// The paragraph of the class group; empty for a class outside 1..7.
std::string GroupParagraph(bool month, int K);
// Top of the paragraph label: 116, or 131 for class 4.
int ParagraphTop(int K);

// Influence screens.
// The keyword start: 3 when the item name's first word and rest equal
// keywords 1 and 2 of the moving planet's category, else 1.
int KeywordStart(std::string_view itemName, std::string_view keyword1, std::string_view keyword2);
// "Easy with " or "Challenged by ", then keywords k0 and k0 + 1 joined by " and ".
std::string KeywordLineOpening(bool challenging);
std::string KeywordPair(const WordTables& w, int category, int k0);
// Keywords k0 .. 9 each followed by ", ", then keyword 10 and ".".
std::string KeywordList(const WordTables& w, int category, int k0);
// Items 1 .. 14 each followed by ", ", then item 15 and ".".
std::string RelatedItemList(const WordTables& w, int category);
// The Mars warning of a challenging screen, empty when none.
std::string MarsWarning(InfluenceKind k, const Influence& a);
// The sentence of an influence screen.
std::string InfluenceSentence(const WordTables& w, InfluenceKind k, const Influence& a, std::string_view itemName);
// Height of the sentence label: 70 for a day, 60 for a month.
int InfluenceSentenceHeight(InfluenceKind k);

// "Easy with " / "Challenged by " and keywords 1 and 2 of the moving planet's
// category: the rows of the agenda, the legend and the day list.
std::string InfluenceRowText(const WordTables& w, bool challenging, int moving);

// The agenda's heading flags over all slots: a sextile, trine or conjunction
// sets easy; a square, opposition or a conjunction with Mars sets
// challenging. A Mars conjunction never clears an easy flag set before it.
struct AgendaFlags {
  bool easy = false;
  bool challenging = false;
};
AgendaFlags AgendaHeadingFlags(const std::vector<Influence>& influences);
// Agenda layout of n influences: the note area starts 20 * (3 - n) higher.
struct AgendaLayout {
  int noteLine = 0;  // the dark line above the note area
  int boxTop = 0;    // TxtAgenda's top
  int boxHeight = 0;
};
AgendaLayout AgendaLayoutFor(int n);

// Vertical day list: one block a day, 12 pixels a line, at least one line.
struct DayListLayout {
  std::vector<int> blockTop;  // blockTop[d] for d = 1..days (element 0 unused)
  int lines = 0;
  int height = 0;             // 12 * lines
};
DayListLayout DayListLayoutFor(const std::vector<int>& influenceCounts);  // counts of days 1..D (element 0 unused)
// Pixels of list per pixel of thumb travel.
float DayListScrollRatio(int viewportHeight, int listHeight, int barHeight);
// x of the weekday initial: 7 for "F", "S", "T", 5 for "W", else 6.
int WeekdayInitialX(char initial);
// "MARCH  2007".
std::string DayListCaption(const WordTables& w, int year, int month);

// Hover legend.
// The legend's month text for a day ("MAR") or month ("MAR" from the
// abbreviations), and its second line (the day or the year).
std::string LegendMonthHeading(const WordTables& w, int year, int month);  // "MARCH  2010    "
// Row class of a legend row: 3 easy, 5 challenging, 2 for a transiting
// Neptune conjunction (easy words, no row fill).
int LegendRowClass(InfluenceKind k, const Influence& a);

}  // namespace jyx::view1
