// What the people window tests start from: a temporary program folder with
// the built packs and the first-run files, a Program loaded as the main
// window loads it, and the people windows registered with their rolls
// running without waits.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "calendar/people/PeopleWindows.h"
#include "support/WindowTest.h"

namespace peopletest {

class PeopleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    program = testsupport::makeLoadedProgram();
    people = &jyx::RegisterPeopleWindows(*program);
    people->RollStepWait = 0;
    app = &program->app;
  }
  void TearDown() override {
    // Windows closed during the test go while the program they point into
    // still lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  testsupport::WindowTestFolder folder;
  std::unique_ptr<jyx::Program> program;
  jyx::PeopleWindows* people = nullptr;
  jyx::AppState* app = nullptr;
};

}  // namespace peopletest
