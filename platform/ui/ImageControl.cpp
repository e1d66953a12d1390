/*
 * Paints a picture inside an optional black frame; each setter stores its value, refits the
 * control through fit() and then asks for a repaint.
 */
#include "platform/ui/ImageControl.h"

#include <QPainter>

namespace platform {

ImageControl::ImageControl(QWidget* parent) : Control<QWidget>(parent) { setFocusPolicy(Qt::NoFocus); }

void ImageControl::SetPicture(const QImage& picture) {
  picture_ = picture;
  fit();
  update();
}

void ImageControl::SetStretch(bool s) {
  stretch_ = s;
  fit();
  update();
}

void ImageControl::SetBorder(bool b) {
  border_ = b;
  fit();
  update();
}

void ImageControl::fit() {
  if (stretch_ || picture_.isNull()) return;
  // One pixel of frame on each side: a 100 x 50 picture makes a 102 x 52 control.
  int b = border_ ? 2 : 0;
  resize(picture_.width() + b, picture_.height() + b);
}

void ImageControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  int b = border_ ? 1 : 0;
  if (!picture_.isNull()) {
    if (stretch_)
      p.drawImage(QRect(b, b, width() - 2 * b, height() - 2 * b), picture_);
    else
      p.drawImage(b, b, picture_);
  }
  if (border_) {
    p.setPen(Qt::black);
    // The outline reaches one pixel past the given size, hence the minus 1.
    p.drawRect(0, 0, width() - 1, height() - 1);
  }
}

}  // namespace platform
