// What the view 1 integration tests share: a loaded program in a program
// folder whose process end throws ProgramEnded, view 1 opened at a view mode
// through the program's windows, and the names Names.qzv stores.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calendar/startup/ExitProgram.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "platform/runtime/Files.h"
#include "support/TempProgramFolder.h"
#include "support/WindowTest.h"

namespace view1test {

struct ProgramEnded {};

class View1Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previousEnder_ = jyx::SetProcessEnder([] { throw ProgramEnded{}; });
    program = testsupport::makeLoadedProgram();
    jyx::RegisterView1Windows(*program);
  }
  void TearDown() override { jyx::SetProcessEnder(previousEnder_); }

  jyx::frmCalendarSmall& open(int viewMode) {
    program->app.prefs.ViewMode = viewMode;
    program->windows.openView1(*program);
    jyx::frmCalendarSmall* w = jyx::OpenView1Window(*program);
    EXPECT_NE(w, nullptr);
    return *w;
  }
  std::string file(const char* name) { return platform::ReadAllBytes(folder.file(name)); }
  jyx::AppState& app() { return program->app; }

  testsupport::WindowTestFolder folder;
  std::unique_ptr<jyx::Program> program;

 private:
  jyx::ProcessEnder previousEnder_;
};

// The names of Names.qzv, as stored, in file order.
inline std::vector<std::string> storedNames(testsupport::WindowTestFolder& folder) {
  std::vector<std::string> names;
  platform::LineReader in = platform::LineReader::FromFile(folder.file("Names.qzv"));
  std::string line;
  while (in.readLine(line))
    if (!platform::Trim(line).empty()) names.push_back(platform::Trim(line));
  return names;
}

}  // namespace view1test
