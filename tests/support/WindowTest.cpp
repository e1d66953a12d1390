/*
 * Prepares a window test: links the built programs into its folder, makes Programs, loaded or not,
 * and moves the pointer away.
 */
#include "support/WindowTest.h"

#include <string>
#include <unistd.h>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "calendar/startup/frmMain.h"
#include "platform/ui/Waits.h"

namespace testsupport {

WindowTestFolder::WindowTestFolder(bool withHelp) {
  linkProgram("JyxRes");
  linkProgram("JyxEph");
  if (withHelp) linkProgram("JyxHelp");
}

std::unique_ptr<jyx::Program> makeTestProgram() {
  static int made = 0;
  auto program = std::make_unique<jyx::Program>();
  // The process id keeps test programs apart, the counter the Programs within one: in process 812
  // they are "JYX-test-812-1", then "JYX-test-812-2".
  program->instanceName = "JYX-test-" + std::to_string(getpid()) + "-" + std::to_string(++made);
  program->introWaitSeconds = 0.0;
  return program;
}

std::unique_ptr<jyx::Program> makeLoadedProgram() {
  auto program = makeTestProgram();
  jyx::LoadStartupState(*program);
  return program;
}

void pointerOffTheWindows() {
  QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
  for (int i = 0; i < 3; ++i) platform::WaitWithEvents(0.02);
}

}  // namespace testsupport
