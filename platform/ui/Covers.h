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
// pointer is placed clear of it and of the control it points at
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
// in the parent's pixels) where it leaves the pointer (LastMouseGlobal)
// alone: the place as given unless it stands over the pointer. Then it
// moves up or down just clear of the control the pointer points at
// (LastMouseControl: a panel its hover just showed under the pointer is not
// it), to the nearer side that covers no other control of the window more
// than the given place does; else to the nearer side, just clear of the
// control or of the pointer alone, whichever covers the other controls
// less (ClearPlace). Where the pointer points at the balloon itself (its
// check box), the balloon is redrawn where it is: the place as given. Where
// it points at the parent itself (the box explains the background), only
// the pointer's own pixel is kept clear. The place as given when the box's
// window is not shown or the pointer is not over it.
QRect PlaceClearOfPointer(const QWidget* box, QRect place);

// The pure rule of PlaceClearOfPointer, all in one panel's pixels: `place`
// when it leaves the `pointer` pixel uncovered. Else `place` moved up or
// down just clear of `control` (the pointer's own control), or where
// neither side lies inside `bounds`, just clear of the pointer's pixel: of
// the two sides the nearer one inside `bounds` that covers none of the
// `others` (the other controls) more than `place` does. Where neither side
// of the control does, the nearer side inside `bounds`, there just clear of
// the control or of the pointer's pixel, whichever covers the `others` less
// beyond what `place` covers (the control where they tie); where no place
// clear of the pointer lies inside, the nearer one clear of the pixel.
QRect ClearPlace(QRect place, QRect control, QPoint pointer, QRect bounds, const QList<QRect>& others = {});

}  // namespace platform
