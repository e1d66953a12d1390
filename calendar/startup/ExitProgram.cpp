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
  // At once, as std::_Exit does, but the one-copy check's socket goes with
  // the process.
  std::quick_exit(0);
}

}  // namespace jyx
