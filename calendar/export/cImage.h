// cImage: one picture held as a device-independent bitmap (rows stored
// bottom-up, each padded to a multiple of 4 bytes; 1, 4 or 8 bits with a colour
// table, or 24 bits as blue, green, red). Its hDC is a readable handle that the
// JPEG encoder samples; pictures of the window layer come in as QImage.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "PixelView.h"

class QImage;

namespace jyx {

// Raster operations of PaintHDC (the ternary operation codes of the drawing
// layer: bits 16-23 give the result for each pattern/source/destination bit).
enum RasterOp : std::uint32_t {
  SrcCopy = 0x00CC0020,
  SrcPaint = 0x00EE0086,
  SrcAnd = 0x008800C6,
  SrcInvert = 0x00660046,
  NotSrcCopy = 0x00330008,
};

// Bytes of one stored row of a picture width pixels wide at a bit count,
// worked out in 64 bits so that any width gives its true size.
long long scanLineBytes(int width, int bitCount);

class cImage {
 public:
  cImage();
  ~cImage();
  cImage(const cImage&) = delete;
  cImage& operator=(const cImage&) = delete;

  int Width() const { return header_.width; }
  int Height() const { return header_.height; }
  short BitCount() const { return header_.bitCount; }
  // The picture as a readable handle; empty (false) when there is none.
  PixelView hDC() const;
  // First byte of the stored rows (the bottom row first); null when empty.
  std::uint8_t* DIBitsPtr() { return hasPicture_ ? bits_.data() : nullptr; }
  const std::uint8_t* DIBitsPtr() const { return hasPicture_ ? bits_.data() : nullptr; }
  // 0 when there is no picture.
  int BytesPerScanLine() const { return hasPicture_ ? int(scanLineBytes(header_.width, header_.bitCount)) : 0; }

  // A new blank picture (all bits 0); false for a bit count other than 1, 4,
  // 8 or 24 (the old width, height and depth stay readable), or a size that
  // cannot be held (not above 0, or more than 2^31 - 1 bytes: the picture is
  // then 0 by 0). Every operation on an empty picture does nothing (the
  // transformations return an empty picture). Below 24 bits the colour table
  // is the grey ramp.
  bool Create(int lWidth, int lHeight, short iBitCount);
  // Copies a loaded picture. iBitCount 0 takes the picture's own depth (a
  // true-colour picture of any depth counts as 24, its alpha dropped, and a
  // colour-table picture brings its colours along) and is set to it.
  bool CopyStdPicture(const QImage& TheStdPicture, short& iBitCount);
  // Copies the lWidth x lHeight rectangle at (lSrcLeft, lSrcTop) of a picture;
  // iBitCount 0 chooses the depth from the number of the source's colours.
  bool CopyHDC(const PixelView& lHDC, int lWidth, int lHeight, short iBitCount, int lSrcLeft, int lSrcTop);
  bool CopyHDC(const QImage& lHDC, int lWidth, int lHeight, short iBitCount, int lSrcLeft, int lSrcTop);
  // Takes over the colour table of another picture (as many entries as this
  // depth holds); true when there were colours and all of them fit.
  bool CopyPalletHDC(const PixelView& lHDC);
  // Draws the whole picture into a picture of the window layer at
  // (lDestLeft, lDestTop), combining it with what is there by eRop.
  void PaintHDC(QImage& lHDC, int lDestLeft, int lDestTop, std::uint32_t eRop) const;

  // New pictures that belong to the caller; this one is left unchanged.
  std::unique_ptr<cImage> Greyscale() const;
  std::unique_ptr<cImage> Resample(int lWidth, int lHeight) const;
  std::unique_ptr<cImage> Mirror(bool Vertical) const;
  // Turned counter-clockwise by a multiple of 90 degrees; null otherwise.
  std::unique_ptr<cImage> Rotate(int Degrees) const;

 private:
  struct BitmapInfoHeader {
    std::uint32_t size = 40;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
  };

  void release();
  std::uint8_t* rowBits(int y) { return bits_.data() + std::size_t(header_.height - 1 - y) * BytesPerScanLine(); }
  std::uint32_t pixelValue(int x, int y) const;
  void setPixelValue(int x, int y, std::uint32_t v);
  // Block transfer of a plain copy from (srcLeft, srcTop) of a source into
  // this whole picture; colours that the colour table lacks go to the nearest.
  void transferFrom(const PixelView& src, int srcLeft, int srcTop);
  void writeRgbRows(const std::uint8_t* rgb);  // Width x Height packed RGB
  // PlgBlt-like copy of raw pixels: the source's top-left, top-right and
  // bottom-left corners go to the three given points of a new picture.
  std::unique_ptr<cImage> mapCorners(int newW, int newH, const int (&pts)[6]) const;
  std::unique_ptr<cImage> sameDepthCopy(int w, int h) const;

  BitmapInfoHeader header_;
  std::array<RgbQuad, 256> colourTable_{};
  std::vector<std::uint8_t> bits_;
  bool hasPicture_ = false;
};

}  // namespace jyx
