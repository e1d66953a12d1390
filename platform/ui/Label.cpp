/*
 * Sizes and paints a caption with an optional border and background. The setters store a value and
 * ask for a repaint; those that affect the measured text first go through fitSize, which resizes
 * the widget under AutoSize. Painting fits the other way round: DrawnFont takes the usable space
 * from captionRoom and lets FitFont pick a font for it. The two never mix, since DrawnFont returns
 * the plain font under AutoSize.
 */
#include "platform/ui/Label.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "platform/ui/Canvas.h"

namespace platform {

Label::Label(QWidget* parent) : Control<QWidget>(parent), TextStyle(RGB(240, 240, 240)) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TranslucentBackground, false);
}

QString Label::text() const {
  QString s;
  auto lines = SplitLines(caption_);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) s += QChar('\n');
    s += FromBytes(lines[i]);
  }
  return s;
}

void Label::SetCaption(std::string_view caption) {
  caption_ = std::string(caption);
  fitSize();
  update();
}

void Label::SetTransparent(bool t) {
  transparent_ = t;
  update();
}
void Label::SetAlignment(platform::Alignment a) {
  alignment_ = a;
  update();
}
void Label::SetAutoSize(bool a) {
  autoSize_ = a;
  fitSize();
  update();
}
void Label::SetWordWrap(bool w) {
  wordWrap_ = w;
  fitSize();
  update();
}
void Label::SetBorder(bool b) {
  border_ = b;
  fitSize();
  update();
}
void Label::SetShrinkToFit(bool s) {
  shrinkToFit_ = s;
  update();
}

QSize Label::captionRoom() const {
  const int b = border_ ? 1 : 0;
  const QRect area = rect().adjusted(b, b, -b, -b);
  QRect shown = area;
  if (const QWidget* container = parentWidget()) shown &= QRect(mapFromParent(QPoint(0, 0)), container->size());
  // A label wholly outside its container gets its full area, so the font is not fitted to an empty
  // room.
  if (shown.isEmpty()) return area.size();
  int width = 0;
  switch (alignment_) {
    case platform::Alignment::Left: width = shown.right() + 1 - area.left(); break;
    case platform::Alignment::Right: width = area.right() + 1 - shown.left(); break;
    case platform::Alignment::Center: {
      // Centred text spreads evenly from the middle, so the nearer visible edge limits both
      // halves. A borderless label 100 wide with its left 20 pixels cut off has its centre at 50:
      // min(50 - 20, 100 - 50) = 30, a room of 60.
      const double centre = area.left() + area.width() / 2.0;
      width = int(2 * std::min(centre - shown.left(), shown.right() + 1 - centre));
      break;
    }
  }
  return {std::min(width, area.width()), shown.bottom() + 1 - area.top()};
}

FontSpec Label::DrawnFont() const {
  if (!shrinkToFit_ || autoSize_ || caption_.empty()) return Font();
  const QSize room = captionRoom();
  // Every argument of FitFont is compared here, so a repaint with nothing changed reuses the last
  // result.
  if (!fit_.valid || fit_.caption != caption_ || fit_.font != Font() || fit_.room != room || fit_.wrap != wordWrap_) {
    fit_.caption = caption_;
    fit_.font = Font();
    fit_.room = room;
    fit_.wrap = wordWrap_;
    fit_.fitted = FitFont(Font(), caption_, room.width(), wordWrap_ ? room.height() : 0, wordWrap_);
    fit_.valid = true;
  }
  return fit_.fitted;
}

void Label::fitSize() {
  // The resize below can come back here through GeometryChanged; fitting_ stops that recursion.
  if (!autoSize_ || fitting_) return;
  fitting_ = true;
  QFontMetrics fm(MakeFont(Font()));
  int b = border_ ? 2 : 0;
  QString t = text();
  QRect r;
  if (wordWrap_)
    r = fm.boundingRect(QRect(0, 0, std::max(1, width() - b), 100000), Qt::TextWordWrap, t);
  else
    r = fm.boundingRect(QRect(0, 0, 100000, 100000), 0, t);
  int w = wordWrap_ ? width() : r.width() + b;
  // An empty caption still gets one line: with a font height of 16 and a border, 16 + 2 = 18.
  int h = std::max(r.height(), fm.height()) + b;
  resize(w, h);
  fitting_ = false;
}

void Label::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (!transparent_) p.fillRect(rect(), ToQColor(BackColor()));
  int b = border_ ? 1 : 0;
  if (border_) {
    p.setPen(Qt::black);
    p.drawRect(0, 0, width() - 1, height() - 1);
  }
  p.setFont(MakeFont(DrawnFont()));
  // Without word wrap a line never wraps: it is cut at the right edge.
  int flags = Qt::AlignTop;
  if (wordWrap_) flags |= Qt::TextWordWrap;
  switch (alignment_) {
    case platform::Alignment::Left: flags |= Qt::AlignLeft; break;
    case platform::Alignment::Right: flags |= Qt::AlignRight; break;
    case platform::Alignment::Center: flags |= Qt::AlignHCenter; break;
  }
  QRect area = rect().adjusted(b, b, -b, -b);
  // Clipping starts only after the frame is drawn, and keeps the text and its shifted shadow off
  // it.
  p.setClipRect(area);
  QString t = text();
  if (DrawDisabledLook(e->region())) {
    // Disabled: grey text with a white shadow one pixel down and right.
    p.setPen(Qt::white);
    p.drawText(area.translated(1, 1), flags, t);
    p.setPen(QColor(128, 128, 128));
  } else {
    p.setPen(ToQColor(ForeColor()));
  }
  p.drawText(area, flags, t);
}

}  // namespace platform
