#include "platform/ui/Covers.h"

#include <QRegion>
#include <cstdlib>

#include "platform/ui/Control.h"

namespace platform {

namespace {

// The deepest visible child of `w` at `p` (w's pixels) that takes the mouse,
// or `w` itself.
QWidget* deepestAt(QWidget* w, QPoint p, const QWidget* ignoring) {
  const QObjectList& kids = w->children();  // in stacking order, bottom first
  for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
    auto* child = qobject_cast<QWidget*>(*it);
    if (!child || child == ignoring || child->isWindow() || child->isHidden() ||
        child->testAttribute(Qt::WA_TransparentForMouseEvents))
      continue;
    if (!child->geometry().contains(p)) continue;
    const QPoint inChild = p - child->pos();
    const QRegion mask = child->mask();
    if (!mask.isEmpty() && !mask.contains(inChild)) continue;
    return deepestAt(child, inChild, ignoring);
  }
  return w;
}

// The part of `control` its containers show, in `panel`'s pixels (a list
// picture taller than its viewport shows only the viewport's rows).
QRect ShownPart(const QWidget* control, const QWidget* panel) {
  QRect shown(panel->mapFromGlobal(control->mapToGlobal(QPoint(0, 0))), control->size());
  for (const QWidget* c = control->parentWidget(); c && c != panel && !c->isWindow(); c = c->parentWidget())
    shown &= QRect(panel->mapFromGlobal(c->mapToGlobal(QPoint(0, 0))), c->size());
  return shown;
}

}  // namespace

QWidget* ControlAtPoint(const QWidget* window, QPoint global, const QWidget* ignoring) {
  if (!window) return nullptr;
  QWidget* top = window->window();
  if (!top->isVisible()) return nullptr;
  const QPoint p = top->mapFromGlobal(global);
  if (!top->rect().contains(p)) return nullptr;
  const QRegion mask = top->mask();
  if (!mask.isEmpty() && !mask.contains(p)) return nullptr;
  return deepestAt(top, p, ignoring);
}

QRect ClearPlace(QRect place, QRect control, QPoint pointer, QRect bounds, const QList<QRect>& others) {
  if (!place.contains(pointer)) return place;
  auto fits = [&](const QRect& r) { return r.top() >= bounds.top() && r.bottom() <= bounds.bottom(); };
  auto area = [](const QRect& r) { return r.isEmpty() ? 0 : r.width() * r.height(); };
  // How much more of the other controls `r` covers than the place does.
  auto coversMore = [&](const QRect& r) {
    long more = 0;
    for (const QRect& o : others) more += std::max(0, area(r & o) - area(place & o));
    return more;
  };
  // Just above and just below a rectangle.
  auto above = [&](const QRect& r) { return place.translated(0, r.top() - place.height() - place.top()); };
  auto below = [&](const QRect& r) { return place.translated(0, r.bottom() + 1 - place.top()); };
  const QRect pixel(pointer, QSize(1, 1));
  const QRect own = control.contains(pointer) ? control : pixel;
  // The two sides, the nearer first: on each, the place clear of the whole
  // control and the one clear of the pointer's pixel alone.
  struct Side {
    QRect control, pixel;
  };
  const Side up{above(own), above(pixel)}, down{below(own), below(pixel)};
  const bool upNearer = std::abs(up.control.top() - place.top()) <= std::abs(down.control.top() - place.top());
  const Side sides[] = {upNearer ? up : down, upNearer ? down : up};
  // Clear of the whole control, the nearer side that covers no other
  // control more than the place does; else the nearer side that fits, there
  // just clear of the pointer where clearing the rest of its control would
  // lay the box further over a neighbour (over the middle of the next-year
  // arrow, say, that the place leaves free).
  for (const Side& side : sides)
    if (fits(side.control) && coversMore(side.control) == 0) return side.control;
  for (const Side& side : sides)
    if (fits(side.control)) return coversMore(side.pixel) < coversMore(side.control) ? side.pixel : side.control;
  // No room beside the control: just clear of the pointer's pixel, the
  // nearer side that covers no other control more, else the nearer one.
  const bool upPixelNearer = std::abs(up.pixel.top() - place.top()) <= std::abs(down.pixel.top() - place.top());
  const QRect nearPixel = upPixelNearer ? up.pixel : down.pixel, farPixel = upPixelNearer ? down.pixel : up.pixel;
  for (const QRect& r : {nearPixel, farPixel})
    if (fits(r) && coversMore(r) == 0) return r;
  for (const QRect& r : {nearPixel, farPixel})
    if (fits(r)) return r;
  return nearPixel;
}

namespace {

// The control the pointer at `global` points at, in the window of `box`:
// the one the last press or move went to while a panel shown since stands
// over it there (its hover showed a cover under the pointer); else the
// control that holds what a press there would reach (a combo box holds its
// edit box), the box left out.
QWidget* PointedControl(const QWidget* box, QPoint global) {
  QWidget* under = ControlAtPoint(box, global, box);
  QWidget* last = LastMouseControl();
  if (under && last && last->isVisible() && last->window() == box->window() && under != last &&
      !last->isAncestorOf(under) && QRect(last->mapToGlobal(QPoint(0, 0)), last->size()).contains(global))
    return last;
  for (QWidget* w = under; w; w = w->parentWidget())
    if (dynamic_cast<ControlEvents*>(w)) return w;
  return under;
}

// The parts that their containers show (in `panel`'s pixels) of the
// controls inside `panel` other than `own`, what holds it and, unless it is
// the panel, what it holds; the box and what it holds left out.
QList<QRect> OtherControls(const QWidget* panel, const QWidget* own, const QWidget* box) {
  QList<QRect> shown;
  const QList<QWidget*> all = panel->findChildren<QWidget*>();
  for (const QWidget* w : all) {
    if (w->isWindow() || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
    if (w == own || w == box || box->isAncestorOf(w) || w->isAncestorOf(own)) continue;
    if (own != panel && own->isAncestorOf(w)) continue;
    const QRect part = ShownPart(w, panel);
    if (!part.isEmpty()) shown.append(part);
  }
  return shown;
}

}  // namespace

QRect PlaceClearOfPointer(const QWidget* box, QRect place) {
  const QWidget* parent = box ? box->parentWidget() : nullptr;
  if (!parent || !parent->isVisible()) return place;
  const QPoint global = LastMouseGlobal().toPoint();
  if (!ControlAtPoint(parent, global, box)) return place;
  // The place is in the parent's drawing area; the rule works in its pixels.
  const QPoint offset = ClientOffsetOf(parent);
  const QPoint pointer = parent->mapFromGlobal(global);
  if (!place.translated(offset).contains(pointer)) return place;
  const QWidget* own = PointedControl(box, global);
  if (!own || own == box || box->isAncestorOf(own)) return place;
  const QRect pixel(pointer, QSize(1, 1));
  const bool background = own == parent || own->isAncestorOf(parent);
  const QRect control = background ? pixel : ShownPart(own, parent);
  const QList<QRect> others = OtherControls(parent, background ? parent : own, box);
  return ClearPlace(place.translated(offset), control, pointer, parent->rect(), others).translated(-offset);
}

}  // namespace platform
