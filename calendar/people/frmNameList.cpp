#include "calendar/people/frmNameList.h"

#include "calendar/people/PanelPainting.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/paintkit/PersonLists.h"
#include "calendar/people/PeopleRules.h"
#include "calendar/people/PeopleWindows.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"

namespace jyx {

using platform::RGB;

frmNameList::frmNameList(Program& program, PeopleWindows& owner)
    : Form(platform::FormBorder::None, false), program_(program), app_(program.app), owner_(owner) {
  PicNameList = new platform::PictureBox(this);
  LstNamesDBsidebar = new platform::ListBox(PicNameList);
  LstNamesDBsidebar->SetSorted(true);
  LstNamesDBsidebar->MouseUp = platform::HandlerOf(this, &frmNameList::LstNamesDBsidebar_MouseUp);
  LstNamesDBsidebar->MouseMove = [this](int, int, float, float) { setFocus(Qt::MouseFocusReason); };
  PicNameList->MouseMove = platform::HandlerOf(this, &frmNameList::PicNameList_MouseMove);
  MouseMove = [this](int b, int, float, float) {
    setFocus(Qt::MouseFocusReason);
    if (b == platform::LeftButton) StartDrag();
  };
}

void frmNameList::PaintPanel() { PaintSidePanel(program_, *this, *PicNameList, Width(), Height()); }

void frmNameList::Create() {
  BusyScope busy(app_.view);
  SetEnabled(false);
  Hide();
  MoveTwips(790, 5200, 4000, 5640);
  SetBackColor(platform::Grey(230));
  PicNameList->Move(0, 0, Width(), Height());
  PicNameList->SetBorderStyle(platform::BorderStyle::None);
  PicNameList->SetVisible(true);

  PaintPanel();

  LstNamesDBsidebar->Move(30, 30, 206, 316);
  LstNamesDBsidebar->SetForeColor(RGB(80, 80, 80));
  LstNamesDBsidebar->SetBackColor(RGB(225, 230, 250));
  LstNamesDBsidebar->SetFont({"Arial", 10, true, false});
  LstNamesDBsidebar->SetColumns(1);
  LstNamesDBsidebar->SetVisible(false);
  LstNamesDBsidebar->Clear();
  // The rows of the calendars' names databases, each one blank in front,
  // in the list's own order, so that a row's index finds its stored name.
  std::vector<std::string> rows;
  rowNames_.clear();
  for (const PersonRow& r : NamesListRows(readNamesFile(), app_.view2Cursor.NameOrder)) {
    rows.push_back(" " + r.shown);
    rowNames_.push_back(r.stored);
  }
  LstNamesDBsidebar->AddItems(rows);
  LstNamesDBsidebar->SetVisible(true);
  // The active calendar closes its recent-names popup, edit list and
  // side-window button while this window comes up beside it.
  const int view = app_.view.ActiveWindow;
  if (view == 1 || view == 2) program_.windows.namesListCreated(program_, view);
  SetEnabled(true);
}

void frmNameList::PicNameList_MouseMove(int Button, int, float, float) {
  setFocus(Qt::MouseFocusReason);
  if (Button == platform::LeftButton) StartDrag([this] { PicNameList->Refresh(); });
}

void frmNameList::LstNamesDBsidebar_MouseUp(int Button, int, float, float) {
  if (Button == platform::LeftButton) pick();
}

void frmNameList::pick() {
  // A pick while a calendar is built or without a row changes nothing; a
  // row without a record, or whose birth data cannot be used, says so and
  // changes nothing either.
  if (app_.view.Busy == 1) return;
  const int row = LstNamesDBsidebar->ListIndex();
  if (row < 0 || size_t(row) >= rowNames_.size()) return;
  PeopleState& people = app_.people;
  const std::string& name = rowNames_[size_t(row)];
  // Birth data no chart can be computed from is refused as a missing
  // record is.
  const PersonPick found = LookUpPersonPick(app_, name);
  if (found.refusal) {
    LstNamesDBsidebar->SetListIndex(-1);
    platform::MsgBox(*found.refusal, platform::vbOKOnly, app_.words.MessageTitles[1]);
    return;
  }

  app_.view2Cursor.PersonChanged = 1;
  SetPersonFromRecord(app_, *found.record);
  ComputeNatalPositions(app_);
  people.PreviousName = people.CurrentPerson.Name;
  SaveActiveData(app_);
  pushRecentName(app_, people.CurrentPerson.Name);
  loadRecentNames(app_);

  // View 1's larger sizes recompute their long-term bars for the new person.
  if (app_.prefs.ViewMode > 0) app_.view1.LongTermRedraw = 1;
  // The active calendar shows the person and redraws (view 1 its day list
  // from the first day when that is shown); view 2 captions its label from
  // the current person only while PersonChanged is 0.
  const int view = app_.view.ActiveWindow;
  if (view == 2) app_.view2Cursor.PersonChanged = 0;
  if (view == 1 || view == 2) program_.windows.namesListPicked(program_, view);
  PicNameList->Refresh();
  if (app_.prefs.NamePictureShown == 1) {
    app_.view2Cursor.NameBeforeEdit = people.CurrentPerson.Name;
    owner_.ShowNamePicture(people.CurrentPerson.Name);
  }
}

}  // namespace jyx
