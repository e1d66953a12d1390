// Screenshot tests on a real X server: the window's pixels as the screen
// shows them saved as build/screenshots/<name>.png; the tests' main is
// RunScreenshotTests (WindowTestMain.h).
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "support/WindowTestMain.h"

namespace testsupport {

// Waits until `w` is on the screen, lets it paint, grabs it from the screen
// and saves it as dir/name.png.
inline QImage ShootWindow(QWidget& w, const QString& dir, const char* name) {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (int i = 0; i < 5; ++i) {
    QApplication::processEvents();
    QTest::qWait(20);
  }
  const QRect area(w.mapToGlobal(QPoint(0, 0)), w.size());
  const QImage shot =
      QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32).copy(area);
  QDir().mkpath(dir);
  const QString path = dir + "/" + name + ".png";
  EXPECT_TRUE(shot.save(path));
  std::printf("screenshot: %s\n", path.toUtf8().constData());
  return shot;
}

}  // namespace testsupport
