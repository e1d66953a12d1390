// The two sides' screens compared: what differs outside the masks, and the
// carets among it.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "tools/sweep/Screens.h"

namespace sweep {

bool Masked(const std::vector<QRect>& masks, QPoint p) {
  return std::any_of(masks.begin(), masks.end(), [&](const QRect& m) { return m.contains(p); });
}

// The pixels of one picture at a screen point, or nothing outside it.
std::optional<QRgb> PixelAt(const QImage& image, const QRect& area, QPoint p) {
  if (!area.contains(p) || image.isNull()) return std::nullopt;
  return image.pixel(p - area.topLeft()) & 0xffffffu;
}

bool CaretSized(const QRect& r) { return r.width() <= 3 && r.height() >= 4 && r.height() <= 40; }

QRect ScreenDifference(const QImage& a, const QRect& areaA, const QImage& b, const QRect& areaB,
                       const std::vector<QRect>& masks, QImage* picture) {
  // The usual case first, row by row: two pictures of one place that hold
  // the same pixels.
  if (!picture && areaA == areaB && a.size() == areaA.size() && b.size() == areaB.size() &&
      a.format() == QImage::Format_RGB32 && b.format() == QImage::Format_RGB32) {
    const size_t rowBytes = size_t(a.width()) * sizeof(QRgb);
    int y = 0;
    while (y < a.height() && std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) == 0) ++y;
    if (y == a.height()) return {};
  }
  const QRect all = areaA | areaB;
  QImage out;
  if (picture) out = QImage(all.size(), QImage::Format_RGB32);
  QRect changed;
  for (int y = all.top(); y <= all.bottom(); ++y) {
    auto* row = picture ? reinterpret_cast<QRgb*>(out.scanLine(y - all.top())) : nullptr;
    for (int x = all.left(); x <= all.right(); ++x) {
      const QPoint p(x, y);
      const auto pa = PixelAt(a, areaA, p), pb = PixelAt(b, areaB, p);
      if (!row) {
        // Only the rectangle asked for: the masks matter only where the
        // pixels differ.
        if (pa != pb && !Masked(masks, p)) changed |= QRect(p, QSize(1, 1));
        continue;
      }
      QRgb shown;
      if (Masked(masks, p)) {
        shown = qRgb(60, 90, 200);
      } else if (pa != pb) {
        shown = qRgb(255, 0, 0);
        changed |= QRect(p, QSize(1, 1));
      } else {
        const QRgb c = pa.value_or(0);
        shown = qRgb(qRed(c) / 3 + 40, qGreen(c) / 3 + 40, qBlue(c) / 3 + 40);
      }
      row[x - all.left()] = shown;
    }
  }
  if (picture) *picture = out;
  return changed;
}

// The rectangles of the groups of pixels (8-connected) that differ between
// two pictures of one size.
std::vector<QRect> ChangedPatches(const QImage& a, const QImage& b) {
  std::vector<QRect> patches;
  if (a.size() != b.size()) return patches;
  const int w = a.width(), h = a.height();
  std::vector<uint8_t> seen(size_t(w) * size_t(h), 0);
  const auto differs = [&](int x, int y) {
    return reinterpret_cast<const QRgb*>(a.constScanLine(y))[x] != reinterpret_cast<const QRgb*>(b.constScanLine(y))[x];
  };
  std::vector<QPoint> stack;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (seen[size_t(y) * w + x] || !differs(x, y)) continue;
      QRect patch(x, y, 1, 1);
      stack.assign(1, QPoint(x, y));
      seen[size_t(y) * w + x] = 1;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        patch |= QRect(p, QSize(1, 1));
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = p.x() + dx, ny = p.y() + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[size_t(ny) * w + nx] || !differs(nx, ny)) continue;
            seen[size_t(ny) * w + nx] = 1;
            stack.emplace_back(nx, ny);
          }
      }
      patches.push_back(patch);
    }
  }
  return patches;
}

std::vector<QRect> CaretBars(const QImage& a, const QRect& areaA, const QImage& b, const QRect& areaB,
                             const std::vector<QRect>& masks) {
  // Pictures of one place only: a window that moved or changed its size
  // differs by more than a caret.
  if (areaA != areaB || a.size() != areaA.size() || b.size() != areaB.size()) return {};
  std::vector<QRect> bars;
  for (const QRect& patch : ChangedPatches(a.convertToFormat(QImage::Format_RGB32), b.convertToFormat(QImage::Format_RGB32))) {
    const QRect box = patch.translated(areaA.topLeft());
    if (!CaretSized(box)) continue;
    bool open = false;
    for (int by = box.top(); by <= box.bottom() && !open; ++by)
      for (int bx = box.left(); bx <= box.right() && !open; ++bx) open = !Masked(masks, QPoint(bx, by));
    if (!open) continue;
    // A caret is one colour, drawn in the text's pen, darker than the box
    // beside it; a patch of one colour that what lies on both sides of it
    // continues is the surface the caret stood on, and a light line
    // through a dark letter is no caret.
    const auto caret = [&](const QImage& image, const QRect& area) {
      const auto colour = PixelAt(image, area, box.topLeft());
      if (!colour) return false;
      for (int by = box.top(); by <= box.bottom(); ++by)
        for (int bx = box.left(); bx <= box.right(); ++bx)
          if (PixelAt(image, area, QPoint(bx, by)) != colour) return false;
      for (int by = box.top(); by <= box.bottom(); ++by)
        for (const int bx : {box.left() - 1, box.right() + 1})
          if (const auto beside = PixelAt(image, area, QPoint(bx, by)); beside && qGray(*beside) > qGray(*colour))
            return true;
      return false;
    };
    // The toolkit draws its caret by inverting what lies beneath: each
    // pixel of the patch on one side the inverse of the other side's.
    const auto inverted = [&] {
      for (int by = box.top(); by <= box.bottom(); ++by)
        for (int bx = box.left(); bx <= box.right(); ++bx) {
          const auto pa = PixelAt(a, areaA, QPoint(bx, by)), pb = PixelAt(b, areaB, QPoint(bx, by));
          if (!pa || !pb || (*pa ^ 0xffffffu) != *pb) return false;
        }
      return true;
    };
    if (inverted() || caret(a, areaA) || caret(b, areaB)) bars.push_back(box);
  }
  return bars;
}

}  // namespace sweep
