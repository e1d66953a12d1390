/*
 * Paints one unfilled outline, fitted to the control or, for the square and circle kinds, to the
 * largest centred square inside it.
 */
#include "platform/ui/Shape.h"

#include <QPainter>

namespace platform {

Shape::Shape(QWidget* parent, ShapeKind kind) : Control<QWidget>(parent), kind_(kind) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  int w = width(), h = height();
  QRect r(0, 0, w, h);
  if (kind_ == ShapeKind::Square || kind_ == ShapeKind::Circle || kind_ == ShapeKind::RoundedSquare) {
    int s = std::min(w, h);
    // A 100 x 60 control gives a 60-pixel square starting at x 20.
    r = QRect((w - s) / 2, (h - s) / 2, s, s);
  }
  QPen pen = borderWidth_ > 0 ? QPen(ToQColor(borderColor_), borderWidth_) : QPen(Qt::NoPen);
  pen.setJoinStyle(Qt::MiterJoin);
  // Keep the outline inside the control.
  int inset = borderWidth_ / 2;
  int b = std::max(borderWidth_, 1);
  // The pen straddles the edge: at width 4, a 100-pixel side becomes 96, set in by 2.
  QRect shape(r.x() + inset, r.y() + inset, r.width() - b, r.height() - b);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  switch (kind_) {
    case ShapeKind::Rectangle:
    case ShapeKind::Square: p.drawRect(shape); break;
    case ShapeKind::Oval:
    case ShapeKind::Circle: p.drawEllipse(shape); break;
    case ShapeKind::RoundedRectangle:
    case ShapeKind::RoundedSquare: {
      // Whole-number division: a shorter side of 60 gives radius 10, and one under 6 gives square
      // corners.
      int rad = std::min(shape.width(), shape.height()) / 6;
      p.drawRoundedRect(shape, rad, rad);
      break;
    }
  }
}

}  // namespace platform
