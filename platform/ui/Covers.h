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
// its neighbours as may be, and takes only what is its own: the press and
// release of its own part (the check box that stops the balloon), a left
// drag that starts where only the window's background lies beneath it, and
// the moves of the pointer over it (its hover: the pointer reaches the check
// box across it). Every other press, release, double click or wheel on it
// goes to the control beneath it at that point, as if the balloon were not
// there: the press, its moves and its release go to that control as to any
// control pressed (Qt's own delivery, the release where the press went),
// and the balloon takes the pointer again once the last button is up.
#pragma once
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QWindow;

namespace platform {

// The widget Qt hands a mouse event for `window` at `local` (its pixels) to:
// the deepest child there, or the window's own surface where no child is;
// nullptr for a window that is not one of this program's widgets. What the
// balloons' rule and the click keeper both ask of a button event.
QWidget* ReceiverAt(QWindow* window, const QPointF& local);

// Marks `balloon` as a balloon whose own part is `ownPart` (a control
// inside it, or nullptr): see above. The mark stays for the balloon's life.
void MakeBalloon(QWidget* balloon, QWidget* ownPart);

// The application's side of the rule, around the delivery of each input
// event to a window (UiApplication::notify): made before the event is
// handed to Qt's window and to the application's filters, ended after.
// A press on a balloon that is not the balloon's (an initial press, the
// first button down, or a double click, outside its own part and not a left
// press with only the background beneath) makes the balloon transparent to
// the mouse until the last button is released, so that Qt picks the
// control beneath as the receiver of the press and keeps the moves and the
// release there; a wheel on a balloon makes it transparent for that event
// alone. A move with no button held finds every balloon taking the pointer
// again (a release this program never saw).
class ClicksThroughBalloons {
 public:
  ClicksThroughBalloons(QObject* receiver, QEvent* event);
  ~ClicksThroughBalloons();
  ClicksThroughBalloons(const ClicksThroughBalloons&) = delete;
  ClicksThroughBalloons& operator=(const ClicksThroughBalloons&) = delete;

 private:
  bool endsPress_ = false;       // the release of the last button held
  QPointer<QWidget> wheelOnly_;  // the balloon passed for this wheel event
};

}  // namespace platform
