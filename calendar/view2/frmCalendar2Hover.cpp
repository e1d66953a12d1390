// View 2's hover housekeeping: the areas that own no popup close what is
// open and put the date caption back, each by its own selection of the
// shared steps (runHousekeeping); the category column, the planet boxes,
// the symbol column and the planet strip open the category panel; the F1
// keys of the window and the Copy button.
#include "calendar/paintkit/ChartWheel.h"
#include "calendar/paintkit/F1Help.h"
#include "calendar/paintkit/Tips.h"
#include "calendar/view2/View2Window.h"
#include "calendar/view2/frmCalendar2.h"

namespace jyx {

// ---- The shared steps ----

void frmCalendar2::closePersonLists() {
  // The strongest of the ways to put the person lists away: it clears both open flags and also
  // hides PicMisc, which the Hide variants in runHousekeeping leave alone. The loop names its
  // element type because list boxes and picture boxes are mixed, and a bare braced list of
  // different pointer types would not compile.
  View2Cursor& c = app().view2Cursor;
  c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{LstEditRecentNames, LstNamesDB, PicMisc, PicRecentNames1})
    w->hide();
}

// Runs the chosen steps in a fixed order: lists, buttons, aspect boxes, recent names, planet
// information, caption, detail row. Callers pass designated initialisers, so a step left out takes
// the default of the struct, and the named ones must stand in the order of its declaration.
void frmCalendar2::runHousekeeping(const Housekeeping& steps) {
  View2Cursor& c = app().view2Cursor;
  switch (steps.lists) {
    case PersonLists::Close:
      closePersonLists();
      break;
    // Both variants hide the same three controls. Plain Hide leaves the two open flags as they
    // were, so code that reads the flags still takes the list for open.
    case PersonLists::Hide:
    case PersonLists::HideAndMarkClosed:
      LstNamesDB->hide();
      LstEditRecentNames->hide();
      PicRecentNames1->hide();
      if (steps.lists == PersonLists::HideAndMarkClosed) c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
      break;
    case PersonLists::Keep:
      break;
  }
  if (steps.hideButtons) HideButtons();
  if (steps.hideAspectBoxes) HideAspectBoxes();
  if (steps.clearRecentNames) ClearRecentNameData();
  if (steps.hidePlanetInfo) HidePlanetInfo();
  // YearFirst passes true and MonthFirst passes false; Keep skips the call and leaves the caption
  // as it stands.
  if (steps.caption != CaptionForm::Keep) RestoreDateCaption(steps.caption == CaptionForm::YearFirst);
  // Forgetting the row lets the same category open again. If LastDetailRow stayed 4, a pointer
  // returning to row 4 would be stopped by hintAndGuard and the panel would not be refilled.
  if (steps.forgetDetailRow) c.LastDetailRow = 0;
}

void frmCalendar2::clearWheelDay() {
  WheelState& w = app().wheel;
  w.WheelShowsDay = w.WheelShowsDayAspects = w.WheelShowsMoonDay = 0;
}

// ---- Title strip and date caption ----

void frmCalendar2::PicTitle_MouseMove(int, int, float, float) {
  // The detail row is forgotten because the loop below hides parts of the category panel. The next
  // move onto any row then fills it again, even if it is the row last shown.
  runHousekeeping({.lists = PersonLists::HideAndMarkClosed,
                   .hideButtons = true,
                   .clearRecentNames = true,
                   .caption = CaptionForm::YearFirst,
                   .forgetDetailRow = true});
  for (platform::PictureBox* p : {PicImageListShow, PlanetBox2, SymbolPic3, PicText, PicDayColorMeaning, PicXtraItems})
    p->hide();
}

void frmCalendar2::lblSpecific_MouseMove(int, int, float, float) {
  // Puts the lists out of sight without touching their open flags. AstroDayShown is cleared
  // directly at the end, so LastDetailRow keeps its value, unlike in forgetAstroDay.
  runHousekeeping({.lists = PersonLists::Hide});
  PicText->hide();
  PlanetBox2->hide();
  PicImageListShow->hide();
  clearWheelDay();
  app().view2Cursor.AstroDayShown = 0;
}

void frmCalendar2::PicImageListShow_MouseMove(int, int, float, float) {
  PicImageListShow->SetToolTipText("  Left-Click/Right-Click to show/hide Names Pictures and Database Sidebar  ");
}

// PicCalMonth2 and its caption CalMonth2.
void frmCalendar2::PicCalMonth2_MouseMove(int, int, float, float) {
  runHousekeeping({.lists = PersonLists::Hide,
                   .hideButtons = true,
                   .clearRecentNames = true,
                   .caption = CaptionForm::MonthFirst});
  PicXtraItems->hide();
  PicAvData->hide();
}

// ---- Grid headings and ends ----

void frmCalendar2::PicCategoryHead_MouseMove(int, int, float, float) {
  AppState& a = app();
  // While Busy is 1, as it is during the load, the pointer must not hide or redraw anything. The
  // test comes first so that no state changes either.
  if (a.view.Busy == 1) return;
  runHousekeeping(closeInformation(PersonLists::Close, CaptionForm::Keep));
  a.tips.HoverArea = 0;
  PicGlyphHide1->hide();
  PicAvData->hide();
  // Rows count from 1, so 0 means that the pointer is on none of them.
  a.view2Cursor.View2HoverRow = 0;
}

void frmCalendar2::lblMultiCategoryHead_MouseMove(int, int, float, float) {
  if (app().view.Busy == 1) return;
  runHousekeeping(closeInformation(PersonLists::Close, CaptionForm::MonthFirst));
  PicGlyphHide1->hide();
  PicAVBak2->hide();
}

void frmCalendar2::PicMoonHead_MouseMove(int, int, float, float) {
  if (app().view.Busy == 1) return;
  runHousekeeping(closeInformation(PersonLists::Close, CaptionForm::YearFirst));
  PicGlyphHide1->hide();
  clearWheelDay();
}

// Leaves the person lists open, whereas its neighbour lblMoon2 hides them and marks them closed.
// Both bring back the month-first caption.
void frmCalendar2::lblMoon1_MouseMove(int, int, float, float) {
  if (app().view.Busy == 1) return;
  runHousekeeping(closeInformation(PersonLists::Keep, CaptionForm::MonthFirst));
  PicGlyphHide1->hide();
  PicAVBak2->hide();
}

void frmCalendar2::lblMoon2_MouseMove(int, int, float, float) {
  if (app().view.Busy == 1) return;
  runHousekeeping(closeInformation(PersonLists::HideAndMarkClosed, CaptionForm::MonthFirst));
  PicGlyphHide1->hide();
  PicAVBak2->hide();
}

void frmCalendar2::PicHead2_MouseMove(int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  runHousekeeping(closeInformation(PersonLists::Close, CaptionForm::YearFirst));
  a.tips.HoverArea = 0;
  PicAVBak2->hide();
}

// PicCalEnd and PicCalEnd2.
void frmCalendar2::PicCalEnd_MouseMove(int, int, float, float) {
  // Crossing an end strip also ends key navigation, which the headings leave as it is.
  AppState& a = app();
  if (a.view.Busy == 1) return;
  runHousekeeping(closeInformation(PersonLists::Keep, CaptionForm::MonthFirst));
  for (platform::PictureBox* p : {PicAvData, PicWheelOptions, PicAVBak1, PicAVBak2}) p->hide();
  a.view2Cursor.View2KeyNavigation = 0;
}

void frmCalendar2::PicMultiBak_MouseMove(int, int, float, float) {
  runHousekeeping({.lists = PersonLists::Close, .caption = CaptionForm::MonthFirst});
}

void frmCalendar2::SymbolBak_MouseMove(int, int, float, float) { runHousekeeping({.lists = PersonLists::Close}); }

// The strip hides itself at the first pointer move over it, which uncovers what lies beneath.
void frmCalendar2::PicMultiCal_MouseMove(int, int, float, float) { PicMultiCal->hide(); }

// ---- The category panel ----

void frmCalendar2::fillCategoryPanel(int k) {
  // Uses k directly as an index into the picture tables, so each caller must have limited it to 1
  // to 10. The symbol's picture is changed only in the astro view; making ImgSymbol visible is
  // left to the caller.
  PlanetPics->show();
  ImgPlanet->SetPicture(program_.pictures.PlanetInfoPictures[k]);
  if (app().prefs.AstroViewOn == 1) ImgSymbol->SetPicture(program_.pictures.PlanetInfoPictureVars[k]);
  ShowCategoryInfo(k);
  PicXtraItems->show();
  ShowXtraItems(k);
}

// Runs on every move over a row, before it is known whether the row changed, so an open list
// closes even when the panel is already right.
void frmCalendar2::closeForCategoryPanel() {
  closePersonLists();
  for (platform::PictureBox* p : {PicAVBak1, PicAVBak2, PicWheelOptions}) p->hide();
}

void frmCalendar2::forgetAstroDay() {
  // Must run before hintAndGuard. Say row 3 was shown and then a day's details replaced it:
  // LastDetailRow is still 3, and only the reset to 0 here lets row 3 pass the guard and be drawn
  // again.
  View2Cursor& c = app().view2Cursor;
  if (c.AstroDayShown != 1) return;
  c.AstroDayShown = 0;
  c.LastDetailRow = 0;
}

// Recording the row is what makes the following moves within it stop at the guard.
// SelectedCategory changes with it, so hovering a row also selects its category.
void frmCalendar2::takeCategoryRow(int k) {
  AppState& a = app();
  a.view2Cursor.LastDetailRow = k;
  a.date.SelectedCategory = k;
  runHousekeeping({.hideButtons = true, .hideAspectBoxes = true, .clearRecentNames = true});
}

// Move events come in a stream, and this keeps the panel from being redrawn for each of them. The
// hint is set every time; the result is true only when k differs from the row last taken.
bool frmCalendar2::hintAndGuard(platform::Control<QWidget>& control, const std::string& hint, int k) {
  control.SetToolTipText(hint);
  return k != app().view2Cursor.LastDetailRow;
}

std::string frmCalendar2::natalHint(int k, bool items) {
  const WordTables& w = app().words;
  // Joins the words with single blanks and pads both ends with two. With A and C as the two chart
  // words and B as the planet, items gives "  A B C  ", and without items it is "  A B  ".
  return "  " + w.ChartWords[1] + " " + w.PlanetNames[k] + (items ? " " + w.ChartWords[2] : "") + "  ";
}

void frmCalendar2::drawNatalSpoke() {
  AppState& a = app();
  DrawWheelNatalSpoke(a, wheelBox_, a.engine.NatalPositions);
}

// The category names, and the gradient rows PictureMulti behind them.
void frmCalendar2::lblMultiCategory_MouseMove(int Index, int, int, float, float) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  if (a.view.Busy == 1) return;
  // Only the ten category rows have a panel.
  if (Index < 1 || Index > 10) return;
  // From here to the guard the steps run on every move; those after the guard run once per row
  // entered.
  closeForCategoryPanel();
  a.view2Buttons.ButtonIndex = Index;
  c.View2HoverRow = Index;
  forgetAstroDay();
  if (!hintAndGuard(lblMultiCategory(Index), natalHint(Index, true), Index)) return;
  RestoreDateCaption();
  takeCategoryRow(Index);
  c.View2KeyNavigation = 0;
  c.View2DetailShown = 0;
  fillCategoryPanel(Index);
  if (a.prefs.AstroViewOn == 1) ImgSymbol->show();
  RequestTip(a, View2TipWindows(), 2, "AW-lblMultiCategory", 31, 0);
}

void frmCalendar2::PlanetBox_MouseMove(int Index, int, int, float, float) {
  // Has no busy test and does not call forgetAstroDay, so a row already recorded stays recorded
  // here even while a day is shown.
  AppState& a = app();
  if (Index < 1 || Index > 10) return;
  closeForCategoryPanel();
  RestoreDateCaption();
  if (!hintAndGuard(PlanetBox(Index), natalHint(Index, false), Index)) return;
  takeCategoryRow(Index);
  PicAvData->hide();
  fillCategoryPanel(Index);
  RequestTip(a, View2TipWindows(), 2, "AW-PlanetBox", 32, 0);
}

void frmCalendar2::SymbolPic2_MouseMove(int Index, int, int, float, float) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  if (Index < 1 || Index > 10) return;
  closeForCategoryPanel();
  PicGlyphHide1->hide();
  a.input.LastKey = 0;
  RestoreDateCaption();
  forgetAstroDay();
  if (!hintAndGuard(SymbolPic2(Index), "", Index)) return;
  takeCategoryRow(Index);
  // The wheel is cleared before the spoke is drawn, so the spokes of rows passed earlier do not
  // pile up.
  if (a.prefs.AstroViewOn == 1) {
    PicWheelAV1->Cls();
    drawNatalSpoke();
  }
  fillCategoryPanel(Index);
}

void frmCalendar2::PicVerticalPlanets_MouseMove(int, int, float, float Y) {
  AppState& a = app();
  if (a.view.Busy == 1) return;
  runHousekeeping({.lists = PersonLists::Hide});
  for (platform::PictureBox* p : {PicAVBak1, PicAVBak2, PicWheelOptions, PicGlyphHide1, PicAvData}) p->hide();
  RestoreDateCaption();
  // Finds the row from the height, 20 pixels each. Y = 45 lies between 40 and 60 and gives k = 3.
  // Both bounds are exclusive, so Y = 40 matches no row and the category selected before stays in
  // force.
  for (int k = 1; k <= 10; ++k)
    if (20 * k - 20 < Y && Y < 20 * k) a.date.SelectedCategory = k;
  const int k = a.date.SelectedCategory;
  // A category outside the ten rows never reaches the panel routines.
  if (k < 1 || k > 10) return;
  if (!hintAndGuard(*PicVerticalPlanets, natalHint(k, false), k)) return;
  takeCategoryRow(k);
  if (a.prefs.AstroViewOn == 1) PicWheelAV1->Cls();
  // The spoke is drawn in either view; only the clearing before it depends on AstroViewOn.
  drawNatalSpoke();
  fillCategoryPanel(k);
}

// ---- The information panels ----

void frmCalendar2::PlanetBox2_MouseMove(int, int, float, float) {
  runHousekeeping({.lists = PersonLists::Close, .caption = CaptionForm::MonthFirst});
}

void frmCalendar2::SymbolPic3_MouseMove(int, int, float, float) {
  runHousekeeping({.lists = PersonLists::Close, .caption = CaptionForm::MonthFirst});
}

void frmCalendar2::PicText_MouseMove(int, int, float, float) {
  // Crossing the text leaves the person lists alone and removes only buttons and aspect boxes,
  // then restores the year-first caption.
  runHousekeeping({.hideButtons = true, .hideAspectBoxes = true, .caption = CaptionForm::YearFirst});
}

void frmCalendar2::PicDayColorMeaning_MouseMove(int, int, float, float) {
  if (app().view.Busy == 1) return;
  runHousekeeping({.hideButtons = true, .hideAspectBoxes = true, .caption = CaptionForm::YearFirst});
}

// lblDayColorMeaning1 and lblDayColorMeaning2.
void frmCalendar2::lblDayColorMeaning_MouseMove(int, int, float, float) {
  runHousekeeping({.caption = CaptionForm::MonthFirst});
}

void frmCalendar2::PicMixedRate_MouseMove(int, int, float, float) {
  if (app().view.Busy == 1) return;
  runHousekeeping({.hideButtons = true, .hideAspectBoxes = true});
}

// PicDayAspectView and PicDayAspectView2.
void frmCalendar2::PicDayAspectView_MouseMove(int, int, float, float) {
  if (app().view.Busy == 1) return;
  runHousekeeping({.hideButtons = true, .hideAspectBoxes = true});
}

// This backing and the data panel below simply vanish when touched, so the controls behind them
// can be reached.
void frmCalendar2::PicAVBak1_MouseMove(int, int, float, float) { PicAVBak1->hide(); }
void frmCalendar2::PicAvData_MouseMove(int, int, float, float) { PicAvData->hide(); }

// ---- The mini wheel and the chart wheel ----

void frmCalendar2::ImgMiniWheel_MouseMove(int, int, float, float) {
  AppState& a = app();
  // The planet pictures go before the busy test, so this one step happens even while the view is
  // busy. The rest waits until it is free, and the detail row is forgotten because the category
  // panel is taken down.
  PlanetPics->hide();
  if (a.view.Busy == 1) return;
  ImgMiniWheel->SetToolTipText(astroView().switchTip);
  runHousekeeping({.lists = PersonLists::Hide,
                   .hideButtons = true,
                   .hideAspectBoxes = true,
                   .clearRecentNames = true,
                   .forgetDetailRow = true});
  for (platform::PictureBox* p : {PicGlyphHide1, PicAVBak2, PicXtraItems, PlanetBox2, SymbolPic3, PicText,
                                  PicDayColorMeaning, PicAvData})
    p->hide();
}

void frmCalendar2::PicWheelAV1_MouseMove(int, int, float, float) {
  PicWheelAV1->SetToolTipText("  Click for Full Screen Chartwheel  (Not Available) ");
  runHousekeeping(closeInformation(PersonLists::Hide, CaptionForm::YearFirst));
  PicWheelOptions->hide();
  PicAvData->hide();
  app().view2Cursor.View2DetailShown = 0;
}

// ---- F1 ----

// F1 over the name label, the popup and the lists (they give Picture1 the
// focus) toggles the help box of the topic the last hover set.
void frmCalendar2::Picture1_KeyUp(int& KeyCode, int) {
  // Called for every key released here, not just F1; the sorting of keys is left to F1KeyUp.
  // PicMisc is raised afterwards so that it stands in front of its sibling controls.
  F1KeyUp(app(), f1Box_, F1Window::View2, f1Geometry(), KeyCode);
  PicMisc->raise();
}

// Uses the key-press routine, matching the event wired for this button, and then raises PicMisc in
// the same way.
void frmCalendar2::PicButtonCopy_KeyDown(int& KeyCode, int) {
  F1KeyDownView2(app(), f1Box_, f1Geometry(), KeyCode);
  PicMisc->raise();
}

}  // namespace jyx
