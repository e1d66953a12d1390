#include "platform/ui/Region.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "platform/ui/Control.h"

namespace platform {

QRegion RoundRectRegion(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  QRegion region;
  if (x2 <= x1 || y2 <= y1) return region;
  double a = std::min(cornerWidth, x2 - x1) / 2.0;
  double b = std::min(cornerHeight, y2 - y1) / 2.0;
  int spanStartRow = y1, spanL = 0, spanR = -1;
  auto flush = [&](int endRow) {
    if (spanR >= spanL && endRow > spanStartRow)
      region += QRect(spanL, spanStartRow, spanR - spanL + 1, endRow - spanStartRow);
  };
  bool first = true;
  for (int y = y1; y < y2; ++y) {
    int l = x1, r = x2 - 1;
    if (a > 0 && b > 0) {
      double py = y + 0.5, dy = 0;
      if (py < y1 + b)
        dy = (y1 + b) - py;
      else if (py > y2 - b)
        dy = py - (y2 - b);
      if (dy > 0) {
        double t = 1.0 - (dy * dy) / (b * b);
        if (t < 0) {
          l = 1;
          r = 0;
        } else {
          double dx = a * std::sqrt(t);
          l = std::max(x1, int(std::ceil(x1 + a - dx - 0.5)));
          r = std::min(x2 - 1, int(std::floor(x2 - a + dx - 0.5)));
        }
      }
    }
    if (first || l != spanL || r != spanR) {
      if (!first) flush(y);
      spanStartRow = y;
      spanL = l;
      spanR = r;
      first = false;
    }
  }
  flush(y2);
  return region;
}

namespace {
// Marks the part of `area` (in `widget`'s pixels) that each visible control
// inside `widget` covers for painting, down through its own controls.
void UpdateControlsIn(QWidget* widget, const QRegion& area) {
  for (QObject* o : widget->children()) {
    auto* child = qobject_cast<QWidget*>(o);
    if (!child || child->isWindow() || child->isHidden()) continue;
    const QRegion part = area.translated(-child->pos()) & child->rect();
    if (part.isEmpty()) continue;
    child->update(part);
    UpdateControlsIn(child, part);
  }
}

// A region that grows shows pixels of the widget that were outside it. Qt
// paints the widget's own background there, but a control shown while it
// lay outside the region keeps only the part it painted then (on an X
// server the rest stays the window's bare colour): paint every control in
// the new part anew.
void PaintGainedArea(QWidget* widget, const QRegion& before, const QRegion& after) {
  if (!widget->isVisible()) return;
  const QRegion gained = after - before;
  if (gained.isEmpty()) return;
  UpdateControlsIn(widget, gained);
}
}  // namespace

void SetWidgetRegion(QWidget* widget, const QRegion& region) {
  if (!widget) return;
  const QRegion before = widget->mask().isEmpty() ? QRegion(widget->rect()) : widget->mask();
  // An empty mask would mean "no mask" to Qt: keep one pixel outside the
  // widget instead, so nothing of it shows.
  QRegion mask = region.isEmpty() ? QRegion(-2, -2, 1, 1) : region;
  // The same region again changes nothing on the screen: repaint nothing.
  if (widget->mask() == mask) return;
  widget->setMask(mask);
  widget->update();
  PaintGainedArea(widget, before & widget->rect(), region & widget->rect());
}

namespace {
class WindowDrag : public QObject {
 public:
  WindowDrag(QWidget* window, QPoint offset, std::function<void()> ended)
      : window_(window), offset_(offset), ended_(std::move(ended)) {}

  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        NoteMouseGlobal(m->globalPosition());
        follow(m->globalPosition().toPoint());
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return true;
        NoteMouseGlobal(m->globalPosition());
        finish();
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        return true;
      default:
        return false;
    }
  }

  // Puts the grabbed point of the window under the pointer.
  void follow(QPoint global) {
    if (!window_) return;
    QWidget* parent = window_->isWindow() ? nullptr : window_->parentWidget();
    window_->move(parent ? parent->mapFromGlobal(global) - offset_ : global - offset_);
  }

  void finish() {
    qApp->removeEventFilter(this);
    active_ = nullptr;
    auto ended = std::move(ended_);
    deleteLater();
    if (ended) ended();
  }

  static inline WindowDrag* active_ = nullptr;

 private:
  QPointer<QWidget> window_;
  QPoint offset_;
  std::function<void()> ended_;
};
}  // namespace

namespace {
// The point a drag holds: where the left button went down, while it is held
// (the drag starts at the first move, which may already be far from there).
QPoint GrabbedPoint() {
  const bool held = QGuiApplication::mouseButtons() & Qt::LeftButton;
  return (held ? LastPressGlobal() : LastMouseGlobal()).toPoint();
}

// The moves until the release take the widget along; the one that started
// the drag already does.
void BeginDrag(QWidget* widget, QPoint offset, std::function<void()> ended) {
  auto* drag = new WindowDrag(widget, offset, std::move(ended));
  WindowDrag::active_ = drag;
  qApp->installEventFilter(drag);
  drag->follow(LastMouseGlobal().toPoint());
}
}  // namespace

void StartWindowDrag(QWidget* surface, std::function<void()> ended) {
  if (!surface || WindowDrag::active_) return;
  QWidget* window = surface->window();
  // Wayland lets no program place its own windows: hand the move to the
  // compositor (the place it ends at is not told back).
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    if (window->windowHandle()) window->windowHandle()->startSystemMove();
    if (ended) ended();
    return;
  }
  QPoint offset = GrabbedPoint() - window->pos();
  BeginDrag(window, offset, std::move(ended));
}

bool WindowDragActive() { return WindowDrag::active_ != nullptr; }

void StartControlDrag(QWidget* control, std::function<void()> ended) {
  if (!control || WindowDrag::active_) return;
  QWidget* parent = control->parentWidget();
  if (!parent) return StartWindowDrag(control, std::move(ended));
  QPoint offset = parent->mapFromGlobal(GrabbedPoint()) - control->pos();
  BeginDrag(control, offset, std::move(ended));
}

}  // namespace platform
