// The main of a window test program: its tests run in a QApplication
// prepared as the calendar prepares its own. A screenshot test program first
// gets an X server of its own (haveX tells its tests whether one could be
// had; without one they skip) and stops it at the end.
#pragma once

namespace testsupport {

int RunWindowTests(int argc, char** argv);
int RunScreenshotTests(int argc, char** argv, bool& haveX);

}  // namespace testsupport
