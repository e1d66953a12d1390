// The one place where view 2's controls are wired to their handlers: each
// control's event to the member named after the control and the event, each
// control once. The handlers live by theme in the other frmCalendar2*.cpp
// files (see README.md).
#include "calendar/view2/frmCalendar2.h"

namespace jyx {

namespace {
// A member handler as the control's event: to(this, &frmCalendar2::X_MouseMove).
template <class... Args>
std::function<void(Args...)> to(frmCalendar2* w, void (frmCalendar2::*handler)(Args...)) {
  return [w, handler](Args... args) { (w->*handler)(args...); };
}
}  // namespace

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

void frmCalendar2::wireWindowFrame() {
  MouseDown = to(this, &frmCalendar2::Form_MouseDown);
  MouseMove = to(this, &frmCalendar2::Form_MouseMove);
  KeyDown = to(this, &frmCalendar2::Form_KeyDown);
  Picture1->MouseMove = to(this, &frmCalendar2::Picture1_MouseMove);
  Picture1->MouseDown = to(this, &frmCalendar2::Form_MouseDown);
  Picture1->KeyUp = to(this, &frmCalendar2::Picture1_KeyUp);
  Picture2->MouseMove = to(this, &frmCalendar2::Picture2_MouseMove);
  Picture4->MouseMove = to(this, &frmCalendar2::Picture4_MouseMove);
  Picture6->MouseMove = to(this, &frmCalendar2::Picture6_MouseMove);
  PicTitle->MouseMove = to(this, &frmCalendar2::PicTitle_MouseMove);
  lblSpecific->MouseMove = to(this, &frmCalendar2::lblSpecific_MouseMove);
  PicFormControl->MouseMove = to(this, &frmCalendar2::PicFormControl_MouseMove);
  PicFormControlBut.MouseDown = to(this, &frmCalendar2::PicFormControlBut_MouseDown);
  PicFormControlBut.MouseMove = to(this, &frmCalendar2::PicFormControlBut_MouseMove);
  PicFormControlBut.MouseUp = to(this, &frmCalendar2::PicFormControlBut_MouseUp);
}

void frmCalendar2::wireMenuBar() {
  lblCmdBack->MouseDown = to(this, &frmCalendar2::lblCmdBack_MouseDown);
  lblCmdBack->MouseMove = to(this, &frmCalendar2::lblCmdBack_MouseMove);
  lblCmdBack->MouseUp = to(this, &frmCalendar2::lblCmdBack_MouseUp);
  lblCmdNext->MouseDown = to(this, &frmCalendar2::lblCmdNext_MouseDown);
  lblCmdNext->MouseMove = to(this, &frmCalendar2::lblCmdNext_MouseMove);
  lblCmdNext->MouseUp = to(this, &frmCalendar2::lblCmdNext_MouseUp);
  lblCmdFile->MouseDown = to(this, &frmCalendar2::lblCmdFile_MouseDown);
  lblCmdFile->MouseMove = to(this, &frmCalendar2::lblCmdFile_MouseMove);
  lblCmdFile->MouseUp = to(this, &frmCalendar2::lblCmdFile_MouseUp);
  lblCmdName->MouseDown = to(this, &frmCalendar2::lblCmdName_MouseDown);
  lblCmdName->MouseMove = to(this, &frmCalendar2::lblCmdName_MouseMove);
  lblCmdName->MouseUp = to(this, &frmCalendar2::lblCmdName_MouseUp);
  lblCmdHelp->MouseDown = to(this, &frmCalendar2::lblCmdHelp_MouseDown);
  lblCmdHelp->MouseMove = to(this, &frmCalendar2::lblCmdHelp_MouseMove);
  lblCmdHelp->MouseUp = to(this, &frmCalendar2::lblCmdHelp_MouseUp);
  lblCmdMain->MouseDown = to(this, &frmCalendar2::lblCmdMain_MouseDown);
  lblCmdMain->MouseMove = to(this, &frmCalendar2::lblCmdMain_MouseMove);
  lblCmdMain->MouseUp = to(this, &frmCalendar2::lblCmdMain_MouseUp);
  lblCmdAstro->MouseDown = to(this, &frmCalendar2::lblCmdAstro_MouseDown);
  lblCmdAstro->MouseMove = to(this, &frmCalendar2::lblCmdAstro_MouseMove);
  lblCmdAstro->MouseUp = to(this, &frmCalendar2::lblCmdAstro_MouseUp);
  lblCmdQuit->MouseDown = to(this, &frmCalendar2::lblCmdQuit_MouseDown);
  lblCmdQuit->MouseMove = to(this, &frmCalendar2::lblCmdQuit_MouseMove);
  lblCmdQuit->MouseUp = to(this, &frmCalendar2::lblCmdQuit_MouseUp);
}

void frmCalendar2::wireDateSelector() {
  lblYear->MouseDown = to(this, &frmCalendar2::lblYear_MouseDown);
  lblYear->MouseMove = to(this, &frmCalendar2::lblYear_MouseMove);
  lblYear->MouseUp = to(this, &frmCalendar2::lblYear_MouseUp);
  PicYear->MouseMove = to(this, &frmCalendar2::PicYear_MouseMove);
  PicCalendar->MouseDown = to(this, &frmCalendar2::PicCalendar_MouseDown);
  PicCalendar->MouseMove = to(this, &frmCalendar2::PicCalendar_MouseMove);
  PicCalendar->MouseUp = to(this, &frmCalendar2::PicCalendar_MouseUp);
  PicMonthSelect->MouseDown = to(this, &frmCalendar2::PicMonthSelect_MouseDown);
  PicMonthSelect->MouseMove = to(this, &frmCalendar2::PicMonthSelect_MouseMove);
  PicMonthSelect->MouseUp = to(this, &frmCalendar2::PicMonthSelect_MouseUp);
  PicYearBack->MouseDown = to(this, &frmCalendar2::PicYearBack_MouseDown);
  PicYearBack->MouseMove = to(this, &frmCalendar2::PicYearBack_MouseMove);
  PicYearBack->MouseUp = to(this, &frmCalendar2::PicYearBack_MouseUp);
  PicYearNext->MouseDown = to(this, &frmCalendar2::PicYearNext_MouseDown);
  PicYearNext->MouseMove = to(this, &frmCalendar2::PicYearNext_MouseMove);
  PicYearNext->MouseUp = to(this, &frmCalendar2::PicYearNext_MouseUp);
  PicYearRange2->MouseMove = to(this, &frmCalendar2::PicYearRange2_MouseMove);
  PicYearRangeBut->MouseDown = to(this, &frmCalendar2::PicYearRangeBut_MouseDown);
  PicYearRangeBut->MouseUp = to(this, &frmCalendar2::PicYearRangeBut_MouseUp);
}

void frmCalendar2::wireOptions() {
  Pic2MoonAsp->MouseDown = to(this, &frmCalendar2::Pic2MoonAsp_MouseDown);
  Pic2MoonAsp->MouseMove = to(this, &frmCalendar2::Pic2MoonAsp_MouseMove);
  Pic2MoonAsp->MouseUp = to(this, &frmCalendar2::Pic2MoonAsp_MouseUp);
  Pic2PlusAsp->MouseDown = to(this, &frmCalendar2::Pic2PlusAsp_MouseDown);
  Pic2PlusAsp->MouseMove = to(this, &frmCalendar2::Pic2PlusAsp_MouseMove);
  Pic2PlusAsp->MouseUp = to(this, &frmCalendar2::Pic2PlusAsp_MouseUp);
  PicLTTbutton->MouseDown = to(this, &frmCalendar2::PicLTTbutton_MouseDown);
  PicLTTbutton->MouseMove = to(this, &frmCalendar2::PicLTTbutton_MouseMove);
  PicLTTbutton->MouseUp = to(this, &frmCalendar2::PicLTTbutton_MouseUp);
  PicButtonWheel->MouseDown = to(this, &frmCalendar2::PicButtonWheel_MouseDown);
  PicButtonWheel->MouseMove = to(this, &frmCalendar2::PicButtonWheel_MouseMove);
  PicButtonWheel->MouseUp = to(this, &frmCalendar2::PicButtonWheel_MouseUp);
  PicZodiacStyle->MouseDown = to(this, &frmCalendar2::PicZodiacStyle_MouseDown);
  PicZodiacStyle->MouseMove = to(this, &frmCalendar2::PicZodiacStyle_MouseMove);
  PicZodiacStyle->MouseUp = to(this, &frmCalendar2::PicZodiacStyle_MouseUp);
  PicPlanetStyle->MouseDown = to(this, &frmCalendar2::PicPlanetStyle_MouseDown);
  PicPlanetStyle->MouseMove = to(this, &frmCalendar2::PicPlanetStyle_MouseMove);
  PicPlanetStyle->MouseUp = to(this, &frmCalendar2::PicPlanetStyle_MouseUp);
  PicAspectStyle->MouseDown = to(this, &frmCalendar2::PicAspectStyle_MouseDown);
  PicAspectStyle->MouseMove = to(this, &frmCalendar2::PicAspectStyle_MouseMove);
  PicAspectStyle->MouseUp = to(this, &frmCalendar2::PicAspectStyle_MouseUp);
  PicActive->MouseDown = to(this, &frmCalendar2::PicActive_MouseDown);
  PicActive->MouseMove = to(this, &frmCalendar2::PicActive_MouseMove);
  PicActive->MouseUp = to(this, &frmCalendar2::PicActive_MouseUp);
  PicButtonCopy->MouseDown = to(this, &frmCalendar2::PicButtonCopy_MouseDown);
  PicButtonCopy->MouseMove = to(this, &frmCalendar2::PicButtonCopy_MouseMove);
  PicButtonCopy->MouseUp = to(this, &frmCalendar2::PicButtonCopy_MouseUp);
  PicButtonCopy->KeyDown = to(this, &frmCalendar2::PicButtonCopy_KeyDown);
  ImgMiniWheel->MouseUp = to(this, &frmCalendar2::ImgMiniWheel_MouseUp);
  ImgMiniWheel->MouseMove = to(this, &frmCalendar2::ImgMiniWheel_MouseMove);
  PicWheelAV1->MouseMove = to(this, &frmCalendar2::PicWheelAV1_MouseMove);
}

void frmCalendar2::wirePersonLists() {
  lblName->MouseMove = to(this, &frmCalendar2::lblName_MouseMove);
  lblName->MouseUp = to(this, &frmCalendar2::lblName_MouseUp);
  PicRecentNames1->MouseMove = to(this, &frmCalendar2::PicRecentNames1_MouseMove);
  PicRecentNames1->MouseDown = to(this, &frmCalendar2::PicRecentNames1_MouseDown);
  PicRecentNames1->MouseUp = to(this, &frmCalendar2::PicRecentNames1_MouseUp);
  LstNamesDB->MouseMove = to(this, &frmCalendar2::LstNamesDB_MouseMove);
  LstNamesDB->MouseUp = to(this, &frmCalendar2::LstNamesDB_MouseUp);
  LstEditRecentNames->MouseDown = to(this, &frmCalendar2::LstEditRecentNames_MouseDown);
  LstEditRecentNames->MouseMove = to(this, &frmCalendar2::LstEditRecentNames_MouseMove);
  LstEditRecentNames->MouseUp = to(this, &frmCalendar2::LstEditRecentNames_MouseUp);
  LstEditRecentNames->KeyDown = to(this, &frmCalendar2::LstEditRecentNames_KeyDown);
  PicImageListShow->MouseMove = to(this, &frmCalendar2::PicImageListShow_MouseMove);
  PicImageListShow->MouseUp = to(this, &frmCalendar2::PicImageListShow_MouseUp);
}

void frmCalendar2::wireGridFrame() {
  PicCalMonth2->MouseMove = to(this, &frmCalendar2::PicCalMonth2_MouseMove);
  CalMonth2->MouseMove = to(this, &frmCalendar2::PicCalMonth2_MouseMove);
  PicCategoryHead->MouseMove = to(this, &frmCalendar2::PicCategoryHead_MouseMove);
  lblMultiCategoryHead->MouseMove = to(this, &frmCalendar2::lblMultiCategoryHead_MouseMove);
  PicMoonHead->MouseMove = to(this, &frmCalendar2::PicMoonHead_MouseMove);
  lblMoon1->MouseMove = to(this, &frmCalendar2::lblMoon1_MouseMove);
  lblMoon2->MouseMove = to(this, &frmCalendar2::lblMoon2_MouseMove);
  PicHead2->MouseMove = to(this, &frmCalendar2::PicHead2_MouseMove);
  PicMultiBak->MouseMove = to(this, &frmCalendar2::PicMultiBak_MouseMove);
  lblMultiCategory.MouseMove = to(this, &frmCalendar2::lblMultiCategory_MouseMove);
  PictureMulti.MouseMove = to(this, &frmCalendar2::lblMultiCategory_MouseMove);
  PlanetBox.MouseMove = to(this, &frmCalendar2::PlanetBox_MouseMove);
  SymbolBak->MouseMove = to(this, &frmCalendar2::SymbolBak_MouseMove);
  SymbolPic2.MouseMove = to(this, &frmCalendar2::SymbolPic2_MouseMove);
  PicVerticalPlanets->MouseMove = to(this, &frmCalendar2::PicVerticalPlanets_MouseMove);
  PicCalEnd->MouseMove = to(this, &frmCalendar2::PicCalEnd_MouseMove);
  PicCalEnd2->MouseMove = to(this, &frmCalendar2::PicCalEnd_MouseMove);
  PicMultiCal->MouseMove = to(this, &frmCalendar2::PicMultiCal_MouseMove);
}

void frmCalendar2::wireInfoPanels() {
  PlanetBox2->MouseMove = to(this, &frmCalendar2::PlanetBox2_MouseMove);
  SymbolPic3->MouseMove = to(this, &frmCalendar2::SymbolPic3_MouseMove);
  PicText->MouseMove = to(this, &frmCalendar2::PicText_MouseMove);
  PicDayColorMeaning->MouseMove = to(this, &frmCalendar2::PicDayColorMeaning_MouseMove);
  lblDayColorMeaning1->MouseMove = to(this, &frmCalendar2::lblDayColorMeaning_MouseMove);
  lblDayColorMeaning2->MouseMove = to(this, &frmCalendar2::lblDayColorMeaning_MouseMove);
  PicMixedRate->MouseMove = to(this, &frmCalendar2::PicMixedRate_MouseMove);
  PicDayAspectView->MouseMove = to(this, &frmCalendar2::PicDayAspectView_MouseMove);
  PicDayAspectView2->MouseMove = to(this, &frmCalendar2::PicDayAspectView_MouseMove);
  PicAVBak1->MouseMove = to(this, &frmCalendar2::PicAVBak1_MouseMove);
  PicAvData->MouseMove = to(this, &frmCalendar2::PicAvData_MouseMove);
}

void frmCalendar2::wireInspector() {
  PictureMulti2.MouseMove = to(this, &frmCalendar2::PictureMulti2_MouseMove);
  PictureMulti2.MouseDown = to(this, &frmCalendar2::PictureMulti2_MouseDown);
  PictureMulti2.KeyDown = to(this, &frmCalendar2::PictureMulti2_KeyDown);
  PictureMulti3.MouseMove = to(this, &frmCalendar2::PictureMulti3_MouseMove);
  PictureMulti3.MouseDown = to(this, &frmCalendar2::PictureMulti3_MouseDown);
  PictureMulti3.MouseUp = to(this, &frmCalendar2::PictureMulti3_MouseUp);
  PictureMulti3.KeyDown = to(this, &frmCalendar2::PictureMulti3_KeyDown);
  PicDayLetter->MouseMove = to(this, &frmCalendar2::PicDayLetter_MouseMove);
  PicDayLetter->MouseDown = to(this, &frmCalendar2::PicDayLetter_MouseDown);
  PicDayLetter->KeyDown = to(this, &frmCalendar2::PicDayLetter_KeyDown);
  PicDayNumber->MouseMove = to(this, &frmCalendar2::PicDayNumber_MouseMove);
  PicDayNumber->KeyDown = to(this, &frmCalendar2::PicDayNumber_KeyDown);
  PicMoonphase->MouseMove = to(this, &frmCalendar2::PicMoonphase_MouseMove);
  PicMoonphase->MouseDown = to(this, &frmCalendar2::PicMoonphase_MouseDown);
  PicMoonphase->KeyDown = to(this, &frmCalendar2::PicMoonphase_KeyDown);
  PicLThead->MouseMove = to(this, &frmCalendar2::PicLThead_MouseMove);
  PicLTTmonth.MouseMove = to(this, &frmCalendar2::PicLTTmonth_MouseMove);
  PicLTTmonth.MouseDown = to(this, &frmCalendar2::PicLTTmonth_MouseDown);
  PicLTPmonth.MouseMove = to(this, &frmCalendar2::PicLTPmonth_MouseMove);
  PicLTPmonth.MouseDown = to(this, &frmCalendar2::PicLTPmonth_MouseDown);
  PicLTPmonth.MouseUp = to(this, &frmCalendar2::PicLTPmonth_MouseUp);
}

}  // namespace jyx
