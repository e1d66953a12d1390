/*
 * Installs the mouse, keyboard and hook handlers that run the calendar window's item and person
 * pickers, text screens, search bar, category selector and comparison. RegisterView1Panels hands
 * install to the hook installer list, and each run of install makes one PanelExtras that the
 * window's handlers share. A pick travels from a handler through a view1 function that changes
 * AppState, then to the labels, and ends in Create_Calendar1. Popup rows and list entries are
 * turned back into data through vectors in PanelExtras, so those must keep the order that is
 * displayed. Two flags in view2Cursor stop a hover from replacing a list that a click has opened.
 */
#include "calendar/view1/View1Panels.h"

#include <memory>

#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/paintkit/ArrowButtons.h"
#include "calendar/paintkit/F1Help.h"
#include "calendar/paintkit/TipTable.h"
#include "calendar/paintkit/Tips.h"
#include "calendar/paintkit/PassPainters.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreView1.h"
#include "calendar/view1/View1Texts.h"
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view1/pickers/Compare.h"
#include "calendar/view1/pickers/ItemSearch.h"
#include "calendar/view1/pickers/PickerPainters.h"
#include "calendar/view1/textscreens/Agenda.h"
#include "calendar/view1/textscreens/DayList.h"
#include "calendar/view1/textscreens/Legends.h"
#include "calendar/view1/textscreens/TextScreenWords.h"
#include "calendar/view1/textscreens/TextScreens.h"
#include "calendar/view1/textscreens/View1Texts.h"
#include "platform/runtime/Files.h"
#include "platform/ui/TextBox.h"

namespace jyx {

using platform::RGB;
namespace t = view1texts;

namespace {

// What the screens and pickers keep per window besides the window's own
// controls.
struct PanelExtras {
  // install loads element 0 inside PicCalText; textOf then passes the address of the whole array
  // to the text screens.
  platform::ControlArray<platform::Label> lblCalText;
  // A picture of Picture2 taken when the comparison starts, placed at the left while the live
  // calendar moves to the right half.
  platform::PictureBox* PicCompare2 = nullptr;
  platform::PictureBox* PicCompare = nullptr;  // the right half's item panels, frozen at Compare
  view1::SearchSession search;
  view1::CompareSession compare;
  // The popup's rows in the order drawn. Row numbers from PopupRowAt start at 1, so row r is
  // element r - 1.
  std::vector<view1::RecentItemRow> recentItems;
  // The row found by the previous pointer move. It goes to the highlighter together with the new
  // row.
  int recentItemLastRow = 0;
  // 1 between a press on the popup and its release. Pointer moves leave the highlight alone
  // meanwhile, and moving onto the background or one of the picker lists sets it back to 0.
  int recentItemPressed = 0;
  std::vector<view1::NameRow> recentNames;
  int recentNameLastRow = 0;
  int recentNamePressed = 0;
  // 1 while the recent-names popup counts as open, even if the box itself is hidden.
  // ClearRecentNameData acts only on this value, and the side-window button uses it to show the
  // box again.
  int recentPopupOpen = 0;
  std::vector<ItemLine> itemsDb;            // LstItemsDB's entries in its (sorted) order
  std::vector<view1::NameRow> namesDb;      // LstNamesDB's entries in its order
  std::vector<std::string> itemsEditorOpened;  // RecentItems.qzv's entries when the editor opened
  int compareCloseHover = 0;                // 1 while the comparison's Close button is lit
  int itemCatButtonDown = 0;                // 1 between a press on the search bar's toggle and its release
  int mouseHeld = 0;                        // -1 while a row of an editor is dragged
  // Zero-based row that is being dragged. It is updated after each successful move, so the next
  // move starts from the row's new place.
  int listRowIndex = 0;
};

// The rows of an editor list box, and its selection.
std::vector<std::string> rowsOf(platform::ListBox& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
  return rows;
}
std::vector<bool> selectionOf(platform::ListBox& list) {
  std::vector<bool> sel;
  for (int i = 0; i < list.ListCount(); ++i) sel.push_back(list.Selected(i));
  return sel;
}
// Replaces the list's content and fits its height to the rows: 5 rows give 16 * 5 + 4 = 84. The
// selection may be shorter than the rows; an empty one selects nothing. Clear comes first, so
// callers must pass copies such as those from rowsOf.
void refill(platform::ListBox& list, const std::vector<std::string>& rows, const std::vector<bool>& sel) {
  list.Clear();
  for (const std::string& r : rows) list.AddItem(r);
  for (size_t i = 0; i < sel.size() && i < rows.size(); ++i) list.SetSelected(int(i), sel[i]);
  list.SetHeight(16 * int(rows.size()) + 4);
}
// Describes the list for ListRowCalc. The top index is included so that a scrolled list still
// yields the right row, and the callers multiply the pointer's y by TwipsPerPixel to match.
view1::ListRowGeometry geometryOf(platform::ListBox& list) {
  return {list.ItemHeight(), platform::TwipsPerPixel, list.TopIndex(), list.ListCount()};
}
// Only `row` selected: the rows a drag passed over do not stay selected.
void selectOnly(platform::ListBox& list, int row) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.Selected(i) != (i == row)) list.SetSelected(i, i == row);
}

// The drag of an editor: press, move and the left release's rewrite.
void bindEditorDrag(platform::ListBox& list, PanelExtras& x, std::function<void()> rewrite) {
  // A drag needs the left button and at least two rows. The list and the extras are captured by
  // reference, so both must outlive these handlers; the extras do so because other handlers of the
  // same window hold the shared_ptr.
  list.MouseDown = [&list, &x](int button, int, float, float y) {
    if (button != 1 || list.ListCount() < 2) return;
    x.mouseHeld = -1;
    x.listRowIndex = view1::ListRowCalc(geometryOf(list), double(y) * platform::TwipsPerPixel);
  };
  list.MouseMove = [&list, &x](int, int, float, float y) {
    if (x.mouseHeld == 0) return;
    const int t = view1::ListRowCalc(geometryOf(list), double(y) * platform::TwipsPerPixel);
    std::vector<std::string> rows = rowsOf(list);
    // MoveListRow works on the copied rows, and a false result leaves the list box untouched.
    // Dragging row 1 to row 3, for example, refills the list with row 3 selected and makes 3 the
    // start of the next step.
    if (!view1::MoveListRow(rows, x.listRowIndex, t)) return;
    std::vector<bool> sel(rows.size(), false);
    sel[size_t(t)] = true;
    refill(list, rows, sel);
    x.listRowIndex = t;
  };
  // The handler already on the list is kept for releases that end no drag. Both editors delete
  // rows on a right release, so their own MouseUp must be assigned before this function is called;
  // assigned later, it would replace the drag's release.
  auto previousUp = list.MouseUp;
  list.MouseUp = [&list, &x, rewrite, previousUp](int button, int shift, float px, float py) {
    if (button == 1 && x.mouseHeld == -1) {
      x.mouseHeld = 0;
      // The list's own drag selection would keep every row passed over
      // selected, and the next right click would delete them all.
      selectOnly(list, x.listRowIndex);
      // mouseHeld records the press and not a movement, so the rewrite also runs after a plain
      // left click on a list with two or more rows.
      rewrite();
      return;
    }
    if (previousUp) previousUp(button, shift, px, py);
  };
}

// The bundles built here and in the three functions below are filled by position. Their pointers
// must follow the field order of the structs, because two swapped pointers of the same control
// type would still compile.
view1::TextPanelControls textOf(frmCalendarSmall& f, PanelExtras& x) {
  return {f.PicCalText, f.lblCalMonth2, &x.lblCalText, f.PicTextBack, f.PicTextNext};
}
view1::AgendaControls agendaOf(frmCalendarSmall& f, PanelExtras& x) {
  return {f.PicCalBak, f.PicCalCenter, f.PicCalAgenda, f.lblCalMonth3, f.TxtAgenda, f.PicAgendaMoon, f.PicCalDayRange,
          f.PicAgendaExit};
}
view1::DayListControls dayListOf(frmCalendarSmall& f) {
  return {f.PicCalBak,  f.PicCalCenter,     f.PicCalVertScreen, f.lblCalVertMonth,
          f.PicCalVert, f.PicCalVert2,      f.PicScrollVertBar, f.PicCalVertExit};
}
view1::LegendControls legendOf(frmCalendarSmall& f) {
  return {f.PicTextItem,  f.lblTextItem1, f.lblTextItem1b, f.lblTextItem2, f.lblTextItem2b,
          f.lblTextItem3, f.lblTextItem3b, f.lblCalMonth};
}

// The engine's rating category is set from the current item before the range is drawn. Without
// that step the drawing would work with whatever category an earlier calculation left in the
// engine.
void drawDayRange(frmCalendarSmall& f) {
  AppState& a = f.app();
  a.engine.RatingCategory = a.items.CurrentCategory;
  PassContext ctx{a, a.engine, f.program().ephemeris};
  DrawCalDayRange(ctx, *f.PicCalDayRange, *f.PicAgendaMoon);
}

// The day range is handed over as a callback, so ShowCalAgenda decides when it is drawn.
void showAgenda(frmCalendarSmall& f, PanelExtras& x) {
  auto c = agendaOf(f, x);
  view1::ShowCalAgenda(f.app(), f.app().centre, c, [&f] { drawDayRange(f); });
}

// The rebuild after a choice, and the day list drawn again from its top
// when it is shown.
void rebuildAfterChoice(frmCalendarSmall& f, bool longTerm) {
  // Busy goes up before the build, and handlers that test it ignore input from then on; it is not
  // lowered here. With longTerm false the two long-term flags keep the values they had.
  AppState& a = f.app();
  if (longTerm) {
    a.view1.LongTermRedraw = 1;
    a.view1.LongTermSkip = 0;
  }
  a.view.Busy = 1;
  f.Create_Calendar1();
  // The day list depends on the finished build, so it comes last. Its scroll position is reset
  // before drawing and the screen is shown after it; the agenda and text panel marks are cleared
  // because the list takes their place.
  if (a.centre.VertListOn == 1) {
    a.centre.AgendaOpen = 0;
    a.centre.TextPanelOpen = 0;
    auto c = dayListOf(f);
    view1::ResetDayListScroll(a.centre, c, f.PicScrollBut);
    view1::DrawCalVertList(a, a.centre, c);
    view1::ShowCalVertScreen(a, a.centre, c);
  }
}

// Shows the current item's name and a dot in its category colour. The colour table is read only
// for categories 1 to 10; other values give a black dot. In a box 200 wide the dot's centre lies
// at 188, 10. AppState must already hold the new item when this runs.
void showSpecific(frmCalendarSmall& f) {
  AppState& a = f.app();
  f.lblSpecific->SetCaption(a.items.CurrentItemName);
  platform::PictureBox& p = *f.PicSpecific;
  const int c = a.items.CurrentCategory;
  p.SetFillStyle(platform::FillStyle::Solid);
  p.SetFillColor(c >= 1 && c <= 10 ? a.colors.CategoryColors[c] : RGB(0, 0, 0));
  p.Circle(p.ScaleWidth() - 12, 10, 5, RGB(0, 0, 0));
  p.SetForeColor(RGB(90, 90, 90));
}

// The Full size's item-class panel after a choice: the class strip in the
// item's category colour under the list's name, and its caption.
void paintItemClassPanel(frmCalendarSmall& f) {
  // Acts in view mode 2 only. The filled strip is drawn first because it reaches the box's edges;
  // the frame and the dividing line at 20 are then drawn over it. Drawn the other way round, the
  // fill would cover three sides of the frame.
  AppState& a = f.app();
  if (a.prefs.ViewMode != 2) return;
  platform::PictureBox& p = *f.PicItemHead;
  const int c = a.items.CurrentCategory, W = p.ScaleWidth(), H = p.ScaleHeight();
  p.Line(0, 21, W - 1, H - 1, c >= 1 && c <= 10 ? a.colors.CategoryColors2[c] : RGB(245, 245, 245),
         platform::LineMode::BoxFill);
  p.Line(0, 0, W - 1, H - 1, RGB(0, 0, 0), platform::LineMode::Box);
  p.Line(0, 20, W - 1, 20, RGB(0, 0, 0));
  f.lblItemBaseHead2->SetCaption(std::string(view1::text::CurrentItemClass) + a.items.CurrentItemCategory);
  f.lblItemBaseHead2->SetVisible(true);
}

// Common end of a choice from LstItemsDB, ListItems or CmboItem. Blank text and categories outside
// 1 to 10 are turned away before any state changes. ApplyItemChoice runs first because
// showSpecific reads what it stored, and the calendar is rebuilt only if the returned effects ask
// for it.
void applyItem(frmCalendarSmall& f, const std::string& text, int position, int category, view1::ItemSource source) {
  if (platform::Trim(text).empty() || category < 1 || category > 10) return;
  const view1::ItemChoiceEffects e = view1::ApplyItemChoice(f.app(), text, position, category, source);
  showSpecific(f);
  if (e.rebuild) rebuildAfterChoice(f, e.longTermRedraw);
}

// Gate for the item label's popup and lists. It differs from nameLabelQuiet in the comparison and
// the day list: with just the day list shown, items cannot be picked here while the name label
// still works.
bool popupsBlocked(const AppState& a) {
  const CentrePanelState& c = a.centre;
  return a.view1.CompareOn == 1 || c.VertListOn == 1 || c.TextPanelOpen == 1 || c.TextScreenNumber == 1 ||
         c.AgendaOpen == 1 || c.AgendaMode == 1;
}

// Reads at most RecentItemsMax lines, blank ones included. The count is tested before the read, so
// a limit of 0 reads nothing.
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
  // Both flags serve the item label as well as the name label, in spite of their names: opening
  // LstItemsDB sets the first, and opening the recent-items editor sets the second.
  return a.view2Cursor.NamesDBListOpen == 1 || a.view2Cursor.RecentNamesEditOpen == 1;
}
// After this call a hover over either label can open its popup again. The right-click sort toggles
// depend on it, because the open functions return early while a mark is set.
void clearLabelListMarks(AppState& a) {
  a.view2Cursor.NamesDBListOpen = 0;
  a.view2Cursor.RecentNamesEditOpen = 0;
}

// The F1 topic of a picker's control under the pointer.
void f1Topic(frmCalendarSmall& f, int topic, int area) {
  // Also takes the keyboard focus to Picture1, away from whichever control had it.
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

// Opens the popup for a hover over the item label. It gives up while busy, while another screen
// blocks it or while a clicked list is open; otherwise it hides the competing lists, reads the
// file again, draws the rows and brings the popup to the front.
void openRecentItems(frmCalendarSmall& f, PanelExtras& x) {
  AppState& a = f.app();
  if (a.view.Busy == 1 || popupsBlocked(a)) return;
  if (labelListOpen(a)) return;
  for (QWidget* w : std::initializer_list<QWidget*>{
           f.PicImageListShow, f.PicRecentNames1, f.LstNamesDB, f.LstEditRecentNames, f.LstItemsDB,
           f.LstEditRecentItems, f.PicFormControl, f.PicHeading2, f.PicMenuBar, f.PicTextItem})
    w->hide();
  // The names popup has just been hidden, so its flag must drop too. Otherwise the next background
  // move would make ClearRecentNameData close a popup that is already gone.
  x.recentPopupOpen = 0;
  if (a.prefs.ViewMode == 2) {
    f.PicEmptyBox1->SetVisible(false);
    if (a.centre.CentrePanelOpen == 0) showFullSizeMenus(f);
  }
  const std::vector<std::string> lines = recentItemLines(a);
  // The same vector is drawn now and later used to turn a clicked row into its stored line, so
  // sorting has to happen before it is kept.
  x.recentItems = a.recent.RecentItemsSorted == 1 ? view1::SortedRecentItems(lines) : view1::RecentItemsInFileOrder(lines);
  view1::DrawRecentItemsPopup(a, *f.PicRecentItems, *f.PicPlanets, x.recentItems);
  f.PicRecentItems->SetVisible(true);
  f.PicRecentItems->raise();
  f.PicPlanets->SetVisible(true);
  f.PicPlanets->raise();
  labelTip(f, t::RecentItemTipName, 2);  // over the popup
}

void chooseRecentItem(frmCalendarSmall& f, PanelExtras& x, int row) {
  AppState& a = f.app();
  // Rows outside the entries (the bottom margin) choose nothing.
  if (row < 1 || row > int(x.recentItems.size())) return;
  // Works from the stored line and not from the displayed text. If the choice is refused, the
  // popup stays open and the calendar is not rebuilt.
  if (!view1::ApplyRecentItemChoice(a, x.recentItems[size_t(row - 1)].stored)) return;
  a.items.ItemComboFlag = 0;
  f.CmboItem->SetForeColor(RGB(245, 245, 247));  // its shown entry no longer reads
  showSpecific(f);
  paintItemClassPanel(f);
  // Removes the selection in ListItems, which would otherwise still mark an earlier pick after
  // this choice from the popup.
  f.ListItems->SetListIndex(-1);
  f.PicRecentItems->SetVisible(false);
  f.PicPlanets->SetVisible(false);
  rebuildAfterChoice(f, a.prefs.ViewMode > 0);
}

// Lists the entries of the current item list, sorted. It tests popupsBlocked itself because the
// OpenRecentItems hook calls it directly, without the label's own checks.
void openItemsDatabase(frmCalendarSmall& f, PanelExtras& x) {
  AppState& a = f.app();
  if (popupsBlocked(a)) return;
  f.PicRecentItems->SetVisible(false);
  f.PicPlanets->SetVisible(false);
  f.LstEditRecentItems->SetVisible(false);
  view1::DrawItemHeading(*f.PicHeading2, *f.lblHeading2a, *f.lblHeading2b, RGB(240, 240, 240),
                         t::CurrentItemCategoryHeading, a.items.CurrentItemList);
  x.itemsDb = view1::SortedItemEntries(view1::ReadItemListSection(a, a.items.CurrentItemList, true));
  f.LstItemsDB->SetSorted(false);  // the entries come sorted, each with its own category
  f.LstItemsDB->Clear();
  // The leading space is for display. A choice takes its text and category from itemsDb by row
  // number, so the box and the vector must be filled together.
  for (const ItemLine& e : x.itemsDb) f.LstItemsDB->AddItem(" " + e.text);
  // The box grows to at most 22 rows: 5 entries give 84, while 30 entries give 16 * 22 + 4 = 356
  // and the rest must be scrolled to.
  f.LstItemsDB->SetHeight(16 * std::min<int>(int(x.itemsDb.size()), 22) + 4);
  f.LstItemsDB->SetVisible(true);
  f.LstItemsDB->raise();
}

// A day or month text or the agenda is shown: the name label stays quiet.
bool nameLabelQuiet(const CentrePanelState& c) {
  return (c.TextPanelOpen == 1 && c.VertListOn == 0) || c.TextScreenNumber == 1 || c.AgendaOpen == 1 ||
         c.AgendaMode == 1;
}

// Opens the popup for a hover over the name label. Unlike openRecentItems it also works during the
// comparison and over the day list, so the position and the neighbouring panels depend on what is
// shown.
void openRecentNames(frmCalendarSmall& f, PanelExtras& x) {
  AppState& a = f.app();
  const CentrePanelState& c = a.centre;
  if (nameLabelQuiet(c)) return;
  if (labelListOpen(a)) return;
  for (QWidget* w : std::initializer_list<QWidget*>{
           f.LstNamesDB, f.LstEditRecentNames, f.PicRecentItems, f.PicPlanets, f.LstItemsDB, f.LstEditRecentItems,
           f.PicHeading2, f.PicFormControl})
    w->hide();
  f.PicImageListShow->SetVisible(true);
  f.PicImageListShow->raise();
  if (a.prefs.ViewMode == 1)
    for (platform::PictureBox* b : {f.PicMenuBar, f.PicMenuBase, f.PicMenu4, f.PicMenu5, f.PicSearchBar})
      b->SetVisible(false);
  if (a.prefs.ViewMode == 2 && c.CentrePanelOpen == 0 && c.VertListOn == 0) showFullSizeMenus(f);
  if (c.VertListOn == 1) f.PicEmptyBox1->SetVisible(a.prefs.ViewMode == 2);
  // With a centre panel open and no day list, the hover just clears the space. It returns before
  // the names are loaded, so recentNames and recentPopupOpen keep their earlier values.
  if (c.CentrePanelOpen > 0 && c.VertListOn == 0) {
    f.PicImageListShow->SetVisible(false);
    f.PicRecentNames1->SetVisible(false);
    return;
  }
  f.PicTextItem->SetVisible(false);
  loadRecentNames(a);
  // Names start at element 1 of the array, so a count of 3 copies elements 1, 2 and 3. The count
  // is valid only after loadRecentNames has run.
  std::vector<std::string> names(a.recent.RecentNames.begin() + 1, a.recent.RecentNames.begin() + 1 + a.recent.RecentNamesCount);
  x.recentNames = RecentNamePopupRows(names, a.recent.RecentNamesSorted == 1);
  // During the comparison the popup moves 372 to the right, from 41 to 413. That is the distance
  // the live calendar moves as well, from 31 to 403.
  f.PicRecentNames1->SetLeft(a.view1.CompareOn == 1 ? 413 : 41);
  // No name: the popup is not shown (it would show what it held before).
  x.recentPopupOpen = x.recentNames.empty() ? 0 : 1;
  if (x.recentPopupOpen == 0) {
    f.PicRecentNames1->SetVisible(false);
  } else {
    view1::DrawRecentNamesPopup(*f.PicRecentNames1, x.recentNames);
    // With a centre panel open beside the day list the popup is drawn but stays hidden.
    // recentPopupOpen is already 1, so moving over PicImageListShow brings it up.
    if (c.CentrePanelOpen == 0) {
      f.PicRecentNames1->SetVisible(true);
      f.PicRecentNames1->raise();
    }
  }
  labelTip(f, t::RecentNameTipName, 1);
}

// Called from many hover handlers, so it returns at once unless the popup counts as open. Clearing
// the flag first means that further moves do no work.
void ClearRecentNameData(frmCalendarSmall& f, PanelExtras& x) {
  if (x.recentPopupOpen != 1) return;
  x.recentPopupOpen = 0;
  // The label gets the current person's name back.
  f.lblName->SetCaption(view1::RestoredNameCaption(f.app()));
  f.PicRecentNames1->SetVisible(false);
  f.PicImageListShow->SetVisible(false);
}

// View 1 after a person was made current: one build for the new person
// (with new long-term bars), the day list drawn again from its top when it
// is shown (not for the editor, whose build leaves the list as it is), and
// the person picture window given the new person's picture: always after a
// database choice, after a popup choice only while no day list is shown,
// never after the editor's.
void afterPersonChoice(frmCalendarSmall& f, view1::PersonSource source) {
  AppState& a = f.app();
  f.lblName->SetCaption(a.people.CurrentPerson.Name);
  // Read before the build, so that the choice of branch and the decision about the picture below
  // rest on the same value.
  const bool listShown = a.centre.VertListOn == 1;
  if (listShown && source != view1::PersonSource::Editor) {
    rebuildAfterChoice(f, a.prefs.ViewMode > 0);
  } else {
    if (a.prefs.ViewMode > 0) {
      a.view1.LongTermRedraw = 1;
      a.view1.LongTermSkip = 0;
    }
    a.view.Busy = 1;
    f.Create_Calendar1();
  }
  f.PicEmptyBox4->SetVisible(false);
  // With the day list shown, a database choice updates the picture and a popup choice does not;
  // without the list both do. An editor choice fails both tests.
  const bool picture = source == view1::PersonSource::Database ||
                       (source == view1::PersonSource::Popup && !listShown);
  if (a.prefs.NamePictureShown == 1 && picture) f.ShowNamePictureWindow(true);
}

// NameOrder selects the order of the rows. namesDb must match the box row for row because a click
// looks up the stored name by index; the box's own sorting is therefore off. The height is fixed
// at 22 rows, or 356, however many names there are.
void openNamesDatabase(frmCalendarSmall& f, PanelExtras& x) {
  AppState& a = f.app();
  x.namesDb = view1::NamesDatabaseRows(a.view2Cursor.NameOrder);
  f.LstNamesDB->SetSorted(false);
  f.LstNamesDB->Clear();
  for (const auto& r : x.namesDb) f.LstNamesDB->AddItem(r.shown);
  f.LstNamesDB->SetHeight(16 * 22 + 4);
  f.LstNamesDB->SetLeft(a.view1.CompareOn == 1 ? 413 : 41);
  f.LstNamesDB->SetVisible(true);
  f.LstNamesDB->raise();
  f.PicRecentNames1->SetVisible(false);
  f.LstEditRecentNames->SetVisible(false);
}

// ---- The search bar's toggle, cover picture and note ----

// A face of the toggle button: lit (ButVG2) or normal (ButVG1).
void toggleFace(frmCalendarSmall& f, bool lit) {
  // ButVG1 and ButVG2 take their target and size from a.paint, so the three fields must be set
  // right before the call; other buttons are painted through the same fields.
  AppState& a = f.app();
  a.paint.PaintTarget = f.PicItemCat;
  a.paint.GradientWidth = f.PicItemCat->Width();
  a.paint.PaintHeight = f.PicItemCat->Height();
  if (lit)
    ButVG2(a);
  else
    ButVG1(a);
}
// The flag makes PicItemCat's MouseMove skip its lit face, which would otherwise paint over the
// pressed one while the button is held.
void togglePressedFace(frmCalendarSmall& f, PanelExtras& x) {
  x.itemCatButtonDown = 1;
  platform::PictureBox& p = *f.PicItemCat;
  p.SetBackColor(RGB(85, 250, 195));
  p.Cls();
  p.Line(0, 0, p.Width() - 1, p.Height() - 1, RGB(0, 0, 0), platform::LineMode::Box);
}
// The note box beside the toggle or over the combo.
void showSearchNote(frmCalendarSmall& f, int left, const std::string& text, int extra) {
  // PicTip(1) is one shared box, so each call replaces the note shown before. The width follows
  // the text plus the extra space, the top depends on the view mode and the tips setting, and the
  // height stays as it was.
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
  // TipHover stays 1 until the pointer moves over the bar itself, which keeps repeated moves on
  // one control from showing the balloon again. A nonzero TipChecked entry suppresses the balloon,
  // though the tip's name is still recorded.
  TipState& t = f.app().tips;
  if (t.TipsOn != 1 || t.TipHover != 0) return;
  t.TipHover = 1;
  f.PicToolTip->SetVisible(false);
  t.TipName = std::string(name);
  if (t.TipChecked[size_t(TipNumber(name))] == 0) {
    f.app().paint.PaintTarget = &f;
    ShowTip(f.app(), CalendarTipWindows(), name);
  }
}
// Shows caption 22 while the category combo is open and 23 while it is closed. Hovering over the
// toggle shows the other one of the pair until the pointer moves back onto the bar.
void showModeCaption(frmCalendarSmall& f) {
  const AppState& a = f.app();
  f.lblItemCat->SetCaption(a.words.View1Captions[a.view1.ItemCatComboOpen == 1 ? 22 : 23]);
}

void bindSearchBar(frmCalendarSmall& f, std::shared_ptr<PanelExtras> x) {
  f.lblItemCat->MouseDown = [&f, x](int, int, float, float) {
    if (f.app().view.Busy == 0) togglePressedFace(f, *x);
  };
  f.PicItemCat->MouseDown = [&f, x](int, int, float, float) { togglePressedFace(f, *x); };
  f.PicItemCat->MouseMove = [&f, x](int, int, float, float) {
    if (x->itemCatButtonDown == 0) toggleFace(f, true);
  };
  f.PicItemCat->MouseUp = [&f, x](int, int, float, float) {
    x->itemCatButtonDown = 0;
    toggleFace(f, false);
  };
  f.lblItemCat->MouseMove = [&f](int, int, float, float) {
    AppState& a = f.app();
    if (a.view1.ItemCatComboOpen == 0) {
      f.lblItemCat->SetCaption(a.words.View1Captions[22]);
      showSearchNote(f, 40, std::string(t::ClickForCategoryList), 8);
    } else {
      f.lblItemCat->SetCaption(a.words.View1Captions[23]);
    }
    toggleFace(f, true);
    searchBarTip(f, t::ComboCatTipName);
  };
  f.lblItemCat->MouseUp = [&f, x](int, int, float, float) {
    AppState& a = f.app();
    x->itemCatButtonDown = 0;
    toggleFace(f, false);
    // The release flips the mode between 0 and 1 and shows the matching combo. After a category
    // has been picked, CategoryComboClick puts the mode back to 0.
    a.view1.ItemCatComboOpen = 1 - a.view1.ItemCatComboOpen;
    showModeCaption(f);
    if (a.view1.ItemCatComboOpen == 1) {
      f.PicTip(1).SetVisible(false);
      f.CmboCategory->SetForeColor(RGB(50, 50, 50));
      f.CmboCategory->SetVisible(true);
      f.CmboCategory->raise();
      f.PicCmboItemCat->SetVisible(false);
      f.CmboCategory->OpenList();
    } else {
      f.CmboCategory->SetVisible(false);
      f.CmboItem->SetVisible(true);
    }
  };
  // The cover picture lies where the item combo belongs. Moving onto it hides the cover and
  // reveals the combo; moving over the rest of the bar puts the cover back on top.
  f.PicCmboItemCat->MouseMove = [&f](int, int, float, float) {
    AppState& a = f.app();
    toggleFace(f, false);
    // If the menu button is still lit, it gets its normal face here. The paint fields have to be
    // set anew because toggleFace has just pointed them at the toggle.
    if (a.buttons.MenuButtonHover == 1) {
      a.buttons.MenuButtonHover = 0;
      a.paint.PaintTarget = f.CmdMenu;
      a.paint.GradientWidth = f.CmdMenu->Width();
      a.paint.PaintHeight = f.CmdMenu->Height();
      ButVG1(a);
    }
    if (a.prefs.ViewMode == 0) f.PicTextItem->SetVisible(false);
    a.view1.HoverButton = 0;
    f.Menu4ButtonsOff();
    // While a list change is pending the note names the picked list, since the current one changes
    // only when an item is chosen from the new list.
    const std::string& list = a.picks.ItemListChangePending == 1 ? a.picks.PickedListName : a.items.CurrentItemList;
    showSearchNote(f, 87, a.words.View1Captions[24] + list, 14);
    f.CmboItem->SetVisible(true);
    f.PicCmboItemCat->SetVisible(false);
    searchBarTip(f, t::ComboItemTipName);
  };
  f.PicSearchBar->MouseMove = [&f](int, int, float, float) {
    AppState& a = f.app();
    f.PicTip(1).SetVisible(false);
    a.view1.HoverButton = 0;
    f.Menu4ButtonsOff();
    f.PicToolTip->SetVisible(false);
    // Lets a balloon appear the next time the pointer enters one of the bar's controls.
    a.tips.TipHover = 0;
    a.tips.TipShownFlag = 0;
    if (a.view1.QuadViewOn == 1) f.ShpCalQuad->SetVisible(false);
    showModeCaption(f);
    toggleFace(f, false);
    f.PicCmboItemCat->SetVisible(true);
    f.PicCmboItemCat->raise();
    ReplaceHighlight(a, *f.PicYearBack, *f.PicYearNext);
  };
  f.PicSearchBox->MouseMove = [&f](int, int, float, float) {
    f.app().view1.HoverButton = 0;
    f.Menu4ButtonsOff();
  };
  f.CmboItem->GotFocus = [&f] { toggleFace(f, false); };
  // chooseRecentItem turns the combo's text almost white so that its old entry does not look
  // current. Dropping down either combo makes the text dark again.
  f.CmboItem->DropDown = [&f] { f.CmboItem->SetForeColor(RGB(50, 50, 50)); };
  f.CmboCategory->DropDown = [&f] { f.CmboItem->SetForeColor(RGB(50, 50, 50)); };
}

// A face of a button of the pickers: normal, lit or pressed.
void buttonFace(frmCalendarSmall& f, platform::PictureBox* face, platform::Label* caption, int lit, int pressed) {
  // PaintMenuButton gets its arguments through AppState. ButtonPressed is also read by hover
  // handlers, so a call with pressed 1 holds back their repaints until some later step sets it to
  // 0 again.
  AppState& a = f.app();
  a.paint.PaintTarget = face;
  a.paint.PaintCaption = caption;
  a.buttons.ButtonHighlighted = lit;
  a.buttons.ButtonPressed = pressed;
  a.buttons.MenuButtonFace = 3;
  PaintMenuButton(a);
}
void compareCloseFace(frmCalendarSmall& f, int lit, int pressed) {
  buttonFace(f, f.CmdCompareExit, f.lblCmdCompareExit, lit, pressed);
}

// ---- The category selector's faces ----

void paintCatSel(frmCalendarSmall& f, int n, int lit, int pressed) {
  // Same scheme as buttonFace, with n selecting the picture and its caption. The pressed state
  // stays in ButtonPressed after painting.
  AppState& a = f.app();
  a.paint.PaintTarget = &f.PicCatSel(n);
  a.paint.PaintCaption = &f.lblCatSel(n);
  a.buttons.ButtonIndex = n;
  a.buttons.ButtonHighlighted = lit;
  a.buttons.ButtonPressed = pressed;
  PaintCatSelButton(a);
}
// The heading's bottom line, drawn in the Full size unless switched off.
void catSelHeadLine(frmCalendarSmall& f) {
  const AppState& a = f.app();
  if (a.prefs.ViewMode != 2 || a.prefs.CatSelHeadPlain != 0) return;
  platform::PictureBox& h = *f.PicCatSelHead;
  h.Line(0, h.ScaleHeight() - 1, h.ScaleWidth(), h.ScaleHeight() - 1, RGB(0, 0, 0));
}

// The caption labels and the pictures below them share the same three handlers, so button n
// behaves alike whichever of the two the pointer is on.
void bindCategorySelector(frmCalendarSmall& f) {
  auto hover = [&f](int n, int, int, float, float) {
    AppState& a = f.app();
    // While a button is held, moving over its neighbours changes neither the picked list nor the
    // faces.
    if (a.buttons.ButtonPressed == 1) return;
    a.view1.PickedItemList = n;
    // Compares the button lit so far with the one under the pointer. A result without a lit button
    // means there is nothing to repaint, which ends the handler for further moves on the same
    // button.
    const view1::CatSelRepaint r = view1::CatSelHoverRepaint(a.view1.CatSelHover, n);
    if (r.lit == 0) return;
    // The reset returns the lit selector button to normal as well.
    a.view1.HoverButton = 0;
    f.Menu2ButtonsOff();
    // HoverButton is set to 0 before each of the two reset calls, so the second starts from 0
    // whatever the first one left there.
    a.view1.HoverButton = 0;
    f.Menu3ButtonsOff();
    paintCatSel(f, n, 1, 0);
    a.view1.CatSelHover = n;
    a.paint.PaintTarget = f.PicCatSelHead;
    a.buttons.ButtonHighlighted = 0;
    PaintMenuBar(a);
    // PaintMenuBar has just repainted the heading, so the bottom line has to be drawn again after
    // it.
    catSelHeadLine(f);
  };
  auto press = [&f](int n, int button, int, float, float) {
    AppState& a = f.app();
    if (a.view.Busy == 1 || button == 2) return;
    a.view1.PickedItemList = n;
    paintCatSel(f, n, 1, 1);
  };
  // A release picks the list (also while busy); the right button does nothing.
  auto release = [&f](int n, int button, int, float, float) {
    AppState& a = f.app();
    // Cleared before the right-button test, because a right release must end the pressed state as
    // well; while it stays 1 the selector ignores hovers.
    a.buttons.ButtonPressed = 0;
    if (button == 2) return;
    a.view1.PickedItemList = n;
    paintCatSel(f, n, 1, 0);
    if (f.hooks.CatSelClick) f.hooks.CatSelClick(f, n);
  };
  f.lblCatSel.MouseMove = hover;
  f.PicCatSel.MouseMove = hover;
  f.lblCatSel.MouseDown = press;
  f.PicCatSel.MouseDown = press;
  f.lblCatSel.MouseUp = release;
  f.PicCatSel.MouseUp = release;
  f.PicCatSelBase->MouseMove = [&f](int, int, float, float) {
    AppState& a = f.app();
    if (a.view.Busy == 1 || a.view1.QuadViewOn == 1 || a.view1.YearViewOn == 1) return;
    // A hover value of 0 means that no button is lit. The range test keeps paintCatSel from being
    // called with an index outside 1 to 12.
    if (a.view1.CatSelHover >= 1 && a.view1.CatSelHover <= 12) paintCatSel(f, a.view1.CatSelHover, 0, 0);
    a.view1.CatSelHover = 0;
    catSelHeadLine(f);
  };
  f.lblCatSelHead->MouseMove = [&f](int, int, float, float) {
    AppState& a = f.app();
    catSelHeadLine(f);
    a.view1.HoverButton = 0;
    a.buttons.ButtonPressed = 0;
    f.Menu2ButtonsOff();
    a.view1.HoverButton = 0;
    a.buttons.ButtonPressed = 0;
    f.Menu3ButtonsOff();
  };
}

// Prepares one window. The handlers capture the window by reference, so it must outlive them, and
// they hold the extras through a shared_ptr. Where a control already has a MouseMove handler that
// is still needed, it is saved and called from the new one, so the order of assignments in this
// function matters.
void install(frmCalendarSmall& f) {
  auto x = std::make_shared<PanelExtras>();
  platform::Label& l0 = x->lblCalText.Load(0, f.PicCalText);
  l0.SetTransparent(true);
  l0.SetWordWrap(true);
  // Both snapshot boxes are made once and start hidden. StartCompare fills them and EndCompare
  // hides them again, so later comparisons reuse them.
  x->PicCompare2 = new platform::PictureBox(f.Picture1);
  x->PicCompare2->SetVisible(false);
  x->PicCompare = new platform::PictureBox(f.Picture1);
  x->PicCompare->SetVisible(false);

  View1Hooks& h = f.hooks;
  h.PicTextItemFill = [](frmCalendarSmall& w, int c, int d) {
    auto lc = legendOf(w);
    view1::PicTextItemFill(w.app(), lc, c, d);
  };
  h.PicTextItemFillLTT = [](frmCalendarSmall& w, int c, int m) {
    auto lc = legendOf(w);
    view1::PicTextItemFillLTT(w.app(), lc, c, m);
  };
  h.PicTextItemFillLTP = [](frmCalendarSmall& w, int c, int m) {
    auto lc = legendOf(w);
    view1::PicTextItemFillLTP(w.app(), lc, c, m);
  };
  h.ShowCalTextDay = [x](frmCalendarSmall& w) {
    auto c = textOf(w, *x);
    // Cleared before the day text is drawn, because the text takes over from the agenda.
    w.app().centre.AgendaOpen = 0;
    view1::ShowCalTextDay(w.app(), w.app().centre, c);
  };
  h.ShowCalTextLTTMonth = [x](frmCalendarSmall& w) {
    auto c = textOf(w, *x);
    view1::ShowCalTextLTTMonth(w.app(), w.app().centre, c);
  };
  h.ShowCalTextLTPMonth = [x](frmCalendarSmall& w) {
    auto c = textOf(w, *x);
    view1::ShowCalTextLTPMonth(w.app(), w.app().centre, c);
  };
  h.ShowCalAgenda = [x](frmCalendarSmall& w) { showAgenda(w, *x); };
  h.DrawCalVertList = [](frmCalendarSmall& w) {
    auto c = dayListOf(w);
    view1::DrawCalVertList(w.app(), w.app().centre, c);
  };
  h.ShowCalVertScreen = [](frmCalendarSmall& w) {
    auto c = dayListOf(w);
    view1::ShowCalVertScreen(w.app(), w.app().centre, c);
  };
  h.ShowCalTextDayInfluences = [x](frmCalendarSmall& w) {
    auto c = textOf(w, *x);
    view1::ShowCalTextDayInfluences(w.app(), w.app().centre, c);
  };
  h.ShowCalTextLTTInfluences = [x](frmCalendarSmall& w) {
    auto c = textOf(w, *x);
    view1::ShowCalTextLTTInfluences(w.app(), w.app().centre, c);
  };
  h.ShowCalTextLTPInfluences = [x](frmCalendarSmall& w) {
    auto c = textOf(w, *x);
    view1::ShowCalTextLTPInfluences(w.app(), w.app().centre, c);
  };

  // Item pickers.
  h.OpenRecentItems = [x](frmCalendarSmall& w) { openItemsDatabase(w, *x); };
  // Saved before it is replaced. The new handler calls it only after the blocking tests, which is
  // what keeps the older tooltip and F1 behaviour quiet in those states.
  auto previousSpecificMove = f.lblSpecific->MouseMove;
  f.lblSpecific->MouseMove = [&f, x, previousSpecificMove](int b, int s, float px, float py) {
    // While busy, comparing, or over the day list, a text or the agenda the
    // label does nothing: no tooltip, no F1 topic.
    if (f.app().view.Busy == 1 || popupsBlocked(f.app())) return;
    if (previousSpecificMove) previousSpecificMove(b, s, px, py);
    openRecentItems(f, *x);
  };
  // The left button opens the item database and the right button opens the recent-items editor.
  // Both set a mark in view2Cursor, so that the next move over the label does not replace the list
  // with the hover popup.
  f.lblSpecific->MouseUp = [&f, x](int button, int, float, float) {
    releaseLabelTip(f);
    if (f.app().view.Busy == 1) return;
    if (button == 1 && !popupsBlocked(f.app())) {
      f.app().view2Cursor.NamesDBListOpen = 1;
      f.app().view2Cursor.RecentNamesEditOpen = 0;
      f.PicImageListShow->SetVisible(false);
      f.LstNamesDB->SetVisible(false);
      f.LstEditRecentNames->SetVisible(false);
      openItemsDatabase(f, *x);
    }
    if (button == 2 && !popupsBlocked(f.app())) {
      f.app().view2Cursor.RecentNamesEditOpen = 1;
      f.app().view2Cursor.NamesDBListOpen = 0;
      for (QWidget* w : {static_cast<QWidget*>(f.PicImageListShow), static_cast<QWidget*>(f.PicRecentNames1),
                         static_cast<QWidget*>(f.LstNamesDB), static_cast<QWidget*>(f.LstEditRecentNames)})
        w->hide();
      // The editor's row order is what gets written back to the file, so it works on the file's
      // order and the popup's sorting is switched off.
      f.app().recent.RecentItemsSorted = 0;
      f.PicRecentItems->SetVisible(false);
      f.PicPlanets->SetVisible(false);
      f.LstItemsDB->SetVisible(false);
      f.PicHeading2->SetVisible(false);
      // The rows show just the item names, so the complete lines are kept beside them and passed
      // to the delete and rewrite functions. Blank lines are left out of both, which makes them
      // match entry by entry when the editor opens.
      x->itemsEditorOpened.clear();
      std::vector<std::string> rows;
      for (const std::string& line : recentItemLines(f.app()))
        if (!platform::Trim(line).empty()) {
          x->itemsEditorOpened.push_back(line);
          rows.push_back(" " + ItemNameOfLine(line));
        }
      f.app().recent.RecentItemsCount = int(rows.size());
      f.LstEditRecentItems->SetMultiSelect(platform::MultiSelect::Extended);
      refill(*f.LstEditRecentItems, rows, {});
      f.LstEditRecentItems->SetVisible(true);
      f.LstEditRecentItems->raise();
    }
  };
  f.LstEditRecentItems->MouseUp = [&f, x](int button, int, float, float) {
    // Left releases belong to the drag handler, which bindEditorDrag puts around this one further
    // down.
    if (button != 2) return;
    std::vector<std::string> rows = rowsOf(*f.LstEditRecentItems);
    std::vector<bool> sel = selectionOf(*f.LstEditRecentItems);
    // The rows and the selection come back ready to refill the list. A true result means that the
    // current item was affected, so its label and the calendar must follow.
    const bool currentGone = view1::DeleteRecentItemRows(f.app(), rows, sel, x->itemsEditorOpened);
    refill(*f.LstEditRecentItems, rows, sel);
    if (currentGone) {
      showSpecific(f);
      rebuildAfterChoice(f, f.app().prefs.ViewMode > 0);
    }
  };
  bindEditorDrag(*f.LstEditRecentItems, *x, [&f, x] {
    view1::RewriteRecentItemsFromEditor(f.app(), rowsOf(*f.LstEditRecentItems), x->itemsEditorOpened);
  });
  f.PicRecentItems->MouseMove = [&f, x](int, int, float, float y) {
    f1Topic(f, 4, 1);
    // Keeps the pressed look of a row while the button is down.
    if (x->recentItemPressed == 1) return;
    const AppState& a = f.app();
    if (a.prefs.ViewMode == 1)
      for (platform::PictureBox* b : {f.PicMenuBase, f.PicMenu4, f.PicMenu5, f.PicSearchBar}) b->SetVisible(false);
    if (a.prefs.ViewMode == 2) {
      if (a.centre.CentrePanelOpen == 0 && a.centre.VertListOn == 0) showFullSizeMenus(f);
      f.PicEmptyBox1->SetVisible(false);
    }
    const int r = view1::PopupRowAt(int(y), int(x->recentItems.size()), 16);
    view1::HighlightRecentItemRow(*f.PicRecentItems, x->recentItems, r, x->recentItemLastRow);
    x->recentItemLastRow = r;
    // Over a row, the heading shows that item's category in the category's colour. On the margin,
    // or for a category outside 1 to 10, the previous heading stays.
    if (r >= 1) {
      const int c = ItemCategoryOfLine(x->recentItems[size_t(r - 1)].stored);
      if (c >= 1 && c <= 10)
        view1::DrawItemHeading(*f.PicHeading2, *f.lblHeading2a, *f.lblHeading2b, f.app().colors.CategoryColors2[c],
                               std::string(t::ItemClassHeading) + f.app().words.PlanetNames[c],
                               f.app().words.CategoryNames[c]);
    }
  };
  f.PicRecentItems->MouseDown = [&f, x](int button, int, float, float y) {
    x->recentItemPressed = 1;
    // Set at the press so that the popup does not open again when the pointer crosses the label
    // after the choice.
    if (button == 1) f.app().view2Cursor.NamesDBListOpen = 1;
    if (button == 1)
      view1::PressRecentItemRow(*f.PicRecentItems, x->recentItems,
                                view1::PopupRowAt(int(y), int(x->recentItems.size()), 16));
  };
  f.PicRecentItems->MouseUp = [&f, x](int button, int, float, float y) {
    x->recentItemPressed = 0;
    if (button == 2) {
      x->recentNamePressed = 0;
      // The marks must be cleared before the popup is opened again, since openRecentItems returns
      // early while one is set.
      clearLabelListMarks(f.app());
      f.app().recent.RecentItemsSorted = 1 - f.app().recent.RecentItemsSorted;
      openRecentItems(f, *x);
      return;
    }
    // The row is worked out again from the release position, so letting go over another row
    // chooses that one. The names popup differs: there the row of the press counts.
    chooseRecentItem(f, *x, view1::PopupRowAt(int(y), int(x->recentItems.size()), 16));
  };
  f.LstItemsDB->MouseUp = [&f, x](int button, int, float, float) {
    const int i = f.LstItemsDB->ListIndex();
    // A right button or a release with nothing selected chooses nothing.
    if (button != 1 || i < 0 || i >= int(x->itemsDb.size())) return;
    // The list index leads straight into itemsDb, whose entries carry their own category. An entry
    // can therefore keep its category whatever list another picker shows.
    applyItem(f, x->itemsDb[size_t(i)].text, i, x->itemsDb[size_t(i)].category, view1::ItemSource::LstItemsDB);
    f.LstItemsDB->SetVisible(false);
    f.PicHeading2->SetVisible(false);
  };
  h.ListItemsClick = [](frmCalendarSmall& w) {
    AppState& a = w.app();
    const int i = w.ListItems->ListIndex();
    if (i < 0) return;
    a.items.ItemComboFlag = 0;
    // Makes the list that ListItems displays the current one before the entry is applied. A
    // category button merely fills the control, so until this point the pick is not in force.
    view1::CommitPickedItemList(a, w.ListItemsShows);
    // The entry's category from the codes of the list that ListItems shows.
    if (i + 1 >= int(w.ListItemsCodes.size())) return;
    w.PicTip(1).SetVisible(false);
    // Element 0 of the codes is a filler, so row i uses code i + 1. With 3 entries there are 4
    // codes: row 2 reads code 3, and an index of 3 would have been stopped by the test above.
    applyItem(w, w.ListItems->List(i), i, w.ListItemsCodes[size_t(i + 1)], view1::ItemSource::ListItems);
    paintItemClassPanel(w);
  };
  h.ItemComboClick = [](frmCalendarSmall& w) {
    AppState& a = w.app();
    const int i = w.CmboItem->ListIndex();
    if (a.view.Busy == 1 || a.view.FirstShow == 1 || i < 0) return;
    a.items.ItemComboFlag = 1;
    // Uses CmboItemShows and not the record kept for ListItems, because the two controls can
    // display different lists at the same time.
    view1::CommitPickedItemList(a, w.CmboItemShows);
    if (i + 1 >= int(w.CmboItemCodes.size())) return;
    applyItem(w, w.CmboItem->List(i), i, w.CmboItemCodes[size_t(i + 1)], view1::ItemSource::CmboItem);
  };
  // Shows the list of category button n in ListItems without choosing an item. Buttons count from
  // 1 and combo rows from 0, so button 3 reads row 2. An n beyond 12 or beyond the combo's rows
  // does nothing.
  h.CatSelClick = [](frmCalendarSmall& w, int n) {
    AppState& a = w.app();
    if (n < 1 || n > 12 || n - 1 >= w.CmboCategory->ListCount()) return;
    view1::PickItemList(a, n, w.CmboCategory->List(n - 1), true);
    w.lblItemBaseHead->SetCaption(a.picks.PickedListName);
    w.ListItems->Clear();
    w.ListItems->SetForeColor(RGB(80, 80, 80));
    w.CmboItem->Clear();
    // The item combo was just emptied, so its codes shrink to the filler and its record of the
    // shown list is reset. Old codes left behind would not belong to the entries.
    w.CmboItemCodes.assign(1, 0);
    w.CmboItemShows = ShownItemList{};
    w.ListItemsShows = ShownItemList{a.picks.PickedListName, n};
    // The list's categories are read with it and kept with ListItems, so its
    // codes match its entries whatever list another picker reads later.
    w.ListItemsCodes.assign(1, 0);
    for (const ItemLine& e : view1::ReadItemListSection(a, a.picks.PickedListName, true)) {
      w.ListItems->AddItem(" " + e.text);
      w.ListItemsCodes.push_back(e.category);
    }
    a.items.ItemListPosition = 0;
  };
  // Does for the item combo what CatSelClick does for ListItems. It leaves ListItems and its codes
  // alone, so each control keeps the codes of the entries it displays.
  h.CategoryComboClick = [](frmCalendarSmall& w) {
    AppState& a = w.app();
    const int i = w.CmboCategory->ListIndex();
    if (a.view.Busy == 1 || a.view.FirstShow == 1 || i < 0) return;
    if (a.view1.ItemCatComboOpen == 1) {
      a.view1.ItemCatComboOpen = 0;
      showModeCaption(w);
      w.CmboCategory->SetVisible(false);
      w.PicCmboItemCat->SetVisible(false);
    }
    w.CmboItem->SetVisible(true);
    view1::PickItemList(a, i + 1, platform::Trim(w.CmboCategory->List(i)), false);
    // Entries and codes are emptied and refilled in the same loop order, which keeps row i paired
    // with code i + 1.
    w.CmboItem->Clear();
    w.CmboItemCodes.assign(1, 0);
    w.CmboItemShows = ShownItemList{a.picks.PickedListName, i + 1};
    for (const ItemLine& e : view1::ReadItemListSection(a, a.picks.PickedListName, true)) {
      w.CmboItem->AddItem(" " + e.text);
      w.CmboItemCodes.push_back(e.category);
    }
    w.CmboItem->SetForeColor(RGB(50, 50, 50));
  };

  // Search box.
  h.OpenSearchBox = [x](frmCalendarSmall& w) {
    AppState& a = w.app();
    // The first category row names the list to search. If the combo has no rows, an empty name is
    // passed on.
    const std::string catalogue = w.CmboCategory->ListCount() > 0 ? w.CmboCategory->List(0) : std::string();
    // The combo's index is passed counting from 1, so no selection, which is -1, arrives as 0.
    x->search = view1::OpenItemSearch(a, catalogue, w.CmboCategory->ListIndex() + 1);
    w.CmboSearchItem->Clear();
    w.LstSearchItems->Clear();
    for (const ItemLine& e : x->search.catalogue) w.CmboSearchItem->AddItem(e.text);
    w.LstSearchItemHistory->Clear();
    for (const std::string& l : view1::SearchHistoryList(a)) w.LstSearchItemHistory->AddItem(l);
    w.lblSearchHistorySort->SetCaption(view1::SearchSortCaption(a));
    w.PicSearchBox->SetVisible(true);
    w.PicSearchBox->raise();
    w.CmboSearchItem->SetText("");
    // SearchTerm stays for the run: OK before any key applies the entry last
    // picked or confirmed again.
    w.CmboSearchItem->SetFocus();
  };
  // Shared by the OK button, the Enter key and a click in either list. If the search was not
  // applied, the box stays open and nothing else changes. On success the caption and item lists
  // are refreshed before the calendar is rebuilt.
  auto searchOk = [&f, x] {
    AppState& a = f.app();
    const view1::SearchOkResult r = view1::SearchItemOk(a, x->search, f.CmboSearchItem->Text());
    if (!r.applied) return;
    f.PicSearchBox->SetVisible(false);
    // The item controls hold the current list again, as the search left it.
    f.lblItemBaseHead->SetCaption(a.items.CurrentItemList);
    f.FillItemLists();
    showSpecific(f);
    rebuildAfterChoice(f, r.effects.longTermRedraw);
  };
  // The box's buttons: the release clears the pressed state (the menu
  // group's own release), leaves the button lit and acts.
  auto onRelease = [&f](platform::PictureBox* face, platform::Label* caption, std::function<void()> act) {
    // Taken when the button is bound, so the menu group's release must be in place already. The
    // action is copied into the handler, which keeps searchOk and its session alive after install
    // returns. The face is painted before the action, which may hide the box.
    auto previous = caption->MouseUp;
    caption->MouseUp = [&f, face, caption, act, previous](int b, int s, float px, float py) {
      if (previous) previous(b, s, px, py);
      buttonFace(f, face, caption, 1, 0);
      act();
    };
  };
  onRelease(f.CmdSearchItemOK, f.lblSearchItemOK, searchOk);
  onRelease(f.CmdSearchItemCancel, f.lblSearchItemCancel, [&f, x] {
    view1::SearchItemCancel(f.app(), x->search);
    f.PicSearchBox->SetVisible(false);
  });
  // Switches the order of the history and refills the list in the new order; the caption is read
  // afterwards because it depends on that order.
  onRelease(f.CmdSearchHistorySort, f.lblSearchHistorySort, [&f] {
    f.LstSearchItemHistory->Clear();
    for (const std::string& l : view1::ToggleSearchHistoryOrder(f.app())) f.LstSearchItemHistory->AddItem(l);
    f.lblSearchHistorySort->SetCaption(view1::SearchSortCaption(f.app()));
  });
  f.CmboSearchItem->KeyUp = [&f, x, searchOk](int& key, int) {
    AppState& a = f.app();
    // Typing replaces an earlier pick: once a key is released, the term stored by a click no
    // longer stands in for the text in the box.
    a.picks.SearchTerm.clear();
    std::vector<std::string> entries;
    for (const ItemLine& e : x->search.catalogue) entries.push_back(e.text);
    view1::Completion c;
    // Keys 8 and 46, Backspace and Delete, take a separate path, because ordinary completion would
    // at once put back what was just removed. Key 16, Shift alone, leaves the text and the matches
    // unchanged.
    if (key == 8 || key == 46) {
      c = view1::BackspaceComplete(entries, f.CmboSearchItem->Text(), a.picks.AutoCompleteLength);
    } else if (key != 16) {
      // Stores how much was typed before the completion lengthens the text. After typing two
      // letters it is 2, and the next Backspace is handled with that length and not with the
      // completed one.
      a.picks.AutoCompleteLength = int(f.CmboSearchItem->Text().size());
      c = view1::AutoComplete(entries, f.CmboSearchItem->Text());
    } else {
      return;
    }
    f.LstSearchItems->Clear();
    for (const std::string& m : c.matches) f.LstSearchItems->AddItem(m);
    // An emptied box stays empty; no completion is written into it.
    if (!f.CmboSearchItem->Text().empty()) {
      f.CmboSearchItem->SetText(c.text);
      f.CmboSearchItem->SetSelStart(c.selStart);
      f.CmboSearchItem->SetSelLength(c.selLength);
    }
    // Read after the completion has been written, so Enter applies the completed text. After
    // trimming, at least three characters are needed: two letters and a space are not enough.
    const std::string text = platform::Trim(f.CmboSearchItem->Text());
    if (key == 13 && text.size() > 2) {
      a.picks.SearchTerm = text;
      searchOk();
    }
  };
  // A click in the matches or the history applies the entry at once, whereas a pick from the
  // combo's drop-down just stores the term and waits for OK.
  auto listPick = [&f, searchOk](platform::ListBox* list) {
    const int i = list->ListIndex();
    if (i < 0) return;
    f.app().picks.SearchTerm = platform::Trim(list->List(i));
    searchOk();
  };
  // An entry chosen in the combo's drop-down is the term the OK button
  // applies (not a term typed or clicked earlier).
  f.CmboSearchItem->Click = [&f] {
    const int i = f.CmboSearchItem->ListIndex();
    if (i < 0) return;
    f.app().picks.SearchTerm = platform::Trim(f.CmboSearchItem->List(i));
    f.LstSearchItems->SetListIndex(-1);
    f.LstSearchItemHistory->SetListIndex(-1);
  };
  f.LstSearchItems->Click = [&f, listPick] { listPick(f.LstSearchItems); };
  f.LstSearchItemHistory->Click = [&f, listPick] { listPick(f.LstSearchItemHistory); };

  // Person pickers.
  auto previousNameMove = f.lblName->MouseMove;
  f.lblName->MouseMove = [&f, x, previousNameMove](int b, int s, float px, float py) {
    f.program().windows.hideFormTip(f.program());
    // Over a text or the agenda neither the tooltip nor the F1 topic changes.
    if (nameLabelQuiet(f.app().centre)) return;
    if (previousNameMove) previousNameMove(b, s, px, py);
    openRecentNames(f, *x);
  };
  f.lblName->MouseUp = [&f, x](int button, int, float, float) {
    AppState& a = f.app();
    if (button == 2) releaseLabelTip(f);
    if (a.view.Busy == 1) return;
    const CentrePanelState& c = a.centre;
    if ((c.TextPanelOpen == 1 && c.VertListOn == 0) || c.TextScreenNumber == 1 || c.AgendaOpen == 1) return;
    // The left button opens the names database, also during the comparison and over the day list.
    // The right button opens the recent-names editor, which needs both to be off.
    if (button == 1) {
      a.view2Cursor.NamesDBListOpen = 1;
      a.view2Cursor.RecentNamesEditOpen = 0;
      openNamesDatabase(f, *x);
      f.PicImageListShow->SetVisible(false);
    }
    if (button == 2 && a.view1.CompareOn == 0 && c.VertListOn == 0) {
      // The editor's order is written back after a drag, so it shows the stored order and the
      // popup's sorting is switched off.
      a.recent.RecentNamesSorted = 0;
      a.view2Cursor.NamesDBListOpen = 0;
      a.view2Cursor.RecentNamesEditOpen = 1;
      f.PicImageListShow->SetVisible(false);
      f.PicRecentNames1->SetVisible(false);
      f.LstItemsDB->SetVisible(false);
      f.LstEditRecentItems->SetVisible(false);
      f.PicHeading2->SetVisible(false);
      f.LstNamesDB->SetVisible(false);
      f.PicRecentItems->SetVisible(false);
      f.PicPlanets->SetVisible(false);
      loadRecentNames(a);
      std::vector<std::string> rows;
      // The stored names start at element 1 of the array, as in openRecentNames.
      for (int i = 1; i <= a.recent.RecentNamesCount; ++i) rows.push_back(a.recent.RecentNames[size_t(i)] + " ");
      f.LstEditRecentNames->SetMultiSelect(platform::MultiSelect::Extended);
      refill(*f.LstEditRecentNames, rows, {});
      f.LstEditRecentNames->SetVisible(true);
      f.LstEditRecentNames->raise();
    }
  };
  f.LstEditRecentNames->MouseUp = [&f](int button, int, float, float) {
    if (button != 2) return;
    std::vector<std::string> rows = rowsOf(*f.LstEditRecentNames);
    std::vector<bool> sel = selectionOf(*f.LstEditRecentNames);
    // A true result means that the current person was affected by the deletion, so the name label
    // and the calendar are brought up to date through the Editor path.
    const bool currentGone = view1::RemoveRecentNameRows(f.app(), rows, sel, {});
    refill(*f.LstEditRecentNames, rows, sel);
    if (currentGone) {
      f.PicImageListShow->SetVisible(false);
      f.PicRecentNames1->SetVisible(false);
      afterPersonChoice(f, view1::PersonSource::Editor);
    }
  };
  // Must follow the MouseUp assignment above, because the drag handler saves that one and calls it
  // for right releases.
  bindEditorDrag(*f.LstEditRecentNames, *x, [&f] { RewriteRecentNames(f.app(), rowsOf(*f.LstEditRecentNames)); });
  // Opens the complete names database and not the popup of recent names.
  h.OpenRecentNames = [x](frmCalendarSmall& w) { openNamesDatabase(w, *x); };
  f.PicRecentNames1->MouseMove = [&f, x](int, int, float, float y) {
    f1Topic(f, 1, 1);
    if (x->recentNamePressed == 1) return;
    const int r = view1::PopupRowAt(int(y), int(x->recentNames.size()), 16);
    view1::HighlightRecentNameRow(*f.PicRecentNames1, x->recentNames, r, x->recentNameLastRow);
    x->recentNameLastRow = r;
  };
  f.PicRecentNames1->MouseDown = [&f, x](int button, int, float, float y) {
    x->recentNamePressed = 1;
    if (button != 1) return;
    const int r = view1::PopupRowAt(int(y), int(x->recentNames.size()), 16);
    // Remembered for the release, which chooses the row that was pressed even if the pointer has
    // since moved to another row.
    f.app().view2Cursor.RecentNameClicked = r;
    view1::PressRecentNameRow(*f.PicRecentNames1, x->recentNames, r);
  };
  f.PicRecentNames1->MouseUp = [&f, x](int button, int, float, float) {
    AppState& a = f.app();
    // Copied before it is cleared. A value other than 1 means that there was no press, or that the
    // pointer crossed the background or a picker list in between; then nobody is chosen.
    const int pressed = x->recentNamePressed;
    x->recentNamePressed = 0;
    if (button == 2) {
      // openRecentNames returns early while a mark is set, so the marks go before the popup is
      // opened again in its other order.
      clearLabelListMarks(a);
      a.recent.RecentNamesSorted = 1 - a.recent.RecentNamesSorted;
      openRecentNames(f, *x);
      return;
    }
    const int r = a.view2Cursor.RecentNameClicked;
    if (button != 1 || pressed != 1) return;
    if (r < 1 || r > int(x->recentNames.size())) return;  // the bottom margin chooses nobody
    // The popup stays closed until the pointer has crossed the window background.
    a.view2Cursor.NamesDBListOpen = 1;
    // The row's stored name is looked up, whatever form the popup lists.
    if (!view1::ApplyPersonChoice(a, x->recentNames[size_t(r - 1)].stored, view1::PersonSource::Popup, {})) return;
    f.PicRecentNames1->SetVisible(false);
    x->recentPopupOpen = 0;
    afterPersonChoice(f, view1::PersonSource::Popup);
  };
  f.LstNamesDB->MouseUp = [&f, x](int button, int, float, float) {
    AppState& a = f.app();
    if (button == 2) {
      a.view2Cursor.NamesDBListOpen = 0;
      a.view2Cursor.RecentNamesEditOpen = 1;
      a.tips.HoverArea = 0;
      // A right click switches between the two name orders. The list is filled again, and the
      // names as now displayed are then written out by WriteListNames, so the refill has to come
      // first.
      a.view2Cursor.NameOrder = 1 - a.view2Cursor.NameOrder;
      openNamesDatabase(f, *x);
      std::vector<std::string> listed;
      for (int i = 0; i < f.LstNamesDB->ListCount(); ++i) listed.push_back(f.LstNamesDB->List(i));
      WriteListNames(listed);
      return;
    }
    const int i = f.LstNamesDB->ListIndex();
    if (i < 0 || i >= int(x->namesDb.size())) return;
    // Uses the stored name at the clicked index, since the displayed form may differ from it. If
    // the choice is refused, the list stays open.
    if (!view1::ApplyPersonChoice(a, x->namesDb[size_t(i)].stored, view1::PersonSource::Database, {})) return;
    afterPersonChoice(f, view1::PersonSource::Database);
    f.LstNamesDB->SetVisible(false);
  };
  // The Full size's item panels close the recent-items popup.
  auto hideRecentItems = [&f](bool heading) {
    // The headings and the item list also take the category heading away; the base panels around
    // them pass false and leave it in place.
    f.PicRecentItems->SetVisible(false);
    f.PicPlanets->SetVisible(false);
    if (heading) {
      f.PicHeading2->SetVisible(false);
      f.lblHeading2b->SetVisible(false);
    }
  };
  f.ListItems->MouseMove = [&f, hideRecentItems](int, int, float, float) {
    hideRecentItems(true);
    f.ShowButtons();
    f.PicEmptyBox1->SetVisible(false);
  };
  for (platform::Label* l : {f.lblItemBaseHead, f.lblItemBaseHead2})
    l->MouseMove = [hideRecentItems](int, int, float, float) { hideRecentItems(true); };
  f.PicItemHead->MouseMove = [hideRecentItems](int, int, float, float) { hideRecentItems(true); };
  for (platform::PictureBox* p : {f.PicItemHeadBase, f.picItemBase})
    p->MouseMove = [hideRecentItems](int, int, float, float) { hideRecentItems(false); };

  // The lists' hovers: their F1 topics, and the open-markers of the label
  // clicks cleared (hovering the labels closes the lists again afterwards).
  struct ListHover {
    platform::ListBox* list;
    int topic, area;
  };
  for (ListHover l : {ListHover{f.LstItemsDB, 5, 1}, ListHover{f.LstEditRecentItems, 6, 1},
                      ListHover{f.LstNamesDB, 2, 2}, ListHover{f.LstEditRecentNames, 3, 2}}) {
    // For the two editors this is the drag's MouseMove, so the loop must run after bindEditorDrag.
    // Without the call to the saved handler, rows could no longer be dragged.
    auto previous = l.list->MouseMove;
    l.list->MouseMove = [&f, x, l, previous](int b, int s, float px, float py) {
      if (previous) previous(b, s, px, py);
      clearLabelListMarks(f.app());
      x->recentItemPressed = 0;
      x->recentNamePressed = 0;
      f1Topic(f, l.topic, l.area);
    };
  }
  auto previousSpecificBoxMove = f.PicSpecific->MouseMove;
  f.PicSpecific->MouseMove = [&f, previousSpecificBoxMove](int b, int s, float px, float py) {
    if (previousSpecificBoxMove) previousSpecificBoxMove(b, s, px, py);
    clearLabelListMarks(f.app());
  };
  auto previousBackgroundMove = f.Picture1->MouseMove;
  f.Picture1->MouseMove = [&f, x, previousBackgroundMove](int b, int s, float px, float py) {
    if (previousBackgroundMove) previousBackgroundMove(b, s, px, py);
    // Crossing the background ends the click state: the marks and presses are cleared and the
    // names popup closes, after which the labels react to hovers again.
    clearLabelListMarks(f.app());
    x->recentItemPressed = 0;
    x->recentNamePressed = 0;
    ClearRecentNameData(f, *x);
  };

  // The side-window button above the name box: the names list window and
  // the person picture window.
  f.PicImageListShow->MouseMove = [&f, x](int, int, float, float) {
    // Brings up a popup that openRecentNames prepared but left hidden because a centre panel is
    // open.
    if (x->recentPopupOpen == 1) f.PicRecentNames1->SetVisible(true);
    f.PicImageListShow->SetToolTipText(t::SideWindowTooltip);
  };
  f.PicImageListShow->MouseUp = [&f](int button, int, float, float) {
    Program& p = f.program();
    Preferences& prefs = p.app.prefs;
    if (button == 1) {
      // The left button toggles the names list window and the right button the person picture. The
      // setting changes first, and the window then follows its new value.
      prefs.NamesListShown = 1 - prefs.NamesListShown;
      p.windows.showNamesList(p, prefs.NamesListShown == 1);
    } else if (button == 2) {
      prefs.NamePictureShown = 1 - prefs.NamePictureShown;
      f.ShowNamePictureWindow(prefs.NamePictureShown == 1);
    }
  };

  // The month heading and the name box close the popup too (the month
  // heading not while the comparison is shown; the name box not while busy
  // or over a text or the agenda).
  auto previousMonthMove = f.lblCalMonth->MouseMove;
  f.lblCalMonth->MouseMove = [&f, x, previousMonthMove](int b, int s, float px, float py) {
    if (previousMonthMove) previousMonthMove(b, s, px, py);
    if (f.app().view1.CompareOn != 1) ClearRecentNameData(f, *x);
  };
  auto previousNameBoxMove = f.PicName->MouseMove;
  f.PicName->MouseMove = [&f, x, previousNameBoxMove](int b, int s, float px, float py) {
    if (previousNameBoxMove) previousNameBoxMove(b, s, px, py);
    const AppState& a = f.app();
    const CentrePanelState& c = a.centre;
    if (a.view.Busy == 1 || c.TextPanelOpen == 1 || c.TextScreenNumber > 0 || c.AgendaMode == 1 || c.AgendaOpen == 1)
      return;
    ClearRecentNameData(f, *x);
  };
  auto previousHeaderMove = f.Picture2->MouseMove;
  f.Picture2->MouseMove = [&f, x, previousHeaderMove](int b, int s, float px, float py) {
    if (previousHeaderMove) previousHeaderMove(b, s, px, py);
    ClearRecentNameData(f, *x);
  };

  // Comparison.
  h.StartCompare = [x](frmCalendarSmall& w) {
    AppState& a = w.app();
    // The session is kept in the extras because EndCompare must pass the same one to CloseCompare.
    x->compare = view1::StartCompare(a);
    w.PicToolTip->SetVisible(false);
    w.PicMisc->SetVisible(false);
    w.lblSpecific->SetForeColor(RGB(120, 120, 120));
    // The right half's item panels, frozen: Close shows them while the
    // first person's calendar is rebuilt.
    view1::SnapshotPanel(*w.PicItemHeadBase, *x->PicCompare, 403);
    for (platform::PictureBox* b : {w.PicEmptyBox2, w.PicEmptyBox3}) {
      b->Cls();
      Border3Dup(*b);
    }
    view1::DrawCompareHeadings(*w.PicEmptyBox2, *w.PicEmptyBox3);
    w.PicEmptyBox2->raise();
    w.PicEmptyBox3->raise();
    // The name is greyed just for the snapshot and gets its normal colour back right after it, so
    // that the frozen heading looks inactive and the live one does not.
    w.lblName->SetForeColor(RGB(120, 120, 120));
    view1::SnapshotPanel(*w.Picture2, *x->PicCompare2, 31);
    w.lblName->SetForeColor(RGB(90, 90, 90));
    x->PicCompare2->SetVisible(true);
    x->PicCompare2->raise();
    w.PicEmptyBox4->SetVisible(true);
    w.PicEmptyBox4->raise();
    // The live calendar goes to the right half (the overview shown with it).
    for (platform::PictureBox* p : {w.Picture2, w.PicCalBak, w.PicLTBase}) p->SetLeft(403);
    // Only the overview on screen is moved here. EndCompare puts both back to 31, so it need not
    // know which one was moved.
    if (a.view1.QuadViewOn == 1)
      w.PicCalQuad->SetLeft(403);
    else if (a.view1.YearViewOn == 1)
      w.PicCalYear->SetLeft(403);
    w.PicEmptyBox4->raise();
    // These panels leave the right half free for the live calendar.
    w.PicItemHeadBase->SetVisible(false);
    w.PicCatSelBase->SetVisible(false);
    w.picItemBase->SetVisible(false);
  };
  h.TipsOnToSave = [x](frmCalendarSmall& w) { return view1::TipsOnToSave(w.app(), x->compare); };
  h.EndCompare = [x](frmCalendarSmall& w) {
    AppState& a = w.app();
    // Without a running comparison there is no session to close, so the call does nothing.
    if (a.view1.CompareOn != 1) return;
    x->PicCompare->SetVisible(true);
    x->PicCompare->raise();
    // Paints the snapshot at once. The calendar build below runs within this same call, and the
    // frozen panels are meant to be visible during it.
    x->PicCompare->Refresh();
    // Comes before the caption and the build, because both work with the person who is current
    // once the comparison has been closed.
    view1::CloseCompare(a, x->compare, {});
    w.PicCatSelBase->SetVisible(true);
    w.PicItemHeadBase->SetVisible(true);
    w.picItemBase->SetVisible(true);
    w.PicEmptyBox2->SetVisible(false);
    w.PicEmptyBox3->SetVisible(false);
    w.PicEmptyBox4->SetVisible(false);
    for (platform::PictureBox* p : {w.Picture2, w.PicCalBak, w.PicLTBase, w.PicCalQuad, w.PicCalYear}) p->SetLeft(31);
    w.lblName->SetCaption(a.people.CurrentPerson.Name);
    if (a.prefs.ViewMode > 0) {
      a.view1.LongTermRedraw = 1;
      a.view1.LongTermSkip = 0;
    }
    w.Create_Calendar1();
    w.lblName->SetForeColor(RGB(90, 90, 90));
    w.lblSpecific->SetForeColor(RGB(90, 90, 90));
    w.ListItems->SetVisible(true);
    // The snapshots go only now, after the build, when the live panels behind them are ready.
    x->PicCompare2->SetVisible(false);
    x->PicCompare->SetVisible(false);
    // Leaves the Close button unlit for the next comparison.
    x->compareCloseHover = 0;
    compareCloseFace(w, 0, 0);
  };
  // The Compare button's F1 topic, and the Calendar 1 heading's hover.
  auto previousCompareMove = f.lblCmdCompare->MouseMove;
  f.lblCmdCompare->MouseMove = [&f, previousCompareMove](int b, int s, float px, float py) {
    f.lblCmdCompare->SetToolTipText(t::CompareTooltip);
    if (previousCompareMove) previousCompareMove(b, s, px, py);
    f.lblHeading2b->SetVisible(false);
    f.PicHeading2->SetVisible(false);
    f1Topic(f, 9, 1);
  };
  f.PicEmptyBox2->MouseMove = [&f, x](int, int, float, float) {
    for (QWidget* w : {static_cast<QWidget*>(f.PicRecentNames1), static_cast<QWidget*>(f.LstNamesDB),
                       static_cast<QWidget*>(f.LstEditRecentNames)})
      w->hide();
    // The pointer has left the Close button for the heading, so the lit state is dropped and its
    // next arrival can light the button again.
    x->compareCloseHover = 0;
    compareCloseFace(f, 0, 0);
    f1Topic(f, 9, 1);
  };
  f.lblCmdCompareExit->MouseMove = [&f, x](int, int, float, float) {
    f.lblCmdCompareExit->SetToolTipText(t::CompareCloseTooltip);
    // Repaints once per arrival and not while the button is held, which would replace the pressed
    // face.
    if (f.app().buttons.ButtonPressed == 1 || x->compareCloseHover == 1) return;
    x->compareCloseHover = 1;
    compareCloseFace(f, 1, 0);
  };
  f.lblCmdCompareExit->MouseDown = [&f](int, int, float, float) { compareCloseFace(f, 1, 1); };

  bindSearchBar(f, x);
  bindCategorySelector(f);
}

}  // namespace

void RegisterView1Panels() {
  // Further calls do nothing. A second registration would run install twice on a window, and
  // handlers that call their predecessor would then do their work twice.
  static bool registered = false;
  if (registered) return;
  registered = true;
  AddView1HookInstaller(install);
}

}  // namespace jyx
