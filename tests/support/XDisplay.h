// An X server for the screenshot tests: the one of DISPLAY when its socket
// is there (the suite runs under xvfb-run), else a private Xvfb started for
// the test program and stopped at its end.
#pragma once

namespace testsupport {

// True when DISPLAY names a reachable X server afterwards.
bool EnsureXDisplay();
// Stops the private Xvfb, if one was started.
void StopPrivateXServer();

}  // namespace testsupport
