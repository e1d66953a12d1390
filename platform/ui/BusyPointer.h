// The busy pointer (an hourglass) over all the program's windows while a
// piece of work runs that lets no input in.
#pragma once

namespace platform {

// Shows the busy pointer until ResetBusyPointer; calls do not nest.
void SetBusyPointer();
void ResetBusyPointer();
// True while the busy pointer shows.
bool BusyPointerShown();

}  // namespace platform
