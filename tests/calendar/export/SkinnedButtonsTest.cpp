// The skinned buttons' faces, caption parameters, hover protocol, arrow and
// the print dialogs' horizontal gradients, on bare canvases and boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "calendar/export/SkinnedButtons.h"
#include "platform/ui/PictureBox.h"

using namespace jyx;
using platform::RGB;

namespace {

struct Faces : testing::Test {
  AppState app;
  void SetUp() override {
    app.colors.HoverColor = RGB(210, 205, 255);
    app.colors.PressedColor = RGB(85, 250, 195);
  }
  // Pixels of a row near a colour.
  static int near(const platform::Canvas& c, int y, platform::Color col, int tol = 30) {
    int n = 0;
    for (int x = 0; x < c.ScaleWidth(); ++x) {
      const platform::Color p = c.Point(x, y);
      if (std::abs(platform::RedOf(p) - platform::RedOf(col)) <= tol &&
          std::abs(platform::GreenOf(p) - platform::GreenOf(col)) <= tol &&
          std::abs(platform::BlueOf(p) - platform::BlueOf(col)) <= tol)
        ++n;
    }
    return n;
  }
};

// The normal face of a 130 x 22 button: rows 1-4 white, row y of 5-20 grey
// 255 - 45 (y - 5) / 17 rounded (halves to even), a grey outline on the
// outermost pixels; the caption in grey 110 from x 12.
TEST_F(Faces, NormalFaceRowsOutlineAndCaption) {
  platform::Canvas box(130, 22);
  ButtonUp(app, box, "Save");
  for (int y = 1; y <= 20; ++y) {
    const int grey = y < 5 ? 255 : int(std::nearbyint(255 - 45.0 * (y - 5) / 17));
    EXPECT_EQ(box.Point(125, y), RGB(grey, grey, grey)) << "row " << y;
  }
  for (auto [x, y] : {std::pair{0, 0}, {129, 0}, {0, 21}, {129, 21}, {60, 0}, {60, 21}, {0, 11}, {129, 11}})
    EXPECT_EQ(box.Point(x, y), RGB(110, 110, 110)) << x << "," << y;
  // The caption: dark pixels only from x 12 on.
  int leftOfCaption = 0, caption = 0;
  for (int y = 3; y < 18; ++y)
    for (int x = 1; x < 129; ++x)
      if (platform::RedOf(box.Point(x, y)) < 180) (x < 12 ? leftOfCaption : caption)++;
  EXPECT_EQ(leftOfCaption, 0);
  EXPECT_GT(caption, 10);
  EXPECT_EQ(app.exporting.skin.ButtonFrameColor, RGB(110, 110, 110));
}

TEST_F(Faces, LitAndPressedFacesAreFlatInTheirColours) {
  struct Case {
    void (*face)(AppState&, platform::Canvas&, const std::string&, bool);
    platform::Color back;
  };
  for (const Case& c : {Case{&MouseOver, RGB(210, 205, 255)}, Case{&ButtonDown, RGB(85, 250, 195)}}) {
    platform::Canvas box(130, 22);
    c.face(app, box, "Exit Program", false);
    for (int y : {1, 5, 20}) EXPECT_EQ(box.Point(126, y), c.back) << y;
    EXPECT_EQ(box.Point(0, 0), RGB(110, 110, 110));
    EXPECT_EQ(box.Point(129, 21), RGB(110, 110, 110));
  }
}

// CaptionXOverride and CaptionGreyOnce serve one caption only.
TEST_F(Faces, OneShotCaptionXAndGrey) {
  platform::Canvas a(130, 22), b(130, 22);
  app.exporting.skin.CaptionXOverride = 72;
  MouseOver(app, a, "Open");
  EXPECT_EQ(app.exporting.skin.CaptionXOverride, 0);
  int leftOf72 = 0;
  for (int y = 3; y < 18; ++y)
    for (int x = 1; x < 72; ++x) leftOf72 += a.Point(x, y) != RGB(210, 205, 255);
  EXPECT_EQ(leftOf72, 0);
  MouseOver(app, b, "Open");
  int before72 = 0;
  for (int y = 3; y < 18; ++y)
    for (int x = 12; x < 40; ++x) before72 += b.Point(x, y) != RGB(210, 205, 255);
  EXPECT_GT(before72, 0);

  // The grey caption, honoured where asked for, cleared after one caption.
  platform::Canvas g(130, 22);
  app.exporting.skin.CaptionGreyOnce = 1;
  app.exporting.skin.CaptionColor = RGB(110, 110, 110);
  g.SetBackColor(RGB(255, 255, 255));
  InsertCaption(app, g, "Style  1", true);
  EXPECT_EQ(app.exporting.skin.CaptionGreyOnce, 0);
  int darkest = 255;
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 130; ++x) darkest = std::min(darkest, platform::RedOf(g.Point(x, y)));
  EXPECT_GE(darkest, 170);
  EXPECT_LE(darkest, 190);
}

TEST_F(Faces, ArrowPointsRightOrLeft) {
  EXPECT_EQ(ArrowCornersFor(1).x1, 17);
  EXPECT_EQ(ArrowCornersFor(0).x1, 3);
  for (int shown : {1, 0}) {
    platform::Canvas box(22, 22);
    box.SetBackColor(RGB(230, 230, 230));
    app.exporting.ExportArrowShown = shown;
    DrawArrow(app, box);
    const platform::Color fill = RGB(195, 225, 250);
    // Inside at the middle and near the base, and outside beyond the tip.
    EXPECT_EQ(box.Point(shown ? 10 : 11, 11), fill) << shown;
    EXPECT_EQ(box.Point(shown ? 7 : 14, 11), fill) << shown;
    EXPECT_EQ(box.Point(shown ? 19 : 1, 11), RGB(230, 230, 230)) << shown;
    EXPECT_EQ(box.Point(shown ? 4 : 17, 3), RGB(0, 0, 0)) << shown;  // an outline corner
  }
}

// DrawHorizGradient6: the end colour at the left, the start colour at x = W,
// and one more band past W in the last colour.
TEST_F(Faces, HorizontalGradientAndSliderThumb) {
  platform::Canvas track(60, 10);
  track.SetBackColor(RGB(1, 2, 3));
  DrawHorizGradient6(track, 5, 0, 36, 10, 2, {{215, 215, 215}, {245, 250, 255}});
  EXPECT_EQ(track.Point(4, 5), RGB(1, 2, 3));
  EXPECT_EQ(track.Point(5, 5), RGB(245, 250, 255));
  EXPECT_EQ(track.Point(5 + 36, 5), RGB(215, 215, 215));
  EXPECT_EQ(track.Point(5 + 38, 5), RGB(215, 215, 215));  // the extra band
  EXPECT_EQ(track.Point(5 + 40, 5), RGB(1, 2, 3));
  // Position 18 of 36: 245 - 30 x 18 / 36 = 230 exactly; 250 - 35/2 = 232.5 -> 232.
  EXPECT_EQ(track.Point(5 + 18, 5), RGB(230, 232, 235));

  platform::Canvas thumb(22, 22);
  ButArrowGradH(thumb, {{250, 250, 255}, {210, 210, 210}});
  EXPECT_EQ(thumb.Point(0, 0), RGB(80, 80, 80));
  EXPECT_EQ(thumb.Point(21, 21), RGB(80, 80, 80));
  EXPECT_EQ(thumb.Point(1, 1), RGB(212, 212, 212));  // 210 + 40 / 22, rounded
  EXPECT_EQ(thumb.Point(20, 1), RGB(246, 246, 251));  // 210 + 40 x 20 / 22, 210 + 45 x 20 / 22
  EXPECT_EQ(thumb.Point(9, 11), RGB(175, 208, 240));
}

// The hover protocol: one lit button; ButtonsOff returns the others to the
// normal face with the normal caption; a finished action draws the button
// normal and the next move lights it again.
TEST_F(Faces, HoverProtocolKeepsOneButtonLit) {
  platform::PictureBox save(nullptr), print(nullptr), help(nullptr);
  for (auto* b : {&save, &print, &help}) b->Move(0, 0, 130, 22);
  SkinnedButtonSet set(app);
  set.Add(7, &save, "Save", "Save File");
  set.Add(8, &print, "Print", "Print Output");
  set.Add(9, &help, "Help", "Help");
  for (auto& b : {7, 8, 9}) set.DrawNormal(*set.Find(b));
  const platform::Color lit = RGB(210, 205, 255);

  EXPECT_TRUE(set.Hover(7));
  EXPECT_EQ(save.Point(120, 10), lit);
  EXPECT_EQ(app.exporting.HoverButton, 7);
  EXPECT_FALSE(set.Hover(7));  // moving within a lit button repaints nothing

  EXPECT_TRUE(set.Hover(8));
  EXPECT_EQ(print.Point(120, 10), lit);
  EXPECT_NE(save.Point(120, 10), lit);
  EXPECT_EQ(set.Find(7)->HoverFlag, 0);
  EXPECT_EQ(set.Find(8)->HoverFlag, 1);

  set.Press(8);
  EXPECT_EQ(print.Point(120, 10), RGB(85, 250, 195));
  set.Released(8);
  EXPECT_EQ(print.Point(120, 10), lit);
  set.EndAction(8);
  EXPECT_NE(print.Point(120, 10), lit);
  EXPECT_EQ(app.exporting.HoverButton, 0);
  EXPECT_TRUE(set.Hover(8));
  EXPECT_EQ(print.Point(120, 10), lit);

  // HoverButton 0: ButtonsOff returns every lit button.
  set.Find(9)->HoverFlag = 1;
  app.exporting.HoverButton = 0;
  set.ButtonsOff();
  for (int n : {7, 8, 9}) EXPECT_EQ(set.Find(n)->HoverFlag, 0) << n;
  EXPECT_NE(print.Point(120, 10), lit);
}

}  // namespace
