// The names list side window: every stored person, one a row; a left click
// on a row makes that person current for the active calendar window.
#pragma once
#include <string>
#include <vector>

#include "calendar/startup/Program.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

class PeopleWindows;

class frmNameList : public platform::Form {
 public:
  frmNameList(Program& program, PeopleWindows& owner);

  platform::PictureBox* PicNameList;
  platform::ListBox* LstNamesDBsidebar;

  // Builds the window hidden: place, texture, region, frames, the rows.
  void Create();
  // Tiles the current texture over the panel, with its region and frames.
  void PaintPanel();

  void LstNamesDBsidebar_MouseUp(int Button, int Shift, float X, float Y);
  void PicNameList_MouseMove(int Button, int Shift, float X, float Y);

 private:
  void pick();

  Program& program_;
  AppState& app_;
  PeopleWindows& owner_;
  // The name as stored behind each row, in the rows' order: a row shows it
  // capitalised and perhaps last name first, and a pick finds its record
  // by it.
  std::vector<std::string> rowNames_;
};

}  // namespace jyx
