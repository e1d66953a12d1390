// The one way the calendar ends: every exit button of every window calls
// ExitProgram after recording the view to open at the next start.
#pragma once

#include "calendar/startup/SharedState.h"

namespace jyx {

// Removes the packs' staged files, clears the request files, saves every
// settings file, closes the gate of the packs (saveExitFiles, in that order)
// and ends the process at once: no window's close handling runs and nothing
// else is saved.
[[noreturn]] void ExitProgram(AppState& app);

}  // namespace jyx
