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
// until its release.
//
// The moves and the release come from the server to Qt's window (the
// QWindow of the top-level widget), whose handling hands each to a control
// and keeps Qt's press state: it ends the press only when it sees the
// release. They are looked at here on their way to the window, and again on
// their way from the window to a control:
// - while a widget moves with the pointer (a drag), the moves take it along
//   and go no further, and the release reaches no control;
// - while a control keeps the press, each move is handed to Qt's window,
//   and the control gets its own copy when Qt gave it none (Qt lets go of
//   the press of a control that was hidden); no other control gets any;
// - the release is handed to Qt's window either way, so Qt's press ends
//   with it and the moves after it go to the control under the pointer.
// A press of the same button ends the press followed: its release came
// where this program did not see it.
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

  bool dragging() const { return dragging_; }

  void keepFor(QWidget* control) { kept_ = control; }

  // `widget` moves with the pointer from now on, holding its point
  // `offset` (in its parent's pixels, or the screen's for a window) under
  // it; the move that started the drag already takes it along.
  void drag(QWidget* widget, QPoint offset, std::function<void()> ended) {
    dragging_ = true;
    moved_ = widget;
    offset_ = offset;
    ended_ = std::move(ended);
    follow(LastMouseGlobal().toPoint());
  }

  bool eventFilter(QObject* receiver, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick)
      return false;
    if (done_) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    if (receiver->isWindowType()) return atWindow(static_cast<QWindow*>(receiver), m);
    return atControl(receiver, m);
  }

 private:
  explicit FollowedPress(Qt::MouseButton button) : button_(button) {}

  // A move, a press or the release on its way from the server to Qt's
  // window.
  bool atWindow(QWindow* window, QMouseEvent* m) {
    if (handing_) return false;  // handed on from here: Qt's own handling
    switch (m->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (m->button() == button_) {
          finish();
          return false;
        }
        return dragging_;  // another button pressed during a drag goes nowhere
      case QEvent::MouseMove:
        if (dragging_) {
          NoteMouseGlobal(m->globalPosition());
          if (m->buttons() & button_) follow(m->globalPosition().toPoint());
          return true;
        }
        if (!(m->buttons() & button_)) return false;
        handOn(window, m);
        return true;
      case QEvent::MouseButtonRelease:
        if (m->button() != button_) return dragging_;
        if (dragging_) NoteMouseGlobal(m->globalPosition());
        handOn(window, m);
        finish();
        return true;
      default:
        return false;
    }
  }

  // A move, a press or the release on its way from Qt's window to a
  // control, or sent to a control straight.
  bool atControl(QObject* receiver, QMouseEvent* m) {
    if (delivering_) return false;  // the kept control's own copy
    const QEvent::Type type = m->type();
    if (dragging_) {
      if (handing_) return true;  // the drag's release, handed to Qt's window: no control gets it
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
    const bool ours = type == QEvent::MouseMove ? bool(m->buttons() & button_) : m->button() == button_;
    if (!ours) return false;
    if (receiver != kept_) return handing_;  // the press is the kept control's: no other control's
    if (handing_ && type == handed_) reached_ = true;
    // The release has come (also one sent to the control straight, as a
    // test does): nothing left to keep.
    if (type == QEvent::MouseButtonRelease) finish();
    return false;
  }

  // Qt's window handles the event; a kept control gets a copy of it only
  // when Qt gave it none.
  void handOn(QWindow* window, QMouseEvent* m) {
    QPointer<FollowedPress> alive(this);
    handing_ = true;
    handed_ = m->type();
    reached_ = false;
    QCoreApplication::sendEvent(window, m);
    if (!alive) return;
    handing_ = false;
    if (!dragging_ && !reached_ && !done_) deliver(m);
  }

  void deliver(QMouseEvent* m) {
    if (!kept_) return;
    const QPointF global = m->globalPosition();
    const QPointF local = kept_->mapFromGlobal(global);
    QMouseEvent copy(m->type(), local, local, global, m->button(), m->buttons(), m->modifiers(),
                     m->pointingDevice());
    delivering_ = true;
    QCoreApplication::sendEvent(kept_, &copy);
    delivering_ = false;
  }

  // Puts the held point of the moving widget under the pointer.
  void follow(QPoint global) {
    if (!moved_) return;
    QWidget* parent = moved_->isWindow() ? nullptr : moved_->parentWidget();
    moved_->move(parent ? parent->mapFromGlobal(global) - offset_ : global - offset_);
  }

  void finish() {
    if (done_) return;
    done_ = true;
    if (active_ == this) active_ = nullptr;
    qApp->removeEventFilter(this);
    deleteLater();
    auto ended = std::move(ended_);
    if (ended) ended();
  }

  static inline FollowedPress* active_ = nullptr;

  Qt::MouseButton button_;
  QPointer<QWidget> kept_;   // the control that keeps the press
  bool dragging_ = false;    // a widget moves with the pointer
  QPointer<QWidget> moved_;  // ... this one
  QPoint offset_;
  std::function<void()> ended_;
  bool handing_ = false;     // Qt's window handles a move or the release
  QEvent::Type handed_ = QEvent::None;
  bool reached_ = false;     // ... and gave it to the kept control
  bool delivering_ = false;  // the kept control gets its copy
  bool done_ = false;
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
