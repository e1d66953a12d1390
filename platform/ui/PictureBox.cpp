/*
 * Draws the box in two layers: the canvas image, set in by the border's width, then the frame
 * along the widget's edge. Border style and appearance together give that width, and the canvas is
 * kept at the widget's size less one border on each side, so a change to any of them refits it.
 * The pointer positions kept here are shared by the whole program: the Note functions write them
 * and their partners read them back.
 */
#include "platform/ui/PictureBox.h"

#include <QPainter>

#include "platform/ui/Region.h"

namespace platform {

namespace {
QPointF gLastMouseGlobal;
QPointF gLastPressGlobal;
// Holds (-1, -1) until the first press is noted, whereas the other two start at (0, 0).
QPointF gLastAnyPressGlobal(-1, -1);
}

// A container that is no ClientArea, or a null one, fails the cast and counts as having no border.
QPoint ClientOffsetOf(const QWidget* container) {
  if (auto* c = dynamic_cast<const ClientArea*>(container)) return c->ClientOffset();
  return QPoint(0, 0);
}

QPointF LastMouseGlobal() { return gLastMouseGlobal; }
void NoteMouseGlobal(const QPointF& p) { gLastMouseGlobal = p; }
QPointF LastPressGlobal() { return gLastPressGlobal; }
void NotePressGlobal(const QPointF& p) { gLastPressGlobal = p; }
QPointF LastAnyPressGlobal() { return gLastAnyPressGlobal; }
void NoteAnyPressGlobal(const QPointF& p) { gLastAnyPressGlobal = p; }

void PaintSingleBorder(QWidget* w, Appearance appearance) {
  QPainter p(w);
  int W = w->width(), H = w->height();
  if (W <= 0 || H <= 0) return;
  if (appearance == Appearance::Flat) {
    p.setPen(Qt::black);
    p.drawRect(0, 0, W - 1, H - 1);
    return;
  }
  // Sunken edge: dark grey and black above and left, white and light grey
  // below and right.
  p.setPen(QColor(160, 160, 160));
  // The grey lines stop one pixel short, leaving the top-right and bottom-left corner pixels to
  // the white lines.
  p.drawLine(0, 0, W - 2, 0);
  p.drawLine(0, 0, 0, H - 2);
  p.setPen(QColor(105, 105, 105));
  p.drawLine(1, 1, W - 3, 1);
  p.drawLine(1, 1, 1, H - 3);
  p.setPen(Qt::white);
  p.drawLine(0, H - 1, W - 1, H - 1);
  p.drawLine(W - 1, 0, W - 1, H - 1);
  p.setPen(QColor(227, 227, 227));
  p.drawLine(1, H - 2, W - 2, H - 2);
  p.drawLine(W - 2, 1, W - 2, H - 2);
}

QImage GrabDisplayed(QWidget* widget) {
  if (!widget) return {};
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

PictureBox::PictureBox(QWidget* parent) : Control<QWidget>(parent), Canvas(0, 0) {
  // Qt no longer clears the widget before a paint, so paintEvent has to cover every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The focus comes with a click only where the window's code reads keys on
  // the box (InputRoutes.h), or from the code (SetFocus).
  setFocusPolicy(Qt::NoFocus);
  Canvas::SetBackColor(RGB(240, 240, 240));
}

int PictureBox::borderWidth() const {
  if (border_ == platform::BorderStyle::None) return 0;
  return appearance_ == platform::Appearance::Flat ? 1 : 2;
}

QPoint PictureBox::ClientOffset() const { return QPoint(borderWidth(), borderWidth()); }

void PictureBox::SetBorderStyle(platform::BorderStyle b) {
  border_ = b;
  int bw = borderWidth();
  // A 100 x 60 box with a sunken border keeps a 96 x 56 canvas.
  ResizeCanvas(width() - 2 * bw, height() - 2 * bw);
  update();
}

void PictureBox::SetAppearance(platform::Appearance a) {
  appearance_ = a;
  // Going through SetBorderStyle refits the canvas, as a flat border takes one pixel and a sunken
  // one two.
  SetBorderStyle(border_);
}

void PictureBox::SetAutoSize(bool a) {
  autoSize_ = a;
  if (a && !Picture().isNull()) PictureSizeChanged();
}

void PictureBox::PictureSizeChanged() {
  if (!autoSize_ || Picture().isNull()) return;
  int bw = borderWidth();
  // A 50 x 40 picture in a sunken border makes the widget 54 x 44 and the canvas 50 x 40.
  resize(Picture().width() + 2 * bw, Picture().height() + 2 * bw);
  ResizeCanvas(Picture().width(), Picture().height());
}

void PictureBox::SetRoundRegion(int x1, int y1, int x2, int y2, int cw, int ch) {
  SetWidgetRegion(this, RoundRectRegion(x1, y1, x2, y2, cw, ch));
}

QImage PictureBox::GrabDisplayed() { return platform::GrabDisplayed(this); }

void PictureBox::paintEvent(QPaintEvent*) {
  int bw = borderWidth();
  {
    // The inner block ends this painter before PaintSingleBorder opens its own: a widget takes one
    // active painter at a time.
    QPainter p(this);
    p.fillRect(rect(), ToQColor(BackColor()));
    p.drawImage(bw, bw, Image());
  }
  if (bw) PaintSingleBorder(this, appearance_);
}

void PictureBox::GeometryChanged() {
  int bw = borderWidth();
  ResizeCanvas(width() - 2 * bw, height() - 2 * bw);
}

void PictureBox::resizeEvent(QResizeEvent*) {
  int bw = borderWidth();
  ResizeCanvas(width() - 2 * bw, height() - 2 * bw);
}

}  // namespace platform
