/*
 * Paints panel borders, rounded frames and textured backgrounds. ChangeBkgd moves on to a new
 * texture number, keeps it in app.background and tiles it; DrawBkgd tiles the number already kept
 * there without advancing it, then lays the frames on top. The panel frames are built from
 * DrawRoundRect, which takes its line width from the DrawWidth set just before the call.
 */
#include "calendar/paintkit/Borders.h"

#include <algorithm>

#include "calendar/paintkit/PaintBasics.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {
constexpr double kPiRound = 3.14159;
}  // namespace

void Border3Dup(platform::Canvas& target) {
  target.SetDrawWidth(1);
  DrawBorderRing(target, 0, platform::Grey(255), platform::Grey(255), platform::Grey(80));
  DrawBorderRing(target, 1, platform::Grey(160), platform::Grey(235), platform::Grey(160));
}

// The three LineTo calls carry on from the end of the line at row 2, so they must directly follow
// it in this order: right edge down, bottom edge leftwards, left edge up.
void Scroll3Dup(platform::Canvas& target) {
  const int W = target.ScaleWidth(), H = target.ScaleHeight();
  target.Line(1, 0, W, 0, platform::Grey(190));
  target.Line(0, 0, W - 1, 0, platform::Grey(240));
  target.PSet(0, 2, platform::Grey(255));
  target.Line(0, 2, W - 1, 2, platform::Grey(255));
  target.LineTo(W - 1, H - 2, platform::Grey(0));
  target.LineTo(0, H - 2, platform::Grey(0));
  target.LineTo(0, 2, platform::Grey(255));
  target.Line(1, 3, 1, H - 3, platform::Grey(220));
  target.Line(1, H - 1, W - 1, H - 1, platform::Grey(240));
}

void DrawRoundRect(platform::Canvas& target, float x1, float y1, float x2, float y2, float r, ColorValue color) {
  target.Line(x1, y1 + r, x1, y2 - r, color);
  target.Line(x2, y1 + r, x2, y2 - r, color);
  target.Line(x1 + r, y1, x2 - r, y1, color);
  target.Line(x1 + r, y2, x2 - r, y2, color);
  // Angles are radians counted counter-clockwise from the right. The top right corner starts at
  // the full turn, not at 0, and runs through to a quarter turn.
  const double up = kPiRound / 2, left = kPiRound, down = kPiRound * 1.5, full = kPiRound * 2;
  target.Circle(x1 + r, y1 + r, r, color, up, left);
  target.Circle(x2 - r, y1 + r, r, color, full, up);
  target.Circle(x1 + r, y2 - r, r, color, left, down);
  target.Circle(x2 - r, y2 - r, r, color, down, full);
}

void TilePicture(platform::Canvas& target, const QImage& picture) {
  const int w = picture.width(), h = picture.height();
  // Besides skipping an empty picture, this keeps the loops below from stepping by 0 and never
  // ending.
  if (picture.isNull() || w < 1 || h < 1) return;
  const int width = target.ScaleWidth();
  // Tiles overhang the right and bottom edges: a picture 200 wide on a target 500 wide is painted
  // at x = 0, 200 and 400.
  for (int x = 0; x <= width; x += w)
    for (int y = 0; y <= target.ScaleHeight(); y += h) target.PaintPicture(picture, x, y);
}

std::string TextureNameOf(int texture) { return "Texture-00" + std::to_string(texture); }

TextureChoice NextTexture(int fixedTextureOn, int current, const std::string& savedTexture) {
  TextureChoice c;
  if (fixedTextureOn == 1) {
    // The last three characters carry the number: "Texture-003" gives "003" and so 3, while
    // "Texture-009" is clamped to 5. A shorter name is read whole.
    std::string tail = savedTexture.size() >= 3 ? savedTexture.substr(savedTexture.size() - 3) : savedTexture;
    c.BackgroundTexture = int(std::clamp<long long>(platform::CIntHalfEven(platform::Val(tail)), 1, 5));
  } else {
    // From 4 the next is 5; from 5 it would be 6 and wraps to 1. A current of 0 also leads to 1.
    c.BackgroundTexture = current + 1;
    if (c.BackgroundTexture > 5 || c.BackgroundTexture < 1) c.BackgroundTexture = 1;
  }
  c.TextureName = TextureNameOf(c.BackgroundTexture);
  return c;
}

namespace {
// A number without an element in the set paints nothing.
void tileTexture(const AppState& app, platform::Canvas& Picture1, TexturePictureSet pictures) {
  int n = app.background.BackgroundTexture;
  if (n >= 1 && n < int(pictures.size())) TilePicture(Picture1, pictures[size_t(n)]);
}
}  // namespace

void ChangeBkgd(AppState& app, platform::Canvas& Picture1, TexturePictureSet TexturePictures) {
  TextureChoice c = NextTexture(app.prefs.FixedTextureOn, app.background.BackgroundTexture, app.prefs.SavedTexture);
  app.background.BackgroundTexture = c.BackgroundTexture;
  app.background.TextureName = c.TextureName;
  tileTexture(app, Picture1, TexturePictures);
}

void DrawPanelFrame(platform::Canvas& target, int W, int H) { DrawPanelFrame(target, W, H - 3, H - 5, H - 6); }

void DrawPanelFrame(platform::Canvas& target, int W, double bottom1, double bottom2, double bottom3) {
  target.SetDrawWidth(3);
  DrawRoundRect(target, 1, 1, float(W - 3), float(bottom1), 28, platform::Grey(120));
  DrawRoundRect(target, 3, 3, float(W - 5), float(bottom2), 28, platform::Grey(160));
  target.SetDrawWidth(2);
  DrawRoundRect(target, 5, 5, float(W - 6), float(bottom3), 26, platform::Grey(190));
}

void DrawBkgd(AppState& app, platform::PictureBox& Picture1, platform::PictureBox* PicNameImage,
              platform::PictureBox* PicNameList, TexturePictureSet TexturePictures) {
  auto frame = [](platform::PictureBox& canvas) {
    const int H = canvas.Height(), W = canvas.Width();
    canvas.SetRoundRegion(0, 0, W, H, 60, 60);
    DrawPanelFrame(canvas, W, H);
    canvas.SetRoundRegion(0, 0, W, H, 60, 60);
  };
  // The tiles cover the whole canvas, so they must be painted before the frames.
  tileTexture(app, Picture1, TexturePictures);
  Picture1.Refresh();
  frame(Picture1);
  if (PicNameImage && app.prefs.NamePictureShown == 1) frame(*PicNameImage);
  if (PicNameList && app.prefs.NamesListShown == 1) frame(*PicNameList);
}

}  // namespace jyx
