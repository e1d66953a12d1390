/*
 * Draws lines, boxes, circles, polygons, text and pictures into a kept 32-bit image, image_.
 * Fractional coordinates are rounded to pixels first; thin lines, dots and filled boxes are then
 * written straight into the scan lines, while wide pens, ellipses, polygons, text and pictures go
 * through a QPainter opened for that one call. The area touched is reported through ChangedArea,
 * and Line, Circle, PSet and Print also move the pen. Cls rebuilds the image from backColor_ and
 * picture_, so SetBackColor, SetPicture and ClearPicture all end in it.
 */
#include "platform/ui/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {
constexpr double kPi = 3.14159265358979323846;

QPen makePen(Color c, int width, Qt::PenJoinStyle join = Qt::RoundJoin) {
  QPen pen(ToQColor(c));
  pen.setWidth(width);
  pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
  pen.setJoinStyle(join);
  return pen;
}
}  // namespace

// The views point into the caller's text, which must outlive them. There is always at least one
// line: an empty text gives one empty line, and "a" followed by a break gives "a" and an empty
// line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  lines.push_back(text.substr(start));
  return lines;
}

Canvas::Canvas(int width, int height) {
  // A zero width or height makes a null image, the state hasPixels tests for.
  image_ = QImage(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image_.fill(ToQColor(backColor_));
}

Canvas::~Canvas() = default;

void Canvas::SetBackColor(Color c) {
  backColor_ = c;
  Cls();
}

void Canvas::SetFont(const FontSpec& f) { font_ = f; }
void Canvas::SetFontName(std::string_view name) { font_.Name = std::string(name); }
void Canvas::SetFontSize(double points) { font_.Size = points; }
void Canvas::SetFontBold(bool b) { font_.Bold = b; }
void Canvas::SetFontItalic(bool b) { font_.Italic = b; }

QFont Canvas::qfont() const { return MakeFont(font_); }

void Canvas::Cls() {
  image_.fill(ToQColor(backColor_));
  if (!picture_.isNull() && hasPixels()) {
    QPainter p(&image_);
    p.drawImage(0, 0, picture_);
  }
  currentX_ = currentY_ = 0;
  Changed();
}

void Canvas::plot(int x, int y, unsigned rgb) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = rgb;
}

// Both corners are inclusive and may come in any order. They are sorted before clipping, so an
// area wholly outside ends up with its start past its end and is dropped.
void Canvas::fillRectPixels(int x1, int y1, int x2, int y2, unsigned rgb) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, image_.width() - 1);
  y2 = std::min(y2, image_.height() - 1);
  if (x1 > x2 || y1 > y2) return;  // wholly outside the canvas
  for (int y = y1; y <= y2; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(row + x1, row + x2 + 1, rgb);
  }
}

// A one-pixel segment: every pixel from the start up to, not including,
// the end (Bresenham steps along the longer axis).
void Canvas::lineSegment(int x1, int y1, int x2, int y2, unsigned rgb) {
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int x = x1, y = y1;
  if (dx >= dy) {
    int err = 2 * dy - dx;
    for (int i = 0; i < dx; ++i) {
      plot(x, y, rgb);
      // A tie goes to the larger y whichever way the line runs: from (0,0) to (2,1) and from (0,1)
      // to (2,0) the pixel at x = 1 is (1,1) both times.
      if (err > 0 || (err == 0 && sy > 0)) {
        y += sy;
        err -= 2 * dx;
      }
      err += 2 * dy;
      x += sx;
    }
  } else {
    int err = 2 * dx - dy;
    for (int i = 0; i < dy; ++i) {
      plot(x, y, rgb);
      if (err > 0 || (err == 0 && sx > 0)) {
        x += sx;
        err -= 2 * dy;
      }
      err += 2 * dx;
      y += sy;
    }
  }
}

void Canvas::wideLine(int x1, int y1, int x2, int y2, Color c) {
  if (!hasPixels()) return;
  QPainter p(&image_);
  p.setPen(makePen(c, drawWidth_));
  p.drawLine(QPoint(x1, y1), QPoint(x2, y2));
}

void Canvas::box(int x1, int y1, int x2, int y2, Color c) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (drawWidth_ <= 1) {
    unsigned rgb = ToQRgb(c);
    fillRectPixels(x1, y1, x2, y1, rgb);
    fillRectPixels(x1, y2, x2, y2, rgb);
    fillRectPixels(x1, y1, x1, y2, rgb);
    fillRectPixels(x2, y1, x2, y2, rgb);
    return;
  }
  if (!hasPixels()) return;
  QPainter p(&image_);
  p.setPen(makePen(c, drawWidth_, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  // The outline runs along x1 and x1 + width, so the width passed is x2 - x1, without the + 1 of
  // an inclusive pixel count.
  p.drawRect(QRect(x1, y1, x2 - x1, y2 - y1));
}

void Canvas::Line(double fx1, double fy1, double fx2, double fy2, std::optional<Color> color,
                  LineMode mode) {
  Color c = color.value_or(foreColor_);
  int x1 = PixelRound(fx1), y1 = PixelRound(fy1), x2 = PixelRound(fx2), y2 = PixelRound(fy2);
  switch (mode) {
    case LineMode::Line:
      if (drawWidth_ <= 1)
        lineSegment(x1, y1, x2, y2, ToQRgb(c));
      else
        wideLine(x1, y1, x2, y2, c);
      break;
    case LineMode::Box:
      box(x1, y1, x2, y2, c);
      break;
    case LineMode::BoxFill:
      fillRectPixels(x1, y1, x2, y2, ToQRgb(c));
      // The fill stops at the corner pixels; the outline adds the part of a wide pen that reaches
      // beyond them.
      if (drawWidth_ > 1) box(x1, y1, x2, y2, c);
      break;
  }
  // The pen keeps the unrounded end point, so a chain of LineTo calls does not add up rounding
  // errors.
  currentX_ = fx2;
  currentY_ = fy2;
  // The corners are sorted first because a QRect built from reversed points is not valid, and the
  // margin covers the reach of a wide pen.
  ChangedArea(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                  .adjusted(-drawWidth_ - 1, -drawWidth_ - 1, drawWidth_ + 1, drawWidth_ + 1));
}

void Canvas::LineTo(double x2, double y2, std::optional<Color> color, LineMode mode) {
  Line(currentX_, currentY_, x2, y2, color, mode);
}

void Canvas::Circle(double x, double y, double radius, std::optional<Color> color,
                    std::optional<double> start, std::optional<double> end, double aspect) {
  Color c = color.value_or(foreColor_);
  int cx = PixelRound(x), cy = PixelRound(y);
  if (aspect <= 0) aspect = 1;
  // The larger half-axis is always the radius: with radius 10, aspect 2 gives 5 by 10 and aspect
  // 0.5 gives 10 by 5.
  double frx = aspect <= 1 ? radius : radius / aspect;
  double fry = aspect <= 1 ? radius * aspect : radius;
  int rx = PixelRound(std::fabs(frx)), ry = PixelRound(std::fabs(fry));
  QRect rect(cx - rx, cy - ry, 2 * rx, 2 * ry);
  if (!hasPixels()) {
    currentX_ = x;
    currentY_ = y;
    return;
  }

  QPainter p(&image_);
  p.setPen(makePen(c, drawWidth_));
  bool filled = fillStyle_ == platform::FillStyle::Solid;
  p.setBrush(filled ? QBrush(ToQColor(fillColor_)) : QBrush(Qt::NoBrush));

  if (!start && !end) {
    p.drawEllipse(rect);
  } else {
    double a = std::fabs(start.value_or(0.0)), b = std::fabs(end.value_or(2 * kPi));
    bool radiusA = start && *start < 0, radiusB = end && *end < 0;
    a = std::fmod(a, 2 * kPi);
    // The sweep is brought into (0, 2 pi]: from 3 pi / 2 to pi / 2 the difference is -pi, which
    // becomes pi. Equal angles give a full turn.
    double span = std::fmod(b - a, 2 * kPi);
    if (span <= 0) span += 2 * kPi;
    if (radiusA && radiusB && filled) {
      p.setPen(Qt::NoPen);
      // drawPie counts in sixteenths of a degree, so a quarter turn is 1440. The fill goes down
      // without a pen, before the arc and the radii are drawn over its edge.
      p.drawPie(rect, int(std::lround(a * 180.0 / kPi * 16.0)), std::max(1, int(std::lround(span * 180.0 / kPi * 16.0))));
    }
    // The painter must end here: arc writes to image_ directly and wideLine opens its own painter
    // on it, and an image takes only one painter at a time.
    p.end();
    arc(rect, cx, cy, a, span, c);
    auto edge = [&](double ang) {
      // The sine is subtracted because y grows downwards while the angles run counter-clockwise.
      return QPoint(cx + PixelRound(rx * std::cos(ang)), cy - PixelRound(ry * std::sin(ang)));
    };
    unsigned rgb = ToQRgb(c);
    auto radius = [&](double ang) {
      QPoint e = edge(ang);
      if (drawWidth_ <= 1)
        lineSegment(cx, cy, e.x(), e.y(), rgb);
      else
        wideLine(cx, cy, e.x(), e.y(), c);
    };
    if (radiusA) radius(a);
    if (radiusB) radius(a + span);
  }
  if (p.isActive()) p.end();  // an arc ended the painter above
  currentX_ = x;
  currentY_ = y;
  const int m = drawWidth_ + 2;
  ChangedArea(rect.adjusted(-m, -m, m, m));
}

// The pixels of the ellipse outline in `rect` (as a whole ellipse draws
// them) whose direction from the centre lies on the arc from `a` through
// `span` radians, counter-clockwise; half a pixel of slack at the ends so
// an arc ending on an axis includes the axis pixel.
void Canvas::arc(const QRect& rect, int cx, int cy, double a, double span, Color c) {
  int m = drawWidth_ + 1;
  QRect box = rect.adjusted(-m, -m, m + 1, m + 1);
  // The whole ellipse is drawn on an off-screen mask, and only pixels on the arc are copied, so an
  // arc covers the same pixels as the full outline.
  QImage mask(box.size(), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter mp(&mask);
    mp.translate(-box.topLeft());
    mp.setPen(makePen(RGB(255, 255, 255), drawWidth_));
    mp.setBrush(Qt::NoBrush);
    mp.drawEllipse(rect);
  }
  // Half a pixel expressed as an angle: with a larger half-axis of 50 it is 0.01 radians. The
  // lower bound of 1 avoids dividing by zero for a tiny ellipse.
  double slack = 0.5 / std::max({rect.width() / 2.0, rect.height() / 2.0, 1.0});
  unsigned rgb = ToQRgb(c);
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x) {
      if (qAlpha(mask.pixel(x, y)) == 0) continue;
      int px = box.x() + x, py = box.y() + y;
      double ang = std::atan2(double(cy - py), double(px - cx));
      // Adding 4 pi keeps the value positive before fmod, since atan2 is at least -pi and Circle
      // passes an angle below 2 pi.
      double rel = std::fmod(ang - a + 4 * kPi, 2 * kPi);
      // A pixel just before the start wraps round to nearly 2 pi, so the slack at that end needs
      // the second test.
      if (rel <= span + slack || rel >= 2 * kPi - slack) plot(px, py, rgb);
    }
}

void Canvas::Polygon(const std::vector<QPoint>& points) {
  if (points.empty() || !hasPixels()) return;
  QPainter p(&image_);
  p.setPen(makePen(foreColor_, drawWidth_, Qt::MiterJoin));
  p.setBrush(fillStyle_ == platform::FillStyle::Solid ? QBrush(ToQColor(fillColor_))
                                                     : QBrush(Qt::NoBrush));
  const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
  // Under the odd-even rule, areas enclosed twice stay unfilled, such as the middle of a
  // five-pointed star drawn in one stroke.
  p.drawPolygon(polygon, Qt::OddEvenFill);
  p.end();
  const int m = drawWidth_ + 2;
  ChangedArea(polygon.boundingRect().adjusted(-m, -m, m, m));
}

void Canvas::PSet(double fx, double fy, std::optional<Color> color) {
  Color c = color.value_or(foreColor_);
  int x = PixelRound(fx), y = PixelRound(fy);
  if (drawWidth_ <= 1) {
    plot(x, y, ToQRgb(c));
  } else {
    int h = drawWidth_ / 2;
    // The dot is exactly drawWidth_ pixels wide: at x = 10, width 3 covers 9 to 11 and width 4
    // covers 8 to 11.
    fillRectPixels(x - h, y - h, x - h + drawWidth_ - 1, y - h + drawWidth_ - 1, ToQRgb(c));
  }
  currentX_ = fx;
  currentY_ = fy;
  const int m = drawWidth_ + 1;
  ChangedArea(QRect(x - m, y - m, 2 * m + 1, 2 * m + 1));
}

Color Canvas::Point(double fx, double fy) const {
  int x = PixelRound(fx), y = PixelRound(fy);
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
  return FromQRgb(image_.pixel(x, y));
}

void Canvas::Print(std::string_view text, bool newline) {
  QFont f = qfont();
  QFontMetrics fm(f);
  // A box without pixels takes no drawing; the print position moves on.
  const bool paint = hasPixels();
  QPainter p;
  if (paint) {
    p.begin(&image_);
    p.setFont(f);
    p.setPen(ToQColor(foreColor_));
  }
  auto lines = SplitLines(text);
  QRect drawn;
  for (size_t i = 0; i < lines.size(); ++i) {
    QString s = FromBytes(lines[i]);
    int x = PixelRound(currentX_), y = PixelRound(currentY_);
    int w = fm.horizontalAdvance(s);
    // An empty line still counts as one pixel wide, so its row is part of the reported area.
    drawn |= QRect(x, y, std::max(w, 1), fm.height());
    if (paint && !fontTransparent_ && w > 0) p.fillRect(QRect(x, y, w, fm.height()), ToQColor(backColor_));
    // drawText places the baseline, so the ascent is added to make the pen the top-left corner of
    // the text.
    if (paint && !s.isEmpty()) p.drawText(QPoint(x, y + fm.ascent()), s);
    if (i + 1 < lines.size()) {
      currentX_ = 0;
      currentY_ += fm.height();
    } else if (newline) {
      currentX_ = 0;
      currentY_ += fm.height();
    } else {
      currentX_ += w;
    }
  }
  if (paint) p.end();
  // Glyphs may reach past their advance (italics, overhangs): a margin of
  // half a line on each side.
  const int m = fm.height() / 2 + 2;
  ChangedArea(drawn.adjusted(-m, -m, m, m));
}

double Canvas::TextWidth(std::string_view text) const {
  QFontMetrics fm(qfont());
  int w = 0;
  for (auto line : SplitLines(text)) w = std::max(w, fm.horizontalAdvance(FromBytes(line)));
  return w;
}

void Canvas::PaintPicture(const QImage& picture, double x, double y, std::optional<double> width,
                          std::optional<double> height, std::optional<double> sx,
                          std::optional<double> sy, std::optional<double> sw,
                          std::optional<double> sh) {
  if (picture.isNull()) return;
  int srcX = PixelRound(sx.value_or(0)), srcY = PixelRound(sy.value_or(0));
  // The default size is what remains right of srcX: a picture 100 wide with sx = 30 gives 70. The
  // target size in turn defaults to the source size, so this order matters.
  int srcW = PixelRound(sw.value_or(picture.width() - srcX));
  int srcH = PixelRound(sh.value_or(picture.height() - srcY));
  int w = PixelRound(width.value_or(srcW)), h = PixelRound(height.value_or(srcH));
  if (srcW == 0 || srcH == 0 || w == 0 || h == 0) return;
  // A negative source or target size mirrors that axis.
  bool flipX = (srcW < 0) != (w < 0), flipY = (srcH < 0) != (h < 0);
  if (srcW < 0) {
    // A negative size extends left from the start: srcX = 50 with srcW = -20 becomes 30 with 20,
    // covering pixels 30 to 49. The flip flags are taken before this because the signs are lost
    // here.
    srcX += srcW;
    srcW = -srcW;
  }
  if (srcH < 0) {
    srcY += srcH;
    srcH = -srcH;
  }
  int dx = PixelRound(x), dy = PixelRound(y);
  if (w < 0) {
    dx += w;
    w = -w;
  }
  if (h < 0) {
    dy += h;
    h = -h;
  }
  QImage part = picture.copy(srcX, srcY, srcW, srcH);
  // Source and target are both positive by now, so mirroring is done on the copied part; two
  // negative sizes on one axis cancel out.
  if (flipX || flipY) part = part.mirrored(flipX, flipY);
  if (!hasPixels()) return;
  QPainter p(&image_);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRect(dx, dy, w, h), part);
  p.end();
  ChangedArea(QRect(dx, dy, w, h));
}

void Canvas::SetPicture(const QImage& picture) {
  picture_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
  // The owner is told before Cls, so a canvas resized in this call is cleared and shows the
  // picture at its new size.
  if (!picture_.isNull()) PictureSizeChanged();
  Cls();
}

void Canvas::ClearPicture() {
  picture_ = QImage();
  Cls();
}

// What is shown does not change, so nothing is reported and the pen stays put; the picture takes
// effect at the next Cls.
void Canvas::SetPictureFromImage() { picture_ = image_.convertToFormat(QImage::Format_ARGB32); }

void Canvas::ResizeCanvas(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == image_.width() && height == image_.height()) return;
  QImage next(width, height, QImage::Format_RGB32);
  next.fill(ToQColor(backColor_));
  // The old drawing keeps its place at the top-left and is cropped when the canvas shrinks. Going
  // to zero width or height drops it, and growing again starts from backColor_ without picture_
  // until Cls.
  if (!image_.isNull() && width > 0 && height > 0) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = next;
  Changed();
}

}  // namespace platform
