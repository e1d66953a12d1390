#include "platform/ui/Covers.h"

#include <QRegion>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <tuple>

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

QRect ClearPlace(QRect place, QRect control, QPoint pointer, QRect bounds, const QList<QRect>& others,
                 bool sideways) {
  const QRect pixel(pointer, QSize(1, 1));
  if (!place.intersects(control) && !place.contains(pointer)) return place;
  // Inside the panel, or no further outside it than the place itself.
  const QRect room(QPoint(std::min(bounds.left(), place.left()), std::min(bounds.top(), place.top())),
                   QPoint(std::max(bounds.right(), place.right()), std::max(bounds.bottom(), place.bottom())));
  // Whether `r` stands over a row of another control that the place leaves
  // free (every row of one the place does not reach).
  auto coversAFreeRow = [&](const QRect& r) {
    for (const QRect& o : others) {
      const QRect over = r & o;
      if (over.isEmpty()) continue;
      const QRect given = place & o;
      if (given.isEmpty() || over.top() < given.top() || over.bottom() > given.bottom()) return true;
    }
    return false;
  };
  // The moves worth trying: none, and each that brings an edge of the box
  // just beside an edge of what it must leave alone (the control, the
  // pointer's pixel, another control) or against an edge of the room. The
  // nearest place that keeps the rules is one of them.
  auto movesFor = [&](const QRect& keep) {
    QList<int> dxs{0, room.left() - place.left(), room.right() - place.right()};
    QList<int> dys{0, room.top() - place.top(), room.bottom() - place.bottom()};
    if (!sideways) dxs = {0};
    auto beside = [&](const QRect& r) {
      if (sideways) dxs << r.left() - 1 - place.right() << r.right() + 1 - place.left();
      dys << r.top() - 1 - place.bottom() << r.bottom() + 1 - place.top();
    };
    beside(keep);
    beside(pixel);
    for (const QRect& o : others) beside(o);
    struct Move {
      int dx, dy;
      long distance;
    };
    QList<Move> moves;
    for (int dx : dxs)
      for (int dy : dys) moves.append({dx, dy, long(dx) * dx + long(dy) * dy});
    // Nearer first; at one distance down before up, right before left.
    std::stable_sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
      return std::make_tuple(a.distance, a.dy < 0, a.dx < 0) < std::make_tuple(b.distance, b.dy < 0, b.dx < 0);
    });
    return moves;
  };
  // The nearest place inside the room clear of `keep` and of the pointer
  // that covers no free row of another control, beside the place (moved no
  // more than its own height up or down, its own width sideways: further
  // off, a balloon reads as another window's part); else the nearest one
  // clear of them; nothing where none is.
  auto nearest = [&](const QRect& keep) -> std::optional<QRect> {
    std::optional<QRect> clearOnly;
    for (const auto& m : movesFor(keep)) {
      const QRect r = place.translated(m.dx, m.dy);
      if (!room.contains(r) || r.intersects(keep) || r.contains(pointer)) continue;
      const bool beside = std::abs(m.dx) <= place.width() && std::abs(m.dy) <= place.height();
      if (beside && !coversAFreeRow(r)) return r;
      if (!clearOnly) clearOnly = r;
    }
    return clearOnly;
  };
  // Clear of the whole control; where no place in the room is (a control
  // taller than the room), of the pointer alone; where none is either, the
  // nearer of just above and just below the pointer.
  if (const auto r = nearest(control)) return *r;
  if (const auto r = nearest(pixel)) return *r;
  const QRect up = place.translated(0, pointer.y() - place.height() - place.top());
  const QRect down = place.translated(0, pointer.y() + 1 - place.top());
  return std::abs(up.top() - place.top()) <= std::abs(down.top() - place.top()) ? up : down;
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

// Visible children of `w` that take the mouse.
QList<QWidget*> ShownChildren(const QWidget* w) {
  QList<QWidget*> kids;
  for (QObject* o : w->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (c && !c->isWindow() && c->isVisible() && !c->testAttribute(Qt::WA_TransparentForMouseEvents)) kids.append(c);
  }
  return kids;
}

// The whole control that `own` is part of, as the user sees it: a caption
// label alone in its button's face is the button (the face's rows around
// the caption are that button too).
const QWidget* WholeControl(const QWidget* own, const QWidget* panel) {
  while (own->parentWidget() && own->parentWidget() != panel && !own->parentWidget()->isWindow() &&
         dynamic_cast<const ControlEvents*>(own->parentWidget()) && ShownChildren(own->parentWidget()).size() == 1)
    own = own->parentWidget();
  return own;
}

// The parts that their containers show (in `panel`'s pixels) of the
// controls inside `panel` other than `own` and what it holds (unless it is
// the panel), the box and what it holds left out: the controls a click
// reaches (a button's face with its caption), not the panels that hold
// several (a panel's free rows between its controls are background).
QList<QRect> OtherControls(const QWidget* panel, const QWidget* own, const QWidget* box) {
  QList<QRect> shown;
  const QList<QWidget*> all = panel->findChildren<QWidget*>();
  for (const QWidget* w : all) {
    if (w->isWindow() || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
    if (w == own || w == box || box->isAncestorOf(w) || w->isAncestorOf(own)) continue;
    if (own != panel && own->isAncestorOf(w)) continue;
    if (ShownChildren(w).size() > 1) continue;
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
  const QWidget* pointed = PointedControl(box, global);
  if (!pointed || pointed == box || box->isAncestorOf(pointed)) return place;
  const QWidget* own = WholeControl(pointed, parent);
  const QRect pixel(pointer, QSize(1, 1));
  const bool background = own == parent || own->isAncestorOf(parent);
  const QRect control = background ? pixel : ShownPart(own, parent);
  const QList<QRect> others = OtherControls(parent, background ? parent : own, box);
  return ClearPlace(place.translated(offset), control, pointer, parent->rect(), others, !background)
      .translated(-offset);
}

}  // namespace platform
