// Waits and the window event loop, all timed on the monotonic clock.
#pragma once

namespace platform {

// Seconds on the monotonic clock since the program started (fractions
// included). Waits read this clock; it never jumps with the wall clock.
double Clock();

// "Let pending window events run": handles every event waiting now
// (input, paints, timers) and returns.
void DoEvents();

// One pass over the pending window events that takes no user input:
// paints and timers run, clicks and keys wait for a later pass. A long
// piece of work (a calendar build) calls it so that the screen keeps up
// without any handler of the user starting within it.
void DoEventsWithoutInput();

// Waits the given seconds and lets window events (user input included) run
// meanwhile; the clock is read again after each pass over the events.
void WaitWithEvents(double seconds);

// Waits the given seconds repainting windows but taking no user input
// (the reveal animations): input waits until later.
void WaitWithoutInput(double seconds);

// Waits until Clock() reaches `until`, letting events run (WaitWithEvents
// with an end time, for loops that step on a fixed schedule).
void WaitUntil(double until);

}  // namespace platform
