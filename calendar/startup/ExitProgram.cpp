#include "calendar/startup/ExitProgram.h"

#include <cstdlib>
#include <utility>

#include "calendar/startup/Store.h"

namespace jyx {

namespace {
ProcessEnder& ender() {
  static ProcessEnder e;
  return e;
}
}  // namespace

ProcessEnder SetProcessEnder(ProcessEnder e) { return std::exchange(ender(), std::move(e)); }

void ExitProgram(AppState& app) {
  {
    SaveFailureBatch failures;  // one message for all the files not saved
    saveExitFiles(app);
  }
  if (ender()) ender()();
  std::_Exit(0);
}

}  // namespace jyx
