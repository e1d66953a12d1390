#include "platform/ui/Control.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QToolTip>

#include "platform/ui/Region.h"

namespace platform {

namespace {
// Takes the moves and the release of one held button at the program's
// windows, before Qt looks for a control under the pointer, and hands them
// to the control that was pressed.
class PressKeeper : public QObject {
 public:
  PressKeeper(QWidget* control, Qt::MouseButton button) : control_(control), button_(button) {}

  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (!receiver->isWindowType()) {
      // Qt delivered the release itself after all (a test sending it to
      // the control directly): nothing left to keep.
      if (!delivering_ && receiver == control_ && e->type() == QEvent::MouseButtonRelease &&
          static_cast<QMouseEvent*>(e)->button() == button_)
        finish();
      return false;
    }
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        // The button was let go where this program did not see it.
        if (static_cast<QMouseEvent*>(e)->button() == button_) finish();
        return false;
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (!(m->buttons() & button_)) return false;
        deliver(m);
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != button_) return false;
        finish();
        deliver(m);
        return true;
      }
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
  bool delivering_ = false;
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
