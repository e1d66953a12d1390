/*
 * Pins down the word, colour and aspect tables that the calendar shares, by comparing entries with
 * literal values. filledWords builds fresh word tables for a person with a given DST; the colour
 * and aspect tables are filled by their own init functions. Many tables count from 1, so the tests
 * also look at slot 0 and at slots past the last entry, where a shift by one would show. Blanks
 * inside rows and captions are part of the expected text.
 */
#include <gtest/gtest.h>

#include "calendar/startup/SharedTables.h"
#include "platform/runtime/Files.h"

using namespace jyx;

namespace {
// InitWordTables needs a person because Messages[5] quotes that person's DST; the default serves
// the tests that do not look at it.
WordTables filledWords(std::string dst = "0 Hr") {
  WordTables w;
  PersonRecord edit;
  edit.DST = dst;
  InitWordTables(w, edit);
  return w;
}
}  // namespace

// A row is 28 characters of padded name, ten cells of five characters and a closing '-', 79 in
// all. A cell is a two-digit position, the two-digit category and a blank: in row 3 the second
// cell starts at 28 + 5 = 33 and reads "0203 ".
TEST(WordTables, CategoryRowsHoldNameCodesAndEndMark) {
  WordTables w = filledWords();
  EXPECT_EQ(w.CategoryCodeRows[1],
            "Energy Self                 0101 0201 0301 0401 0501 0601 0701 0801 0901 1001 -");
  // Ten codes of four characters and the nine blanks between them make 49; the blank after the
  // last code is left out.
  EXPECT_EQ(w.CategoryCodeRows[3].substr(28, 49), "0103 0203 0303 0403 0503 0603 0703 0803 0903 1003");
  for (int k = 1; k <= 10; ++k) {
    const std::string& row = w.CategoryCodeRows[k];
    // An ASSERT, because the substr calls below throw when a row is too short for their start
    // position.
    ASSERT_EQ(row.size(), 79u) << k;
    EXPECT_EQ(platform::Trim(row.substr(0, 28)), w.CategoryNames[k]) << k;
    EXPECT_EQ(row.back(), '-');
    for (int tt = 1; tt <= 10; ++tt) {
      std::string code = row.substr(28 + 5 * (tt - 1), 5);
      EXPECT_EQ(std::stoi(code.substr(0, 2)), tt);
      EXPECT_EQ(std::stoi(code.substr(2, 2)), k);
      EXPECT_EQ(code[4], ' ');
    }
  }
  EXPECT_TRUE(w.CategoryCodeRows[0].empty());
  EXPECT_TRUE(w.CategoryCodeRows[11].empty());
}

// Single entries from the middle and the end of the tables catch a shifted or lost text; the loops
// then make sure that no slot from 1 to 10, or 1 to 28 for the items, was left empty.
TEST(WordTables, EveryTableFilledFromEntryOneWithTextsAsShown) {
  WordTables w = filledWords();
  EXPECT_EQ(w.CategoryNames[7], "Restriction System");
  EXPECT_EQ(w.CategoryItems[8][22], "Solvane");
  EXPECT_EQ(w.CategoryItems[2][12], "Skin Hair");
  EXPECT_EQ(w.CategoryItems[10][28], "Spirits");
  EXPECT_EQ(w.CategoryKeywords[9][2], "Hopes");
  EXPECT_EQ(w.CategoryKeywords[10][10], "Transformation");
  for (int k = 1; k <= 10; ++k) {
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(w.CategoryKeywords[k][n].empty());
    for (int n = 1; n <= 28; ++n) EXPECT_FALSE(w.CategoryItems[k][n].empty());
    EXPECT_TRUE(w.CategoryKeywords[k][0].empty());
    EXPECT_TRUE(w.CategoryKeywords[k][11].empty());
    EXPECT_TRUE(w.CategoryItems[k][0].empty());
  }
  EXPECT_TRUE(w.CategoryItems[0][1].empty());
  EXPECT_EQ(w.PlanetNames[10], "Pluto");
  EXPECT_EQ(w.PlanetNamesUpper[3], "MERCURY");
  EXPECT_EQ(w.SignNames[9], "SAGITTARIUS");
  EXPECT_EQ(w.WeekdayNames[1], "Sunday");
  EXPECT_EQ(w.MonthNames[12], "December");
  EXPECT_EQ(w.MonthAbbreviations[9], "Sep");
  EXPECT_TRUE(w.MonthAbbreviations[13].empty());
  EXPECT_EQ(w.AspectNamesUpper2[5], "OPPOSITE");
  EXPECT_EQ(w.AspectGroupHeadings[1], "Most Favorable, Easiest, Harmonious with:");
  EXPECT_EQ(w.View2Captions[16], "Basic Items Astro View");
  EXPECT_EQ(w.View2Captions[20], "Active");
  EXPECT_TRUE(w.View2Captions[23].empty());
  // LTHeadings is filled from slot 0, unlike the tables above, so index 3 is its fourth text.
  EXPECT_EQ(w.LTHeadings[0], "Long Term Influences in");
  EXPECT_EQ(w.LTHeadings[3], "Progressions");
  EXPECT_EQ(w.LTHeadings2[2], "Long Term Influences:  Monthly Progressions");
  EXPECT_EQ(w.ColorWordMixed, "neutral or mixed");
  EXPECT_EQ(w.MessageTitles[1], "Note:");
  // Slot 5 is passed over here because it holds the daylight saving note, which has its own test.
  for (int i = 0; i <= 20; ++i) EXPECT_TRUE(i == 5 || w.Messages[i].empty()) << i;
}

// Indents and padding are stored in the captions themselves, so trimming a text or closing up a
// double blank, as in "40N00  75W00  TZ:5", changes the table.
TEST(WordTables, CaptionBlanksKept) {
  WordTables w = filledWords();
  EXPECT_EQ(w.View1Captions[13], "     Directions");
  EXPECT_EQ(w.View1Captions[14], "     Progressions");
  EXPECT_EQ(w.View1Captions[15], "     Transits");
  EXPECT_EQ(w.View1Captions[24], "Category:  ");
  EXPECT_EQ(w.View1Captions[25], "  Full View  ");
  EXPECT_EQ(w.View1Captions[26], "  Compact View  ");
  EXPECT_EQ(w.View1Captions[28], "More");
  EXPECT_EQ(w.NameCaptions[1], "   New Name");
  EXPECT_EQ(w.NameCaptions[10], "40N00  75W00  TZ:5");
  EXPECT_EQ(w.NameCaptions[13], "   Hide Astro Data");
  EXPECT_EQ(w.ChartWords[3],
            "Move mouse cursor here to auto-track days for these items only,  then move cursor over calendar. ");
}

TEST(WordTables, DaylightSavingNoteNamesTheDstOfTheEditedPerson) {
  WordTables w = filledWords("1 Hr");
  EXPECT_EQ(w.Messages[5],
            "The DST value of 1 Hr appears to be correct.\r\n"
            "Click on Cancel if no change is desired.\r\n"
            "To change DST, click OK and click again on Change.\r\n");
  // The DST text goes in exactly as given, so "2 Hr." keeps its full stop in the middle of the
  // sentence.
  EXPECT_EQ(dstNoteMessage("2 Hr."), "The DST value of 2 Hr. appears to be correct.\r\n"
                                     "Click on Cancel if no change is desired.\r\n"
                                     "To change DST, click OK and click again on Change.\r\n");
}

TEST(ColorTables, ValuesAndPlanetBands) {
  ColorTables c;
  initColorTables(c);
  EXPECT_EQ(c.HoverColor, RgbColor(210, 205, 255));
  EXPECT_EQ(c.PressedColor, RgbColor(85, 250, 195));
  EXPECT_EQ(c.MonthHoverBorderColor, RgbColor(200, 180, 255));
  EXPECT_EQ(c.PickerSelectColor, RgbColor(40, 240, 190));
  // Red sits in the lowest byte, then green, then blue: 1 + 512 + 196608 = 197121.
  EXPECT_EQ(RgbColor(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
  EXPECT_EQ(c.RatingColors[1], RgbColor(95, 220, 95));
  EXPECT_EQ(c.RatingColors[4], RgbColor(250, 250, 250));
  EXPECT_EQ(c.RatingColors[7], RgbColor(245, 125, 130));
  EXPECT_EQ(c.RatingColors[0], 0);
  EXPECT_EQ(c.AspectColors[3], RgbColor(255, 169, 173));
  // This table has just two colours for its five entries: 1, 2 and 4 share the green, 3 and 5 the
  // red.
  for (int k : {1, 2, 4}) EXPECT_EQ(c.AspectColors2[k], RgbColor(0, 190, 100));
  for (int k : {3, 5}) EXPECT_EQ(c.AspectColors2[k], RgbColor(245, 80, 120));
  EXPECT_EQ(c.CategoryColors2[6], RgbColor(210, 250, 220));
  EXPECT_EQ(c.CategoryColors[11], 0);
  EXPECT_EQ(c.GradientStartRed[3], 255);
  EXPECT_EQ(c.GradientStartGreen[3], 100);
  EXPECT_EQ(c.GradientEndBlue[5], 235);
  EXPECT_EQ(c.QuadRatingColors[6], RgbColor(119, 238, 221));
  for (int p = 1; p <= 10; ++p) {
    // The bands are kept as separate red, green and blue parts; put together again they must start
    // out equal to the category colours.
    EXPECT_EQ(RgbColor(c.PlanetColorRed[p], c.PlanetColorGreen[p], c.PlanetColorBlue[p]), c.CategoryColors[p]);
  }
  EXPECT_EQ(c.PlanetColorRed[11], 0);

  // A painter turns the Moon's band to 215 grey; the category colour stays,
  // and the next start begins again from 240.
  c.PlanetColorRed[2] = c.PlanetColorGreen[2] = c.PlanetColorBlue[2] = 215;
  EXPECT_EQ(c.CategoryColors[2], RgbColor(240, 240, 240));
  // A second call on the same tables must overwrite what is there, not just fill empty slots: 215
  // goes back to 240.
  initColorTables(c);
  EXPECT_EQ(c.PlanetColorRed[2], 240);
}

// Angles and orbs are whole numbers in hundredths of a degree, so 6000 is 60 degrees and 300 is 3
// degrees. The 0 in slot 1 is a real angle, while slot 0 is unused and has an orb of 0 as well.
TEST(AspectDefinitions, AnglesAndOrbsInHundredths) {
  AspectDefinitions a;
  a.AspectAngles[0] = 7;  // stale values are replaced
  initAspectDefinitions(a);
  EXPECT_EQ(a.AspectAngles, (std::array<int, 6>{0, 0, 6000, 9000, 12000, 18000}));
  EXPECT_EQ(a.AspectOrbs, (std::array<int, 6>{0, 300, 300, 300, 300, 300}));
}
