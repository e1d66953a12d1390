#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "calendar/printing/PrintPreview.h"

using namespace jyx;
using namespace jyx::printing;

namespace {

PrintDialogState loaded(int outW, int outH) {
  PrintDialogState s;
  s.outputWidth = outW;
  s.outputHeight = outH;
  SetLoadDefaults(s);
  return s;
}

}  // namespace

TEST(PrintPreview, LoadDefaultsForWideAndSquarePictures) {
  struct Case {
    int w, h;
    double height;
    const char* heightText;
  };
  for (const Case c : {Case{800, 400, 142, "3"}, Case{500, 500, 284, "6"}, Case{300, 200, 189.3333, "4"}}) {
    SCOPED_TRACE(c.w);
    PrintDialogState s = loaded(c.w, c.h);
    EXPECT_EQ(s.picture.left, 59);
    EXPECT_EQ(s.picture.top, 44);
    EXPECT_EQ(s.picture.width, 284);
    EXPECT_NEAR(s.picture.height, c.height, 1.0 / 15);
    EXPECT_EQ(s.PreviewPictureWidth, 284);
    EXPECT_NEAR(s.PagePixelsPerInchX, 47.294, 0.001);
    EXPECT_NEAR(s.PagePixelsPerInchY, 44.182, 0.001);
    // The readout derived from the box gives back the load's inches.
    UpdatePlacementReadout(s);
    auto t = PlacementTexts(s);
    EXPECT_EQ(t[0], "1");
    EXPECT_EQ(t[1], "1.25");
    EXPECT_EQ(t[2], "6");
    EXPECT_EQ(t[3], c.heightText);
  }
}

TEST(PrintPreview, ReadoutNumbersInInchesAndCentimetres) {
  struct Case {
    float inches;
    int unit;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0.75f, 1, ".75"}, {1.5f, 1, "1.5"}, {6.0f, 1, "6"},     {8.5f, 2, "21.59"},
      {11.0f, 2, "27.94"}, {1.0f, 2, "2.54"}, {6.0f, 2, "15.24"}, {0.125f, 1, ".12"},
      {0.135f, 1, ".14"}, {1.0f / 2.54f, 2, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadoutText(c.inches, c.unit), c.text);
  }
}

TEST(PrintPreview, AdjusterStepsByAHundredthInTheUnitsShown) {
  PrintDialogState s = loaded(500, 500);
  UpdatePlacementReadout(s);
  PlacementTexts(s);
  ASSERT_TRUE(AdjusterStep(s, 1, LeftButton));
  EXPECT_EQ(PlacementTexts(s)[0], "1.01");
  EXPECT_NEAR(s.picture.top, 1.01 * 486.0 / 11, 1.0 / 15);

  PrintDialogState cm = loaded(500, 500);
  cm.UnitIndex = 2;
  UpdatePlacementReadout(cm);
  ASSERT_TRUE(AdjusterStep(cm, 1, LeftButton));
  EXPECT_EQ(PlacementTexts(cm)[0], "2.55");
  EXPECT_NEAR(cm.PictureTopInches, 2.55 / 2.54, 1e-5);

  // Width: down a hundredth; the height follows the picture's proportions.
  PrintDialogState w = loaded(800, 400);
  UpdatePlacementReadout(w);
  ASSERT_TRUE(AdjusterStep(w, 3, RightButton));
  EXPECT_NEAR(w.picture.width, 5.99 * 402 / 8.5, 1.0 / 15);
  EXPECT_EQ(w.PreviewPictureWidth, 283);
  EXPECT_NEAR(w.picture.height, 141.5, 1.0 / 15);
  // A middle press keeps the last direction; before any press it does nothing.
  ASSERT_TRUE(AdjusterStep(w, 3, MiddleButton));
  EXPECT_NEAR(w.PictureWidthInches, 5.98, 0.005);
  PrintDialogState fresh = loaded(800, 400);
  EXPECT_FALSE(AdjusterStep(fresh, 1, MiddleButton));
}

// A step that a limit refuses changes nothing: the picture never moves the
// other way, however long the button is held.
TEST(PrintPreview, AdjusterLimitsRefuseWithoutMoving) {
  struct Case {
    const char* what;
    int row, button;
    PreviewBox box;
  };
  const std::vector<Case> cases = {
      {"top at 5 going up", 1, RightButton, {59, 5, 284, 284}},
      {"bottom at the page end going down", 1, LeftButton, {59, 200, 284, 284}},
      {"left at 5.5 going left", 2, RightButton, {5.5, 44, 284, 284}},
      {"right edge at the page end going right", 2, LeftButton, {115, 44, 284, 284}},
      {"one inch wide going narrower", 3, RightButton, {59, 44, 47.2, 47.2}},
      {"right edge at the page end going wider", 3, LeftButton, {115, 44, 284, 284}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrintDialogState s = loaded(500, 500);
    s.picture = c.box;
    UpdatePlacementReadout(s);
    const PrintDialogState before = s;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(AdjusterStep(s, c.row, c.button));
    EXPECT_EQ(s.picture.top, before.picture.top);
    EXPECT_EQ(s.picture.left, before.picture.left);
    EXPECT_EQ(s.picture.width, before.picture.width);
  }
}

// A step down of the width ends at one inch, the narrowest the dialog
// makes the picture (and the settings record takes back), in inches and in
// centimetres alike.
TEST(PrintPreview, AdjusterWidthStepsDownToOneInchAtMost) {
  for (int unit : {1, 2}) {
    SCOPED_TRACE(unit);
    PrintDialogState s = loaded(800, 400);
    s.UnitIndex = unit;
    s.picture.width = Twips(47.5);  // 1.004 in: above one inch, shown as 1 (2.55 cm)
    UpdatePlacementReadout(s);
    ASSERT_TRUE(AdjusterStep(s, 3, RightButton));
    EXPECT_NEAR(s.picture.width, Twips(402.0 / 8.5), 1e-9);
    EXPECT_NEAR(s.PictureWidthInches, 1.0, 0.001);
    EXPECT_EQ(PlacementTexts(s)[2], unit == 1 ? "1" : "2.54");
    EXPECT_FALSE(AdjusterStep(s, 3, RightButton));  // at one inch: refused
  }
}

// The held value steps evenly even where it passes the Height value shown.
TEST(PrintPreview, AdjusterDoesNotSkipTheShownHeight) {
  PrintDialogState s = loaded(1000, 750);  // height 4.5 in
  s.picture.top = Twips(4.47 * s.PagePixelsPerInchY);
  s.picture.height = 50;  // keep the bottom limit away
  UpdatePlacementReadout(s);
  s.PictureHeightInches = 4.5f;
  std::vector<std::string> shown;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(AdjusterStep(s, 1, LeftButton));
    shown.push_back(PlacementTexts(s)[0]);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4.48", "4.49", "4.5"}));
}

namespace {

struct FakeClock : AdjusterClock {
  double t = 0;
  double releaseAt = 1e9;
  bool held = true;
  double now() override { return t; }
  void runEvents() override {
    if (t >= releaseAt) held = false;
  }
  void pause(double seconds) override { t += seconds; }
};

std::vector<double> stepTimes(FakeClock& clock, double stopAfter) {
  std::vector<double> times;
  RunHeldAdjuster(
      clock, [&] { times.push_back(clock.t); if (clock.t >= stopAfter) clock.releaseAt = clock.t; },
      [&] { return clock.held; });
  return times;
}

}  // namespace

TEST(PrintPreview, HeldAdjusterRepeatsEverFaster) {
  FakeClock clock;
  const auto times = stepTimes(clock, 2.0);
  ASSERT_GT(times.size(), 20u);
  EXPECT_EQ(times[0], 0);
  EXPECT_NEAR(times[1], 0.6, 1e-9);
  EXPECT_NEAR(times[2] - times[1], 0.1, 1e-9);
  auto gapAfter = [&](double t) {
    for (size_t i = 1; i < times.size(); ++i)
      if (times[i - 1] >= t) return times[i] - times[i - 1];
    return -1.0;
  };
  EXPECT_NEAR(gapAfter(1.0), 0.1, 1e-9);
  EXPECT_NEAR(gapAfter(1.4), 0.01, 1e-9);
  EXPECT_NEAR(gapAfter(1.8), 0.0025, 1e-9);
  // The steps end with the release: none after it.
  EXPECT_LT(times.back(), 2.01);
}

TEST(PrintPreview, ShortClickMakesOneStep) {
  FakeClock clock;
  clock.releaseAt = 0;  // released before the first pause ends
  int steps = 0;
  RunHeldAdjuster(clock, [&] { ++steps; }, [&] { return clock.held; });
  EXPECT_EQ(steps, 1);
  EXPECT_NEAR(clock.t, 0.5, 1e-9);
}

TEST(PrintPreview, DragEndsInsideThePage) {
  struct Case {
    const char* what;
    PreviewBox box, want;
  };
  const std::vector<Case> cases = {
      {"above and left", {-40, -10, 100, 100}, {5, 5, 100, 100}},
      {"beyond right and bottom", {350, 450, 100, 100}, {299, 384, 100, 100}},
      {"too large: right and bottom rules last", {0, 0, 500, 600}, {-101, -116, 500, 600}},
      {"inside stays", {20, 30, 100, 100}, {20, 30, 100, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrintDialogState s = loaded(500, 500);
    s.picture = c.box;
    ClampDraggedPicture(s);
    EXPECT_EQ(s.picture.left, c.want.left);
    EXPECT_EQ(s.picture.top, c.want.top);
  }
  // The slider follows the chosen row.
  PrintDialogState s = loaded(500, 500);
  s.PlacementRow = 2;
  s.picture.left = -3;
  ClampDraggedPicture(s);
  EXPECT_FLOAT_EQ(s.SliderFraction, 5.0f / 402);
}

TEST(PrintPreview, CenterPutsA284PixelPictureAt59) {
  PrintDialogState s = loaded(500, 500);
  s.picture.left = 5;
  s.picture.top = 100;
  CenterPicture(s);
  EXPECT_EQ(s.picture.left, 59);
  EXPECT_EQ(s.picture.top, 100);
  EXPECT_EQ(PlacementTexts(s)[1], "1.25");
}

TEST(PrintPreview, SliderMovesAndClampsOnRelease) {
  // Row 1: dragged far down, the release lifts the bottom 2 px above the page end.
  PrintDialogState s = loaded(500, 500);
  s.PlacementRow = 1;
  ASSERT_TRUE(SliderDrag(s, 150));
  EXPECT_NEAR(s.picture.top, 486.0 * 150 / 177, 1.0 / 15);
  double thumb = SliderReleased(s, 150);
  EXPECT_NEAR(s.picture.top + s.picture.height, 484, 1.0 / 15);
  EXPECT_NEAR(thumb, 177 * s.picture.top / 486, 1e-6);
  EXPECT_EQ(s.SliderKeepOpen, -1);

  // Row 2: the right edge ends 3 px inside.
  s = loaded(500, 500);
  s.PlacementRow = 2;
  SliderDrag(s, 170);
  SliderReleased(s, 170);
  EXPECT_NEAR(s.picture.left + s.picture.width, 399, 1.0 / 15);

  // Row 3: near the top the width shrinks to 1 px while dragging, 47 px on release.
  s = loaded(800, 400);
  s.PlacementRow = 3;
  SliderDrag(s, 0.2);
  EXPECT_EQ(s.PreviewPictureWidth, 1);
  thumb = SliderReleased(s, 0.2);
  EXPECT_EQ(s.picture.width, 47);
  EXPECT_NEAR(s.picture.height, 23.5, 1.0 / 15);
  EXPECT_NEAR(thumb, 177.0 * 47 / 402, 1e-4);

  // Row 3 too wide: right edge 2 px inside.
  s = loaded(800, 400);
  s.PlacementRow = 3;
  SliderDrag(s, 176);
  SliderReleased(s, 176);
  EXPECT_NEAR(s.picture.left + s.picture.width, 400, 1e-9);

  // Thumb dropped at 1: top or left 5.
  for (int row : {1, 2}) {
    s = loaded(500, 500);
    s.PlacementRow = row;
    SliderDrag(s, 1);
    EXPECT_EQ(SliderReleased(s, 1), 2);
    EXPECT_EQ(row == 1 ? s.picture.top : s.picture.left, 5);
  }
  // Height row: the slider moves nothing.
  s = loaded(500, 500);
  s.PlacementRow = 4;
  const PreviewBox before = s.picture;
  EXPECT_FALSE(SliderDrag(s, 100));
  EXPECT_EQ(s.picture.top, before.top);
  EXPECT_EQ(s.picture.width, before.width);
}

TEST(PrintPreview, StretchStartsOnlyInsideTheCornerSquare) {
  struct Case {
    double dx, dy;
    bool starts;
  };
  for (const Case c : {Case{1, 1, true}, Case{0, 0, false}, Case{20, 5, false}, Case{19.5, 19.5, true},
                       Case{-1, 5, false}}) {
    SCOPED_TRACE(c.dx);
    PrintDialogState s = loaded(500, 500);
    EXPECT_EQ(StretchPress(s, 343 + c.dx, 328 + c.dy, LeftButton), c.starts);
  }
  PrintDialogState s = loaded(500, 500);
  EXPECT_FALSE(StretchPress(s, 344, 329, RightButton));
}

TEST(PrintPreview, StretchKeepsAspectAndOneInchMinimum) {
  PrintDialogState s = loaded(800, 400);  // box 59,44 284 x 142; corner 343,186
  ASSERT_TRUE(StretchPress(s, 345, 188, LeftButton));
  StretchMove(s, 330, 180);
  EXPECT_EQ(s.picture.width, 330 - 59 - 5);
  EXPECT_NEAR(s.picture.height, 133, 1.0 / 15);
  // Far from the corner: ignored.
  StretchMove(s, 200, 100);
  EXPECT_EQ(s.picture.width, 266);
  // Outside the page margins: ignored.
  s.picture = {300, 400, 95, 47.5};
  StretchMove(s, 395, 447);
  EXPECT_EQ(s.picture.width, 95);
  // Dragged below an inch, the next move first restores one inch; the release leaves one inch.
  s = loaded(800, 400);
  s.picture = {59, 44, 60, 30};
  s.StretchHandleX = 119;
  s.StretchHandleY = 74;
  s.StretchActive = s.MouseHeld = -1;
  StretchMove(s, 100, 70);  // width 36
  EXPECT_EQ(s.picture.width, 36);
  StretchMove(s, 96, 62);
  StretchReleased(s, LeftButton);
  EXPECT_EQ(s.picture.width, Twips(402.0f / 8.5f));
  EXPECT_EQ(s.PreviewPictureWidth, 47);
  EXPECT_NEAR(s.picture.height, 23.5, 1.0 / 15);
}

// The composed page fills the 8.5 x 11 in sheet from its corner, so each
// picture prints where its Position values say.
TEST(PrintPreview, SheetRectMatchesThePosition) {
  PrintDialogState s = loaded(500, 500);
  const InchRect r = SheetRectOf(s.picture, 402, 486);
  EXPECT_NEAR(r.x, 59 * 8.5 / 402, 1e-9);
  EXPECT_NEAR(r.y, 44 * 11.0 / 486, 1e-9);
  EXPECT_NEAR(r.width, 6.0, 0.01);
  EXPECT_NEAR(r.x, 1.25, 0.01);
  EXPECT_NEAR(r.y, 1.0, 0.01);
}

// A box keeps on the sheet the proportions it has on the page, whose pixels
// are 47.29 to the inch across but 44.18 down: its height goes at the
// inches across, as its width does.
TEST(PrintPreview, SheetRectKeepsTheBoxsProportions) {
  struct Case {
    PreviewBox box;
    double width, height;
  };
  for (const Case c : {Case{{50, 400, 100, 60}, 100 / 47.294, 60 / 47.294},
                       Case{{59, 44, 284, 204.9667}, 6.005, 4.334}, Case{{0, 0, 402, 486}, 8.5, 10.276}}) {
    const InchRect r = SheetRectOf(c.box, 402, 486);
    EXPECT_NEAR(r.width, c.width, 0.001) << c.box.width;
    EXPECT_NEAR(r.height, c.height, 0.001) << c.box.height;
    EXPECT_NEAR(r.height / r.width, c.box.height / c.box.width, 1e-9);
    EXPECT_NEAR(r.y, c.box.top * 11.0 / 486, 1e-9);  // the top at the inches down, as the Top value
  }
}

// The added picture's box is no larger than the page: a picture placed at
// its own size is brought down to the page with its proportions, and a
// stretch grows a side up to the page's size at most.
TEST(PrintPreview, AddedPictureBoxIsNoLargerThanThePage) {
  struct Fit {
    double w, h, wantW, wantH;
  };
  for (const Fit c : {Fit{100, 80, 100, 80}, Fit{402, 486, 402, 486}, Fit{804, 486, 402, 243},
                      Fit{30000, 30000, 402, 402}, Fit{1000, 4000, 122, 486}, Fit{5000, 1, 402, 1}}) {
    PreviewBox box{50, 50, c.w, c.h};
    FitAddedToPage(box, 402, 486);
    EXPECT_EQ(box.width, c.wantW) << c.w << " x " << c.h;
    EXPECT_EQ(box.height, c.wantH) << c.w << " x " << c.h;
    EXPECT_EQ(box.left, 50);
  }
  PreviewBox box{50, 50, 100, 80};
  for (int i = 0; i < 40; ++i) StretchAdded(box, 300, 300, 402, 486);  // right-drags, one after another
  EXPECT_EQ(box.width, 402);
  EXPECT_EQ(box.height, 486);
  StretchAdded(box, -102, -500, 402, 486);
  EXPECT_EQ(box.width, 300);
  EXPECT_EQ(box.height, 486);  // would turn negative: kept
}

TEST(PrintPreview, ApplyRecordTakesTopLeftWidthAndUnits) {
  PrintDialogState s = loaded(800, 400);
  PrintSettingsRecord r;
  r.RecordPictureTop = 100;
  r.RecordPictureLeft = 30.5f;
  r.RecordPictureWidth = 200.4f;
  r.RecordPictureHeight = 999;  // ignored: the height follows the picture
  r.UnitIndex = 2;
  r.QualityIndex = 2;
  ApplyRecord(s, r);
  EXPECT_EQ(s.picture.top, 100);
  EXPECT_NEAR(s.picture.left, 458.0 / 15, 1e-9);  // 457.5 twips, held as whole twips (half to even)
  EXPECT_EQ(s.PreviewPictureWidth, 200);
  EXPECT_NEAR(s.picture.height, 100, 1e-9);
  EXPECT_EQ(s.UnitIndex, 2);
  EXPECT_EQ(s.QualityIndex, 2);
  EXPECT_EQ(PlacementTexts(s)[0], "5.74");  // 2.26 in, rounded before the conversion
}

// A settings record whose box runs past the page: the picture is kept on
// the page by the page's margins, and the record's items follow it.
TEST(PrintPreview, ApplyRecordKeepsThePictureOnThePage) {
  PrintDialogState s = loaded(800, 400);
  PrintSettingsRecord r;
  r.RecordPictureTop = 44;
  r.RecordPictureLeft = 59;
  r.RecordPictureWidth = 402;  // 59 px past the page's right edge
  r.RecordPictureHeight = 201;
  ApplyRecord(s, r);
  EXPECT_EQ(s.picture.left, 59);
  EXPECT_EQ(s.picture.width, 402 - 3 - 59);
  EXPECT_EQ(s.PreviewPictureWidth, 340);
  EXPECT_NEAR(s.picture.height, 170, 1e-9);
  EXPECT_FLOAT_EQ(s.record.RecordPictureWidth, 340);
  EXPECT_FLOAT_EQ(s.record.RecordPictureHeight, 170);
  EXPECT_EQ(PlacementTexts(s)[2], "7.19");  // 340 px: 7.19 in, not 8.5
  // A record inside the page is taken as it is, items and all.
  r.RecordPictureWidth = 200;
  r.RecordPictureHeight = 999;
  ApplyRecord(s, r);
  EXPECT_EQ(s.picture.width, 200);
  EXPECT_FLOAT_EQ(s.record.RecordPictureHeight, 999);
}

// The page's margins, the one rule for every change of the picture: what
// each kind of change leaves of a picture off the page.
TEST(PrintPreview, KeepOnPageHoldsThePictureInsideTheMargins) {
  struct Case {
    const char* what;
    PageFit changed;
    int outW, outH;
    PreviewBox box, want;
    bool moved;
  };
  const std::vector<Case> cases = {
      {"record: the page's width at 59", PageFit::Box, 800, 400, {59, 44, 402, 201}, {59, 44, 340, 170}, true},
      {"record: the page's width at 0", PageFit::Box, 800, 400, {0, 44, 402, 201}, {5, 44, 394, 197}, true},
      {"record: inside stays", PageFit::Box, 800, 400, {59, 44, 284, 142}, {59, 44, 284, 142}, false},
      {"record: on the margins stays", PageFit::Box, 800, 400, {5, 5, 394, 197}, {5, 5, 394, 197}, false},
      {"record: right edge one past", PageFit::Box, 800, 400, {6, 44, 394, 197}, {6, 44, 393, 196.5}, true},
      {"record: left near the right edge", PageFit::Box, 800, 400, {380, 44, 284, 142}, {352, 44, 47, 23.5}, true},
      {"record: above and left", PageFit::Box, 800, 400, {-100, -50, 284, 142}, {5, 5, 284, 142}, true},
      {"record: below the foot", PageFit::Box, 800, 400, {59, 480, 284, 142}, {59, 342, 284, 142}, true},
      {"record: taller than the page", PageFit::Box, 400, 800, {59, 44, 284, 568}, {59, 6, 239, 478}, true},
      {"record: narrower than an inch", PageFit::Box, 800, 400, {59, 44, 30, 15}, {59, 44, 47, 23.5}, true},
      {"slider Top: the foot lifted", PageFit::Place, 800, 400, {59, 450, 284, 142}, {59, 342, 284, 142}, true},
      {"slider Top: inside stays", PageFit::Place, 800, 400, {59, 342, 284, 142}, {59, 342, 284, 142}, false},
      {"slider Left: the right edge back", PageFit::Place, 800, 400, {300, 44, 284, 142}, {115, 44, 284, 142}, true},
      {"slider Width: cut 2 px inside", PageFit::Width, 800, 400, {300, 44, 284, 142}, {300, 44, 100, 50}, true},
      {"slider Width: one inch", PageFit::Width, 800, 400, {59, 44, 30, 15}, {59, 44, 47, 23.5}, true},
      {"slider Width: inside stays", PageFit::Width, 800, 400, {59, 44, 341, 170.5}, {59, 44, 341, 170.5}, false},
      {"slider Width: the foot cut from the corner", PageFit::Width, 790, 570, {5, 250, 395, 285}, {5, 250, 324, 233.8},
       true},
      {"slider Width: on the foot stays", PageFit::Width, 790, 570, {5, 250, 324, 233.8}, {5, 250, 324, 233.8}, false},
      {"slider Width: too low for one inch, lifted", PageFit::Width, 800, 400, {59, 470, 100, 50},
       {59, 6908.0 / 15, 47, 352.0 / 15}, true},
      {"drag: above and left", PageFit::Place, 800, 400, {-40, -10, 100, 50}, {5, 5, 100, 50}, true},
      {"drag: below and right", PageFit::Place, 800, 400, {350, 450, 100, 50}, {299, 434, 100, 50}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrintDialogState s = loaded(c.outW, c.outH);
    s.picture = c.box;
    EXPECT_EQ(KeepOnPage(s, c.changed), c.moved);
    EXPECT_NEAR(s.picture.left, c.want.left, 1e-9);
    EXPECT_NEAR(s.picture.top, c.want.top, 1e-9);
    EXPECT_NEAR(s.picture.width, c.want.width, 1e-9);
    EXPECT_NEAR(s.picture.height, c.want.height, 1.0 / 15);
  }
}

// Whatever a record holds (places on and off the page, widths up to the
// page's, wide and tall pictures), the picture ends inside the margins:
// top and left at least 5, right edge at most 399, bottom at most 484, at
// least one inch wide.
TEST(PrintPreview, ARecordsPictureAlwaysEndsInsideTheMargins) {
  for (const auto& [outW, outH] : {std::pair{800, 400}, std::pair{500, 500}, std::pair{400, 520}, std::pair{300, 900}})
    for (double left : {-300.0, -1.0, 0.0, 4.9, 5.0, 59.0, 200.5, 352.0, 398.0, 401.9})
      for (double top : {-400.0, 0.0, 44.0, 300.0, 485.9})
        for (double width : {47.0, 100.0, 284.0, 394.0, 395.0, 402.0}) {
          PrintDialogState s = loaded(outW, outH);
          PrintSettingsRecord r;
          r.RecordPictureLeft = float(left);
          r.RecordPictureTop = float(top);
          r.RecordPictureWidth = float(width);
          ApplyRecord(s, r);
          const PreviewBox& b = s.picture;
          SCOPED_TRACE(testing::Message() << outW << " x " << outH << " at " << left << ", " << top << ", "
                                          << width << " wide: " << b.left << ", " << b.top << ", " << b.width
                                          << " x " << b.height);
          EXPECT_GE(b.left, 5);
          EXPECT_GE(b.top, 5);
          EXPECT_LE(b.left + b.width, 399 + 1e-9);
          EXPECT_LE(b.top + b.height, 484 + 1e-9);
          EXPECT_GE(b.width, 47);
        }
}

namespace {

// A picture of about the proportions of view 1's exported calendar (395 x
// 285 at the page's width): height / width 0.7215.
constexpr int kCalendarW = 790, kCalendarH = 570;

// A stretch as the pointer makes it: pressed just beyond the corner, moved
// in 4 px steps along the picture's slope to page y 470, then to the
// right until `toX`, released.
void stretchTo(PrintDialogState& s, double toX) {
  const PreviewBox& b = s.picture;
  double x = b.left + b.width + 1, y = b.top + b.height + 1;
  ASSERT_TRUE(StretchPress(s, x, y, LeftButton));
  while (x < toX) {
    x += 4;
    y = std::min(470.0, b.top + s.PictureAspect * (x - 5 - b.left) + 1);
    StretchMove(s, x, y);
  }
  StretchReleased(s, LeftButton);
}

// A value cell held with the left button for `steps` steps, the Position
// table rewritten after each as the dialog does.
void holdAdjuster(PrintDialogState& s, int row, int steps) {
  UpdatePlacementReadout(s);
  for (int i = 0; i < steps; ++i) {
    AdjusterStep(s, row, LeftButton);
    PlacementTexts(s);
  }
}

}  // namespace

// Every way the calendar picture's size or place changes ends with the
// picture wholly on the page, inside its margins on all four sides: top and
// left at least 5 px, the right edge at most 2 px and the foot at most 2 px
// inside the page's edges, at least one inch wide. A change of the width
// (the Width row's slider and adjuster, the corner stretch) keeps the top
// left corner and cuts the width back to what the margins leave room for;
// a change of the place (the Top and Left rows, a drag) moves the picture
// back; a place and width from outside (a settings record, the load's and
// Default's placement) fits the width to the page and then moves it.
TEST(PrintPreview, EveryWayOfChangeEndsWithThePictureOnThePage) {
  struct Case {
    const char* what;
    int outW, outH;
    PreviewBox box;  // the picture before the change (its height follows its width)
    std::function<void(PrintDialogState&)> change;
    PreviewBox want;
  };
  const double foot324 = 233.8;  // 324 x 0.7215, in whole twips
  const std::vector<Case> cases = {
      {"Width slider 250 px down: the right edge and the foot", kCalendarW, kCalendarH, {5, 250, 150, 0},
       [](PrintDialogState& s) {
         s.PlacementRow = 3;
         const double thumb = ThumbTopFor(150.0 / 402) + 250;
         SliderDrag(s, thumb);
         SliderReleased(s, thumb);
       },
       {5, 250, 324, foot324}},
      {"Width slider: the foot alone", kCalendarW, kCalendarH, {5, 250, 150, 0},
       [](PrintDialogState& s) {
         s.PlacementRow = 3;
         SliderDrag(s, ThumbTopFor(340.0 / 402));
         SliderReleased(s, ThumbTopFor(340.0 / 402));
       },
       {5, 250, 324, foot324}},
      {"Width slider: too low for one inch, lifted", 800, 400, {59, 470, 100, 0},
       [](PrintDialogState& s) {
         s.PlacementRow = 3;
         SliderDrag(s, 100);
         SliderReleased(s, 100);
       },
       {59, 6908.0 / 15, 47, 352.0 / 15}},
      {"corner stretch past the foot", kCalendarW, kCalendarH, {5, 250, 150, 0},
       [](PrintDialogState& s) { stretchTo(s, 360); }, {5, 250, 324, foot324}},
      {"Width adjuster held past the foot", kCalendarW, kCalendarH, {5, 250, 320, 0},
       [](PrintDialogState& s) { holdAdjuster(s, 3, 30); }, {5, 250, 324, foot324}},
      {"Width adjuster held to the right edge", 800, 400, {100, 44, 290, 0},
       [](PrintDialogState& s) { holdAdjuster(s, 3, 30); }, {100, 44, 298.8667, 149.4333}},
      {"Top adjuster held down", kCalendarW, kCalendarH, {59, 270, 284, 0},
       [](PrintDialogState& s) { holdAdjuster(s, 1, 40); }, {59, 278.3333, 284, 204.9333}},
      {"Left adjuster held right", 800, 400, {100, 44, 284, 0},
       [](PrintDialogState& s) { holdAdjuster(s, 2, 40); }, {114.9333, 44, 284, 142}},
      {"Top slider far down", kCalendarW, kCalendarH, {59, 44, 284, 0},
       [](PrintDialogState& s) {
         s.PlacementRow = 1;
         SliderDrag(s, 170);
         SliderReleased(s, 170);
       },
       {59, 279.0667, 284, 204.9333}},
      {"Left slider far down", 800, 400, {59, 44, 284, 0},
       [](PrintDialogState& s) {
         s.PlacementRow = 2;
         SliderDrag(s, 170);
         SliderReleased(s, 170);
       },
       {115, 44, 284, 142}},
      {"drag ending below and right", 800, 400, {59, 44, 284, 0},
       [](PrintDialogState& s) {
         s.picture.left = 300;
         s.picture.top = 420;
         ClampDraggedPicture(s);
       },
       {115, 342, 284, 142}},
      {"Center", 800, 400, {5, 100, 394, 0}, [](PrintDialogState& s) { CenterPicture(s); }, {5, 100, 394, 197}},
      {"record: 395 wide at 250", kCalendarW, kCalendarH, {59, 44, 284, 0},
       [](PrintDialogState& s) {
         PrintSettingsRecord r;
         r.RecordPictureTop = 250;
         r.RecordPictureLeft = 5;
         r.RecordPictureWidth = 395;
         ApplyRecord(s, r);
       },
       {5, 199.7333, 394, 284.2667}},
      {"load: view 2's strip of four copies", 758, 1228, {59, 44, 284, 0},
       [](PrintDialogState& s) { SetLoadDefaults(s); }, {59, 23.9333, 284, 460.0667}},
      {"load: a strip of copies twice as high as wide", 770, 1540, {59, 44, 284, 0},
       [](PrintDialogState& s) { SetLoadDefaults(s); }, {59, 6, 239, 478}},
      {"Default: a strip of copies twice as high as wide", 770, 1540, {5, 250, 150, 0},
       [](PrintDialogState& s) { SetDefaultPlacement(s); }, {59, 6, 239, 478}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrintDialogState s = loaded(c.outW, c.outH);
    s.picture = {c.box.left, c.box.top, c.box.width, Twips(s.PictureAspect * float(c.box.width))};
    s.PreviewPictureWidth = int(c.box.width);
    s.PreviewPictureHeight = float(s.picture.height);
    c.change(s);
    const PreviewBox& b = s.picture;
    SCOPED_TRACE(testing::Message() << "ends " << b.width << " x " << b.height << " at " << b.left << ", " << b.top);
    EXPECT_GE(b.left, 5);
    EXPECT_GE(b.top, 5);
    EXPECT_LE(b.left + b.width, 400 + 1e-9);
    EXPECT_LE(b.top + b.height, 484 + 1e-9);
    EXPECT_GE(b.width, 47);
    EXPECT_NEAR(b.left, c.want.left, 1e-3);
    EXPECT_NEAR(b.top, c.want.top, 1e-3);
    EXPECT_NEAR(b.width, c.want.width, 1e-3);
    EXPECT_NEAR(b.height, c.want.height, 1.0 / 15);
    // The Position table shows where the picture ends.
    const auto shown = PlacementTexts(s);
    EXPECT_EQ(shown[0], ReadoutText(float(b.top) / s.PagePixelsPerInchY, 1));
    EXPECT_EQ(shown[1], ReadoutText(float(b.left) / s.PagePixelsPerInchX, 1));
    EXPECT_EQ(shown[2], ReadoutText(float(b.width) / s.PagePixelsPerInchX, 1));
  }
}

TEST(PrintPreview, CloseUpCentresThePictureAtItsOwnSize) {
  PrintDialogState s = loaded(600, 300);
  s.PictureTopInches = 2;
  const PreviewBox at = CloseUpPlace(s, 442, 525);
  EXPECT_EQ(at.width, 600);
  EXPECT_EQ(at.height, 300);
  EXPECT_EQ(at.left, 221 - 300);  // wider than the page: cut off on both sides
  EXPECT_NEAR(at.top, 525.0 / 11 * 2, 1.0 / 15);
}
