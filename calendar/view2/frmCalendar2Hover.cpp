// View 2's hover housekeeping: the areas that own no popup close what is
// open and put the date caption back, each by its own selection of the
// shared steps; the planet boxes and the symbol column open the category
// panel; the Copy button's F1 key.
#include "calendar/paintkit/ChartWheel.h"
#include "calendar/paintkit/F1Help.h"
#include "calendar/paintkit/Tips.h"
#include "calendar/view2/View2Window.h"
#include "calendar/view2/frmCalendar2.h"

namespace jyx {

namespace {
// The steps a housekeeping handler combines.
enum class Lists { None, All, Three, ThreePlus };
enum class Caption { None, A, B };
struct Steps {
  bool busyGuard = false;
  Lists lists = Lists::None;
  bool hideButtons = false, hideAspects = false, clearRecent = false, hidePlanetInfo = false;
  Caption caption = Caption::None;
  bool resetRow = false;
};
}  // namespace

void frmCalendar2::wireHousekeeping() {
  auto run = [this](const Steps& s, std::function<void()> also) {
    AppState& a = app();
    if (s.busyGuard && a.view.Busy == 1) return;
    View2Cursor& c = a.view2Cursor;
    switch (s.lists) {
      case Lists::All:
        closePersonLists();
        break;
      case Lists::Three:
      case Lists::ThreePlus:
        LstNamesDB->hide();
        LstEditRecentNames->hide();
        PicRecentNames1->hide();
        if (s.lists == Lists::ThreePlus) c.NamesDBListOpen = c.RecentNamesEditOpen = 0;
        break;
      case Lists::None:
        break;
    }
    if (s.hideButtons) HideButtons();
    if (s.hideAspects) HideAspectBoxes();
    if (s.clearRecent) ClearRecentNameData();
    if (s.hidePlanetInfo) HidePlanetInfo();
    if (s.caption != Caption::None) RestoreDateCaption(s.caption == Caption::B);
    if (s.resetRow) c.LastDetailRow = 0;
    if (also) also();
  };
  auto on = [run](platform::PictureBox* box, Steps s, std::function<void()> also = {}) {
    box->MouseMove = [run, s, also](int, int, float, float) { run(s, also); };
  };
  auto onLabel = [run](platform::Label* label, Steps s, std::function<void()> also = {}) {
    label->MouseMove = [run, s, also](int, int, float, float) { run(s, also); };
  };
  const Steps all{true, Lists::All, true, true, true, true, Caption::A, true};
  onLabel(lblDayColorMeaning1, {false, Lists::None, false, false, false, false, Caption::A, false});
  onLabel(lblDayColorMeaning2, {false, Lists::None, false, false, false, false, Caption::A, false});
  auto hideGlyphAndBak2 = [this] {
    PicGlyphHide1->hide();
    PicAVBak2->hide();
  };
  onLabel(lblMoon1, {true, Lists::None, true, true, true, true, Caption::A, true}, hideGlyphAndBak2);
  onLabel(lblMoon2, {true, Lists::ThreePlus, true, true, true, true, Caption::A, true}, hideGlyphAndBak2);
  onLabel(lblMultiCategoryHead, all, hideGlyphAndBak2);
  onLabel(lblSpecific, {false, Lists::Three, false, false, false, false, Caption::None, false}, [this] {
    PicText->hide();
    PlanetBox2->hide();
    PicImageListShow->hide();
    AppState& a = app();
    a.wheel.WheelShowsDay = a.wheel.WheelShowsDayAspects = a.wheel.WheelShowsMoonDay = 0;
    a.view2Cursor.AstroDayShown = 0;
  });
  const Steps aspects{true, Lists::None, true, true, false, false, Caption::None, false};
  on(PicDayAspectView, aspects);
  on(PicDayAspectView2, aspects);
  on(PicMixedRate, aspects);
  on(PicDayColorMeaning, {true, Lists::None, true, true, false, false, Caption::B, false});
  on(PicHead2, {true, Lists::All, true, true, true, true, Caption::B, true}, [this] {
    app().tips.HoverArea = 0;
    PicAVBak2->hide();
  });
  on(PicTitle, {false, Lists::ThreePlus, true, false, true, false, Caption::B, true}, [this] {
    for (platform::PictureBox* p : {PicImageListShow, PlanetBox2, SymbolPic3, PicText, PicDayColorMeaning, PicXtraItems})
      p->hide();
  });
  on(PicMultiBak, {false, Lists::All, false, false, false, false, Caption::A, false});
  on(PicText, {false, Lists::None, true, true, false, false, Caption::B, false});
  on(PlanetBox2, {false, Lists::All, false, false, false, false, Caption::A, false});
  on(SymbolBak, {false, Lists::All, false, false, false, false, Caption::None, false});
  on(SymbolPic3, {false, Lists::All, false, false, false, false, Caption::A, false});
  PlanetBox.MouseMove = [this](int i, int, int, float, float) { showCategoryPanel(i, CategorySource::PlanetBox); };
  SymbolPic2.MouseMove = [this](int i, int, int, float, float) { showCategoryPanel(i, CategorySource::Symbol); };
  PicImageListShow->MouseMove = [this](int, int, float, float) {
    PicImageListShow->SetToolTipText(
        "  Left-Click/Right-Click to show/hide Names Pictures and Database Sidebar  ");
  };
  // F1 over the name label, the popup and the lists (they give Picture1
  // the focus) toggles the help box of the topic the last hover set.
  Picture1->KeyUp = [this](int& key, int) {
    F1KeyUp(app(), f1Box_, F1Window::View2, f1Geometry(), key);
    PicMisc->raise();
  };
  PicButtonCopy->KeyDown = [this](int& key, int) {
    F1KeyDownView2(app(), f1Box_, f1Geometry(), key);
    PicMisc->raise();
  };
}

void frmCalendar2::fillCategoryPanel(int k) {
  PlanetPics->show();
  ImgPlanet->SetPicture(program_.pictures.PlanetInfoPictures[k]);
  if (app().prefs.AstroViewOn == 1) ImgSymbol->SetPicture(program_.pictures.PlanetInfoPictureVars[k]);
  ShowCategoryInfo(k);
  PicXtraItems->show();
  ShowXtraItems(k);
}

void frmCalendar2::showCategoryPanel(int k, CategorySource source) {
  AppState& a = app();
  View2Cursor& c = a.view2Cursor;
  if (source != CategorySource::PlanetBox && a.view.Busy == 1) return;
  // Only the ten category rows have a panel.
  if (k < 1 || k > 10) return;
  closePersonLists();
  for (platform::PictureBox* p : {PicAVBak1, PicAVBak2, PicWheelOptions}) p->hide();
  if (source == CategorySource::Symbol) {
    PicGlyphHide1->hide();
    a.input.LastKey = 0;
  }
  RestoreDateCaption();
  if (source != CategorySource::PlanetBox && c.AstroDayShown == 1) {
    c.AstroDayShown = 0;
    c.LastDetailRow = 0;
  }
  if (k == c.LastDetailRow) return;
  c.LastDetailRow = k;
  a.date.SelectedCategory = k;
  HideButtons();
  HideAspectBoxes();
  ClearRecentNameData();
  if (source == CategorySource::PlanetBox) {
    PicAvData->hide();
  } else if (a.prefs.AstroViewOn == 1) {
    PicWheelAV1->Cls();
    DrawWheelNatalSpoke(a, wheelBox_, a.engine.NatalPositions);
  }
  fillCategoryPanel(k);
  if (source == CategorySource::PlanetBox) {
    PlanetBox(k).SetToolTipText("  " + a.words.ChartWords[1] + " " + a.words.PlanetNames[k] + "  ");
    RequestTip(a, View2TipWindows(), 2, "AW-PlanetBox", 32, 0);
  } else {
    SymbolPic2(k).SetToolTipText("");
  }
}

}  // namespace jyx
