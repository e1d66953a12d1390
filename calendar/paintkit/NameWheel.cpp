/*
 * Draws ten planets over a page's picture, first as spokes between two radii and then as coloured
 * dots. DrawNameWheel sets the picture before anything is drawn on it, and the two page routines
 * differ only in the radii and the spoke colour they pass to drawPlanets.
 */
#include "calendar/paintkit/NameWheel.h"

#include "calendar/paintkit/WheelGeometry.h"
#include "platform/ui/Waits.h"

namespace jyx {

namespace {

void drawPlanets(AppState& app, platform::Canvas& box, Longitudes natal, int spokeFrom, int spokeTo,
                 ColorValue spokeColor) {
  const WheelPoint c = NameWheelCenter(box.ScaleWidth(), box.ScaleHeight());
  // A position the list does not hold counts as longitude 0, so a short list is never read past
  // its end.
  auto longitude = [&](int p) { return size_t(p) < natal.size() ? natal[size_t(p)] : 0.0f; };
  for (int p = 1; p <= 10; ++p) {
    WheelPoint a = PointOnWheel(c.x, c.y, longitude(p), spokeFrom);
    WheelPoint b = PointOnWheel(c.x, c.y, longitude(p), spokeTo);
    box.Line(a.x, a.y, b.x, b.y, spokeColor);
  }
  // Written to the shared wheel state, where the 5 remains after the call.
  app.wheel.GlyphRadius = 5;
  box.SetFillStyle(platform::FillStyle::Solid);
  for (int p = 1; p <= 10; ++p) {
    WheelPoint m = PointOnWheel(c.x, c.y, longitude(p), NatalMarkerRadius(p));
    box.SetFillColor(app.colors.CategoryColors[size_t(p)]);
    box.Circle(m.x, m.y, app.wheel.GlyphRadius, RgbColor(50, 50, 50));
  }
  box.SetFillStyle(platform::FillStyle::Transparent);
}

}  // namespace

void DrawNameWheel1(AppState& app, platform::Canvas& box, Longitudes natal) {
  drawPlanets(app, box, natal, 18, 88, RgbColor(0, 0, 0));
}

void DrawNameWheel2(AppState& app, platform::Canvas& box, Longitudes natal) {
  drawPlanets(app, box, natal, 5, 77, RgbColor(50, 50, 50));
}

void DrawNameWheel(AppState& app, platform::Canvas& box, NameWheelPictureSet pictures, Longitudes natal,
                   int AstroDataShown) {
  if (AstroDataShown == 1 || AstroDataShown == 2) {
    const size_t page = size_t(AstroDataShown);
    box.SetPicture(page < pictures.size() ? pictures[page] : QImage());
    if (AstroDataShown == 1)
      DrawNameWheel1(app, box, natal);
    else
      DrawNameWheel2(app, box, natal);
  }
  // Reached for every page, drawn or not; event handlers may run here before the caller continues.
  platform::DoEvents();
}

}  // namespace jyx
