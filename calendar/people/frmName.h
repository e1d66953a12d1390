// The person chooser: the names box of every stored person, the chosen
// person's birth-data lines, natal list and small wheel, and the six
// commands New Name, Edit Name, Delete Name, Show Astro Data, Cancel, OK.
#pragma once
#include <string>
#include <vector>

#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/paintkit/PersonLists.h"
#include "calendar/people/PeopleRules.h"
#include "calendar/startup/Program.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

class PeopleWindows;

class frmName : public platform::Form {
 public:
  frmName(Program& program, PeopleWindows& owner);

  // Seconds of each step of the reveal and of Show Astro Data's rolls.
  double RollStepWait = 0.02;

  platform::PictureBox* Picture1;
  platform::PictureBox* PicHeading;
  platform::ComboBox* CmboName;
  platform::PictureBox* PicBirth1;
  platform::Label* lblBirth1;
  platform::PictureBox* PicBirth2;
  platform::Label* lblBirth2;
  platform::PictureBox* CmdNewName;
  platform::Label* lblNewName;
  platform::PictureBox* CmdEditName;
  platform::Label* lblEditName;
  platform::PictureBox* CmdDeleteName;
  platform::Label* lblDeleteName;
  platform::PictureBox* CmdAstroData;
  platform::Label* lblAstroData;
  platform::PictureBox* CmdCancel;
  platform::Label* lblCancel;
  platform::PictureBox* CmdOk;
  platform::Label* lblOK;
  platform::PictureBox* PicAstroDatahead;
  platform::PictureBox* PicListNatAstro;
  platform::PictureBox* PicWheelName1;

  // Height of the window's rounded region (the part shown).
  int RegionHeight() const { return regionHeight_; }

  void Form_Load();
  void ShowBirthLines();
  void HeadingTitle();
  // A button of the chooser: its box and caption in a face.
  void PaintChooserButton(platform::PictureBox& box, platform::Label* caption, Face face);
  void MenuButtonsOff();

  // The buttons New Name, Edit Name, Delete Name, Show Astro Data, Cancel
  // and OK: the events of their caption labels.
  void lblNewName_MouseDown(int Button, int Shift, float X, float Y);
  void lblNewName_MouseMove(int Button, int Shift, float X, float Y);
  void lblNewName_MouseUp(int Button, int Shift, float X, float Y);
  void lblEditName_MouseDown(int Button, int Shift, float X, float Y);
  void lblEditName_MouseMove(int Button, int Shift, float X, float Y);
  void lblEditName_MouseUp(int Button, int Shift, float X, float Y);
  void lblDeleteName_MouseDown(int Button, int Shift, float X, float Y);
  void lblDeleteName_MouseMove(int Button, int Shift, float X, float Y);
  void lblDeleteName_MouseUp(int Button, int Shift, float X, float Y);
  void lblAstroData_MouseDown(int Button, int Shift, float X, float Y);
  void lblAstroData_MouseMove(int Button, int Shift, float X, float Y);
  void lblAstroData_MouseUp(int Button, int Shift, float X, float Y);
  void lblCancel_MouseDown(int Button, int Shift, float X, float Y);
  void lblCancel_MouseMove(int Button, int Shift, float X, float Y);
  void lblCancel_MouseUp(int Button, int Shift, float X, float Y);
  void lblOK_MouseDown(int Button, int Shift, float X, float Y);
  void lblOK_MouseMove(int Button, int Shift, float X, float Y);
  void lblOK_MouseUp(int Button, int Shift, float X, float Y);

  void Picture1_MouseMove(int Button, int Shift, float X, float Y);
  void PicHeading_MouseDown(int Button, int Shift, float X, float Y);
  void CmboName_KeyUp(int KeyCode, int Shift);
  // `row`: the entry of the list chosen, or the listed name the typed text
  // matched (-1: the text alone says who).
  void CmboName_Click(int row = -1);

 private:
  struct ButtonParts {
    platform::PictureBox* box;
    platform::Label* label;
    int* lit;
  };
  // The load's steps, in order.
  void startHidden();
  void placeWindow();
  void paintPanel();
  void loadHeading();
  void loadNamesBox();
  void loadBirthLineBoxes();
  void loadButtons();
  void loadPerson();
  void reveal();
  // The buttons, valued by their number in the row, 1..6.
  enum class ChooserButton { NewName = 1, EditName, DeleteName, AstroData, Cancel, OK };
  // The buttons' shared steps: pressed face, lit on the hover, the command
  // on the release.
  void ChooserButtonPress(ChooserButton which);
  void ChooserButtonHover(ChooserButton which);
  void ChooserButtonReleased(ChooserButton which);
  ButtonParts button(int n);
  void paintButton(int n, int highlighted);
  void setRegion(int height);
  // Draws the natal page and wheel that Show Astro Data shows, if any.
  // Drawing them lets events run: false when the chooser was closed
  // meanwhile (its handler then does nothing more to it).
  bool drawNatalData();
  // Whether this is still the open chooser. A handler asks it after a call
  // that may have closed the chooser (one that opens another window or lets
  // events run) and stops when it is not: a closed chooser is only deleted
  // once the program is idle, so the question is always safe to ask.
  bool isOpen() const;
  void showNatalControls(bool shown);
  // Makes the stored person of that name current and saved; a name without
  // a record changes nothing (false).
  bool makeCurrent(const std::string& name);
  // Empties the names box and fills it with every stored name.
  void fillNamesBox();
  // The names box's rows in its order: what each shows, the name as stored.
  std::vector<PersonRow> listed_;
  // What the rows show, with the keys a typed key searches them by.
  NamesBoxList names_;
  // A pick in the names box (or a typed name taken by OK): as makeCurrent,
  // but a name without a record, or a record whose birth data cannot be
  // used, is refused: the box says why and nothing changes (false).
  bool pickPerson(const std::string& name);
  // A refused pick: says why, and puts the current person's name back in
  // the box, or keeps `mendable` (a stored person whose birth data cannot
  // be used) selected there for Edit Name and Delete Name.
  void sayPickRefused(const std::string& message, const std::string& mendable = {});
  // The name of the last pick refused for birth data that cannot be used.
  std::string refusedName_;
  // That refused person while the names box still shows it (Edit Name
  // mends it, Delete Name deletes it), else empty: they act on the current
  // person.
  std::string heldRefusal() const;
  // The person Edit Name and Delete Name act on: that refused person, else
  // the current one; blank when nobody is current and the box holds no
  // refused person.
  std::string actedOnPerson() const;
  // 1 while that box is up: keys typed on before it took them (a name typed
  // at a normal pace) complete and choose nothing, so one refusal is said
  // once.
  int sayingRefusal_ = 0;
  void computeNatal();
  void showPicture();
  void astroDataReleased();
  void cancelReleased();
  void deleteReleased();
  void editReleased(bool newName);
  void okReleased();
  void returnToView(bool cancelled);

  Program& program_;
  AppState& app_;
  PeopleWindows& owner_;
  int regionHeight_ = 0;
};

}  // namespace jyx
