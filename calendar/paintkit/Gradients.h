// Gradient painters: rows of filled bands, each band in one colour between a
// start and an end colour. Each takes the box it paints and the colours it
// runs between, and returns what it leaves for a later call (GradientRun):
// its colours, the first position past the last one computed (GradientPos)
// and the colour of the last position computed (PaintColor).
//
// A length (or width) below 1 or a step below 1 paints nothing and
// computes no position.
#pragma once
#include <cstdint>

#include "calendar/paintkit/PaintBasics.h"
#include "platform/ui/Canvas.h"

namespace jyx {

// Where view 1's DrawVertGradient1 puts its grey ramp: from grey
// GradientFromGrey at row GradientOffsetY + GradientStart to grey
// GradientToGrey at GradientEnd, bands GradientWidth wide from
// GradientOffsetX and GradientStep high.
struct GreyRamp {
  int GradientFromGrey = 255;
  int GradientToGrey = 191;
  int GradientOffsetX = 0;
  int GradientOffsetY = 0;
  int GradientWidth = 0;
  int GradientStart = 0;
  int GradientEnd = 0;
  int GradientStep = 1;
  // The rows the colour runs over.
  int GradientLength() const { return GradientEnd - GradientStart; }
};

// View 1's vertical grey ramp on `target`; the band of position
// GradientLength is drawn too.
GradientRun DrawVertGradient1(platform::Canvas& target, const GreyRamp& ramp);

// The normal face of view 1's gradient buttons: the grey ramp 255 -> 191
// over the whole of the face, step 1.
void DrawNormalButtonFace(platform::Canvas& face);

// Horizontal gradient on `obj` over (XD1, YD1) - (XD1 + WD, YD1 + HD) in
// bands Stp wide. Cn 11..14 paint their preset pair; Cn 0 (and any Cn
// without a preset) paints `given`, the colours the caller chose. Rv 1 runs
// from the end colour at the left to the start colour at the right; the
// colours returned are the pair itself, not exchanged. The band of position
// WD is computed but not drawn.
GradientRun DrawHorizGradX(platform::Canvas& obj, int Cn, int XD1, int YD1, int WD, int HD, int Rv, int Stp,
                           const Gradient& given = {});

// Horizontal gradient of colour class Cn (1..7) from its light start colour
// to the class colour; any other Cn paints `given` (a caller repeats the
// colours of an earlier call by handing its run's colours). The loop runs
// to W2 rounded (a half to even) inclusive and divides by W2 itself.
GradientRun DrawHorizGradient7(platform::Canvas& obj, int Cn, int XD1, int YD1, float W2, int HD, int Stp,
                               const Gradient& given = {});

// Banded gradient fading to white over `length` positions. With flip 1 the
// band of position 0 lies at the bottom (top + length) and later bands are
// laid upwards, so the area runs from white at the top to the scheme's grey
// at the bottom; with flip 0 the other way round. Scheme 10 starts at grey
// 160; it is the only scheme the program has, and any other value paints
// the same.
GradientRun DrawBandGradient(platform::Canvas& target, int scheme, float width, int length, float left, float top,
                             int flip, int step);

// Vertical gradient from colors.from at the top to colors.to at the bottom
// over (x, y) - (x + width, y + height) in bands `step` high; the band of
// position `height` is drawn too (the box clips it).
GradientRun DrawGradientBox(platform::Canvas& target, int x, int y, int width, int height, int step,
                            const Gradient& colors);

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
