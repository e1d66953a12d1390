// ImageControl: shows a picture, at its own size or stretched to the
// control; raises mouse events like other controls.
#pragma once
#include <QImage>
#include <QWidget>

#include "platform/ui/Control.h"
#include "platform/ui/PictureBox.h"

namespace platform {

class ImageControl : public Control<QWidget> {
 public:
  explicit ImageControl(QWidget* parent);

  const QImage& Picture() const { return picture_; }
  // Without Stretch the control takes the picture's size (plus its border).
  void SetPicture(const QImage& picture);
  void SetStretch(bool s);
  // A single border: one black line around the picture.
  bool Border() const { return border_; }
  void SetBorder(bool b);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void fit();
  QImage picture_;
  bool stretch_ = false;
  bool border_ = false;
};

}  // namespace platform
