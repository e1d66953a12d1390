// An X server for the screenshot tests: a private Xvfb started for the test
// program and stopped at its end, so that no other test's window shares its
// screen; the server of DISPLAY only when no Xvfb can be started.
#pragma once

namespace testsupport {

// True when DISPLAY names a reachable X server afterwards.
bool EnsureXDisplay();
// Stops the private Xvfb, if one was started.
void StopPrivateXServer();

}  // namespace testsupport
