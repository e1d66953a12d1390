// Frames and backgrounds: raised 3-D borders, the scroll thumb's
// face, rounded rectangles, tiled pictures and view 1's textured background
// with its nested rounded frames.
#pragma once
#include <QImage>
#include <span>
#include <string>

#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

// Raised two-line border around the whole box (light top and left, dark
// bottom and right). Sets the box's DrawWidth to 1.
void Border3Dup(platform::Canvas& target);
// Raised face of a scroll thumb (rows 1 and the inside keep the back colour).
void Scroll3Dup(platform::Canvas& target);

// Rectangle with quarter-circle corners of radius r in `color`, lines as
// wide as the target's DrawWidth.
void DrawRoundRect(platform::Canvas& target, float x1, float y1, float x2, float y2, float radius,
                   ColorValue color);

// The three nested rounded frames of a panel W x H (the calendar's, the
// chooser's, the side windows'): width 3 grey 120 from (1, 1) to (W - 3,
// H - 3) radius 28; width 3 grey 160 inset 3/5 radius 28; width 2 grey 190
// from (5, 5) to (W - 6, H - 6) radius 26. DrawWidth is left at 2.
void DrawPanelFrame(platform::Canvas& target, int W, int H);
// The same frames with their bottoms at rows of their own (a window rolled
// part way: the birth-data window scales them with its height).
void DrawPanelFrame(platform::Canvas& target, int W, double bottom1, double bottom2, double bottom3);

// Tiles the picture over the target, column by column from the left, each
// column from the top, at its natural size. A picture without size paints
// nothing.
void TilePicture(platform::Canvas& target, const QImage& picture);

// "Texture-00" followed by the texture number.
std::string TextureNameOf(int texture);

// The texture the next background change shows: with the texture not fixed
// the one after `current` (1..5, then 1 again); with it fixed the number at
// the end of `savedTexture`. A number outside 1..5 (a damaged saved name)
// is clamped to 1..5.
struct TextureChoice {
  int BackgroundTexture = 1;
  std::string TextureName;
};
TextureChoice NextTexture(int fixedTextureOn, int current, const std::string& savedTexture);

// The background textures: element n (1..5) is texture n, element 0 unused.
using TexturePictureSet = std::span<const QImage>;

// Chooses view 1's texture (NextTexture with the preferences) and tiles it
// over Picture1.
void ChangeBkgd(AppState& app, platform::Canvas& Picture1, TexturePictureSet TexturePictures);

// View 1's background: the texture tiled over Picture1, then on Picture1
// and on the side windows' canvases (when given and switched on in the
// preferences) a rounded region with corners of 60 and three nested rounded
// frames.
void DrawBkgd(AppState& app, platform::PictureBox& Picture1, platform::PictureBox* PicNameImage,
              platform::PictureBox* PicNameList, TexturePictureSet TexturePictures);

}  // namespace jyx
