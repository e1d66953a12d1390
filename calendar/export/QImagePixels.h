// The bitmap class and the JPEG encoder read the pictures of the window layer
// (QImage) through a PixelView. QImagePixels makes that view and keeps alive
// whatever the view points into (a converted copy, a colour table).
#pragma once
#include <QImage>
#include <vector>

#include "PixelView.h"

namespace jyx {

class QImagePixels {
 public:
  explicit QImagePixels(const QImage& image);
  const PixelView& view() const { return view_; }

 private:
  QImage image_;
  std::vector<RgbQuad> palette_;
  PixelView view_;
};

}  // namespace jyx
