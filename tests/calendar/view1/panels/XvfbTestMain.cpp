/*
 * Runs the tests inside a QApplication, on Qt's xcb platform when an X display was obtained; the
 * inner scope destroys the application before the private X server it may use is stopped.
 */
#include "XvfbTestMain.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/ui/Application.h"
#include "support/XDisplay.h"

namespace {
bool haveX = false;
}

bool view1test::HaveX() { return haveX; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  haveX = testsupport::EnsureXDisplay();
  if (haveX) setenv("QT_QPA_PLATFORM", "xcb", 1);
  platform::PrepareUi();
  int rc;
  {
    QApplication app(argc, argv);
    platform::InitUi();
    QApplication::setQuitOnLastWindowClosed(false);
    rc = RUN_ALL_TESTS();
  }
  testsupport::StopPrivateXServer();
  return rc;
}
