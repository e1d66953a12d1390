/*
 * Turns a class K, the influences of a day or month and the word tables into finished text,
 * colours and pixel sizes, without drawing. IsChallenging decides the side of an influence, and
 * its sentence, Mars warning, agenda flag and legend row class build on that answer, so a changed
 * rule reaches them together. The class sentence and group paragraph follow K instead. Nothing is
 * remembered between calls. Classes, months and keyword indexes out of range give empty text
 * instead of reading outside a table.
 */
#include "calendar/view1/textscreens/TextScreenWords.h"

#include <cmath>

#include "calendar/view1/textscreens/View1Texts.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx::view1 {

namespace t = view1texts;

namespace {

bool classOk(int K) { return K >= 1 && K <= 7; }

// Adds no separator, so each piece has to carry its own blanks.
template <size_t N>
void append(std::string& out, const std::array<std::string_view, N>& pieces) {
  for (std::string_view p : pieces) out += p;
}

// Returns a reference, so the fallback is static and outlives the call. Valid k is 0..11; the
// category is checked against the loaded table.
const std::string& keyword(const WordTables& w, int category, int k) {
  static const std::string empty;
  if (category < 0 || category >= int(w.CategoryKeywords.size()) || k < 0 || k >= 12) return empty;
  return w.CategoryKeywords[category][k];
}

const std::string& monthName(const WordTables& w, int m) {
  static const std::string empty;
  return (m >= 1 && m <= 12) ? w.MonthNames[m] : empty;
}

}  // namespace

bool IsChallenging(InfluenceKind k, const Influence& a) {
  if (a.kind == 3 || a.kind == 5) return true;
  // Kinds 2 and 4 leave here as easy; only conjunctions need the planets. Moving 4 on natal 6 is
  // easy for a day but challenging for a transit, because 4 is not kNeptune.
  if (a.kind != 1) return false;
  if (k == InfluenceKind::Transits) return a.moving != kNeptune;
  return a.moving == kMars || a.natal == kMars;
}

float AspectWeightOf(float orb) {
  float w = (3.0f - orb) / 3.0f;
  // Written as a negated test so that a NaN orb also ends at 0.01. An orb of 1.5 gives 0.5, an orb
  // of 3 gives 0.01, and a negative orb is cut to 1 below.
  if (!(w > 0)) w = 0.01f;
  if (w > 1) w = 1;
  return w;
}

ColorValue InfluenceColor(bool challenging) {
  return challenging ? RgbColor(255, 200, 215) : RgbColor(150, 250, 180);
}

std::string NumberText(long long v) { return platform::StrInt(v); }

HeadingSchemes ScreenHeadingSchemes(int K, const std::vector<Influence>& influences) {
  bool easy = false, hard = false;
  if (K == 4) {
    for (const Influence& a : influences) {
      if (a.kind == 2 || a.kind == 4) easy = true;
      if (a.kind == 3 || a.kind == 5) hard = true;
    }
  }
  HeadingSchemes s;
  // Both flags stay false unless K is 4, so the other classes show K at both ends. For K = 4, a
  // trine alone gives 2 and 4, a square alone 4 and 6, both together 2 and 6, and conjunctions
  // alone 4 and 4.
  s.left = easy ? 2 : hard ? 4 : K;
  s.right = hard ? 6 : easy ? 4 : K;
  return s;
}

std::string DayHeading(const WordTables& w, int year, int month, int day) {
  const int wd = platform::Weekday(year, month, day);
  std::string out = (wd >= 1 && wd <= 7) ? w.WeekdayNames[wd] : std::string();
  out += t::HeadingComma;
  out += monthName(w, month);
  out += " ";
  // std::to_string adds no sign blank, unlike NumberText, which supplies the second blank before
  // the year.
  out += std::to_string(day);
  out += ", ";
  out += NumberText(year);
  return out;
}

std::string MonthHeading(const WordTables& w, int year, int month) {
  return monthName(w, month) + " " + NumberText(year);
}

std::string ClassSentence(const WordTables& w, bool month, int monthNumber, int day, int K) {
  if (!classOk(K)) return {};
  std::string out = monthName(w, monthNumber);
  if (!month) out += NumberText(day);
  out += t::IsA;
  out += K <= 3 ? w.ColorWordGreen : K == 4 ? w.ColorWordMixed : w.ColorWordRed;
  if (K <= 3) {
    out += month ? t::MonthForItemMeaning : t::DayForItemMeaning;
    append(out, t::EasyMeaning);
  } else {
    out += month ? t::MonthForItemWhich : t::DayForItemWhich;
    if (K == 4)
      append(out, t::MixedMeaning);
    else
      append(out, t::HardMeaning);
  }
  // Starts a second sentence from the same K. K = 2 ends with "Medium green indicates a moderate
  // effect."
  out += t::ClassWords[K];
  out += t::IndicatesA;
  out += t::StrengthWords[K];
  out += t::EffectEnd;
  return out;
}

std::string GroupParagraph(bool month, int K) {
  std::string out;
  if (!classOk(K)) return out;
  if (K <= 3)
    append(out, t::EasyParagraph);
  else if (K == 4)
    append(out, month ? t::MixedMonthParagraph : t::MixedDayParagraph);
  else
    append(out, t::HardParagraph);
  return out;
}

int ParagraphTop(int K) { return 26 + 15 * (K == 4 ? 7 : 6); }

int KeywordStart(std::string_view itemName, std::string_view keyword1, std::string_view keyword2) {
  // Splits at the first blank only, so a three-word name leaves two words in rest. A one-word name
  // leaves rest empty and matches only if keyword 2 is blank too. Starting at 3 keeps an item from
  // being described by its own name.
  const size_t blank = itemName.find(' ');
  std::string first, rest;
  if (blank == std::string_view::npos) {
    first = platform::Trim(itemName);
  } else {
    first = platform::Trim(itemName.substr(0, blank + 1));
    rest = platform::Trim(itemName.substr(blank));
  }
  return (first == platform::Trim(keyword1) && rest == platform::Trim(keyword2)) ? 3 : 1;
}

std::string KeywordLineOpening(bool challenging) {
  return std::string(challenging ? t::ChallengedBy : t::EasyWith);
}

std::string KeywordPair(const WordTables& w, int category, int k0) {
  return keyword(w, category, k0) + std::string(t::And) + keyword(w, category, k0 + 1);
}

std::string KeywordList(const WordTables& w, int category, int k0) {
  std::string out;
  for (int k = k0; k <= 9; ++k) out += keyword(w, category, k) + ", ";
  out += keyword(w, category, 10) + ".";
  return out;
}

std::string RelatedItemList(const WordTables& w, int category) {
  std::string out;
  if (category < 0 || category > 10) return out;
  for (int i = 1; i <= 14; ++i) out += w.CategoryItems[category][i] + ", ";
  out += w.CategoryItems[category][15] + ".";
  return out;
}

std::string MarsWarning(InfluenceKind k, const Influence& a) {
  if (!(a.kind == 1 || a.kind == 3 || a.kind == 5)) return {};
  if (!IsChallenging(k, a)) return {};
  std::string out(t::PotentialFor);
  if (k == InfluenceKind::Transits) {
    // A transit warns only when it meets natal Mars; a day or progression warns only when Mars is
    // the moving planet. A day conjunction of another planet with natal Mars is therefore
    // challenging but carries no warning.
    if (a.natal != kMars) return {};
    return out + std::string(t::AccidentsWarning);
  }
  if (a.moving != kMars) return {};
  return out + std::string(a.natal == kMars ? t::AccidentsWarning : t::ArgumentsWarning);
}

std::string InfluenceSentence(const WordTables& w, InfluenceKind k, const Influence& a, std::string_view itemName) {
  const bool hard = IsChallenging(k, a);
  const int k0 = KeywordStart(itemName, keyword(w, a.moving, 1), keyword(w, a.moving, 2));
  std::string out(itemName);
  out += hard ? t::InfluencedHard : t::InfluencedEasy;
  out += KeywordList(w, a.moving, k0);
  if (hard) out += MarsWarning(k, a);
  return out;
}

int InfluenceSentenceHeight(InfluenceKind k) { return k == InfluenceKind::Day ? 70 : 60; }

std::string InfluenceRowText(const WordTables& w, bool challenging, int moving) {
  // Rows start at keyword 1 whatever the item is called; the KeywordStart shift belongs to the
  // influence screens.
  return KeywordLineOpening(challenging) + KeywordPair(w, moving, 1);
}

AgendaFlags AgendaHeadingFlags(const std::vector<Influence>& influences) {
  AgendaFlags f;
  for (const Influence& a : influences) {
    // Tested first, so a Mars conjunction sets only the challenging flag, although its kind is
    // also in the easy list.
    if (IsChallenging(InfluenceKind::Day, a))
      f.challenging = true;
    else if (a.kind == 1 || a.kind == 2 || a.kind == 4)
      f.easy = true;
  }
  return f;
}

AgendaLayout AgendaLayoutFor(int n) {
  if (n < 0) n = 0;
  if (n > 3) n = 3;
  const int f = 20 * (3 - n);
  // What the top loses the height gains, so the box always ends at 168: n = 3 gives 103 + 65, n =
  // 1 gives 63 + 105.
  return {98 - f, 103 - f, 65 + f};
}

DayListLayout DayListLayoutFor(const std::vector<int>& influenceCounts) {
  DayListLayout out;
  out.blockTop.assign(influenceCounts.size(), 0);
  int y = 0;
  for (size_t d = 1; d < influenceCounts.size(); ++d) {
    out.blockTop[d] = y;
    // A day without influences still takes one line. Counts 0, 2, 1 for days 1..3 give tops 0, 12,
    // 36 and a height of 48.
    const int m = std::max(1, influenceCounts[d]);
    out.lines += m;
    y += 12 * m;
  }
  out.height = 12 * out.lines;
  return out;
}

float DayListScrollRatio(int viewportHeight, int listHeight, int barHeight) {
  const int travel = barHeight - 66;
  // Guards the division when the bar leaves the thumb no room. With a viewport of 200, a list of
  // 500 and a bar of 216, the ratio is 300 / 150 = 2.
  if (travel <= 0) return 0;
  return float(std::abs(viewportHeight - listHeight)) / float(travel);
}

int WeekdayInitialX(char initial) {
  if (initial == 'F' || initial == 'S' || initial == 'T') return 7;
  if (initial == 'W') return 5;
  return 6;
}

std::string DayListCaption(const WordTables& w, int year, int month) {
  return platform::UpperCase(monthName(w, month)) + " " + NumberText(year);
}

std::string LegendMonthHeading(const WordTables& w, int year, int month) {
  return platform::UpperCase(monthName(w, month)) + "  " + std::to_string(year) + "    ";
}

int LegendRowClass(InfluenceKind k, const Influence& a) {
  // Has to come before the general rule, which calls this conjunction easy and would return 3.
  if (k == InfluenceKind::Transits && a.kind == 1 && a.moving == kNeptune) return 2;
  return IsChallenging(k, a) ? 5 : 3;
}

}  // namespace jyx::view1
