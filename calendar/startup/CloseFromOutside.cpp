#include "calendar/startup/CloseFromOutside.h"

#include <QPointer>
#include <utility>

#include "platform/ui/Waits.h"

namespace jyx {

void CloseFromOutsideWhenFree(platform::Form& window, const ViewState& view, std::function<void()> close) {
  // A close that reaches a window no longer shown was asked while it stood,
  // behind a click that the program took first and that left the window:
  // there is nothing left to close.
  if (!window.isVisible()) return;
  if (view.Busy != 1) {
    close();
    return;
  }
  QPointer<platform::Form> shown(&window);
  platform::RunWhenIdle(
      &window, [&view] { return view.Busy != 1; },
      [shown, &view, close = std::move(close)] {
        // A handler that ran first may have started other work meanwhile:
        // asked again, the close then waits for that too.
        if (shown) CloseFromOutsideWhenFree(*shown, view, close);
      });
}

}  // namespace jyx
