#include "platform/ui/Control.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>
#include <QScreen>
#include <QToolTip>

#include "platform/ui/Region.h"

namespace platform {

namespace {
// Sees a press whose control was hidden, or moved to another container, by
// its own MouseDown through to its release. Qt lets go of the press of a
// control that was itself hidden (the moves and the release then reach no
// control), yet keeps it for a control whose container was hidden (its
// moves and its release go to that control, shown again or not). Either
// way the moves and the release go through Qt's own window handling, which
// ends its press state only when it sees the release: a release taken from
// it would leave every later move going to the control pressed before.
// The keeper watches what Qt makes of each of them and hands the control
// its own copy only of what Qt gave no control; another control gets none
// of them.
class PressKeeper : public QObject {
 public:
  PressKeeper(QWidget* control, Qt::MouseButton button) : control_(control), button_(button) {}

  bool eventFilter(QObject* receiver, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonPress)
      return false;
    if (done_) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    if (!receiver->isWindowType()) return atControl(receiver, m);
    if (handing_) return false;  // the keeper's own hand-on: Qt's handling
    switch (type) {
      case QEvent::MouseButtonPress:
        // The button was let go where this program did not see it.
        if (m->button() == button_) finish();
        return false;
      case QEvent::MouseMove:
        if (!(m->buttons() & button_)) return false;
        handOn(static_cast<QWindow*>(receiver), m);
        return true;
      case QEvent::MouseButtonRelease:
        if (m->button() != button_) return false;
        handOn(static_cast<QWindow*>(receiver), m);
        finish();
        return true;
      default:
        return false;
    }
  }

  void finish() {
    if (done_) return;
    done_ = true;
    qApp->removeEventFilter(this);
    deleteLater();
  }

 private:
  // A move or the release on its way from Qt's window to a control.
  bool atControl(QObject* receiver, QMouseEvent* m) {
    const bool ours = m->type() == QEvent::MouseMove ? bool(m->buttons() & button_) : m->button() == button_;
    if (!ours || delivering_ || m->type() == QEvent::MouseButtonPress) return false;
    if (receiver != control_) return handing_;  // the press is the control's: no other control's
    if (handing_ && m->type() == handed_) reached_ = true;
    // The release has come (also one sent to the control directly, as a
    // test does): nothing left to keep.
    if (m->type() == QEvent::MouseButtonRelease) finish();
    return false;
  }

  // Qt's window handles the event; the control gets a copy of it only when
  // Qt gave it none.
  void handOn(QWindow* window, QMouseEvent* m) {
    QPointer<PressKeeper> alive(this);
    handing_ = true;
    handed_ = m->type();
    reached_ = false;
    QCoreApplication::sendEvent(window, m);
    if (!alive) return;
    handing_ = false;
    if (!reached_ && !done_) deliver(m);
  }

  void deliver(QMouseEvent* m) {
    if (!control_) return;
    const QPointF global = m->globalPosition();
    const QPointF local = control_->mapFromGlobal(global);
    QMouseEvent copy(m->type(), local, local, global, m->button(), m->buttons(), m->modifiers(),
                     m->pointingDevice());
    delivering_ = true;
    QCoreApplication::sendEvent(control_, &copy);
    delivering_ = false;
  }

  QPointer<QWidget> control_;
  Qt::MouseButton button_;
  bool handing_ = false;     // Qt's window handles a move or the release
  QEvent::Type handed_ = QEvent::None;
  bool reached_ = false;     // ... and gave it to the control
  bool delivering_ = false;  // the control gets the keeper's copy
  bool done_ = false;
};
}  // namespace

void KeepPressFor(QWidget* control, Qt::MouseButton button) {
  if (!control || !qApp) return;
  if (!(QGuiApplication::mouseButtons() & button)) return;
  if (WindowDragActive()) return;  // the drag takes the moves and the release
  qApp->installEventFilter(new PressKeeper(control, button));
}

void FollowOwnEnabledWithin(QWidget* container) {
  // Qt passes an enabling on to every control inside but those whose own
  // Enabled is off: only those can hold a change it did not tell them of.
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !w->testAttribute(Qt::WA_ForceDisabled)) continue;
    if (auto* look = dynamic_cast<OwnEnabledLook*>(w)) look->FollowOwnEnabled();
  }
}

bool ShowHintClearOf(QWidget* control, const QPoint& pointer, const QWidget* clearOf) {
  const QString hint = control->toolTip();
  if (hint.isEmpty()) {
    QToolTip::hideText();
    return false;
  }
  QToolTip::showText(pointer, hint, control, QRect(), control->toolTipDuration());
  // The hint's own window, as the platform placed it.
  QWidget* tip = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->inherits("QTipLabel")) tip = w;
  if (!tip || !clearOf || !clearOf->isVisible()) return true;
  const QRect other(clearOf->mapToGlobal(QPoint(0, 0)), clearOf->size());
  if (!tip->frameGeometry().intersects(other)) return true;
  const int top = control->mapToGlobal(QPoint(0, 0)).y() - 2 - tip->frameGeometry().height();
  // A control at the top of the screen has no room above it: the hint
  // stays where it fell.
  if (const QScreen* screen = control->screen(); screen && top < screen->availableGeometry().top()) return true;
  tip->move(tip->x(), top);
  return true;
}

}  // namespace platform
