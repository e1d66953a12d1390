// Shape: the outline of a rectangle (or oval) drawn over its container; it
// takes no mouse events, which go to the control below it.
#pragma once
#include <QWidget>

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

namespace platform {

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

class Shape : public Control<QWidget> {
 public:
  explicit Shape(QWidget* parent, ShapeKind kind = ShapeKind::Rectangle);

  // Outline: colour, width in pixels (0: none).
  void SetBorderColor(Color c) { borderColor_ = c; update(); }
  void SetBorderWidth(int w) { borderWidth_ = w; update(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  ShapeKind kind_;
  Color borderColor_ = RGB(0, 0, 0);
  int borderWidth_ = 1;
};

}  // namespace platform
