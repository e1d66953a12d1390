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

// Opens the calendar window of the view. Until the calendar windows exist
// this is one small window with the calendar's caption whose Exit button
// and close box end the program through ExitProgram; like view 1's first
// build it ends the start-up phase when it stands for view 1.
void OpenStartView(Program& program, int view);

}  // namespace jyx
