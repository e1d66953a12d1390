/*
 * Builds a heading in layers on one canvas: a tiled background, tinted bands mixed in through
 * masks, then the title printed four times at small offsets to look raised. The order matters,
 * because the blend reads the pixels already there and the last title copy ends up on top.
 */
#include "calendar/paintkit/HeadingTitle.h"

#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/Gradients.h"

namespace jyx {

using platform::RGB;

void PaintHeadingTitle(platform::Canvas& heading, const PictureTables& pictures, int& pictureShown,
                       std::string_view title, platform::Color secondShade) {
  // A counter of 0 gives picture 1; 4 steps to 5 and wraps to 1.
  if (++pictureShown > 4) pictureShown = 1;
  TilePicture(heading, pictures.HeadingPictures[size_t(pictureShown)]);

  struct Band {
    int height;
    const QImage* mask;
    platform::Color color;
    int y;
  };
  const Band bands[3] = {
      {32, &pictures.HeadingPicture2, RGB(120, 140, 150), 10},
      {2, &pictures.HeadingPicture3, RGB(255, 255, 255), 10},
      {2, &pictures.HeadingPicture3, RGB(70, 90, 110), 40},
  };
  for (const Band& band : bands) {
    if (band.mask->isNull()) continue;
    platform::Canvas mask(322, band.height), overlay(322, band.height);
    // Black is weight 0 in BlendByMask, so wherever the mask picture does not reach, the heading
    // stays as it was.
    mask.SetBackColor(RGB(0, 0, 0));
    mask.PaintPicture(*band.mask, 0, 0);
    overlay.Line(0, 0, 322, band.height + 1, band.color, platform::LineMode::BoxFill);
    BlendByMask({&heading, 0, band.y, &overlay, 0, 0, overlay.ScaleWidth(), overlay.ScaleHeight(), &mask, 0, 0});
  }

  heading.SetFont({"Arial", 16, false});
  heading.SetFontTransparent(true);
  struct Copy {
    int x, y;
    platform::Color color;
  };
  for (const Copy& c : {Copy{19, 16, RGB(130, 130, 130)}, Copy{18, 17, secondShade}, Copy{17, 16, RGB(0, 0, 0)},
                        Copy{16, 15, RGB(255, 255, 255)}}) {
    heading.SetCurrentX(c.x);
    heading.SetCurrentY(c.y);
    heading.SetForeColor(c.color);
    heading.Print(title);
  }
  heading.Changed();
}

}  // namespace jyx
