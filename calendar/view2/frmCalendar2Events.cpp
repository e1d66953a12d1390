// The one place where view 2's controls are wired to their handlers: each
// control's event to the member named after the control and the event, each
// control once. The handlers live by theme in the other frmCalendar2*.cpp
// files (see README.md).
#include "calendar/view2/frmCalendar2.h"

namespace jyx {

using platform::HandlerOf;

// Assigns the handlers in eight groups, one per area of the window. Each assignment dereferences
// its control, so the controls must exist before this runs. The groups write to different event
// slots, so their order does not matter. Adding a second assignment for a slot that is already set
// would replace the first one, not add to it.
void frmCalendar2::wireEvents() {
  wireWindowFrame();
  wireMenuBar();
  wireDateSelector();
  wireOptions();
  wirePersonLists();
  wireGridFrame();
  wireInfoPanels();
  wireInspector();
}

// The form's own three events are plain members of this object and are set without a control.
// Picture1 is laid over the whole client area by LoadPhasePlacement, so it needs handlers of its
// own for the pointer and the keys.
void frmCalendar2::wireWindowFrame() {
  MouseDown = HandlerOf(this, &frmCalendar2::Form_MouseDown);
  MouseMove = HandlerOf(this, &frmCalendar2::Form_MouseMove);
  KeyDown = HandlerOf(this, &frmCalendar2::Form_KeyDown);
  Picture1->MouseMove = HandlerOf(this, &frmCalendar2::Picture1_MouseMove);
  // A press on Picture1 goes to the form's handler, not to one named after the picture, so a press
  // on the background and a press on the bare form act alike.
  Picture1->MouseDown = HandlerOf(this, &frmCalendar2::Form_MouseDown);
  // Picture1 reports the release of a key while the form reports the press. The F1 help of view 2
  // depends on this one, because Picture1_KeyUp is where F1 is passed on.
  Picture1->KeyUp = HandlerOf(this, &frmCalendar2::Picture1_KeyUp);
  Picture2->MouseMove = HandlerOf(this, &frmCalendar2::Picture2_MouseMove);
  Picture4->MouseMove = HandlerOf(this, &frmCalendar2::Picture4_MouseMove);
  Picture6->MouseMove = HandlerOf(this, &frmCalendar2::Picture6_MouseMove);
  PicTitle->MouseMove = HandlerOf(this, &frmCalendar2::PicTitle_MouseMove);
  lblSpecific->MouseMove = HandlerOf(this, &frmCalendar2::lblSpecific_MouseMove);
  PicFormControl->MouseMove = HandlerOf(this, &frmCalendar2::PicFormControl_MouseMove);
  // PicFormControlBut is a control array and takes its handler as a whole, hence the dot instead
  // of the arrow. LoadPhaseWindowButtons creates its two elements, 1 with the minimize hint and 2
  // with the end-program hint.
  PicFormControlBut.MouseDown = HandlerOf(this, &frmCalendar2::PicFormControlBut_MouseDown);
  PicFormControlBut.MouseMove = HandlerOf(this, &frmCalendar2::PicFormControlBut_MouseMove);
  PicFormControlBut.MouseUp = HandlerOf(this, &frmCalendar2::PicFormControlBut_MouseUp);
}

// The eight commands take press, move and release on their text labels; the button pictures behind
// them get nothing here. Back and Next stay wired in the long-term view, where LoadPhaseMenuBar
// only draws their text in grey, so whatever limits them there has to be decided in the handlers
// and not by the wiring.
void frmCalendar2::wireMenuBar() {
  lblCmdBack->MouseDown = HandlerOf(this, &frmCalendar2::lblCmdBack_MouseDown);
  lblCmdBack->MouseMove = HandlerOf(this, &frmCalendar2::lblCmdBack_MouseMove);
  lblCmdBack->MouseUp = HandlerOf(this, &frmCalendar2::lblCmdBack_MouseUp);
  lblCmdNext->MouseDown = HandlerOf(this, &frmCalendar2::lblCmdNext_MouseDown);
  lblCmdNext->MouseMove = HandlerOf(this, &frmCalendar2::lblCmdNext_MouseMove);
  lblCmdNext->MouseUp = HandlerOf(this, &frmCalendar2::lblCmdNext_MouseUp);
  lblCmdFile->MouseDown = HandlerOf(this, &frmCalendar2::lblCmdFile_MouseDown);
  lblCmdFile->MouseMove = HandlerOf(this, &frmCalendar2::lblCmdFile_MouseMove);
  lblCmdFile->MouseUp = HandlerOf(this, &frmCalendar2::lblCmdFile_MouseUp);
  lblCmdName->MouseDown = HandlerOf(this, &frmCalendar2::lblCmdName_MouseDown);
  lblCmdName->MouseMove = HandlerOf(this, &frmCalendar2::lblCmdName_MouseMove);
  lblCmdName->MouseUp = HandlerOf(this, &frmCalendar2::lblCmdName_MouseUp);
  lblCmdHelp->MouseDown = HandlerOf(this, &frmCalendar2::lblCmdHelp_MouseDown);
  lblCmdHelp->MouseMove = HandlerOf(this, &frmCalendar2::lblCmdHelp_MouseMove);
  lblCmdHelp->MouseUp = HandlerOf(this, &frmCalendar2::lblCmdHelp_MouseUp);
  lblCmdMain->MouseDown = HandlerOf(this, &frmCalendar2::lblCmdMain_MouseDown);
  lblCmdMain->MouseMove = HandlerOf(this, &frmCalendar2::lblCmdMain_MouseMove);
  lblCmdMain->MouseUp = HandlerOf(this, &frmCalendar2::lblCmdMain_MouseUp);
  lblCmdAstro->MouseDown = HandlerOf(this, &frmCalendar2::lblCmdAstro_MouseDown);
  lblCmdAstro->MouseMove = HandlerOf(this, &frmCalendar2::lblCmdAstro_MouseMove);
  lblCmdAstro->MouseUp = HandlerOf(this, &frmCalendar2::lblCmdAstro_MouseUp);
  lblCmdQuit->MouseDown = HandlerOf(this, &frmCalendar2::lblCmdQuit_MouseDown);
  lblCmdQuit->MouseMove = HandlerOf(this, &frmCalendar2::lblCmdQuit_MouseMove);
  lblCmdQuit->MouseUp = HandlerOf(this, &frmCalendar2::lblCmdQuit_MouseUp);
}

// The controls that act on a click have press and release wired, while PicYear and PicYearRange2
// report the pointer only. PicYear lies behind lblYear, which takes the clicks on the year.
// PicYearRangeBut is the reverse case: it has press and release but no move handler.
void frmCalendar2::wireDateSelector() {
  lblYear->MouseDown = HandlerOf(this, &frmCalendar2::lblYear_MouseDown);
  lblYear->MouseMove = HandlerOf(this, &frmCalendar2::lblYear_MouseMove);
  lblYear->MouseUp = HandlerOf(this, &frmCalendar2::lblYear_MouseUp);
  PicYear->MouseMove = HandlerOf(this, &frmCalendar2::PicYear_MouseMove);
  // PicCalendar is the small picture with the current-date hint. It takes the clicks itself, and
  // the PicCurrent field around it has no handler in this group.
  PicCalendar->MouseDown = HandlerOf(this, &frmCalendar2::PicCalendar_MouseDown);
  PicCalendar->MouseMove = HandlerOf(this, &frmCalendar2::PicCalendar_MouseMove);
  PicCalendar->MouseUp = HandlerOf(this, &frmCalendar2::PicCalendar_MouseUp);
  PicMonthSelect->MouseDown = HandlerOf(this, &frmCalendar2::PicMonthSelect_MouseDown);
  PicMonthSelect->MouseMove = HandlerOf(this, &frmCalendar2::PicMonthSelect_MouseMove);
  PicMonthSelect->MouseUp = HandlerOf(this, &frmCalendar2::PicMonthSelect_MouseUp);
  PicYearBack->MouseDown = HandlerOf(this, &frmCalendar2::PicYearBack_MouseDown);
  PicYearBack->MouseMove = HandlerOf(this, &frmCalendar2::PicYearBack_MouseMove);
  PicYearBack->MouseUp = HandlerOf(this, &frmCalendar2::PicYearBack_MouseUp);
  PicYearNext->MouseDown = HandlerOf(this, &frmCalendar2::PicYearNext_MouseDown);
  PicYearNext->MouseMove = HandlerOf(this, &frmCalendar2::PicYearNext_MouseMove);
  PicYearNext->MouseUp = HandlerOf(this, &frmCalendar2::PicYearNext_MouseUp);
  PicYearRange2->MouseMove = HandlerOf(this, &frmCalendar2::PicYearRange2_MouseMove);
  PicYearRangeBut->MouseDown = HandlerOf(this, &frmCalendar2::PicYearRangeBut_MouseDown);
  PicYearRangeBut->MouseUp = HandlerOf(this, &frmCalendar2::PicYearRangeBut_MouseUp);
}

// Every option button gets the same three handlers, including those the current view hides.
// PicButtonWheel and PicButtonCopy share one place, and the load shows one or the other by
// AstroViewOn, so both must be wired in advance for a later switch of view.
void frmCalendar2::wireOptions() {
  Pic2MoonAsp->MouseDown = HandlerOf(this, &frmCalendar2::Pic2MoonAsp_MouseDown);
  Pic2MoonAsp->MouseMove = HandlerOf(this, &frmCalendar2::Pic2MoonAsp_MouseMove);
  Pic2MoonAsp->MouseUp = HandlerOf(this, &frmCalendar2::Pic2MoonAsp_MouseUp);
  Pic2PlusAsp->MouseDown = HandlerOf(this, &frmCalendar2::Pic2PlusAsp_MouseDown);
  Pic2PlusAsp->MouseMove = HandlerOf(this, &frmCalendar2::Pic2PlusAsp_MouseMove);
  Pic2PlusAsp->MouseUp = HandlerOf(this, &frmCalendar2::Pic2PlusAsp_MouseUp);
  PicLTTbutton->MouseDown = HandlerOf(this, &frmCalendar2::PicLTTbutton_MouseDown);
  PicLTTbutton->MouseMove = HandlerOf(this, &frmCalendar2::PicLTTbutton_MouseMove);
  PicLTTbutton->MouseUp = HandlerOf(this, &frmCalendar2::PicLTTbutton_MouseUp);
  PicButtonWheel->MouseDown = HandlerOf(this, &frmCalendar2::PicButtonWheel_MouseDown);
  PicButtonWheel->MouseMove = HandlerOf(this, &frmCalendar2::PicButtonWheel_MouseMove);
  PicButtonWheel->MouseUp = HandlerOf(this, &frmCalendar2::PicButtonWheel_MouseUp);
  PicZodiacStyle->MouseDown = HandlerOf(this, &frmCalendar2::PicZodiacStyle_MouseDown);
  PicZodiacStyle->MouseMove = HandlerOf(this, &frmCalendar2::PicZodiacStyle_MouseMove);
  PicZodiacStyle->MouseUp = HandlerOf(this, &frmCalendar2::PicZodiacStyle_MouseUp);
  PicPlanetStyle->MouseDown = HandlerOf(this, &frmCalendar2::PicPlanetStyle_MouseDown);
  PicPlanetStyle->MouseMove = HandlerOf(this, &frmCalendar2::PicPlanetStyle_MouseMove);
  PicPlanetStyle->MouseUp = HandlerOf(this, &frmCalendar2::PicPlanetStyle_MouseUp);
  PicAspectStyle->MouseDown = HandlerOf(this, &frmCalendar2::PicAspectStyle_MouseDown);
  PicAspectStyle->MouseMove = HandlerOf(this, &frmCalendar2::PicAspectStyle_MouseMove);
  PicAspectStyle->MouseUp = HandlerOf(this, &frmCalendar2::PicAspectStyle_MouseUp);
  PicActive->MouseDown = HandlerOf(this, &frmCalendar2::PicActive_MouseDown);
  PicActive->MouseMove = HandlerOf(this, &frmCalendar2::PicActive_MouseMove);
  PicActive->MouseUp = HandlerOf(this, &frmCalendar2::PicActive_MouseUp);
  PicButtonCopy->MouseDown = HandlerOf(this, &frmCalendar2::PicButtonCopy_MouseDown);
  PicButtonCopy->MouseMove = HandlerOf(this, &frmCalendar2::PicButtonCopy_MouseMove);
  PicButtonCopy->MouseUp = HandlerOf(this, &frmCalendar2::PicButtonCopy_MouseUp);
  // The Copy button is the one option with a key handler. It answers F1 on the press, through
  // PicButtonCopy_KeyDown, whereas Picture1 answers it on the release.
  PicButtonCopy->KeyDown = HandlerOf(this, &frmCalendar2::PicButtonCopy_KeyDown);
  // The mini wheel acts on the release of the button and has no press handler. The large wheel
  // PicWheelAV1 below has the move handler alone.
  ImgMiniWheel->MouseUp = HandlerOf(this, &frmCalendar2::ImgMiniWheel_MouseUp);
  ImgMiniWheel->MouseMove = HandlerOf(this, &frmCalendar2::ImgMiniWheel_MouseMove);
  PicWheelAV1->MouseMove = HandlerOf(this, &frmCalendar2::PicWheelAV1_MouseMove);
}

// The name label and the two lists that can open from it are wired together. The label and
// LstNamesDB act on the release alone. PicRecentNames1 and LstEditRecentNames also see the press,
// and LstEditRecentNames sees keys.
void frmCalendar2::wirePersonLists() {
  lblName->MouseMove = HandlerOf(this, &frmCalendar2::lblName_MouseMove);
  lblName->MouseUp = HandlerOf(this, &frmCalendar2::lblName_MouseUp);
  PicRecentNames1->MouseMove = HandlerOf(this, &frmCalendar2::PicRecentNames1_MouseMove);
  PicRecentNames1->MouseDown = HandlerOf(this, &frmCalendar2::PicRecentNames1_MouseDown);
  PicRecentNames1->MouseUp = HandlerOf(this, &frmCalendar2::PicRecentNames1_MouseUp);
  LstNamesDB->MouseMove = HandlerOf(this, &frmCalendar2::LstNamesDB_MouseMove);
  LstNamesDB->MouseUp = HandlerOf(this, &frmCalendar2::LstNamesDB_MouseUp);
  LstEditRecentNames->MouseDown = HandlerOf(this, &frmCalendar2::LstEditRecentNames_MouseDown);
  LstEditRecentNames->MouseMove = HandlerOf(this, &frmCalendar2::LstEditRecentNames_MouseMove);
  LstEditRecentNames->MouseUp = HandlerOf(this, &frmCalendar2::LstEditRecentNames_MouseUp);
  LstEditRecentNames->KeyDown = HandlerOf(this, &frmCalendar2::LstEditRecentNames_KeyDown);
  PicImageListShow->MouseMove = HandlerOf(this, &frmCalendar2::PicImageListShow_MouseMove);
  PicImageListShow->MouseUp = HandlerOf(this, &frmCalendar2::PicImageListShow_MouseUp);
}

// The grid's frame reacts to the pointer only, so all of these are move handlers, most of them in
// the hover code. PicMoonHead and PicHead2 occupy the same rectangle and are both wired, since the
// view decides which of them is visible.
void frmCalendar2::wireGridFrame() {
  PicCalMonth2->MouseMove = HandlerOf(this, &frmCalendar2::PicCalMonth2_MouseMove);
  // The caption label gets the handler of the box it belongs to. Without this the housekeeping
  // would stop as soon as the pointer passed from the box onto its text.
  CalMonth2->MouseMove = HandlerOf(this, &frmCalendar2::PicCalMonth2_MouseMove);
  PicCategoryHead->MouseMove = HandlerOf(this, &frmCalendar2::PicCategoryHead_MouseMove);
  lblMultiCategoryHead->MouseMove = HandlerOf(this, &frmCalendar2::lblMultiCategoryHead_MouseMove);
  PicMoonHead->MouseMove = HandlerOf(this, &frmCalendar2::PicMoonHead_MouseMove);
  lblMoon1->MouseMove = HandlerOf(this, &frmCalendar2::lblMoon1_MouseMove);
  lblMoon2->MouseMove = HandlerOf(this, &frmCalendar2::lblMoon2_MouseMove);
  PicHead2->MouseMove = HandlerOf(this, &frmCalendar2::PicHead2_MouseMove);
  PicMultiBak->MouseMove = HandlerOf(this, &frmCalendar2::PicMultiBak_MouseMove);
  // The handler of a control array receives the element number as its first argument, so one
  // assignment serves all ten category rows.
  lblMultiCategory.MouseMove = HandlerOf(this, &frmCalendar2::lblMultiCategory_MouseMove);
  // The gradient rows share the labels' handler because a label does not fill its row. It starts
  // at x = 7 and is 170 wide in a row of 182, so the strips at 0 to 7 and 177 to 182 belong to the
  // row itself. Both arrays are numbered 1 to 10 alike, so Index means the same category in
  // either.
  PictureMulti.MouseMove = HandlerOf(this, &frmCalendar2::lblMultiCategory_MouseMove);
  PlanetBox.MouseMove = HandlerOf(this, &frmCalendar2::PlanetBox_MouseMove);
  SymbolBak->MouseMove = HandlerOf(this, &frmCalendar2::SymbolBak_MouseMove);
  SymbolPic2.MouseMove = HandlerOf(this, &frmCalendar2::SymbolPic2_MouseMove);
  PicVerticalPlanets->MouseMove = HandlerOf(this, &frmCalendar2::PicVerticalPlanets_MouseMove);
  PicCalEnd->MouseMove = HandlerOf(this, &frmCalendar2::PicCalEnd_MouseMove);
  // Both end strips use the handler of the first, so a change to PicCalEnd_MouseMove affects each
  // of them.
  PicCalEnd2->MouseMove = HandlerOf(this, &frmCalendar2::PicCalEnd_MouseMove);
  PicMultiCal->MouseMove = HandlerOf(this, &frmCalendar2::PicMultiCal_MouseMove);
}

// The panels under the grid only close things or restore the caption when the pointer crosses
// them, so nothing but moves is wired. The two colour-meaning labels share one handler, as do the
// first two aspect rows. These handlers get no argument that tells which of the pair was crossed.
void frmCalendar2::wireInfoPanels() {
  PlanetBox2->MouseMove = HandlerOf(this, &frmCalendar2::PlanetBox2_MouseMove);
  SymbolPic3->MouseMove = HandlerOf(this, &frmCalendar2::SymbolPic3_MouseMove);
  PicText->MouseMove = HandlerOf(this, &frmCalendar2::PicText_MouseMove);
  PicDayColorMeaning->MouseMove = HandlerOf(this, &frmCalendar2::PicDayColorMeaning_MouseMove);
  lblDayColorMeaning1->MouseMove = HandlerOf(this, &frmCalendar2::lblDayColorMeaning_MouseMove);
  lblDayColorMeaning2->MouseMove = HandlerOf(this, &frmCalendar2::lblDayColorMeaning_MouseMove);
  PicMixedRate->MouseMove = HandlerOf(this, &frmCalendar2::PicMixedRate_MouseMove);
  PicDayAspectView->MouseMove = HandlerOf(this, &frmCalendar2::PicDayAspectView_MouseMove);
  PicDayAspectView2->MouseMove = HandlerOf(this, &frmCalendar2::PicDayAspectView_MouseMove);
  PicAVBak1->MouseMove = HandlerOf(this, &frmCalendar2::PicAVBak1_MouseMove);
  PicAvData->MouseMove = HandlerOf(this, &frmCalendar2::PicAvData_MouseMove);
}

// The cells that can be inspected take presses and keys besides moves. The load gives the keyboard
// to an element of PictureMulti2, so its KeyDown must be wired for the arrow keys to work once the
// window is open.
void frmCalendar2::wireInspector() {
  PictureMulti2.MouseMove = HandlerOf(this, &frmCalendar2::PictureMulti2_MouseMove);
  PictureMulti2.MouseDown = HandlerOf(this, &frmCalendar2::PictureMulti2_MouseDown);
  PictureMulti2.KeyDown = HandlerOf(this, &frmCalendar2::PictureMulti2_KeyDown);
  PictureMulti3.MouseMove = HandlerOf(this, &frmCalendar2::PictureMulti3_MouseMove);
  PictureMulti3.MouseDown = HandlerOf(this, &frmCalendar2::PictureMulti3_MouseDown);
  // PictureMulti3 also needs the release of the button, which PictureMulti2 does not report.
  PictureMulti3.MouseUp = HandlerOf(this, &frmCalendar2::PictureMulti3_MouseUp);
  PictureMulti3.KeyDown = HandlerOf(this, &frmCalendar2::PictureMulti3_KeyDown);
  PicDayLetter->MouseMove = HandlerOf(this, &frmCalendar2::PicDayLetter_MouseMove);
  PicDayLetter->MouseDown = HandlerOf(this, &frmCalendar2::PicDayLetter_MouseDown);
  PicDayLetter->KeyDown = HandlerOf(this, &frmCalendar2::PicDayLetter_KeyDown);
  PicDayNumber->MouseMove = HandlerOf(this, &frmCalendar2::PicDayNumber_MouseMove);
  PicDayNumber->KeyDown = HandlerOf(this, &frmCalendar2::PicDayNumber_KeyDown);
  PicMoonphase->MouseMove = HandlerOf(this, &frmCalendar2::PicMoonphase_MouseMove);
  PicMoonphase->MouseDown = HandlerOf(this, &frmCalendar2::PicMoonphase_MouseDown);
  PicMoonphase->KeyDown = HandlerOf(this, &frmCalendar2::PicMoonphase_KeyDown);
  // The heading of the long-term strip reports moves only. Of the two month columns under it,
  // PicLTPmonth has a release handler in addition to the press that both have.
  PicLThead->MouseMove = HandlerOf(this, &frmCalendar2::PicLThead_MouseMove);
  PicLTTmonth.MouseMove = HandlerOf(this, &frmCalendar2::PicLTTmonth_MouseMove);
  PicLTTmonth.MouseDown = HandlerOf(this, &frmCalendar2::PicLTTmonth_MouseDown);
  PicLTPmonth.MouseMove = HandlerOf(this, &frmCalendar2::PicLTPmonth_MouseMove);
  PicLTPmonth.MouseDown = HandlerOf(this, &frmCalendar2::PicLTPmonth_MouseDown);
  PicLTPmonth.MouseUp = HandlerOf(this, &frmCalendar2::PicLTPmonth_MouseUp);
}

}  // namespace jyx
