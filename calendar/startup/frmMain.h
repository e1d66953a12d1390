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

}  // namespace jyx
