/*
 * Checks in-memory pictures of 1, 4, 8 and 24 bits a pixel: their row layout, colour tables,
 * copies, turns, scaling and painting. A test typically fills a cImage through Create,
 * CopyStdPicture or CopyHDC, then reads it back through the view from hDC() or straight from the
 * stored bytes at DIBitsPtr(). The two helpers read through the view with the top row as y 0,
 * while the stored bytes begin with the bottom row, so tests that touch bytes flip y themselves.
 * Operations that make a new picture hand back a std::unique_ptr and are compared with their
 * source. The last test leaves cImage aside and holds the area averaging to an exact integer
 * computation.
 */
#include "calendar/export/cImage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <random>

using namespace jyx;

namespace {

// The colour of pixel (x, y) of a picture as 0xRRGGBB.
std::uint32_t rgbAt(const cImage& img, int x, int y) {
  std::uint8_t p[3];
  // The row comes before the column in this call, and the 1 is the number of pixels. The bytes
  // arrive red first, the reverse of the stored order.
  readRgbRow(img.hDC(), y, x, 1, p);
  return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
}

// The raw colour-table index, for the depths that have a table; at 24 bits the tests compare
// colours instead.
int indexAt(const cImage& img, int x, int y) { return readIndex(img.hDC(), x, y); }

}  // namespace

TEST(CImage, ScanLineBytes) {
  struct Case {
    short bits;
    int width, bytes;
  };
  // Rows are padded to a multiple of 4 bytes. At 1 bit, 32 pixels fill 4 bytes exactly and the
  // 33rd opens another 4; at 24 bits, 5 pixels need 15 bytes and take 16.
  const Case cases[] = {{1, 1, 4},  {1, 32, 4}, {1, 33, 8},  {4, 1, 4},  {4, 8, 4},   {4, 9, 8},
                        {8, 1, 4},  {8, 5, 8},  {24, 1, 4},  {24, 3, 12}, {24, 5, 16}, {24, 4, 12}};
  for (const Case& c : cases) {
    cImage img;
    ASSERT_TRUE(img.Create(c.width, 2, c.bits));
    EXPECT_EQ(img.BytesPerScanLine(), c.bytes) << c.bits << " bits, " << c.width << " wide";
  }
}

TEST(CImage, CreateAcceptsOnlyTheFourDepths) {
  cImage img;
  ASSERT_TRUE(img.Create(5, 4, 24));
  EXPECT_TRUE(img.hDC());
  EXPECT_NE(img.DIBitsPtr(), nullptr);
  // The image is not made again inside the loop, so from the second depth on the refusal meets an
  // already empty picture and must still leave 5 and 24 readable.
  for (short bits : {2, 16, 32, 0}) {
    EXPECT_FALSE(img.Create(7, 3, bits)) << bits;
    EXPECT_FALSE(img.hDC());
    EXPECT_EQ(img.DIBitsPtr(), nullptr);
    // The old size and depth stay readable.
    EXPECT_EQ(img.Width(), 5);
    EXPECT_EQ(img.BitCount(), 24);
  }
  EXPECT_FALSE(img.Create(0, 3, 8));
  EXPECT_FALSE(img.hDC());

  // Colour tables start as grey ramps.
  ASSERT_TRUE(img.Create(3, 3, 4));
  const PixelView v = img.hDC();
  ASSERT_EQ(v.paletteSize, 16);
  // Sixteen greys cover the full range in steps of 17, since 17 x 15 = 255. At 1 bit the same ramp
  // has only its ends, 0 and 255.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(v.palette[i], (RgbQuad{std::uint8_t(17 * i), std::uint8_t(17 * i), std::uint8_t(17 * i), 0}));
  ASSERT_TRUE(img.Create(3, 3, 1));
  EXPECT_EQ(img.hDC().palette[1], (RgbQuad{255, 255, 255, 0}));
  ASSERT_TRUE(img.Create(3, 3, 8));
  EXPECT_EQ(img.hDC().palette[200], (RgbQuad{200, 200, 200, 0}));
}

TEST(CImage, RowsAreStoredBottomUp) {
  QImage q(2, 2, QImage::Format_RGB32);
  q.setPixel(0, 0, qRgb(10, 20, 30));
  q.setPixel(1, 0, qRgb(40, 50, 60));
  q.setPixel(0, 1, qRgb(70, 80, 90));
  q.setPixel(1, 1, qRgb(1, 2, 3));
  cImage img;
  // The depth goes in and out: 0 lets CopyStdPicture choose and it writes back what it chose,
  // while another value asks for that depth.
  short bits = 0;
  ASSERT_TRUE(img.CopyStdPicture(q, bits));
  const std::uint8_t* p = img.DIBitsPtr();
  // First stored row is the bottom one, blue, green, red.
  EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3], p[4], p[5]}), (std::vector<int>{90, 80, 70, 3, 2, 1}));
  // Two 24-bit pixels take 6 bytes and the row is padded to 8, so the top row starts at byte 8,
  // not 6.
  const std::uint8_t* top = p + img.BytesPerScanLine();
  EXPECT_EQ((std::vector<int>{top[0], top[1], top[2]}), (std::vector<int>{30, 20, 10}));
}

TEST(CImage, CopyStdPictureDepthChoice) {
  struct Case {
    QImage::Format format;
    short expected;
  };
  // True-colour pictures of any depth are held at 24 bits (alpha dropped);
  // colour-table pictures keep their depth.
  const Case cases[] = {{QImage::Format_RGB16, 24},       {QImage::Format_RGB888, 24}, {QImage::Format_RGB32, 24},
                        {QImage::Format_ARGB32, 24},      {QImage::Format_RGBA64, 24}, {QImage::Format_Indexed8, 8},
                        {QImage::Format_Mono, 1}};
  for (const Case& c : cases) {
    QImage q(6, 5, c.format);
    if (c.format == QImage::Format_Indexed8) {
      // Only five of the 256 possible entries are set, so index 5 is the first one that must still
      // hold its grey.
      q.setColorTable({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9), qRgb(200, 100, 50)});
      q.fill(4);
      q.setPixel(2, 3, 1);
    } else if (c.format == QImage::Format_Mono) {
      q.setColorTable({qRgb(0, 0, 128), qRgb(255, 255, 0)});
      q.fill(0);
      q.setPixel(5, 4, 1);
    } else {
      // The alpha of 60 must be dropped, not blended in: the background is expected back as plain
      // (200, 100, 50), which is 0xC86432.
      const bool alpha = q.hasAlphaChannel();
      q.fill(QColor(200, 100, 50, alpha ? 60 : 255));
      q.setPixelColor(2, 3, QColor(0, 255, 0, 255));
    }
    cImage img;
    short bits = 0;
    ASSERT_TRUE(img.CopyStdPicture(q, bits)) << c.format;
    EXPECT_EQ(bits, c.expected) << c.format;
    EXPECT_EQ(img.BitCount(), c.expected);
    EXPECT_EQ(img.Width(), 6);
    EXPECT_EQ(img.Height(), 5);
    // Mono has its own colours, so it is checked here and skips the shared background and green
    // pixel checks below.
    if (c.format == QImage::Format_Mono) {
      EXPECT_EQ(indexAt(img, 5, 4), 1);
      EXPECT_EQ(rgbAt(img, 0, 0), 0x000080u);
      EXPECT_EQ(rgbAt(img, 5, 4), 0xFFFF00u);
      continue;
    }
    if (c.format == QImage::Format_Indexed8) {
      EXPECT_EQ(indexAt(img, 0, 0), 4);
      EXPECT_EQ(indexAt(img, 2, 3), 1);
      // Entries beyond the picture's colours keep the grey ramp.
      EXPECT_EQ(img.hDC().palette[5], (RgbQuad{5, 5, 5, 0}));
    }
    const std::uint32_t bg = rgbAt(img, 0, 0);
    // Red has 5 bits in this format, so 200 cannot come back exactly. The pure green pixel below
    // still can, because 0 and full intensity survive the reduction.
    if (c.format == QImage::Format_RGB16) {
      EXPECT_NEAR(int(bg >> 16), 200, 8);
    } else {
      EXPECT_EQ(bg, 0xC86432u) << c.format;
    }
    EXPECT_EQ(rgbAt(img, 2, 3), 0x00FF00u) << c.format;
  }

  // A given depth holds the picture at that depth: colours go to the nearest
  // grey of the ramp.
  QImage q(2, 1, QImage::Format_RGB32);
  q.setPixel(0, 0, qRgb(30, 30, 30));
  q.setPixel(1, 0, qRgb(250, 240, 250));
  cImage img;
  // With one bit the ramp is black and white alone: 30 is nearer to 0, and (250, 240, 250) is
  // nearer to 255.
  short bits = 1;
  ASSERT_TRUE(img.CopyStdPicture(q, bits));
  EXPECT_EQ(img.BitCount(), 1);
  EXPECT_EQ(indexAt(img, 0, 0), 0);
  EXPECT_EQ(indexAt(img, 1, 0), 1);

  // No picture: false and empty.
  bits = 0;
  EXPECT_FALSE(img.CopyStdPicture(QImage(), bits));
  EXPECT_FALSE(img.hDC());
}

TEST(CImage, CopyHdcDepthFromTheSourceColours) {
  struct Case {
    int colours;
    short expected;
  };
  // A count of 0 stands for a source without a colour table. Otherwise the smallest depth that
  // holds the count is expected: 3 colours already need 4 bits, as there is no 2-bit depth, and 17
  // need 8.
  for (const Case& c : {Case{0, 24}, Case{2, 1}, Case{3, 4}, Case{16, 4}, Case{17, 8}, Case{256, 8}}) {
    QImage q(4, 3, c.colours ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (c.colours) {
      QList<QRgb> table;
      for (int i = 0; i < c.colours; ++i) table.push_back(qRgb(i, 255 - i, 7));
      q.setColorTable(table);
      q.fill(0);
      // The last entry is the one lost if the depth comes out too small. With 17 colours it is
      // index 16, colour (16, 239, 7), which the expected value below spells out as 256 - 17 = 239
      // for green.
      q.setPixel(3, 2, uint(c.colours - 1));
    } else {
      q.fill(qRgb(1, 2, 3));
      q.setPixel(3, 2, qRgb(9, 8, 7));
    }
    cImage img;
    // The arguments after the source are width, height, depth (0 to choose), then the left and top
    // of the rectangle in the source.
    ASSERT_TRUE(img.CopyHDC(q, 3, 2, 0, 1, 1)) << c.colours;
    EXPECT_EQ(img.BitCount(), c.expected) << c.colours;
    EXPECT_EQ(img.Width(), 3);
    // The source's (3, 2) lands at (2, 1), colour intact.
    const std::uint32_t want = c.colours ? (std::uint32_t(c.colours - 1) << 16 | std::uint32_t(256 - c.colours) << 8 | 7) : 0x090807u;
    EXPECT_EQ(rgbAt(img, 2, 1), want) << c.colours;
  }
  // Copying from another image's handle.
  cImage src, dst;
  ASSERT_TRUE(src.Create(4, 4, 8));
  // Byte 0 belongs to the bottom row, so in a picture 4 high it reads back at y = 3.
  src.DIBitsPtr()[0] = 77;  // bottom-left pixel
  ASSERT_TRUE(dst.CopyHDC(src.hDC(), 4, 4, 0, 0, 0));
  EXPECT_EQ(dst.BitCount(), 8);
  EXPECT_EQ(indexAt(dst, 0, 3), 77);
  // Outside the source reads black.
  ASSERT_TRUE(dst.CopyHDC(src.hDC(), 2, 2, 24, 3, 3));
  // The rectangle starts at the source's last pixel (3, 3), so target (1, 1) would come from (4,
  // 4), one past the edge on both axes. The copy still succeeds.
  EXPECT_EQ(rgbAt(dst, 1, 1), 0u);
}

TEST(CImage, CopyPalletHdc) {
  QImage q(2, 2, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 16; ++i) table.push_back(qRgb(i * 10, 0, 0));
  q.setColorTable(table);
  q.fill(0);
  cImage source;
  ASSERT_TRUE(source.CopyHDC(q, 2, 2, 0, 0, 0));  // 4 bits
  cImage img;
  ASSERT_TRUE(img.Create(3, 3, 8));
  // The source has 16 entries and this picture 256: the first 16 are replaced and entry 16 keeps
  // its grey. The copy is refused when the receiving picture has no table (24 bits) or the view is
  // empty.
  EXPECT_TRUE(img.CopyPalletHDC(source.hDC()));
  EXPECT_EQ(img.hDC().palette[15], (RgbQuad{0, 0, 150, 0}));
  EXPECT_EQ(img.hDC().palette[16], (RgbQuad{16, 16, 16, 0}));
  ASSERT_TRUE(img.Create(3, 3, 24));
  EXPECT_FALSE(img.CopyPalletHDC(source.hDC()));
  ASSERT_TRUE(img.Create(3, 3, 8));
  EXPECT_FALSE(img.CopyPalletHDC(PixelView{}));
}

// Every pixel of the turned or mirrored copy against the corner tables, at
// each depth (packed bits included).
TEST(CImage, RotateAndMirrorCornerTables) {
  // Unequal sides expose a turn that forgets to swap width and height. Five pixels also end
  // partway through a byte at 1 and 4 bits, so the packed rows are not whole bytes.
  const int W = 5, H = 3;
  struct Case {
    const char* what;
    std::function<std::unique_ptr<cImage>(const cImage&)> op;
    bool swapped;
    std::function<std::pair<int, int>(int, int)> source;  // target (x, y) -> source pixel
  };
  // Rotate(90) turns counter-clockwise: target (0, 0) comes from source (4, 0), the top right
  // corner. Angles wrap round a full turn, so 450 matches 90 and -90 matches 270.
  const std::vector<Case> cases = {
      {"mirror vertical", [](const cImage& i) { return i.Mirror(true); }, false, [](int x, int y) { return std::pair{x, H - 1 - y}; }},
      {"mirror horizontal", [](const cImage& i) { return i.Mirror(false); }, false, [](int x, int y) { return std::pair{W - 1 - x, y}; }},
      {"rotate 90", [](const cImage& i) { return i.Rotate(90); }, true, [](int x, int y) { return std::pair{W - 1 - y, x}; }},
      {"rotate 450", [](const cImage& i) { return i.Rotate(450); }, true, [](int x, int y) { return std::pair{W - 1 - y, x}; }},
      {"rotate 180", [](const cImage& i) { return i.Rotate(180); }, false, [](int x, int y) { return std::pair{W - 1 - x, H - 1 - y}; }},
      {"rotate 270", [](const cImage& i) { return i.Rotate(270); }, true, [](int x, int y) { return std::pair{y, H - 1 - x}; }},
      {"rotate -90", [](const cImage& i) { return i.Rotate(-90); }, true, [](int x, int y) { return std::pair{y, H - 1 - x}; }},
  };
  for (short bits : {1, 4, 8, 24}) {
    // Each pixel a different value (as far as the depth allows).
    QImage q(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) q.setPixel(x, y, qRgb(x * 40, y * 80, (x * 3 + y) * 15));
    cImage img;
    ASSERT_TRUE(img.Create(W, H, bits));
    if (bits == 24) {
      ASSERT_TRUE(img.CopyHDC(q, W, H, 24, 0, 0));
    } else {
      // Fill indices directly so every pixel is told apart by its index.
      const int levels = 1 << bits;
      for (int y = 0; y < H; ++y) {
        // Bytes are written directly here, so y is flipped to reach the stored row: the top row, y
        // = 0, is the third one in memory.
        std::uint8_t* row = img.DIBitsPtr() + std::size_t(H - 1 - y) * img.BytesPerScanLine();
        for (int x = 0; x < W; ++x) {
          // The 15 pixels get indices 0 to 14, all different at 4 and 8 bits. At 1 bit they
          // alternate between 0 and 1.
          const int v = (y * W + x) % levels;
          if (bits == 8) row[x] = std::uint8_t(v);
          // The left pixel of a pair sits in the high half of the byte. Both packed depths OR
          // their bits in, which relies on Create having zeroed the rows.
          if (bits == 4) row[x / 2] |= std::uint8_t(x % 2 ? v : v << 4);
          // The leftmost pixel is the highest bit: x = 0 shifts by 7, x = 4 by 3.
          if (bits == 1) row[x / 8] |= std::uint8_t(v << (7 - x % 8));
        }
      }
    }
    for (const Case& c : cases) {
      std::unique_ptr<cImage> out = c.op(img);
      ASSERT_TRUE(out) << c.what;
      EXPECT_EQ(out->BitCount(), bits);
      ASSERT_EQ(out->Width(), c.swapped ? H : W) << c.what;
      ASSERT_EQ(out->Height(), c.swapped ? W : H) << c.what;
      for (int y = 0; y < out->Height(); ++y)
        for (int x = 0; x < out->Width(); ++x) {
          auto [sx, sy] = c.source(x, y);
          EXPECT_EQ(rgbAt(*out, x, y), rgbAt(img, sx, sy)) << c.what << " " << bits << " bits at " << x << "," << y;
          if (bits < 24) {
            EXPECT_EQ(indexAt(*out, x, y), indexAt(img, sx, sy)) << c.what;
          }
        }
    }
    // An angle that is no quarter turn, and no turn at all, give a null pointer rather than a
    // copy, so callers must test the result. An empty picture turned by 90 gives an empty picture
    // instead, as checked further down.
    EXPECT_EQ(img.Rotate(45), nullptr);
    EXPECT_EQ(img.Rotate(0), nullptr);
  }
}

TEST(CImage, GreyscaleResampleAndPaint) {
  QImage q(4, 2, QImage::Format_RGB32);
  q.fill(qRgb(0, 0, 0));
  q.setPixel(0, 0, qRgb(200, 100, 0));
  q.setPixel(1, 0, qRgb(100, 100, 100));
  q.setPixel(0, 1, qRgb(0, 100, 0));
  q.setPixel(1, 1, qRgb(100, 0, 100));
  cImage img;
  short bits = 0;
  ASSERT_TRUE(img.CopyStdPicture(q, bits));

  std::unique_ptr<cImage> grey = img.Greyscale();
  ASSERT_TRUE(grey->hDC());
  EXPECT_EQ(grey->BitCount(), 8);
  EXPECT_EQ(indexAt(*grey, 1, 0), 100);
  // The nearest grey by colour distance is the plain mean, (200 + 100 + 0) / 3 = 100. Luminance
  // weights would give 59.8 + 58.7 = 118.5.
  EXPECT_EQ(indexAt(*grey, 0, 0), 100);  // the grey nearest to (200, 100, 0)
  EXPECT_EQ(indexAt(*grey, 3, 1), 0);

  // Halving averages each 2 x 2 area.
  std::unique_ptr<cImage> half = img.Resample(2, 1);
  ASSERT_EQ(half->Width(), 2);
  EXPECT_EQ(half->BitCount(), 24);
  // Red is (200 + 100 + 0 + 100) / 4 = 100, green (100 + 100 + 100 + 0) / 4 = 75 and blue (0 + 100
  // + 0 + 100) / 4 = 50. The right half is all black.
  EXPECT_EQ(rgbAt(*half, 0, 0), 0x644B32u);  // (100, 75, 50)
  EXPECT_EQ(rgbAt(*half, 1, 0), 0u);
  std::unique_ptr<cImage> same = img.Resample(4, 2);
  EXPECT_EQ(rgbAt(*same, 1, 1), 0x640064u);

  QImage target(6, 4, QImage::Format_RGB32);
  target.fill(qRgb(255, 0, 255));
  img.PaintHDC(target, 2, 2, SrcCopy);
  EXPECT_EQ(target.pixel(2, 2), qRgb(200, 100, 0));
  EXPECT_EQ(target.pixel(3, 3), qRgb(100, 0, 100));
  EXPECT_EQ(target.pixel(1, 2), qRgb(255, 0, 255));
  img.PaintHDC(target, 2, 2, SrcInvert);  // xor twice gives the background
  // The SrcCopy above already put the picture's own colour at this pixel, so xor with the same
  // value clears each channel, 200 ^ 200 = 0.
  EXPECT_EQ(target.pixel(2, 2), qRgb(0, 0, 0));
  img.PaintHDC(target, 0, 0, SrcPaint);
  // The corner still has its magenta background, as both earlier paints began at (2, 2). Or-ing
  // (200, 100, 0) into (255, 0, 255) gives (255, 100, 255).
  EXPECT_EQ(target.pixel(0, 0), qRgb(200 | 255, 100, 255));
}

// Sizes a picture cannot hold: the row size is worked out in 64 bits, a
// refused Create leaves an empty 0 by 0 picture, and every operation on an
// empty picture does nothing (no stale size, no read past the rows).
TEST(CImage, SizesNoPictureHolds) {
  struct Case { int width, height; short bits; long long rowBytes; bool made; };
  // The row sizes follow (width x bits + 31) / 32 x 4 with division towards zero, also for
  // negative widths: -5 at 8 bits is -40 + 31 = -9, and -9 / 32 is 0.
  const Case cases[] = {
      {1431655766, 1, 24, 4294967300LL, false},  // 3 w + 3 wraps to 4 bytes in 32 bits
      {2147483647, 1, 24, 6442450944LL, false},
      {2147483647, 1, 1, 268435456LL, true},     // 256 MB: held
      {2147483647, 2147483647, 8, 2147483648LL, false},
      {2147483647, 2147483647, 24, 6442450944LL, false},  // rows x lines pass even 64 bits
      {715827882, 1, 24, 2147483648LL, false},   // one row just past 2^31 - 1 bytes
      {4, 536870912, 24, 12, false},             // 12 x 2^29 bytes
      {0, 5, 24, 0, false},
      {5, 0, 24, 16, false},
      {-5, 5, 8, 0, false},
      {5, -1, 4, 4, false},
      {-2147483647 - 1, 3, 24, -6442450940LL, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + std::to_string(c.bits));
    EXPECT_EQ(scanLineBytes(c.width, c.bits), c.rowBytes);
    cImage img;
    // A real picture comes first, so a size left over from it would show after the refusal. A
    // refused size clears width and height, whereas a refused depth leaves them readable.
    ASSERT_TRUE(img.Create(3, 2, 24));
    if (c.made) continue;  // only for the row size: making 256 MB is left out
    EXPECT_FALSE(img.Create(c.width, c.height, c.bits));
    EXPECT_FALSE(img.hDC());
    EXPECT_EQ(img.DIBitsPtr(), nullptr);
    EXPECT_EQ(img.Width(), 0);
    EXPECT_EQ(img.Height(), 0);
    EXPECT_EQ(img.BytesPerScanLine(), 0);
    for (const auto& made : {img.Greyscale(), img.Resample(4, 4), img.Mirror(true), img.Mirror(false),
                             img.Rotate(90), img.Rotate(180)}) {
      // An empty source still yields an object, so the result may be used without a null check; it
      // just holds no picture.
      ASSERT_NE(made, nullptr);
      EXPECT_FALSE(made->hDC());
      EXPECT_EQ(made->Width(), 0);
    }
    QImage target(2, 2, QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    img.PaintHDC(target, 0, 0, SrcCopy);
    EXPECT_EQ(target.pixel(1, 1), qRgb(1, 2, 3));
  }
  // Resampling a picture to no size gives an empty picture.
  cImage img;
  ASSERT_TRUE(img.Create(3, 2, 8));
  for (const auto& size : {std::pair{0, 4}, std::pair{4, 0}, std::pair{-1, -1}, std::pair{-2147483647 - 1, 2}}) {
    const auto made = img.Resample(size.first, size.second);
    EXPECT_FALSE(made->hDC()) << size.first << " x " << size.second;
  }
}

// Copies from, and paints to, rectangles near the int limits: the pixels
// lie outside the picture (copied black, nothing painted), no coordinate
// overflows.
TEST(CImage, OffsetsNearTheIntLimitsLieOutside) {
  QImage source(4, 3, QImage::Format_RGB32);
  source.fill(qRgb(9, 8, 7));
  QImage indexed(4, 3, QImage::Format_Indexed8);
  indexed.setColorCount(2);
  indexed.setColor(0, qRgb(0, 0, 0));
  indexed.setColor(1, qRgb(255, 255, 255));
  // Every source pixel has index 1, so an index of 0 in the copy can only come from outside the
  // source.
  indexed.fill(1);
  // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
  const int big = 2147483647, low = -2147483647 - 1;
  for (const auto& [left, top] : {std::pair{big, 0}, std::pair{0, big}, std::pair{big - 1, big - 2},
                                  std::pair{low, low}, std::pair{low, 0}}) {
    SCOPED_TRACE(std::to_string(left) + ", " + std::to_string(top));
    cImage copy;
    ASSERT_TRUE(copy.CopyHDC(source, 3, 3, 24, left, top));
    // Column 2 of the copy would be source column left + 2, which passes the int limit when left
    // is 2147483647 or one less.
    EXPECT_EQ(rgbAt(copy, 2, 2), 0u);
    ASSERT_TRUE(copy.CopyHDC(indexed, 3, 3, 0, left, top));
    EXPECT_EQ(indexAt(copy, 2, 2), 0);
    QImage target(5, 5, QImage::Format_RGB32);
    target.fill(qRgb(1, 2, 3));
    copy.PaintHDC(target, left, top, SrcCopy);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x) ASSERT_EQ(target.pixel(x, y), qRgb(1, 2, 3)) << x << "," << y;
  }
}

// Area averaging against a plain rational computation, with halves going to
// the even neighbour, for reductions, enlargements and uneven ratios, with
// pixels 3 and 4 bytes apart.
TEST(AreaStretch, MatchesExactAreaAverages) {
  // The fixed seed gives the same bytes on each run, so a mismatch can be repeated.
  std::mt19937 rng(11);
  // Each row is source width, source height, target width, target height.
  const int sizes[][4] = {{2, 1, 1, 1}, {4, 4, 2, 2}, {9, 6, 3, 2}, {8, 8, 2, 4}, {17, 9, 9, 5}, {1000, 3, 500, 1},
                          {5, 5, 7, 3}, {3, 2, 8, 5}, {33, 9, 17, 5}, {12, 12, 4, 3}, {7, 1, 2, 1}, {4, 64, 1, 1}, {2, 256, 1, 1}};
  for (const auto& sz : sizes) {
    const int sw = sz[0], sh = sz[1], dw = sz[2], dh = sz[3];
    for (int step : {3, 4}) {
      std::vector<std::uint8_t> src(std::size_t(sw) * sh * step);
      for (auto& b : src) b = std::uint8_t(rng() % 4 == 0 ? 255 : rng() % 256);
      // The stretcher fetches source rows through this callback, which returns the start of row y.
      // Its pixels are step bytes apart, and with a step of 4 the fourth byte is not part of the
      // result.
      jyx::AreaStretcher stretcher(sw, sh, dw, dh, step, [&](int y) { return src.data() + std::size_t(y) * sw * step; });
      std::vector<std::uint8_t> row(std::size_t(dw) * 3);
      for (int Y = 0; Y < dh; ++Y) {
        stretcher.row(Y, row.data());
        for (int X = 0; X < dw; ++X)
          for (int c = 0; c < 3; ++c) {
            long long num = 0;
            for (int y = 0; y < sh; ++y)
              for (int x = 0; x < sw; ++x) {
                // Scaling positions by both widths keeps the edges whole: target column X spans sw
                // units and source column x spans dw. From 7 to 2 columns, target 0 covers 0 to 7
                // and source 3 covers 6 to 8, so they overlap by 1, half of that source pixel.
                const long long ox = std::max(0LL, std::min<long long>((X + 1LL) * sw, (x + 1LL) * dw) - std::max<long long>(1LL * X * sw, 1LL * x * dw));
                const long long oy = std::max(0LL, std::min<long long>((Y + 1LL) * sh, (y + 1LL) * dh) - std::max<long long>(1LL * Y * sh, 1LL * y * dh));
                num += ox * oy * src[(std::size_t(y) * sw + x) * step + c];
              }
            // A target pixel covers sw x sh of these units, so the overlaps add up to exactly this
            // and no weight is lost.
            const long long den = 1LL * sw * sh;
            long long q = num / den;
            const long long r = num % den;
            // Comparing 2r with the divisor finds ties without floating point. 14 / 4 leaves q =
            // 3, r = 2, a tie with q odd, so it becomes 4; 10 / 4 leaves q = 2, r = 2 and stays 2.
            if (2 * r > den || (2 * r == den && (q & 1))) ++q;
            ASSERT_EQ(row[std::size_t(X) * 3 + c], q) << sw << "x" << sh << "->" << dw << "x" << dh << " step " << step
                                                       << " at " << X << "," << Y << "," << c;
          }
      }
    }
  }
  // Halves: 1 and 2 average to 1.5, which goes to 2; 2 and 3 to 2.5, which goes to 2.
  const std::uint8_t pair[] = {1, 2, 3, 2, 3, 4};
  // The third channel averages 3 and 4 to 3.5, which goes up to the even 4.
  EXPECT_EQ(jyx::stretchRgb(pair, 2, 1, 1, 1), (std::vector<std::uint8_t>{2, 2, 4}));
}
