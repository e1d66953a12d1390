// The program's own arrow pointer ("ARROW01" of the calendar's resources)
// over all its windows: the splash shows it, and view 1 while it is built.
#pragma once

namespace jyx {

// Shows the program's arrow pointer with the hot spot its cursor file gives.
void SetProgramPointer();
// Back to the desktop's default pointer.
void ResetProgramPointer();

}  // namespace jyx
