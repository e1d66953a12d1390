// The splash window, the program's start-up window: ends a second copy of
// the program, shows the logo, the product and version lines and the
// progress strip, waits one second, then loads the hidden main window (which
// runs the whole start-up and opens the start view) and closes itself.
#pragma once
#include <string>

#include "calendar/startup/Program.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

// The version line of the splash ("Version 1.0.0").
std::string versionLine();

class frmIntro : public platform::Form {
 public:
  explicit frmIntro(Program& program);

  platform::ImageControl* PicLogoIntro = new platform::ImageControl(this);
  platform::PictureBox* PicBar2 = new platform::PictureBox(this);

 private:
  void Form_Load();
  // The single-instance check: when a copy of the program already runs it is
  // asked to come to the front and this copy ends at once, without showing a
  // window or writing a file; so does a copy that finds no folder of the
  // user's own to hold the lock.
  void ActivatePrevInstance();
  void printAt(int x, int y, const platform::FontSpec& font, platform::Color color, std::string_view text,
               bool newline = true);
  Program& program_;
};

// The start of the calendar: makes the splash and runs its sequence. Returns
// once the start view is open (or never, for a second copy).
void StartCalendar(Program& program);
// From now on a file that could not be saved (its old content kept) is told
// in one message box; StartCalendar sets this up.
void TellSaveFailures();

}  // namespace jyx
