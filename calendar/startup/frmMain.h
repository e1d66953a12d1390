// The hidden main window: loaded by the splash, never shown, loaded for the
// whole run. Its load runs the start-up in a fixed order and opens the start
// view.
#pragma once

#include "calendar/startup/Program.h"
#include "platform/ui/Form.h"

namespace jyx {

class frmMain : public platform::Form {
 public:
  explicit frmMain(Program& program);

 private:
  void Form_Load();
  Program& program_;
};

// What the main window's load does before the start view opens: opens the
// gate of the packs, runs the first-run restore, reads the preferences, runs
// the initialiser and loads the current person and the saved selections.
// Window tests call it to stand where the start view would open.
void LoadStartupState(Program& program);

}  // namespace jyx
