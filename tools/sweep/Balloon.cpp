// The tip balloon's check box found in a picture, and the way to it.
#include "tools/sweep/Balloon.h"

#include <algorithm>

namespace sweep {

namespace {

QRgb At(const QImage& picture, int x, int y) { return picture.pixel(x, y) & 0xffffffu; }

// The first pixel of the frame colour from (x, y) on, `dx`, `dy` a step,
// the start left out, at most kBalloonReach steps and inside the picture.
std::optional<QPoint> FirstFrame(const QImage& picture, int x, int y, int dx, int dy) {
  for (int k = 1; k <= kBalloonReach; ++k) {
    const int px = x + dx * k, py = y + dy * k;
    if (!picture.rect().contains(px, py)) return std::nullopt;
    if (At(picture, px, py) == kBalloonFrame) return QPoint(px, py);
  }
  return std::nullopt;
}

// `v` brought into lo..hi; the middle where the range is empty.
int Clamp(int v, int lo, int hi) { return hi < lo ? (lo + hi) / 2 : std::clamp(v, lo, hi); }

}  // namespace

std::vector<QRect> FindCheckBoxes(const QImage& picture) {
  std::vector<QRect> boxes;
  const int last = kCheckBoxSize - 1;
  for (int y = 0; y + last < picture.height(); ++y)
    for (int x = 0; x + last < picture.width(); ++x) {
      if (At(picture, x, y) != kCheckOutline) continue;
      bool ring = At(picture, x + 1, y + 1) != kCheckOutline;
      for (int k = 0; k <= last && ring; ++k)
        ring = At(picture, x + k, y) == kCheckOutline && At(picture, x + k, y + last) == kCheckOutline &&
               At(picture, x, y + k) == kCheckOutline && At(picture, x + last, y + k) == kCheckOutline;
      if (ring) boxes.emplace_back(x, y, kCheckBoxSize, kCheckBoxSize);
    }
  return boxes;
}

std::optional<QRect> BalloonAround(const QImage& picture, const QRect& check) {
  const QPoint c = check.center();
  const auto left = FirstFrame(picture, check.left(), c.y(), -1, 0);
  const auto right = FirstFrame(picture, check.right(), c.y(), 1, 0);
  const auto top = FirstFrame(picture, c.x(), check.top(), 0, -1);
  const auto bottom = FirstFrame(picture, c.x(), check.bottom(), 0, 1);
  if (!left || !right || !top || !bottom) return std::nullopt;
  return QRect(QPoint(left->x(), top->y()), QPoint(right->x(), bottom->y()));
}

std::vector<FoundBalloon> FindBalloons(const QImage& picture) {
  std::vector<FoundBalloon> found;
  for (const QRect& check : FindCheckBoxes(picture))
    if (const auto balloon = BalloonAround(picture, check)) found.push_back({check, *balloon});
  return found;
}

std::vector<QPoint> WayToCheckBox(QPoint from, const FoundBalloon& found) {
  const QPoint target = found.check.center();
  const QRect& b = found.balloon;
  // A point this far inside the frame's pixels is on the balloon.
  constexpr int kInside = 2;
  const int r = kBalloonCorner;
  const bool spansColumn = from.x() >= b.left() + r && from.x() <= b.right() - r;
  const bool spansRow = from.y() >= b.top() + r && from.y() <= b.bottom() - r;
  const bool on = (spansColumn && from.y() >= b.top() + kInside && from.y() <= b.bottom() - kInside) ||
                  (spansRow && from.x() >= b.left() + kInside && from.x() <= b.right() - kInside);
  if (on) return {target};
  QPoint entry;
  if (spansColumn)
    entry = QPoint(from.x(), Clamp(from.y(), b.top() + kInside, b.bottom() - kInside));
  else if (spansRow)
    entry = QPoint(Clamp(from.x(), b.left() + kInside, b.right() - kInside), from.y());
  else
    entry = QPoint(Clamp(from.x(), b.left() + r, b.right() - r), Clamp(from.y(), b.top() + r, b.bottom() - r));
  if (entry == target) return {target};
  return {entry, target};
}

}  // namespace sweep
