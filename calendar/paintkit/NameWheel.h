// The small natal wheel of the person chooser's astro-data pages.
#pragma once
#include <QImage>
#include <span>

#include "calendar/paintkit/ChartWheel.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"

namespace jyx {

// The pictures of the two astro-data pages: element 1 and 2 (0 unused).
using NameWheelPictureSet = std::span<const QImage>;

// Gives the box the picture of page AstroDataShown (1 or 2) and draws the
// ten natal planets on it (DrawNameWheel1 / DrawNameWheel2); any other page
// draws nothing. Pending window events then run once.
void DrawNameWheel(AppState& app, platform::Canvas& PicWheelName1, NameWheelPictureSet NameWheelPictures,
                   Longitudes NatalPositions, int AstroDataShown);

// The planets of page 1 (black spokes from radius 18 to 88) and of page 2
// (dark grey spokes from 5 to 77), then every marker over every spoke: dots
// of radius 5 in the planet's colour outlined in RGB(50, 50, 50). The wheel
// is centred on the box it is drawn on.
void DrawNameWheel1(AppState& app, platform::Canvas& PicWheelName1, Longitudes NatalPositions);
void DrawNameWheel2(AppState& app, platform::Canvas& PicWheelName1, Longitudes NatalPositions);

}  // namespace jyx
