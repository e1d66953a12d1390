// The start view: which calendar window opens at the end of the start-up,
// and the opening itself.
#pragma once

#include "calendar/startup/Program.h"

namespace jyx {

// The start-view rule of Pref.qzv lines 1 and 2: view 2 when View2Active is
// 1 and StartView is not 1 (also for damaged values that still point at view
// 2: View2Active not 0 and StartView 2), view 1 in every other case. Sets
// ReturnView, ActiveWindow, StartView and View2Active to match; returns the
// view, 1 or 2.
int chooseStartView(AppState& app);

// Opens the calendar window of the view through program.windows. While view
// 2 has no window of its own (its entry is still a stand-in) the start
// opens view 1 instead, so a start never ends without a window.
void OpenStartView(Program& program, int view);

}  // namespace jyx
