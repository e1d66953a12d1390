// ImageList: pictures of one size, numbered from 1, drawn with a mask
// colour (white by default) as transparent.
#pragma once
#include <QImage>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"

namespace platform {

class ImageList {
 public:
  // Size of every picture; 0 x 0 (the default) takes the first picture's
  // size and forgets it again on Clear. Pictures of another size are scaled.
  int ImageWidth() const { return width_; }
  void SetImageSize(int width, int height);

  void SetMaskColor(Color c) { maskColor_ = c; }

  // Adds a picture; returns its number (1, 2, ...).
  int Add(const QImage& picture);
  void Clear();
  int Count() const { return int(images_.size()); }
  // Picture n (1-based); a null image outside.
  QImage Image(int n) const;

  // Draws picture n with its top-left corner at (x, y) of the target; with
  // transparent, pixels of the mask colour leave the target as it was.
  void Draw(Canvas& target, int n, int x, int y, bool transparent = true) const;

 private:
  int width_ = 0, height_ = 0;
  bool sizeFixed_ = false;
  Color maskColor_ = RGB(255, 255, 255);
  std::vector<QImage> images_;
};

}  // namespace platform
