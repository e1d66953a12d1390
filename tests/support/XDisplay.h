// An X server for the screenshot tests: a private Xvfb started for the test
// program and stopped at its end, so that no other test's window shares its
// screen; the server of DISPLAY only when Xvfb cannot be run at all.
#pragma once

namespace testsupport {

// True when DISPLAY names a reachable X server afterwards: the test's own
// Xvfb, alive and answering on its display's socket. `screen` is Xvfb's
// screen as WIDTHxHEIGHTxDEPTH.
bool EnsureXDisplay(const char* screen = "1280x1024x24");
// Stops the private Xvfb, if one was started.
void StopPrivateXServer();

// The process of the private Xvfb (0 when none was started).
int PrivateXServerProcess();
// The process that answers on the socket of a local display (":n" or
// ":n.s"): 0 when none answers, -1 when the socket and the abstract socket of
// that number are served by two different processes.
int XDisplayServerProcess(const char* display);
// Whether the server of a local display answers a client's connection setup
// on both its sockets within `ms` milliseconds.
bool XServerAnswersSetup(const char* display, int ms);

}  // namespace testsupport
