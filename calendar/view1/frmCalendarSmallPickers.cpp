// View 1's pickers: the item and person labels with their popups, database
// lists and editors, the Full size's item panels, the search bar's toggle,
// the item search box, the category selector and the comparison. The
// handlers are wired in WireEvents (frmCalendarSmallEvents.cpp).
#include <algorithm>

#include "calendar/paintkit/ArrowButtons.h"
#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/paintkit/F1Help.h"
#include "calendar/paintkit/PersonLists.h"
#include "calendar/paintkit/TipTable.h"
#include "calendar/paintkit/Tips.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreView1.h"
#include "calendar/view1/View1Texts.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view1/pickers/PickerPainters.h"
#include "calendar/view1/textscreens/View1Texts.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"

namespace jyx {

using platform::RGB;
namespace t = view1texts;

namespace {

bool popupsBlocked(const AppState& a) {
  const CentrePanelState& c = a.centre;
  return a.view1.CompareOn == 1 || c.VertListOn == 1 || c.TextPanelOpen == 1 || c.TextScreenNumber == 1 ||
         c.AgendaOpen == 1 || c.AgendaMode == 1;
}

std::vector<std::string> recentItemLines(const AppState& a) {
  std::vector<std::string> lines;
  platform::LineReader in = platform::LineReader::FromFile(platform::DataPath(files::RecentItems));
  std::string line;
  while (int(lines.size()) < a.recent.RecentItemsMax && in.readLine(line)) lines.push_back(line);
  return lines;
}

// A list opened by a click on the name or item label stays as it is while
// the pointer crosses the labels again.
bool labelListOpen(const AppState& a) {
  return a.view2Cursor.NamesDBListOpen == 1 || a.view2Cursor.RecentNamesEditOpen == 1;
}
void clearLabelListMarks(AppState& a) {
  a.view2Cursor.NamesDBListOpen = 0;
  a.view2Cursor.RecentNamesEditOpen = 0;
}

// A day or month text or the agenda is shown: the name label stays quiet.
bool nameLabelQuiet(const CentrePanelState& c) { return view1::TextOrAgendaShown(c); }

// The F1 topic of a picker's control under the pointer.
void f1Topic(frmCalendarSmall& f, int topic, int area) {
  F1HoverControl(f.app(), f.f1Box(), F1Window::View1, f.f1Geometry(), topic, area);
  f.Picture1->SetFocus();
}

// The tip balloon of a label: shown once each time the pointer arrives at
// the label from another tip area; a click on the label lets it show again.
void labelTip(frmCalendarSmall& f, std::string_view name, int area) {
  if (f.app().tips.TipsOn == 1) f.AskTip(name, area, 0);
}
void releaseLabelTip(frmCalendarSmall& f) {
  f.app().tips.TipPending = 0;
  f.PicToolTip->SetVisible(false);
}

// The menu panels the Full size brings back while a label's popup is open.
void showFullSizeMenus(frmCalendarSmall& f) {
  for (platform::PictureBox* b : {f.PicMenuBase, f.PicMenu5, f.PicMenuDate}) b->SetVisible(true);
  f.PicSearchBar->SetVisible(false);
}

// The Full size's item panels close the recent-items popup (the heading
// strip with it over the heading and the list).
void hideRecentItems(frmCalendarSmall& f, bool heading) {
  f.PicRecentItems->SetVisible(false);
  f.PicPlanets->SetVisible(false);
  if (heading) {
    f.PicHeading2->SetVisible(false);
    f.lblHeading2b->SetVisible(false);
  }
}

// ---- The search bar's toggle and note ----

// A face of the toggle button: lit (ButVG2) or normal (ButVG1).
void toggleFace(frmCalendarSmall& f, bool lit) {
  AppState& a = f.app();
  if (lit)
    ButVG2(a, *f.PicItemCat);
  else
    ButVG1(*f.PicItemCat);
}
void togglePressedFace(frmCalendarSmall& f) {
  f.pickers.itemCatButtonDown = 1;
  platform::PictureBox& p = *f.PicItemCat;
  p.SetBackColor(RGB(85, 250, 195));
  p.Cls();
  p.Line(0, 0, p.Width() - 1, p.Height() - 1, RGB(0, 0, 0), platform::LineMode::Box);
}
// The note box beside the toggle or over the combo.
void showSearchNote(frmCalendarSmall& f, int left, const std::string& text, int extra) {
  const AppState& a = f.app();
  platform::PictureBox& n = f.PicTip(1);
  n.Move(left, view1::SearchNoteTop(a.prefs.ViewMode, a.tips.TipsOn), view1::NoteBoxWidth(text, extra), n.Height());
  n.SetFont({"Arial", 9, true});
  n.SetBackColor(RGB(235, 235, 250));
  n.SetForeColor(RGB(80, 90, 90));
  n.Cls();
  n.SetCurrentX(8);
  n.SetCurrentY(2);
  n.Print(text);
  n.SetVisible(true);
  n.raise();
}
// A balloon of the bar, once per arrival from the rest of the bar.
void searchBarTip(frmCalendarSmall& f, std::string_view name) {
  TipState& t = f.app().tips;
  if (t.TipsOn != 1 || t.TipHover != 0) return;
  t.TipHover = 1;
  f.PicToolTip->SetVisible(false);
  t.TipName = std::string(name);
  if (t.TipChecked[size_t(TipNumber(name))] == 0) {
    ShowTip(f.app(), CalendarTipWindows(), name);
  }
}
void showModeCaption(frmCalendarSmall& f) {
  const AppState& a = f.app();
  f.lblItemCat->SetCaption(a.words.View1Captions[a.view1.ItemCatComboOpen == 1 ? 22 : 23]);
}

// ---- The category selector's faces ----

// A selector button's face; the pressed flag given is the window's held
// state from here on.
void paintCatSel(frmCalendarSmall& f, int n, int lit, int pressed) {
  AppState& a = f.app();
  a.buttons.ButtonPressed = pressed;
  PaintCatSelButton(a, f.PicCatSel(n), n, FaceOf(lit, pressed), view1::CatSelButtonColors);
}
// The heading's bottom line, drawn in the Full size unless switched off.
void catSelHeadLine(frmCalendarSmall& f) {
  const AppState& a = f.app();
  if (a.prefs.ViewMode != 2 || a.prefs.CatSelHeadPlain != 0) return;
  platform::PictureBox& h = *f.PicCatSelHead;
  h.Line(0, h.ScaleHeight() - 1, h.ScaleWidth(), h.ScaleHeight() - 1, RGB(0, 0, 0));
}

}  // namespace

// ---- Shared steps of the pickers ----

// The rebuild after a choice (with new long-term bars when asked), and the
// day list drawn again from its top when it is shown.
void frmCalendarSmall::RebuildAfterChoice(bool longTerm, View1Rebuild redo) {
  if (longTerm) app().view1.LongTermRedraw = 1;
  Redisplay(redo);
}

void frmCalendarSmall::ShowCurrentItem() {
  AppState& a = app();
  lblSpecific->SetCaption(a.items.CurrentItemName);
  PB& p = *PicSpecific;
  const int c = a.items.CurrentCategory;
  p.SetFillStyle(platform::FillStyle::Solid);
  p.SetFillColor(c >= 1 && c <= 10 ? a.colors.CategoryColors[c] : RGB(0, 0, 0));
  p.Circle(p.ScaleWidth() - 12, 10, 5, RGB(0, 0, 0));
  p.SetForeColor(RGB(90, 90, 90));
  PaintItemClassPanel();
}

// The class strip in the item's category colour under the list's name, and
// its caption.
void frmCalendarSmall::PaintItemClassPanel() {
  AppState& a = app();
  PB& p = *PicItemHead;
  const int c = a.items.CurrentCategory, W = p.ScaleWidth(), H = p.ScaleHeight();
  p.Line(0, 21, W - 1, H - 1, c >= 1 && c <= 10 ? a.colors.CategoryColors2[c] : RGB(245, 245, 245),
         platform::LineMode::BoxFill);
  p.Line(0, 0, W - 1, H - 1, RGB(0, 0, 0), platform::LineMode::Box);
  p.Line(0, 20, W - 1, 20, RGB(0, 0, 0));
  lblItemBaseHead2->SetCaption(std::string(view1::text::CurrentItemClass) + a.items.CurrentItemCategory);
  lblItemBaseHead2->SetVisible(true);
}

void frmCalendarSmall::ApplyItem(const std::string& text, int position, int category, view1::ItemSource source) {
  if (platform::Trim(text).empty() || category < 1 || category > 10) return;
  const view1::ItemChoiceEffects e = view1::ApplyItemChoice(app(), text, position, category, source);
  ShowCurrentItem();
  if (e.rebuild) RebuildAfterChoice(e.longTermRedraw);
}

// ---- Item pickers ----

void frmCalendarSmall::OpenRecentItemsPopup() {
  AppState& a = app();
  if (a.view.Busy == 1 || popupsBlocked(a)) return;
  if (labelListOpen(a)) return;
  for (QWidget* w : std::initializer_list<QWidget*>{PicImageListShow, PicRecentNames1, LstNamesDB,
                                                    LstEditRecentNames, LstItemsDB, LstEditRecentItems,
                                                    PicFormControl, PicHeading2, PicMenuBar, PicTextItem})
    w->hide();
  pickers.recentPopupOpen = 0;
  if (a.prefs.ViewMode == 2) {
    PicEmptyBox1->SetVisible(false);
    if (a.centre.CentrePanelOpen == 0) showFullSizeMenus(*this);
  }
  const std::vector<std::string> lines = recentItemLines(a);
  pickers.recentItems =
      a.recent.RecentItemsSorted == 1 ? view1::SortedRecentItems(lines) : view1::RecentItemsInFileOrder(lines);
  view1::DrawRecentItemsPopup(a, *PicRecentItems, *PicPlanets, pickers.recentItems);
  PicRecentItems->SetVisible(true);
  PicRecentItems->raise();
  PicPlanets->SetVisible(true);
  PicPlanets->raise();
  labelTip(*this, t::RecentItemTipName, 2);  // over the popup
}

void frmCalendarSmall::ChooseRecentItem(int row) {
  AppState& a = app();
  // Rows outside the entries (the bottom margin) choose nothing.
  if (row < 1 || row > int(pickers.recentItems.size())) return;
  if (!MakeRecentItemCurrent(pickers.recentItems[size_t(row - 1)].stored)) return;
  a.items.ItemComboFlag = 0;
  CmboItem->SetForeColor(RGB(245, 245, 247));  // its shown entry no longer reads
  ShowCurrentItem();
  ListItems->SetListIndex(-1);
  PicRecentItems->SetVisible(false);
  PicPlanets->SetVisible(false);
  RebuildAfterChoice(a.prefs.ViewMode > 0);
}

// A recent item's stored line made current, from the popup or from the
// editor: a line that cannot be made current closes the popup (its pressed
// face with it) and the user is told why; the current item stays (false).
bool frmCalendarSmall::MakeRecentItemCurrent(const std::string& stored) {
  AppState& a = app();
  if (const auto refusal = view1::RecentItemRefusal(stored)) {
    for (PB* b : {PicRecentItems, PicPlanets, PicHeading2}) b->SetVisible(false);
    platform::MsgBox(*refusal, platform::vbOKOnly, a.words.MessageTitles[1]);
    return false;
  }
  view1::ApplyRecentItemChoice(a, stored);
  return true;
}

void frmCalendarSmall::OpenItemsDatabase() {
  AppState& a = app();
  if (popupsBlocked(a)) return;
  PicRecentItems->SetVisible(false);
  PicPlanets->SetVisible(false);
  LstEditRecentItems->SetVisible(false);
  view1::DrawItemHeading(*PicHeading2, *lblHeading2a, *lblHeading2b, RGB(240, 240, 240),
                         t::CurrentItemCategoryHeading, a.items.CurrentItemList);
  pickers.itemsDb = view1::SortedItemEntries(view1::ReadItemListSection(a, a.items.CurrentItemList, true));
  LstItemsDB->SetSorted(false);  // the entries come sorted, each with its own category
  LstItemsDB->Clear();
  for (const ItemLine& e : pickers.itemsDb) LstItemsDB->AddItem(" " + e.text);
  LstItemsDB->SetHeight(16 * std::min<int>(int(pickers.itemsDb.size()), 22) + 4);
  LstItemsDB->SetVisible(true);
  LstItemsDB->raise();
}

// The item editor: the recent items' entries, to reorder (drag) and delete
// (right button).
void frmCalendarSmall::OpenRecentItemsEditor() {
  AppState& a = app();
  a.view2Cursor.RecentNamesEditOpen = 1;
  a.view2Cursor.NamesDBListOpen = 0;
  for (QWidget* w : {static_cast<QWidget*>(PicImageListShow), static_cast<QWidget*>(PicRecentNames1),
                     static_cast<QWidget*>(LstNamesDB), static_cast<QWidget*>(LstEditRecentNames)})
    w->hide();
  a.recent.RecentItemsSorted = 0;
  PicRecentItems->SetVisible(false);
  PicPlanets->SetVisible(false);
  LstItemsDB->SetVisible(false);
  PicHeading2->SetVisible(false);
  pickers.itemsEditorOpened.clear();
  std::vector<std::string> rows;
  for (const std::string& line : recentItemLines(a))
    if (!platform::Trim(line).empty()) {
      pickers.itemsEditorOpened.push_back(line);
      rows.push_back(" " + ItemNameOfLine(line));
    }
  a.recent.RecentItemsCount = int(rows.size());
  OpenEditor(*LstEditRecentItems, rows);
}

// While busy, comparing, or over the day list, a text or the agenda the
// label does nothing: no tooltip, no F1 topic. Otherwise its F1 topic and
// the recent-items popup.
void frmCalendarSmall::lblSpecific_MouseMove(int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1 || popupsBlocked(a)) return;
  lblSpecific->SetToolTipText(a.tips.TipsOn == 1 ? "" : "  Current Item  (Press F1 for Tip)  ");
  a.tips.F1TipContext = 8;
  Picture1->SetFocus();
  if (labelListOpen(a)) return;
  // The popup first: the box then opens under it, its lines left of the
  // dot strip.
  OpenRecentItemsPopup();
  F1HoverControl(a, f1Box_, F1Window::View1, f1Geometry(), 8, 8);
}

// Left: the items database; right: the item editor.
void frmCalendarSmall::lblSpecific_MouseUp(int Button, int, float, float) {
  AppState& a = app();
  releaseLabelTip(*this);
  if (a.view.Busy == 1) return;
  if (Button == 1 && !popupsBlocked(a)) {
    a.view2Cursor.NamesDBListOpen = 1;
    a.view2Cursor.RecentNamesEditOpen = 0;
    PicImageListShow->SetVisible(false);
    LstNamesDB->SetVisible(false);
    LstEditRecentNames->SetVisible(false);
    OpenItemsDatabase();
  }
  if (Button == 2 && !popupsBlocked(a)) OpenRecentItemsEditor();
}

// The two popups of the labels press, hover and release by one rule
// (view1::PopupGesture): the hover stands still while a button is held, and
// a left release chooses the row the left press took.
void frmCalendarSmall::PicRecentItems_MouseMove(int, int, float, float Y) {
  f1Topic(*this, 4, 1);
  const auto lit = view1::PopupHover(pickers.itemsPopup, int(Y), int(pickers.recentItems.size()));
  if (!lit) return;
  AppState& a = app();
  if (a.prefs.ViewMode == 1)
    MenuPanelsOff();
  if (a.prefs.ViewMode == 2) {
    if (a.centre.CentrePanelOpen == 0 && a.centre.VertListOn == 0) showFullSizeMenus(*this);
    PicEmptyBox1->SetVisible(false);
  }
  const int r = lit->row;
  view1::HighlightRecentItemRow(*PicRecentItems, pickers.recentItems, r, lit->previous);
  if (r >= 1) {
    const int c = ItemCategoryOfLine(pickers.recentItems[size_t(r - 1)].stored);
    if (c >= 1 && c <= 10)
      view1::DrawItemHeading(*PicHeading2, *lblHeading2a, *lblHeading2b, a.colors.CategoryColors2[c],
                             std::string(t::ItemClassHeading) + a.words.PlanetNames[c], a.words.CategoryNames[c]);
  }
}

void frmCalendarSmall::PicRecentItems_MouseDown(int Button, int, float, float Y) {
  const int r = view1::PopupPress(pickers.itemsPopup, Button, int(Y), int(pickers.recentItems.size()));
  if (Button == 1) app().view2Cursor.NamesDBListOpen = 1;
  view1::PressRecentItemRow(*PicRecentItems, pickers.recentItems, r);
}

// Left: the pressed row's item chosen; right: the popup's order switched.
void frmCalendarSmall::PicRecentItems_MouseUp(int Button, int, float, float) {
  const view1::PopupRelease up = view1::PopupReleased(pickers.itemsPopup, Button);
  if (up.action == view1::PopupRelease::SwitchOrder) {
    pickers.namesPopup.Pressed = 0;
    clearLabelListMarks(app());
    app().recent.RecentItemsSorted = 1 - app().recent.RecentItemsSorted;
    OpenRecentItemsPopup();
  }
  if (up.action == view1::PopupRelease::Choose) ChooseRecentItem(up.row);
}

void frmCalendarSmall::LstItemsDB_MouseMove(int, int, float, float) { PickerListHover(5, 1); }

void frmCalendarSmall::LstItemsDB_MouseUp(int Button, int, float, float) {
  const int i = LstItemsDB->ListIndex();
  // A right button or a release with nothing selected chooses nothing.
  if (Button != 1 || i < 0 || i >= int(pickers.itemsDb.size())) return;
  ApplyItem(pickers.itemsDb[size_t(i)].text, i, pickers.itemsDb[size_t(i)].category, view1::ItemSource::LstItemsDB);
  LstItemsDB->SetVisible(false);
  PicHeading2->SetVisible(false);
}

void frmCalendarSmall::LstEditRecentItems_MouseDown(int Button, int, float, float Y) {
  EditorPress(*LstEditRecentItems, pickers.editorDrag, Button, Y);
}
void frmCalendarSmall::LstEditRecentItems_MouseMove(int, int, float, float Y) {
  EditorMove(*LstEditRecentItems, pickers.editorDrag, Y);
  PickerListHover(6, 1);
}
// The end of a drag rewrites the recent items in the new order; a right
// release deletes the selected rows, and when the current item was among
// them the entry now first becomes current (or, refused, the current item
// stays although no longer listed, and the user is told why).
void frmCalendarSmall::LstEditRecentItems_MouseUp(int Button, int, float, float) {
  if (Button == 2) hideRecentItems(*this, false);
  const auto next = view1::RecentItemsEditorRelease(app(), *LstEditRecentItems, pickers.editorDrag, Button,
                                                    pickers.itemsEditorOpened);
  if (!next || !MakeRecentItemCurrent(*next)) return;
  ShowCurrentItem();
  RebuildAfterChoice(app().prefs.ViewMode > 0);
}

// The pickers' lists under the pointer: their F1 topics, and the
// open-markers of the label clicks cleared (hovering the labels closes the
// lists again afterwards).
void frmCalendarSmall::PickerListHover(int topic, int area) {
  clearLabelListMarks(app());
  pickers.itemsPopup.Pressed = 0;
  pickers.namesPopup.Pressed = 0;
  f1Topic(*this, topic, area);
}

void frmCalendarSmall::ClearLabelListMarks() { clearLabelListMarks(app()); }

// The background: the markers and the popups' pressed rows cleared, the
// recent-names popup closed.
void frmCalendarSmall::PickersOffOverBackground() {
  clearLabelListMarks(app());
  pickers.itemsPopup.Pressed = 0;
  pickers.namesPopup.Pressed = 0;
  ClearRecentNameData();
}

// The Full size's item list and its panels close the recent-items popup.
void frmCalendarSmall::ListItems_MouseMove(int, int, float, float) {
  hideRecentItems(*this, true);
  ShowButtons();
  PicEmptyBox1->SetVisible(false);
}
void frmCalendarSmall::PicItemHead_MouseMove(int, int, float, float) { hideRecentItems(*this, true); }
void frmCalendarSmall::lblItemBaseHead_MouseMove(int, int, float, float) { hideRecentItems(*this, true); }
void frmCalendarSmall::PicItemHeadBase_MouseMove(int, int, float, float) { hideRecentItems(*this, false); }

// A left release over an entry chooses it, also when it was selected
// already; the right button and a release over the list's empty part
// choose nothing.
void frmCalendarSmall::ListItems_MouseUp(int Button, int, float X, float Y) {
  if (Button != 1 || ListItems->EntryAt(X, Y) < 0) return;
  AppState& a = app();
  const int i = ListItems->ListIndex();
  if (i < 0) return;
  a.items.ItemComboFlag = 0;
  view1::CommitPickedItemList(a, ListItemsShows);
  // The entry's category from the codes of the list that ListItems shows.
  if (i + 1 >= int(ListItemsCodes.size())) return;
  PicTip(1).SetVisible(false);
  ApplyItem(ListItems->List(i), i, ListItemsCodes[size_t(i + 1)], view1::ItemSource::ListItems);
}

void frmCalendarSmall::CmboItem_Click() {
  AppState& a = app();
  const int i = CmboItem->ListIndex();
  if (a.view.Busy == 1 || a.view.FirstShow == 1 || i < 0) return;
  a.items.ItemComboFlag = 1;
  view1::CommitPickedItemList(a, CmboItemShows);
  if (i + 1 >= int(CmboItemCodes.size())) return;
  ApplyItem(CmboItem->List(i), i, CmboItemCodes[size_t(i + 1)], view1::ItemSource::CmboItem);
}

void frmCalendarSmall::CmboCategory_Click() {
  AppState& a = app();
  const int i = CmboCategory->ListIndex();
  if (a.view.Busy == 1 || a.view.FirstShow == 1 || i < 0) return;
  if (a.view1.ItemCatComboOpen == 1) {
    a.view1.ItemCatComboOpen = 0;
    showModeCaption(*this);
    CmboCategory->SetVisible(false);
    PicCmboItemCat->SetVisible(false);
  }
  CmboItem->SetVisible(true);
  view1::PickItemList(a, i + 1, platform::Trim(CmboCategory->List(i)), false);
  CmboItem->Clear();
  CmboItemCodes.assign(1, 0);
  CmboItemShows = ShownItemList{a.picks.PickedListName, i + 1};
  for (const ItemLine& e : view1::ReadItemListSection(a, a.picks.PickedListName, true)) {
    CmboItem->AddItem(" " + e.text);
    CmboItemCodes.push_back(e.category);
  }
  CmboItem->SetForeColor(RGB(50, 50, 50));
}

void frmCalendarSmall::CmboItem_GotFocus() { toggleFace(*this, false); }
void frmCalendarSmall::CmboItem_DropDown() { CmboItem->SetForeColor(RGB(50, 50, 50)); }
void frmCalendarSmall::CmboCategory_DropDown() { CmboItem->SetForeColor(RGB(50, 50, 50)); }

// ---- The category selector ----

// List n of the selector picked: ListItems shows its items.
void frmCalendarSmall::CatSelClick(int n) {
  AppState& a = app();
  if (n < 1 || n > 12 || n - 1 >= CmboCategory->ListCount()) return;
  view1::PickItemList(a, n, CmboCategory->List(n - 1), true);
  lblItemBaseHead->SetCaption(a.picks.PickedListName);
  ListItems->Clear();
  ListItems->SetForeColor(RGB(80, 80, 80));
  CmboItem->Clear();
  CmboItemCodes.assign(1, 0);
  CmboItemShows = ShownItemList{};
  ListItemsShows = ShownItemList{a.picks.PickedListName, n};
  // The list's categories are read with it and kept with ListItems, so its
  // codes match its entries whatever list another picker reads later.
  ListItemsCodes.assign(1, 0);
  for (const ItemLine& e : view1::ReadItemListSection(a, a.picks.PickedListName, true)) {
    ListItems->AddItem(" " + e.text);
    ListItemsCodes.push_back(e.category);
  }
  a.items.ItemListPosition = 0;
}

void frmCalendarSmall::PicCatSel_MouseMove(int Index, int, int, float, float) {
  AppState& a = app();
  if (a.buttons.ButtonPressed == 1) return;
  a.view1.PickedItemList = Index;
  const view1::CatSelRepaint r = view1::CatSelHoverRepaint(a.view1.CatSelHover, Index);
  if (r.lit == 0) return;
  // A button of menu panel 2's kind: the options menu closes, and the lit
  // buttons of the rows, the selector's among them, go back to normal.
  PicBackgdMenu->SetVisible(false);
  MenuRowsOff();
  paintCatSel(*this, Index, 1, 0);
  a.view1.CatSelHover = Index;
  PaintMenuBar(a, *PicCatSelHead, FaceOf(0, a.buttons.ButtonPressed));
  catSelHeadLine(*this);
}

void frmCalendarSmall::PicCatSel_MouseDown(int Index, int Button, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1 || Button == 2) return;
  a.view1.PickedItemList = Index;
  paintCatSel(*this, Index, 1, 1);
}

// A release picks the list (also while busy); the right button does nothing.
void frmCalendarSmall::PicCatSel_MouseUp(int Index, int Button, int, float, float) {
  AppState& a = app();
  a.buttons.ButtonPressed = 0;
  if (Button == 2) return;
  a.view1.PickedItemList = Index;
  paintCatSel(*this, Index, 1, 0);
  if (hooks.CatSelClick) hooks.CatSelClick(*this, Index);
}

void frmCalendarSmall::PicCatSelBase_MouseMove(int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1 || a.view1.QuadViewOn == 1 || a.view1.YearViewOn == 1) return;
  catSelHeadLine(*this);
}

void frmCalendarSmall::lblCatSelHead_MouseMove(int, int, float, float) {
  AppState& a = app();
  catSelHeadLine(*this);
  a.buttons.ButtonPressed = 0;
  PicBackgdMenu->SetVisible(false);
}

// ---- The search bar: the toggle between the item and category combos ----

void frmCalendarSmall::lblItemCat_MouseDown(int, int, float, float) {
  if (app().view.Busy == 0) togglePressedFace(*this);
}
void frmCalendarSmall::PicItemCat_MouseDown(int, int, float, float) { togglePressedFace(*this); }
void frmCalendarSmall::PicItemCat_MouseMove(int, int, float, float) {
  if (pickers.itemCatButtonDown == 0) toggleFace(*this, true);
}
void frmCalendarSmall::PicItemCat_MouseUp(int, int, float, float) {
  pickers.itemCatButtonDown = 0;
  toggleFace(*this, false);
}

void frmCalendarSmall::lblItemCat_MouseMove(int, int, float, float) {
  AppState& a = app();
  if (a.view1.ItemCatComboOpen == 0) {
    lblItemCat->SetCaption(a.words.View1Captions[22]);
    showSearchNote(*this, 40, std::string(t::ClickForCategoryList), 8);
    pickers.itemComboNote = false;
  } else {
    lblItemCat->SetCaption(a.words.View1Captions[23]);
  }
  toggleFace(*this, true);
  searchBarTip(*this, t::ComboCatTipName);
}

void frmCalendarSmall::lblItemCat_MouseUp(int, int, float, float) {
  AppState& a = app();
  pickers.itemCatButtonDown = 0;
  toggleFace(*this, false);
  a.view1.ItemCatComboOpen = 1 - a.view1.ItemCatComboOpen;
  showModeCaption(*this);
  if (a.view1.ItemCatComboOpen == 1) {
    PicTip(1).SetVisible(false);
    CmboCategory->SetForeColor(RGB(50, 50, 50));
    CmboCategory->SetVisible(true);
    CmboCategory->raise();
    PicCmboItemCat->SetVisible(false);
    CmboCategory->OpenList();
  } else {
    CmboCategory->SetVisible(false);
    CmboItem->SetVisible(true);
  }
}

void frmCalendarSmall::PicCmboItemCat_MouseMove(int, int, float, float) {
  AppState& a = app();
  toggleFace(*this, false);
  if (MenuButtonHover == 1) {
    MenuButtonHover = 0;
    ButVG1(*CmdMenu);
  }
  if (a.prefs.ViewMode == 0) PicTextItem->SetVisible(false);
  const std::string& list = a.picks.ItemListChangePending == 1 ? a.picks.PickedListName : a.items.CurrentItemList;
  showSearchNote(*this, 87, a.words.View1Captions[24] + list, 14);
  pickers.itemComboNote = true;
  CmboItem->SetVisible(true);
  PicCmboItemCat->SetVisible(false);
  searchBarTip(*this, t::ComboItemTipName);
}

// The bare combo reached with no move over its face: the face went at an
// earlier arrival, and the pointer left without crossing the bar's margin,
// whose hover lays the face back and lets the balloon show again (it left
// the window, or a busy machine merged its moves over the margin). A move
// that finds the combo's note not up is such an arrival, and it is the
// face's: the note with the list's name and (tips on) the combo's balloon.
void frmCalendarSmall::CmboItem_MouseMove(int Button, int Shift, float X, float Y) {
  if (itemComboNoteUp()) return;
  app().tips.TipHover = 0;
  PicCmboItemCat_MouseMove(Button, Shift, X, Y);
}

bool frmCalendarSmall::itemComboNoteUp() { return pickers.itemComboNote && PicTip(1).Visible(); }

void frmCalendarSmall::PicSearchBar_MouseMove(int, int, float, float) {
  AppState& a = app();
  PicTip(1).SetVisible(false);
  PicToolTip->SetVisible(false);
  a.tips.TipHover = 0;
  a.tips.TipShownFlag = 0;
  if (a.view1.QuadViewOn == 1) ShpCalQuad->SetVisible(false);
  showModeCaption(*this);
  toggleFace(*this, false);
  PicCmboItemCat->SetVisible(true);
  PicCmboItemCat->raise();
  ReplaceHighlight(*PicYearBack, *PicYearNext);
}

// ---- The item search box ----

void frmCalendarSmall::OpenSearchBox() {
  AppState& a = app();
  const std::string catalogue = CmboCategory->ListCount() > 0 ? CmboCategory->List(0) : std::string();
  pickers.search = view1::OpenItemSearch(a, catalogue, CmboCategory->ListIndex() + 1);
  CmboSearchItem->Clear();
  LstSearchItems->Clear();
  for (const ItemLine& e : pickers.search.catalogue) CmboSearchItem->AddItem(e.text);
  LstSearchItemHistory->Clear();
  for (const std::string& l : view1::SearchHistoryList(a)) LstSearchItemHistory->AddItem(l);
  lblSearchHistorySort->SetCaption(view1::SearchSortCaption(a));
  PicSearchBox->SetVisible(true);
  PicSearchBox->raise();
  CmboSearchItem->SetText("");
  // SearchTerm stays for the run: OK before any key applies the entry last
  // picked or confirmed again.
  CmboSearchItem->SetFocus();
}

void frmCalendarSmall::SearchItemOK() {
  AppState& a = app();
  const view1::SearchOkResult r = view1::SearchItemOk(a, pickers.search, CmboSearchItem->Text());
  if (!r.applied) return;
  PicSearchBox->SetVisible(false);
  SearchButtonsAfterBox();
  // The item controls hold the current list again, as the search left it.
  lblItemBaseHead->SetCaption(a.items.CurrentItemList);
  FillItemLists();
  ShowCurrentItem();
  RebuildAfterChoice(r.effects.longTermRedraw);
}

void frmCalendarSmall::SearchItemCancel() {
  view1::SearchItemCancel(app(), pickers.search);
  PicSearchBox->SetVisible(false);
  SearchButtonsAfterBox();
}

void frmCalendarSmall::SearchHistorySort() {
  LstSearchItemHistory->Clear();
  for (const std::string& l : view1::ToggleSearchHistoryOrder(app())) LstSearchItemHistory->AddItem(l);
  lblSearchHistorySort->SetCaption(view1::SearchSortCaption(app()));
}

// Typing completes the entry from the catalogue; Return with more than two
// characters applies it.
void frmCalendarSmall::CmboSearchItem_KeyUp(int& KeyCode, int) {
  AppState& a = app();
  a.picks.SearchTerm.clear();
  std::vector<std::string> entries;
  for (const ItemLine& e : pickers.search.catalogue) entries.push_back(e.text);
  view1::Completion c;
  if (KeyCode == 8 || KeyCode == 46) {
    c = view1::BackspaceComplete(entries, CmboSearchItem->Text(), a.picks.AutoCompleteLength);
  } else if (KeyCode != 16) {
    a.picks.AutoCompleteLength = int(CmboSearchItem->Text().size());
    c = view1::AutoComplete(entries, CmboSearchItem->Text());
  } else {
    return;
  }
  LstSearchItems->Clear();
  for (const std::string& m : c.matches) LstSearchItems->AddItem(m);
  if (!CmboSearchItem->Text().empty()) {
    CmboSearchItem->SetText(c.text);
    CmboSearchItem->SetSelStart(c.selStart);
    CmboSearchItem->SetSelLength(c.selLength);
  }
  const std::string text = platform::Trim(CmboSearchItem->Text());
  if (KeyCode == 13 && text.size() > 2) {
    a.picks.SearchTerm = text;
    SearchItemOK();
  }
}

// An entry chosen in the combo's drop-down is the term the OK button
// applies (not a term typed or clicked earlier).
void frmCalendarSmall::CmboSearchItem_Click() {
  const int i = CmboSearchItem->ListIndex();
  if (i < 0) return;
  app().picks.SearchTerm = platform::Trim(CmboSearchItem->List(i));
  LstSearchItems->SetListIndex(-1);
  LstSearchItemHistory->SetListIndex(-1);
}

// A click on a match or on a history entry applies it at once.
void frmCalendarSmall::PickSearchListEntry(platform::ListBox& list) {
  const int i = list.ListIndex();
  if (i < 0) return;
  app().picks.SearchTerm = platform::Trim(list.List(i));
  SearchItemOK();
}
void frmCalendarSmall::LstSearchItems_Click() { PickSearchListEntry(*LstSearchItems); }
void frmCalendarSmall::LstSearchItemHistory_Click() { PickSearchListEntry(*LstSearchItemHistory); }

// ---- Person pickers ----

void frmCalendarSmall::OpenRecentNamesPopup() {
  AppState& a = app();
  const CentrePanelState& c = a.centre;
  if (nameLabelQuiet(c)) return;
  if (labelListOpen(a)) return;
  for (QWidget* w : std::initializer_list<QWidget*>{LstNamesDB, LstEditRecentNames, PicRecentItems, PicPlanets,
                                                    LstItemsDB, LstEditRecentItems, PicHeading2, PicFormControl})
    w->hide();
  if (a.prefs.ViewMode == 1)
    CalendarPanelMenusOff();
  if (a.prefs.ViewMode == 2 && c.CentrePanelOpen == 0 && c.VertListOn == 0) showFullSizeMenus(*this);
  if (c.VertListOn == 1) PicEmptyBox1->SetVisible(a.prefs.ViewMode == 2);
  if (c.CentrePanelOpen > 0 && c.VertListOn == 0) {
    PicImageListShow->SetVisible(false);
    PicRecentNames1->SetVisible(false);
    return;
  }
  PicTextItem->SetVisible(false);
  loadRecentNames(a);
  std::vector<std::string> names(a.recent.RecentNames.begin() + 1,
                                 a.recent.RecentNames.begin() + 1 + a.recent.RecentNamesCount);
  pickers.recentNames = RecentNamePopupRows(names, a.recent.RecentNamesSorted == 1);
  PicRecentNames1->SetLeft(a.view1.CompareOn == 1 ? 413 : 41);
  // No name: the popup is not shown (it would show what it held before).
  pickers.recentPopupOpen = pickers.recentNames.empty() ? 0 : 1;
  if (pickers.recentPopupOpen == 0) {
    PicRecentNames1->SetVisible(false);
  } else {
    view1::DrawRecentNamesPopup(*PicRecentNames1, pickers.recentNames);
    if (c.CentrePanelOpen == 0) {
      PicRecentNames1->SetVisible(true);
      PicRecentNames1->raise();
    }
  }
  // The side-window button above the name box, shown once the popup is
  // settled: the popup's hiding takes the button with it.
  PicImageListShow->SetVisible(true);
  PicImageListShow->raise();
  labelTip(*this, t::RecentNameTipName, 1);
}

void frmCalendarSmall::ClearRecentNameData() {
  if (pickers.recentPopupOpen != 1) return;
  pickers.recentPopupOpen = 0;
  // The label gets the current person's name back.
  lblName->SetCaption(view1::RestoredNameCaption(app()));
  PicRecentNames1->SetVisible(false);
  PicImageListShow->SetVisible(false);
}

void frmCalendarSmall::CloseNamePickers() {
  ClearRecentNameData();
  for (QWidget* w : std::initializer_list<QWidget*>{PicImageListShow, PicRecentNames1, LstNamesDB, LstEditRecentNames})
    w->hide();
}

void frmCalendarSmall::CloseItemPickers() {
  hideRecentItems(*this, true);
  LstItemsDB->SetVisible(false);
  LstEditRecentItems->SetVisible(false);
}

void frmCalendarSmall::SayPersonRefused(const PersonPick& pick, const std::string& storedName) {
  platform::MsgBox(pick.refusal.value_or(MissingRecordMessage(storedName)), platform::vbOKOnly,
                   app().words.MessageTitles[1]);
}

// View 1 after a person was made current: one build for the new person
// (with new long-term bars), the day list drawn again from its top when it
// is shown (not for the editor, whose build leaves the list as it is), and
// the person picture window given the new person's picture: always after a
// database choice, after a popup choice only while no day list is shown,
// never after the editor's.
void frmCalendarSmall::AfterPersonChoice(view1::PersonSource source) {
  AppState& a = app();
  lblName->SetCaption(a.people.CurrentPerson.Name);
  const bool listShown = a.centre.VertListOn == 1;
  // A person from the recent-names popup brings the next background texture.
  const View1Rebuild redo{.nextBackground = source == view1::PersonSource::Popup};
  if (listShown && source != view1::PersonSource::Editor) {
    RebuildAfterChoice(a.prefs.ViewMode > 0, redo);
  } else {
    if (a.prefs.ViewMode > 0) a.view1.LongTermRedraw = 1;
    Create_Calendar1(redo);
  }
  PicEmptyBox4->SetVisible(false);
  const bool picture =
      source == view1::PersonSource::Database || (source == view1::PersonSource::Popup && !listShown);
  if (a.prefs.NamePictureShown == 1 && picture) ShowNamePictureWindow(true);
}

void frmCalendarSmall::OpenNamesDatabase() {
  AppState& a = app();
  pickers.namesDb = view1::NamesDatabaseRows(a.view2Cursor.NameOrder);
  LstNamesDB->SetSorted(false);
  LstNamesDB->Clear();
  std::vector<std::string> shown;
  shown.reserve(pickers.namesDb.size());
  for (const auto& r : pickers.namesDb) shown.push_back(r.shown);
  LstNamesDB->AddItems(shown);
  LstNamesDB->SetHeight(16 * 22 + 4);
  LstNamesDB->SetLeft(a.view1.CompareOn == 1 ? 413 : 41);
  LstNamesDB->SetVisible(true);
  LstNamesDB->raise();
  PicRecentNames1->SetVisible(false);
  LstEditRecentNames->SetVisible(false);
}

// The name editor: the recent names, to reorder (drag) and delete (right
// button).
void frmCalendarSmall::OpenRecentNamesEditor() {
  for (QWidget* w : std::initializer_list<QWidget*>{PicImageListShow, PicRecentNames1, LstItemsDB, LstEditRecentItems,
                                                    PicHeading2, LstNamesDB, PicRecentItems, PicPlanets})
    w->hide();
  jyx::OpenRecentNamesEditor(app(), *LstEditRecentNames);
}

// Over a text or the agenda neither the tooltip nor the F1 topic changes;
// otherwise the F1 topic and the recent-names popup.
void frmCalendarSmall::lblName_MouseMove(int, int, float, float) {
  AppState& a = app();
  program_.windows.hideFormTip(program_);
  if (nameLabelQuiet(a.centre)) return;
  F1HoverControl(a, f1Box_, F1Window::View1, f1Geometry(), 7, 7);
  lblName->SetToolTipText(a.tips.TipsOn == 1 ? "" : "  Current Name  (Press F1 for Tip)  ");
  Picture1->SetFocus();
  OpenRecentNamesPopup();
}

// Left: the names database; right (not while comparing or over the day
// list): the name editor.
void frmCalendarSmall::lblName_MouseUp(int Button, int, float, float) {
  AppState& a = app();
  if (Button == 2) releaseLabelTip(*this);
  if (a.view.Busy == 1) return;
  const CentrePanelState& c = a.centre;
  if (nameLabelQuiet(c)) return;
  if (Button == 1) {
    a.view2Cursor.NamesDBListOpen = 1;
    a.view2Cursor.RecentNamesEditOpen = 0;
    OpenNamesDatabase();
    PicImageListShow->SetVisible(false);
  }
  if (Button == 2 && a.view1.CompareOn == 0 && c.VertListOn == 0) OpenRecentNamesEditor();
}

void frmCalendarSmall::LstEditRecentNames_MouseDown(int Button, int, float, float Y) {
  EditorPress(*LstEditRecentNames, pickers.editorDrag, Button, Y);
}
void frmCalendarSmall::LstEditRecentNames_MouseMove(int, int, float, float Y) {
  EditorMove(*LstEditRecentNames, pickers.editorDrag, Y);
  PickerListHover(3, 2);
}
// The end of a drag rewrites the recent names in the new order; a right
// release deletes the selected rows, and when the current person was among
// them the name now first becomes current.
void frmCalendarSmall::LstEditRecentNames_MouseUp(int Button, int, float, float) {
  if (Button == 2) {
    PicImageListShow->SetVisible(false);
    PicRecentNames1->SetVisible(false);
  }
  const EditorEdit edit =
      RecentNamesEditorRelease(app(), *LstEditRecentNames, pickers.editorDrag, Button, RefusedRemoval::FirstRowOnly);
  if (!edit.currentRemoved) return;
  const PersonPick pick = LookUpPersonPick(app(), edit.next);
  if (view1::ApplyPersonChoice(app(), pick, view1::PersonSource::Editor, {}))
    AfterPersonChoice(view1::PersonSource::Editor);
  else
    // The name now first cannot be made current: the user is told why, and
    // the current person stays although no longer listed.
    SayPersonRefused(pick, edit.next);
}

void frmCalendarSmall::PicRecentNames1_MouseMove(int, int, float, float Y) {
  f1Topic(*this, 1, 1);
  const auto lit = view1::PopupHover(pickers.namesPopup, int(Y), int(pickers.recentNames.size()));
  if (lit) view1::HighlightRecentNameRow(*PicRecentNames1, pickers.recentNames, lit->row, lit->previous);
}

void frmCalendarSmall::PicRecentNames1_MouseDown(int Button, int, float, float Y) {
  const int r = view1::PopupPress(pickers.namesPopup, Button, int(Y), int(pickers.recentNames.size()));
  if (Button == 1) app().view2Cursor.RecentNameClicked = r;
  view1::PressRecentNameRow(*PicRecentNames1, pickers.recentNames, r);
}

// Left: the pressed row's person chosen (the bottom margin chooses nobody);
// right: the popup's order switched.
void frmCalendarSmall::PicRecentNames1_MouseUp(int Button, int, float, float) {
  AppState& a = app();
  const view1::PopupRelease up = view1::PopupReleased(pickers.namesPopup, Button);
  if (up.action == view1::PopupRelease::SwitchOrder) {
    clearLabelListMarks(a);
    a.recent.RecentNamesSorted = 1 - a.recent.RecentNamesSorted;
    OpenRecentNamesPopup();
    return;
  }
  const int r = up.row;
  if (up.action != view1::PopupRelease::Choose || r > int(pickers.recentNames.size())) return;
  // The popup stays closed until the pointer has crossed the window background.
  a.view2Cursor.NamesDBListOpen = 1;
  // The row's stored name is looked up, whatever form the popup lists.
  const std::string& stored = pickers.recentNames[size_t(r - 1)].stored;
  // The popup closes with its side-window button, whether the pick is taken
  // or refused.
  const PersonPick pick = LookUpPersonPick(a, stored);
  const bool taken = view1::ApplyPersonChoice(a, pick, view1::PersonSource::Popup, {});
  ClearRecentNameData();
  if (!taken) return SayPersonRefused(pick, stored);
  AfterPersonChoice(view1::PersonSource::Popup);
}

void frmCalendarSmall::LstNamesDB_MouseMove(int, int, float, float) { PickerListHover(2, 2); }

// Left: the selected person chosen; right: the list's order switched (and
// kept in the names list file).
void frmCalendarSmall::LstNamesDB_MouseUp(int Button, int, float, float) {
  AppState& a = app();
  if (Button == 2) {
    a.view2Cursor.NamesDBListOpen = 0;
    a.view2Cursor.RecentNamesEditOpen = 1;
    a.tips.HoverArea = 0;
    a.view2Cursor.NameOrder = 1 - a.view2Cursor.NameOrder;
    OpenNamesDatabase();
    std::vector<std::string> listed;
    for (int i = 0; i < LstNamesDB->ListCount(); ++i) listed.push_back(LstNamesDB->List(i));
    WriteListNames(listed);
    return;
  }
  const int i = LstNamesDB->ListIndex();
  if (i < 0 || i >= int(pickers.namesDb.size())) return;
  const std::string& stored = pickers.namesDb[size_t(i)].stored;
  const PersonPick pick = LookUpPersonPick(a, stored);
  if (!view1::ApplyPersonChoice(a, pick, view1::PersonSource::Database, {})) {
    LstNamesDB->SetVisible(false);
    SayPersonRefused(pick, stored);
    return;
  }
  AfterPersonChoice(view1::PersonSource::Database);
  LstNamesDB->SetVisible(false);
}

// The side-window button above the name box: the names list window (left)
// and the person picture window (right).
void frmCalendarSmall::PicImageListShow_MouseMove(int, int, float, float) {
  if (pickers.recentPopupOpen == 1) PicRecentNames1->SetVisible(true);
  PicImageListShow->SetToolTipText(t::SideWindowTooltip);
}

void frmCalendarSmall::PicImageListShow_MouseUp(int Button, int, float, float) {
  Preferences& prefs = app().prefs;
  if (Button == 1) {
    prefs.NamesListShown = 1 - prefs.NamesListShown;
    program_.windows.showNamesList(program_, prefs.NamesListShown == 1);
  } else if (Button == 2) {
    prefs.NamePictureShown = 1 - prefs.NamePictureShown;
    ShowNamePictureWindow(prefs.NamePictureShown == 1);
  }
}

// ---- The comparison ----

void frmCalendarSmall::StartCompare() {
  AppState& a = app();
  pickers.compare = view1::StartCompare(a);
  PicToolTip->SetVisible(false);
  PicMisc->SetVisible(false);
  lblSpecific->SetForeColor(RGB(120, 120, 120));
  // The right half's item panels, frozen: Close shows them while the
  // first person's calendar is rebuilt.
  view1::SnapshotPanel(*PicItemHeadBase, *PicCompare, 403);
  for (PB* b : {PicEmptyBox2, PicEmptyBox3}) {
    b->Cls();
    Border3Dup(*b);
  }
  view1::DrawCompareHeadings(*PicEmptyBox2, *PicEmptyBox3);
  PicEmptyBox2->raise();
  PicEmptyBox3->raise();
  lblName->SetForeColor(RGB(120, 120, 120));
  view1::SnapshotPanel(*Picture2, *PicCompare2, 31);
  lblName->SetForeColor(RGB(90, 90, 90));
  PicCompare2->SetVisible(true);
  PicCompare2->raise();
  PicEmptyBox4->SetVisible(true);
  PicEmptyBox4->raise();
  // The live calendar goes to the right half (the overview shown with it).
  for (PB* p : {Picture2, PicCalBak, PicLTBase}) p->SetLeft(403);
  if (a.view1.QuadViewOn == 1)
    PicCalQuad->SetLeft(403);
  else if (a.view1.YearViewOn == 1)
    PicCalYear->SetLeft(403);
  PicEmptyBox4->raise();
  PicItemHeadBase->SetVisible(false);
  PicCatSelBase->SetVisible(false);
  picItemBase->SetVisible(false);
}

int frmCalendarSmall::TipsOnToSave() const { return view1::TipsOnToSave(program_.app, pickers.compare); }

void frmCalendarSmall::EndCompare() {
  AppState& a = app();
  if (a.view1.CompareOn != 1) return;
  PicCompare->SetVisible(true);
  PicCompare->raise();
  PicCompare->Refresh();
  // The compared person's return brings the next background texture.
  const bool returned = view1::CloseCompare(a, pickers.compare, {});
  PicCatSelBase->SetVisible(true);
  PicItemHeadBase->SetVisible(true);
  picItemBase->SetVisible(true);
  PicEmptyBox2->SetVisible(false);
  PicEmptyBox3->SetVisible(false);
  PicEmptyBox4->SetVisible(false);
  for (PB* p : {Picture2, PicCalBak, PicLTBase, PicCalQuad, PicCalYear}) p->SetLeft(31);
  lblName->SetCaption(a.people.CurrentPerson.Name);
  // The first person's calendar, and the day list when shown (it showed
  // the second person's days).
  RebuildAfterChoice(a.prefs.ViewMode > 0, {.nextBackground = returned});
  lblName->SetForeColor(RGB(90, 90, 90));
  lblSpecific->SetForeColor(RGB(90, 90, 90));
  ListItems->SetVisible(true);
  PicCompare2->SetVisible(false);
  PicCompare->SetVisible(false);
  pickers.compareCloseHover = 0;
  PaintMenuFace(CmdCompareExit, lblCmdCompareExit, 3, 0, 0);
}

// The Compare button: its tooltip, its group's hover, the heading strip
// closed, its F1 topic.
void frmCalendarSmall::lblCmdCompare_MouseMove(int, int, float, float) {
  lblCmdCompare->SetToolTipText(t::CompareTooltip);
  MenuRowHover(MenuRowButton::Compare);
  lblHeading2b->SetVisible(false);
  PicHeading2->SetVisible(false);
  f1Topic(*this, 9, 1);
}

void frmCalendarSmall::PicEmptyBox2_MouseMove(int, int, float, float) {
  for (QWidget* w : {static_cast<QWidget*>(PicRecentNames1), static_cast<QWidget*>(LstNamesDB),
                     static_cast<QWidget*>(LstEditRecentNames)})
    w->hide();
  pickers.compareCloseHover = 0;
  PaintMenuFace(CmdCompareExit, lblCmdCompareExit, 3, 0, 0);
  f1Topic(*this, 9, 1);
}

void frmCalendarSmall::lblCmdCompareExit_MouseMove(int, int, float, float) {
  lblCmdCompareExit->SetToolTipText(t::CompareCloseTooltip);
  if (app().buttons.ButtonPressed == 1 || pickers.compareCloseHover == 1) return;
  pickers.compareCloseHover = 1;
  PaintMenuFace(CmdCompareExit, lblCmdCompareExit, 3, 1, 0);
}

void frmCalendarSmall::lblCmdCompareExit_MouseDown(int, int, float, float) {
  PaintMenuFace(CmdCompareExit, lblCmdCompareExit, 3, 1, 1);
}

void frmCalendarSmall::lblCmdCompareExit_MouseUp(int, int, float, float) {
  if (hooks.EndCompare) hooks.EndCompare(*this);
}

}  // namespace jyx
