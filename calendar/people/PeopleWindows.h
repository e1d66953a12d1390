// The people windows of a run: the person chooser (a fresh window at every
// opening), the names list and the person picture side windows (created at
// their first use). RegisterPeopleWindows puts their openers into
// program.windows.
#pragma once
#include <memory>
#include <string>

#include "calendar/startup/Program.h"

namespace jyx {

class frmName;
class frmNameList;
class frmNameImage;

// The address of the picture-gallery page the picture window opens.
inline constexpr const char* kPictureGalleryAddress = "https://www.solvanecalendar.com/name-images.htm";

class PeopleWindows {
 public:
  explicit PeopleWindows(Program& program);
  ~PeopleWindows();

  // Loads and shows a new chooser for the view `returnView` (1 or 2).
  frmName& OpenPersonChooser(int returnView);
  // The open chooser, or null.
  frmName* Chooser() const { return chooser_.get(); }
  // Unloads and hides the chooser; the window goes once the program is idle.
  void CloseChooser();

  // The side windows, created hidden at their first use.
  frmNameList& NamesList();
  frmNameImage& NamePicture();
  bool NamesListExists() const { return bool(namesList_); }
  bool NamePictureExists() const { return bool(namePicture_); }
  // Shows or hides a side window (the picture window goes to the place the
  // first calendar window that showed it recorded, once a run, and shows the
  // current person).
  void ShowNamesList(bool show);
  void ShowNamePictureWindow(bool show);

  // Shows the picture of `name` in the picture window's face (creating the
  // window); a person without a picture file gets an empty face.
  void ShowNamePicture(const std::string& name);
  // The switched-on side windows take the current texture anew (a new
  // background chosen in the calendar), with their regions and frames.
  void RepaintSidePanels();

  Program& program;
  // The wait of each step of the chooser's rolls (tests and the bench
  // set 0 to run the load without its waits).
  double RollStepWait = 0.02;

 private:
  std::unique_ptr<frmName> chooser_;
  std::unique_ptr<frmNameList> namesList_;
  std::unique_ptr<frmNameImage> namePicture_;
  bool pictureWindowPlaced_ = false;  // put at the calendar's recorded place
};

// Fills program.windows.openPersonChooser, showNamesList, showNamePicture,
// repaintSidePanels, namesListHidden, namePictureHidden and hideFormTip.
// The returned owner lives as long as those entries.
PeopleWindows& RegisterPeopleWindows(Program& program);

}  // namespace jyx
