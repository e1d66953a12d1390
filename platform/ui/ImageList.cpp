/*
 * Stores pictures as ARGB32 copies scaled to one common size and copies them pixel by pixel into a
 * canvas. Draw reads rows as QRgb, which relies on the conversion done in Add.
 */
#include "platform/ui/ImageList.h"

namespace platform {

void ImageList::SetImageSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // One zero side leaves the size open: after (16, 0), Add takes both sides from the next picture.
  sizeFixed_ = width_ > 0 && height_ > 0;
}

int ImageList::Add(const QImage& picture) {
  // 0 is no valid number, as pictures count from 1.
  if (picture.isNull()) return 0;
  if (width_ == 0 || height_ == 0) {
    width_ = picture.width();
    height_ = picture.height();
  }
  QImage img = picture.convertToFormat(QImage::Format_ARGB32);
  if (img.width() != width_ || img.height() != height_)
    img = img.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  images_.push_back(img);
  return int(images_.size());
}

void ImageList::Clear() {
  images_.clear();
  if (!sizeFixed_) width_ = height_ = 0;
}

QImage ImageList::Image(int n) const {
  if (n < 1 || n > int(images_.size())) return {};
  return images_[size_t(n - 1)];
}

void ImageList::Draw(Canvas& target, int n, int x, int y, bool transparent) const {
  if (n < 1 || n > int(images_.size())) return;
  const QImage& src = images_[size_t(n - 1)];
  QImage& dst = target.Image();
  // Alpha is masked off, so only the colour is compared.
  unsigned mask = ToQRgb(maskColor_) & 0xFFFFFFu;
  for (int sy = 0; sy < src.height(); ++sy) {
    int dy = y + sy;
    if (dy < 0 || dy >= dst.height()) continue;
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
    QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(dy));
    for (int sx = 0; sx < src.width(); ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst.width()) continue;
      QRgb p = in[sx];
      if (qAlpha(p) == 0) continue;
      if (transparent && (p & 0xFFFFFFu) == mask) continue;
      // No blending: 0x80FF0000 is written as opaque 0xFFFF0000.
      out[dx] = 0xFF000000u | (p & 0xFFFFFFu);
    }
  }
  target.Changed();
}

}  // namespace platform
