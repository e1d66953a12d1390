// What a hover or a press shows never takes the click meant for the control
// under it.
//
// A control's MouseMove or MouseDown handler may show a panel that lies over
// the control itself or its neighbours (a blank cover over a menu area, a
// balloon that explains the control). A panel keeps the place in the
// stacking that its window gives it; a window whose hover would show one
// over the very control under the pointer leaves it out in that handler.
//
// A balloon stands where its window places it, over its own control and
// its neighbours as may be, and takes only what is its own: the press,
// release and wheel of its own part (the check box that stops the balloon),
// a left drag that starts where only the window's background or a surface
// that takes no press lies beneath it, and the moves of the pointer over it
// (its hover: the pointer reaches the check box across it). Every other
// press, release, double click or wheel on it goes to the control beneath
// it at that point, as if the balloon were not there: that control gets
// the press, its moves and its release as any control pressed, and the
// pointer's hover first, so it lights and goes back to normal as a control
// the pointer came onto. The rules that do so are InputRoutes.h's.
#pragma once
#include <QWidget>

namespace platform {

// Marks `balloon` as a balloon whose own part is `ownPart` (a control
// inside it, or nullptr): see above. The mark stays for the balloon's life.
void MakeBalloon(QWidget* balloon, QWidget* ownPart);

// Whether `widget` is a balloon, or a balloon's own part.
bool IsBalloon(const QWidget* widget);
bool IsBalloonsOwnPart(const QWidget* widget);

}  // namespace platform
