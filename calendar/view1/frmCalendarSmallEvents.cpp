// Where every handler of view 1 is bound to its control and event, each
// once, and the screens the handlers reach through `hooks`. A handler is
// found by its name, Control_Event; a few serve a control and its twin (a
// label over its picture box) and are named after one of them.
#include "calendar/view1/frmCalendarSmall.h"
#include "calendar/view1/textscreens/Agenda.h"
#include "calendar/view1/textscreens/DayList.h"
#include "calendar/view1/textscreens/Legends.h"
#include "calendar/view1/textscreens/TextScreens.h"

namespace jyx {

using platform::HandlerOf;

// Binds the window's controls to its handlers through two forms. HandlerOf hands on all the
// arguments of the event, while a lambda is used where the handler takes fewer and the rest must
// be dropped. Both forms hold this window's pointer, so no control may raise an event after the
// window is gone. The controls are dereferenced here, so they have to exist before this runs.
// Changing a handler's parameters means changing its form here as well.
void frmCalendarSmall::WireEvents() {

  // ---- The window, its background and the header ----
  MouseMove = HandlerOf(this, &frmCalendarSmall::Form_MouseMove);
  Picture1->MouseMove = HandlerOf(this, &frmCalendarSmall::Picture1_MouseMove);
  Picture1->MouseDown = HandlerOf(this, &frmCalendarSmall::Picture1_MouseDown);
  // KeyCode is taken by reference because the event passes it that way, so the lambda's signature
  // must keep the ampersand. BuildFinish gives Picture1 the focus at the end of a build, which is
  // why keys pressed after a rebuild arrive at this handler and not at the control that asked for
  // the build.
  Picture1->KeyUp = [this](int& KeyCode, int Shift) { Picture1_KeyUp(KeyCode, Shift); };
  // Button, shift and position are all dropped here: the handler learns only that the pointer
  // moved over this panel. One that needs to know where the pointer is has to be bound with
  // HandlerOf or be given the values by the lambda.
  Picture2->MouseMove = [this](int, int, float, float) { Picture2_MouseMove(); };
  PicHeading->MouseMove = [this](int, int, float, float) { PicHeading_MouseMove(); };
  PicHeading2->MouseMove = [this](int, int, float, float) { PicHeading2_MouseMove(); };
  PicName->MouseMove = [this](int, int, float, float) { PicName_MouseMove(); };
  PicSpecific->MouseMove = [this](int, int, float, float) { PicSpecific_MouseMove(); };
  PicText->MouseMove = [this](int, int, float, float) { PicText_MouseMove(); };
  PicMisc->MouseMove = [this](int, int, float, float) { PicMisc_MouseMove(); };
  // PicTip is a control array, written with a dot and not an arrow. Its events carry the element's
  // index ahead of the usual four arguments, and here the index is the only one passed on.
  PicTip.MouseMove = [this](int i, int, int, float, float) { PicTip_MouseMove(i); };
  PicEmptyBox1->MouseMove = [this](int, int, float, float) { PicEmptyBox1_MouseMove(); };
  PicFormControl->MouseMove = [this](int, int, float, float) { PicFormControl_MouseMove(); };
  // The index says which picture of the strip is meant and b which mouse button. The move handler
  // gets b too, so it can tell a plain hover from a move with a button held. LayoutForSize leaves
  // the strip itself hidden, so these events need it to have been shown again first.
  PicFormControlBut.MouseMove = [this](int i, int b, int, float, float) { PicFormControlBut_MouseMove(i, b); };
  PicFormControlBut.MouseDown = [this](int i, int b, int, float, float) { PicFormControlBut_MouseDown(i, b); };
  PicFormControlBut.MouseUp = HandlerOf(this, &frmCalendarSmall::PicFormControlBut_MouseUp);

  // ---- Person pickers ----
  lblName->MouseMove = HandlerOf(this, &frmCalendarSmall::lblName_MouseMove);
  // The name label has no press handler, so a click on it takes effect on release. BuildStart
  // writes the current person's name into this same label at every build.
  lblName->MouseUp = HandlerOf(this, &frmCalendarSmall::lblName_MouseUp);
  PicRecentNames1->MouseMove = HandlerOf(this, &frmCalendarSmall::PicRecentNames1_MouseMove);
  PicRecentNames1->MouseDown = HandlerOf(this, &frmCalendarSmall::PicRecentNames1_MouseDown);
  PicRecentNames1->MouseUp = HandlerOf(this, &frmCalendarSmall::PicRecentNames1_MouseUp);
  LstNamesDB->MouseMove = HandlerOf(this, &frmCalendarSmall::LstNamesDB_MouseMove);
  // This list is wired for move and release only, whereas the recent names list below is wired for
  // the press as well. Work put on a press would therefore need a new binding here first.
  LstNamesDB->MouseUp = HandlerOf(this, &frmCalendarSmall::LstNamesDB_MouseUp);
  LstEditRecentNames->MouseDown = HandlerOf(this, &frmCalendarSmall::LstEditRecentNames_MouseDown);
  LstEditRecentNames->MouseMove = HandlerOf(this, &frmCalendarSmall::LstEditRecentNames_MouseMove);
  LstEditRecentNames->MouseUp = HandlerOf(this, &frmCalendarSmall::LstEditRecentNames_MouseUp);
  PicImageListShow->MouseMove = HandlerOf(this, &frmCalendarSmall::PicImageListShow_MouseMove);
  PicImageListShow->MouseUp = HandlerOf(this, &frmCalendarSmall::PicImageListShow_MouseUp);

  // ---- Item pickers ----
  lblSpecific->MouseMove = HandlerOf(this, &frmCalendarSmall::lblSpecific_MouseMove);
  lblSpecific->MouseUp = HandlerOf(this, &frmCalendarSmall::lblSpecific_MouseUp);
  PicRecentItems->MouseMove = HandlerOf(this, &frmCalendarSmall::PicRecentItems_MouseMove);
  PicRecentItems->MouseDown = HandlerOf(this, &frmCalendarSmall::PicRecentItems_MouseDown);
  PicRecentItems->MouseUp = HandlerOf(this, &frmCalendarSmall::PicRecentItems_MouseUp);
  LstItemsDB->MouseMove = HandlerOf(this, &frmCalendarSmall::LstItemsDB_MouseMove);
  LstItemsDB->MouseUp = HandlerOf(this, &frmCalendarSmall::LstItemsDB_MouseUp);
  LstEditRecentItems->MouseDown = HandlerOf(this, &frmCalendarSmall::LstEditRecentItems_MouseDown);
  LstEditRecentItems->MouseMove = HandlerOf(this, &frmCalendarSmall::LstEditRecentItems_MouseMove);
  LstEditRecentItems->MouseUp = HandlerOf(this, &frmCalendarSmall::LstEditRecentItems_MouseUp);
  ListItems->MouseMove = HandlerOf(this, &frmCalendarSmall::ListItems_MouseMove);
  ListItems->MouseUp = HandlerOf(this, &frmCalendarSmall::ListItems_MouseUp);
  PicItemHead->MouseMove = HandlerOf(this, &frmCalendarSmall::PicItemHead_MouseMove);
  lblItemBaseHead->MouseMove = HandlerOf(this, &frmCalendarSmall::lblItemBaseHead_MouseMove);
  // The second heading label shares the first one's move handler. No argument says which of the
  // two the pointer is over, so the handler has to treat them alike.
  lblItemBaseHead2->MouseMove = HandlerOf(this, &frmCalendarSmall::lblItemBaseHead_MouseMove);
  PicItemHeadBase->MouseMove = HandlerOf(this, &frmCalendarSmall::PicItemHeadBase_MouseMove);
  // The item panel and its heading panel answer a move in the same way. LayoutForSize also treats
  // them as a pair: it hides both unless ViewMode is 2 and shows both when it is.
  picItemBase->MouseMove = HandlerOf(this, &frmCalendarSmall::PicItemHeadBase_MouseMove);
  CmboItem->Click = [this] { CmboItem_Click(); };
  // The focus, the opening of the list and the choice are three separate events, and none brings
  // an argument. The handlers have to read the combo box itself. BuildFinish makes this box
  // visible only when MenuBarMode is 0.
  CmboItem->GotFocus = [this] { CmboItem_GotFocus(); };
  CmboItem->DropDown = [this] { CmboItem_DropDown(); };
  CmboItem->MouseMove = HandlerOf(this, &frmCalendarSmall::CmboItem_MouseMove);
  CmboCategory->Click = [this] { CmboCategory_Click(); };
  CmboCategory->DropDown = [this] { CmboCategory_DropDown(); };

  // ---- The search bar and the item search box ----
  PicSearchBar->MouseMove = HandlerOf(this, &frmCalendarSmall::PicSearchBar_MouseMove);
  PicItemCat->MouseMove = HandlerOf(this, &frmCalendarSmall::PicItemCat_MouseMove);
  PicItemCat->MouseDown = HandlerOf(this, &frmCalendarSmall::PicItemCat_MouseDown);
  PicItemCat->MouseUp = HandlerOf(this, &frmCalendarSmall::PicItemCat_MouseUp);
  // Unlike many label and picture pairs here, this label has its own three handlers. A change in
  // how PicItemCat reacts does not reach the label by itself, so both sets need looking at.
  lblItemCat->MouseMove = HandlerOf(this, &frmCalendarSmall::lblItemCat_MouseMove);
  lblItemCat->MouseDown = HandlerOf(this, &frmCalendarSmall::lblItemCat_MouseDown);
  lblItemCat->MouseUp = HandlerOf(this, &frmCalendarSmall::lblItemCat_MouseUp);
  PicCmboItemCat->MouseMove = HandlerOf(this, &frmCalendarSmall::PicCmboItemCat_MouseMove);
  // Typing and choosing are separate paths in the search box: a released key comes here with its
  // code and shift state, while picking an entry comes through Click without arguments.
  CmboSearchItem->KeyUp = [this](int& KeyCode, int Shift) { CmboSearchItem_KeyUp(KeyCode, Shift); };
  CmboSearchItem->Click = [this] { CmboSearchItem_Click(); };
  LstSearchItems->Click = [this] { LstSearchItems_Click(); };
  LstSearchItemHistory->Click = [this] { LstSearchItemHistory_Click(); };

  // ---- The category selector ----
  PicCatSel.MouseMove = HandlerOf(this, &frmCalendarSmall::PicCatSel_MouseMove);
  // The labels send their index to the pictures' handler, so both arrays must be numbered alike.
  // Label 3 has to belong to picture 3, or pointing at the words would act on another category.
  // The same holds for the press and release bindings that follow.
  lblCatSel.MouseMove = HandlerOf(this, &frmCalendarSmall::PicCatSel_MouseMove);
  PicCatSel.MouseDown = HandlerOf(this, &frmCalendarSmall::PicCatSel_MouseDown);
  lblCatSel.MouseDown = HandlerOf(this, &frmCalendarSmall::PicCatSel_MouseDown);
  PicCatSel.MouseUp = HandlerOf(this, &frmCalendarSmall::PicCatSel_MouseUp);
  lblCatSel.MouseUp = HandlerOf(this, &frmCalendarSmall::PicCatSel_MouseUp);
  PicCatSelBase->MouseMove = HandlerOf(this, &frmCalendarSmall::PicCatSelBase_MouseMove);
  lblCatSelHead->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCatSelHead_MouseMove);

  // ---- The menu bar, the menu base and the menu rows ----
  lblCmdMenu->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdMenu_MouseMove);
  CmdMenu->MouseMove = HandlerOf(this, &frmCalendarSmall::CmdMenu_MouseMove);
  lblCmdExit->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdExit_MouseMove);
  CmdExit->MouseMove = HandlerOf(this, &frmCalendarSmall::CmdExit_MouseMove);
  lblCmdMenu->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdMenu_MouseDown);
  CmdMenu->MouseDown = HandlerOf(this, &frmCalendarSmall::CmdMenu_MouseDown);
  lblCmdExit->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdExit_MouseDown);
  CmdExit->MouseDown = HandlerOf(this, &frmCalendarSmall::CmdExit_MouseDown);
  lblCmdMenu->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdMenu_MouseUp);
  // Only the release is shared with the label. Move and press have a handler for each control, but
  // the release runs the same code whichever of the two was hit. Its position may thus be measured
  // from either control, so the shared code should not read it as a place on the label. The exit
  // pair below is wired in the same way.
  CmdMenu->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdMenu_MouseUp);
  lblCmdExit->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdExit_MouseUp);
  CmdExit->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdExit_MouseUp);
  PicMenuBar->MouseMove = [this](int, int, float, float) { PicMenuBar_MouseMove(); };
  PicMenuBase->MouseMove = [this](int, int, float, float) { PicMenuBase_MouseMove(); };
  PicMenuDate->MouseMove = [this](int, int, float, float) { PicMenuDate_MouseMove(); };
  PicMenu2->MouseMove = [this](int, int, float, float) { PicMenu2_MouseMove(); };
  PicMenu5->MouseMove = [this](int, int, float, float) { PicMenu5_MouseMove(); };
  // The labels of the menu rows: menu panel 2's row, the mode buttons and
  // the search box's buttons.
  lblCmdName->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdName_MouseMove);
  lblCmdName->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdName_MouseDown);
  lblCmdName->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdName_MouseUp);
  lblCmdFile->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdFile_MouseMove);
  lblCmdFile->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdFile_MouseDown);
  lblCmdFile->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdFile_MouseUp);
  lblCmdBasic->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdBasic_MouseMove);
  lblCmdBasic->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdBasic_MouseDown);
  lblCmdBasic->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdBasic_MouseUp);
  lblCmdHelp->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdHelp_MouseMove);
  lblCmdHelp->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdHelp_MouseDown);
  lblCmdHelp->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdHelp_MouseUp);
  lblCmdOptions->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdOptions_MouseMove);
  lblCmdOptions->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdOptions_MouseDown);
  lblCmdOptions->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdOptions_MouseUp);
  lblCmdExit2->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdExit2_MouseMove);
  lblCmdExit2->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdExit2_MouseDown);
  lblCmdExit2->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdExit2_MouseUp);
  // While QuadViewOn is 1, BuildStart paints this button's pressed face and then sets
  // ButtonPressed back to 0. A face that looks pressed therefore does not mean that the shared
  // flag is set. The year button is treated in the same way under YearViewOn.
  lblCmdQuad->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdQuad_MouseMove);
  lblCmdQuad->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdQuad_MouseDown);
  lblCmdQuad->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdQuad_MouseUp);
  lblCmdYear->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdYear_MouseMove);
  lblCmdYear->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdYear_MouseDown);
  lblCmdYear->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdYear_MouseUp);
  lblCmdSearch->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdSearch_MouseMove);
  lblCmdSearch->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdSearch_MouseDown);
  lblCmdSearch->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdSearch_MouseUp);
  lblCmdCompare->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdCompare_MouseMove);
  lblCmdCompare->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdCompare_MouseDown);
  lblCmdCompare->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdCompare_MouseUp);
  lblSearch1->MouseMove = HandlerOf(this, &frmCalendarSmall::lblSearch1_MouseMove);
  lblSearch1->MouseDown = HandlerOf(this, &frmCalendarSmall::lblSearch1_MouseDown);
  lblSearch1->MouseUp = HandlerOf(this, &frmCalendarSmall::lblSearch1_MouseUp);
  lblSearchHistorySort->MouseMove = HandlerOf(this, &frmCalendarSmall::lblSearchHistorySort_MouseMove);
  lblSearchHistorySort->MouseDown = HandlerOf(this, &frmCalendarSmall::lblSearchHistorySort_MouseDown);
  lblSearchHistorySort->MouseUp = HandlerOf(this, &frmCalendarSmall::lblSearchHistorySort_MouseUp);
  lblSearchItemCancel->MouseMove = HandlerOf(this, &frmCalendarSmall::lblSearchItemCancel_MouseMove);
  lblSearchItemCancel->MouseDown = HandlerOf(this, &frmCalendarSmall::lblSearchItemCancel_MouseDown);
  lblSearchItemCancel->MouseUp = HandlerOf(this, &frmCalendarSmall::lblSearchItemCancel_MouseUp);
  lblSearchItemOK->MouseMove = HandlerOf(this, &frmCalendarSmall::lblSearchItemOK_MouseMove);
  lblSearchItemOK->MouseDown = HandlerOf(this, &frmCalendarSmall::lblSearchItemOK_MouseDown);
  lblSearchItemOK->MouseUp = HandlerOf(this, &frmCalendarSmall::lblSearchItemOK_MouseUp);
  // The options menu.
  PicBackgdMenu->MouseMove = [this](int, int, float, float) { PicBackgdMenu_MouseMove(); };
  // For move and press the menu entry's index is enough, so the mouse button and position are
  // dropped. The release handler gets the index together with all the other arguments.
  PicBackgdMenuBut.MouseMove = [this](int i, int, int, float, float) { PicBackgdMenuBut_MouseMove(i); };
  PicBackgdMenuBut.MouseDown = [this](int i, int, int, float, float) { PicBackgdMenuBut_MouseDown(i); };
  PicBackgdMenuBut.MouseUp = HandlerOf(this, &frmCalendarSmall::PicBackgdMenuBut_MouseUp);

  // ---- The date bar ----
  lblYearSelect->MouseMove = HandlerOf(this, &frmCalendarSmall::lblYearSelect_MouseMove);
  PicYearSelect->MouseMove = HandlerOf(this, &frmCalendarSmall::PicYearSelect_MouseMove);
  PicYearBack->MouseMove = HandlerOf(this, &frmCalendarSmall::PicYearBack_MouseMove);
  PicYearNext->MouseMove = HandlerOf(this, &frmCalendarSmall::PicYearNext_MouseMove);
  PicYearBack->MouseDown = HandlerOf(this, &frmCalendarSmall::PicYearBack_MouseDown);
  PicYearNext->MouseDown = HandlerOf(this, &frmCalendarSmall::PicYearNext_MouseDown);
  // The year's back and next pictures have separate handlers for move, press and release. No
  // argument tells the direction, so it lies in which function is called, and a swap of two names
  // here would compile and turn the years the wrong way.
  PicYearBack->MouseUp = HandlerOf(this, &frmCalendarSmall::PicYearBack_MouseUp);
  PicYearNext->MouseUp = HandlerOf(this, &frmCalendarSmall::PicYearNext_MouseUp);
  lblMonthSel->MouseMove = HandlerOf(this, &frmCalendarSmall::lblMonthSel_MouseMove);
  PicMonthSel->MouseMove = HandlerOf(this, &frmCalendarSmall::PicMonthSel_MouseMove);
  lblMonthSel->MouseDown = HandlerOf(this, &frmCalendarSmall::lblMonthSel_MouseDown);
  PicMonthSel->MouseDown = HandlerOf(this, &frmCalendarSmall::PicMonthSel_MouseDown);
  lblMonthSel->MouseUp = HandlerOf(this, &frmCalendarSmall::lblMonthSel_MouseUp);
  // The month picture and its label meet only here: the release on either runs the label's
  // handler, while move and press stay separate.
  PicMonthSel->MouseUp = HandlerOf(this, &frmCalendarSmall::lblMonthSel_MouseUp);
  PicMonthBack->MouseMove = HandlerOf(this, &frmCalendarSmall::PicMonthBack_MouseMove);
  PicMonthNext->MouseMove = HandlerOf(this, &frmCalendarSmall::PicMonthNext_MouseMove);
  PicMonthBack->MouseDown = HandlerOf(this, &frmCalendarSmall::PicMonthBack_MouseDown);
  PicMonthNext->MouseDown = HandlerOf(this, &frmCalendarSmall::PicMonthNext_MouseDown);
  PicMonthBack->MouseUp = HandlerOf(this, &frmCalendarSmall::PicMonthBack_MouseUp);
  PicMonthNext->MouseUp = HandlerOf(this, &frmCalendarSmall::PicMonthNext_MouseUp);
  PicCurrent->MouseMove = HandlerOf(this, &frmCalendarSmall::PicCurrent_MouseMove);
  PicCalendar->MouseMove = HandlerOf(this, &frmCalendarSmall::PicCalendar_MouseMove);
  PicCurrent->MouseDown = HandlerOf(this, &frmCalendarSmall::PicCurrent_MouseDown);
  // The press is the one event that PicCalendar shares with PicCurrent. Its move and release have
  // handlers of their own, so a change to the shared press handler affects both controls, but one
  // to PicCurrent's release does not touch PicCalendar.
  PicCalendar->MouseDown = HandlerOf(this, &frmCalendarSmall::PicCurrent_MouseDown);
  PicCurrent->MouseUp = HandlerOf(this, &frmCalendarSmall::PicCurrent_MouseUp);
  PicCalendar->MouseUp = HandlerOf(this, &frmCalendarSmall::PicCalendar_MouseUp);
  PicButCalVert->MouseMove = HandlerOf(this, &frmCalendarSmall::PicButCalVert_MouseMove);
  PicCalVertIcon->MouseMove = HandlerOf(this, &frmCalendarSmall::PicCalVertIcon_MouseMove);
  PicButCalVert->MouseDown = [this](int, int, float, float) { PicButCalVert_MouseDown(); };
  // The icon shares the button's press handler, which takes no arguments and so cannot tell the
  // two apart. The release keeps a handler for each.
  PicCalVertIcon->MouseDown = [this](int, int, float, float) { PicButCalVert_MouseDown(); };
  PicButCalVert->MouseUp = HandlerOf(this, &frmCalendarSmall::PicButCalVert_MouseUp);
  PicCalVertIcon->MouseUp = HandlerOf(this, &frmCalendarSmall::PicCalVertIcon_MouseUp);
  PicAgendaBut->MouseMove = HandlerOf(this, &frmCalendarSmall::PicAgendaBut_MouseMove);
  PicAgendaIcon->MouseMove = HandlerOf(this, &frmCalendarSmall::PicAgendaIcon_MouseMove);
  PicAgendaBut->MouseDown = HandlerOf(this, &frmCalendarSmall::PicAgendaBut_MouseDown);
  PicAgendaIcon->MouseDown = HandlerOf(this, &frmCalendarSmall::PicAgendaBut_MouseDown);
  PicAgendaBut->MouseUp = HandlerOf(this, &frmCalendarSmall::PicAgendaBut_MouseUp);
  // Here both press and release on the icon run the button's handlers, and only the move differs.
  // This is not the same split as for the day list button above, where the release is separate
  // too.
  PicAgendaIcon->MouseUp = HandlerOf(this, &frmCalendarSmall::PicAgendaBut_MouseUp);
  PicM2->MouseMove = HandlerOf(this, &frmCalendarSmall::PicM2_MouseMove);
  PicM2->MouseDown = HandlerOf(this, &frmCalendarSmall::PicM2_MouseDown);
  PicM2->MouseUp = HandlerOf(this, &frmCalendarSmall::PicM2_MouseUp);
  PicDateExit->MouseMove = [this](int, int, float, float) { PicDateExit_MouseMove(); };
  PicDateExit->MouseDown = [this](int, int, float, float) { PicDateExit_MouseDown(); };
  PicDateExit->MouseUp = HandlerOf(this, &frmCalendarSmall::PicDateExit_MouseUp);
  // The month strip.
  PicMonthBak->MouseMove = [this](int, int, float, float) { PicMonthBak_MouseMove(); };
  PicMonthRange.MouseMove = HandlerOf(this, &frmCalendarSmall::PicMonthRange_MouseMove);
  // A move over a month's label is passed on with button 0, so it counts as a hover even while a
  // button is held. With button 1 down over month 5, the picture gives the handler 5, 1 and the
  // label gives it 5, 0. The index, shift state and position go through unchanged.
  lblMonthRange.MouseMove = [this](int i, int, int s, float x, float y) { PicMonthRange_MouseMove(i, 0, s, x, y); };
  PicMonthRange.MouseDown = HandlerOf(this, &frmCalendarSmall::PicMonthRange_MouseDown);
  // Press and release on the label keep the real mouse button, unlike its move. The label's index
  // is used as the picture's, so the two arrays have to stay in step.
  lblMonthRange.MouseDown = HandlerOf(this, &frmCalendarSmall::PicMonthRange_MouseDown);
  PicMonthRange.MouseUp = HandlerOf(this, &frmCalendarSmall::PicMonthRange_MouseUp);
  lblMonthRange.MouseUp = HandlerOf(this, &frmCalendarSmall::PicMonthRange_MouseUp);
  PicRangeExit->MouseMove = [this](int, int, float, float) { PicRangeExit_MouseMove(); };
  PicRangeExit->MouseDown = [this](int, int, float, float) { PicRangeExit_MouseDown(); };
  PicRangeExit->MouseUp = HandlerOf(this, &frmCalendarSmall::PicRangeExit_MouseUp);

  // ---- The month grid and the centre ----
  PicCalBak->MouseMove = [this](int, int, float, float) { PicCalBak_MouseMove(); };
  PicCalBak->Click = [this] { PicCalBak_Click(); };
  PicCalCenter->MouseMove = [this](int, int, float, float) { PicCalCenter_MouseMove(); };
  // BuildFinish disables PicCal1 while the quad or year overview is open and enables the window
  // around it. The bindings can therefore stay in place for good: input is held back by the
  // enabled state, not by removing handlers.
  PicCal1->MouseMove = [this](int, int, float, float) { PicCal1_MouseMove(); };
  lblCalMonth->MouseMove = [this](int, int, float, float) { lblCalMonth_MouseMove(); };
  lblCalMonth->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCalMonth_MouseUp);
  // The index of a day box is the day of the month, because CalSetupDayBoxes puts box d at the
  // place of day d. Box 15 is the 15th in whatever column it falls, and in a 30-day month box 31
  // is hidden. A rebuild for another month moves the boxes and leaves these bindings as they are.
  PicDayBox.MouseMove = HandlerOf(this, &frmCalendarSmall::PicDayBox_MouseMove);
  PicDayBox.MouseDown = HandlerOf(this, &frmCalendarSmall::PicDayBox_MouseDown);
  PicDayBox.MouseUp = HandlerOf(this, &frmCalendarSmall::PicDayBox_MouseUp);
  // The text panel.
  PicCalText->MouseMove = HandlerOf(this, &frmCalendarSmall::PicCalText_MouseMove);
  lblCalText.MouseMove = HandlerOf(this, &frmCalendarSmall::lblCalText_MouseMove);
  // The hover legend hides itself under the pointer, wherever on it the
  // pointer comes: its words too, which a quick motion from a day onto the
  // date bar beneath may reach without crossing its margin.
  PicTextItem->MouseMove = [this](int, int, float, float) { PicTextItem_MouseMove(); };
  // The list names the same six labels that legendControls hands to the legend. A label added
  // there has to be added here too, or the legend would stay up while the pointer rests on it. The
  // lambda captures the window and not the loop's pointer, so nothing in it depends on the loop.
  for (platform::Label* l : {lblTextItem1, lblTextItem1b, lblTextItem2, lblTextItem2b, lblTextItem3, lblTextItem3b})
    l->MouseMove = [this](int, int, float, float) { PicTextItem_MouseMove(); };
  PicTextBack->MouseMove = HandlerOf(this, &frmCalendarSmall::PicTextBack_MouseMove);
  PicTextBack->MouseDown = HandlerOf(this, &frmCalendarSmall::PicTextBack_MouseDown);
  PicTextBack->MouseUp = HandlerOf(this, &frmCalendarSmall::PicTextBack_MouseUp);
  PicTextNext->MouseMove = HandlerOf(this, &frmCalendarSmall::PicTextNext_MouseMove);
  PicTextNext->MouseDown = HandlerOf(this, &frmCalendarSmall::PicTextNext_MouseDown);
  PicTextNext->MouseUp = HandlerOf(this, &frmCalendarSmall::PicTextNext_MouseUp);
  // The text panel has two pairs of arrows, this one and PicTextBack with PicTextNext above. They
  // share no handler, so hover, press and release are handled for each arrow on its own.
  PicTextBackDay->MouseMove = HandlerOf(this, &frmCalendarSmall::PicTextBackDay_MouseMove);
  PicTextBackDay->MouseDown = HandlerOf(this, &frmCalendarSmall::PicTextBackDay_MouseDown);
  PicTextBackDay->MouseUp = HandlerOf(this, &frmCalendarSmall::PicTextBackDay_MouseUp);
  PicTextNextDay->MouseMove = HandlerOf(this, &frmCalendarSmall::PicTextNextDay_MouseMove);
  PicTextNextDay->MouseDown = HandlerOf(this, &frmCalendarSmall::PicTextNextDay_MouseDown);
  PicTextNextDay->MouseUp = HandlerOf(this, &frmCalendarSmall::PicTextNextDay_MouseUp);
  PicTextExit->MouseMove = [this](int, int, float, float) { PicTextExit_MouseMove(); };
  PicTextExit->MouseDown = HandlerOf(this, &frmCalendarSmall::PicTextExit_MouseDown);
  PicTextExit->MouseUp = [this](int, int, float, float) { PicTextExit_MouseUp(); };
  // The agenda.
  PicCalAgenda->MouseMove = [this](int, int, float, float) { PicCalAgenda_MouseMove(); };
  // The moon picture passes its moves to the agenda panel's handler, so the pointer crossing it
  // counts as still being on the panel.
  PicAgendaMoon->MouseMove = [this](int, int, float, float) { PicCalAgenda_MouseMove(); };
  // The strip of days is one picture and not an array, so no index comes with its events. The
  // position is what can tell the days apart, and HandlerOf is needed here to keep it.
  PicCalDayRange->MouseMove = HandlerOf(this, &frmCalendarSmall::PicCalDayRange_MouseMove);
  PicCalDayRange->MouseDown = HandlerOf(this, &frmCalendarSmall::PicCalDayRange_MouseDown);
  TxtAgenda->MouseMove = [this](int, int, float, float) { TxtAgenda_MouseMove(); };
  // The event does not carry the new text, so the handler has to read it from TxtAgenda.
  TxtAgenda->Change = [this] { TxtAgenda_Change(); };
  PicAgendaBack->MouseMove = HandlerOf(this, &frmCalendarSmall::PicAgendaBack_MouseMove);
  PicAgendaNext->MouseMove = HandlerOf(this, &frmCalendarSmall::PicAgendaNext_MouseMove);
  PicAgendaBack->MouseDown = HandlerOf(this, &frmCalendarSmall::PicAgendaBack_MouseDown);
  PicAgendaNext->MouseDown = HandlerOf(this, &frmCalendarSmall::PicAgendaNext_MouseDown);
  PicAgendaBack->MouseUp = HandlerOf(this, &frmCalendarSmall::PicAgendaBack_MouseUp);
  PicAgendaNext->MouseUp = HandlerOf(this, &frmCalendarSmall::PicAgendaNext_MouseUp);
  PicAgendaExit->MouseMove = [this](int, int, float, float) { PicAgendaExit_MouseMove(); };
  PicAgendaExit->MouseDown = HandlerOf(this, &frmCalendarSmall::PicAgendaExit_MouseDown);
  PicAgendaExit->MouseUp = [this](int, int, float, float) { PicAgendaExit_MouseUp(); };
  // The vertical day list and its drawn scroll bar.
  PicCalVert2->MouseMove = HandlerOf(this, &frmCalendarSmall::PicCalVert2_MouseMove);
  PicCalVert2->MouseUp = HandlerOf(this, &frmCalendarSmall::PicCalVert2_MouseUp);
  // The month arrows of the day list are wired for the press alone, so they act as soon as the
  // button goes down and have no release step to wait for.
  PicVertBackMonth->MouseDown = HandlerOf(this, &frmCalendarSmall::PicVertBackMonth_MouseDown);
  PicVertNextMonth->MouseDown = HandlerOf(this, &frmCalendarSmall::PicVertNextMonth_MouseDown);
  PicCalVertScreen->MouseMove = [this](int, int, float, float) { PicCalVertScreen_MouseMove(); };
  PicCalVert->MouseMove = [this](int, int, float, float) { PicCalVert_MouseMove(); };
  lblCalVertMonth->MouseMove = [this](int, int, float, float) { lblCalVertMonth_MouseMove(); };
  PicCalVertExit->MouseMove = [this](int, int, float, float) { PicCalVertExit_MouseMove(); };
  PicCalVertExit->MouseDown = HandlerOf(this, &frmCalendarSmall::PicCalVertExit_MouseDown);
  PicCalVertExit->MouseUp = [this](int, int, float, float) { PicCalVertExit_MouseUp(); };
  PicScrollVertBar->MouseMove = [this](int, int, float, float) { PicScrollVertBar_MouseMove(); };
  PicScrollVertBar->MouseDown = HandlerOf(this, &frmCalendarSmall::PicScrollVertBar_MouseDown);
  // The scroll button's move and press get the button and position, which following a drag
  // requires, while the release below gets nothing. Anything the release needs must have been kept
  // by the earlier two.
  PicScrollBut->MouseMove = HandlerOf(this, &frmCalendarSmall::PicScrollBut_MouseMove);
  PicScrollBut->MouseDown = HandlerOf(this, &frmCalendarSmall::PicScrollBut_MouseDown);
  PicScrollBut->MouseUp = [this](int, int, float, float) { PicScrollBut_MouseUp(); };
  PicScrollUp->MouseMove = HandlerOf(this, &frmCalendarSmall::PicScrollUp_MouseMove);
  PicScrollDown->MouseMove = HandlerOf(this, &frmCalendarSmall::PicScrollDown_MouseMove);
  PicScrollUp->MouseDown = HandlerOf(this, &frmCalendarSmall::PicScrollUp_MouseDown);
  PicScrollDown->MouseDown = HandlerOf(this, &frmCalendarSmall::PicScrollDown_MouseDown);
  PicScrollUp->MouseUp = HandlerOf(this, &frmCalendarSmall::PicScrollUp_MouseUp);
  PicScrollDown->MouseUp = HandlerOf(this, &frmCalendarSmall::PicScrollDown_MouseUp);

  // ---- The long-term panel ----
  PicLTBase->MouseMove = [this](int, int, float, float) { PicLTBase_MouseMove(); };
  PicLTBak->MouseMove = HandlerOf(this, &frmCalendarSmall::PicLTBak_MouseMove);
  lblLTYear->MouseMove = [this](int, int, float, float) { lblLTYear_MouseMove(); };
  // The two rows of month boxes have separate handlers because they show different results:
  // RunLongTermPasses rates and draws twelve boxes for each row by its own pair of passes. The
  // index tells the box within a row, and the handler called tells the row.
  PicLTTmonth.MouseMove = HandlerOf(this, &frmCalendarSmall::PicLTTmonth_MouseMove);
  PicLTPmonth.MouseMove = HandlerOf(this, &frmCalendarSmall::PicLTPmonth_MouseMove);
  PicLTTmonth.MouseDown = HandlerOf(this, &frmCalendarSmall::PicLTTmonth_MouseDown);
  PicLTPmonth.MouseDown = HandlerOf(this, &frmCalendarSmall::PicLTPmonth_MouseDown);
  PicLTTmonth.MouseUp = HandlerOf(this, &frmCalendarSmall::PicLTTmonth_MouseUp);
  PicLTPmonth.MouseUp = HandlerOf(this, &frmCalendarSmall::PicLTPmonth_MouseUp);

  // ---- The overviews ----
  PicCalQuad->MouseMove = [this](int, int, float, float) { PicCalQuad_MouseMove(); };
  PicCalQuadMonth.MouseMove = HandlerOf(this, &frmCalendarSmall::PicCalQuadMonth_MouseMove);
  PicCalQuadMonth.MouseDown = HandlerOf(this, &frmCalendarSmall::PicCalQuadMonth_MouseDown);
  PicCalQuadMonth.MouseUp = HandlerOf(this, &frmCalendarSmall::PicCalQuadMonth_MouseUp);
  // With the quad overview open, BuildStart disables this date strip and BuildFinish enables it
  // again, so its arrows cannot ask for another month in the middle of a build.
  PicQuadDate->MouseMove = [this](int, int, float, float) { PicQuadDate_MouseMove(); };
  PicQuadDateBack->MouseMove = HandlerOf(this, &frmCalendarSmall::PicQuadDateBack_MouseMove);
  PicQuadDateNext->MouseMove = HandlerOf(this, &frmCalendarSmall::PicQuadDateNext_MouseMove);
  PicQuadDateBack->MouseDown = HandlerOf(this, &frmCalendarSmall::PicQuadDateBack_MouseDown);
  PicQuadDateNext->MouseDown = HandlerOf(this, &frmCalendarSmall::PicQuadDateNext_MouseDown);
  PicQuadDateBack->MouseUp = HandlerOf(this, &frmCalendarSmall::PicQuadDateBack_MouseUp);
  PicQuadDateNext->MouseUp = HandlerOf(this, &frmCalendarSmall::PicQuadDateNext_MouseUp);
  PicCalYear->MouseMove = [this](int, int, float, float) { PicCalYear_MouseMove(); };
  // The year overview is a single picture, whereas the quad overview above is an array with an
  // index for each month. Here the handler has only the position to work out what the pointer is
  // over.
  PicCalYearMonth->MouseMove = HandlerOf(this, &frmCalendarSmall::PicCalYearMonth_MouseMove);
  PicCalYearMonth->MouseUp = HandlerOf(this, &frmCalendarSmall::PicCalYearMonth_MouseUp);

  // ---- The comparison ----
  PicEmptyBox2->MouseMove = HandlerOf(this, &frmCalendarSmall::PicEmptyBox2_MouseMove);
  lblCmdCompareExit->MouseMove = HandlerOf(this, &frmCalendarSmall::lblCmdCompareExit_MouseMove);
  lblCmdCompareExit->MouseDown = HandlerOf(this, &frmCalendarSmall::lblCmdCompareExit_MouseDown);
  lblCmdCompareExit->MouseUp = HandlerOf(this, &frmCalendarSmall::lblCmdCompareExit_MouseUp);
}

// The window's own screens, legends and picker steps behind `hooks`.
void frmCalendarSmall::FillHooks() {
  // The hooks capture nothing and get the window as an argument, so they keep no pointer to it.
  // The set of controls is made anew for each call and ends with it: a legend function may keep
  // the control pointers found in it, but not the address of the set.
  hooks.PicTextItemFill = [](frmCalendarSmall& w, int c, int d) {
    auto l = w.legendControls();
    view1::PicTextItemFill(w.app(), l, c, d);
  };
  hooks.PicTextItemFillLTT = [](frmCalendarSmall& w, int c, int m) {
    auto l = w.legendControls();
    view1::PicTextItemFillLTT(w.app(), l, c, m);
  };
  hooks.PicTextItemFillLTP = [](frmCalendarSmall& w, int c, int m) {
    auto l = w.legendControls();
    view1::PicTextItemFillLTP(w.app(), l, c, m);
  };
  hooks.ShowCalTextDay = [](frmCalendarSmall& w) {
    auto t = w.textControls();
    // The agenda's mark is cleared before the screen is drawn, because the screen receives this
    // same centre state and would otherwise still find the agenda open. This is the only text hook
    // that does so, and the month and influences hooks leave the mark as they find it.
    w.app().centre.AgendaOpen = 0;
    view1::ShowCalTextDay(w.app(), w.app().centre, t);
  };
  hooks.ShowCalTextLTTMonth = [](frmCalendarSmall& w) {
    auto t = w.textControls();
    view1::ShowCalTextLTTMonth(w.app(), w.app().centre, t);
  };
  hooks.ShowCalTextLTPMonth = [](frmCalendarSmall& w) {
    auto t = w.textControls();
    view1::ShowCalTextLTPMonth(w.app(), w.app().centre, t);
  };
  hooks.ShowCalAgenda = [](frmCalendarSmall& w) {
    auto c = w.agendaControls();
    // The agenda screen gets the strip's drawing as a callback, since that pass needs the
    // ephemeris held by the window's program_, which is not among the arguments. The callback
    // refers to the window itself and not to the local set of controls, so it stays valid for as
    // long as the window does.
    view1::ShowCalAgenda(w.app(), w.app().centre, c, [&w] { w.DrawAgendaDayRange(); });
  };
  hooks.ShowCalTextDayInfluences = [](frmCalendarSmall& w) {
    auto t = w.textControls();
    view1::ShowCalTextDayInfluences(w.app(), w.app().centre, t);
  };
  hooks.ShowCalTextLTTInfluences = [](frmCalendarSmall& w) {
    auto t = w.textControls();
    view1::ShowCalTextLTTInfluences(w.app(), w.app().centre, t);
  };
  hooks.ShowCalTextLTPInfluences = [](frmCalendarSmall& w) {
    auto t = w.textControls();
    view1::ShowCalTextLTPInfluences(w.app(), w.app().centre, t);
  };
  // This hook and the next work on the same set of controls, but one calls the list's drawing and
  // the other the whole day list screen.
  hooks.DrawCalVertList = [](frmCalendarSmall& w) {
    auto c = w.dayListControls();
    view1::DrawCalVertList(w.app(), w.app().centre, c);
  };
  hooks.ShowCalVertScreen = [](frmCalendarSmall& w) {
    auto c = w.dayListControls();
    view1::ShowCalVertScreen(w.app(), w.app().centre, c);
  };
  // These last four only forward to the window's own methods. Being written inside a member
  // function, the lambdas may call members that other code cannot, so callers can go through the
  // hooks without those methods being made public.
  hooks.OpenSearchBox = [](frmCalendarSmall& w) { w.OpenSearchBox(); };
  hooks.CatSelClick = [](frmCalendarSmall& w, int n) { w.CatSelClick(n); };
  hooks.StartCompare = [](frmCalendarSmall& w) { w.StartCompare(); };
  hooks.EndCompare = [](frmCalendarSmall& w) { w.EndCompare(); };
}

// The controls each screen draws on.
view1::TextPanelControls frmCalendarSmall::textControls() {
  // The values are matched to the fields by position. Swapping two controls of the same type, such
  // as the back and next arrows, would compile and only show on the screen. lblCalText needs the
  // ampersand because it is an array object, while the others are already pointers. The set owns
  // none of them.
  return {PicCalText, lblCalMonth2, &lblCalText, PicTextBack, PicTextNext};
}
// The grid's outer panel and centre frame come first, so the agenda can work on the surroundings
// of its own panel too. The day range strip is included although its contents are painted by
// DrawAgendaDayRange through the callback.
view1::AgendaControls frmCalendarSmall::agendaControls() {
  return {PicCalBak, PicCalCenter, PicCalAgenda, lblCalMonth3, TxtAgenda, PicAgendaMoon, PicCalDayRange, PicAgendaExit};
}
// Begins with the same two centre panels as the agenda's set, since both screens take the place of
// the month grid. Again the order must follow the fields of DayListControls.
view1::DayListControls frmCalendarSmall::dayListControls() {
  return {PicCalBak, PicCalCenter, PicCalVertScreen, lblCalVertMonth,
          PicCalVert, PicCalVert2, PicScrollVertBar, PicCalVertExit};
}
view1::LegendControls frmCalendarSmall::legendControls() {
  // Besides the legend's panel and its six labels, the set holds lblCalMonth, the caption that
  // CalSetupHeading fills for the grid. A legend function can thus change text outside its own
  // panel, and a rebuild of the grid writes that caption anew.
  return {PicTextItem,  lblTextItem1,  lblTextItem1b, lblTextItem2, lblTextItem2b,
          lblTextItem3, lblTextItem3b, lblCalMonth};
}

// The agenda's strip of the month's days under the note, in the current
// item's category.
void frmCalendarSmall::DrawAgendaDayRange() {
  AppState& a = app();
  // The engine's category is shared by all the rating passes, so it is set right before this one,
  // as BuildDayBoxes and RunLongTermPasses do. Without it the strip could be rated in a category
  // left from other work.
  a.engine.RatingCategory = a.items.CurrentCategory;
  // This context is local to the call and is built after the category is set. It joins the
  // application's state, its engine and the program's ephemeris, and the builder's passContext_ is
  // not touched.
  PassContext ctx{a, a.engine, program_.ephemeris};
  // One pass serves both pictures, the strip of days and the moon beside the note, so they are
  // refreshed together.
  DrawCalDayRange(ctx, *PicCalDayRange, *PicAgendaMoon);
}

}  // namespace jyx
