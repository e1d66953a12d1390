#include "calendar/startup/CloseFromOutside.h"

#include <QPointer>
#include <utility>

#include "platform/ui/Waits.h"

namespace jyx {

void CloseFromOutsideWhenFree(platform::Form& window, const ViewState& view, std::function<void()> close) {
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
        if (shown && shown->isVisible()) CloseFromOutsideWhenFree(*shown, view, close);
      });
}

}  // namespace jyx
