#include "platform/ui/Waits.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <functional>
#include <time.h>
#include <vector>

#include "platform/runtime/Dates.h"
#include "platform/ui/Application.h"

namespace platform {

namespace {
const double kStart = MonotonicSeconds();

// Sleeps until `until` or for at most a millisecond, whichever is sooner, so
// a wait never spins a core and still runs events every millisecond.
void napUntil(double until) {
  double left = until - Clock();
  if (left <= 0) return;
  double nap = left < 0.001 ? left : 0.001;
  timespec ts{0, long(nap * 1e9)};
  nanosleep(&ts, nullptr);
}

// When the last frame was flushed to the screen (negative: never).
double gLastFrame = -1;

// Holds back the repaints of windows asked for within a frame that has been
// flushed already. Qt paints a window when its posted UpdateRequest is
// handled; within such a frame the request is kept here and posted again at
// the next frame, or as soon as the program waits for input (the work is
// over), so the last picture is never late.
class PaintPacer : public QObject {
 public:
  PaintPacer() {
    setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(this);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
      QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        release();
        wakeForHeldInput();
      });
  }

  // Runs one pass over the events; paints only when a frame is due.
  void pass(QEventLoop::ProcessEventsFlags flags, bool postedFirst) {
    const bool was = holding_;
    if (TakePaintFrame()) {
      release();
      holding_ = false;
    } else {
      holding_ = true;
    }
    if (flags.testFlag(QEventLoop::ExcludeUserInputEvents))
      inputHeld_ = true;
    else
      wakeForHeldInput();
    if (postedFirst) QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(flags);
    holding_ = was;
  }

  // A pass without input leaves the clicks and keys that came meanwhile
  // queued, and the X event source is only looked at again when the server
  // sends something new: a click made during a build would wait for the
  // next pointer move. The next pass that takes input, or the moment the
  // program goes idle, wakes the source so they are handled at once.
  void wakeForHeldInput() {
    if (!inputHeld_) return;
    inputHeld_ = false;
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
  }

  // Asks again for the repaints held back.
  void release() {
    if (held_.empty()) return;
    std::vector<QPointer<QWidget>> windows;
    windows.swap(held_);
    for (const QPointer<QWidget>& w : windows)
      if (w) QCoreApplication::postEvent(w, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (!holding_ || event->type() != QEvent::UpdateRequest || !receiver->isWidgetType()) return false;
    QWidget* w = static_cast<QWidget*>(receiver);
    for (const QPointer<QWidget>& h : held_)
      if (h == w) return true;
    held_.emplace_back(w);
    return true;
  }

 private:
  bool holding_ = false;
  bool inputHeld_ = false;
  std::vector<QPointer<QWidget>> held_;
};

// The work that waits for the main loop to be idle: closed objects to delete
// and actions that wait for the program to be free. The main loop is about
// to wait for input only when no handler runs: a handler's own passes over
// the events never wait, and a modal box runs a loop of its own (a deeper
// loop level), inside the handler that showed it.
class IdleQueue : public QObject {
 public:
  IdleQueue() {
    setParent(QCoreApplication::instance());
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
      QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (QThread::currentThread()->loopLevel() > 1) return;
        runDue();
      });
  }
  // `act` runs at the first idle moment at which `ready` holds (unset: the
  // first), unless `context` has gone by then.
  void add(QObject* context, std::function<bool()> ready, std::function<void()> act) {
    entries_.push_back({context, std::move(ready), std::move(act)});
  }

 private:
  struct Entry {
    QPointer<QObject> context;
    std::function<bool()> ready;
    std::function<void()> act;
  };
  void runDue() {
    std::vector<Entry> due;
    due.swap(entries_);
    for (Entry& e : due) {
      if (!e.context) continue;
      if (e.ready && !e.ready())
        entries_.push_back(std::move(e));  // asked again at the next idle moment
      else
        e.act();
    }
  }
  std::vector<Entry> entries_;
};

IdleQueue* idleQueue() {
  static QPointer<IdleQueue> queue;
  if (!QCoreApplication::instance()) return nullptr;
  if (!queue) queue = new IdleQueue;
  return queue;
}

PaintPacer* pacer() {
  static QPointer<PaintPacer> instance;
  if (!QCoreApplication::instance()) return nullptr;
  if (!instance) instance = new PaintPacer;
  return instance;
}
}  // namespace

double Clock() { return MonotonicSeconds() - kStart; }

bool TakePaintFrame() {
  const double now = Clock();
  // A little slack so work stepping at the frame rate is not skipped every
  // other step.
  if (gLastFrame >= 0 && now - gLastFrame < kFrameSeconds - 0.001) return false;
  gLastFrame = now;
  return true;
}

void DoEvents() {
  if (PaintPacer* p = pacer()) p->pass(QEventLoop::AllEvents, true);
}

void DoEventsWithoutInput() {
  if (PaintPacer* p = pacer()) p->pass(QEventLoop::ExcludeUserInputEvents, false);
}

void WaitUntil(double until) {
  while (Clock() < until) {
    DoEvents();
    LookUnderTheRestingPointer();
    napUntil(until);
  }
}

void WaitWithEvents(double seconds) { WaitUntil(Clock() + seconds); }

void WaitHoldingInput(double seconds) {
  if (!InputCanBeHeld()) {
    const double until = Clock() + seconds;
    while (Clock() < until) napUntil(until);
    return;
  }
  HoldInput hold;
  WaitWithEvents(seconds);
}

void WaitWithoutInput(double seconds) {
  const double until = Clock() + seconds;
  while (Clock() < until) {
    DoEventsWithoutInput();
    napUntil(until);
  }
}

void DeleteWhenIdle(QObject* object) {
  if (!object) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread()->loopLevel() == 0) {
    object->deleteLater();
    return;
  }
  idleQueue()->add(object, {}, [object] { delete object; });
}

void RunWhenIdle(QObject* context, std::function<bool()> ready, std::function<void()> action) {
  IdleQueue* queue = idleQueue();
  if (!context || !queue) return;
  // Posted, so the action runs as any handler does once the loop has woken,
  // never inside the wait itself (it may show a box or end the program).
  queue->add(context, std::move(ready), [context, action = std::move(action)] {
    QMetaObject::invokeMethod(context, action, Qt::QueuedConnection);
  });
}

}  // namespace platform
