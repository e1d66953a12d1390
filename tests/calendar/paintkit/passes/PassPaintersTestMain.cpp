// main for the pass painter tests: a QApplication prepared as the programs
// prepare theirs (fonts, one device pixel per pixel).
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/ui/Application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::PrepareUi();
  QApplication app(argc, argv);
  platform::InitUi();
  return RUN_ALL_TESTS();
}
