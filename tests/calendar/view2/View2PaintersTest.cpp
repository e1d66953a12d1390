// View 2's own painters on bare canvases: its vertical gradient (and the
// guard against a height or step that would never end), the menu button
// faces, the horizontal gradients of the title strips, the data panel and
// the category rows, with the Moon's lasting band colour; the glyph lists
// with a glyph missing.
#include <gtest/gtest.h>

#include "calendar/startup/SharedTables.h"
#include "calendar/view2/View2Painters.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ImageList.h"

using namespace jyx;
using namespace jyx::view2;
using platform::RGB;

namespace {
int redAt(const platform::Canvas& c, int x, int y) { return platform::RedOf(c.Point(x, y)); }
}  // namespace

TEST(View2Painters, VertGradientBandsBySchemeDirectionAndStep) {
  // Scheme 0 reversed: grey 191 at the top, 255 at the bottom.
  auto bands = VertGradient1Bands(0, 0, 0, 10, 28, 1, 1, Gradient::Greys(255, 191));
  ASSERT_EQ(bands.size(), 29u);
  EXPECT_EQ(bands.front().r, 191);
  EXPECT_EQ(bands.back().r, 255);
  // Schemes 8 and 9 are one gradient; scheme 12 keeps the start handed
  // from the previous call and ends in white.
  EXPECT_EQ(VertGradient1Bands(8, 0, 0, 5, 20, 0, 2, {}), VertGradient1Bands(9, 0, 0, 5, 20, 0, 2, {}));
  const Gradient kept{{10, 20, 30}, {}};
  auto b12 = VertGradient1Bands(12, 0, 0, 5, 10, 0, 10, kept);
  ASSERT_EQ(b12.size(), 2u);
  EXPECT_EQ((std::array<int, 3>{b12[0].r, b12[0].g, b12[0].b}), (std::array<int, 3>{10, 20, 30}));
  EXPECT_EQ((std::array<int, 3>{b12[1].r, b12[1].g, b12[1].b}), (std::array<int, 3>{255, 255, 255}));
  // A height of 0 or a step below 1 paints nothing instead of looping or
  // dividing by zero.
  struct Bad {
    int h, stp;
  };
  for (Bad bad : {Bad{0, 1}, Bad{-5, 1}, Bad{20, 0}, Bad{20, -2}}) {
    EXPECT_TRUE(VertGradient1Bands(5, 0, 0, 57, bad.h, 0, bad.stp, {}).empty()) << bad.h << " " << bad.stp;
  }
}

TEST(View2Painters, ButVG1RowsAndLitFace) {
  AppState app;
  initColorTables(app.colors);
  platform::Canvas button(85, 28);
  ButVG1(button, 85, 28);
  struct Row {
    int y, grey;
  };
  // Frame at the edges, white in row 1, 255 in row 2 down to 200 in row 26.
  for (Row r : {Row{0, 50}, Row{1, 255}, Row{2, 255}, Row{14, 228}, Row{26, 200}, Row{27, 50}})
    EXPECT_EQ(redAt(button, 40, r.y), r.grey) << "row " << r.y;
  EXPECT_EQ(button.Point(0, 14), RGB(50, 50, 50));
  ButVG2(app, button);
  EXPECT_EQ(button.Point(40, 14), app.colors.HoverColor);
  EXPECT_EQ(button.Point(84, 14), RGB(50, 50, 50));
}

TEST(View2Painters, HorizontalGradientsBandCounts) {
  // Picture4: 60 boxes at x = 0, 4 .. 236, white at the left (reversed).
  auto b1 = HorizGradient1Bands(1, 0, 0, 238, 19, 1, 4);
  ASSERT_EQ(b1.size(), 60u);
  EXPECT_EQ(b1.back().x1, 236);
  EXPECT_EQ((std::array<int, 3>{b1[0].r, b1[0].g, b1[0].b}), (std::array<int, 3>{255, 255, 255}));
  // The data panel: x = 0 .. 296 and the closing box from 546 to 550.
  auto b2 = HorizGradient2Bands(1, 245, 1, 305, 168, 1, 4);
  ASSERT_EQ(b2.size(), 76u);
  EXPECT_EQ(b2[74].x1, 245 + 296);
  EXPECT_EQ(b2.back().x1, 546);
  EXPECT_EQ(b2.back().x2, 550);
  EXPECT_EQ(b2.back().r, b2[74].r);
  EXPECT_TRUE(HorizGradient1Bands(1, 0, 0, 0, 19, 1, 4).empty());
  EXPECT_TRUE(HorizGradient2Bands(1, 0, 0, 100, 19, 1, 0).empty());
}

TEST(View2Painters, PlanetRowsRampToThePlanetColourAndTheMoonTurnsGrey) {
  AppState app;
  initColorTables(app.colors);
  platform::Canvas row(182, 21);
  DrawPlanetHorizGradient(app, row, 1, 0, 0, 184, 21, 1, 4);
  // The Sun: light (255,255,235) at the left to (255,250,160) at the right;
  // the last column inside the frame is the band at x = 8 of the ramp.
  EXPECT_EQ(row.Point(1, 10), RGB(255, 255, 235));
  EXPECT_EQ(row.Point(180, 10), RGB(255, 250, 163));
  EXPECT_EQ(row.Point(0, 10), RGB(0, 0, 0));  // the frame
  DrawPlanetHorizGradient(app, row, 6, 0, 0, 184, 21, 1, 4);
  EXPECT_EQ(row.Point(1, 10), RGB(230, 255, 235));
  EXPECT_EQ(row.Point(180, 10), RGB(173, 245, 178));
  EXPECT_EQ(app.colors.PlanetColorRed[2], 240);
  DrawPlanetHorizGradient(app, row, 2, 0, 0, 184, 21, 1, 4);
  EXPECT_EQ(app.colors.PlanetColorRed[2], 215);
  EXPECT_EQ(app.colors.PlanetColorBlue[2], 215);
  EXPECT_EQ(row.Point(180, 10), RGB(217, 217, 217));
  EXPECT_EQ(row.Point(1, 10), RGB(255, 255, 255));
  // The Moon's data-panel ramp now ends at grey 215 too.
  platform::Canvas panel(100, 20);
  DrawHorizGradient6(app, panel, 2, 0, 0, 60, 15, 1, 0);
  EXPECT_EQ(panel.Point(60, 5), RGB(215, 215, 215));
}

TEST(View2Painters, PlanetStripCellGradient) {
  platform::Canvas strip(21, 201);
  DrawVertGradient(strip, 20, 20, 1, 0, 1, 1);
  // Reversed: white at the top of the cell, grey 190 in the band at its
  // bottom edge (rows 20-21, of which row 20 takes the next band up).
  EXPECT_EQ(redAt(strip, 5, 0), 255);
  EXPECT_EQ(redAt(strip, 5, 21), 190);
  EXPECT_EQ(redAt(strip, 5, 20), 193);
  platform::Canvas untouched(5, 5);
  untouched.SetBackColor(RGB(1, 2, 3));
  DrawVertGradient(untouched, 5, 0, 0, 0, 0, 1);
  EXPECT_EQ(untouched.Point(2, 2), RGB(1, 2, 3));
}

TEST(View2Painters, AGlyphThePackDidNotProduceDrawsNothingAndTheOthersKeepTheirNumbers) {
  auto glyph = [](QRgb colour) {
    QImage g(15, 15, QImage::Format_RGB32);
    g.fill(Qt::white);
    for (int y = 4; y < 11; ++y)
      for (int x = 4; x < 11; ++x) g.setPixel(x, y, colour);
    return g;
  };
  const QRgb sun = qRgb(200, 0, 0), mercury = qRgb(0, 0, 200);
  // The Moon's glyph is missing; an earlier picture for it must not stand in.
  platform::ImageList list;
  list.Add(glyph(qRgb(0, 200, 0)));
  FillGlyphList(list, {glyph(sun), QImage(), glyph(mercury)}, 15);
  ASSERT_EQ(list.Count(), 3);
  struct Case {
    int entry;
    platform::Color centre;
  };
  for (const Case& c : {Case{1, RGB(200, 0, 0)}, Case{2, RGB(10, 20, 30)}, Case{3, RGB(0, 0, 200)}}) {
    for (bool transparent : {true, false}) {
      platform::Canvas target(20, 20);
      target.SetBackColor(RGB(10, 20, 30));
      list.Draw(target, c.entry, 2, 2, transparent);
      EXPECT_EQ(target.Point(9, 9), c.centre) << "entry " << c.entry << " transparent " << transparent;
      // A drawn glyph leaves its white margin out; the blank one leaves all.
      EXPECT_EQ(target.Point(3, 3), transparent || c.entry == 2 ? RGB(10, 20, 30) : RGB(255, 255, 255))
          << "entry " << c.entry << " transparent " << transparent;
    }
  }
  // Entries of another size are scaled to the list's size.
  FillGlyphList(list, {glyph(sun).scaled(30, 30), QImage()}, 17);
  EXPECT_EQ(list.Image(1).size(), QSize(17, 17));
  EXPECT_EQ(list.Image(2).size(), QSize(17, 17));
}
