#include "calendar/people/PeopleWindows.h"

#include "calendar/people/frmName.h"
#include "calendar/people/frmNameImage.h"
#include "calendar/people/frmNameList.h"
#include "platform/ui/Waits.h"

namespace jyx {

PeopleWindows::PeopleWindows(Program& p) : program(p) {}

PeopleWindows::~PeopleWindows() = default;

frmName& PeopleWindows::OpenPersonChooser(int returnView) {
  if (chooser_) CloseChooser();
  program.app.view.ReturnView = returnView;
  chooser_ = std::make_unique<frmName>(program, *this);
  chooser_->RollStepWait = RollStepWait;
  chooser_->LoadForm();
  chooser_->Show();
  return *chooser_;
}

void PeopleWindows::CloseChooser() {
  if (!chooser_) return;
  chooser_->UnloadForm();
  chooser_->Hide();
  // The closing handler may still be running on the window: it goes once
  // the program is idle.
  platform::DeleteWhenIdle(chooser_.release());
}

frmNameList& PeopleWindows::NamesList() {
  if (!namesList_) {
    namesList_ = std::make_unique<frmNameList>(program, *this);
    namesList_->Create();
  }
  return *namesList_;
}

frmNameImage& PeopleWindows::NamePicture() {
  if (!namePicture_) {
    namePicture_ = std::make_unique<frmNameImage>(program);
    namePicture_->Create();
  }
  return *namePicture_;
}

void PeopleWindows::ShowNamesList(bool show) {
  if (!show) {
    if (namesList_) namesList_->Hide();
    return;
  }
  NamesList().Show();
}

void PeopleWindows::ShowNamePictureWindow(bool show) {
  if (!show) {
    if (namePicture_) namePicture_->Hide();
    return;
  }
  frmNameImage& w = NamePicture();
  const WindowPositions& s = program.app.places;
  // The calendar window that first shows the picture window in a run records
  // its place beside it (view 1: 400 twips above and 3620 twips left of its
  // corner; view 2 first moves itself 1600 twips right). The window is put
  // there once; after that it stays where the user drags it. A window that a
  // switch brings up before any calendar placed it stays at its design place.
  if (s.NamePicturePlaced == 1 && !pictureWindowPlaced_) {
    pictureWindowPlaced_ = true;
    w.SetTopTwips(s.NamePictureTop);
    w.SetLeftTwips(s.NamePictureLeft);
  }
  ShowNamePicture(program.app.people.CurrentPerson.Name);
  w.Show();
}

void PeopleWindows::ShowNamePicture(const std::string& name) { NamePicture().ShowNamePicture(name); }

void PeopleWindows::RepaintSidePanels() {
  const Preferences& prefs = program.app.prefs;
  if (prefs.NamePictureShown == 1) NamePicture().PaintPanel();
  if (prefs.NamesListShown == 1) NamesList().PaintPanel();
}

PeopleWindows& RegisterPeopleWindows(Program& program) {
  auto owner = std::make_shared<PeopleWindows>(program);
  ProgramWindows& w = program.windows;
  w.openPersonChooser = [owner](Program&, int returnView) { owner->OpenPersonChooser(returnView); };
  w.showNamesList = [owner](Program&, bool show) { owner->ShowNamesList(show); };
  w.showNamePicture = [owner](Program&, bool show) { owner->ShowNamePictureWindow(show); };
  w.repaintSidePanels = [owner](Program&) { owner->RepaintSidePanels(); };
  // A side window not made yet counts as hidden: showing it makes it.
  w.namesListHidden = [owner](Program&) { return !owner->NamesListExists() || owner->NamesList().isHidden(); };
  w.namePictureHidden = [owner](Program&) {
    return !owner->NamePictureExists() || owner->NamePicture().isHidden();
  };
  w.hideFormTip = [owner](Program&) {
    if (!owner->NamePictureExists()) return;
    if (frmFormTip* tip = owner->NamePicture().FormTip()) tip->Hide();
  };
  return *owner;
}

}  // namespace jyx
