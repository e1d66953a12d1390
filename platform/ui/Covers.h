// What a hover or a press shows never takes the pointer from the control
// under it.
//
// A control's MouseMove or MouseDown handler may show a panel that lies over
// the control itself (a blank cover over a menu area, a balloon that
// explains the control). Standing over the control under the pointer, it
// would take the next click meant for that control: a pointer that comes to
// rest in one motion (a jump, a tablet, a remote desktop) clicks the panel.
// A panel keeps the place in the stacking that its window gives it (a
// window whose hover would show one over the control under the pointer
// leaves it out in that handler); a balloon that would stand over the
// pointer or the control it points at is placed clear of both
// (PlaceClearOfPointer).
#pragma once
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace platform {

// The control of `window`'s window that a press at `global` (screen pixels)
// would reach: the deepest visible one there, leaving out `ignoring` and
// what it holds. nullptr when the point is outside the window or it is not
// shown.
QWidget* ControlAtPoint(const QWidget* window, QPoint global, const QWidget* ignoring = nullptr);

// The place of `box` (a balloon about to be shown inside its parent; `place`
// in the parent's pixels) where it takes no click meant for the control
// under the pointer (LastMouseGlobal), wherever the pointer goes on it
// next: the place as given unless it stands over the pointer or over a
// pixel of the control the pointer points at (LastMouseControl: a panel its
// hover just showed under the pointer is not it); else the nearest place
// that does neither (ClearPlace). Where the pointer points at the balloon
// itself (its check box), the balloon is redrawn where it is: the place as
// given. Where it points at the parent itself (the box explains the
// background), only the pointer's own pixel is kept clear, and the box moves
// only up or down: the pointer crossing the background goes on sideways,
// towards a control, and a box laid just beside it would stand in its way
// and take that control's hover and click. The place as
// given when the box's window is not shown or the pointer is not over it.
QRect PlaceClearOfPointer(const QWidget* box, QRect place);

// The pure rule of PlaceClearOfPointer, all in one panel's pixels: `place`
// when it covers neither the `pointer` pixel nor any pixel of `control`
// (the pointer's own control). Else the nearest place, moved up, down or
// sideways, that covers neither, stands inside `bounds` (or no further
// outside than `place`) and covers no row of the `others` (the other
// controls) that `place` leaves free, moved no more than its own height
// up or down and its own width sideways; where every such place covers
// one, the nearest that covers neither. Where no place inside is clear of the
// whole control (a control taller than the room), the same clear of the
// pointer's pixel alone; where none is either, the nearer of just above and
// just below the pointer. At one distance, down before up and right before
// left. With `sideways` false the place moves only up or down.
QRect ClearPlace(QRect place, QRect control, QPoint pointer, QRect bounds, const QList<QRect>& others = {},
                 bool sideways = true);

}  // namespace platform
