// View 1's load (Form_Load), phase by phase: every control placed,
// coloured and captioned in code for the current size, the selections
// restored from the data files, then the first build.
#include "calendar/view1/frmCalendarSmall.h"

#include <cmath>

#include "calendar/paintkit/ArrowButtons.h"
#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/paintkit/Gradients.h"
#include "calendar/startup/IntroProgress.h"
#include "calendar/startup/ProgramPointer.h"
#include "calendar/startup/Store.h"
#include "calendar/startup/StoreView1.h"
#include "calendar/view1/ItemLists.h"
#include "calendar/view1/View1Logic.h"
#include "calendar/view1/View1Texts.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace jyx {

using platform::RGB;
using platform::Grey;
using platform::LineMode;

namespace {
// Place, size, no border and a back colour (a negative colour keeps it).
void Place(platform::PictureBox* b, int l, int t, int w, int h, long back = -1) {
  b->Move(l, t, w, h);
  b->SetBorderStyle(platform::BorderStyle::None);
  // Black is colour 0, so the test lets 0 through and only a value below zero counts as no colour
  // given.
  if (back >= 0) b->SetBackColor(platform::Color(back));
}

// A black 1-pixel frame from (0,0) to (x2,y2).
void Frame(platform::Canvas& c, int x2, int y2, platform::Color color = 0) { c.Line(0, 0, x2, y2, color, LineMode::Box); }

// Places, styles and fills a label in one go, and ends by making it visible. A label that must
// start hidden has to be hidden after this call. An empty text clears whatever caption the label
// had, so a caption worked out elsewhere must be set after this call as well.
void SetLabel(platform::Label* l, int left, int top, int w, int h, const platform::FontSpec& font, platform::Color fore,
             std::string_view text) {
  l->Move(left, top, w, h);
  l->SetBorder(false);
  l->SetFont(font);
  l->SetForeColor(fore);
  l->SetCaption(text);
  l->SetVisible(true);
}
}  // namespace

// Runs the phases in a fixed order, because later ones read what earlier ones leave behind. The
// view mode is normalised before any phase branches on it, the display date is checked before
// LoadDateBar and LoadLongTermPanel print its year, RestoreCurrentItem supplies the name and
// colour index for LoadItemBoxes, and LoadSearchBar fills the combo that LoadSidePanels takes its
// captions from. LoadCompletion has to stay last, since it builds the calendar on the controls
// placed before it.
void frmCalendarSmall::Form_Load() {
  AppState& a = app();
  LoadWindowBasics();   // phases 1-3
  LoadPlanData(a);      // phase 4
  LoadDisplayDate();
  LoadHeader();         // phase 5
  RestoreCurrentItem(); // phase 6
  LoadItemBoxes();
  LoadCentre();         // phase 7
  LoadSearchBar();      // phase 8
  LoadMenuBar();        // phase 9
  LoadDateBar();        // phase 10
  LoadLongTermPanel();  // phase 11
  LoadMenuButtons();    // phases 12-13
  LoadFormControl();    // phase 14
  LoadLegendPanels();   // phase 15
  LoadCentreButtons();  // phase 16
  LoadOptionsMenu();    // phase 17
  LoadPersonAndDayBoxes();  // phase 18
  LoadSidePanels();  // phase 19
  LoadItemList();    // phase 20
  LoadCompletion();  // phase 21
}

// Phase 18: back colour, natal positions, recent names, day boxes.
void frmCalendarSmall::LoadPersonAndDayBoxes() {
  AppState& a = app();
  Picture1->SetVisible(true);
  if (a.view.FirstShow == 1) Picture1->SetVisible(false);
  SetBackColor(RGB(200, 200, 200));
  ComputeNatalPositions(a);
  loadRecentNames(a);
  // Box 1 already exists and serves as the pattern, so the loop starts at 2 and gives boxes 2 to
  // 31 the picture of box 1, one box for each possible day of a month. They are made inside
  // PicCal1 and start hidden.
  for (int n = 2; n <= 31; ++n) {
    PB& box = PicDayBox.Load(n, PicCal1);
    box.SetPicture(PicDayBox(1).Picture());
    box.SetVisible(false);
    box.SetBorderStyle(platform::BorderStyle::None);
  }
  // The copy covers entries 1 to 10 and is taken once here, so a later change to CategoryNames
  // does not reach it.
  for (int k = 1; k <= 10; ++k) a.words.CategoryNamesCopy[k] = a.words.CategoryNames[k];
}

// Phases 1-3: the pointer, the window, its size and place.
void frmCalendarSmall::LoadWindowBasics() {
  AppState& a = app();
  SetProgramPointer();
  // The form is hidden and disabled, and Busy is set, before anything is moved, so the user
  // neither sees nor clicks a half-placed window.
  hide();
  SetBackColor(RGB(220, 220, 220));
  a.view.ActiveWindow = 1;
  a.prefs.View2Active = 0;
  a.view.Busy = 1;
  a.tips.HoverArea = 0;
  SetEnabled(false);
  // The stored mode is normalised in place, not just for this method: LoadPlace, LoadFormControl,
  // LoadMenuButtons, LoadSidePanels and LoadCompletion all depend on it later.
  a.prefs.ViewMode = view1::NormalizedViewMode(a.prefs.ViewMode);

  // The screen size and the resulting rectangle are in twips, which is why the window is moved
  // with MoveTwips, while the controls are placed in pixels.
  view1::LoadPlaceInput in;
  in.viewMode = a.prefs.ViewMode;
  in.screenWidth = platform::ScreenWidthTwips();
  in.screenHeight = platform::ScreenHeightTwips();
  in.restoreWindowPos = a.places.RestoreWindowPos;
  in.view1Top = a.places.View1Top;
  in.view1Left = a.places.View1Left;
  in.view1PosSaved = a.places.View1PosSaved;
  in.dragTop = a.places.View1DragTop;
  in.dragLeft = a.places.View1DragLeft;
  const view1::TwipsRect r = view1::LoadPlace(in);
  // A kept or dragged place survives the first build's re-layout, which
  // would otherwise centre the window again.
  keepLoadPlace_ = a.places.RestoreWindowPos == 1 || a.places.View1PosSaved == 1;
  // The restore request is good for one load only. It is cleared after both LoadPlace and
  // keepLoadPlace_ have read it; cleared any earlier, the restored place would be ignored and the
  // first build would centre the window.
  if (a.places.RestoreWindowPos == 1) a.places.RestoreWindowPos = 0;
  MoveTwips(r.left, r.top, r.width, r.height);
  // Picture1 is made to cover the whole form, so this must follow MoveTwips: width() and height()
  // have to give the new size.
  Place(Picture1, 0, 0, width(), height(), RGB(220, 220, 220));
  // The place is read back from the window and not taken from r, so the stored values are those
  // the window really has after the move.
  a.places.View1Top = TopTwips();
  a.places.View1Left = LeftTwips();
  a.places.View1ShownTop = TopTwips();
  a.places.View1ShownHeight = HeightTwips();
  Border3Dup(*this);
  Picture1->SetVisible(a.view.FirstShow != 1);
}

// The display date of PlanData.qzv, checked: a month outside 1..12 or
// outside the stored ephemeris becomes today's month clamped into it.
void frmCalendarSmall::LoadDisplayDate() {
  AppState& a = app();
  const platform::DateParts today = platform::Today();
  const DisplayMonth d = CheckedDisplayMonth(program_.ephemeris.range, a.date.DisplayedYear, a.date.DisplayedMonth,
                                             today.year, today.month);
  // Year and month are written back as a pair and only when the check replaced them, so a good
  // stored date is left untouched.
  if (d.replaced) {
    a.date.ShowYear(d.year);
    a.date.ShowMonth(d.month);
  }
}

// Phase 5: header panel, name box and the hidden name popups.
void frmCalendarSmall::LoadHeader() {
  AppState& a = app();
  // The panels of the left column meet edge to edge. This one runs from x 31 to 403, where the
  // side panels begin, and from y 30 to 92, where PicCalBak starts; that one is 268 high and ends
  // at 360, where the search and menu bars start. Changing one size means moving its neighbours.
  Place(Picture2, 31, 30, 372, 62, RGB(220, 220, 220));
  Border3Dup(*Picture2);
  Picture1->SetEnabled(false);
  Picture2->SetVisible(false);

  Place(PicHeading, 10, 10, 351, 21, RGB(255, 255, 255));
  PicHeading->SetPicture(program_.pictures.View1Picture6);
  // Pixels count from 0, so the last column and row of a 351 by 21 box are 350 and 20. A frame
  // drawn to 351 and 21 would lose its right and bottom edges.
  Frame(*PicHeading, 350, 20);
  PicHeading->SetVisible(true);
  Place(PicImageListShow, 41, 40, 61, 22, RGB(255, 255, 255));
  PicImageListShow->SetPicture(program_.pictures.View1Picture5);
  Frame(*PicImageListShow, 60, 21);
  PicImageListShow->SetVisible(false);
  // PicHeading2 takes exactly the place of PicHeading and starts hidden, so one can stand in for
  // the other. Its two labels share the width: the left one from 4, the right one from 175 and
  // aligned to the right.
  Place(PicHeading2, 10, 10, 351, 21, RGB(255, 255, 255));
  Frame(*PicHeading2, 350, 20);
  PicHeading2->SetVisible(false);
  SetLabel(lblHeading2a, 4, 2, 175, 21, {"Arial", 10, true}, RGB(90, 90, 90), "");
  SetLabel(lblHeading2b, 175, 2, 167, 21, {"Arial", 10, true}, RGB(90, 90, 90), "");
  lblHeading2b->SetAlignment(platform::Alignment::Right);

  PicName->SetVisible(false);
  Place(PicName, 10, 30, 160, 21, RGB(235, 235, 250));
  Frame(*PicName, 159, 20);
  // Paints the right edge of the frame over in the back colour from row 1 down, which leaves the
  // box open on that side. It has to come after the frame.
  PicName->Line(159, 1, 159, 20, RGB(235, 235, 250));
  a.recent.RecentNameRowHeight = 16;
  a.recent.RecentNamesWidth = 180;
  a.recent.RecentNamesMax = 22;
  a.recent.RecentNamesCount = 1;
  SetLabel(lblName, 7, 2, 250, 21, {"Arial", 10, true}, RGB(90, 90, 90), a.people.CurrentPerson.Name);
  // With wrapping off, a long name stays on one line instead of breaking on to a second one that
  // the low box has no room for.
  lblName->SetWordWrap(false);

  // The popup and the two lists below it share one place and the width of 180 that
  // RecentNamesWidth holds. They start with height 0, so a height must be given before any of them
  // can show rows.
  Place(PicRecentNames1, 41, 80, 180, 0);
  PicRecentNames1->SetForeColor(RGB(90, 90, 90));
  PicRecentNames1->SetVisible(false);
  LstEditRecentNames->Move(41, 80, 180, 0);
  LstEditRecentNames->SetBackColor(RGB(255, 245, 200));
  LstEditRecentNames->SetFont({"Arial", 10, true});
  LstEditRecentNames->SetForeColor(RGB(70, 70, 70));
  LstEditRecentNames->SetMultiSelect(platform::MultiSelect::Extended);
  LstEditRecentNames->SetVisible(false);
  LstNamesDB->SetSorted(true);
  LstNamesDB->Move(41, 80, 180, 0);
  LstNamesDB->SetBackColor(RGB(225, 230, 255));
  LstNamesDB->SetFont({"Arial", 10, true});
  LstNamesDB->SetForeColor(RGB(70, 70, 90));
  // The lists are sized 16 pixels a row; their rows are drawn and read so.
  for (platform::ListBox* l : {LstEditRecentNames, LstNamesDB}) l->SetItemHeight(a.recent.RecentNameRowHeight);
  LstNamesDB->SetVisible(false);
}

// Phase 6: the current item from the state files.
void frmCalendarSmall::RestoreCurrentItem() {
  AppState& a = app();
  LoadActiveCategoryEvent(a);
  LoadActiveSpecificEvent(a);
  LoadActiveEventNumber(a);
  LoadActiveSelectItem(a);
  // Name and category are derived, not loaded, so these lines must follow the four loaders.
  // ActiveEventNumber is used as an index into CategoryNames here and into CategoryColors in
  // LoadItemBoxes, so it has to be a valid index of both.
  a.items.CurrentItemName = ItemNameOfLine(a.items.CurrentItemLine);
  a.items.CurrentItemCategory = a.words.CategoryNames[a.items.ActiveEventNumber];
  a.recent.RecentItemRowHeight = 16;
  a.recent.RecentItemsWidth = 178;
  a.recent.RecentItemsMax = 22;
  a.recent.RecentItemsCount = 1;
}

// Builds the box for the current item, then the hidden popup and lists that go with it. The name
// is right-aligned and its label ends at x 175; the dot in the category's colour has its centre at
// 185 and radius 5, so it spans 180 to 190 and stays clear of both the name and the frame at 196.
// RestoreCurrentItem must have run before.
void frmCalendarSmall::LoadItemBoxes() {
  AppState& a = app();
  PicSpecific->SetVisible(false);
  Place(PicSpecific, 164, 30, 197, 21, RGB(235, 235, 250));
  Frame(*PicSpecific, 196, 20);
  PicSpecific->Line(196, 0, 196, 20, 0, LineMode::Box);
  SetLabel(lblSpecific, 1, 2, 174, 21, {"Arial", 10, true}, RGB(90, 90, 90), a.items.CurrentItemName);
  lblSpecific->SetAlignment(platform::Alignment::Right);
  // The circle takes its inside from the fill style and colour, so the style is solid just for the
  // dot. It goes back to transparent afterwards, or shapes drawn later on this box would be filled
  // too.
  PicSpecific->SetFillStyle(platform::FillStyle::Solid);
  PicSpecific->SetFillColor(platform::Color(a.colors.CategoryColors[a.items.ActiveEventNumber]));
  PicSpecific->SetForeColor(0);
  PicSpecific->Circle(185, 10, 5, 0);
  PicSpecific->SetFillStyle(platform::FillStyle::Transparent);
  PicSpecific->SetForeColor(RGB(90, 90, 90));
  // The intro's progress advances through calls like this one, spread over the phases. Adding or
  // dropping one changes how far it has come when the load ends.
  IntroProgressStep(program_);

  Place(PicRecentItems, 214, 80, 178, 0, RGB(245, 245, 245));
  PicRecentItems->SetForeColor(RGB(90, 90, 90));
  PicRecentItems->SetVisible(false);
  // The left edge works out to 191, and with a width of 24 the strip ends on column 214, the first
  // column of PicRecentItems, so the two join without a gap.
  Place(PicPlanets, 207 - 16, 80, 24, 0, RGB(250, 250, 250));
  PicPlanets->SetForeColor(RGB(90, 90, 90));
  PicPlanets->SetVisible(false);
  // Both lists lie on the same spot as PicRecentItems with the same width, so at most one of the
  // three should be shown at a time.
  for (platform::ListBox* l : {LstEditRecentItems, LstItemsDB}) {
    l->Move(214, 80, 178, 0);
    l->SetFont({"Arial", 10, true});
    l->SetVisible(false);
  }
  LstEditRecentItems->SetMultiSelect(platform::MultiSelect::Extended);
  LstEditRecentItems->SetBackColor(RGB(255, 245, 200));
  LstEditRecentItems->SetForeColor(RGB(70, 70, 70));
  LstItemsDB->SetSorted(true);
  LstItemsDB->SetBackColor(RGB(225, 230, 255));
  LstItemsDB->SetForeColor(RGB(70, 70, 90));
  for (platform::ListBox* l : {LstEditRecentItems, LstItemsDB}) l->SetItemHeight(a.recent.RecentItemRowHeight);
}

// Phase 7: centre frame, month grid panel, captions, day list, scroll bars.
void frmCalendarSmall::LoadCentre() {
  AppState& a = app();
  for (PB* b : {PicCalBak, PicCalCenter, PicCal1}) b->SetVisible(false);
  Place(PicCalBak, 31, 92, 372, 268, RGB(220, 220, 220));
  Place(PicCalCenter, 0, 0, 372, 268, RGB(220, 220, 220));
  Place(PicCal1, 9, 9, 353, 215, RGB(240, 240, 240));
  SetLabel(lblCalMonth, 10, 4, 353, 23, {"Arial", 11, true}, RGB(100, 100, 100), "");
  lblCalMonth->SetAlignment(platform::Alignment::Center);
  lblCalMonth->SetToolTipText(view1::text::TipCalMonth);
  SetLabel(lblCalMonth2, 0, 2, 353, 20, {"Arial", 9, true}, RGB(50, 50, 50), "");
  lblCalMonth2->SetAlignment(platform::Alignment::Center);
  SetLabel(lblCalMonth3, 0, 2, 353, 23, {"Arial", 9, true}, RGB(50, 50, 50), "");
  lblCalMonth3->SetAlignment(platform::Alignment::Center);
  SetLabel(lblCalVertMonth, 0, 2, 353, 23, {"Arial", 11, true}, RGB(100, 100, 100), "");
  lblCalVertMonth->SetAlignment(platform::Alignment::Center);

  Place(PicCalVertScreen, 10, 10, 372 - 21, 268 - 20, RGB(250, 250, 250));
  Frame(*PicCalVertScreen, 350, 247);
  Place(PicCalVert, 0, 22, 351 - 22, 248 - 45, RGB(250, 250, 250));
  Frame(*PicCalVert, 328, 202);
  PicCalVert->SetVisible(true);
  // The strip is 1200 pixels high while PicCalVert is only 203, so just a part of it fits at once
  // and the scroll bar beside it moves through the rest.
  Place(PicCalVert2, 1, -1, 329, 1200, RGB(250, 250, 250));
  PicCalVert2->SetVisible(true);
  IntroProgressStep(program_);

  // The bar is 205 high and each arrow 22: the upper one fills rows 0 to 21, the lower one starts
  // at 183. The thumb, 20 high, begins at 22, right under the upper arrow, and has rows 22 to 182
  // to travel in.
  Place(PicScrollVertBar, 329, 21, 22, 205, RGB(235, 235, 235));
  Frame(*PicScrollVertBar, 21, 204);
  PicScrollVertBar->SetVisible(true);
  Place(PicScrollBut, 1, 22, 20, 20, RGB(220, 220, 220));
  Scroll3Dup(*PicScrollBut);
  PicScrollBut->SetVisible(true);
  Place(PicScrollUp, 0, 0, 22, 22, RGB(220, 220, 220));
  PicScrollUp->SetVisible(true);
  ScrollHover = 0;
  PaintScrollArrow(PicScrollUp, 0);
  Place(PicScrollDown, 0, 183, 22, 22, RGB(220, 220, 220));
  PicScrollDown->SetVisible(true);
  PaintScrollArrow(PicScrollDown, 1);

  // The left edge depends on the width of picItemBase, which is set only in LoadSidePanels, so
  // this position is provisional and that method moves the bar again. The height is final: the
  // lower arrow at 316 plus its 22 pixels gives 338.
  Place(PicScrollVertBar2, picItemBase->Width() - 30, 10, 20, 338, RGB(235, 235, 235));
  Frame(*PicScrollVertBar2, 19, 337);
  PicScrollVertBar2->SetVisible(false);
  Place(PicScrollBut2, 1, 22, 18, 20, RGB(220, 220, 220));
  Scroll3Dup(*PicScrollBut2);
  PicScrollBut2->SetVisible(true);
  Place(PicScrollUp2, 0, 0, 20, 22, RGB(220, 220, 220));
  ScrollHL2(a, *PicScrollUp2, Side::Back, Face::Normal);
  PicScrollUp2->SetVisible(true);
  Place(PicScrollDown2, 0, 316, 20, 22, RGB(220, 220, 220));
  ScrollHL2(a, *PicScrollDown2, Side::Next, Face::Normal);
  PicScrollDown2->SetVisible(true);
}

// Phase 8: the search bar and the item-class combo from Items.qzv.
void frmCalendarSmall::LoadSearchBar() {
  AppState& a = app();
  Place(PicSearchBar, 31, 360, 231, 42, RGB(220, 220, 220));
  PicSearchBar->SetVisible(true);
  Border3Dup(*PicSearchBar);
  // Entry 0 of both arrays is a filler, so the tip number 1 or 2 can be used as the index
  // directly.
  const int tipTops[3] = {0, 345, 395}, tipWidths[3] = {0, 150, 200};
  for (int n = 1; n <= 2; ++n) {
    PB& t = PicTip(n);
    t.Move(15, tipTops[n], tipWidths[n], 22);
    t.SetBackColor(RGB(240, 240, 240));
    t.SetBorderStyle(platform::BorderStyle::Single);
    t.SetFont({"Arial", 9, true});
    t.SetForeColor(RGB(50, 50, 50));
    t.SetVisible(false);
  }
  Place(PicItemCat, 9, 10, 39, 22, RGB(255, 255, 255));
  PicItemCat->SetVisible(true);
  ButVG1(*PicItemCat);
  SetLabel(lblItemCat, 7, 3, 36, 22, {"Arial", 9, true}, RGB(50, 50, 50), a.words.View1Captions[23]);

  // Cal1-SearchBarData.qzv: a damaged index or position is replaced.
  loadSearchBarData(a);
  a.items.ItemListIndex = view1::CheckedItemListIndex(a.items.ItemListIndex);
  a.items.ItemListPosition = view1::CheckedItemListPosition(a.items.ItemListPosition);
  // Copied only after the check, so both start from the same valid list number.
  a.items.SearchItemList = a.items.ItemListIndex;

  CmboCategory->SetVisible(false);
  // Emptied first, so that the names are not added a second time if the combo already holds some.
  CmboCategory->Clear();
  // Each name goes into the combo with a space in front. Code that compares an entry with a name
  // from elsewhere must allow for that space, and the category captions in LoadSidePanels carry it
  // too.
  const std::string items = platform::ReadAllBytes(platform::DataPath("Items.qzv"));
  for (const std::string& name : ParseItemListNames(items)) CmboCategory->AddItem(" " + name);
  // ItemListIndex counts from 1 and the combo from 0, so list 3 selects entry 2. If the file holds
  // fewer lists than the saved index asks for, the bounds test leaves the selection alone.
  const int pos = a.items.ItemListIndex - 1;
  if (pos >= 0 && pos < CmboCategory->ListCount()) CmboCategory->SetListIndex(pos);

  Place(PicCmboItemCat, 56, 10, 165, 22, RGB(245, 245, 247));
  PicCmboItemCat->SetForeColor(RGB(50, 50, 50));
  PicCmboItemCat->SetPicture(program_.pictures.View1Picture4);
  PicCmboItemCat->SetVisible(true);
  IntroProgressStep(program_);
  // The combos stand at the height their font gives, the height of the
  // face drawn for them: at rest the face covers the whole combo.
  CmboItem->SetFont({"Arial", 8, true});
  CmboItem->Move(56, 10, 165, CmboItem->FontHeight());
  CmboItem->SetBackColor(RGB(245, 245, 247));
  // Text and background have the same colour on purpose here: whatever the combo holds cannot be
  // read on its face. CmboCategory, on the same spot, keeps dark text.
  CmboItem->SetForeColor(RGB(245, 245, 247));
  CmboItem->SetVisible(true);
  CmboCategory->SetFont({"Arial", 8, true});
  CmboCategory->Move(56, 10, 165, CmboCategory->FontHeight());
  CmboCategory->SetBackColor(RGB(245, 245, 247));
  CmboCategory->SetForeColor(RGB(50, 50, 50));
  CmboCategory->SetVisible(false);
  // The face lies over the combos it stands for until the pointer comes
  // onto it.
  PicCmboItemCat->raise();
  a.view1.ItemCatComboOpen = 0;
}

// Phase 9: the menu bar with Exit and Menu.
void frmCalendarSmall::LoadMenuBar() {
  AppState& a = app();
  Place(PicMenuBar, 262, 360, 141, 42, RGB(220, 220, 220));
  PicMenuBar->SetVisible(true);
  Border3Dup(*PicMenuBar);
  IntroProgressStep(program_);
  // Draws one button of the bar. The frame goes on after the face, as the face would otherwise
  // paint over it. The caption comes from View1Captions by number, and the tip is put on the
  // label.
  auto face = [&](PB* cmd, LB* label, int left, int w, int caption, const char* tip) {
    Place(cmd, left, 10, w, 22, RGB(255, 255, 255));
    DrawNormalButtonFace(*cmd);
    cmd->Line(0, 0, w - 1, 21, RGB(50, 50, 50), LineMode::Box);
    SetLabel(label, 10, 3, 40, 21, {"Arial", 9, true}, RGB(60, 60, 60), a.words.View1Captions[caption]);
    label->SetAlignment(platform::Alignment::Center);
    label->SetToolTipText(tip);
    cmd->SetVisible(true);
  };
  // Exit covers columns 10 to 70 and Menu starts at 70, so the two frames share one line instead
  // of showing a double one.
  face(CmdExit, lblCmdExit, 10, 61, 1, view1::text::TipExit);
  face(CmdMenu, lblCmdMenu, 70, 60, 2, view1::text::TipMenu);
}

// Phase 10: the menu base with the date bar and the month-range strip.
void frmCalendarSmall::LoadDateBar() {
  AppState& a = app();
  Place(PicMenuBase, 31, 360, 372, 70, RGB(220, 220, 220));
  Border3Dup(*PicMenuBase);
  // This base covers the place of the search and menu bars, so it stays hidden here.
  // LoadCompletion shows it for view modes above 0 and hides the search bar then.
  PicMenuBase->SetVisible(false);
  Place(PicMenuDate, 10, 9, 352, 22, RGB(220, 220, 220));
  PicMenuDate->SetVisible(true);
  Place(PicMenu2, 10, 37, 352, 23, RGB(220, 220, 220));
  PicMenu2->SetVisible(true);

  Place(PicYearSelect, 0, 0, 42, 22, RGB(195, 225, 250));
  Frame(*PicYearSelect, 41, 21);
  SetLabel(lblYearSelect, 7, 3, 40, 20, {"Arial", 10, true}, RGB(50, 50, 50), std::to_string(a.date.DisplayedYear));
  lblYearSelect->SetToolTipText(view1::text::TipCalendarYear);
  PicYearSelect->SetVisible(true);
  // Places one 22-pixel arrow. The painter is passed in, so the year and month arrows share this
  // code but keep their own faces. Each part of the bar begins on the last column of the one
  // before: the year box ends at 41, the arrows start at 41 and 62, the month box at 83. A new
  // width for one part shifts all those to its right.
  auto arrow = [&](PB* b, int left, Side side, void (*painter)(platform::Canvas&, Side), const char* tip) {
    Place(b, left, 0, 22, 22);
    painter(*b, side);
    b->SetToolTipText(tip);
    b->SetVisible(true);
  };
  arrow(PicYearBack, 41, Side::Back, YearHLoff, view1::text::TipPreviousYear);
  arrow(PicYearNext, 62, Side::Next, YearHLoff, view1::text::TipNextYear);
  Place(PicMonthSel, 83, 0, 39, 22, RGB(195, 245, 235));
  Frame(*PicMonthSel, 41, 21);
  SetLabel(lblMonthSel, 7, 4, 39, 20, {"Arial", 9, true}, RGB(70, 70, 70), "");
  lblMonthSel->SetToolTipText(view1::text::TipCalendarMonth);
  // SetLabel has just emptied the month caption, so it has to be filled after that call.
  SetMonthCaption();
  PicMonthSel->SetVisible(true);
  arrow(PicMonthBack, 121, Side::Back, MonthHLoff, view1::text::TipPreviousMonth);
  arrow(PicMonthNext, 142, Side::Next, MonthHLoff, view1::text::TipNextMonth);

  // Places a button with an icon in its middle: 7 + 29 + 7 makes the width of 43, and 4 + 14 + 4
  // the height of 22. Stretching fits a picture of another size into that space. The tip sits on
  // the icon, not on the rim around it.
  auto iconButton = [&](PB* b, platform::ImageControl* icon, int left, platform::Color back, const QImage& pic,
                        const char* tip) {
    Place(b, left, 0, 43, 22, back);
    Frame(*b, 42, 21);
    icon->Move(7, 4, 29, 14);
    icon->SetStretch(true);
    icon->SetPicture(pic);
    icon->SetToolTipText(tip);
    icon->SetVisible(true);
    b->SetVisible(true);
  };
  iconButton(PicCurrent, PicCalendar, 163, RGB(175, 225, 235), program_.pictures.View1Picture2,
             view1::text::TipCurrentDate);
  iconButton(PicButCalVert, PicCalVertIcon, 205, RGB(190, 225, 255), program_.pictures.View1Picture3,
             view1::text::TipVerticalCalendar);
  iconButton(PicAgendaBut, PicAgendaIcon, 247, RGB(195, 240, 245), program_.pictures.AgendaIconPicture,
             view1::text::TipAgenda);

  Place(PicM2, 289, 0, 36, 22);
  ViewSizeButtonHover = 0;
  PicBut(a, *PicM2, FaceOf(0, ViewSizeButtonDown));
  PicM2->SetToolTipText(view1::text::TipFullViewLoad);
  PicM2->SetVisible(true);

  Place(PicMonthBak, 93, 9, 269, 22, RGB(195, 245, 235));
  Frame(*PicMonthBak, 268, 21);
  PicMonthBak->SetVisible(false);
  // Cell n starts at 20 * n - 20, so month 1 is at 0 and month 12 at 220, ending just before the
  // exit button at 241. The frame's right edge falls at column 20, one past the cell, so the left
  // edge of the next cell serves as the dividing line.
  for (int n = 1; n <= 12; ++n) {
    PB& cell = PicMonthRange(n);
    Place(&cell, 20 * n - 20, 0, 20, 22, RGB(195, 245, 235));
    cell.SetDrawWidth(1);
    Frame(cell, 20, 21);
    cell.SetVisible(true);
    LB& l = lblMonthRange(n);
    // A single digit starts 7 pixels in and two digits 3 pixels in, which keeps both roughly
    // centred in the cell.
    SetLabel(&l, n > 9 ? 3 : 7, 3, 20, 20, {"Arial", 9, false}, 0, std::to_string(n));
  }
  Frame(*PicMonthBak, 268, 21);
  PicMonthBak->Line(241, 0, 241, 21, 0);
  Place(PicRangeExit, 241, 0, 28, 22);
  RangeExitOff(*PicRangeExit);
  PicRangeExit->SetToolTipText(view1::text::TipExitMonthRange);
  PicRangeExit->SetVisible(true);
  Place(PicDateExit, 324, 0, 27, 22);
  RangeExitOff(*PicDateExit);
  PicDateExit->SetToolTipText(view1::text::TipMainMenuPanel);
  PicDateExit->SetVisible(true);
}

// Phase 11: the long-term panel with its 24 month boxes.
void frmCalendarSmall::LoadLongTermPanel() {
  AppState& a = app();
  Place(PicLTBase, 31, 360, 372, 90, RGB(220, 220, 220));
  Border3Dup(*PicLTBase);
  PicLTBase->SetVisible(false);
  Place(PicLTBak, 10, 10, 351, 70, RGB(240, 240, 240));
  PB& g = *PicLTBak;
  // The grid is drawn from the real size, 351 by 70. The dividers stand at 25 * n + 50, so month 1
  // ends at 75 and month 12 at 350, which is the right edge of the frame.
  const int W = g.Width(), H = g.Height();
  g.Line(0, 0, W - 1, H - 1, 0, LineMode::Box);
  g.Line(0, 21, W - 1, 21, 0);
  g.Line(0, 45, W - 1, 45, 0);
  g.Line(50, 0, 50, H - 1, 0);
  for (int n = 1; n <= 12; ++n) g.Line(25 * n + 50, 0, 25 * n + 50, H - 1, 0);
  g.SetFont({"Arial", 10, false});
  g.SetForeColor(0);
  for (int n = 1; n <= 12; ++n) {
    // Column n begins at 25 * n + 25. One digit is set 10 pixels in and two digits 5 pixels in: 9
    // is printed at 260, 10 at 280.
    g.SetCurrentX(n <= 9 ? 25 * n + 35 : 25 * n + 30);
    g.SetCurrentY(3);
    g.Print(std::to_string(n));
  }
  SetLabel(lblLTYear, 7, 3, 40, 20, {"Arial", 10, false}, 0, std::to_string(a.date.DisplayedYear));
  lblLTYear->SetToolTipText(view1::text::TipLTYear);
  g.SetFont({"Arial", 9, false});
  g.Line(22, 33, 28, 33, 0);
  g.SetCurrentX(7);
  g.SetCurrentY(26);
  g.Print(view1::text::LTTransits);
  g.Line(22, 57, 28, 57, 0);
  g.SetCurrentX(7);
  g.SetCurrentY(50);
  g.Print(view1::text::LTProgressions);
  for (int n = 1; n <= 12; ++n) {
    for (int row = 0; row < 2; ++row) {
      // Row 0 fills PicLTTmonth and row 1 PicLTPmonth, both made as children of the grid, here
      // from box 1 on. The boxes stand at tops 21 and 45 and are 24 high, so the second row ends
      // on the grid's bottom line at 69. Their own right and bottom edges fall just outside, and
      // the next box or the grid line supplies them.
      PB& box = (row == 0 ? PicLTTmonth : PicLTPmonth).Load(n, PicLTBak);
      Place(&box, 25 * n + 25, row == 0 ? 21 : 45, 25, 24, RGB(255, 255, 255));
      box.Line(0, 0, 25, 24, 0, LineMode::Box);
      box.SetVisible(true);
    }
  }
  PicLTBak->SetVisible(true);
  IntroProgressStep(program_);
}

// Phases 12-13: the menu rows, the item search box between them.
void frmCalendarSmall::LoadMenuButtons() {
  AppState& a = app();
  const auto& cap = a.words.View1Captions;
  // The faces are painted normal: a held press is cleared first.
  a.buttons.ButtonPressed = 0;
  // One button of a menu row. A null tip means that the label gets no tip, and the caption is held
  // as a string because some come from View1Captions and others from the fixed texts.
  struct Btn {
    PB* face;
    LB* label;
    int left, top, w, h;
    std::string caption;
    const char* tip;
  };
  auto paint = [&](const Btn& b, int captionTop) {
    Place(b.face, b.left, b.top, b.w, b.h, RGB(255, 255, 255));
    b.label->SetCaption(b.caption);
    if (b.tip) b.label->SetToolTipText(b.tip);
    PaintMenuFace(b.face, b.label, captionTop, 0, 0);
    b.face->SetVisible(true);
  };
  // The buttons overlap by one pixel so that neighbours share a border: 0 + 63 is 63 and the next
  // starts at 62, and the last one ends at 299 + 52 = 351. A wider caption that needs a wider
  // button therefore moves every button after it.
  const Btn row2[] = {{CmdName, lblCmdName, 0, 0, 63, 23, cap[3], view1::text::TipName},
                      {CmdFile, lblCmdFile, 62, 0, 60, 23, view1::text::File, view1::text::TipFile},
                      {CmdBasic, lblCmdBasic, 121, 0, 60, 23, cap[4], view1::text::TipBasic},
                      {CmdHelp, lblCmdHelp, 180, 0, 53, 23, cap[5], view1::text::TipHelp},
                      {CmdOptions, lblCmdOptions, 232, 0, 68, 23, cap[6], view1::text::TipOptions},
                      {CmdExit2, lblCmdExit2, 299, 0, 52, 23, cap[7], view1::text::TipExit}};
  for (const Btn& b : row2) paint(b, 0);
  // The helper puts tips on labels only. CmdFile gets one of its own as well, for the part of the
  // face its label does not cover.
  CmdFile->SetToolTipText(view1::text::TipFileFace);
  Menu2Hover.fill(0);

  Place(PicMenu4, 262, 520, 141, 42, RGB(220, 220, 220));
  Border3Dup(*PicMenu4);
  PicMenu4->SetVisible(false);
  LoadSearchBox();
  lblSearch1->Move(0, 3, 121, 22);
  paint({PicSearch1, lblSearch1, 9, 9, 121, 22, cap[27], view1::text::TipSearch1}, 3);
  // View mode 1 always shows this panel and mode 0 only when MenuBarMode is 1; modes above 1 keep
  // it hidden. MenuBarMode is read here before LoadCompletion sets it back to 0.
  PicMenu4->SetVisible(a.prefs.ViewMode == 1 || (a.prefs.ViewMode == 0 && a.view1.MenuBarMode == 1));

  Place(PicMenu5, 262, 520, 372, 42, RGB(220, 220, 220));
  Border3Dup(*PicMenu5);
  PicMenu5->SetVisible(false);
  const Btn row5[] = {{CmdQuad, lblCmdQuad, 10, 9, 63, 22, cap[8], view1::text::TipQuad},
                      {CmdYear, lblCmdYear, 72, 9, 60, 22, cap[9], view1::text::TipYear},
                      {CmdSearch, lblCmdSearch, 131, 9, 112, 22, cap[27], view1::text::TipSearch},
                      {CmdCompare, lblCmdCompare, 242, 9, 119, 22, view1::text::Compare, nullptr}};
  for (const Btn& b : row5) paint(b, 3);
  paint({CmdCompareExit, lblCmdCompareExit, 270, 79, 90, 22, view1::text::Close, view1::text::TipCompareExit}, 3);
  Menu3Hover.fill(0);
  Menu4Hover.fill(0);
  CmdMore->SetVisible(false);
  a.buttons.ButtonPressed = 0;
}

// The item search box, hidden and empty.
void frmCalendarSmall::LoadSearchBox() {
  PicSearchBox->SetVisible(false);
  Place(PicSearchBox, 31, 360, 372, 202, RGB(220, 220, 220));
  Border3Dup(*PicSearchBox);
  PicSearchBox->SetFont({"Arial", 10, true});
  PicSearchBox->SetForeColor(RGB(80, 80, 80));
  PicSearchBox->SetCurrentX(9);
  PicSearchBox->SetCurrentY(5);
  PicSearchBox->Print(view1::text::SearchForItem);
  PicSearchBox->SetCurrentX(189);
  PicSearchBox->SetCurrentY(5);
  PicSearchBox->Print(view1::text::SearchHistory);
  CmboSearchItem->Move(10, 25, 170, 25);
  CmboSearchItem->SetFont({"Arial", 10, true});
  CmboSearchItem->SetForeColor(RGB(70, 70, 70));
  LstSearchItemHistory->Move(190, 25, 171, 140);
  LstSearchItemHistory->SetFont({"Arial", 9, true});
  LstSearchItemHistory->SetForeColor(RGB(70, 70, 70));
  LstSearchItems->Move(10, 58, 170, 155);
  LstSearchItems->SetFont({"Arial", 10, true});
  LstSearchItems->SetForeColor(RGB(70, 70, 70));
  struct B {
    PB* face;
    LB* label;
    int left, w;
    const char* caption;
  };
  // The three buttons stand in one row under the history list, which ends at 25 + 140 = 165, just
  // above their top of 166. With shared borders they run from 190 to 361, exactly the width of
  // that list.
  for (const B& b : {B{CmdSearchHistorySort, lblSearchHistorySort, 190, 57, view1::text::Sort},
                     B{CmdSearchItemCancel, lblSearchItemCancel, 246, 66, view1::text::Cancel},
                     B{CmdSearchItemOK, lblSearchItemOK, 311, 50, view1::text::OK}}) {
    Place(b.face, b.left, 166, b.w, 22);
    b.face->SetVisible(true);
    b.label->SetCaption(b.caption);
    PaintMenuFace(b.face, b.label, 3, 0, 0);
  }
}

// Phase 14: the minimise and close strip.
void frmCalendarSmall::LoadFormControl() {
  AppState& a = app();
  // The left edge depends on the view mode. The strip is 33 wide because its two buttons of 17
  // overlap by one: the second starts at 16.
  Place(PicFormControl, view1::FormControlLeft(a.prefs.ViewMode), 9, 33, 17, RGB(230, 230, 230));
  PicFormControl->SetDrawWidth(1);
  PicFormControl->SetVisible(false);
  for (int n = 1; n <= 2; ++n) {
    PB& b = PicFormControlBut(n);
    Place(&b, 16 * (n - 1), 0, 17, 17, RGB(235, 235, 235));
    PaintFormControlButton(n, RGB(235, 235, 235));
    b.SetToolTipText(n == 1 ? view1::text::TipMinimize : view1::text::TipEndProgram);
    b.SetVisible(true);
  }
}

// Phase 15: the hover legend and the blank panels.
void frmCalendarSmall::LoadLegendPanels() {
  struct P {
    PB* box;
    int left, top, w, h;
  };
  // These panels are placed and drawn once and kept hidden. PicEmptyBox4 ends at 92 + 358 = 450,
  // where PicEmptyBox3 begins, so together they fill the column of the side panels.
  for (const P& p : {P{PicTextItem, 31, 360, 372, 55}, P{PicEmptyBox1, 31, 360, 372, 112},
                     P{PicEmptyBox2, 31, 450, 372, 112}, P{PicEmptyBox3, 403, 450, 372, 112},
                     P{PicEmptyBox4, 403, 92, 372, 358}}) {
    Place(p.box, p.left, p.top, p.w, p.h, RGB(220, 220, 220));
    p.box->SetFont({"Arial", 8, true});
    p.box->SetForeColor(RGB(70, 70, 70));
    p.box->SetFillStyle(platform::FillStyle::Transparent);
    p.box->SetVisible(false);
    Border3Dup(*p.box);
  }
  const int lefts[3] = {10, 183, 559}, widths[3] = {154, 525, 200};
  LB* labels[3] = {lblTextItem1, lblTextItem2, lblTextItem3};
  for (int i = 0; i < 3; ++i) {
    labels[i]->Move(lefts[i], 6, widths[i], 21);
    labels[i]->SetBorder(false);
    labels[i]->SetFont({"Arial", 11, true});
    labels[i]->SetVisible(false);
  }
}

// Phase 16: buttons of the text panel, the agenda and the day list.
void frmCalendarSmall::LoadCentreButtons() {
  // One small button: its place, its kind and whether it starts visible.
  struct B {
    PB* box;
    int left, top;
    int kind;  // 0 close, 1 back, 2 next
    bool visible;
  };
  const B buttons[] = {{PicTextExit, 329, 226, 0, false},     {PicTextNext, 308, 226, 2, false},
                       {PicTextBack, 287, 226, 1, false},     {PicTextBackDay, 0, 226, 1, false},
                       {PicTextNextDay, 21, 226, 2, false},   {PicVertBackMonth, 0, 225, 1, false},
                       {PicVertNextMonth, 21, 225, 2, false}, {PicAgendaBack, 329, 184, 1, true},
                       {PicAgendaNext, 329, 205, 2, true},    {PicAgendaExit, 329, 226, 0, false},
                       {PicCalVertExit, 329, 225, 0, false}};
  for (const B& b : buttons) {
    Place(b.box, b.left, b.top, 22, 22);
    // A close face starts hidden whatever its row says; the visible entry counts only for arrows.
    // Kind 2 becomes arrow 1, next, and kind 1 becomes arrow 0, back.
    if (b.kind == 0) {
      PaintDrawnCloseFace(b.box);
      b.box->SetVisible(false);
    } else {
      b.box->SetVisible(b.visible);
      AgendaNavHover = 0;
      PaintNavArrow(b.box, b.kind == 2 ? 1 : 0);
    }
  }
  Place(PicCalDayRange, 0, 187, 330, 62, RGB(245, 245, 245));
  // The strip ends at 172 + 15 = 187, the top of PicCalDayRange, so the two sit one on the other.
  Place(PicAgendaMoon, 0, 172, 300, 15, RGB(245, 245, 245));
}

// Phase 17: the options menu frame.
void frmCalendarSmall::LoadOptionsMenu() {
  AppState& a = app();
  PB& m = *PicBackgdMenu;
  // Only the size is set; the menu keeps the left and top it already had.
  m.Move(m.Left(), m.Top(), 130, 160);
  m.SetBorderStyle(platform::BorderStyle::None);
  // The fill comes first because it would wipe the edges. White lines on the top and left and dark
  // ones on the bottom and right then make the menu look raised.
  m.Line(0, 0, 130, 160, Grey(220), LineMode::BoxFill);
  m.Line(0, 0, 129, 0, Grey(255));
  m.Line(0, 0, 0, 159, Grey(255));
  m.Line(0, 159, 129, 159, 0);
  m.Line(129, 0, 129, 160, 0);
  m.Line(1, 1, 128, 1, Grey(255));
  m.Line(1, 1, 1, 158, Grey(255));
  m.Line(1, 158, 128, 158, Grey(190));
  m.Line(128, 1, 128, 158, Grey(190));
  m.SetCurrentX(17);
  m.SetCurrentY(14);
  m.SetFont({"Arial", 10, true});
  m.SetForeColor(Grey(50));
  m.Print(a.words.View1Captions[16]);
  // Two frames one pixel apart, the dark one first and the light one over it, look like a groove
  // around the heading.
  m.Line(10, 10, 119, 35, Grey(120), LineMode::Box);
  m.Line(11, 11, 120, 36, Grey(255), LineMode::Box);
  for (int n = 1; n <= 5; ++n) {
    PB& b = PicBackgdMenuBut(n);
    // The current top of each button is handed back to it, so the spacing between the five comes
    // from the controls and only left edge and size are fixed here.
    Place(&b, 10, b.Top(), 110, 20, RGB(240, 240, 240));
    b.SetVisible(true);
    b.SetFillStyle(platform::FillStyle::Transparent);
    b.Line(0, 0, 109, 19, Grey(50), LineMode::Box);
    b.SetFont({"Arial", 9, true});
    b.SetForeColor(Grey(90));
  }
  PicBackgdMenuBut(2).SetToolTipText(view1::text::TipTexture);
  m.SetVisible(false);
}

// Phase 19: the Full view's side panels and the category selector.
void frmCalendarSmall::LoadSidePanels() {
  AppState& a = app();
  struct P {
    PB* box;
    int top, h;
  };
  // The three panels stack without gaps: 30 + 62 is 92, 92 + 358 is 450, and the last ends at 562.
  for (const P& p : {P{PicItemHeadBase, 30, 62}, P{picItemBase, 92, 358}, P{PicCatSelBase, 450, 112}}) {
    Place(p.box, 403, p.top, 365, p.h, Grey(220));
    Border3Dup(*p.box);
    p.box->SetVisible(false);
  }
  // With picItemBase now 365 wide, the bar goes to 335 and ends at 355, which is also the right
  // edge of ListItems, so it lies over the last 20 pixels of that list.
  PicScrollVertBar2->Move(picItemBase->Width() - 30, 10, 20, 338);
  Place(PicCategorySelect, 10, 10, 345, 91, RGB(240, 240, 240));
  PicCategorySelect->Line(0, 0, 344, 90, 0, LineMode::Box);
  PicCategorySelect->SetVisible(true);
  Place(PicCatSelHead, 1, 1, 343, 18);
  PicCatSelHead->SetToolTipText(view1::text::TipCatSelHead);
  PicCatSelHead->Line(0, 0, 344, 18, Grey(250), LineMode::BoxFill);
  SideHeadingGradients(*PicCatSelHead, 18);
  // The heading gets its line only in view modes above 1, and only if the plain heading is not
  // chosen.
  const bool underline = a.prefs.ViewMode > 1 && a.prefs.CatSelHeadPlain == 0;
  if (underline) PicCatSelHead->Line(0, 17, 343, 17, 0);
  SetLabel(lblCatSelHead, 1, 2, 343, 18, {"Verdana", 8, true}, Grey(90), view1::text::Categories);
  lblCatSelHead->SetAlignment(platform::Alignment::Center);
  lblCatSelHead->SetToolTipText(view1::text::TipCatSelHeadLabel);
  for (int n = 1; n <= 12; ++n) {
    PB& b = PicCatSel(n);
    b.Move(b.Left(), b.Top(), 116, 19);
    b.SetBorderStyle(platform::BorderStyle::None);
    b.SetVisible(false);
    LB& l = lblCatSel(n);
    // Button n takes combo entry n - 1, so LoadSearchBar must have filled the combo. With fewer
    // than 12 entries the remaining captions stay empty.
    SetLabel(&l, 0, 2, 116, 19, {"Arial", 8, true}, Grey(90), n - 1 < CmboCategory->ListCount() ? CmboCategory->List(n - 1) : "");
    l.SetAlignment(platform::Alignment::Center);
  }
  PicCatSelHead->SetVisible(true);
  a.view1.ItemCatComboOpen = 0;
  if (a.prefs.ViewMode > 1) {
    LayCategorySelectorButtons();
    // Drawn once more as the last step, so that nothing painted on the heading while the buttons
    // were laid out can cover it.
    if (underline) PicCatSelHead->Line(0, 17, 343, 17, 0);
  }
}

// Phase 20: the item lists and the item heading.
void frmCalendarSmall::LoadItemList() {
  AppState& a = app();
  ListItems->Move(10, 10, 345, 338);
  ListItems->SetVisible(true);
  ListItems->SetForeColor(Grey(80));
  ListItems->SetBackColor(RGB(230, 240, 240));
  ListItems->SetFont({"Arial", 10, true});
  ListItems->SetColumns(2);
  FillItemLists();

  Place(PicItemHead, 10, 10, 345, 41, Grey(245));
  SideHeadingGradients(*PicItemHead, 19);
  PicItemHead->SetVisible(true);
  SetLabel(lblItemBaseHead, 1, 3, 343, 20, {"Verdana", 8, true}, Grey(90), a.items.CurrentItemList);
  lblItemBaseHead->SetAlignment(platform::Alignment::Center);
  lblItemBaseHead->SetToolTipText(view1::text::TipItemBaseHead);
  // Its caption with the band, from the current item.
  SetLabel(lblItemBaseHead2, 1, 23, 343, 20, {"Verdana", 8, true}, Grey(90), "");
  lblItemBaseHead2->SetAlignment(platform::Alignment::Center);
  lblItemBaseHead2->SetToolTipText(view1::text::TipItemBaseHead2);
  // Comes after SetLabel, which would wipe the caption this call puts in.
  PaintItemClassPanel();
}

// Phase 21: completion, the first build and the side windows.
void frmCalendarSmall::LoadCompletion() {
  AppState& a = app();
  PicCalBak->SetAppearance(platform::Appearance::Flat);
  PicCal1->SetAppearance(platform::Appearance::Flat);
  a.view1.MenuBarMode = 0;
  a.view1.LastDetailRow = 0;
  a.items.ItemComboFlag = 0;
  a.places.View1Top = TopTwips();
  a.places.View1Left = LeftTwips();
  // Set ahead of Create_Calendar1, so that the first build already finds the request.
  a.view1.LongTermRedraw = 1;
  // Above mode 0 the menu base takes the spot of the search bar, so one is shown and the other
  // hidden, and the long-term panel, hidden since its own phase, appears as well.
  if (a.prefs.ViewMode > 0) {
    PicMenuBase->SetVisible(true);
    PicLTBase->SetVisible(true);
    PicSearchBar->SetVisible(false);
  }
  // Ends the program pointer that LoadWindowBasics set at the start of the load.
  ResetProgramPointer();
  // The build lays the window out again for its size, so every control must be placed by now. It
  // would also centre the window if keepLoadPlace_ were not set.
  Create_Calendar1({.layOutForSize = true});
  // The side windows, placed from where the build left view 1.
  ShowNamePictureWindow(a.prefs.NamePictureShown == 1);
  // The names list is opened only if it was shown before, while the picture window is called
  // either way and told whether to show.
  if (a.prefs.NamesListShown == 1) program_.windows.showNamesList(program_, true);
}

}  // namespace jyx
