// The main of a screenshot test program: a private X server when one can
// be had (`haveX` tells the tests; without one they skip), a QApplication
// prepared as the programs prepare theirs, every test, then the server
// stopped.
#pragma once

namespace testsupport {

int RunScreenshotTests(int argc, char** argv, bool& haveX);

}  // namespace testsupport
