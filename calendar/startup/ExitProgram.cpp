#include "calendar/startup/ExitProgram.h"

#include <cstdlib>

#include "calendar/startup/Store.h"

namespace jyx {

void ExitProgram(AppState& app) {
  saveExitFiles(app);
  std::_Exit(0);
}

}  // namespace jyx
