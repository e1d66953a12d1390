// The cell detail panel and the data panel's day rows drawn on bare boxes
// from a fixed table of aspects: rows, bands, strength bars, the rating box
// and its halves, bar ends and markers, and the faults of an unrated cell.
#include "calendar/view2/inspector/CellDetail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "calendar/startup/SharedTables.h"

namespace jyx::view2 {
namespace {

using platform::Color;
using platform::PictureBox;
using platform::RGB;

Color at(const platform::Canvas& c, int x, int y) { return c.Point(x, y); }

class CellDetailPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    initColorTables(app.colors);
    InitWordTables(app.words, PersonRecord{});
    app.prefs.View2HoverDetail = 1;
    app.prefs.AstroViewOn = 0;
    app.view2Cursor.MonthCaption = "March";
    app.date.DisplayedYear = 2009;
    app.date.DaysInMonth = 31;
    app.date.SelectedCategory = 3;
    for (int s = 1; s <= 3; ++s) {
      boxes.rows[size_t(s)] = box(40, 388 + 40 * (s - 1), 738, 35);
      boxes.aspectGlyphs[size_t(s)] = box(20, 388, 21, 18);
      boxes.planetGlyphs[size_t(s)] = box(20, 405, 21, 18);
    }
    boxes.PicAVBak1 = box(20, 343, 758, 40);
    boxes.PicAVBak2 = box(21, 368, 103, 10);
    boxes.PicDayColorMeaning = box(515, 343, 208, 40);
    boxes.PicMixedRate = box(722, 343, 56, 40);
    boxes.PicMixedRate->SetBackColor(RGB(255, 255, 255));
    boxes.pictures = &pictures;
    labels.push_back(std::make_unique<platform::Label>(nullptr));
    labels.push_back(std::make_unique<platform::Label>(nullptr));
    labels.push_back(std::make_unique<platform::Label>(nullptr));
    boxes.CalMonth2 = labels[0].get();
    boxes.lblDayColorMeaning1 = labels[1].get();
    boxes.lblDayColorMeaning2 = labels[2].get();
  }
  PictureBox* box(int left, int top, int w, int h) {
    owned.push_back(std::make_unique<PictureBox>(nullptr));
    owned.back()->Move(left, top, w, h);
    return owned.back().get();
  }
  // Aspect slot s of daily cell (c, d).
  void daily(int c, int d, int s, int planet, int kind, int natal, float orb, float longitude = 0) {
    auto& A = app.engine.DailyAspects;
    A(c, d, s, 1) = float(planet);
    A(c, d, s, 2) = float(kind);
    A(c, d, s, 3) = float(natal);
    A(c, d, s, 4) = orb;
    A(c, d, s, 5) = longitude;
    A(c, d, 1, 6) = float(std::max(int(A(c, d, 1, 6)), s));
  }
  Color aspectColor(int k) const { return app.colors.AspectColors[size_t(k)]; }
  Color ratingColor(int k) const { return app.colors.RatingColors[size_t(k)]; }

  AppState app;
  PictureTables pictures;
  CellDetailBoxes boxes;
  std::vector<std::unique_ptr<PictureBox>> owned;
  std::vector<std::unique_ptr<platform::Label>> labels;
};

TEST_F(CellDetailPanel, TwoAspectRowsWithARuleExceptionAndTheirFrames) {
  daily(3, 5, 1, 5, 1, 3, 0);    // Mars conjunct: a rule exception, exact
  daily(3, 5, 2, 4, 4, 3, 2.5);  // trine, weak
  app.engine.DayRatings(3, 5) = 6;
  app.engine.DayScores(3, 5, 1) = 2;
  app.engine.DayScores(3, 5, 2) = 3;
  boxes.rows[3]->show();
  DrawCellDetail(app, boxes, CellDataSet::Daily, 3, 5);

  EXPECT_EQ(boxes.CalMonth2->Caption(), "March 5,  2009");
  PictureBox& row1 = *boxes.rows[1];
  PictureBox& row2 = *boxes.rows[2];
  EXPECT_TRUE(row1.Visible());
  EXPECT_TRUE(row2.Visible());
  EXPECT_FALSE(boxes.rows[3]->Visible());
  // Aspect box in the kind-5 colours for the exception, its own kind after.
  EXPECT_EQ(at(row1, 5, 14), aspectColor(5));
  EXPECT_EQ(at(row2, 5, 14), aspectColor(4));
  // Weight bars: 60 pixels (to x 743, cut by the edge) and 10 pixels.
  EXPECT_EQ(at(row1, 735, 3), aspectColor(5));
  EXPECT_EQ(at(row2, 692, 3), aspectColor(4));
  EXPECT_EQ(at(row2, 695, 3), RGB(255, 255, 255));
  // Scale ticks and separators.
  EXPECT_EQ(at(row2, 719, 12), RGB(50, 50, 50));
  EXPECT_EQ(at(row2, 719, 4), RGB(255, 255, 255));
  EXPECT_EQ(at(row1, 475, 8), RGB(0, 0, 0));
  EXPECT_EQ(at(row1, 84, 25), RGB(0, 0, 0));
  EXPECT_EQ(at(row1, 737, 20), RGB(0, 0, 0));
  // Planet boxes: row 1 from x 1, rows 2 and 3 from x 0.
  EXPECT_EQ(at(row1, 5, 30), Color(app.colors.CategoryColors[5]));
  EXPECT_EQ(at(row2, 5, 30), Color(app.colors.CategoryColors[4]));
  // The heading of group 1 follows the last row's test.
  EXPECT_EQ(app.words.AspectGroupHeadings[1], "Most Favorable, Easiest, Harmonious with:");
  EXPECT_EQ(app.shown.ShownAspectSlot, 2);
  // Frames sized by the count; rating texts and bars of class 6.
  EXPECT_EQ(boxes.PicAVBak1->Height(), 120);
  EXPECT_EQ(boxes.PicAVBak2->Height(), 94);
  EXPECT_EQ(boxes.lblDayColorMeaning1->Caption(), "Challenging");
  EXPECT_EQ(boxes.lblDayColorMeaning2->Caption(), "Intense, Stressful");
  PictureBox& bars = *boxes.PicMixedRate;
  EXPECT_EQ(at(bars, 10, 10), ratingColor(2));
  EXPECT_EQ(at(bars, 20, 10), RGB(150, 150, 150));  // marker at 10F
  EXPECT_EQ(at(bars, 25, 10), RGB(255, 255, 255));
  EXPECT_EQ(at(bars, 25, 30), ratingColor(6));
  EXPECT_EQ(at(bars, 30, 30), RGB(150, 150, 150));
  EXPECT_EQ(at(*boxes.PicDayColorMeaning, 100, 20), ratingColor(6));
  EXPECT_EQ(at(*boxes.PicDayColorMeaning, 0, 20), RGB(0, 0, 0));
}

TEST_F(CellDetailPanel, RuleExceptionHeadingWhenTheLastRowIsOne) {
  daily(5, 2, 1, 2, 1, 5, 1.5);  // Moon conjunct natal Mars
  app.engine.DayRatings(5, 2) = 5;
  DrawCellDetail(app, boxes, CellDataSet::Daily, 5, 2);
  EXPECT_EQ(app.words.AspectGroupHeadings[1], "(Rule Exception)  Challenging, Difficult & Stressful with:");
  EXPECT_EQ(app.shown.RuleException, 1);
  EXPECT_EQ(at(*boxes.rows[1], 5, 14), aspectColor(5));
  EXPECT_FALSE(boxes.rows[2]->Visible());
  EXPECT_EQ(boxes.PicAVBak1->Height(), 80);
  EXPECT_EQ(boxes.PicAVBak2->Height(), 54);
}

TEST_F(CellDetailPanel, ClassFourHalvesAndBars) {
  struct Case {
    int F, C;
    int upper, lower;  // RatingColors of the halves, 0 = the class-4 colour
    const char* line1;
  };
  for (const Case& c : {Case{4, 7, 2, 7, "Neutral or Mixed"}, Case{5, 2, 2, 5, "Neutral or Mixed"},
                        Case{0, 0, 0, 0, "neutral"}, Case{8, 0, 1, 0, "Neutral or Mixed"}}) {
    app.engine.DayRatings(1, 9) = 4;
    app.engine.DayScores(1, 9, 1) = c.F;
    app.engine.DayScores(1, 9, 2) = c.C;
    boxes.PicMixedRate->Cls();
    DrawCellDetail(app, boxes, CellDataSet::Daily, 1, 9);
    SCOPED_TRACE(testing::Message() << "F " << c.F << " C " << c.C);
    PictureBox& rate = *boxes.PicDayColorMeaning;
    EXPECT_EQ(at(rate, 100, 10), ratingColor(c.upper ? c.upper : 4));
    EXPECT_EQ(at(rate, 100, 30), ratingColor(c.lower ? c.lower : 4));
    EXPECT_EQ(boxes.lblDayColorMeaning1->Caption(), c.line1);
    PictureBox& bars = *boxes.PicMixedRate;
    // Bars of 10 pixels a point, cut by the box's edge.
    if (c.F > 0) {
      EXPECT_EQ(at(bars, std::min(10 * c.F - 2, 50), 10), ratingColor(c.upper));
    }
    if (c.C > 0) {
      EXPECT_EQ(at(bars, std::min(10 * c.C - 2, 50), 30), ratingColor(c.lower));
    }
    if (c.F == 0 && c.C == 0) {
      EXPECT_EQ(boxes.lblDayColorMeaning2->Caption(), "");
      EXPECT_EQ(at(bars, 10, 10), RGB(255, 255, 255));  // no bars
      EXPECT_EQ(at(bars, 10, 30), RGB(255, 255, 255));
    }
  }
}

TEST_F(CellDetailPanel, UnratedCellClearsCaptionsAndShowsAWhiteBoxWithoutBars) {
  app.engine.DayRatings(2, 3) = 1;
  app.engine.DayScores(2, 3, 1) = 3;
  DrawCellDetail(app, boxes, CellDataSet::Daily, 2, 3);
  ASSERT_EQ(boxes.lblDayColorMeaning1->Caption(), "Best, Easiest");
  app.engine.DayRatings(2, 4) = 0;
  app.engine.DayScores(2, 4, 1) = 3;
  boxes.PicMixedRate->Cls();
  DrawCellDetail(app, boxes, CellDataSet::Daily, 2, 4);
  EXPECT_EQ(boxes.lblDayColorMeaning1->Caption(), "");
  EXPECT_EQ(boxes.lblDayColorMeaning2->Caption(), "");
  EXPECT_EQ(at(*boxes.PicDayColorMeaning, 100, 20), RGB(255, 255, 255));
  EXPECT_EQ(at(*boxes.PicMixedRate, 10, 10), RGB(255, 255, 255));
}

TEST_F(CellDetailPanel, CellWithoutAspectsHidesTheRowsAndCategoryAboveTenIsClamped) {
  daily(10, 1, 1, 3, 2, 10, 0.5);
  boxes.rows[1]->show();
  boxes.aspectGlyphs[1]->show();
  app.date.SelectedCategory = 11;
  DrawCellDetail(app, boxes, CellDataSet::Daily, 11, 1);
  EXPECT_EQ(app.date.SelectedCategory, 10);
  EXPECT_TRUE(boxes.rows[1]->Visible());  // row 10's aspect
  DrawCellDetail(app, boxes, CellDataSet::Daily, 4, 1);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_FALSE(boxes.rows[size_t(s)]->Visible()) << s;
    EXPECT_FALSE(boxes.aspectGlyphs[size_t(s)]->Visible()) << s;
  }
  EXPECT_EQ(boxes.PicAVBak1->Height(), 40);
  EXPECT_EQ(boxes.PicAVBak2->Height(), 0);
}

TEST_F(CellDetailPanel, RowsKeepTheirContentWithHoverDetailOff) {
  daily(3, 5, 1, 4, 4, 3, 1);
  DrawCellDetail(app, boxes, CellDataSet::Daily, 3, 5);
  const Color before = at(*boxes.rows[1], 5, 14);
  app.prefs.View2HoverDetail = 0;
  app.engine.DayRatings(3, 6) = 7;
  DrawCellDetail(app, boxes, CellDataSet::Daily, 3, 6);  // no aspects on day 6
  EXPECT_TRUE(boxes.rows[1]->Visible());
  EXPECT_EQ(at(*boxes.rows[1], 5, 14), before);
  EXPECT_EQ(boxes.CalMonth2->Caption(), "March 6,  2009");
  EXPECT_EQ(boxes.lblDayColorMeaning1->Caption(), "Most Challenging");
}

TEST_F(CellDetailPanel, LongTermSetsTheirTablesRulesAndBars) {
  auto& A = app.engine.LTTAspects;
  A(4, 6, 1, 1) = 7;  // Saturn conjunct: an exception in the transit sets
  A(4, 6, 1, 2) = 1;
  A(4, 6, 1, 3) = 4;
  A(4, 6, 1, 4) = 1.5f;
  A(4, 6, 1, 6) = 1;
  app.engine.LTTRatings(4, 6) = 4;
  DrawCellDetail(app, boxes, CellDataSet::LTTGrid, 4, 6);
  EXPECT_EQ(at(*boxes.rows[1], 5, 14), aspectColor(5));
  EXPECT_EQ(boxes.lblDayColorMeaning1->Caption(), "Neutral or Mixed");
  EXPECT_EQ(boxes.lblDayColorMeaning2->Caption(), "Easy / Difficult");
  EXPECT_TRUE(boxes.aspectGlyphs[1]->Visible());  // transit cells always show the glyphs
  // Neptune's conjunction is no exception.
  A(4, 6, 1, 1) = 9;
  DrawCellDetail(app, boxes, CellDataSet::LTTGrid, 4, 6);
  EXPECT_EQ(at(*boxes.rows[1], 5, 14), aspectColor(1));
  // The transit box clamps the weight: orb 1.5 gives 53 x 0.5 = 26.5 pixels.
  DrawCellDetail(app, boxes, CellDataSet::LTTBox, 4, 6);
  EXPECT_EQ(at(*boxes.rows[1], 683 + 25, 3), aspectColor(1));
  EXPECT_EQ(at(*boxes.rows[1], 683 + 28, 3), RGB(255, 255, 255));
  // The progression scores may be fractional; class 1 challenging in RC(7).
  app.engine.LTPRatings(2, 3) = 1;
  app.engine.LTPScores(2, 3, 1) = 1.5f;
  app.engine.LTPScores(2, 3, 2) = 2.5f;
  boxes.PicMixedRate->Cls();
  DrawCellDetail(app, boxes, CellDataSet::LTPGrid, 2, 3);
  EXPECT_EQ(at(*boxes.PicMixedRate, 12, 10), ratingColor(1));
  EXPECT_EQ(at(*boxes.PicMixedRate, 22, 30), ratingColor(7));
  EXPECT_EQ(boxes.lblDayColorMeaning1->Caption(), "Best, Easiest");
}

class AvDayPanel : public CellDetailPanel {
 protected:
  void SetUp() override {
    CellDetailPanel::SetUp();
    app.prefs.AstroViewOn = 1;
    app.prefs.AspectStyle = 2;
    av.PicAvData = box(20, 337, 758, 171);
    av.CalMonth2 = boxes.CalMonth2;
  }
  AvDayBoxes av;
};

TEST_F(AvDayPanel, WeekdayLetterRowDrawsBlocksRatingsAndCappedGauges) {
  daily(2, 7, 1, 1, 4, 2, 0.25);  // Sun trine natal Moon
  daily(2, 7, 2, 5, 1, 2, 3.5);   // Mars conjunct: square's colour, hairline bar
  daily(2, 7, 3, 8, 3, 2, 1);     // Uranus: not a daily moving planet here
  app.engine.DayRatings(2, 7) = 4;
  app.engine.DayScores(2, 7, 1) = 9;  // drawn as 8
  app.engine.DayScores(2, 7, 2) = 2;
  app.engine.DayRatings(3, 7) = 0;
  app.date.SelectedCategory = 6;
  DrawAvDayRows(app, av, DayDetailRow::Letter, 7);
  PictureBox& P = *av.PicAvData;
  EXPECT_EQ(app.date.SelectedCategory, 6);
  EXPECT_EQ(app.date.SelectedDay, 7);
  EXPECT_EQ(av.CalMonth2->Caption(), "March 7,  2009");
  // Row 2 spans y 17..34: block 1 at x 244, block 2 at x 346, no block 3.
  EXPECT_EQ(at(P, 250, 25), aspectColor(4));
  EXPECT_EQ(at(P, 352, 25), aspectColor(3));
  EXPECT_EQ(at(P, 244 + 21 + 5, 25), Color(app.colors.CategoryColors[1]));
  EXPECT_NE(at(P, 448 + 5, 25), aspectColor(3));
  // Strength bars: orb 0.25 gives 17 x 0.9167 = 15.6 pixels, orb 3.5 a hairline.
  EXPECT_EQ(at(P, 244 + 85, 34 - 10), aspectColor(4));
  EXPECT_EQ(at(P, 346 + 85, 34 - 3), RGB(240, 240, 240));
  // Class 4 halves and the gauges, the favourable one capped at 16 pixels.
  EXPECT_EQ(at(P, 600, 33), ratingColor(1));
  EXPECT_EQ(at(P, 700, 33), ratingColor(5));
  EXPECT_EQ(at(P, 735, 34 - 1 - 15), ratingColor(1));  // 16 pixels: up to the row's frame
  EXPECT_EQ(at(P, 735, 17), RGB(0, 0, 0));
  EXPECT_EQ(at(P, 750, 34 - 1 - 3), ratingColor(5));
  EXPECT_EQ(at(P, 750, 34 - 1 - 6), RGB(240, 240, 240));
  // An unrated row shows a white rating box, not black.
  EXPECT_EQ(at(P, 700, 42), RGB(255, 255, 255));
}

TEST_F(AvDayPanel, MoonPhaseRowShowsOnlyTheMoonFirstAndCoversTheRatings) {
  daily(4, 3, 1, 1, 2, 4, 1);
  daily(4, 3, 2, 2, 3, 4, 2);  // the Moon's aspect takes the first place
  app.engine.DayRatings(4, 3) = 1;
  DrawAvDayRows(app, av, DayDetailRow::Moon, 3);
  PictureBox& P = *av.PicAvData;
  const int y = 17 * 4 - 8;
  EXPECT_EQ(at(P, 250, y), aspectColor(3));
  EXPECT_NE(at(P, 352, y), aspectColor(2));
  EXPECT_EQ(at(P, 600, y), RGB(190, 196, 221));
  EXPECT_EQ(at(P, 750, 150), RGB(190, 196, 221));
}

TEST_F(AvDayPanel, AspectStyleZeroDrawsNoBlocksButTheMoonCover) {
  daily(4, 3, 1, 2, 3, 4, 2);
  app.prefs.AspectStyle = 0;
  DrawAvDayRows(app, av, DayDetailRow::Moon, 3);
  EXPECT_NE(at(*av.PicAvData, 250, 17 * 4 - 8), aspectColor(3));
  EXPECT_EQ(at(*av.PicAvData, 600, 60), RGB(190, 196, 221));
}

TEST_F(AvDayPanel, CaptionIsTheYearAloneInTheLongTermView) {
  EXPECT_EQ(DayRowEntryCaption(app, false), "March  2009");
  EXPECT_EQ(DayRowEntryCaption(app, true), "2009 March");
  app.prefs.LongTermView = 1;
  EXPECT_EQ(DayRowEntryCaption(app, true), "2009");
  DrawAvDayRows(app, av, DayDetailRow::Letter, 12);
  EXPECT_EQ(av.CalMonth2->Caption(), "2009");
}

}  // namespace
}  // namespace jyx::view2
