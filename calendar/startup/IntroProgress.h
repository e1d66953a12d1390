// The splash's progress strip: a row of dots 23 pixels apart that grows
// while the start-up runs.
#pragma once

#include "calendar/startup/Program.h"

namespace jyx {

// One step of the counter: the count grows by 1 (by 2 past 60); counts 20,
// 25, .. 60 move the stage to 2 .. 10, a count below 2 sets stage 1. Returns
// the x of the stage's dot (23 * stage + 128) on the strip.
int advanceIntroProgress(IntroProgress& progress);

// Advances the strip by one step, draws the current stage's dot and lets
// pending window events run. Does nothing unless StartupPhase is 1, so the
// callers (the main window's load, the start-up initialiser, view 1's load
// and first build) may call it at any time.
void IntroProgressStep(Program& program);

}  // namespace jyx
