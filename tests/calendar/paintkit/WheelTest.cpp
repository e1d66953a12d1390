// Chart wheel geometry, the wheel painters and the name wheel.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <ostream>

#include "PaintkitTestUtil.h"
#include "calendar/paintkit/ChartWheel.h"
#include "calendar/paintkit/NameWheel.h"
#include "calendar/paintkit/WheelGeometry.h"
#include "platform/runtime/Numbers.h"

using namespace jyx;
using namespace paintkit_test;

namespace {

// The exact size of a degree in radians, for expected values. The code under test works with
// rounded constants, so comparisons made with it need a tolerance.
constexpr double kDeg = std::numbers::pi / 180;

// Builds a longitude table with planets at elements 1 to 10; element 0 stays 0 and so does every
// planet not given. It takes at most ten values, since an eleventh would be written past the end.
std::array<float, 11> natalAt(std::initializer_list<float> values) {
  std::array<float, 11> a{};
  int p = 1;
  for (float v : values) a[size_t(p++)] = v;
  return a;
}

// Samples the canvas at a computed wheel point, rounded to a whole pixel by the platform's own
// rounding.
Px pixelAt(const platform::Canvas& c, WheelPoint p) {
  return px(c, platform::PixelRound(p.x), platform::PixelRound(p.y));
}

}  // namespace

// Longitude 0 lies left of the centre and 90 below it, because screen y grows downwards: x is the
// centre minus r times the cosine, y the centre plus r times the sine.
TEST(WheelGeometry, LongitudesRunCounterClockwiseFromNineOClock) {
  WheelPoint p0 = PointOnWheel(122, 121, 0, 50);
  EXPECT_NEAR(p0.x, 72, 1e-9);
  EXPECT_NEAR(p0.y, 121, 1e-9);
  WheelPoint p90 = PointOnWheel(122, 121, 90, 50);
  // The tolerance covers the factor 0.01745: 90 degrees become 1.5705 instead of 1.5708 radians,
  // which moves x by about 0.015 pixel at radius 50.
  EXPECT_NEAR(p90.x, 122, 0.05);
  EXPECT_NEAR(p90.y, 171, 0.05);  // below the centre
  // A longitude of -10 lands where 350 does.
  WheelPoint neg = PointOnWheel(122, 121, -10, 77), pos = PointOnWheel(122, 121, 350, 77);
  EXPECT_DOUBLE_EQ(neg.x, pos.x);
  EXPECT_DOUBLE_EQ(neg.y, pos.y);
  EXPECT_FLOAT_EQ(NonNegativeLongitude(-10), 350);
  // Adding 360 once is enough for values from -360 up; -400 comes out as -40, still negative, so
  // callers cannot rely on a result of 0 or more below that.
  EXPECT_FLOAT_EQ(NonNegativeLongitude(-400), -40);  // moved up once only
  // The factor is 0.01745 itself, not pi / 180.
  EXPECT_DOUBLE_EQ(PointOnWheel(0, 0, 200, 100).y, 100 * std::sin(200 * 0.01745));
}

// The wedge's angles run counter-clockwise from 3 o'clock, so a longitude becomes itself plus 180,
// less 360 where needed: 300 gives 120 and 10 gives 190. Between them the arc is 70 degrees, not
// 290, whichever of the two is the natal one.
TEST(WheelGeometry, WedgeTakesTheShorterArc) {
  const float pi = 3.141593f;
  for (auto [natal, moving] : {std::pair{10.0f, 300.0f}, std::pair{300.0f, 10.0f}}) {
    WedgeArc w = AspectWedge(natal, moving, pi);
    EXPECT_NEAR(w.span, 70 * kDeg, 1e-5) << natal << " " << moving;
    EXPECT_NEAR(w.start, 120 * kDeg, 1e-5);  // longitude 300 on the screen
    EXPECT_NEAR(w.end, 190 * kDeg, 1e-5);    // longitude 10
  }
  // Across the 3 o'clock direction (longitude 180 = screen angle 0): the
  // arc runs from the larger angle round through 0.
  WedgeArc w = AspectWedge(170, 200, pi);
  // Longitudes 170 and 200 become 350 and 20, so the start is larger than the end and the span has
  // to be taken across 0: 30 degrees, not 330.
  EXPECT_NEAR(w.span, 30 * kDeg, 1e-5);
  EXPECT_NEAR(w.start, 350 * kDeg, 1e-5);
  EXPECT_NEAR(w.end, 20 * kDeg, 1e-5);
  // Equal longitudes give a sliver of 0.01 radian.
  EXPECT_NEAR(AspectWedge(45, 45, pi).span, 0.01, 1e-9);
  EXPECT_NEAR(AspectWedge(180, 180, pi).span, 0.01, 1e-9);  // screen angle 0
  // Here -10 and 350 are the same place, so the longitudes must be brought to one range before
  // they are compared; otherwise this would count as a full turn.
  EXPECT_NEAR(AspectWedge(-10, 350, pi).span, 0.01, 1e-9);
}

// Fixes the radii that the painting tests below sample. A changed radius here usually means that
// their sample points have to move too.
TEST(WheelGeometry, RadiiByPlanetStyleAndSlot) {
  EXPECT_EQ(NatalTickInnerRadius(1), 72);
  EXPECT_EQ(NatalTickInnerRadius(8), 65);
  EXPECT_EQ(NatalTickInnerRadius(9), 63);
  // The natal markers step inwards by a pixel per planet: 66 less the planet number gives 58 for
  // planet 8 and 56 for planet 10.
  EXPECT_EQ(NatalMarkerRadius(8), 58);
  EXPECT_EQ(NatalMarkerRadius(10), 56);
  EXPECT_EQ(SpokeInnerRadius(1), 7);
  EXPECT_EQ(SpokeInnerRadius(3), 35);
  EXPECT_EQ(AllSpokesInnerRadius(4, 2, 0), 57);
  EXPECT_EQ(InnerCircleRadius(2), 35);
  EXPECT_EQ(InnerCircleRadius(3), 42);
  EXPECT_EQ(InnerCircleRadius(1), 0);
  // Later slots get smaller wedges, so those of one cell stay visible when drawn on top of each
  // other.
  EXPECT_EQ(WedgeRadius(1), 45);
  EXPECT_EQ(WedgeRadius(3), 25);
  // Active mode staggers by slot, whatever the planet.
  EXPECT_EQ(MovingMarkerRadius(MovingPainter::DayTransits, 9, 0, 1, 1), 98);
  EXPECT_EQ(MovingMarkerRadius(MovingPainter::DayTransits, 1, 0, 1, 2), 102);
  EXPECT_EQ(MovingMarkerRadius(MovingPainter::LTTTransits, 3, 0, 1, 3), 107);
  // With the Active mode off the slot no longer counts: planet 3 in slot 3 gets 99, where the
  // Active mode would give 107.
  EXPECT_EQ(MovingMarkerRadius(MovingPainter::DayTransits, 3, 0, 0, 3), 99);
  EXPECT_EQ(MovingMarkerRadius(MovingPainter::LTTTransits, 8, 0, 0, 1), 102);
  // The long-term grid: 86 + 2p whatever the Active mode.
  EXPECT_EQ(MovingMarkerRadius(MovingPainter::DayTransits, 8, 1, 1, 1), 102);
  // These positions do not follow the slots even in the Active mode: slot 1 would give 98, not 99.
  EXPECT_EQ(MovingMarkerRadius(MovingPainter::LTPPositions, 2, 0, 1, 1), 99);
  EXPECT_EQ(MovingSetMarkerRadius(MovingSet::DayPlanets, 9), 109);
  EXPECT_EQ(MovingSetMarkerRadius(MovingSet::DayPlanets, 7), 107);
  // The moving sets are ranges of planets. The first flag cuts the day's planets off after 6,
  // while the long-term aspects begin at 7.
  EXPECT_EQ(MovingSetPlanets(MovingSet::DayPlanets, 1, 0).lastPlanet, 6);
  EXPECT_EQ(MovingSetPlanets(MovingSet::DayPlanets, 0, 0).lastPlanet, 10);
  EXPECT_EQ(MovingSetPlanets(MovingSet::LTTAspects, 0, 0).firstPlanet, 7);
  // The name wheel sits in the middle of its box.
  WheelPoint c = NameWheelCenter(228, 182);
  // The numbers fit halving the size less 2: 226 / 2 is 113 and 180 / 2 is 90, while a width of
  // 229 gives 113.5 and needs rounding.
  EXPECT_EQ(c.x, 113);
  EXPECT_EQ(c.y, 90);
  EXPECT_EQ(NameWheelCenter(229, 181).x, 114);  // 113.5: the even pixel
}

// Gives each test a fresh state with its colour tables and a white canvas of 245 x 243, whose
// middle pixel (122, 121) is the wheel centre used in all sample points. The painters share the
// state: they read the selected category and the shown aspect from it, so a test sets those before
// it draws.
class WheelPaint : public ::testing::Test {
 protected:
  void SetUp() override {
    app = makeApp();
    canvas = std::make_unique<platform::Canvas>(245, 243);
    // The box only borrows the canvas; the fixture owns it and must keep it alive while the
    // painters use the box.
    box.PicWheelAV1 = canvas.get();
  }
  AppState app;
  std::unique_ptr<platform::Canvas> canvas;
  ChartWheelBox box;
};

TEST_F(WheelPaint, NatalRingMarkersAndCentreDot) {
  // Planets 1 to 8 stand at different longitudes so that no marker hides another; 9 and 10 share
  // 100 on purpose, to show the order of drawing.
  auto natal = natalAt({0, 90, 180, 270, 45, 135, 225, 315, 100, 100});
  app.prefs.AspectStyle = 0;
  DrawChartWheel(app, box, natal);
  EXPECT_EQ(app.wheel.WheelCenterX, 122);
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 0, 65)), px(app.colors.CategoryColors[1]));
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 90, 64)), px(app.colors.CategoryColors[2]));
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 0, 75)), (Px{0, 0, 0}));  // the tick
  // The tick is black at radius 75 but has ended by 79, so the rim outside it stays untouched.
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 0, 79)), (Px{255, 255, 255}));
  // Neptune and Pluto at one longitude: Pluto's dot covers Neptune's.
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 100, 56)), px(app.colors.CategoryColors[10]));
  // No centre dot for aspect style 0; the spoke painter draws one.
  EXPECT_EQ(px(*canvas, 122, 121), (Px{255, 255, 255}));
  // The single-spoke painter takes its planet from the selected category: 5 stands at longitude
  // 45, where the black spoke is sampled below.
  app.date.SelectedCategory = 5;
  DrawWheelNatalSpoke(app, box, natal);
  EXPECT_EQ(px(*canvas, 122, 121), (Px{180, 230, 230}));
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 45, 20)), (Px{0, 0, 0}));
  DrawWheelNatalSpokes(app, box, natal);
  // The painter of all spokes counts through the shared category and leaves it one past the last
  // planet. A caller that still needs its selection has to set it again.
  EXPECT_EQ(app.date.SelectedCategory, 11);
}

TEST_F(WheelPaint, NegativeNatalLongitudeIsDrawnAt350) {
  // A table of 12 elements must be accepted as well as one of 11, since the painters read planets
  // 1 to 10 only.
  std::array<float, 12> natal{};  // the engine keeps elements 0..11
  natal[1] = -10;
  auto shifted = natalAt({350, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  platform::Canvas other(245, 243);
  ChartWheelBox box2;
  box2.PicWheelAV1 = &other;
  DrawChartWheel(app, box, natal);
  DrawChartWheel(app, box2, shifted);
  // Comparing the whole images also catches a tick or marker drawn from the raw -10; the sample
  // after it makes sure that they are not equal merely because both are blank.
  EXPECT_EQ(canvas->Image(), other.Image());
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 350, 65)), px(app.colors.CategoryColors[1]));
}

// Natal longitude 10 and moving longitude 300 leave a short arc through 0. The samples at 335 and
// 0 lie on it and 150 on the long way round; radius 30 is inside slot 1's wedge of 45 and radius
// 50 outside.
TEST_F(WheelPaint, WedgeFillsTheSeventyDegreeArcOnly) {
  auto natal = natalAt({10});
  app.date.SelectedCategory = 1;
  app.shown.ShownLongitude = 300;
  app.shown.ShownAspectKind = 3;
  app.shown.ShownAspectSlot = 1;
  DrawWheelAspectArc(app, box, natal);
  const Px square = px(app.colors.AspectColors[3]);
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 335, 30)), square);  // inside, through 0
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 0, 30)), square);
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 150, 30)), (Px{255, 255, 255}));  // the long way
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 335, 50)), (Px{255, 255, 255}));  // beyond 45
  EXPECT_EQ(px(*canvas, 122, 121), (Px{180, 230, 230}));                               // centre dot
  // A conjunction with Mars takes the opposition's colour; slot 3 is smaller.
  app.shown.ShownAspectKind = 1;
  // The exception flag makes a conjunction, kind 1, take colour 5 in place of its own.
  app.shown.RuleException = 1;
  app.shown.ShownAspectSlot = 3;
  // The new wedge runs from 10 to 20, beside the first one, which is still on the canvas. The
  // sample at 15 can therefore only show the new colour, and its radius of 18 is inside slot 3's
  // 25.
  app.shown.ShownLongitude = 20;
  DrawWheelAspectArc(app, box, natal);
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 15, 18)), px(app.colors.AspectColors[5]));
}

TEST_F(WheelPaint, ChordAndMovingPlanets) {
  auto natal = natalAt({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  app.prefs.AspectStyle = 3;
  app.date.SelectedCategory = 1;
  app.shown.ShownLongitude = 180;
  app.shown.ShownAspectKind = 5;
  DrawWheelAspectLine(app, box, natal);
  // The chord from longitude 0 to 180 at radius 35: a horizontal line.
  EXPECT_EQ(px(*canvas, 122, 121), px(app.colors.AspectColors2[5]));
  // The chord's left end is at x 122 - 35 = 87, so x 92 is on the line and x 82 is beyond it.
  EXPECT_EQ(px(*canvas, 122 - 30, 121), px(app.colors.AspectColors2[5]));
  EXPECT_EQ(px(*canvas, 122 - 40, 121), (Px{255, 255, 255}));

  // A moving Moon is a white dot; at slot 2 in the Active mode, radius 102.
  app.prefs.ActivePlanetsOnly = 1;
  app.shown.ShownPlanet = 2;
  app.shown.ShownAspectSlot = 2;
  app.shown.ShownLongitude = 90;
  // A near-black background tells three things apart: the Moon's white dot, the black line leading
  // to it and pixels that were never drawn.
  canvas->SetBackColor(RgbColor(1, 1, 1));
  DrawWheelDayTransits(app, box);
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 90, 102)), (Px{255, 255, 255}));
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 90, 50)), (Px{0, 0, 0}));
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 90, 20)), (Px{1, 1, 1}));  // starts at 35
}

// The glyph is white except for one red row, on a dark blue wheel, so a white pixel copied by
// mistake would show at once.
TEST_F(WheelPaint, GlyphsAreDrawnWithWhiteTransparent) {
  QImage glyph(15, 15, QImage::Format_RGB32);
  glyph.fill(Qt::white);
  for (int i = 0; i < 15; ++i) glyph.setPixel(i, 7, qRgb(200, 0, 0));
  platform::ImageList glyphs;
  // All ten planets get the same picture, so this shows the placing and the transparency but not
  // which glyph a planet picks.
  for (int p = 1; p <= 10; ++p) glyphs.Add(glyph);
  box.ImgLstGlyphs = &glyphs;
  app.prefs.PlanetGlyphStyle = 1;
  // The offset is taken from both coordinates: a marker at (100, 100) has its glyph's corner at
  // (92, 92), so it covers x 92 to 106 and its red row falls on y 99.
  app.wheel.GlyphOffset = 8;
  canvas->SetBackColor(RgbColor(0, 0, 100));
  DrawPlanetMarker(app, box, 3, 100, 100, false);
  EXPECT_EQ(px(*canvas, 92, 99), (Px{200, 0, 0}));   // glyph row 7 at y 100 - 8 + 7
  EXPECT_EQ(px(*canvas, 92, 98), (Px{0, 0, 100}));   // white pixels leave the wheel
  EXPECT_EQ(px(*canvas, 107, 99), (Px{0, 0, 100}));  // 15 wide
}

// The composed wheel becomes the canvas's base picture. Overlays are drawn over it and a clear
// brings it back, so the base need not be composed again for each overlay.
TEST_F(WheelPaint, BaseWheelCompositionAndClearing) {
  QImage wheel(245, 243, QImage::Format_RGB32);
  wheel.fill(QColor(230, 230, 200));
  auto natal = natalAt({0, 30, 60, 90, 120, 150, 180, 210, 240, 270});
  // Style 2 has an inner circle of radius 35, which is why the centre shows the circle's grey and
  // not the wheel picture.
  app.prefs.AspectStyle = 2;
  ComposeBaseWheel(app, box, wheel, natal);
  EXPECT_EQ(px(*canvas, 0, 0), (Px{0, 0, 0}));       // frame
  EXPECT_EQ(px(*canvas, 5, 5), (Px{230, 230, 200}));  // the wheel picture
  EXPECT_EQ(px(*canvas, 122, 121), (Px{245, 245, 245}));  // inner circle
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 0, 65)), px(app.colors.CategoryColors[1]));
  // An overlay drawn on top goes again when the box is cleared to its base.
  app.date.SelectedCategory = 1;
  app.shown.ShownLongitude = 90;
  app.shown.ShownAspectKind = 2;
  DrawWheelAspectLine(app, box, natal);
  // Clearing has to restore the composed base, with its inner circle and natal markers, and not
  // just the back colour.
  canvas->Cls();
  EXPECT_EQ(px(*canvas, 122, 121), (Px{245, 245, 245}));
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 0, 65)), px(app.colors.CategoryColors[1]));
  // Active mode: no natal ring in the base.
  app.prefs.ActivePlanetsOnly = 1;
  ComposeBaseWheel(app, box, wheel, natal);
  // The marker's place now shows the plain wheel picture, which also proves that composing again
  // starts from that picture and not from the earlier result.
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 0, 65)), (Px{230, 230, 200}));
}

// The day-row painter works out the exception flag itself from the moving planet, the category and
// the kind, and then picks the line's colour by it.
TEST_F(WheelPaint, DayRowConjunctionWithMarsTakesTheOppositionColour) {
  auto natal = natalAt({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  app.prefs.AspectStyle = 2;
  app.date.SelectedCategory = 3;
  app.shown.ShownPlanet = 5;
  app.shown.ShownAspectKind = 1;
  // Longitude 180 does not fit a conjunction with a planet at 0, but it makes the chord a level
  // line through the centre, so the sample at x 102 is sure to be on it.
  app.shown.ShownLongitude = 180;
  DrawWheelDayAll(app, box, natal);
  EXPECT_EQ(app.shown.RuleException, 1);
  EXPECT_EQ(px(*canvas, 122 - 20, 121), px(app.colors.AspectColors2[5]));
  app.shown.ShownPlanet = 4;
  app.shown.ShownAspectKind = 4;
  app.shown.ShownLongitude = 180;
  DrawWheelDayAll(app, box, natal);
  // The flag was 1 from the call before, so a 0 here shows that the painter clears it as well as
  // sets it.
  EXPECT_EQ(app.shown.RuleException, 0);
  EXPECT_EQ(px(*canvas, 122 - 20, 121), px(app.colors.AspectColors2[4]));
}

TEST_F(WheelPaint, DailyCellOverlayInActiveModeStaggersBySlot) {
  auto natal = natalAt({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  std::array<float, 11> day{};
  app.prefs.ActivePlanetsOnly = 1;
  app.prefs.AspectStyle = 2;
  app.date.SelectedCategory = 4;
  ElementAspects cell;
  // A cell's aspects count from slot 1 and hold the planet, the kind and the longitude, in that
  // order.
  cell.count = 3;
  cell.slot[1] = {9, 2, 200};
  cell.slot[2] = {1, 3, 250};
  cell.slot[3] = {2, 4, 300};
  DrawWheelOverlay(app, box, WheelElement::DailyCell, natal, day, cell);
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 200, 98)), px(app.colors.CategoryColors[9]));
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 250, 102)), px(app.colors.CategoryColors[1]));
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 300, 107)), (Px{255, 255, 255}));  // moving Moon
  // The category's own natal marker is drawn too: planet 4 stands at 40, at radius 66 - 4 = 62.
  EXPECT_EQ(pixelAt(*canvas, PointOnWheel(122, 121, 40, 62)), px(app.colors.CategoryColors[4]));
  // The overlay steps through the slots in the shared state and leaves the last one there.
  EXPECT_EQ(app.shown.ShownAspectSlot, 3);
}

TEST_F(WheelPaint, LongTermTransitConjunctionsAreExceptionsExceptNeptunes) {
  auto natal = natalAt({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  std::array<float, 11> month{};
  app.prefs.ActivePlanetsOnly = 1;
  app.prefs.AspectStyle = 2;
  struct Case {
    WheelElement element;
    int category, planet, kind, exception;
  };
  // In the daily cell the exception needs planet 5 on one side of the conjunction: category 3 with
  // planet 4 gives 0, category 5 with planet 4 gives 1. In the long-term elements planet 9 gives 0
  // even with category 5. The state is carried from case to case, so a 0 after a 1 also shows that
  // the flag is reset.
  for (const Case& c : {Case{WheelElement::LongTermCell, 3, 7, 1, 1}, Case{WheelElement::LongTermCell, 5, 9, 1, 0},
                        Case{WheelElement::LTTMonthBox, 2, 10, 1, 1}, Case{WheelElement::LTTMonthBox, 2, 9, 1, 0},
                        Case{WheelElement::LTTMonthBox, 2, 8, 3, 0}, Case{WheelElement::DailyCell, 3, 4, 1, 0},
                        Case{WheelElement::DailyCell, 5, 4, 1, 1}, Case{WheelElement::LTPMonthBox, 3, 5, 1, 1}}) {
    app.date.SelectedCategory = c.category;
    ElementAspects cell;
    cell.count = 1;
    cell.slot[1] = {c.planet, c.kind, 200};
    DrawWheelOverlay(app, box, c.element, natal, month, cell);
    EXPECT_EQ(app.shown.RuleException, c.exception)
        << static_cast<int>(c.element) << " planet " << c.planet << " kind " << c.kind;
  }
}

// The transit box draws its third row's transit before the natal spoke (rows
// 1 and 2 the other way). Each row's planet sits on the category's natal
// longitude, so what is drawn last shows where the transit's line crosses
// the natal marker.
TEST_F(WheelPaint, TransitBoxThirdRowDrawsTheTransitBeforeTheSpoke) {
  auto natal = natalAt({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  std::array<float, 11> month{};
  app.prefs.ActivePlanetsOnly = 1;
  app.prefs.AspectStyle = 1;
  app.date.SelectedCategory = 2;
  ElementAspects cell;
  cell.count = 3;
  cell.slot[1] = {8, 1, 20};
  cell.slot[2] = {10, 4, 20};
  cell.slot[3] = {7, 1, 20};
  // Draws on a new canvas for each call and converts the result to one pixel format, so that two
  // images differ only where the drawing does.
  auto image = [&](auto&& draw) {
    platform::Canvas c(245, 243);
    ChartWheelBox b;
    b.PicWheelAV1 = &c;
    draw(b);
    return c.Image().convertToFormat(QImage::Format_RGB32);
  };
  // The rows one by one, the transit before or after the spoke.
  auto rows = [&](ChartWheelBox& b, std::array<bool, 4> transitFirst) {
    for (int h = 1; h <= 3; ++h) {
      const WheelAspect& a = cell.slot[size_t(h)];
      app.shown.ShownAspectSlot = h;
      app.shown.ShownPlanet = a.planet;
      app.shown.ShownAspectKind = a.kind;
      app.shown.ShownLongitude = a.longitude;
      // The single painters only read this flag, so it must be set here by the long-term rule: a
      // conjunction counts unless it is planet 9's.
      app.shown.RuleException = a.kind == 1 && a.planet != 9;
      DrawWheelAspectArc(app, b, natal);
      if (transitFirst[size_t(h)]) DrawWheelLTTTransits(app, b);
      DrawWheelNatalSpoke(app, b, natal);
      if (!transitFirst[size_t(h)]) DrawWheelLTTTransits(app, b);
    }
  };
  const QImage transitBox = image([&](ChartWheelBox& b) {
    DrawWheelOverlay(app, b, WheelElement::LTTMonthBox, natal, month, cell);
  });
  const QImage transitOrder = image([&](ChartWheelBox& b) { rows(b, {false, false, false, true}); });
  const QImage transitAllAlike = image([&](ChartWheelBox& b) { rows(b, {false, false, false, false}); });
  // If both orders gave the same picture, the comparison below would pass without proving
  // anything, so the test stops here in that case.
  ASSERT_NE(transitOrder, transitAllAlike);  // the order shows on the wheel
  EXPECT_EQ(transitBox, transitOrder);
}

TEST_F(WheelPaint, LongTermCellWithoutAspectsStillGetsItsNatalSpoke) {
  auto natal = natalAt({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  std::array<float, 11> month{};
  app.prefs.ActivePlanetsOnly = 1;
  app.date.SelectedCategory = 4;
  const WheelPoint spokeMarker = PointOnWheel(122, 121, 40, 62);
  // Sampled before drawing, to show that the marker's colour comes from the overlay and was not
  // there already.
  const Px before = pixelAt(*canvas, spokeMarker);
  DrawWheelOverlay(app, box, WheelElement::LongTermCell, natal, month, ElementAspects{});
  EXPECT_NE(before, px(app.colors.CategoryColors[4]));
  EXPECT_EQ(pixelAt(*canvas, spokeMarker), px(app.colors.CategoryColors[4]));
}

// The row overlay goes through the categories in order and leaves the last drawn planet in the
// shared state, which shows what it skipped: with the Moon flag only {2, 3, 100} is drawn, with
// the day flag it goes on to category 6 and ends with planet 6.
TEST_F(WheelPaint, MoonPhaseRowDrawsOnlyTheMoonsAspects) {
  auto natal = natalAt({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  std::array<float, 11> day{};
  app.prefs.AspectStyle = 2;
  app.prefs.ActivePlanetsOnly = 1;
  std::array<ElementAspects, 11> byCategory{};
  byCategory[1].count = 2;
  byCategory[1].slot[1] = {2, 3, 100};
  byCategory[1].slot[2] = {4, 2, 150};
  byCategory[6].count = 1;
  byCategory[6].slot[1] = {6, 4, 250};
  app.wheel.WheelShowsMoonDay = 1;
  // Zero is no planet, so the 2 expected below has to come from the call.
  app.shown.ShownPlanet = 0;
  DrawWheelDayRowOverlay(app, box, natal, day, byCategory);
  EXPECT_EQ(app.shown.ShownPlanet, 2);  // the last aspect drawn is the Moon's
  app.wheel.WheelShowsMoonDay = 0;
  app.wheel.WheelShowsDay = 1;
  DrawWheelDayRowOverlay(app, box, natal, day, byCategory);
  EXPECT_EQ(app.shown.ShownPlanet, 6);
}

// The wheel's centre must come from the box passed in, not from the active window, so the same
// samples have to hold for both window numbers.
TEST(NameWheel, CentredOnTheBoxItDrawsOnWhicheverWindowIsActive) {
  AppState app = makeApp();
  QImage page1(228, 182, QImage::Format_RGB32), page2(228, 182, QImage::Format_RGB32);
  page1.fill(QColor(250, 240, 230));
  page2.fill(QColor(230, 240, 250));
  // Pages count from 1: element 0 is an empty picture and page n is element n.
  std::array<QImage, 3> pictures{QImage(), page1, page2};
  // Only planet 1 points straight up. The others stay at longitude 0, to the left, and keep clear
  // of the column that is sampled.
  auto natal = natalAt({-90, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  for (int activeWindow : {3, 4}) {
    app.view.ActiveWindow = activeWindow;
    platform::Canvas box(228, 182);
    DrawNameWheel(app, box, pictures, natal, 1);
    // Longitude -90 is 270: straight above the centre (113, 90).
    EXPECT_EQ(px(box, 113, 90 - 65), px(app.colors.CategoryColors[1])) << activeWindow;
    EXPECT_EQ(px(box, 113, 90 - 30), (Px{0, 0, 0}));           // black spoke on page 1
    EXPECT_EQ(px(box, 113, 90 - 10), (Px{250, 240, 230}));     // spokes start at 18
    EXPECT_EQ(app.wheel.GlyphRadius, 5);
  }
  platform::Canvas box(228, 182);
  DrawNameWheel(app, box, pictures, natal, 2);
  EXPECT_EQ(px(box, 113, 90 - 30), (Px{50, 50, 50}));  // dark grey spoke on page 2
  // Radius 80 is past the natal marker, so page 2's own picture shows there.
  EXPECT_EQ(px(box, 113, 90 - 80), (Px{230, 240, 250}));
  EXPECT_EQ(px(box, 5, 5), (Px{230, 240, 250}));
  platform::Canvas untouched(228, 182);
  // Page 0 has no picture and must draw nothing at all: the canvas keeps its initial white.
  DrawNameWheel(app, untouched, pictures, natal, 0);
  EXPECT_EQ(px(untouched, 5, 5), (Px{255, 255, 255}));
}
