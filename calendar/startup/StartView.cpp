#include "calendar/startup/StartView.h"

#include <algorithm>

namespace jyx {

int chooseStartView(AppState& app) {
  Preferences& prefs = app.prefs;
  ViewState& view = app.view;
  const bool view2 = prefs.View2Active != 0 && prefs.StartView != 1 && (prefs.View2Active == 1 || prefs.StartView == 2);
  const int chosen = view2 ? 2 : 1;
  view.ReturnView = chosen;
  view.ActiveWindow = chosen;
  prefs.StartView = chosen;
  prefs.View2Active = view2 ? 1 : 0;
  return chosen;
}

void OpenStartView(Program& program, int view) {
  if (view == 2) {
    const size_t before = program.windows.standInCalls.size();
    program.windows.openView2(program);
    // View 2's load may ask other stand-ins (the person picture window):
    // only a stand-in view 2 itself sends the calendar to view 1.
    const auto& calls = program.windows.standInCalls;
    if (std::find(calls.begin() + long(before), calls.end(), "openView2") == calls.end()) return;
    // View 2 is a stand-in: the calendar opens in view 1.
    AppState& app = program.app;
    app.view.ReturnView = 1;
    app.view.ActiveWindow = 1;
    app.prefs.StartView = 1;
    app.prefs.View2Active = 0;
  }
  program.windows.openView1(program);
}

}  // namespace jyx
