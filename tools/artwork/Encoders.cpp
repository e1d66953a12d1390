/*
 * Turns finished QImages into GIF, JPEG, BMP and cursor files. Each writer first converts the
 * picture to the pixel layout its format needs, then encodes it, and reports a failed write as
 * false. The GIF path reduces the colours with a median cut, then maps each pixel to a palette
 * index before the file is opened. GIF and JPEG go through their libraries straight to the target
 * path, while BMP and cursor bytes are assembled in memory and saved in one step. The writers
 * share no state, so they can be called in any order.
 */
#include "Encoders.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>

namespace artwork {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;

// A distinct colour and the number of pixels that have it, which weights both the cuts and the
// averages.
struct Entry {
  QRgb colour;
  long count;
};

int channel(QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); }

// A group of colours that ends up as one palette entry. It must hold at least one entry, since
// average() divides by the pixel count.
struct Box {
  std::vector<Entry> entries;
  long population() const {
    long n = 0;
    for (const Entry& e : entries) n += e.count;
    return n;
  }
  // Widest channel and its range.
  std::pair<int, int> widest() const {
    // Starting at -1 lets the first channel win even when its range is 0. Ties keep the earlier
    // channel, in the order red, green, blue.
    int best = 0, bestRange = -1;
    for (int k = 0; k < 3; ++k) {
      int lo = 255, hi = 0;
      for (const Entry& e : entries) {
        lo = std::min(lo, channel(e.colour, k));
        hi = std::max(hi, channel(e.colour, k));
      }
      if (hi - lo > bestRange) {
        bestRange = hi - lo;
        best = k;
      }
    }
    return {best, bestRange};
  }
  // Mean weighted by pixel count, rounded to nearest: red 10 on three pixels and red 20 on one
  // give 50 / 4 = 12.5, stored as 13.
  QRgb average() const {
    double r = 0, g = 0, b = 0, n = 0;
    for (const Entry& e : entries) {
      r += double(qRed(e.colour)) * e.count;
      g += double(qGreen(e.colour)) * e.count;
      b += double(qBlue(e.colour)) * e.count;
      n += e.count;
    }
    return qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5));
  }
};

QImage asRgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Linear search by weighted squared distance, green counting most and blue least; ties keep the
// lower index. With skipWhite set, white entries are passed over, so a nearly white pixel does not
// turn into the transparent colour. If nothing qualifies the result is index 0.
int nearest(const QVector<QRgb>& palette, QRgb c, bool skipWhite) {
  int best = 0;
  long bestDist = -1;
  for (int i = 0; i < palette.size(); ++i) {
    if (skipWhite && palette[i] == kWhite) continue;
    const long dr = qRed(c) - qRed(palette[i]);
    const long dg = qGreen(c) - qGreen(palette[i]);
    const long db = qBlue(c) - qBlue(palette[i]);
    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDist < 0 || d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  return best;
}

}  // namespace

// Counts the distinct colours, then splits boxes of them until the free slots are used up. White
// is kept out of the boxes, so averaging can't tint it, and it takes index 0 when present.
QVector<QRgb> MakePalette(const QImage& source, int maxColours) {
  const QImage image = asRgb32(source);
  QHash<QRgb, long> counts;
  bool hasWhite = false;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Alpha is forced to opaque because the comparison with kWhite covers all 32 bits.
      const QRgb c = row[x] | 0xFF000000u;
      if (c == kWhite)
        hasWhite = true;
      else
        ++counts[c];
    }
  }
  std::vector<Entry> all;
  all.reserve(counts.size());
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) all.push_back({it.key(), it.value()});
  // QHash iterates in no fixed order; sorting makes the palette the same on every run.
  std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.colour < b.colour; });

  QVector<QRgb> palette;
  if (hasWhite) palette.push_back(kWhite);
  const int room = maxColours - int(palette.size());
  // Few enough colours are kept exactly, with no averaging.
  if (int(all.size()) <= room) {
    for (const Entry& e : all) palette.push_back(e.colour);
    return palette;
  }
  std::vector<Box> boxes{Box{all}};
  while (int(boxes.size()) < room) {
    // Split the box with the widest channel range (the most populous on a tie).
    int pick = -1, pickRange = 0;
    long pickPop = 0;
    for (int i = 0; i < int(boxes.size()); ++i) {
      if (boxes[i].entries.size() < 2) continue;
      const int range = boxes[i].widest().second;
      const long pop = boxes[i].population();
      if (pick < 0 || range > pickRange || (range == pickRange && pop > pickPop)) {
        pick = i;
        pickRange = range;
        pickPop = pop;
      }
    }
    if (pick < 0) break;
    Box& box = boxes[pick];
    const int k = box.widest().first;
    // The stable sort leaves colours with equal values in this channel in their previous order, so
    // the cut is repeatable.
    std::stable_sort(box.entries.begin(), box.entries.end(), [k](const Entry& a, const Entry& b) {
      return channel(a.colour, k) < channel(b.colour, k);
    });
    const long half = box.population() / 2;
    long run = 0;
    size_t cut = 1;
    // Cuts where the running count reaches half the pixels, but leaves at least one entry on each
    // side. Counts 5, 1, 1, 1 give half = 4 and cut = 1; counts 1, 1, 1, 5 never reach 4 within
    // the loop bound and give cut = 3.
    for (size_t i = 0; i + 1 < box.entries.size(); ++i) {
      run += box.entries[i].count;
      cut = i + 1;
      if (run >= half) break;
    }
    // The upper part is copied out before the resize drops it, and `box` must not be used after
    // the push_back, which may move the vector's storage.
    Box upper{std::vector<Entry>(box.entries.begin() + long(cut), box.entries.end())};
    box.entries.resize(cut);
    boxes.push_back(std::move(upper));
  }
  for (const Box& b : boxes) palette.push_back(b.average());
  return palette;
}

bool WriteGif(const QImage& source, const QString& path) {
  const QImage image = asRgb32(source);
  const QVector<QRgb> palette = MakePalette(image, 256);
  // GIF colour tables have a power-of-two size: 5 colours need 3 bits and a map of 8, whose 3
  // spare entries stay black.
  int bits = 1;
  while ((1 << bits) < palette.size()) ++bits;
  const int mapSize = 1 << bits;
  std::vector<GifColorType> colours(size_t(mapSize), GifColorType{0, 0, 0});
  for (int i = 0; i < palette.size(); ++i)
    colours[size_t(i)] = GifColorType{GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                                      GifByteType(qBlue(palette[i]))};

  // Remembers the index of each colour already met, so the palette search runs once per distinct
  // colour.
  QHash<QRgb, int> lookup;
  std::vector<GifByteType> line(size_t(image.width()));
  std::vector<std::vector<GifByteType>> rows;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = row[x] | 0xFF000000u;
      auto it = lookup.find(c);
      if (it == lookup.end()) it = lookup.insert(c, nearest(palette, c, c != kWhite));
      line[size_t(x)] = GifByteType(it.value());
    }
    rows.push_back(line);
  }

  const QByteArray name = QFile::encodeName(path);
  int error = 0;
  GifFileType* gif = EGifOpenFileName(name.constData(), false, &error);
  if (!gif) return false;
  EGifSetGifVersion(gif, true);
  ColorMapObject* map = GifMakeMapObject(mapSize, colours.data());
  bool ok = map && EGifPutScreenDesc(gif, image.width(), image.height(), bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < image.height(); ++y)
    ok = EGifPutLine(gif, rows[size_t(y)].data(), image.width()) == GIF_OK;
  // Closing is needed even after a failed step, as it releases the encoder, and an error here also
  // counts as a failed write.
  if (EGifCloseFile(gif, &error) != GIF_OK) ok = false;
  if (map) GifFreeMapObject(map);
  if (!ok) QFile::remove(path);
  // giflib creates its files readable by the owner only.
  if (ok) QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  return ok;
}

bool WriteJpeg(const QImage& source, const QString& path, int quality, bool fullChroma) {
  // A grey-scale picture is written as a one-component JPEG.
  const bool grey = source.format() == QImage::Format_Grayscale8;
  const QImage image = grey ? source : source.convertToFormat(QImage::Format_RGB888);
  const QByteArray name = QFile::encodeName(path);
  FILE* out = std::fopen(name.constData(), "wb");
  if (!out) return false;
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  // The error handler must be in place before jpeg_create_compress, which may already report
  // through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = JDIMENSION(image.width());
  info.image_height = JDIMENSION(image.height());
  info.input_components = grey ? 1 : 3;
  info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on the input colour space set above and overwrite quality and sampling, so
  // those are set afterwards.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  // Computes Huffman tables for this picture, trading an extra pass for a smaller file.
  info.optimize_coding = TRUE;
  // Sampling factors of 1 for all three components switch off chroma subsampling. A grey picture
  // has one component, so the loop must not run for it.
  if (fullChroma && !grey)
    for (int c = 0; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Buffered data may reach the disk only now, so a full disk can show up here.
  const bool ok = std::fclose(out) == 0;
  if (!ok) QFile::remove(path);
  return ok;
}

namespace {

// Little-endian, low byte first, keeping only the low 16 bits: 0x0102 becomes 02 01.
void put16(QByteArray& b, int v) {
  b.append(char(v & 0xFF));
  b.append(char((v >> 8) & 0xFF));
}
void put32(QByteArray& b, quint32 v) {
  for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// BITMAPINFOHEADER with the given height field and bit count.
void putInfoHeader(QByteArray& b, int width, int heightField, int bitCount, quint32 imageSize) {
  put32(b, 40);
  put32(b, quint32(width));
  put32(b, quint32(heightField));
  put16(b, 1);
  put16(b, bitCount);
  put32(b, 0);  // no compression
  put32(b, imageSize);
  put32(b, 3780);  // 96 dots per inch
  put32(b, 3780);
  put32(b, 0);
  put32(b, 0);
}

// QSaveFile writes to a temporary file and replaces the target only on commit, which also fails if
// the write did.
bool saveBytes(const QByteArray& bytes, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  return file.commit();
}

}  // namespace

bool WriteBmp24(const QImage& source, const QString& path) {
  const QImage image = asRgb32(source);
  const int w = image.width(), h = image.height();
  // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and gets a stride of 16.
  const int stride = (w * 3 + 3) & ~3;
  const quint32 imageSize = quint32(stride * h);
  QByteArray b;
  b.append("BM");
  put32(b, 54 + imageSize);
  put32(b, 0);
  // The pixels start after the 14-byte file header and the 40-byte info header.
  put32(b, 54);
  putInfoHeader(b, w, h, 24, imageSize);
  // A positive height field means the bottom row comes first.
  for (int y = h - 1; y >= 0; --y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      b.append(char(qBlue(row[x])));
      b.append(char(qGreen(row[x])));
      b.append(char(qRed(row[x])));
    }
    for (int p = w * 3; p < stride; ++p) b.append('\0');
  }
  return saveBytes(b, path);
}

bool WriteCursor(const QImage& source, QPoint hotSpot, const QString& path) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const int w = image.width(), h = image.height();
  if (w > 256 || h > 256) return false;
  // One bit per pixel, rows padded to 32 bits: width 32 takes 4 bytes, width 33 takes 8.
  const int maskStride = ((w + 31) / 32) * 4;
  const quint32 colourBytes = quint32(w * h * 4);
  const quint32 maskBytes = quint32(maskStride * h);
  QByteArray b;
  put16(b, 0);
  put16(b, 2);  // cursor
  put16(b, 1);
  // The size has one byte per side, so 256 is stored as 0.
  b.append(char(w == 256 ? 0 : w));
  b.append(char(h == 256 ? 0 : h));
  b.append('\0');
  b.append('\0');
  put16(b, hotSpot.x());
  put16(b, hotSpot.y());
  put32(b, 40 + colourBytes + maskBytes);
  // The image data follows the 6-byte file header and one 16-byte directory entry.
  put32(b, 22);
  // The height is doubled because it counts the colour rows and the mask rows together.
  putInfoHeader(b, w, 2 * h, 32, colourBytes + maskBytes);
  for (int y = h - 1; y >= 0; --y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) put32(b, row[x]);  // B, G, R, A in file order
  }
  for (int y = h - 1; y >= 0; --y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // A set mask bit marks a fully transparent pixel, leftmost pixel in the highest bit: x = 10
    // sets 0x20 in byte 1. Partly transparent pixels stay clear and rely on their alpha.
    QByteArray bits(maskStride, '\0');
    for (int x = 0; x < w; ++x)
      if (qAlpha(row[x]) == 0) bits[x / 8] = char(uchar(bits[x / 8]) | (0x80 >> (x % 8)));
    b.append(bits);
  }
  return saveBytes(b, path);
}

}  // namespace artwork
