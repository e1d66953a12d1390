// The heading box of the person chooser and the birth-data window: one of
// four star backgrounds in turn, three tinted bands blended in through the
// title masks, and the window's title embossed on top.
#pragma once
#include <string_view>

#include "calendar/startup/PictureTables.h"
#include "platform/ui/Canvas.h"

namespace jyx {

// Moves `pictureShown` (HeadingTitleFlag) on to the next background, 1..4 in
// turn, and paints the heading: the background tiled over the box; bands
// 322 wide of RGB(120,140,150) (32 rows at row 10, through HeadingPicture2),
// white (2 rows at row 10) and RGB(70,90,110) (2 rows at row 40, both
// through HeadingPicture3), each blended where its mask is light (a mask
// not loaded leaves its band out); then the title in Arial 16 at (19, 16)
// in grey 130, at (18, 17) in `secondShade`, at (17, 16) in black and at
// (16, 15) in white. The caller refreshes the box.
void PaintHeadingTitle(platform::Canvas& heading, const PictureTables& pictures, int& pictureShown,
                       std::string_view title, platform::Color secondShade);

}  // namespace jyx
