// main for the start-up tests: a QApplication prepared as the calendar
// prepares its own.
#include "support/WindowTestMain.h"

int main(int argc, char** argv) { return testsupport::RunWindowTests(argc, argv); }
