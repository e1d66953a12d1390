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
// leaves it out in that handler); a balloon is placed clear of the pointer
// and of the control under it (PlaceClearOfPointer).
#pragma once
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
// in the parent's pixels) moved up or down as little as it takes to leave
// the pointer (LastMouseGlobal) and the control under it uncovered, staying
// inside the parent where it can. Where the control under the pointer is
// the parent itself (the box explains the background), or no place above or
// below the control fits, only the pointer's own pixel is kept clear. The
// place as given when the box's window is not shown or the pointer is not
// over it.
QRect PlaceClearOfPointer(const QWidget* box, QRect place);

// The pure rule of PlaceClearOfPointer: `place` moved up or down as little
// as it takes to leave `control` uncovered (all in one panel's pixels),
// inside `bounds` where it can; else as little as it takes to leave the
// `pointer` pixel uncovered (inside `bounds` where it can).
QRect ClearPlace(QRect place, QRect control, QPoint pointer, QRect bounds);

}  // namespace platform
