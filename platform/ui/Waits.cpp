#include "platform/ui/Waits.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <chrono>

namespace platform {

namespace {
const auto kStart = std::chrono::steady_clock::now();

// Sleeps a little while waiting so a wait does not spin a core; never past
// the end of the wait.
void napUntil(double until) {
  double left = until - Clock();
  if (left <= 0) return;
  double nap = left < 0.001 ? left : 0.001;
  QThread::usleep((unsigned long)(nap * 1e6));
}
}  // namespace

double Clock() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

void DoEvents() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DoEventsWithoutInput() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitUntil(double until) {
  while (Clock() < until) {
    DoEvents();
    napUntil(until);
  }
}

void WaitWithEvents(double seconds) { WaitUntil(Clock() + seconds); }

void WaitWithoutInput(double seconds) {
  double until = Clock() + seconds;
  while (Clock() < until) {
    if (QCoreApplication::instance())
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    napUntil(until);
  }
}

}  // namespace platform
