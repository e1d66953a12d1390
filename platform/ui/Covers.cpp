#include "platform/ui/Covers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

namespace platform {

namespace {

constexpr const char* kBalloon = "platformBalloon";
constexpr const char* kBalloonOwnPart = "platformBalloonOwnPart";

// The balloon made transparent to the mouse for the press under way: its
// press went to the control beneath, and so do its moves and its release.
QPointer<QWidget> gPassing;

bool IsBalloon(const QWidget* widget) { return widget && widget->property(kBalloon).toBool(); }

void TakePointerAgain() {
  if (gPassing) gPassing->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  gPassing = nullptr;
}

// The balloon that `hit` is or lies in, nullptr where it lies in none; `own`
// tells whether it is in the balloon's own part.
QWidget* BalloonOf(QWidget* hit, bool* own) {
  *own = false;
  for (QWidget* w = hit; w && !w->isWindow(); w = w->parentWidget()) {
    if (w->property(kBalloonOwnPart).toBool()) *own = true;
    if (IsBalloon(w)) return w;
  }
  return nullptr;
}

// Whether only the window's background lies beneath `balloon` at `local`
// (its parent panel or a container of that, the window itself included).
bool BackgroundBeneath(QWindow* window, QWidget* balloon, const QPointF& local) {
  QWidget* beneath = ReceiverAt(window, local);
  return !beneath || beneath->isAncestorOf(balloon);
}

}  // namespace

QWidget* ReceiverAt(QWindow* window, const QPointF& local) {
  QWidget* top = QWidget::find(window->winId());
  if (!top) return nullptr;
  QWidget* child = top->childAt(local.toPoint());
  return child ? child : top;
}

void MakeBalloon(QWidget* balloon, QWidget* ownPart) {
  if (!balloon) return;
  balloon->setProperty(kBalloon, true);
  if (ownPart) ownPart->setProperty(kBalloonOwnPart, true);
}

ClicksThroughBalloons::ClicksThroughBalloons(QObject* receiver, QEvent* event) {
  if (!receiver->isWindowType()) return;
  auto* window = static_cast<QWindow*>(receiver);
  switch (event->type()) {
    case QEvent::MouseMove:
      // No button held: whatever press the balloon let through is over.
      if (gPassing && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) TakePointerAgain();
      return;
    case QEvent::MouseButtonRelease:
      endsPress_ = static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton;
      return;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // A second button pressed during a press goes where the first went.
      if (mouse->buttons() != mouse->button()) return;
      TakePointerAgain();
      bool own = false;
      QWidget* balloon = BalloonOf(ReceiverAt(window, mouse->position()), &own);
      if (!balloon || own) return;
      balloon->setAttribute(Qt::WA_TransparentForMouseEvents, true);
      // A left press with only the background beneath is the balloon's:
      // the start of its drag.
      if (mouse->button() == Qt::LeftButton && BackgroundBeneath(window, balloon, mouse->position())) {
        balloon->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        return;
      }
      gPassing = balloon;
      return;
    }
    case QEvent::Wheel: {
      if (gPassing) return;
      bool own = false;
      QWidget* balloon = BalloonOf(ReceiverAt(window, static_cast<QWheelEvent*>(event)->position()), &own);
      if (!balloon) return;
      balloon->setAttribute(Qt::WA_TransparentForMouseEvents, true);
      wheelOnly_ = balloon;
      return;
    }
    default:
      return;
  }
}

ClicksThroughBalloons::~ClicksThroughBalloons() {
  if (wheelOnly_) wheelOnly_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  if (endsPress_) TakePointerAgain();
}

}  // namespace platform
