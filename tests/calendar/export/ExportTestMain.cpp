// main for the export tests: the window tests' main, with the calendar's
// application title for the message boxes.
#include "platform/ui/Dialogs.h"
#include "support/WindowTestMain.h"

int main(int argc, char** argv) {
  platform::SetApplicationTitle("Solvane Calendar");
  return testsupport::RunWindowTests(argc, argv);
}
