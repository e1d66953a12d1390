/*
 * Paints linear colour ramps as rows of filled bands, and mixes one picture into another through a
 * mask. Each ramp painter settles its pair of colours, returns at once when the size or the step
 * is below 1, and otherwise gives RunBandLoop a lambda that turns a position into one FillBand
 * rectangle. The returned run carries the colours, so a later call can take them as `given`.
 * BlendByMask stands apart: it works pixel by pixel and writes straight into the destination's
 * image.
 */
#include "calendar/paintkit/Gradients.h"

#include <array>

#include "platform/runtime/Numbers.h"

namespace jyx {

namespace {

struct ColorPair {
  Rgb from, to;
};

// Indexed directly by the class number 1..7. Entry 0 is a filler that the range test in
// DrawHorizGradient7 keeps out of use; without it every class would take its neighbour's colours.
constexpr std::array<ColorPair, 8> kClassGradients = {{
    {{0, 0, 0}, {0, 0, 0}},
    {{195, 255, 195}, {80, 200, 80}},
    {{205, 255, 205}, {100, 220, 100}},
    {{220, 255, 205}, {145, 245, 130}},
    {{250, 250, 250}, {220, 220, 220}},
    {{255, 240, 195}, {250, 195, 150}},
    {{255, 225, 200}, {250, 130, 120}},
    {{245, 225, 200}, {255, 100, 130}},
}};

}  // namespace

GradientRun DrawVertGradient1(platform::Canvas& target, const GreyRamp& ramp) {
  const Gradient colors = Gradient::Greys(ramp.GradientFromGrey, ramp.GradientToGrey);
  const int length = ramp.GradientLength(), step = ramp.GradientStep;
  // The length is the divisor of the colour ramp, and a step of 0 would keep RunBandLoop at
  // position 0 for ever.
  if (length < 1 || step < 1) return {colors};
  const int x = ramp.GradientOffsetX, y0 = ramp.GradientOffsetY + ramp.GradientStart;
  const int width = ramp.GradientWidth;
  // With greys 255 to 191 over 40 rows, position 20 gets 255 - 64 / 40 x 20 = 223.
  return RunBandLoop(colors, length, length, step,
                     [&](int pos, ColorValue c) { FillBand(target, x, y0 + pos, x + width, y0 + pos + step, c); });
}

void DrawNormalButtonFace(platform::Canvas& face) {
  GreyRamp ramp;
  ramp.GradientFromGrey = 255;
  ramp.GradientToGrey = 191;
  ramp.GradientWidth = face.ScaleWidth();
  ramp.GradientEnd = face.ScaleHeight();
  ramp.GradientStep = 1;
  DrawVertGradient1(face, ramp);
}

GradientRun DrawHorizGradX(platform::Canvas& obj, int Cn, int XD1, int YD1, int WD, int HD, int Rv, int Stp,
                           const Gradient& given) {
  Gradient colors = given;
  switch (Cn) {
    case 11: colors = {{230, 250, 250}, {185, 235, 235}}; break;
    case 12: colors = {{235, 245, 250}, {205, 220, 225}}; break;
    case 13: colors = {{230, 250, 240}, {190, 230, 220}}; break;
    case 14: colors = {{230, 250, 250}, {190, 230, 245}}; break;
    default: break;
  }
  if (WD < 1 || Stp < 1) return {colors};
  GradientRun run = RunBandLoop(Rv == 1 ? colors.Reversed() : colors, WD, WD, Stp, [&](int pos, ColorValue c) {
    if (pos < WD) FillBand(obj, XD1 + pos, YD1, XD1 + pos + Stp, YD1 + HD, c);
  });
  // The loop returns the pair it ran with, which is exchanged when Rv is 1. Putting the
  // unexchanged pair back lets a caller hand it in again with the same Rv without turning the
  // gradient round twice.
  run.colors = colors;
  return run;
}

GradientRun DrawHorizGradient7(platform::Canvas& obj, int Cn, int XD1, int YD1, float W2, int HD, int Stp,
                               const Gradient& given) {
  const Gradient colors = Cn >= 1 && Cn <= 7 ? Gradient{kClassGradients[Cn].from, kClassGradients[Cn].to} : given;
  // A W2 of 10.5 gives bound 10, but the colours still divide by 10.5, so the last band stops just
  // short of the end colour.
  const int bound = int(platform::CIntHalfEven(W2));
  if (W2 <= 0 || bound < 1 || Stp < 1) return {colors};
  return RunBandLoop(colors, double(W2), bound, Stp,
                     [&](int pos, ColorValue c) { FillBand(obj, XD1 + pos, YD1, XD1 + pos + Stp, YD1 + HD, c); });
}

GradientRun DrawBandGradient(platform::Canvas& target, int scheme, float width, int length, float left, float top,
                             int flip, int step) {
  (void)scheme;  // scheme 10 is the only one: grey 160 to white
  const Gradient colors = Gradient::Greys(160, 255);
  if (length < 1 || step < 1) return {colors};
  return RunBandLoop(colors, length, length, step, [&](int pos, ColorValue c) {
    // With length 20 and flip 1, position 0 lies at top + 20 and position 20 at top.
    double y = flip == 1 ? double(top) + length - pos : double(top) + pos;
    FillBand(target, left, y, double(left) + width, y + step, c);
  });
}

GradientRun DrawGradientBox(platform::Canvas& target, int x, int y, int width, int height, int step,
                            const Gradient& colors) {
  if (height < 1 || step < 1) return {colors};
  return RunBandLoop(colors, height, height, step,
                     [&](int pos, ColorValue c) { FillBand(target, x, y + pos, x + width, y + pos + step, c); });
}

void SplitRGB(std::int32_t color, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
  red = std::uint8_t(color & 255);
  // Red is the lowest byte: 197121 = 3 x 65536 + 2 x 256 + 1 splits into 1, 2, 3.
  green = std::uint8_t((color / 256) & 255);
  blue = std::uint8_t((color / 65536) & 255);
}

void BlendByMask(const BlendRequest& r) {
  if (!r.DestDC || !r.SourceDC || !r.MaskDC || r.BlendWidth < 1) return;
  for (int y = 1; y < r.BlendHeight; ++y) {
    for (int x = 0; x < r.BlendWidth; ++x) {
      std::uint8_t sr, sg, sb, dr, dg, db, m, unused1, unused2;
      SplitRGB(r.SourceDC->Point(r.SourceX + x, r.SourceY + y), sr, sg, sb);
      SplitRGB(r.DestDC->Point(r.DestX + x, r.DestY + y), dr, dg, db);
      SplitRGB(r.MaskDC->Point(r.MaskX + x, r.MaskY + y), m, unused1, unused2);
      auto mix = [m](int d, int s) {
        // Mask 0 keeps the destination and 255 takes the source; m = 128 with d = 100 and s = 200
        // gives 150.2, so 150.
        double v = (255.0 - m) / 255.0 * d + m / 255.0 * s;
        return int(platform::CIntHalfEven(v));
      };
      int px = r.DestX + x, py = r.DestY + y;
      QImage& img = r.DestDC->Image();
      // The image is written directly, so pixels outside the destination have to be skipped here.
      if (px < 0 || py < 0 || px >= img.width() || py >= img.height()) continue;
      img.setPixel(px, py, platform::ToQRgb(RgbColor(mix(dr, sr), mix(dg, sg), mix(db, sb))));
    }
  }
  r.DestDC->Changed();
}

}  // namespace jyx
