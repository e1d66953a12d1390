/*
 * Holds a picture as rows of packed pixels and copies, converts, draws and transforms it. Create
 * is the base of all this: it sets the size, a grey colour table and zeroed pixels, after which
 * transferFrom or setPixelValue fills them in. Transfers copy colour indexes directly where both
 * tables agree, and otherwise go through packed RGB rows, which writeRgbRows stores or matches to
 * the nearest table entry. The transformations build a new cImage and read this one through hDC or
 * pixelValue. hasPicture_ guards them, since width, height and depth can outlast the pixels.
 */
#include "cImage.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>

#include "QImagePixels.h"

namespace jyx {

// For 1 and 4 bits, (w - 1) / 8 or / 2 is the index of the last byte in use; adding 4 and cutting
// to a multiple of 4 rounds the byte count up. At 1 bit, width 32 gives 3 + 4 = 7, so 4 bytes, and
// width 33 gives 4 + 4 = 8, so 8 bytes. Bit counts not listed are reckoned as 24.
long long scanLineBytes(int width, int bitCount) {
  const long long w = width;
  switch (bitCount) {
    case 1: return ((w - 1) / 8 + 4) / 4 * 4;
    case 4: return ((w - 1) / 2 + 4) / 4 * 4;
    case 8: return (w + 3) / 4 * 4;
    default: return (3 * w + 3) / 4 * 4;
  }
}

namespace {

bool isPaletteDepth(int bits) { return bits == 1 || bits == 4 || bits == 8; }

// The colour-table depth that n colours need (0: none, so 24 bits).
short depthForColours(int n) {
  if (n <= 0) return 24;
  if (n <= 2) return 1;
  if (n <= 16) return 4;
  return 8;
}

}  // namespace

cImage::cImage() = default;
cImage::~cImage() { release(); }

// Only the pixels go; the header and the colour table keep their last values.
void cImage::release() {
  bits_.clear();
  bits_.shrink_to_fit();
  hasPicture_ = false;
}

// The view points into bits_ and colourTable_ and owns nothing, so it holds only until the next
// Create or the end of this object.
PixelView cImage::hDC() const {
  PixelView v;
  if (!hasPicture_) return v;
  const int bpl = BytesPerScanLine();
  v.width = header_.width;
  v.height = header_.height;
  v.bitCount = header_.bitCount;
  // Rows are stored bottom-up: the top row is the last one.
  v.firstRow = bits_.data() + std::size_t(header_.height - 1) * bpl;
  // Negative, so that stepping down the picture steps back in memory: with 3 rows of 16 bytes the
  // top row is at offset 32 and the bottom one at 0.
  v.stride = -std::ptrdiff_t(bpl);
  if (isPaletteDepth(header_.bitCount)) {
    v.palette = colourTable_.data();
    v.paletteSize = 1 << header_.bitCount;
  }
  return v;
}

// The old picture is released before anything is checked, so a failed call leaves no picture.
bool cImage::Create(int lWidth, int lHeight, short iBitCount) {
  release();
  // No context for another depth: the old width, height and depth stay.
  if (!isPaletteDepth(iBitCount) && iBitCount != 24) return false;
  header_ = BitmapInfoHeader{};
  // The section cannot be made for an empty or oversized picture (more than
  // 2^31 - 1 bytes; compared before multiplying, as 3 x 2^31 rows of 2^31
  // lines would pass even 64 bits).
  if (lWidth <= 0 || lHeight <= 0) return false;
  const long long row = scanLineBytes(lWidth, iBitCount);
  // Dividing the limit keeps the product from overflowing. At 24 bits, 30000 x 30000 has rows of
  // 90000 bytes against a limit of 2147483647 / 30000 = 71582, and is refused.
  if (row > 0x7FFFFFFFLL / lHeight) return false;
  const long long bytes = row * lHeight;
  if (iBitCount != 24) {
    const int n = (1 << iBitCount) - 1;
    for (int i = 0; i <= n; ++i) {
      // Spreads the greys evenly from 0 to 255: 1 bit gives 0 and 255, 4 bits give steps of 17.
      const auto level = std::uint8_t(std::nearbyint(i * 255.0 / n));
      colourTable_[i] = RgbQuad{level, level, level, 0};
    }
  }
  try {
    bits_.assign(std::size_t(bytes), 0);
  } catch (const std::bad_alloc&) {
    release();
    return false;
  }
  // Filled in only once the memory is there, so a failed allocation leaves the size at 0 by 0.
  header_.width = lWidth;
  header_.height = lHeight;
  header_.bitCount = std::uint16_t(iBitCount);
  header_.sizeImage = std::uint32_t(bytes);
  hasPicture_ = true;
  return true;
}

bool cImage::CopyStdPicture(const QImage& TheStdPicture, short& iBitCount) {
  const int depth = TheStdPicture.isNull() ? 0 : TheStdPicture.depth();
  // Noted before iBitCount is overwritten with the real depth. A caller who names a depth keeps
  // Create's grey table, and the pixels are matched to it.
  const bool ownColours = iBitCount == 0;
  if (iBitCount == 0) iBitCount = short(depth > 8 ? 24 : depth);
  if (!Create(TheStdPicture.width(), TheStdPicture.height(), iBitCount)) return false;
  QImagePixels source(TheStdPicture);
  const PixelView& view = source.view();
  // The colours go in before the transfer, so that transferFrom finds equal tables and copies the
  // indexes unchanged.
  if (header_.bitCount != 24 && ownColours && view.paletteSize > 0) {
    const int n = std::min(view.paletteSize, 1 << header_.bitCount);
    std::copy(view.palette, view.palette + n, colourTable_.begin());
  }
  transferFrom(view, 0, 0);
  return true;
}

bool cImage::CopyHDC(const PixelView& lHDC, int lWidth, int lHeight, short iBitCount, int lSrcLeft, int lSrcTop) {
  const int n = std::min(lHDC.palette ? lHDC.paletteSize : 0, 256);
  // Two colours give 1 bit, 3 to 16 give 4, more give 8, and a source without a colour table gives
  // 24.
  if (iBitCount == 0) iBitCount = depthForColours(n);
  // The source may be this very picture: keep its colours until the copy.
  std::vector<RgbQuad> colours(lHDC.palette, lHDC.palette + (lHDC.palette ? n : 0));
  if (!Create(lWidth, lHeight, iBitCount)) return false;
  // Unlike CopyStdPicture, the source's colours are taken even when the caller names the depth.
  // Entries beyond them keep the grey ramp, and colours beyond this depth are dropped.
  if (header_.bitCount != 24)
    std::copy(colours.begin(), colours.begin() + std::min<int>(n, 1 << header_.bitCount), colourTable_.begin());
  transferFrom(lHDC, lSrcLeft, lSrcTop);
  return true;
}

bool cImage::CopyHDC(const QImage& lHDC, int lWidth, int lHeight, short iBitCount, int lSrcLeft, int lSrcTop) {
  QImagePixels source(lHDC);
  return CopyHDC(source.view(), lWidth, lHeight, iBitCount, lSrcLeft, lSrcTop);
}

// Pixels keep their indexes, so a picture already filled changes its look. A source with 256
// colours gives a 4-bit picture its first 16 and the result is still true; a shorter table leaves
// the remaining entries as they were.
bool cImage::CopyPalletHDC(const PixelView& lHDC) {
  const int wanted = header_.bitCount >= 1 && header_.bitCount <= 8 ? 1 << header_.bitCount : 256;
  const int read = std::min(lHDC.palette ? lHDC.paletteSize : 0, wanted);
  if (read <= 0) return false;
  // Only a colour-table picture takes colours.
  if (!hasPicture_ || !isPaletteDepth(header_.bitCount)) return false;
  std::copy(lHDC.palette, lHDC.palette + read, colourTable_.begin());
  return true;
}

// Does not check x and y, so callers must stay inside the picture. The leftmost pixel is in the
// high bits: at 1 bit, x = 10 is byte 1, shifted right by 5. At 24 bits the value has blue in its
// lowest byte, as setPixelValue expects.
std::uint32_t cImage::pixelValue(int x, int y) const {
  const std::uint8_t* r = bits_.data() + std::size_t(header_.height - 1 - y) * BytesPerScanLine();
  switch (header_.bitCount) {
    case 1: return (r[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (x & 1) ? (r[x >> 1] & 0x0F) : (r[x >> 1] >> 4);
    case 8: return r[x];
    default: return std::uint32_t(r[3 * x]) | std::uint32_t(r[3 * x + 1]) << 8 | std::uint32_t(r[3 * x + 2]) << 16;
  }
}

void cImage::setPixelValue(int x, int y, std::uint32_t v) {
  std::uint8_t* r = rowBits(y);
  switch (header_.bitCount) {
    case 1: {
      const int shift = 7 - (x & 7);
      // Below 8 bits a byte is shared by several pixels, so the neighbours' bits are masked out
      // and written back.
      r[x >> 3] = std::uint8_t((r[x >> 3] & ~(1 << shift)) | ((v & 1) << shift));
      break;
    }
    case 4:
      if (x & 1)
        r[x >> 1] = std::uint8_t((r[x >> 1] & 0xF0) | (v & 0x0F));
      else
        r[x >> 1] = std::uint8_t((r[x >> 1] & 0x0F) | ((v & 0x0F) << 4));
      break;
    case 8: r[x] = std::uint8_t(v); break;
    default:
      r[3 * x] = std::uint8_t(v);
      r[3 * x + 1] = std::uint8_t(v >> 8);
      r[3 * x + 2] = std::uint8_t(v >> 16);
      break;
  }
}

void cImage::transferFrom(const PixelView& src, int srcLeft, int srcTop) {
  if (!hasPicture_) return;
  const int w = header_.width, h = header_.height;
  if (header_.bitCount != 24 && src && isPaletteDepth(src.bitCount) && src.palette) {
    // Index for index when every colour of the source sits at the same place here.
    const int entries = 1 << header_.bitCount;
    // Index copying also keeps entries of equal colour apart, which matching would merge into the
    // lowest. Black and white at 1 bit fail the test against an 8-bit grey ramp, where entry 1 is
    // (1, 1, 1), so that pair goes through RGB and white becomes 255.
    bool same = src.paletteSize <= entries;
    for (int i = 0; same && i < src.paletteSize; ++i) {
      const RgbQuad a = src.palette[i], b = colourTable_[i];
      same = a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
    if (same) {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          setPixelValue(x, y,
                        std::uint32_t(readIndex(src, ShiftedCoordinate(srcLeft, x), ShiftedCoordinate(srcTop, y))));
      return;
    }
  }
  std::vector<std::uint8_t> rgb(std::size_t(w) * h * 3);
  for (int y = 0; y < h; ++y)
    readRgbRow(src, ShiftedCoordinate(srcTop, y), srcLeft, w, rgb.data() + std::size_t(y) * w * 3);
  writeRgbRows(rgb.data());
}

void cImage::writeRgbRows(const std::uint8_t* rgb) {
  const int w = header_.width, h = header_.height;
  if (header_.bitCount == 24) {
    for (int y = 0; y < h; ++y) {
      std::uint8_t* d = rowBits(y);
      const std::uint8_t* s = rgb + std::size_t(y) * w * 3;
      for (int x = 0; x < w; ++x, d += 3, s += 3) {
        // The packed rows are red, green, blue; the stored ones are blue, green, red.
        d[0] = s[2];
        d[1] = s[1];
        d[2] = s[0];
      }
    }
    return;
  }
  // Colour matching: the nearest entry of the colour table (the lowest
  // index among equally near ones).
  const int entries = 1 << header_.bitCount;
  // Remembers the answer for each colour met, so the search through the table runs once per
  // distinct colour and not once per pixel.
  std::unordered_map<std::uint32_t, std::uint32_t> nearest;
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* s = rgb + std::size_t(y) * w * 3;
    for (int x = 0; x < w; ++x, s += 3) {
      const std::uint32_t key = std::uint32_t(s[0]) << 16 | std::uint32_t(s[1]) << 8 | s[2];
      auto it = nearest.find(key);
      if (it == nearest.end()) {
        int best = 0;
        long bestD = -1;
        for (int i = 0; i < entries; ++i) {
          const RgbQuad& q = colourTable_[i];
          const long dr = long(s[0]) - q.red, dg = long(s[1]) - q.green, db = long(s[2]) - q.blue;
          const long d = dr * dr + dg * dg + db * db;
          if (bestD < 0 || d < bestD) {
            bestD = d;
            best = i;
          }
        }
        it = nearest.emplace(key, std::uint32_t(best)).first;
      }
      setPixelValue(x, y, it->second);
    }
  }
}

void cImage::PaintHDC(QImage& lHDC, int lDestLeft, int lDestTop, std::uint32_t eRop) const {
  if (!hasPicture_ || lHDC.isNull()) return;
  // The loop below reads and writes rows as 32-bit QRgb values, so another format is converted in
  // place and the caller's image keeps the new format.
  const QImage::Format f = lHDC.format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
    lHDC.convertTo(lHDC.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const PixelView me = hDC();
  const unsigned rop = (eRop >> 16) & 0xFF;
  // The pattern is the surface's default brush: white, all bits set.
  const std::uint32_t pat = 0xFFFFFFFFu;
  const int w = header_.width, h = header_.height;
  std::vector<std::uint8_t> rgb(std::size_t(w) * 3);
  for (int y = 0; y < h; ++y) {
    const int dy = ShiftedCoordinate(lDestTop, y);
    // Rows and columns that fall outside the target are skipped, so the picture may overlap its
    // edges or miss it.
    if (dy < 0 || dy >= lHDC.height()) continue;
    readRgbRow(me, y, 0, w, rgb.data());
    auto* line = reinterpret_cast<QRgb*>(lHDC.scanLine(dy));
    for (int x = 0; x < w; ++x) {
      const int dx = ShiftedCoordinate(lDestLeft, x);
      if (dx < 0 || dx >= lHDC.width()) continue;
      const std::uint32_t s = qRgb(rgb[3 * x], rgb[3 * x + 1], rgb[3 * x + 2]) & 0xFFFFFF;
      const std::uint32_t d = line[dx];
      std::uint32_t r = 0;
      // Bit k of the code says whether the result is 1 where pattern, source and destination bits
      // spell k. SrcInvert has 0x66, bits 1, 2, 5 and 6; with the pattern all ones only 5 and 6
      // count, giving (~s & d) | (s & ~d), an exclusive or.
      for (unsigned k = 0; k < 8; ++k) {
        if (!((rop >> k) & 1)) continue;
        const std::uint32_t p = (k & 4) ? pat : ~pat, sb = (k & 2) ? s : ~s, db = (k & 1) ? d : ~d;
        r |= p & sb & db;
      }
      // The operation covers the colour only; the top byte, alpha where the format has it, stays
      // as it was.
      line[dx] = (d & 0xFF000000u) | (r & 0x00FFFFFFu);
    }
  }
}

// With the same depth and colour table, raw pixel values mean the same in both pictures. If Create
// fails the copy comes back empty, and callers test for that.
std::unique_ptr<cImage> cImage::sameDepthCopy(int w, int h) const {
  auto out = std::make_unique<cImage>();
  if (out->Create(w, h, header_.bitCount) && isPaletteDepth(header_.bitCount)) out->CopyPalletHDC(hDC());
  return out;
}

std::unique_ptr<cImage> cImage::Greyscale() const {
  auto out = std::make_unique<cImage>();
  if (!hasPicture_) return out;
  out->Create(header_.width, header_.height, 8);
  // Create has set the grey ramp, so matching picks the grey nearest in RGB distance, which is the
  // plain mean of the three: (200, 100, 0) becomes 100.
  out->transferFrom(hDC(), 0, 0);
  return out;
}

std::unique_ptr<cImage> cImage::Resample(int lWidth, int lHeight) const {
  if (!hasPicture_) return std::make_unique<cImage>();
  auto out = sameDepthCopy(lWidth, lHeight);
  if (!out->hasPicture_) return out;
  // At equal size the indexes can be copied as they are, without averaging and matching.
  if (lWidth == header_.width && lHeight == header_.height) {
    out->transferFrom(hDC(), 0, 0);
    return out;
  }
  // Smoothing stretch: area averaging of the colours, then colour matching.
  const int w = header_.width, h = header_.height;
  std::vector<std::uint8_t> rgb(std::size_t(std::max(w, 0)) * std::max(h, 0) * 3);
  const PixelView me = hDC();
  for (int y = 0; y < h; ++y) readRgbRow(me, y, 0, w, rgb.data() + std::size_t(y) * w * 3);
  // Averaging makes colours the table may lack; below 24 bits they end at the nearest entry, so
  // the result gains no new colours.
  out->writeRgbRows(stretchRgb(rgb.data(), w, h, lWidth, lHeight).data());
  return out;
}

// Works backwards from target to source, so no target pixel is missed by rounding; one whose
// source point lies outside stays 0.
std::unique_ptr<cImage> cImage::mapCorners(int newW, int newH, const int (&pts)[6]) const {
  if (!hasPicture_) return std::make_unique<cImage>();
  auto out = sameDepthCopy(newW, newH);
  if (!out->hasPicture_) return out;
  const double W = header_.width, H = header_.height;
  // Target = P0 + (x / W) (P1 - P0) + (y / H) (P2 - P0); solved for the
  // source point under each target pixel's centre.
  const double ax = (pts[2] - pts[0]) / W, ay = (pts[3] - pts[1]) / W;
  const double bx = (pts[4] - pts[0]) / H, by = (pts[5] - pts[1]) / H;
  const double det = ax * by - bx * ay;
  for (int ty = 0; ty < newH; ++ty) {
    for (int tx = 0; tx < newW; ++tx) {
      // The half pixel aims at the centre. Mirroring a width of 3 left to right gives u = 0.5 - 3
      // = -2.5 for tx 0, so sx is 2, the last column; without it sx would be 3, outside the
      // picture.
      const double u = tx + 0.5 - pts[0], v = ty + 0.5 - pts[1];
      const int sx = int(std::floor((u * by - v * bx) / det));
      const int sy = int(std::floor((ax * v - ay * u) / det));
      if (sx < 0 || sy < 0 || sx >= header_.width || sy >= header_.height) continue;
      out->setPixelValue(tx, ty, pixelValue(sx, sy));
    }
  }
  return out;
}

std::unique_ptr<cImage> cImage::Mirror(bool Vertical) const {
  const int W = header_.width, H = header_.height;
  if (Vertical) return mapCorners(W, H, {0, H, W, H, 0, 0});
  return mapCorners(W, H, {W, 0, 0, 0, W, H});
}

// Negative angles wrap, so -90 is 270. A multiple of 360 also gives null, so the caller goes on
// using the original.
std::unique_ptr<cImage> cImage::Rotate(int Degrees) const {
  int d = Degrees % 360;
  if (d < 0) d += 360;
  const int W = header_.width, H = header_.height;
  switch (d) {
    // Quarter turns swap width and height. A 3 x 2 picture becomes 2 x 3, and its top-right pixel
    // (2, 0) lands at (0, 0).
    case 90: return mapCorners(H, W, {0, W, 0, 0, H, W});
    case 180: return mapCorners(W, H, {W, H, 0, H, W, 0});
    case 270: return mapCorners(H, W, {H, 0, H, W, 0, 0});
    default: return nullptr;
  }
}

}  // namespace jyx
