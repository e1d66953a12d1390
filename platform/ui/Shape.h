// Shape: a rectangle (or oval) drawn over its container; it takes no mouse
// events, which go to the control below it.
#pragma once
#include <QWidget>

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

namespace platform {

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

class Shape : public Control<QWidget> {
 public:
  explicit Shape(QWidget* parent, ShapeKind kind = ShapeKind::Rectangle);

  void SetKind(ShapeKind k) { kind_ = k; update(); }
  // Outline: colour, width in pixels (0: none).
  void SetBorderColor(Color c) { borderColor_ = c; update(); }
  void SetBorderWidth(int w) { borderWidth_ = w; update(); }
  // Inside: FillStyle Solid fills in FillColor; otherwise an opaque shape
  // (SetOpaque(true)) fills in BackColor, a transparent one not at all.
  void SetFillColor(Color c) { fillColor_ = c; update(); }
  void SetFillStyle(platform::FillStyle s) { fillStyle_ = s; update(); }
  void SetBackColor(Color c) { backColor_ = c; update(); }
  void SetOpaque(bool o) { opaque_ = o; update(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  ShapeKind kind_;
  Color borderColor_ = RGB(0, 0, 0);
  int borderWidth_ = 1;
  Color fillColor_ = RGB(0, 0, 0);
  platform::FillStyle fillStyle_ = platform::FillStyle::Transparent;
  Color backColor_ = RGB(255, 255, 255);
  bool opaque_ = false;
};

}  // namespace platform
