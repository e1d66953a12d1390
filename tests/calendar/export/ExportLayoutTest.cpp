// Decisions of the export windows without a window: the style composers'
// geometry and steps, which styles and buttons a view-1 size and the quad
// view give, view 2's strip and scroll bar, the JPEG dialog's entries.
#include <gtest/gtest.h>

#include <cmath>

#include "calendar/export/ExportLayout.h"

using namespace jyx;

namespace {

// View 1's boxes as the stand-in view has them; C differs by what view 1 shows.
View1BoxSizes sizesFor(int quadViewOn, int vertListOn) {
  View1BoxSizes s;
  s.PicHeadingWidth = 404;
  s.PicHeadingHeight = 30;
  s.PicNameHeight = 28;
  s.CalWidth = vertListOn ? 300 : 404;
  s.CalHeight = 280;
  (void)quadViewOn;
  s.Picture2Height = 60;
  s.PicCalCenterWidth = 404;
  s.PicCalCenterHeight = 300;
  s.PicLTBaseHeight = 60;
  s.PicLTBakHeight = 50;
  return s;
}

std::array<StylePlan, 7> composeAll(int viewMode, int quad, int vert) {
  std::array<StylePlan, 7> plans{};
  const View1BoxSizes s = sizesFor(quad, vert);
  for (int n : StylesComposed(viewMode, quad)) plans[n] = PlanStyle(n, s, vert, plans);
  return plans;
}

bool hasStep(const StylePlan& p, ComposeOp op, int x, int y, int x2, int y2) {
  for (const ComposeStep& s : p.Steps)
    if (s.Op == op && s.x == x && s.y == y && s.x2 == x2 && s.y2 == y2) return true;
  return false;
}

}  // namespace

// Every size x quad view x vertical list: the styles composed, their sizes
// and places, the buttons shown and enabled and the starting style.
TEST(ExportLayout, StylesButtonsAndGeometryForEveryViewState) {
  struct Case {
    int viewMode, quad, vert;
    std::vector<int> composed;
    int startStyle;
  };
  const Case cases[] = {
      {0, 0, 0, {1, 2, 3}, 1},          {0, 0, 1, {1, 2, 3}, 1},          {0, 1, 0, {1, 2, 3}, 3},
      {0, 1, 1, {1, 2, 3}, 3},          {1, 0, 0, {1, 2, 3, 4, 5, 6}, 1}, {1, 0, 1, {1, 2, 3, 4, 5, 6}, 1},
      {1, 1, 0, {3, 6}, 3},             {1, 1, 1, {3, 6}, 3},             {2, 0, 0, {1, 2, 3, 4, 5, 6}, 1},
      {2, 0, 1, {1, 2, 3, 4, 5, 6}, 1}, {2, 1, 0, {3, 6}, 3},             {2, 1, 1, {3, 6}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.viewMode << " quad " << c.quad << " vert " << c.vert);
    EXPECT_EQ(StylesComposed(c.viewMode, c.quad), c.composed);
    EXPECT_EQ(StartingStyle(c.quad), c.startStyle);
    for (int n = 1; n <= 12; ++n) {
      const ButtonState b = View1ButtonState(n, c.viewMode, c.quad);
      const bool styleOfLargeSizes = n >= 4 && n <= 6;
      EXPECT_EQ(b.Shown, !styleOfLargeSizes || c.viewMode != 0) << n;
      const bool quadDisabled = n == 1 || n == 2 || n == 4 || n == 5;
      EXPECT_EQ(b.Enabled, !(quadDisabled && c.quad == 1)) << n;
    }

    const auto plans = composeAll(c.viewMode, c.quad, c.vert);
    const int W1 = c.vert ? 300 : 404, H1 = 30 + 28 + 280;
    for (int n : c.composed) {
      const StylePlan& p = plans[n];
      int w = 0, h = 0;
      switch (n) {
        case 1: w = W1; h = H1; break;
        case 2: w = W1 + 20; h = H1 + 20; break;
        case 3: w = 404; h = 60 + 300; break;
        case 4: w = W1 - 2; h = H1 + 50 + 2; break;
        case 5: w = W1 - 2 + 20; h = H1 + 52 + 20; break;
        case 6: w = 404; h = 360 + 60; break;
      }
      EXPECT_EQ(p.Width, w) << "style " << n;
      EXPECT_EQ(p.Height, h) << "style " << n;
      EXPECT_EQ(p.Top, n == 6 ? 20 : 30) << "style " << n;
      // Centred across the 430-pixel preview area, style 1 one pixel right.
      EXPECT_EQ(p.Left, int(std::nearbyint(215 - w / 2.0)) + (n == 1 ? 1 : 0)) << "style " << n;
    }
  }
}

// Halves of the centring go to the even neighbour: 215 - 422 / 2 = 4 is
// exact, 215 - 403 / 2 = 13.5 gives 14 and 215 - 401 / 2 = 14.5 gives 14.
TEST(ExportLayout, CentringRoundsHalvesToEven) {
  View1BoxSizes s = sizesFor(0, 0);
  std::array<StylePlan, 7> none{};
  for (auto [width, left] : {std::pair{403, 14 + 1}, std::pair{401, 14 + 1}, std::pair{404, 13 + 1}}) {
    s.CalWidth = width;
    EXPECT_EQ(PlanStyle(1, s, 0, none).Left, left) << width;
  }
  EXPECT_EQ(CentreOn(1000, 2000, 9810, 6630, 10000, 8000).Left, 1000 + 4905 - 5000);
  EXPECT_EQ(CentreOn(1000, 2000, 9810, 6630, 10000, 8000).Top, 2000 + 3315 - 4000);
  EXPECT_EQ(CentreOn(0, 0, 9811, 6631, 12000, 8600).Left, 4906 - 6000);  // 4905.5 -> 4906
  EXPECT_EQ(CentreOn(0, 0, 9809, 6629, 12000, 8600).Left, 4904 - 6000);  // 4904.5 -> 4904
}

// The pieces of style 1: the framed heading, the name row (2 pixels
// narrower than the calendar) and the calendar without its outer edge; the
// right 2 columns and bottom 4 rows stay white. The vertical list adds a
// frame to H - 5 and a line at y = 40.
TEST(ExportLayout, StyleOnePiecesAndVerticalListFrame) {
  std::array<StylePlan, 7> none{};
  const StylePlan p = PlanStyle(1, sizesFor(0, 0), 0, none);
  ASSERT_EQ(p.Steps.size(), 3u);
  EXPECT_EQ(p.Steps[0], (ComposeStep{ComposeOp::Copy, ComposeSource::HeadingFramed, 0, 0, 0, 0, 404, 30}));
  EXPECT_EQ(p.Steps[1], (ComposeStep{ComposeOp::Copy, ComposeSource::PicName, 0, 29, 0, 0, 402, 27}));
  EXPECT_EQ(p.Steps[2], (ComposeStep{ComposeOp::Copy, ComposeSource::Calendar, 0, 56, 1, 1, 402, 278}));
  EXPECT_EQ(p.Steps[2].y + p.Steps[2].srcH, p.Height - 4);
  EXPECT_EQ(p.Steps[2].x + p.Steps[2].srcW, p.Width - 2);

  const StylePlan v = PlanStyle(1, sizesFor(0, 1), 1, none);
  EXPECT_TRUE(hasStep(v, ComposeOp::Frame, 0, 0, 299, v.Height - 5));
  EXPECT_TRUE(hasStep(v, ComposeOp::HLine, 0, 40, 299, 40));
}

// Frames and bands of styles 2, 4, 5: style 2's frame stops 3 and 4 pixels
// short of the far edges, style 5's lies on the outermost pixels; style 4's
// lavender band covers the bottom 5 rows of picture 1 and 3 rows below it,
// the long-term panel from H1 + 2 covering its lowest two rows.
TEST(ExportLayout, FramesAndTheLongTermBand) {
  for (int vert : {0, 1}) {
    const auto plans = composeAll(2, 0, vert);
    const int W1 = plans[1].Width, H1 = plans[1].Height;
    EXPECT_TRUE(hasStep(plans[2], ComposeOp::Frame, 0, 0, W1 + 20 - 3, H1 + 20 - 4));
    EXPECT_EQ(plans[2].Steps.back().Source, ComposeSource::Style1);
    EXPECT_EQ(plans[2].Steps.back().x, 10);
    EXPECT_TRUE(hasStep(plans[4], ComposeOp::BandFill, 0, H1 - 5, W1 - 3, H1 + 3));
    const ComposeStep& lt = plans[4].Steps[2];
    EXPECT_EQ(lt.Source, ComposeSource::PicLTBak);
    EXPECT_EQ(lt.y, H1 + 2);
    EXPECT_EQ(lt.y + lt.srcH, plans[4].Height);
    EXPECT_EQ(hasStep(plans[4], ComposeOp::Frame, 0, 0, plans[4].Width - 1, plans[4].Height - 1), vert == 1);
    EXPECT_EQ(hasStep(plans[4], ComposeOp::HLine, 0, 40, plans[4].Width - 1, 40), vert == 1);
    EXPECT_TRUE(hasStep(plans[5], ComposeOp::Frame, 0, 0, plans[5].Width - 1, plans[5].Height - 1));
    const ComposeStep& lb = plans[6].Steps[1];
    EXPECT_EQ(lb.Source, ComposeSource::PicLTBase);
    EXPECT_EQ(lb.y, plans[3].Height);
    EXPECT_EQ(lb.srcW, plans[6].Width);
  }
}

TEST(ExportLayout, ButtonTableArrowAndOutputCopy) {
  const auto& b = View1ExportButtons();
  EXPECT_STREQ(b[6].LitCaption, "Save File");
  EXPECT_STREQ(b[10].Name, "CmdClose");
  EXPECT_EQ(b[10].Top, 405);
  EXPECT_STREQ(b[11].LitCaption, "Exit Program");
  EXPECT_EQ(b[11].Top, 384);
  for (int style = 1; style <= 6; ++style) EXPECT_EQ(ArrowTop(style), 90 + 21 * (style - 1));
  EXPECT_EQ(OutputCopyHeight(1, 338), 336);
  EXPECT_EQ(OutputCopyHeight(2, 358), 357);
  EXPECT_EQ(OutputCopyHeight(3, 360), 358);
  EXPECT_EQ(View2ExportButtons()[4].Top, 125);  // Close, visited before Exit
  EXPECT_EQ(View2ExportButtons()[5].Top, 104);
}

// View 2's strip: S = n h + 4 n - 4; the bar runs to S - h - 10, and one copy
// (which would give -10) leaves it inert.
TEST(ExportLayout, StripHeightAndScrollBar) {
  struct Case {
    int copies, picture1Height, strip, max;
    bool active;
  };
  const Case cases[] = {
      {0, 386, -4, 0, false}, {1, 386, 150, 0, false}, {2, 386, 304, 144, true},
      {3, 386, 458, 298, true}, {4, 386, 612, 452, true}, {2, 246, 24, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copies);
    if (c.copies > 0) EXPECT_EQ(StripHeight(c.copies, c.picture1Height), c.strip);
    const StripScroll s = MultiScroll(c.copies, c.picture1Height);
    EXPECT_EQ(s.Max, c.max);
    EXPECT_EQ(s.Active, c.active);
  }
  EXPECT_EQ(MultiScroll(2, 386).Max, CopyHeight(386) - 6);
}

TEST(ExportLayout, SubSamplingEntriesAndQualityCaption) {
  const auto& e = SubSampleEntries();
  EXPECT_EQ(e[0], "1:1  [Max Quality]");
  EXPECT_EQ(e[3], "2:2  [Default]");
  EXPECT_EQ(e[15], "4:4  [Max Compress]");
  const SamplingFactors want[16] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {1, 3}, {3, 1}, {2, 3}, {3, 2},
                                    {3, 3}, {1, 4}, {4, 1}, {2, 4}, {4, 2}, {3, 4}, {4, 3}, {4, 4}};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(FactorsOfEntry(e[i]), want[i]) << e[i];
  EXPECT_EQ(QualityCaption(1), "Quality: 1");
  EXPECT_EQ(QualityCaption(90), "Quality: 90");
  EXPECT_EQ(QualityCaption(100), "Quality: 100");
  EXPECT_EQ(FileLoadErrorText("/p/Style1"), "Can not load picture file\r\n\"/p/Style1\"");
}
