// View 2's person lists: the name label, the recent-names popup, the names
// database list, the recent-names editor, the side-window switch and the
// person switch they share. Every row keeps the stored name behind it, so
// a pick never depends on how the row is shown.
#include "calendar/engine/TextHelpers.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/startup/Store.h"
#include "calendar/view2/View2Draw.h"
#include "calendar/view2/View2Lists.h"
#include "calendar/view2/frmCalendar2.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"

namespace jyx {

using platform::RGB;
using namespace view2;


void frmCalendar2::enterArea(int topic, int area) {
  Picture1->SetFocus();
  F1HoverControl(app(), f1Box_, F1Window::View2, f1Geometry(), topic, area);
  PicMisc->raise();
}

// ---- Name label and recent-names popup ----

void frmCalendar2::paintPopupRow(int row, int face) {
  const int n = int(popupNames.size());
  if (row < 1 || row > n) return;
  platform::PictureBox& p = *PicRecentNames1;
  const int W = p.ScaleWidth();
  const int top = 16 * row - 16, bottom = 16 * row + 2;
  if (face == 0) {
    FillBox(p, 1, top, W - 3, bottom, RGB(245, 245, 245));
    if (row == 1) p.Line(0, 0, W - 3, 0, RGB(0, 0, 0));
    if (row == n) p.Line(0, bottom, W - 2, bottom, RGB(0, 0, 0));
  } else if (face == 1) {
    FillBox(p, 1, top, W - 3, bottom, RGB(220, 215, 255));
    p.Line(1, top, W - 3, top, row == 1 ? RGB(0, 0, 0) : RGB(170, 130, 210));
    p.Line(1, bottom, W - 3, bottom, row == n ? RGB(0, 0, 0) : RGB(170, 130, 210));
  } else {
    FillBox(p, 1, 16 * row - 15, W - 3, 16 * row + 1, RGB(150, 250, 200));
    p.Line(1, top, W - 3, top, row == 1 ? RGB(0, 0, 0) : RGB(50, 170, 130));
    p.Line(1, bottom, W - 3, bottom, row == n ? RGB(0, 0, 0) : RGB(50, 170, 130));
  }
  PrintAt(p, 7, 16 * row - 15, popupRows[size_t(row - 1)], Arial(10), RGB(70, 70, 70));
}

void frmCalendar2::paintPopup() {
  const int n = int(popupNames.size());
  platform::PictureBox& p = *PicRecentNames1;
  p.Move(p.Left(), p.Top(), p.Width(), 16 * n + 3);
  p.SetDrawWidth(1);
  const int W = p.ScaleWidth();
  FillBox(p, 0, 0, W - 1, 16 * n + 3, RGB(245, 245, 245));
  Frame(p, 0, 0, W - 1, 16 * n + 3, RGB(190, 190, 190));
  Frame(p, 0, 0, W - 2, 16 * n + 2, RGB(0, 0, 0));
  for (int r = 1; r <= n; ++r) PrintAt(p, 7, 16 * r - 15, popupRows[size_t(r - 1)], Arial(10), RGB(70, 70, 70));
}

void frmCalendar2::lblName_MouseMove(int, int, float, float) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  if (nameListPressed_ == 1 || c.NamesDBListOpen == 1 || c.RecentNamesEditOpen == 1) return;
  lblName->SetToolTipText(a.tips.TipsOn == 0 ? "  Press F1 for Tip  " : "");
  a.tips.F1TipContext = 1;
  PicImageListShow->show();
  PicImageListShow->raise();
  LstNamesDB->hide();
  LstEditRecentNames->hide();
  c.View2DetailShown = c.View2KeyNavigation = c.View2HoverRow = 0;
  c.AstroDayShown = 0;
  a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsMoonDay = 0;
  PicAvData->Cls();
  PicAvData->hide();
  PlanetBox2->hide();
  PicText->hide();
  if (a.view.Busy == 1) return;
  HideButtons();
  HideAspectBoxes();
  loadRecentNames(a);
  std::vector<std::string> stored;
  for (int i = 1; i <= a.recent.RecentNamesCount; ++i) stored.push_back(a.recent.RecentNames[i]);
  const std::vector<ListRow> rows = RecentNamePopupRows(stored, a.recent.RecentNamesSorted == 1);
  popupNames.clear();
  popupRows.clear();
  for (const ListRow& r : rows) {
    popupNames.push_back(r.stored);
    popupRows.push_back(r.shown);
  }
  if (!popupNames.empty()) {
    paintPopup();
    PicRecentNames1->show();
    PicRecentNames1->raise();
    c.RecentNamesOpen = 1;
  } else {
    c.RecentNamesOpen = 0;
  }
  enterArea(1, 1);
}

void frmCalendar2::ClearRecentNameData() {
  View2Cursor& c = app().view2Cursor;
  if (c.RecentNamesOpen != 1) return;
  c.RecentNamesOpen = 0;
  PicRecentNames1->hide();
}

void frmCalendar2::PicRecentNames1_MouseMove(int, int, float, float Y) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  a.tips.F1TipContext = 2;
  PicImageListShow->hide();
  if (nameListPressed_ == 1) return;
  PicAvData->Cls();
  c.View2DetailShown = c.View2KeyNavigation = c.View2HoverRow = 0;
  c.AstroDayShown = 0;
  const int h = jyx::PopupRowAt(int(Y), int(popupNames.size()), 16);
  if (recentNamesRowLit_ > 0) paintPopupRow(recentNamesRowLit_, 0);
  if (h > 0) paintPopupRow(h, 1);
  recentNamesRowLit_ = h;
  enterArea(2, 2);
}

void frmCalendar2::PicRecentNames1_MouseDown(int Button, int, float, float Y) {
  AppState& a = app();
  nameListPressed_ = 0;
  a.view2Cursor.View2KeyNavigation = 0;
  if (Button != 1) return;
  const int row = jyx::PopupRowAt(int(Y), int(popupNames.size()), 16);
  if (row == 0) return;
  nameListPressed_ = 1;
  a.view2Cursor.RecentNameClicked = row;
  paintPopupRow(row, 2);
  nameToLoad_ = popupNames[size_t(row - 1)];
}

void frmCalendar2::PicRecentNames1_MouseUp(int Button, int, float, float) {
  AppState& a = app();
  if (Button == 2) {
    a.recent.RecentNamesSorted = a.recent.RecentNamesSorted == 1 ? 0 : 1;
    lblName_MouseMove(0, 0, 0, 0);
    return;
  }
  if (Button != 1 || nameListPressed_ != 1) return;
  nameListPressed_ = 0;
  // A row without a record comes back to its normal face before the box
  // says so.
  const int pressed = a.view2Cursor.RecentNameClicked;
  switchPersonOrSay(PersonList::Popup, nameToLoad_, [this, pressed] { paintPopupRow(pressed, 0); });
}

// ---- Names database list and recent-names editor ----

void frmCalendar2::fillNamesList() {
  AppState& a = app();
  const std::vector<ListRow> rows = NamesListRows(readNamesFile(), a.view2Cursor.NameOrder);
  LstNamesDB->Clear();
  namesListNames.clear();
  std::vector<std::string> shown;
  shown.reserve(rows.size());
  for (const ListRow& r : rows) {
    shown.push_back(r.shown + " ");
    namesListNames.push_back(r.stored);
  }
  LstNamesDB->AddItems(shown);
  LstNamesDB->Move(LstNamesDB->Left(), LstNamesDB->Top(), LstNamesDB->Width(),
                   a.recent.RecentNameRowHeight * a.recent.RecentNamesMax + 4);
  LstNamesDB->show();
  LstNamesDB->raise();
}

void frmCalendar2::lblName_MouseUp(int Button, int, float, float) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  if (Button == 1) {
    nameListPressed_ = 1;
    c.NamesDBListOpen = 1;
    c.RecentNamesEditOpen = 0;
    a.tips.HoverArea = 0;
    PicRecentNames1->hide();
    c.RecentNamesOpen = 0;
    LstEditRecentNames->hide();
    fillNamesList();
  } else if (Button == 2) {
    nameListPressed_ = 1;
    a.tips.HoverArea = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{LstEditRecentNames, LstNamesDB, PicMisc, PicRecentNames1})
      w->hide();
    c.RecentNamesOpen = 0;
    OpenRecentNamesEditor(a, *LstEditRecentNames);
    if (a.tips.TipPending == 1) {
      a.tips.TipPending = 0;
      PicToolTip->hide();
    }
  }
}

void frmCalendar2::LstNamesDB_MouseMove(int, int, float, float) {
  View2Cursor& c = app().view2Cursor;
  nameListPressed_ = 0;
  c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
  enterArea(3, 1);
}

void frmCalendar2::LstNamesDB_MouseUp(int Button, int, float, float) {
  AppState& a = app();
  if (Button == 1) {
    const int row = LstNamesDB->ListIndex();
    // An empty list, or no row chosen: nothing to switch to.
    if (row < 0 || row >= int(namesListNames.size())) return;
    switchPersonOrSay(PersonList::NamesDB, namesListNames[size_t(row)], [this] { LstNamesDB->SetListIndex(-1); });
  } else if (Button == 2) {
    nameListPressed_ = 1;
    a.view2Cursor.NamesDBListOpen = 0;
    a.view2Cursor.RecentNamesEditOpen = 1;
    a.tips.HoverArea = 0;
    a.view2Cursor.NameOrder = a.view2Cursor.NameOrder == 1 ? 0 : 1;
    fillNamesList();
    PicRecentNames1->hide();
    LstEditRecentNames->hide();
  }
}

void frmCalendar2::LstEditRecentNames_MouseDown(int Button, int, float, float Y) {
  EditorPress(*LstEditRecentNames, editorDrag_, Button, Y);
}

void frmCalendar2::LstEditRecentNames_MouseMove(int, int, float, float Y) {
  View2Cursor& c = app().view2Cursor;
  Picture1->SetFocus();
  app().tips.F1TipContext = 4;
  EditorMove(*LstEditRecentNames, editorDrag_, Y);
  nameListPressed_ = 0;
  c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
  enterArea(4, 1);
}

// The end of a drag rewrites the recent names in the new order; a right
// release deletes the selected rows, and when the current person was among
// them the name now first becomes current.
void frmCalendar2::LstEditRecentNames_MouseUp(int Button, int, float, float) {
  if (Button == 2) PicRecentNames1->hide();
  const EditorEdit edit =
      RecentNamesEditorRelease(app(), *LstEditRecentNames, editorDrag_, Button, RefusedRemoval::SelectionKept);
  if (edit.currentRemoved) switchPersonOrSay(PersonList::Editor, edit.next, {});
}

void frmCalendar2::LstEditRecentNames_KeyDown(int&, int) {}

void frmCalendar2::PicImageListShow_MouseUp(int Button, int, float, float) {
  AppState& a = app();
  if (Button == 1) {
    a.prefs.NamesListShown = a.prefs.NamesListShown == 1 ? 0 : 1;
    program_.windows.showNamesList(program_, a.prefs.NamesListShown == 1);
  } else if (Button == 2) {
    a.prefs.NamePictureShown = a.prefs.NamePictureShown == 1 ? 0 : 1;
    program_.windows.showNamePicture(program_, a.prefs.NamePictureShown == 1);
  }
}

// ---- The person switch ----

// Every list of the window tells a listed name without a record (a names
// file edited by hand), or one whose birth data cannot be used, the same
// way: `undo` takes the list's pick back, the box says so, and the current
// person stays, ActiveData.qzv with it.
bool frmCalendar2::switchPersonOrSay(PersonList list, const std::string& storedName, const std::function<void()>& undo) {
  const PersonPick pick = LookUpPersonPick(app(), storedName);
  if (SwitchPerson(list, pick)) return true;
  if (undo) undo();
  platform::MsgBox(pick.refusal.value_or(MissingRecordMessage(storedName)), platform::vbOKOnly,
                   app().words.MessageTitles[1]);
  return false;
}

bool frmCalendar2::SwitchPerson(PersonList list, const PersonPick& pick) {
  // A name without a record in BirthData.qzv, or one whose birth data
  // cannot be used, leaves the current person as it is.
  if (pick.refusal || !pick.record) return false;
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  nameListPressed_ = 0;
  c.PersonChanged = 1;
  // Every list redraws the wheel's natal ring for the new person.
  c.WheelRedraw = 1;
  SetPersonFromRecord(a, *pick.record);
  lblName->SetCaption(a.people.CurrentPerson.Name);
  ComputeNatalPositions(a);
  a.people.PreviousName = a.people.CurrentPerson.Name;
  SaveActiveData(a);
  PicRecentNames1->hide();
  c.RecentNamesOpen = 0;
  if (list == PersonList::NamesDB) {
    pushRecentName(a, a.people.CurrentPerson.Name);
    loadRecentNames(a);
  }
  // The label shows the person's own name after every switch.
  c.PersonChanged = 0;
  prepareAvData();
  LoadAvData();
  HideDayViewPics(PicDayNumber, PicDayLetter, PicMoonphase, BoxesOf(PictureMulti2, 10));
  Create_Calendar2();
  if (a.prefs.NamePictureShown == 1) {
    c.NamePicturePath =
        NamePictureFile(platform::ProgramFolder().string(), a.people.CurrentPerson.Name);
    c.NameBeforeEdit = a.people.CurrentPerson.Name;
    program_.windows.showNamePicture(program_, true);
  }
  return true;
}

}  // namespace jyx
