// The one way the calendar ends: every exit button of every window calls
// ExitProgram after recording the view to open at the next start.
#pragma once

#include <functional>

#include "calendar/startup/SharedState.h"

namespace jyx {

// Removes the packs' staged files, clears the request files, saves every
// settings file, closes the gate of the packs (saveExitFiles, in that order)
// and ends the process at once: no window's close handling runs and nothing
// else is saved.
[[noreturn]] void ExitProgram(AppState& app);

// The last step of ExitProgram, after the files are written. By default it
// ends the process; a test puts in a seam that records the end and leaves
// by throwing, so it can look at the files and the windows afterwards. The
// seam must not return (the process ends when it does). Returns the seam
// that was in place.
using ProcessEnder = std::function<void()>;
ProcessEnder SetProcessEnder(ProcessEnder ender);

}  // namespace jyx
