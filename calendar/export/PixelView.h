// A readable picture in memory: the handle through which the bitmap class and
// the JPEG encoder read pixels from a drawing surface (a picture of the window
// layer, or a cImage). Plain C++; the QImage side lives in QImagePixels.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace jyx {

// One colour-table entry as device-independent bitmaps store it.
struct RgbQuad {
  std::uint8_t blue = 0, green = 0, red = 0, reserved = 0;
  bool operator==(const RgbQuad&) const = default;
};

// A view of width x height pixels. Rows may be stored top-down (stride > 0)
// or bottom-up (stride < 0); firstRow always points at the top row.
struct PixelView {
  int width = 0;
  int height = 0;
  // 1, 4, 8 (colour-table indices, the leftmost pixel in the highest bits),
  // 24 (blue, green, red) or 32 (blue, green, red, unused).
  int bitCount = 0;
  const std::uint8_t* firstRow = nullptr;
  std::ptrdiff_t stride = 0;
  const RgbQuad* palette = nullptr;  // bitCount <= 8
  int paletteSize = 0;

  // An empty handle (no picture) reads as false.
  explicit operator bool() const { return firstRow != nullptr && width > 0 && height > 0; }
  const std::uint8_t* row(int y) const { return firstRow + stride * y; }
};

// Reads count pixels of row y from column x0 on as red, green, blue bytes
// (3 x count bytes). Pixels outside the picture, and every pixel of an empty
// handle, read black, as a block transfer from outside a surface does.
void readRgbRow(const PixelView& view, int y, int x0, int count, std::uint8_t* rgb);

// Colour-table index of pixel (x, y) of a 1, 4 or 8-bit view (0 outside).
int readIndex(const PixelView& view, int x, int y);

// Scales a packed RGB picture (3 bytes a pixel, rows of 3 x srcW bytes) to
// dstW x dstH by area averaging: every target pixel is the mean of the source
// area it covers, weighted by how much of each source pixel lies inside it,
// rounded to the nearest byte. An unchanged size copies.
std::vector<std::uint8_t> stretchRgb(const std::uint8_t* src, int srcW, int srcH, int dstW, int dstH);

}  // namespace jyx
