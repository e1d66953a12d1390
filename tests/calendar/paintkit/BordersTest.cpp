// 3-D borders, rounded rectangles, tiled textures and view 1's background.
#include <gtest/gtest.h>

#include <QWidget>
#include <array>
#include <ostream>

#include "PaintkitTestUtil.h"
#include "calendar/paintkit/Borders.h"
#include "platform/ui/PictureBox.h"

using namespace jyx;
using namespace paintkit_test;

namespace {

QImage solid(int w, int h, int r, int g, int b) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(r, g, b));
  return img;
}

// Five textures of distinct colours, element n being texture n.
std::array<QImage, 10> textures() {
  std::array<QImage, 10> t;
  for (int n = 1; n <= 5; ++n) t[size_t(n)] = solid(7, 5, 10 * n, 20 * n, 30 * n);
  return t;
}

}  // namespace

TEST(Borders, RaisedBorderCorners) {
  platform::Canvas c(22, 22);
  c.SetDrawWidth(3);
  Border3Dup(c);
  EXPECT_EQ(c.DrawWidth(), 1);
  EXPECT_EQ(px(c, 0, 0), px(grey(255)));
  EXPECT_EQ(px(c, 21, 0), px(grey(80)));
  EXPECT_EQ(px(c, 21, 21), px(grey(80)));
  EXPECT_EQ(px(c, 0, 21), px(grey(255)));
  EXPECT_EQ(px(c, 1, 1), px(grey(235)));
  EXPECT_EQ(px(c, 20, 1), px(grey(160)));
  EXPECT_EQ(px(c, 20, 20), px(grey(160)));
  EXPECT_EQ(px(c, 1, 20), px(grey(235)));
  EXPECT_EQ(px(c, 10, 0), px(grey(255)));
  EXPECT_EQ(px(c, 10, 21), px(grey(80)));
  EXPECT_EQ(px(c, 10, 10), px(grey(255)));  // the inside keeps the back colour (white)
}

TEST(Borders, ScrollThumbFace) {
  platform::Canvas c(20, 20);
  c.SetBackColor(grey(220));
  Scroll3Dup(c);
  EXPECT_EQ(px(c, 0, 0), px(grey(240)));
  EXPECT_EQ(px(c, 18, 0), px(grey(240)));
  EXPECT_EQ(px(c, 19, 0), px(grey(190)));  // the last pixel of the top row
  EXPECT_EQ(px(c, 5, 1), px(grey(220)));   // row 1 keeps the back colour
  EXPECT_EQ(px(c, 0, 2), px(grey(255)));
  EXPECT_EQ(px(c, 19, 10), px(grey(0)));
  EXPECT_EQ(px(c, 10, 18), px(grey(0)));
  EXPECT_EQ(px(c, 1, 5), px(grey(220)));
  EXPECT_EQ(px(c, 5, 19), px(grey(240)));
}

TEST(Borders, RoundRectSidesStopShortOfTheCorners) {
  platform::Canvas c(60, 40);
  DrawRoundRect(c, 5, 5, 50, 30, 10, RgbColor(200, 0, 0));
  EXPECT_EQ(px(c, 30, 5), (Px{200, 0, 0}));  // top side
  EXPECT_EQ(px(c, 5, 18), (Px{200, 0, 0}));  // left side
  EXPECT_EQ(px(c, 50, 18), (Px{200, 0, 0}));
  EXPECT_EQ(px(c, 30, 30), (Px{200, 0, 0}));
  EXPECT_EQ(px(c, 5, 5), (Px{255, 255, 255}));  // the corner is rounded off
  EXPECT_EQ(px(c, 50, 30), (Px{255, 255, 255}));
}

TEST(Borders, TilingCoversTheBoxAndAZeroSizePictureEnds) {
  platform::Canvas c(20, 13);
  QImage tile = solid(7, 5, 1, 2, 3);
  tile.setPixel(0, 0, qRgb(9, 9, 9));
  TilePicture(c, tile);
  EXPECT_EQ(px(c, 0, 0), (Px{9, 9, 9}));
  EXPECT_EQ(px(c, 14, 10), (Px{9, 9, 9}));  // third column, third row
  EXPECT_EQ(px(c, 19, 12), (Px{1, 2, 3}));
  platform::Canvas d(10, 10);
  TilePicture(d, QImage());               // no picture
  TilePicture(d, QImage(0, 5, QImage::Format_RGB32));  // no width
  EXPECT_EQ(px(d, 0, 0), (Px{255, 255, 255}));
}

TEST(Borders, TextureCycleAndSavedTexture) {
  // Not fixed: each change shows the next texture, 5 wraps to 1.
  TextureChoice c = NextTexture(0, 5, "Texture-003");
  EXPECT_EQ(c.BackgroundTexture, 1);
  EXPECT_EQ(c.TextureName, "Texture-001");
  EXPECT_EQ(NextTexture(0, 1, "").BackgroundTexture, 2);
  // Fixed: the saved texture whatever was shown.
  c = NextTexture(1, 2, "Texture-004");
  EXPECT_EQ(c.BackgroundTexture, 4);
  EXPECT_EQ(c.TextureName, "Texture-004");
  // A damaged saved name or a number out of range still picks 1..5.
  EXPECT_EQ(NextTexture(1, 2, "Texture-009").BackgroundTexture, 5);
  EXPECT_EQ(NextTexture(1, 2, "garbage").BackgroundTexture, 1);
  EXPECT_EQ(NextTexture(1, 2, "").TextureName, "Texture-001");
  EXPECT_EQ(NextTexture(0, -7, "").BackgroundTexture, 1);
  EXPECT_EQ(NextTexture(0, 12, "").BackgroundTexture, 1);

  // After start-up with "Texture-001" saved, the first change shows
  // texture 1 and the next one texture 2, tiled over the panel.
  AppState app = makeApp();
  app.background.BackgroundTexture = 5;
  auto tex = textures();
  platform::Canvas panel(30, 20);
  ChangeBkgd(app, panel, tex);
  EXPECT_EQ(app.background.BackgroundTexture, 1);
  EXPECT_EQ(px(panel, 29, 19), (Px{10, 20, 30}));
  ChangeBkgd(app, panel, tex);
  EXPECT_EQ(app.background.TextureName, "Texture-002");
  EXPECT_EQ(px(panel, 3, 3), (Px{20, 40, 60}));
  // Fewer pictures than textures: nothing is tiled, nothing breaks.
  app.prefs.FixedTextureOn = 1;
  app.prefs.SavedTexture = "Texture-005";
  ChangeBkgd(app, panel, std::span<const QImage>(tex.data(), 3));
  EXPECT_EQ(app.background.BackgroundTexture, 5);
  EXPECT_EQ(px(panel, 3, 3), (Px{20, 40, 60}));
}

TEST(Borders, BackgroundFramesThePanelAndTheShownSideWindows) {
  AppState app = makeApp();
  app.background.BackgroundTexture = 3;
  auto tex = textures();
  QWidget host;
  platform::PictureBox picture1(&host), nameImage(&host), nameList(&host);
  picture1.Move(0, 0, 200, 150);
  nameImage.Move(0, 0, 120, 100);
  nameList.Move(0, 0, 120, 100);
  nameList.SetBackColor(RgbColor(1, 2, 3));
  app.prefs.NamePictureShown = 1;
  app.prefs.NamesListShown = 0;
  DrawBkgd(app, picture1, &nameImage, &nameList, tex);
  EXPECT_EQ(px(picture1, 100, 75), (Px{30, 60, 90}));  // texture 3
  EXPECT_EQ(px(picture1, 100, 1), px(grey(120)));      // outer frame, 3 wide
  EXPECT_EQ(px(picture1, 100, 5), px(grey(190)));      // inner frame
  EXPECT_EQ(px(nameImage, 60, 1), px(grey(120)));
  EXPECT_EQ(px(nameImage, 60, 50), (Px{240, 240, 240}));  // no texture on a side canvas
  EXPECT_EQ(px(nameList, 60, 1), (Px{1, 2, 3}));          // hidden: not framed
  // The shown side canvas gets the rounded region with corners of 60, the
  // hidden one none.
  EXPECT_FALSE(nameImage.mask().contains(QPoint(5, 5)));
  EXPECT_TRUE(nameImage.mask().contains(QPoint(60, 50)));
  EXPECT_TRUE(nameList.mask().isEmpty());
  EXPECT_EQ(nameImage.DrawWidth(), 2);
  // The rounded region leaves the corners out.
  EXPECT_FALSE(picture1.mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(picture1.mask().contains(QPoint(100, 75)));
}
