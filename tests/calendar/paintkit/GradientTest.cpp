// Gradient painters, the banded gradient, the mask blend and the text-panel
// gradients, drawn on bare canvases.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "PaintkitTestUtil.h"
#include "calendar/paintkit/Gradients.h"
#include "calendar/paintkit/TextPanelGradients.h"

using namespace jyx;
using namespace paintkit_test;

namespace {

// A canvas cleared to a colour no gradient uses, so untouched pixels show.
void clearTo(platform::Canvas& c, ColorValue v = RgbColor(1, 2, 3)) { c.SetBackColor(v); }
// Must equal the default colour of clearTo, or every check for an unpainted pixel fails.
constexpr Px kUntouched{1, 2, 3};

}  // namespace

// A value exactly between two integers goes to the even one. Rounding halves up would give 255 at
// position 1 and 253 at position 5, shifting band edges by a row.
TEST(Gradient, ChannelRoundsHalvesToEven) {
  // Over a length of 128 from 255 to 191 the odd positions fall on halves.
  EXPECT_EQ(GradientChannel(255, 191, 128, 1), 254);  // 254.5
  EXPECT_EQ(GradientChannel(255, 191, 128, 3), 254);  // 253.5
  EXPECT_EQ(GradientChannel(255, 191, 128, 5), 252);  // 252.5
  // At a position equal to the length the end colour is reached exactly.
  EXPECT_EQ(GradientChannel(255, 191, 128, 128), 191);
}

// Positions run from 0 to the length inclusive, so a length of 22 paints 23 bands, one more than
// the face has rows. The canvas has 24 rows to show both that extra band and the untouched row
// after it.
TEST(Gradient, ButtonFaceRowsAndTheBandBelowTheFace) {
  platform::Canvas c(30, 24);
  clearTo(c);
  GreyRamp ramp;
  ramp.GradientFromGrey = 255;
  ramp.GradientToGrey = 191;
  ramp.GradientOffsetX = 0;
  ramp.GradientOffsetY = 0;
  ramp.GradientWidth = 30;
  ramp.GradientStart = 0;
  ramp.GradientEnd = 22;
  ramp.GradientStep = 1;
  const GradientRun run = DrawVertGradient1(c, ramp);
  // Row y holds 255 - 64 * y / 22, rounded: row 6 is 237.5 and a little, so 238, and row 11 is
  // exactly 223.
  const std::vector<int> greys = {255, 252, 249, 246, 243, 240, 238, 235, 232, 229, 226,
                                  223, 220, 217, 214, 211, 208, 206, 203, 200, 197, 194};
  for (int y = 0; y < 22; ++y) {
    EXPECT_EQ(px(c, 0, y), px(grey(greys[size_t(y)]))) << "row " << y;
    EXPECT_EQ(px(c, 29, y), px(grey(greys[size_t(y)]))) << "row " << y;
  }
  EXPECT_EQ(px(c, 5, 22), px(grey(191)));  // the band of position 22
  EXPECT_EQ(px(c, 5, 23), kUntouched);
  EXPECT_EQ(ramp.GradientLength(), 22);
  // The position is reported as the loop leaves it, one step past the last band drawn at 22.
  EXPECT_EQ(run.GradientPos, 23);
  EXPECT_EQ(run.PaintColor, grey(191));
  // The run hands back the colours it used, so a later call can be given them.
  EXPECT_EQ(run.colors.from.r, 255);
  EXPECT_EQ(run.colors.to.b, 191);
}

// The rounding seen on a canvas: rows 1 to 3 compute 254.5, 254 and 253.5, and all become 254, so
// this band is three rows high. Row 4 is exactly 253.
TEST(Gradient, HalfToEvenBandEdgesOnALongRamp) {
  platform::Canvas c(4, 130);
  GreyRamp ramp;
  ramp.GradientFromGrey = 255;
  ramp.GradientToGrey = 191;
  ramp.GradientWidth = 4;
  ramp.GradientStart = 0;
  ramp.GradientEnd = 128;
  ramp.GradientStep = 1;
  DrawVertGradient1(c, ramp);
  EXPECT_EQ(px(c, 0, 1), px(grey(254)));
  EXPECT_EQ(px(c, 0, 2), px(grey(254)));
  EXPECT_EQ(px(c, 0, 3), px(grey(254)));
  EXPECT_EQ(px(c, 0, 4), px(grey(253)));
}

// Every painter has to return before dividing by the length. The runs are collected so that their
// positions can be checked together after the canvas has been scanned.
TEST(Gradient, NegativeAndZeroLengthsPaintNothing) {
  platform::Canvas c(10, 10);
  clearTo(c);
  GreyRamp ramp;
  ramp.GradientWidth = 10;
  ramp.GradientStep = 1;
  // The end lies before the start, which makes the length -3.
  ramp.GradientStart = 5;
  ramp.GradientEnd = 2;
  std::vector<GradientRun> runs;
  runs.push_back(DrawVertGradient1(c, ramp));
  ramp.GradientEnd = 5;  // zero length: no division by zero, nothing drawn
  runs.push_back(DrawVertGradient1(c, ramp));
  runs.push_back(DrawHorizGradX(c, 11, 0, 0, -4, 10, 0, 2));
  runs.push_back(DrawHorizGradX(c, 11, 0, 0, 0, 10, 0, 2));
  runs.push_back(DrawHorizGradient7(c, 3, 0, 0, 0.0f, 10, 5));
  runs.push_back(DrawBandGradient(c, 10, 10, 0, 0, 0, 1, 1));
  runs.push_back(DrawGradientBox(c, 0, 0, 10, 0, 2, {}));
  // The width is valid here, but with a step of 0 the position would never advance, so the call
  // must return before its loop.
  runs.push_back(DrawHorizGradX(c, 11, 0, 0, 10, 10, 0, 0));  // step 0
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_EQ(px(c, x, y), kUntouched) << x << "," << y;
  // A run that had entered its loop would report a position past its last band.
  for (const GradientRun& run : runs) EXPECT_EQ(run.GradientPos, 0);  // no position computed
}

// The loop draws only positions below the width: 152 in steps of 2 gives 0 to 150, that is 76
// bands of two columns each. The end colour is therefore computed but never seen.
TEST(Gradient, HorizGradXDrawsEveryBandBelowTheWidth) {
  // With 1 the two colours change places, so the same positions are checked in both directions.
  for (int rv : {0, 1}) {
    platform::Canvas c(200, 20);
    clearTo(c);
    const Rgb from{250, 250, 250}, to{210, 215, 225};
    const GradientRun run = DrawHorizGradX(c, 0, 10, 2, 152, 17, rv, 2, {from, to});
    const Rgb left = rv == 1 ? to : from, right = rv == 1 ? from : to;
    EXPECT_EQ(px(c, 10, 2), px(left.value()));
    EXPECT_EQ(px(c, 10 + 150, 2), px(GradientColor(left, right, 152, 150)));  // the 76th band
    // The last band also fills column 161, and the 17 rows starting at row 2 end at row 18.
    EXPECT_EQ(px(c, 10 + 151, 18), px(GradientColor(left, right, 152, 150)));
    EXPECT_EQ(px(c, 10 + 152, 5), kUntouched);  // position 152 is computed, not drawn
    EXPECT_EQ(px(c, 9, 5), kUntouched);
    EXPECT_EQ(px(c, 20, 1), kUntouched);
    EXPECT_EQ(px(c, 20, 19), kUntouched);  // rows 2 .. 18
    // The colour and position come from the step after the last band: 152 gives the end colour,
    // and the position then moves on to 154.
    EXPECT_EQ(run.PaintColor, right.value());
    EXPECT_EQ(run.GradientPos, 154);
  }
}

// A scheme with its own colours ignores the given ones, and the run reports the colours really
// used, not those passed in.
TEST(Gradient, HorizGradXPresetsOverwriteTheGivenColours) {
  platform::Canvas c(100, 4);
  const Gradient given{{1, 0, 0}, {2, 0, 0}};
  GradientRun run = DrawHorizGradX(c, 12, 0, 0, 100, 4, 0, 2, given);
  EXPECT_EQ(px(c, 0, 0), (Px{235, 245, 250}));
  EXPECT_EQ(run.PaintColor, RgbColor(205, 220, 225));
  EXPECT_EQ(run.colors.from.r, 235);
  EXPECT_EQ(run.colors.to.b, 225);
  // Scheme 0 paints what the caller gives.
  run = DrawHorizGradX(c, 0, 0, 0, 100, 4, 0, 2, {{10, 20, 30}, run.colors.to});
  EXPECT_EQ(px(c, 0, 0), (Px{10, 20, 30}));
  EXPECT_EQ(run.colors.from.r, 10);
}

// Positions up to the width are drawn in whole steps. With a width of 222 and a step of 5 the last
// band starts at 220 and covers columns 220 to 224, so it reaches past the width.
TEST(Gradient, ClassGradientBandsAndUnknownClass) {
  platform::Canvas c(300, 50);
  clearTo(c);
  const GradientRun run = DrawHorizGradient7(c, 1, 0, 10, 222.0f, 33, 5);
  EXPECT_EQ(px(c, 0, 10), (Px{195, 255, 195}));
  const Px last = px(GradientColor({195, 255, 195}, {80, 200, 80}, 222, 220));
  EXPECT_EQ(px(c, 220, 10), last);
  EXPECT_EQ(px(c, 224, 42), last);  // 3 columns past the width
  EXPECT_EQ(px(c, 225, 20), kUntouched);
  EXPECT_EQ(px(c, 10, 43), kUntouched);
  // One step past the last drawn position, 220.
  EXPECT_EQ(run.GradientPos, 225);
  EXPECT_EQ(run.colors.to.g, 200);
  // A class outside 1..7 repeats the colours handed from the last one.
  platform::Canvas d(40, 4);
  // Class 9 has no colours of its own, so the result of the class 1 run is passed on. The width of
  // 30 is a multiple of the step, so position 30 is drawn too and shows the end colour exactly.
  DrawHorizGradient7(d, 9, 0, 0, 30.0f, 4, 2, run.colors);
  EXPECT_EQ(px(d, 0, 0), (Px{195, 255, 195}));
  EXPECT_EQ(px(d, 30, 0), (Px{80, 200, 80}));
}

// Bands are laid from the bottom up: position p lands on row 31 - p. Position 0, the darkest at
// 160, falls just below the 31 rows of the canvas, and position 31 reaches white on row 0.
TEST(Gradient, BandGradientFadesToWhiteUpwards) {
  platform::Canvas c(25, 31);
  clearTo(c);
  const GradientRun run = DrawBandGradient(c, 10, 25, 31, 0, 0, 1, 1);
  EXPECT_EQ(run.PaintColor, RgbColor(255, 255, 255));
  EXPECT_EQ(run.GradientPos, 32);  // 32 bands, 0..31
  EXPECT_EQ(px(c, 0, 0), (Px{255, 255, 255}));
  // 160 + 95 * 1 / 31 = 163.1, so the lowest visible row is 163.
  EXPECT_EQ(px(c, 24, 30), px(grey(GradientChannel(160, 255, 31, 1))));  // row 30: position 1
  for (int y = 0; y < 31; ++y) EXPECT_EQ(px(c, 12, y), px(grey(GradientChannel(160, 255, 31, 31 - y))));
}

// The mask's grey weighs source against destination: black keeps the destination, white takes the
// source, and values between mix them. The first row of the area is never written.
TEST(Gradient, SplitRGBAndMaskBlend) {
  std::uint8_t r, g, b;
  SplitRGB(RgbColor(12, 34, 56), r, g, b);
  EXPECT_EQ(r, 12);
  EXPECT_EQ(g, 34);
  EXPECT_EQ(b, 56);

  platform::Canvas dest(6, 4), src(6, 4), mask(6, 4);
  dest.SetBackColor(RgbColor(0, 0, 0));
  src.SetBackColor(RgbColor(255, 255, 255));
  // Mask columns: 0 and 1 black, 2 and 3 grey 128, 4 and 5 white.
  mask.SetBackColor(grey(0));
  mask.Line(2, 0, 3, 3, grey(128), platform::LineMode::BoxFill);
  mask.Line(4, 0, 5, 3, grey(255), platform::LineMode::BoxFill);
  // One odd pixel in an otherwise white source shows later which source position was read.
  src.PSet(5, 2, RgbColor(10, 200, 30));
  BlendRequest req;
  // The request holds pointers, so the three canvases must outlive it. It is reused below, and a
  // field keeps its value until it is set again.
  req.DestDC = &dest;
  req.SourceDC = &src;
  req.MaskDC = &mask;
  req.BlendWidth = 6;
  req.BlendHeight = 4;
  BlendByMask(req);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(px(dest, x, 0), (Px{0, 0, 0})) << "row 0 stays, column " << x;
  EXPECT_EQ(px(dest, 0, 1), (Px{0, 0, 0}));
  // White over black with a mask of 128 gives 255 * 128 / 255 = 128.
  EXPECT_EQ(px(dest, 3, 3), (Px{128, 128, 128}));
  EXPECT_EQ(px(dest, 4, 1), (Px{255, 255, 255}));
  EXPECT_EQ(px(dest, 5, 2), (Px{10, 200, 30}));  // the source exactly

  // An area one row high handles no pixel; offsets move the three areas.
  platform::Canvas d2(6, 6);
  d2.SetBackColor(RgbColor(0, 0, 0));
  req.DestDC = &d2;
  // With the first row left out, a height of 1 leaves nothing to blend, even at column 5 under a
  // white mask.
  req.BlendHeight = 1;
  BlendByMask(req);
  EXPECT_EQ(px(d2, 5, 0), (Px{0, 0, 0}));
  req.BlendHeight = 3;
  req.BlendWidth = 2;
  // Each canvas has its own offset. Area pixel (1, 2) goes to destination (2, 4) and reads mask
  // and source at (5, 2), which is the odd pixel set above.
  req.DestX = 1, req.DestY = 2, req.MaskX = 4, req.SourceX = 4;
  BlendByMask(req);
  EXPECT_EQ(px(d2, 1, 2), (Px{0, 0, 0}));          // row 0 of the area
  EXPECT_EQ(px(d2, 1, 3), (Px{255, 255, 255}));    // white mask
  EXPECT_EQ(px(d2, 2, 4), (Px{10, 200, 30}));      // source (5, 2) under a white mask
  // Column 3 would be area column 2, just past the width of 2.
  EXPECT_EQ(px(d2, 3, 4), (Px{0, 0, 0}));          // outside the area
}

// The panel structure takes three canvases and then one flag for each. A canvas is painted only if
// its flag is 1, and a canvas that is not used may be null.
TEST(TextPanelGradient, StripesOfTheHeadingBand) {
  platform::Canvas text(200, 40), agenda(200, 40);
  clearTo(text);
  clearTo(agenda);
  TextPanels panels{&text, &agenda, nullptr, 1, 0, 0};
  // The area starts 50 columns left of the canvas. Those stripes are clipped but still count, so
  // the visible colours begin partway through the gradient.
  GradientRun run = DrawTextGradient(panels, 1, -50, 0, 170, 20, 0, 4);
  // 43 stripes (positions 0..168): the last from x 118 to 122.
  EXPECT_EQ(run.GradientPos, 172);
  // Position 168 lands on column -50 + 168 = 118. The width of 170 is not a multiple of 4, so the
  // pure end colour is not reached.
  EXPECT_EQ(px(text, 118, 0), px(GradientColor({255, 255, 255}, {80, 200, 80}, 170, 168)));
  EXPECT_EQ(px(text, 121, 19), px(GradientColor({255, 255, 255}, {80, 200, 80}, 170, 168)));
  EXPECT_EQ(px(text, 122, 0), kUntouched);
  EXPECT_EQ(px(text, 0, 20), kUntouched);
  EXPECT_EQ(px(agenda, 0, 0), kUntouched);  // agenda not shown

  // Scheme 1 over 160: white first, the class colour last; reversed the
  // other way round, and the exchanged colours stay.
  platform::Canvas t2(200, 4);
  TextPanels p2{&t2, nullptr, nullptr, 1, 0, 0};
  DrawTextGradient(p2, 1, 0, 0, 160, 4, 0, 4);
  EXPECT_EQ(px(t2, 0, 0), (Px{255, 255, 255}));
  // Here 160 is a multiple of the step, and since positions up to the width are drawn, columns 160
  // to 163 show the end colour itself.
  EXPECT_EQ(px(t2, 160, 0), (Px{80, 200, 80}));
  run = DrawTextGradient(p2, 1, 0, 0, 160, 4, 1, 4);
  EXPECT_EQ(px(t2, 0, 0), (Px{80, 200, 80}));
  EXPECT_EQ(px(t2, 163, 0), (Px{255, 255, 255}));
  // The reported start colour is now the class colour: the run returns the pair after the
  // exchange.
  EXPECT_EQ(run.colors.from.r, 80);

  // Both panels when both flags are 1.
  TextPanels both{&text, &agenda, nullptr, 1, 1, 0};
  DrawTextGradient(both, 3, 0, 0, 50, 4, 0, 2);
  EXPECT_EQ(px(text, 50, 0), (Px{145, 245, 130}));
  EXPECT_EQ(px(agenda, 50, 0), (Px{145, 245, 130}));
}

// Unlike DrawTextGradient, this painter fills a single panel even when all three flags are 1, and
// the text panel comes first. It also stops below the width: position 120 sets the reported colour
// but draws no stripe.
TEST(TextPanelGradient, ScreenGradientChoosesOnePanelAndSkipsTheLastPosition) {
  platform::Canvas text(200, 10), agenda(200, 10), vert(200, 10);
  for (auto* c : {&text, &agenda, &vert}) clearTo(*c);
  TextPanels panels{&text, &agenda, &vert, 1, 1, 1};
  const GradientRun run = DrawScreenGradient(panels, 3, 0, 0, 120, 10, 0, 2);
  EXPECT_EQ(px(text, 0, 0), (Px{235, 235, 235}));
  EXPECT_EQ(px(text, 119, 0), px(GradientColor({235, 235, 235}, {170, 170, 170}, 120, 118)));
  EXPECT_EQ(px(text, 120, 0), kUntouched);  // 60 stripes; position 120 not drawn
  EXPECT_EQ(run.PaintColor, grey(170));
  EXPECT_EQ(px(agenda, 0, 0), kUntouched);
  EXPECT_EQ(px(vert, 0, 0), kUntouched);

  // Scheme 0 paints the caller's colours; the day list when it alone is on.
  TextPanels listOnly{&text, &agenda, &vert, 0, 0, 1};
  // Position 0 shows the start colour exactly, so the default end colour does not affect this
  // check.
  DrawScreenGradient(listOnly, 0, 0, 0, 20, 10, 0, 2, {{1, 100, 200}, {}});
  EXPECT_EQ(px(vert, 0, 0), (Px{1, 100, 200}));

  // Given the bevel's greys, a scheme without preset paints them.
  platform::Canvas bevel(30, 20);
  // The border is two rings, each light at the top left and dark at the bottom right. The call
  // returns two greys, 160 and 235, as a gradient for the caller to pass on.
  const Gradient bevelGreys = DrawBevelBorder(bevel);
  EXPECT_EQ(px(bevel, 0, 0), (Px{255, 255, 255}));
  EXPECT_EQ(px(bevel, 29, 19), (Px{80, 80, 80}));
  EXPECT_EQ(px(bevel, 1, 1), (Px{235, 235, 235}));
  EXPECT_EQ(px(bevel, 28, 18), (Px{160, 160, 160}));
  DrawScreenGradient(listOnly, 6, 0, 0, 20, 10, 0, 2, bevelGreys);
  EXPECT_EQ(px(vert, 0, 0), (Px{160, 160, 160}));
  // 160 + 75 * 18 / 20 = 227.5, a half again, which goes to the even 228.
  EXPECT_EQ(px(vert, 18, 0), px(grey(GradientChannel(160, 235, 20, 18))));

  // Nothing open: nothing painted.
  platform::Canvas none(20, 4);
  clearTo(none);
  // The same canvas stands in all three places, so a stripe painted on any panel would show on it.
  TextPanels closed{&none, &none, &none, 0, 0, 0};
  DrawScreenGradient(closed, 3, 0, 0, 20, 4, 0, 2);
  EXPECT_EQ(px(none, 0, 0), kUntouched);
}
