/*
 * Wraps a picture in a PixelView without copying pixels where its format can be read as it stands,
 * and converts it first where it cannot.
 */
#include "QImagePixels.h"

#include <bit>

namespace jyx {

static_assert(std::endian::native == std::endian::little,
              "32-bit QImage pixels are read as blue, green, red, alpha bytes");

QImagePixels::QImagePixels(const QImage& image) {
  if (image.isNull()) return;
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      // Blue, green, red, alpha in memory; alpha is not read.
      image_ = image;
      view_.bitCount = 32;
      break;
    case QImage::Format_BGR888:
      image_ = image;
      view_.bitCount = 24;
      break;
    case QImage::Format_MonoLSB:
    case QImage::Format_Mono:
    case QImage::Format_Indexed8: {
      // QImage puts the leftmost pixel of MonoLSB in the lowest bit; converted to Mono it is in
      // the highest, so one bit order serves both.
      image_ = image.format() == QImage::Format_MonoLSB ? image.convertToFormat(QImage::Format_Mono) : image;
      view_.bitCount = image_.depth();
      for (QRgb c : image_.colorTable())
        palette_.push_back(RgbQuad{std::uint8_t(qBlue(c)), std::uint8_t(qGreen(c)), std::uint8_t(qRed(c)), 0});
      break;
    }
    case QImage::Format_Grayscale8:
      image_ = image;
      view_.bitCount = 8;
      // Grayscale8 has no colour table of its own, so index i gets the grey (i, i, i).
      for (int i = 0; i < 256; ++i) palette_.push_back(RgbQuad{std::uint8_t(i), std::uint8_t(i), std::uint8_t(i), 0});
      break;
    default:
      image_ = image.convertToFormat(QImage::Format_RGB32);
      view_.bitCount = 32;
      break;
  }
  view_.width = image_.width();
  view_.height = image_.height();
  view_.firstRow = image_.constBits();
  view_.stride = image_.bytesPerLine();
  // Taken only after the last push_back, since a growing vector moves its entries.
  view_.palette = palette_.empty() ? nullptr : palette_.data();
  view_.paletteSize = int(palette_.size());
}

}  // namespace jyx
