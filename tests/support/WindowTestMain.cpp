/*
 * Runs the tests inside a UiApplication that outlives them.
 */
#include "support/WindowTestMain.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "support/XDisplay.h"

namespace testsupport {

int RunWindowTests(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  platform::UiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

int RunScreenshotTests(int argc, char** argv, bool& haveX) {
  testing::InitGoogleTest(&argc, argv);
  haveX = EnsureXDisplay();
  // Set before the application is built, which is when Qt picks its platform.
  if (haveX) setenv("QT_QPA_PLATFORM", "xcb", 1);
  int rc;
  {
    // The block ends the application before the X server is stopped.
    platform::UiApplication app(argc, argv);
    rc = RUN_ALL_TESTS();
  }
  StopPrivateXServer();
  return rc;
}

}  // namespace testsupport
