/*
 * Checks the sentences, headings, colour classes and layout numbers of the text, agenda, legend
 * and day-list screens as plain function results, with no window opened. Tests that need names or
 * keywords take a word table from one helper; the rest pass literal arguments. Influences are
 * written in braces in the order moving, kind, natal, orb, where kind 1 is a conjunction and body
 * 5 is Mars. Larger rule sets run as case tables, and a trace or streamed value in some loops
 * names the case that failed.
 */
#include "calendar/view1/textscreens/TextScreenWords.h"

#include <gtest/gtest.h>

#include "calendar/startup/SharedTables.h"
#include "calendar/view1/textscreens/Agenda.h"

using namespace jyx;
using namespace jyx::view1;

namespace {

// Fills a new table from an empty person record and returns it by value, so a test can't see
// changes another test made to its words.
WordTables words() {
  WordTables w;
  InitWordTables(w, PersonRecord{});
  return w;
}

}  // namespace

// Classes 1 to 3 are green from strong to light, 4 is neutral, and 5 to 7 are red from light to
// strong, so the strength words run in opposite directions on the two sides.
TEST(ClassSentence, EveryClassOfADayAndAMonth) {
  const WordTables w = words();
  struct Case {
    int K;
    const char* day;
  } cases[] = {
      {1, "March 5 is a green day for this item, meaning that you want an easy way to deal with it. Dark green "
          "indicates a strong effect."},
      {2, "March 5 is a green day for this item, meaning that you want an easy way to deal with it. Medium green "
          "indicates a moderate effect."},
      {3, "March 5 is a green day for this item, meaning that you want an easy way to deal with it. Light green "
          "indicates a light effect."},
      {4, "March 5 is a neutral or mixed day for this item, which means it may be easy or challenging to deal with, "
          "or a combination of both, or neither. White or mixed-color indicates a variable effect."},
      {5, "March 5 is a red day for this item, which means it is challenging to deal with, or you may be more "
          "demanding towards it. Light red indicates a light effect."},
      {6, "March 5 is a red day for this item, which means it is challenging to deal with, or you may be more "
          "demanding towards it. Medium red indicates a moderate effect."},
      {7, "March 5 is a red day for this item, which means it is challenging to deal with, or you may be more "
          "demanding towards it. Dark red indicates a strong effect."},
  };
  for (const Case& c : cases) {
    // One pair of expectations serves seven classes; the trace adds the class to a failure
    // message.
    SCOPED_TRACE(c.K);
    EXPECT_EQ(ClassSentence(w, false, 3, 5, c.K), c.day);
    // The month sentence has no day and says "month".
    std::string month = c.day;
    // The expected month text is derived from the day text: the 7 characters of "March 5" become
    // "March". If a day sentence lost this phrase, find would return npos and replace would throw.
    month.replace(month.find("March 5"), 7, "March");
    // The 8 characters include the leading blank, so the replacement has to bring its own.
    month.replace(month.find(" day for"), 8, " month for");
    // The month form is asked for with day 0, which must not show up in the sentence.
    EXPECT_EQ(ClassSentence(w, true, 3, 0, c.K), month);
  }
}

TEST(ClassSentence, AnUnratedMonthHasNoWords) {
  const WordTables w = words();
  // 0 and 8 lie just outside the classes 1 to 7, and -1 is below zero; each gives an empty string,
  // not the words of a neighbouring class.
  for (int K : {0, 8, -1}) {
    EXPECT_EQ(ClassSentence(w, true, 3, 0, K), "");
    EXPECT_EQ(GroupParagraph(true, K), "");
  }
}

TEST(GroupParagraph, ByClassGroupWithTheTopOfItsLabel) {
  EXPECT_EQ(GroupParagraph(false, 2),
            "Less effort is needed to attain results, or there is a desire to attain more with less effort. An "
            "easy-going attitude and relaxed state is the right approach for the item, otherwise problems may arise.");
  // rfind with position 0 can match only at the very start, so it returns 0 for a text with this
  // opening and npos otherwise. The long remainder is left unchecked.
  EXPECT_EQ(GroupParagraph(false, 4).rfind("If the day is white due to no influences, not much can be gained ", 0), 0u);
  EXPECT_EQ(GroupParagraph(true, 4).rfind("If the color is white due to no influences", 0), 0u);
  EXPECT_EQ(GroupParagraph(false, 7).rfind("More effort is required for best results. Stress and tension ", 0), 0u);
  // The neutral class places its paragraph 15 lower than the green and red classes, 131 against
  // 116.
  EXPECT_EQ(ParagraphTop(4), 131);
  EXPECT_EQ(ParagraphTop(1), 116);
  EXPECT_EQ(ParagraphTop(7), 116);
}

TEST(Headings, DayMonthAndDayList) {
  const WordTables w = words();
  // The weekday comes from the date. From March 5, 2007 to March 5, 2010 is 1096 days, one leap
  // day included; that is 156 weeks and 4 days, so Monday becomes Friday.
  EXPECT_EQ(DayHeading(w, 2007, 3, 5), "Monday,  March 5,  2007");
  EXPECT_EQ(DayHeading(w, 2010, 3, 5), "Friday,  March 5,  2010");
  EXPECT_EQ(MonthHeading(w, 2005, 3), "March  2005");
  EXPECT_EQ(DayListCaption(w, 2007, 3), "MARCH  2007");
  // The four trailing blanks belong to the legend's heading and are compared too; the day list's
  // caption has none.
  EXPECT_EQ(LegendMonthHeading(w, 2010, 3), "MARCH  2010    ");
  // A positive number keeps a blank where a negative one has its minus sign, so 1 takes two
  // characters just as -3 does.
  EXPECT_EQ(NumberText(1), " 1");
  EXPECT_EQ(NumberText(-3), "-3");
}

// Being challenging and carrying a warning are separate results: for a day, a conjunction of 4
// with natal 5 is challenging but has no warning, while 5 moving to natal 4 has both. Which side
// Mars is on therefore matters.
TEST(InfluenceRules, ConjunctionAndMarsRulesOfTheThreeKinds) {
  struct Case {
    InfluenceKind kind;
    Influence a;
    bool challenging;
    const char* warning;
  } cases[] = {
      // Sextiles and trines are always easy and never warn.
      {InfluenceKind::Day, {5, 2, 5, 1}, false, ""},
      {InfluenceKind::Transits, {7, 4, 5, 1}, false, ""},
      // Days: a conjunction with Mars on either side is challenging.
      {InfluenceKind::Day, {5, 3, 5, 1}, true, " Potential for irritability, rashness, anger, arguments and accidents."},
      {InfluenceKind::Day, {5, 1, 4, 1}, true, " Potential for irritability, rashness, anger and arguments."},
      {InfluenceKind::Day, {4, 1, 5, 1}, true, ""},
      {InfluenceKind::Day, {1, 1, 2, 1}, false, ""},
      // Transits: every conjunction is challenging but Neptune's.
      {InfluenceKind::Transits, {9, 1, 5, 1}, false, ""},
      {InfluenceKind::Transits, {7, 1, 1, 1}, true, ""},
      {InfluenceKind::Transits, {10, 1, 5, 1}, true,
       " Potential for irritability, rashness, anger, arguments and accidents."},
      {InfluenceKind::Transits, {8, 5, 5, 1}, true,
       " Potential for irritability, rashness, anger, arguments and accidents."},
      // Progressions: as the days.
      {InfluenceKind::Progressions, {5, 1, 2, 1}, true, " Potential for irritability, rashness, anger and arguments."},
      {InfluenceKind::Progressions, {4, 1, 2, 1}, false, ""},
      {InfluenceKind::Progressions, {4, 1, 5, 1}, true, ""},
  };
  for (const Case& c : cases) {
    // The trace prints the kind as a number, then moving, aspect kind and natal, enough to find
    // the row in the table.
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.a.moving << "/" << c.a.kind << "/" << c.a.natal);
    EXPECT_EQ(IsChallenging(c.kind, c.a), c.challenging);
    EXPECT_EQ(MarsWarning(c.kind, c.a), c.warning);
  }
}

// The weight falls in a straight line from 1 at orb 0 to 0.5 at orb 1.5. At 3 and beyond it is
// held at 0.01 instead of reaching zero, and a negative orb gives 1, not more.
TEST(InfluenceRules, WeightsAndBarsForOrbs) {
  struct Case {
    float orb, weight;
  } cases[] = {{0, 1}, {1.5f, 0.5f}, {3, 0.01f}, {4, 0.01f}, {-1, 1}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(AspectWeightOf(c.orb), c.weight) << c.orb;
  }
  // Bars of the screens: 30 (screen 1), 40 (influence screen), 50 (day list), 83 (legend) pixels at weight 1.
  EXPECT_FLOAT_EQ(30 * AspectWeightOf(1.5f), 15);
  // The floor leaves a fraction of a pixel, 40 x 0.01 = 0.4, so a wide orb still has a bar length
  // above zero.
  EXPECT_FLOAT_EQ(40 * AspectWeightOf(3), 0.4f);
  EXPECT_FLOAT_EQ(50 * AspectWeightOf(3), 0.5f);
}

TEST(InfluenceScreen, KeywordStartSkipsThePairTheItemNames) {
  const WordTables w = words();
  // The result is a 1-based keyword number. An item text that opens with both keywords starts at
  // 3, past that pair; one keyword alone, a leading blank or different case leaves it at 1.
  EXPECT_EQ(KeywordStart("Energy Self", "Energy", "Self"), 3);
  EXPECT_EQ(KeywordStart("Energy", "Energy", "Self"), 1);
  EXPECT_EQ(KeywordStart(" Energy Self", "Energy", "Self"), 1);
  EXPECT_EQ(KeywordStart("energy self", "Energy", "Self"), 1);
  EXPECT_EQ(KeywordLineOpening(false) + KeywordPair(w, 1, 3), "Easy with Strength and Well-being");
  EXPECT_EQ(InfluenceSentence(w, InfluenceKind::Day, {6, 2, 2, 0}, "Home Emotions"),
            "Home Emotions may be influenced in an easy way by: Knowledge, Enhancement, Expansion, Culture, Plans, "
            "Expectations, Gains, Social, Philosophy, Sophistication.");
  const std::string mars = InfluenceSentence(w, InfluenceKind::Day, {5, 3, 5, 0}, "Adventure");
  const std::string tail = "Spontaneity. Potential for irritability, rashness, anger, arguments and accidents.";
  // Compares only the end, which shows that the Mars warning follows the last keyword's full stop
  // after a single blank.
  EXPECT_EQ(mars.substr(mars.size() - tail.size()), tail);
  EXPECT_EQ(RelatedItemList(w, 1).rfind("Active, Expression, Face, ", 0), 0u);
  const std::string items = RelatedItemList(w, 1);
  // 16 is the length of "Generosity, Joy.", so this checks that the list closes with a full stop
  // and no trailing comma.
  EXPECT_EQ(items.substr(items.size() - 16), "Generosity, Joy.");
  EXPECT_EQ(InfluenceSentenceHeight(InfluenceKind::Day), 70);
  EXPECT_EQ(InfluenceSentenceHeight(InfluenceKind::Transits), 60);
}

TEST(ScreenHeading, SchemesOfAClassFourDay) {
  auto with = [](std::initializer_list<int> kinds) {
    std::vector<Influence> v;
    // Only the aspect kind varies; the bodies stay at 1, so no Mars rule takes part.
    for (int k : kinds) v.push_back({1, k, 1, 1});
    return v;
  };
  // On a class 4 day, kinds 2 and 4 turn the left scheme to 2, and kinds 3 and 5 turn the right
  // one to 6, independently of each other. Conjunctions between bodies 1 change neither, and a
  // class 7 day keeps 7 on both sides.
  struct Case {
    int K;
    std::vector<Influence> inf;
    int left, right;
  } cases[] = {
      {4, {}, 4, 4},           {4, with({2, 4}), 2, 4}, {4, with({3}), 4, 6},
      {4, with({2, 5}), 2, 6}, {4, with({1, 1}), 4, 4}, {7, with({2}), 7, 7},
  };
  for (const Case& c : cases) {
    const HeadingSchemes s = ScreenHeadingSchemes(c.K, c.inf);
    EXPECT_EQ(s.left, c.left);
    EXPECT_EQ(s.right, c.right);
  }
}

TEST(Agenda, AMarsConjunctionKeepsAnEarlierEasyFlag) {
  // Trine then Mars conjunction, and the reverse: both ends coloured either way.
  const std::vector<Influence> trineFirst = {{6, 4, 2, 1}, {5, 1, 2, 1}};
  const std::vector<Influence> marsFirst = {{5, 1, 2, 1}, {6, 4, 2, 1}};
  // Both orders must give both flags: a later influence adds its own flag without clearing one
  // already set.
  for (const auto& v : {trineFirst, marsFirst}) {
    const AgendaFlags f = AgendaHeadingFlags(v);
    EXPECT_TRUE(f.easy);
    EXPECT_TRUE(f.challenging);
  }
  EXPECT_FALSE(AgendaHeadingFlags({}).easy);
  EXPECT_FALSE(AgendaHeadingFlags({{1, 1, 2, 0}}).challenging);
}

TEST(Agenda, LayoutForZeroToThreeNotes) {
  struct Case {
    int n, line, top, height;
  } cases[] = {{0, 38, 43, 125}, {1, 58, 63, 105}, {2, 78, 83, 85}, {3, 98, 103, 65}};
  for (const Case& c : cases) {
    const AgendaLayout l = AgendaLayoutFor(c.n);
    EXPECT_EQ(l.noteLine, c.line);
    EXPECT_EQ(l.boxTop, c.top);
    EXPECT_EQ(l.boxHeight, c.height);
    // The bottom edge stays at 168 whatever the number of notes, so height and top must change
    // together.
    EXPECT_EQ(l.boxTop + l.boxHeight, 168);
  }
}

TEST(DayList, HeightsBlocksAndTheDayUnderThePointer) {
  // Counts are indexed by day with slot 0 unused, so 29 entries describe a 28-day month: 28 rows
  // of 12 make 336.
  std::vector<int> none(29, 0);
  const DayListLayout plain = DayListLayoutFor(none);
  EXPECT_EQ(plain.height, 336);
  EXPECT_EQ(plain.blockTop[28], 27 * 12);

  std::vector<int> counts(32, 0);
  // A day takes one row per influence, but at least one row. Day 2 starts at 12 and fills 3 rows
  // to 48, day 3 fills 2 rows to 72; the 29 other days add one row each.
  counts[2] = 3;
  counts[3] = 2;
  const DayListLayout l = DayListLayoutFor(counts);
  EXPECT_EQ(l.blockTop[2], 12);
  EXPECT_EQ(l.blockTop[3], 48);
  EXPECT_EQ(l.blockTop[4], 72);
  EXPECT_EQ(l.height, 12 * (29 + 3 + 2));
  // The numerator 133 is 336, the height of the plain list above, less 203.
  EXPECT_FLOAT_EQ(DayListScrollRatio(203, 336, 205), 133.0f / 139.0f);
  EXPECT_EQ(WeekdayInitialX('S'), 7);
  EXPECT_EQ(WeekdayInitialX('W'), 5);
  EXPECT_EQ(WeekdayInitialX('M'), 6);
}

TEST(Legend, RowClassOfConjunctions) {
  // The same aspect gets its class by kind of influence: an easy conjunction is 2 for transits but
  // 3 for days, while a challenging one is 5 in both.
  EXPECT_EQ(LegendRowClass(InfluenceKind::Transits, {9, 1, 1, 0}), 2);
  EXPECT_EQ(LegendRowClass(InfluenceKind::Transits, {7, 1, 1, 0}), 5);
  EXPECT_EQ(LegendRowClass(InfluenceKind::Day, {1, 1, 5, 0}), 5);
  EXPECT_EQ(LegendRowClass(InfluenceKind::Day, {1, 1, 2, 0}), 3);
  const WordTables w = words();
  EXPECT_EQ(InfluenceRowText(w, true, 5), "Challenged by Assertion and Action");
  EXPECT_EQ(InfluenceRowText(w, false, 9), "Easy with Ideals and Hopes");
}

TEST(Influences, CountIsReadTruncatedAndBounded) {
  AspectGrid<33> grid;
  // The last index selects a field: 6 in the first slot holds the count, 1 the moving body and 4
  // the orb. The count 2.7 is cut to 2, not rounded to 3.
  grid(3, 5, 1, 6) = 2.7f;
  grid(3, 5, 1, 1) = 6;
  grid(3, 5, 1, 2) = 4;
  grid(3, 5, 2, 4) = 1.5f;
  const auto v = InfluencesOf(grid, 3, 5);
  // Fatal on a wrong size, because the next lines index both elements.
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].moving, 6);
  EXPECT_FLOAT_EQ(v[1].orb, 1.5f);
  // A negative count reads as no influences instead of becoming a huge unsigned size.
  grid(3, 6, 1, 6) = -1;
  EXPECT_TRUE(InfluencesOf(grid, 3, 6).empty());
}

TEST(Agenda, TheBoxKeepsAtMost1500Characters) {
  EXPECT_EQ(AgendaBoxText(std::string(1600, 'x')).size(), 1500u);
  EXPECT_EQ(AgendaBoxText("short"), "short");
  // The cut doesn't split a line break. After 1499 characters only the carriage return would fit,
  // so both are dropped; after 1498 the pair fills places 1499 and 1500 and stays.
  EXPECT_EQ(AgendaBoxText(std::string(1499, 'x') + "\r\nmore"), std::string(1499, 'x'));
  EXPECT_EQ(AgendaBoxText(std::string(1498, 'x') + "\r\nmore"), std::string(1498, 'x') + "\r\n");
}
