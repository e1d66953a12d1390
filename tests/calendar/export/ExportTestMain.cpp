// main for the export tests: an offscreen QApplication prepared as the
// calendar prepares its own, with the calendar's application title.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::PrepareUi();
  QApplication app(argc, argv);
  platform::InitUi();
  QApplication::setQuitOnLastWindowClosed(false);
  platform::SetApplicationTitle("Solvane Calendar");
  return RUN_ALL_TESTS();
}
