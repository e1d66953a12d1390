// Gradient painters: rows of filled bands, each band in one colour between a
// start and an end colour. They read and leave the shared paint parameters
// (AppState::paint): GradientPos holds the first position past the last one
// computed, PaintColor the colour of the last position computed.
//
// A length (or width) below 1 or a step below 1 paints nothing and leaves
// the parameters as they were.
#pragma once
#include <cstdint>

#include "calendar/paintkit/PaintBasics.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"

namespace jyx {

// View 1's vertical grey ramp on PaintTarget, from GradientFromGrey at row
// GradientOffsetY + GradientStart to GradientToGrey at GradientEnd, bands
// GradientWidth wide from GradientOffsetX and GradientStep high. Copies the
// greys into the shared start and end colour and writes GradientLength.
void DrawVertGradient1(AppState& app);

// The normal face of view 1's gradient buttons: the grey ramp 255 -> 191
// over the whole of PaintTarget, step 1 (sets the parameters it needs).
void DrawNormalButtonFace(AppState& app);

// Horizontal gradient on `obj` over (XD1, YD1) - (XD1 + WD, YD1 + HD) in
// bands Stp wide. Cn 0 uses the shared start and end colour as the caller
// set them; Cn 11..14 write their preset pair there first. Rv 1 runs from the
// end colour at the left to the start colour at the right. The band of
// position WD is computed but not drawn.
void DrawHorizGradX(AppState& app, platform::Canvas& obj, int Cn, int XD1, int YD1, int WD, int HD, int Rv,
                    int Stp);

// Horizontal gradient of colour class Cn (1..7) from its light start colour
// to the class colour, kept in the second gradient colour set; any other Cn
// repeats the colours left there. The loop runs to W2 rounded (a half to
// even) inclusive and divides by W2 itself.
void DrawHorizGradient7(AppState& app, platform::Canvas& obj, int Cn, int XD1, int YD1, float W2, int HD,
                        int Stp);

// Banded gradient fading to white over `length` positions. With flip 1 the
// band of position 0 lies at the bottom (top + length) and later bands are
// laid upwards, so the area runs from white at the top to the scheme's grey
// at the bottom; with flip 0 the other way round. Scheme 10 starts at grey
// 160; it is the only scheme the program has, and any other value paints
// the same.
void DrawBandGradient(AppState& app, platform::Canvas& target, int scheme, float width, int length, float left,
                      float top, int flip, int step);

// Vertical gradient of the second colour set (Gradient2From* at the top,
// Gradient2To* at the bottom) over (x, y) - (x + width, y + height) in bands
// `step` high; the band of position `height` is drawn too (the box clips it).
void DrawGradientBox(AppState& app, platform::Canvas& target, int x, int y, int width, int height, int step);

// Splits a colour value into its components (the division truncates towards
// zero, so -1, an unreadable pixel, gives 255, 0, 0).
void SplitRGB(std::int32_t color, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);

// The pictures and areas of a mask blend: destination (read and written),
// source and mask; coordinates are pixels of each picture.
struct BlendRequest {
  platform::Canvas* DestDC = nullptr;
  int DestX = 0, DestY = 0;
  platform::Canvas* SourceDC = nullptr;
  int SourceX = 0, SourceY = 0;
  int BlendWidth = 0, BlendHeight = 0;
  platform::Canvas* MaskDC = nullptr;
  int MaskX = 0, MaskY = 0;
};

// Blends the source into the destination weighted by the mask's red
// component m: result = (255 - m) / 255 x destination + m / 255 x source,
// rounded (a half to even). Rows 1 .. BlendHeight - 1 of the area are
// handled; row 0 stays as it was. The caller refreshes the destination.
void BlendByMask(const BlendRequest& request);

}  // namespace jyx
