// main for the help viewer's tests: a QApplication prepared as the viewer
// prepares its own.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::UiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
