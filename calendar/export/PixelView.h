// A readable picture in memory: the handle through which the bitmap class and
// the JPEG encoder read pixels from a drawing surface (a picture of the window
// layer, or a cImage). Plain C++; the QImage side lives in QImagePixels.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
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

// origin + offset as a coordinate of a picture: a sum beyond int (a copy
// from a rectangle near the int limits) lies outside every picture and
// gives -1.
int ShiftedCoordinate(int origin, int offset);

// Scales rows of pixels from srcW x srcH to dstW x dstH by area averaging,
// one target row at a time: every target pixel is the mean of the source area
// it covers, weighted by how much of each source pixel lies inside it,
// rounded to the nearest byte (a half to the even one). Source pixels are
// step (3 or 4) bytes apart, of which the first three are scaled; target
// pixels are those three bytes, in the same order.
class AreaStretcher {
 public:
  // Points at row y of the source (valid until the next call); rows are
  // asked for in ascending order, each once.
  using RowSource = std::function<const std::uint8_t*(int y)>;
  AreaStretcher(int srcW, int srcH, int dstW, int dstH, int step, RowSource source);
  // Target row y (dstW x 3 bytes); rows are best asked for in ascending order.
  void row(int y, std::uint8_t* out);

 private:
  // One target pixel's share of the source along one axis: the source pixels
  // first .. first + count - 1 with their overlaps (in weights, from offset).
  struct Span {
    int first = 0, count = 0, offset = 0;
  };
  static void makeSpans(int srcLen, int dstLen, std::vector<Span>& spans, std::vector<std::uint32_t>& weights);
  const std::uint32_t* horizontal(int sourceRow);
  void wholeReductionRow(const Span& sp, std::uint8_t* out);

  int dstW_;
  int step_;
  RowSource source_;
  std::vector<Span> cols_, rows_;
  std::vector<std::uint32_t> colWeights_, rowWeights_;
  double area_ = 1;
  int colsUniform_ = 0;  // k when every target sums k source pixels with weight 1
  std::vector<std::uint32_t> horiz_;  // weighted sums of the cached source row
  int horizRow_ = -1;
  std::vector<double> acc_;
  int shift_ = -1;  // log2 of the area when every weight is 1 and the area a power of two
  // Whole reductions: byte sums of a span's rows, and of neighbours across.
  std::vector<std::uint16_t> rowSums_, neighbourSums_;
};

// Scales a whole packed RGB picture (rows of 3 x srcW bytes) to dstW x dstH
// as AreaStretcher does. An unchanged size copies.
std::vector<std::uint8_t> stretchRgb(const std::uint8_t* src, int srcW, int srcH, int dstW, int dstH);

}  // namespace jyx
