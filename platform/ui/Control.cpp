#include "platform/ui/Control.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include "platform/ui/Application.h"

namespace platform {

void FollowOwnEnabledWithin(QWidget* container) {
  // Qt passes an enabling on to every control inside but those whose own
  // Enabled is off: only those can hold a change it did not tell them of.
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !w->testAttribute(Qt::WA_ForceDisabled)) continue;
    if (auto* look = dynamic_cast<OwnEnabledLook*>(w)) look->FollowOwnEnabled();
  }
}

void FocusControl(QWidget* control) {
  QWidget* before = QApplication::focusWidget();
  // (A program without the input rules: the control gets its window's
  // focus, and the window system decides which window has the keys.)
  if (!GiveFocusByTheRules(control)) control->setFocus(Qt::OtherFocusReason);
  if (QApplication::focusWidget() == before) return;
  const QPoint at = QCursor::pos();
  if (LastAnyPressGlobal().toPoint() == at) return;
  QWidget* under = QApplication::widgetAt(at);
  if (!under || QApplication::mouseButtons() != Qt::NoButton || QToolTip::isVisible()) return;
  const int rest = under->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, under, nullptr);
  QPointer<QWidget> target(under);
  QTimer::singleShot(rest, under, [target, at] {
    if (!target || !target->isVisible() || QToolTip::isVisible()) return;
    if (QCursor::pos() != at || QApplication::mouseButtons() != Qt::NoButton) return;
    if (QApplication::widgetAt(at) != target) return;
    // Delivered as Qt delivers its own: a control without a hint passes it
    // on to its container.
    QHelpEvent wake(QEvent::ToolTip, target->mapFromGlobal(at), at);
    QApplication::sendEvent(target, &wake);
  });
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
