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

namespace {
// An event bound to a handler that takes the event's own arguments.
using Handler = void (frmCalendarSmall::*)(int Button, int Shift, float X, float Y);
using ArrayHandler = void (frmCalendarSmall::*)(int Index, int Button, int Shift, float X, float Y);
template <class Event>
void wire(Event& event, frmCalendarSmall* w, Handler h) {
  event = [w, h](int b, int s, float x, float y) { (w->*h)(b, s, x, y); };
}
template <class Event>
void wire(Event& event, frmCalendarSmall* w, ArrayHandler h) {
  event = [w, h](int i, int b, int s, float x, float y) { (w->*h)(i, b, s, x, y); };
}
}  // namespace

void frmCalendarSmall::WireEvents() {

  // ---- The window, its background and the header ----
  MouseMove = [this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); };
  wire(Picture1->MouseMove, this, &frmCalendarSmall::Picture1_MouseMove);
  wire(Picture1->MouseDown, this, &frmCalendarSmall::Picture1_MouseDown);
  Picture1->KeyUp = [this](int& KeyCode, int Shift) { Picture1_KeyUp(KeyCode, Shift); };
  Picture2->MouseMove = [this](int, int, float, float) { Picture2_MouseMove(); };
  PicHeading->MouseMove = [this](int, int, float, float) { PicHeading_MouseMove(); };
  PicHeading2->MouseMove = [this](int, int, float, float) { PicHeading2_MouseMove(); };
  PicName->MouseMove = [this](int, int, float, float) { PicName_MouseMove(); };
  PicSpecific->MouseMove = [this](int, int, float, float) { PicSpecific_MouseMove(); };
  PicText->MouseMove = [this](int, int, float, float) { PicText_MouseMove(); };
  PicMisc->MouseMove = [this](int, int, float, float) { PicMisc_MouseMove(); };
  PicEmptyBox1->MouseMove = [this](int, int, float, float) { PicEmptyBox1_MouseMove(); };
  PicFormControl->MouseMove = [this](int, int, float, float) { PicFormControl_MouseMove(); };
  PicFormControlBut.MouseMove = [this](int i, int b, int, float, float) { PicFormControlBut_MouseMove(i, b); };
  PicFormControlBut.MouseDown = [this](int i, int b, int, float, float) { PicFormControlBut_MouseDown(i, b); };
  wire(PicFormControlBut.MouseUp, this, &frmCalendarSmall::PicFormControlBut_MouseUp);

  // ---- Person pickers ----
  wire(lblName->MouseMove, this, &frmCalendarSmall::lblName_MouseMove);
  wire(lblName->MouseUp, this, &frmCalendarSmall::lblName_MouseUp);
  wire(PicRecentNames1->MouseMove, this, &frmCalendarSmall::PicRecentNames1_MouseMove);
  wire(PicRecentNames1->MouseDown, this, &frmCalendarSmall::PicRecentNames1_MouseDown);
  wire(PicRecentNames1->MouseUp, this, &frmCalendarSmall::PicRecentNames1_MouseUp);
  wire(LstNamesDB->MouseMove, this, &frmCalendarSmall::LstNamesDB_MouseMove);
  wire(LstNamesDB->MouseUp, this, &frmCalendarSmall::LstNamesDB_MouseUp);
  wire(LstEditRecentNames->MouseDown, this, &frmCalendarSmall::LstEditRecentNames_MouseDown);
  wire(LstEditRecentNames->MouseMove, this, &frmCalendarSmall::LstEditRecentNames_MouseMove);
  wire(LstEditRecentNames->MouseUp, this, &frmCalendarSmall::LstEditRecentNames_MouseUp);
  wire(PicImageListShow->MouseMove, this, &frmCalendarSmall::PicImageListShow_MouseMove);
  wire(PicImageListShow->MouseUp, this, &frmCalendarSmall::PicImageListShow_MouseUp);

  // ---- Item pickers ----
  wire(lblSpecific->MouseMove, this, &frmCalendarSmall::lblSpecific_MouseMove);
  wire(lblSpecific->MouseUp, this, &frmCalendarSmall::lblSpecific_MouseUp);
  wire(PicRecentItems->MouseMove, this, &frmCalendarSmall::PicRecentItems_MouseMove);
  wire(PicRecentItems->MouseDown, this, &frmCalendarSmall::PicRecentItems_MouseDown);
  wire(PicRecentItems->MouseUp, this, &frmCalendarSmall::PicRecentItems_MouseUp);
  wire(LstItemsDB->MouseMove, this, &frmCalendarSmall::LstItemsDB_MouseMove);
  wire(LstItemsDB->MouseUp, this, &frmCalendarSmall::LstItemsDB_MouseUp);
  wire(LstEditRecentItems->MouseDown, this, &frmCalendarSmall::LstEditRecentItems_MouseDown);
  wire(LstEditRecentItems->MouseMove, this, &frmCalendarSmall::LstEditRecentItems_MouseMove);
  wire(LstEditRecentItems->MouseUp, this, &frmCalendarSmall::LstEditRecentItems_MouseUp);
  wire(ListItems->MouseMove, this, &frmCalendarSmall::ListItems_MouseMove);
  wire(ListItems->MouseUp, this, &frmCalendarSmall::ListItems_MouseUp);
  wire(PicItemHead->MouseMove, this, &frmCalendarSmall::PicItemHead_MouseMove);
  wire(lblItemBaseHead->MouseMove, this, &frmCalendarSmall::lblItemBaseHead_MouseMove);
  wire(lblItemBaseHead2->MouseMove, this, &frmCalendarSmall::lblItemBaseHead_MouseMove);
  wire(PicItemHeadBase->MouseMove, this, &frmCalendarSmall::PicItemHeadBase_MouseMove);
  wire(picItemBase->MouseMove, this, &frmCalendarSmall::PicItemHeadBase_MouseMove);
  CmboItem->Click = [this] { CmboItem_Click(); };
  CmboItem->GotFocus = [this] { CmboItem_GotFocus(); };
  CmboItem->DropDown = [this] { CmboItem_DropDown(); };
  CmboCategory->Click = [this] { CmboCategory_Click(); };
  CmboCategory->DropDown = [this] { CmboCategory_DropDown(); };

  // ---- The search bar and the item search box ----
  wire(PicSearchBar->MouseMove, this, &frmCalendarSmall::PicSearchBar_MouseMove);
  wire(PicItemCat->MouseMove, this, &frmCalendarSmall::PicItemCat_MouseMove);
  wire(PicItemCat->MouseDown, this, &frmCalendarSmall::PicItemCat_MouseDown);
  wire(PicItemCat->MouseUp, this, &frmCalendarSmall::PicItemCat_MouseUp);
  wire(lblItemCat->MouseMove, this, &frmCalendarSmall::lblItemCat_MouseMove);
  wire(lblItemCat->MouseDown, this, &frmCalendarSmall::lblItemCat_MouseDown);
  wire(lblItemCat->MouseUp, this, &frmCalendarSmall::lblItemCat_MouseUp);
  wire(PicCmboItemCat->MouseMove, this, &frmCalendarSmall::PicCmboItemCat_MouseMove);
  wire(PicSearchBox->MouseMove, this, &frmCalendarSmall::PicSearchBox_MouseMove);
  CmboSearchItem->KeyUp = [this](int& KeyCode, int Shift) { CmboSearchItem_KeyUp(KeyCode, Shift); };
  CmboSearchItem->Click = [this] { CmboSearchItem_Click(); };
  LstSearchItems->Click = [this] { LstSearchItems_Click(); };
  LstSearchItemHistory->Click = [this] { LstSearchItemHistory_Click(); };

  // ---- The category selector ----
  wire(PicCatSel.MouseMove, this, &frmCalendarSmall::PicCatSel_MouseMove);
  wire(lblCatSel.MouseMove, this, &frmCalendarSmall::PicCatSel_MouseMove);
  wire(PicCatSel.MouseDown, this, &frmCalendarSmall::PicCatSel_MouseDown);
  wire(lblCatSel.MouseDown, this, &frmCalendarSmall::PicCatSel_MouseDown);
  wire(PicCatSel.MouseUp, this, &frmCalendarSmall::PicCatSel_MouseUp);
  wire(lblCatSel.MouseUp, this, &frmCalendarSmall::PicCatSel_MouseUp);
  wire(PicCatSelBase->MouseMove, this, &frmCalendarSmall::PicCatSelBase_MouseMove);
  wire(lblCatSelHead->MouseMove, this, &frmCalendarSmall::lblCatSelHead_MouseMove);

  // ---- The menu bar, the menu base and the menu rows ----
  wire(lblCmdMenu->MouseMove, this, &frmCalendarSmall::lblCmdMenu_MouseMove);
  wire(CmdMenu->MouseMove, this, &frmCalendarSmall::CmdMenu_MouseMove);
  wire(lblCmdExit->MouseMove, this, &frmCalendarSmall::lblCmdExit_MouseMove);
  wire(CmdExit->MouseMove, this, &frmCalendarSmall::CmdExit_MouseMove);
  wire(lblCmdMenu->MouseDown, this, &frmCalendarSmall::lblCmdMenu_MouseDown);
  wire(CmdMenu->MouseDown, this, &frmCalendarSmall::CmdMenu_MouseDown);
  wire(lblCmdExit->MouseDown, this, &frmCalendarSmall::lblCmdExit_MouseDown);
  wire(CmdExit->MouseDown, this, &frmCalendarSmall::CmdExit_MouseDown);
  wire(lblCmdMenu->MouseUp, this, &frmCalendarSmall::lblCmdMenu_MouseUp);
  wire(CmdMenu->MouseUp, this, &frmCalendarSmall::lblCmdMenu_MouseUp);
  wire(lblCmdExit->MouseUp, this, &frmCalendarSmall::lblCmdExit_MouseUp);
  wire(CmdExit->MouseUp, this, &frmCalendarSmall::lblCmdExit_MouseUp);
  PicMenuBar->MouseMove = [this](int, int, float, float) { PicMenuBar_MouseMove(); };
  PicMenuBase->MouseMove = [this](int, int, float, float) { PicMenuBase_MouseMove(); };
  PicMenuDate->MouseMove = [this](int, int, float, float) { PicMenuDate_MouseMove(); };
  PicMenu2->MouseMove = [this](int, int, float, float) { PicMenu2_MouseMove(); };
  PicMenu4->MouseMove = [this](int, int, float, float) { PicMenu4_MouseMove(); };
  PicMenu5->MouseMove = [this](int, int, float, float) { PicMenu5_MouseMove(); };
  // The labels of the menu rows: menu panel 2's row, the mode buttons and
  // the search box's buttons.
  wire(lblCmdName->MouseMove, this, &frmCalendarSmall::lblCmdName_MouseMove);
  wire(lblCmdName->MouseDown, this, &frmCalendarSmall::lblCmdName_MouseDown);
  wire(lblCmdName->MouseUp, this, &frmCalendarSmall::lblCmdName_MouseUp);
  wire(lblCmdFile->MouseMove, this, &frmCalendarSmall::lblCmdFile_MouseMove);
  wire(lblCmdFile->MouseDown, this, &frmCalendarSmall::lblCmdFile_MouseDown);
  wire(lblCmdFile->MouseUp, this, &frmCalendarSmall::lblCmdFile_MouseUp);
  wire(lblCmdBasic->MouseMove, this, &frmCalendarSmall::lblCmdBasic_MouseMove);
  wire(lblCmdBasic->MouseDown, this, &frmCalendarSmall::lblCmdBasic_MouseDown);
  wire(lblCmdBasic->MouseUp, this, &frmCalendarSmall::lblCmdBasic_MouseUp);
  wire(lblCmdHelp->MouseMove, this, &frmCalendarSmall::lblCmdHelp_MouseMove);
  wire(lblCmdHelp->MouseDown, this, &frmCalendarSmall::lblCmdHelp_MouseDown);
  wire(lblCmdHelp->MouseUp, this, &frmCalendarSmall::lblCmdHelp_MouseUp);
  wire(lblCmdOptions->MouseMove, this, &frmCalendarSmall::lblCmdOptions_MouseMove);
  wire(lblCmdOptions->MouseDown, this, &frmCalendarSmall::lblCmdOptions_MouseDown);
  wire(lblCmdOptions->MouseUp, this, &frmCalendarSmall::lblCmdOptions_MouseUp);
  wire(lblCmdExit2->MouseMove, this, &frmCalendarSmall::lblCmdExit2_MouseMove);
  wire(lblCmdExit2->MouseDown, this, &frmCalendarSmall::lblCmdExit2_MouseDown);
  wire(lblCmdExit2->MouseUp, this, &frmCalendarSmall::lblCmdExit2_MouseUp);
  wire(lblCmdQuad->MouseMove, this, &frmCalendarSmall::lblCmdQuad_MouseMove);
  wire(lblCmdQuad->MouseDown, this, &frmCalendarSmall::lblCmdQuad_MouseDown);
  wire(lblCmdQuad->MouseUp, this, &frmCalendarSmall::lblCmdQuad_MouseUp);
  wire(lblCmdYear->MouseMove, this, &frmCalendarSmall::lblCmdYear_MouseMove);
  wire(lblCmdYear->MouseDown, this, &frmCalendarSmall::lblCmdYear_MouseDown);
  wire(lblCmdYear->MouseUp, this, &frmCalendarSmall::lblCmdYear_MouseUp);
  wire(lblCmdSearch->MouseMove, this, &frmCalendarSmall::lblCmdSearch_MouseMove);
  wire(lblCmdSearch->MouseDown, this, &frmCalendarSmall::lblCmdSearch_MouseDown);
  wire(lblCmdSearch->MouseUp, this, &frmCalendarSmall::lblCmdSearch_MouseUp);
  wire(lblCmdCompare->MouseMove, this, &frmCalendarSmall::lblCmdCompare_MouseMove);
  wire(lblCmdCompare->MouseDown, this, &frmCalendarSmall::lblCmdCompare_MouseDown);
  wire(lblCmdCompare->MouseUp, this, &frmCalendarSmall::lblCmdCompare_MouseUp);
  wire(lblSearch1->MouseMove, this, &frmCalendarSmall::lblSearch1_MouseMove);
  wire(lblSearch1->MouseDown, this, &frmCalendarSmall::lblSearch1_MouseDown);
  wire(lblSearch1->MouseUp, this, &frmCalendarSmall::lblSearch1_MouseUp);
  wire(lblSearchHistorySort->MouseMove, this, &frmCalendarSmall::lblSearchHistorySort_MouseMove);
  wire(lblSearchHistorySort->MouseDown, this, &frmCalendarSmall::lblSearchHistorySort_MouseDown);
  wire(lblSearchHistorySort->MouseUp, this, &frmCalendarSmall::lblSearchHistorySort_MouseUp);
  wire(lblSearchItemCancel->MouseMove, this, &frmCalendarSmall::lblSearchItemCancel_MouseMove);
  wire(lblSearchItemCancel->MouseDown, this, &frmCalendarSmall::lblSearchItemCancel_MouseDown);
  wire(lblSearchItemCancel->MouseUp, this, &frmCalendarSmall::lblSearchItemCancel_MouseUp);
  wire(lblSearchItemOK->MouseMove, this, &frmCalendarSmall::lblSearchItemOK_MouseMove);
  wire(lblSearchItemOK->MouseDown, this, &frmCalendarSmall::lblSearchItemOK_MouseDown);
  wire(lblSearchItemOK->MouseUp, this, &frmCalendarSmall::lblSearchItemOK_MouseUp);
  // The options menu.
  PicBackgdMenu->MouseMove = [this](int, int, float, float) { PicBackgdMenu_MouseMove(); };
  PicBackgdMenuBut.MouseMove = [this](int i, int, int, float, float) { PicBackgdMenuBut_MouseMove(i); };
  PicBackgdMenuBut.MouseDown = [this](int i, int, int, float, float) { PicBackgdMenuBut_MouseDown(i); };
  wire(PicBackgdMenuBut.MouseUp, this, &frmCalendarSmall::PicBackgdMenuBut_MouseUp);

  // ---- The date bar ----
  wire(lblYearSelect->MouseMove, this, &frmCalendarSmall::lblYearSelect_MouseMove);
  wire(PicYearSelect->MouseMove, this, &frmCalendarSmall::PicYearSelect_MouseMove);
  wire(PicYearBack->MouseMove, this, &frmCalendarSmall::PicYearBack_MouseMove);
  wire(PicYearNext->MouseMove, this, &frmCalendarSmall::PicYearNext_MouseMove);
  wire(PicYearBack->MouseDown, this, &frmCalendarSmall::PicYearBack_MouseDown);
  wire(PicYearNext->MouseDown, this, &frmCalendarSmall::PicYearNext_MouseDown);
  wire(PicYearBack->MouseUp, this, &frmCalendarSmall::PicYearBack_MouseUp);
  wire(PicYearNext->MouseUp, this, &frmCalendarSmall::PicYearNext_MouseUp);
  wire(lblMonthSel->MouseMove, this, &frmCalendarSmall::lblMonthSel_MouseMove);
  wire(PicMonthSel->MouseMove, this, &frmCalendarSmall::PicMonthSel_MouseMove);
  wire(lblMonthSel->MouseDown, this, &frmCalendarSmall::lblMonthSel_MouseDown);
  wire(PicMonthSel->MouseDown, this, &frmCalendarSmall::PicMonthSel_MouseDown);
  wire(lblMonthSel->MouseUp, this, &frmCalendarSmall::lblMonthSel_MouseUp);
  wire(PicMonthSel->MouseUp, this, &frmCalendarSmall::lblMonthSel_MouseUp);
  wire(PicMonthBack->MouseMove, this, &frmCalendarSmall::PicMonthBack_MouseMove);
  wire(PicMonthNext->MouseMove, this, &frmCalendarSmall::PicMonthNext_MouseMove);
  wire(PicMonthBack->MouseDown, this, &frmCalendarSmall::PicMonthBack_MouseDown);
  wire(PicMonthNext->MouseDown, this, &frmCalendarSmall::PicMonthNext_MouseDown);
  wire(PicMonthBack->MouseUp, this, &frmCalendarSmall::PicMonthBack_MouseUp);
  wire(PicMonthNext->MouseUp, this, &frmCalendarSmall::PicMonthNext_MouseUp);
  wire(PicCurrent->MouseMove, this, &frmCalendarSmall::PicCurrent_MouseMove);
  wire(PicCalendar->MouseMove, this, &frmCalendarSmall::PicCalendar_MouseMove);
  wire(PicCurrent->MouseDown, this, &frmCalendarSmall::PicCurrent_MouseDown);
  wire(PicCalendar->MouseDown, this, &frmCalendarSmall::PicCurrent_MouseDown);
  wire(PicCurrent->MouseUp, this, &frmCalendarSmall::PicCurrent_MouseUp);
  wire(PicCalendar->MouseUp, this, &frmCalendarSmall::PicCalendar_MouseUp);
  wire(PicButCalVert->MouseMove, this, &frmCalendarSmall::PicButCalVert_MouseMove);
  wire(PicCalVertIcon->MouseMove, this, &frmCalendarSmall::PicCalVertIcon_MouseMove);
  PicButCalVert->MouseDown = [this](int, int, float, float) { PicButCalVert_MouseDown(); };
  PicCalVertIcon->MouseDown = [this](int, int, float, float) { PicButCalVert_MouseDown(); };
  wire(PicButCalVert->MouseUp, this, &frmCalendarSmall::PicButCalVert_MouseUp);
  wire(PicCalVertIcon->MouseUp, this, &frmCalendarSmall::PicCalVertIcon_MouseUp);
  wire(PicAgendaBut->MouseMove, this, &frmCalendarSmall::PicAgendaBut_MouseMove);
  wire(PicAgendaIcon->MouseMove, this, &frmCalendarSmall::PicAgendaIcon_MouseMove);
  wire(PicAgendaBut->MouseDown, this, &frmCalendarSmall::PicAgendaBut_MouseDown);
  wire(PicAgendaIcon->MouseDown, this, &frmCalendarSmall::PicAgendaBut_MouseDown);
  wire(PicAgendaBut->MouseUp, this, &frmCalendarSmall::PicAgendaBut_MouseUp);
  wire(PicAgendaIcon->MouseUp, this, &frmCalendarSmall::PicAgendaBut_MouseUp);
  wire(PicM2->MouseMove, this, &frmCalendarSmall::PicM2_MouseMove);
  wire(PicM2->MouseDown, this, &frmCalendarSmall::PicM2_MouseDown);
  wire(PicM2->MouseUp, this, &frmCalendarSmall::PicM2_MouseUp);
  PicDateExit->MouseMove = [this](int, int, float, float) { PicDateExit_MouseMove(); };
  PicDateExit->MouseDown = [this](int, int, float, float) { PicDateExit_MouseDown(); };
  wire(PicDateExit->MouseUp, this, &frmCalendarSmall::PicDateExit_MouseUp);
  // The month strip.
  PicMonthBak->MouseMove = [this](int, int, float, float) { PicMonthBak_MouseMove(); };
  wire(PicMonthRange.MouseMove, this, &frmCalendarSmall::PicMonthRange_MouseMove);
  lblMonthRange.MouseMove = [this](int i, int, int s, float x, float y) { PicMonthRange_MouseMove(i, 0, s, x, y); };
  wire(PicMonthRange.MouseDown, this, &frmCalendarSmall::PicMonthRange_MouseDown);
  wire(lblMonthRange.MouseDown, this, &frmCalendarSmall::PicMonthRange_MouseDown);
  wire(PicMonthRange.MouseUp, this, &frmCalendarSmall::PicMonthRange_MouseUp);
  wire(lblMonthRange.MouseUp, this, &frmCalendarSmall::PicMonthRange_MouseUp);
  PicRangeExit->MouseMove = [this](int, int, float, float) { PicRangeExit_MouseMove(); };
  PicRangeExit->MouseDown = [this](int, int, float, float) { PicRangeExit_MouseDown(); };
  wire(PicRangeExit->MouseUp, this, &frmCalendarSmall::PicRangeExit_MouseUp);

  // ---- The month grid and the centre ----
  PicCalBak->MouseMove = [this](int, int, float, float) { PicCalBak_MouseMove(); };
  PicCalBak->Click = [this] { PicCalBak_Click(); };
  PicCalCenter->MouseMove = [this](int, int, float, float) { PicCalCenter_MouseMove(); };
  PicCal1->MouseMove = [this](int, int, float, float) { PicCal1_MouseMove(); };
  lblCalMonth->MouseMove = [this](int, int, float, float) { lblCalMonth_MouseMove(); };
  wire(lblCalMonth->MouseUp, this, &frmCalendarSmall::lblCalMonth_MouseUp);
  wire(PicDayBox.MouseMove, this, &frmCalendarSmall::PicDayBox_MouseMove);
  wire(PicDayBox.MouseDown, this, &frmCalendarSmall::PicDayBox_MouseDown);
  wire(PicDayBox.MouseUp, this, &frmCalendarSmall::PicDayBox_MouseUp);
  // The text panel.
  wire(PicCalText->MouseMove, this, &frmCalendarSmall::PicCalText_MouseMove);
  wire(lblCalText.MouseMove, this, &frmCalendarSmall::lblCalText_MouseMove);
  PicTextItem->MouseMove = [this](int, int, float, float) { PicTextItem_MouseMove(); };
  wire(PicTextBack->MouseMove, this, &frmCalendarSmall::PicTextBack_MouseMove);
  wire(PicTextBack->MouseDown, this, &frmCalendarSmall::PicTextBack_MouseDown);
  wire(PicTextBack->MouseUp, this, &frmCalendarSmall::PicTextBack_MouseUp);
  wire(PicTextNext->MouseMove, this, &frmCalendarSmall::PicTextNext_MouseMove);
  wire(PicTextNext->MouseDown, this, &frmCalendarSmall::PicTextNext_MouseDown);
  wire(PicTextNext->MouseUp, this, &frmCalendarSmall::PicTextNext_MouseUp);
  wire(PicTextBackDay->MouseMove, this, &frmCalendarSmall::PicTextBackDay_MouseMove);
  wire(PicTextBackDay->MouseDown, this, &frmCalendarSmall::PicTextBackDay_MouseDown);
  wire(PicTextBackDay->MouseUp, this, &frmCalendarSmall::PicTextBackDay_MouseUp);
  wire(PicTextNextDay->MouseMove, this, &frmCalendarSmall::PicTextNextDay_MouseMove);
  wire(PicTextNextDay->MouseDown, this, &frmCalendarSmall::PicTextNextDay_MouseDown);
  wire(PicTextNextDay->MouseUp, this, &frmCalendarSmall::PicTextNextDay_MouseUp);
  PicTextExit->MouseMove = [this](int, int, float, float) { PicTextExit_MouseMove(); };
  wire(PicTextExit->MouseDown, this, &frmCalendarSmall::PicTextExit_MouseDown);
  PicTextExit->MouseUp = [this](int, int, float, float) { PicTextExit_MouseUp(); };
  // The agenda.
  PicCalAgenda->MouseMove = [this](int, int, float, float) { PicCalAgenda_MouseMove(); };
  PicAgendaMoon->MouseMove = [this](int, int, float, float) { PicCalAgenda_MouseMove(); };
  wire(PicCalDayRange->MouseMove, this, &frmCalendarSmall::PicCalDayRange_MouseMove);
  wire(PicCalDayRange->MouseDown, this, &frmCalendarSmall::PicCalDayRange_MouseDown);
  TxtAgenda->MouseMove = [this](int, int, float, float) { TxtAgenda_MouseMove(); };
  TxtAgenda->Change = [this] { TxtAgenda_Change(); };
  wire(PicAgendaBack->MouseMove, this, &frmCalendarSmall::PicAgendaBack_MouseMove);
  wire(PicAgendaNext->MouseMove, this, &frmCalendarSmall::PicAgendaNext_MouseMove);
  wire(PicAgendaBack->MouseDown, this, &frmCalendarSmall::PicAgendaBack_MouseDown);
  wire(PicAgendaNext->MouseDown, this, &frmCalendarSmall::PicAgendaNext_MouseDown);
  wire(PicAgendaBack->MouseUp, this, &frmCalendarSmall::PicAgendaBack_MouseUp);
  wire(PicAgendaNext->MouseUp, this, &frmCalendarSmall::PicAgendaNext_MouseUp);
  PicAgendaExit->MouseMove = [this](int, int, float, float) { PicAgendaExit_MouseMove(); };
  wire(PicAgendaExit->MouseDown, this, &frmCalendarSmall::PicAgendaExit_MouseDown);
  PicAgendaExit->MouseUp = [this](int, int, float, float) { PicAgendaExit_MouseUp(); };
  // The vertical day list and its drawn scroll bar.
  wire(PicCalVert2->MouseMove, this, &frmCalendarSmall::PicCalVert2_MouseMove);
  wire(PicCalVert2->MouseUp, this, &frmCalendarSmall::PicCalVert2_MouseUp);
  wire(PicVertBackMonth->MouseDown, this, &frmCalendarSmall::PicVertBackMonth_MouseDown);
  wire(PicVertNextMonth->MouseDown, this, &frmCalendarSmall::PicVertNextMonth_MouseDown);
  PicCalVertScreen->MouseMove = [this](int, int, float, float) { PicCalVertScreen_MouseMove(); };
  PicCalVert->MouseMove = [this](int, int, float, float) { PicCalVert_MouseMove(); };
  lblCalVertMonth->MouseMove = [this](int, int, float, float) { lblCalVertMonth_MouseMove(); };
  PicCalVertExit->MouseMove = [this](int, int, float, float) { PicCalVertExit_MouseMove(); };
  wire(PicCalVertExit->MouseDown, this, &frmCalendarSmall::PicCalVertExit_MouseDown);
  PicCalVertExit->MouseUp = [this](int, int, float, float) { PicCalVertExit_MouseUp(); };
  PicScrollVertBar->MouseMove = [this](int, int, float, float) { PicScrollVertBar_MouseMove(); };
  wire(PicScrollVertBar->MouseDown, this, &frmCalendarSmall::PicScrollVertBar_MouseDown);
  wire(PicScrollBut->MouseMove, this, &frmCalendarSmall::PicScrollBut_MouseMove);
  wire(PicScrollBut->MouseDown, this, &frmCalendarSmall::PicScrollBut_MouseDown);
  PicScrollBut->MouseUp = [this](int, int, float, float) { PicScrollBut_MouseUp(); };
  wire(PicScrollUp->MouseMove, this, &frmCalendarSmall::PicScrollUp_MouseMove);
  wire(PicScrollDown->MouseMove, this, &frmCalendarSmall::PicScrollDown_MouseMove);
  wire(PicScrollUp->MouseDown, this, &frmCalendarSmall::PicScrollUp_MouseDown);
  wire(PicScrollDown->MouseDown, this, &frmCalendarSmall::PicScrollDown_MouseDown);
  wire(PicScrollUp->MouseUp, this, &frmCalendarSmall::PicScrollUp_MouseUp);
  wire(PicScrollDown->MouseUp, this, &frmCalendarSmall::PicScrollDown_MouseUp);

  // ---- The long-term panel ----
  PicLTBase->MouseMove = [this](int, int, float, float) { PicLTBase_MouseMove(); };
  wire(PicLTBak->MouseMove, this, &frmCalendarSmall::PicLTBak_MouseMove);
  lblLTYear->MouseMove = [this](int, int, float, float) { lblLTYear_MouseMove(); };
  wire(PicLTTmonth.MouseMove, this, &frmCalendarSmall::PicLTTmonth_MouseMove);
  wire(PicLTPmonth.MouseMove, this, &frmCalendarSmall::PicLTPmonth_MouseMove);
  wire(PicLTTmonth.MouseDown, this, &frmCalendarSmall::PicLTTmonth_MouseDown);
  wire(PicLTPmonth.MouseDown, this, &frmCalendarSmall::PicLTPmonth_MouseDown);
  wire(PicLTTmonth.MouseUp, this, &frmCalendarSmall::PicLTTmonth_MouseUp);
  wire(PicLTPmonth.MouseUp, this, &frmCalendarSmall::PicLTPmonth_MouseUp);

  // ---- The overviews ----
  PicCalQuad->MouseMove = [this](int, int, float, float) { PicCalQuad_MouseMove(); };
  wire(PicCalQuadMonth.MouseMove, this, &frmCalendarSmall::PicCalQuadMonth_MouseMove);
  wire(PicCalQuadMonth.MouseDown, this, &frmCalendarSmall::PicCalQuadMonth_MouseDown);
  wire(PicCalQuadMonth.MouseUp, this, &frmCalendarSmall::PicCalQuadMonth_MouseUp);
  PicQuadDate->MouseMove = [this](int, int, float, float) { PicQuadDate_MouseMove(); };
  wire(PicQuadDateBack->MouseMove, this, &frmCalendarSmall::PicQuadDateBack_MouseMove);
  wire(PicQuadDateNext->MouseMove, this, &frmCalendarSmall::PicQuadDateNext_MouseMove);
  wire(PicQuadDateBack->MouseDown, this, &frmCalendarSmall::PicQuadDateBack_MouseDown);
  wire(PicQuadDateNext->MouseDown, this, &frmCalendarSmall::PicQuadDateNext_MouseDown);
  wire(PicQuadDateBack->MouseUp, this, &frmCalendarSmall::PicQuadDateBack_MouseUp);
  wire(PicQuadDateNext->MouseUp, this, &frmCalendarSmall::PicQuadDateNext_MouseUp);
  PicCalYear->MouseMove = [this](int, int, float, float) { PicCalYear_MouseMove(); };
  wire(PicCalYearMonth->MouseMove, this, &frmCalendarSmall::PicCalYearMonth_MouseMove);
  wire(PicCalYearMonth->MouseUp, this, &frmCalendarSmall::PicCalYearMonth_MouseUp);

  // ---- The comparison ----
  wire(PicEmptyBox2->MouseMove, this, &frmCalendarSmall::PicEmptyBox2_MouseMove);
  wire(lblCmdCompareExit->MouseMove, this, &frmCalendarSmall::lblCmdCompareExit_MouseMove);
  wire(lblCmdCompareExit->MouseDown, this, &frmCalendarSmall::lblCmdCompareExit_MouseDown);
  wire(lblCmdCompareExit->MouseUp, this, &frmCalendarSmall::lblCmdCompareExit_MouseUp);
}

// The window's own screens, legends and picker steps behind `hooks`.
void frmCalendarSmall::FillHooks() {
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
  hooks.DrawCalVertList = [](frmCalendarSmall& w) {
    auto c = w.dayListControls();
    view1::DrawCalVertList(w.app(), w.app().centre, c);
  };
  hooks.ShowCalVertScreen = [](frmCalendarSmall& w) {
    auto c = w.dayListControls();
    view1::ShowCalVertScreen(w.app(), w.app().centre, c);
  };
  hooks.OpenSearchBox = [](frmCalendarSmall& w) { w.OpenSearchBox(); };
  hooks.CatSelClick = [](frmCalendarSmall& w, int n) { w.CatSelClick(n); };
  hooks.StartCompare = [](frmCalendarSmall& w) { w.StartCompare(); };
  hooks.EndCompare = [](frmCalendarSmall& w) { w.EndCompare(); };
}

// The controls each screen draws on.
view1::TextPanelControls frmCalendarSmall::textControls() {
  return {PicCalText, lblCalMonth2, &lblCalText, PicTextBack, PicTextNext};
}
view1::AgendaControls frmCalendarSmall::agendaControls() {
  return {PicCalBak, PicCalCenter, PicCalAgenda, lblCalMonth3, TxtAgenda, PicAgendaMoon, PicCalDayRange, PicAgendaExit};
}
view1::DayListControls frmCalendarSmall::dayListControls() {
  return {PicCalBak, PicCalCenter, PicCalVertScreen, lblCalVertMonth,
          PicCalVert, PicCalVert2, PicScrollVertBar, PicCalVertExit};
}
view1::LegendControls frmCalendarSmall::legendControls() {
  return {PicTextItem,  lblTextItem1,  lblTextItem1b, lblTextItem2, lblTextItem2b,
          lblTextItem3, lblTextItem3b, lblCalMonth};
}

// The agenda's strip of the month's days under the note, in the current
// item's category.
void frmCalendarSmall::DrawAgendaDayRange() {
  AppState& a = app();
  a.engine.RatingCategory = a.items.CurrentCategory;
  PassContext ctx{a, a.engine, program_.ephemeris};
  DrawCalDayRange(ctx, *PicCalDayRange, *PicAgendaMoon);
}

}  // namespace jyx
