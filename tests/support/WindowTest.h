// What every window test starts from: a temporary program folder with the
// built packs, the gate open and the first-run files restored, and a
// Program loaded as the main window loads it, standing just where the start
// view would open. The window under test is then opened by the test.
#pragma once
#include <memory>

#include "calendar/startup/Program.h"
#include "support/TempProgramFolder.h"

namespace testsupport {

struct WindowTestFolder : TempProgramFolder {
  // Links JyxRes and JyxEph (and JyxHelp when asked) into the folder.
  explicit WindowTestFolder(bool withHelp = false);
};

// A Program with its own single-instance name (tests run side by side) and
// no splash wait.
std::unique_ptr<jyx::Program> makeTestProgram();

// makeTestProgram, then the main window's load without the start view:
// restore, preferences, initialiser, current person, saved selections.
std::unique_ptr<jyx::Program> makeLoadedProgram();

// The pointer put off every window, at the screen's bottom-right corner, and
// the moves it brings answered. A window shown under a resting pointer gives
// the control there its hover, as a user's pointer would: a test that draws
// faces through handlers opens its window with the pointer away.
void pointerOffTheWindows();

}  // namespace testsupport
