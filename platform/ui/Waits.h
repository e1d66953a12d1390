// Waits and the window event loop, all timed on the monotonic clock.
//
// Painting keeps to the display frame: a long piece of work that lets events
// run after every small step (a row of days, a cell of the year overview)
// has its windows flushed to the screen at most once a frame. Events other
// than paints (input, timers, posted events) run on every call; a repaint
// asked for within a frame that has already been shown waits for the next
// frame, or for the moment the program goes idle, whichever comes first.
#pragma once

#include <functional>

class QObject;

namespace platform {

// Seconds on the monotonic clock since the program started (fractions
// included). Waits read this clock; it never jumps with the wall clock.
double Clock();

// The length of a display frame in seconds.
constexpr double kFrameSeconds = 1.0 / 60.0;

// True when a frame is due (the last flush to the screen was a frame or more
// ago); it then counts as flushed now. Refresh and the event passes ask it
// before they paint.
bool TakePaintFrame();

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

// Waits the given seconds while the user's input waits (HoldInput): paints
// and timers run, and input that comes meanwhile is kept, each press aimed
// at what was under the pointer when it came, and answered in order once
// the input being handled is over (a double click on a balloon's check box
// whose first release brings the note: its second press is the box's).
// Where nothing keeps input (no UiApplication), nothing runs meanwhile.
void WaitHoldingInput(double seconds);

// Waits the given seconds repainting windows but taking no user input
// (the reveal animations): input waits until later.
void WaitWithoutInput(double seconds);

// Waits until Clock() reaches `until`, letting events run (WaitWithEvents
// with an end time, for loops that step on a fixed schedule).
void WaitUntil(double until);

// Deletes a window (or any object) that has been closed once the program
// waits for input in its main event loop again: by then every handler that
// was running on it, also one that let events run while another handler
// closed it, has returned. Within a handler, after a call that may have
// closed its window, the window is therefore still there to be asked
// whether it is still the open one. Before the main loop runs (start-up, a
// test that runs events itself) it goes as deleteLater has it go.
void DeleteWhenIdle(QObject* object);

// Runs `action` once the program waits for input in its main event loop
// again (every handler has returned, no modal box is open) at a moment when
// `ready` holds; until then it waits, `ready` asked again each time the loop
// is about to wait. The action runs as a posted call right after that wait
// has begun; nothing runs when `context` has gone first. For a request that
// comes while the program is busy and must not be lost.
void RunWhenIdle(QObject* context, std::function<bool()> ready, std::function<void()> action);

}  // namespace platform
