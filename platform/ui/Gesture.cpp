#include "platform/ui/Gesture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include "platform/ui/Control.h"

namespace platform {

namespace {

// The press followed from the moment something took its moves over from Qt
// until its release; the table in Gesture.h says where each event goes.
//
// The moves and the release come from the server to Qt's window (the
// QWindow of the top-level widget), whose handling hands each to a control
// and keeps Qt's press state: it ends the press only when it sees the
// release. They are looked at here twice: on their way to Qt's window
// (toWindow) and on their way from Qt's window to a control, or sent to a
// control straight (toControl). What this object hands on itself passes
// both looks again, told apart by two marks: Qt's window handling an event
// handed to it from here, and the keeper being sent its own copy.
class FollowedPress : public QObject {
 public:
  static FollowedPress* active() { return active_; }

  // The press of `button` followed from now on: the one followed already,
  // or a new one (a press of another button followed before is let go).
  static FollowedPress& of(Qt::MouseButton button) {
    if (active_ && active_->button_ != button) active_->finish();
    if (!active_) {
      active_ = new FollowedPress(button);
      qApp->installEventFilter(active_);
    }
    return *active_;
  }

  bool dragging() const { return state_ == State::Dragging; }

  void keepFor(QWidget* control) { keeper_ = control; }

  // `widget` moves with the pointer from now on, holding its point
  // `heldPoint` (in its parent's pixels, or the screen's for a window)
  // under it; the move that started the drag already takes it along.
  void drag(QWidget* widget, QPoint heldPoint, std::function<void()> ended) {
    state_ = State::Dragging;
    dragged_ = widget;
    heldPoint_ = heldPoint;
    dragEnded_ = std::move(ended);
    follow(LastMouseGlobal().toPoint());
  }

  bool eventFilter(QObject* receiver, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick)
      return false;
    if (state_ == State::Over) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    if (receiver->isWindowType()) return toWindow(static_cast<QWindow*>(receiver), m);
    return toControl(receiver, m);
  }

 private:
  // A control keeps the press (KeepPressFor), a widget moves with the
  // pointer (a drag), or the release has come.
  enum class State { Kept, Dragging, Over };

  explicit FollowedPress(Qt::MouseButton button) : button_(button) {}

  // A move, a press or a release on its way from the server to Qt's
  // window. True: it goes no further.
  bool toWindow(QWindow* window, QMouseEvent* m) {
    if (inQtWindow_) return false;  // handed on from here: Qt's own handling
    const bool dragging = state_ == State::Dragging;
    switch (m->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (m->button() == button_) {  // its release came where this program did not see it
          finish();
          return false;
        }
        return dragging;  // another button pressed during a drag goes nowhere
      case QEvent::MouseMove:
        if (dragging) {
          NoteMouseGlobal(m->globalPosition());
          if (m->buttons() & button_) follow(m->globalPosition().toPoint());
          return true;
        }
        if (!(m->buttons() & button_)) return false;
        handOn(window, m);
        return true;
      case QEvent::MouseButtonRelease:
        if (m->button() != button_) return dragging;
        if (dragging) NoteMouseGlobal(m->globalPosition());
        handOn(window, m);
        finish();
        return true;
      default:
        return false;
    }
  }

  // A move, a press or a release on its way from Qt's window to a control,
  // or sent to a control straight. True: the control does not get it.
  bool toControl(QObject* receiver, QMouseEvent* m) {
    if (sendingCopy_) return false;  // the keeper's own copy
    const QEvent::Type type = m->type();
    if (state_ == State::Dragging) {
      if (inQtWindow_) return true;  // the drag's release, handed to Qt's window: no control gets it
      // Sent to a control straight (no window saw it): the drag takes it all.
      if (type == QEvent::MouseMove) {
        NoteMouseGlobal(m->globalPosition());
        if (m->buttons() & button_) follow(m->globalPosition().toPoint());
      } else if (type == QEvent::MouseButtonRelease && m->button() == button_) {
        NoteMouseGlobal(m->globalPosition());
        finish();
      }
      return true;
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) return false;
    const bool followed = type == QEvent::MouseMove ? bool(m->buttons() & button_) : m->button() == button_;
    if (!followed) return false;
    if (receiver != keeper_) return inQtWindow_;  // the press is the keeper's: no other control's
    if (inQtWindow_ && type == handedType_) keeperGotIt_ = true;
    // The release has come (also one sent to the control straight, as a
    // test does): nothing left to keep.
    if (type == QEvent::MouseButtonRelease) finish();
    return false;
  }

  // Qt's window handles the event; the keeper gets a copy of it only when
  // Qt gave it none.
  void handOn(QWindow* window, QMouseEvent* m) {
    QPointer<FollowedPress> alive(this);
    inQtWindow_ = true;
    handedType_ = m->type();
    keeperGotIt_ = false;
    QCoreApplication::sendEvent(window, m);
    if (!alive) return;
    inQtWindow_ = false;
    if (state_ == State::Kept && !keeperGotIt_) sendCopy(m);
  }

  void sendCopy(QMouseEvent* m) {
    if (!keeper_) return;
    const QPointF global = m->globalPosition();
    const QPointF local = keeper_->mapFromGlobal(global);
    QMouseEvent copy(m->type(), local, local, global, m->button(), m->buttons(), m->modifiers(),
                     m->pointingDevice());
    sendingCopy_ = true;
    QCoreApplication::sendEvent(keeper_, &copy);
    sendingCopy_ = false;
  }

  // Puts the held point of the dragged widget under the pointer.
  void follow(QPoint global) {
    if (!dragged_) return;
    QWidget* parent = dragged_->isWindow() ? nullptr : dragged_->parentWidget();
    dragged_->move(parent ? parent->mapFromGlobal(global) - heldPoint_ : global - heldPoint_);
  }

  void finish() {
    if (state_ == State::Over) return;
    state_ = State::Over;
    if (active_ == this) active_ = nullptr;
    qApp->removeEventFilter(this);
    deleteLater();
    auto ended = std::move(dragEnded_);
    if (ended) ended();
  }

  static inline FollowedPress* active_ = nullptr;

  Qt::MouseButton button_;
  State state_ = State::Kept;
  QPointer<QWidget> keeper_;   // the control that keeps the press
  QPointer<QWidget> dragged_;  // the widget that moves with the pointer
  QPoint heldPoint_;
  std::function<void()> dragEnded_;
  // While Qt's window handles a move or the release handed on from here
  // (of type handedType_), and whether it gave that event to the keeper.
  bool inQtWindow_ = false;
  QEvent::Type handedType_ = QEvent::None;
  bool keeperGotIt_ = false;
  bool sendingCopy_ = false;  // the keeper is being sent its own copy
};

// The point a drag holds: where the left button went down, while it is held
// (the drag starts at the first move, which may already be far from there).
QPoint GrabbedPoint() {
  const bool held = QGuiApplication::mouseButtons() & Qt::LeftButton;
  return (held ? LastPressGlobal() : LastMouseGlobal()).toPoint();
}

void BeginDrag(QWidget* widget, QPoint offset, std::function<void()> ended) {
  FollowedPress::of(Qt::LeftButton).drag(widget, offset, std::move(ended));
}
}  // namespace

void KeepPressFor(QWidget* control, Qt::MouseButton button) {
  if (!control || !qApp) return;
  if (!(QGuiApplication::mouseButtons() & button)) return;
  if (WindowDragActive()) return;  // the drag takes the moves and the release
  FollowedPress::of(button).keepFor(control);
}

void StartWindowDrag(QWidget* surface, std::function<void()> ended) {
  if (!surface || WindowDragActive()) return;
  QWidget* window = surface->window();
  // Wayland lets no program place its own windows: hand the move to the
  // compositor (the place it ends at is not told back).
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    if (window->windowHandle()) window->windowHandle()->startSystemMove();
    if (ended) ended();
    return;
  }
  BeginDrag(window, GrabbedPoint() - window->pos(), std::move(ended));
}

bool WindowDragActive() {
  const FollowedPress* now = FollowedPress::active();
  return now && now->dragging();
}

void StartControlDrag(QWidget* control, std::function<void()> ended) {
  if (!control || WindowDragActive()) return;
  QWidget* parent = control->parentWidget();
  if (!parent) return StartWindowDrag(control, std::move(ended));
  BeginDrag(control, parent->mapFromGlobal(GrabbedPoint()) - control->pos(), std::move(ended));
}

}  // namespace platform
