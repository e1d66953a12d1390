// main for the view-1 window tests: a QApplication prepared as the calendar
// prepares its own.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::PrepareUi();
  QApplication app(argc, argv);
  platform::InitUi();
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
