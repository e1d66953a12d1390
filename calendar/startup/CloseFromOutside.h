// A window closed from outside (the window manager's close, Alt+F4, the
// taskbar's close) does what its own Cancel or Exit does. Those refuse while
// the program is busy (a window being built, a calendar computed), yet the
// user's close must not be lost: one that comes then is kept and acts once
// the work is over.
#pragma once
#include <functional>

#include "calendar/startup/SharedState.h"
#include "platform/ui/Form.h"

namespace jyx {

// Runs `close` at once while `view` is not busy. Else it runs as soon as
// the work is over and the program waits for input again. Either way only
// while `window` is still shown: a window that the work, or a click taken
// before the close, closed or hid has nothing left to close.
void CloseFromOutsideWhenFree(platform::Form& window, const ViewState& view, std::function<void()> close);

}  // namespace jyx
