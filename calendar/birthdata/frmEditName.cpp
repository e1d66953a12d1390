// frmEditName: controls, opening and closing, painters and commands.
#include "calendar/birthdata/frmEditName.h"

#include <algorithm>
#include <map>

#include "calendar/birthdata/BirthEntryRules.h"
#include "calendar/birthdata/WindowPainters.h"
#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/paintkit/Gradients.h"
#include "calendar/paintkit/HeadingTitle.h"
#include "calendar/paintkit/PassPainters.h"
#include "calendar/paintkit/WindowReveal.h"
#include "calendar/startup/CloseFromOutside.h"
#include "calendar/startup/PackClients.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::RGB;
using platform::Trim;

namespace {

const platform::FontSpec kArial9Bold{"Arial", 9, true};
// The picture box stays 442 pixels tall through the whole entry. The name step shows only its top
// 202 pixels, because the window's region cuts off the rest, so the controls of later steps never
// have to move.
constexpr int kFullHeight = 442, kNameStepHeight = 202, kCorner = 60;

// Boxes start hidden unless the caller asks otherwise, because rows of different steps lie on the
// same spot and would cover each other if they all showed at once.
platform::PictureBox* MakeBox(QWidget* parent, int l, int t, int w, int h, platform::Color back,
                              bool shown = false) {
  auto* b = new platform::PictureBox(parent);
  b->Move(l, t, w, h);
  b->SetBackColor(back);
  b->SetVisible(shown);
  return b;
}

// The label is not shown or hidden here: it appears and disappears with the box that is its
// parent.
platform::Label* MakeLabel(QWidget* parent, int l, int t, int w, int h, std::string_view caption,
                           const platform::FontSpec& font = kArial10Bold) {
  auto* l1 = new platform::Label(parent);
  l1->Move(l, t, w, h);
  l1->SetFont(font);
  l1->SetCaption(caption);
  return l1;
}

// A row's heading: a box with its caption label (kept in *lbl when asked).
platform::PictureBox* MakeHead(QWidget* parent, int l, int t, int w, int h, platform::Color back,
                               std::string_view caption, int lblTop, int lblWidth, platform::Label** lbl) {
  platform::PictureBox* b = MakeBox(parent, l, t, w, h, back);
  platform::Label* lab = MakeLabel(b, 6, lblTop, lblWidth, 17, caption);
  if (lbl) *lbl = lab;
  return b;
}

platform::ListBox* MakeList(QWidget* parent, int l, int t, int w, int h, platform::Color back, int columns,
                            bool sorted) {
  auto* lb = new platform::ListBox(parent);
  lb->SetSorted(sorted);
  lb->SetFont(kArial10Bold);
  lb->SetBackColor(back);
  lb->Move(l, t, w, h);
  lb->SetColumns(columns);
  lb->SetVisible(false);
  return lb;
}

// A picture-box button with its caption label in *lbl.
platform::PictureBox* MakeButton(QWidget* parent, int l, int t, int w, int h, std::string_view caption,
                                 int captionTop, platform::Label** lbl) {
  platform::PictureBox* b = MakeBox(parent, l, t, w, h, RGB(255, 255, 255));
  // A captionTop of 5 marks the window's own buttons, whose caption starts at the left edge. With
  // any other value the caption is set in 8 pixels. The caller must pass a real pointer in lbl,
  // since it is written without a test.
  platform::Label* lab = MakeLabel(b, captionTop == 5 ? 0 : 8, captionTop, w, h - 2, caption);
  lab->SetForeColor(RGB(60, 60, 60));
  *lbl = lab;
  return b;
}

template <class C>
void StyleCombo(C* c, int l, int t, int w, platform::Color back, const platform::FontSpec& font) {
  c->SetFont(font);
  c->SetBackColor(back);
  // The height comes from the combo's own size hint, which depends on the font, so SetFont has to
  // come before this line.
  c->Move(l, t, w, c->sizeHint().height());
  c->SetVisible(false);
}

}  // namespace

frmEditName::frmEditName(Program& p)
    : Form(platform::FormBorder::None, false), program(p), app(p.app) {
  pack = [](const std::string& name) { RequestPackResources({name}); };
  Load = [this] { Form_Load(); };
  Unload = [this] { Form_Unload(); };
  // A close from outside is the Cancel button's release, kept while a step
  // is being built.
  ClosedFromOutside = [this] { CloseFromOutsideWhenFree(*this, app.view, [this] { lblCancel_MouseUp(); }); };
  SetCaption("Solvane Calendar");
  // The controls must exist before SetKeyControl below, which takes the TxtName pointer that
  // makeNameRows fills in.
  buildControls();
  // Opened, the entry gives the keys to its name box (at a later step its
  // focus handler passes them on).
  SetKeyControl(TxtName);
}

frmEditName::~frmEditName() { DropAllHandlers(); }  // before the members the handlers use go

// The make methods fill the control pointers and the wire methods then hang handlers on them, so
// every make call must come before both wire calls.
void frmEditName::buildControls() {
  Picture1 = MakeBox(this, 0, 0, kEditNameWidth, kFullHeight, RGB(200, 200, 200));
  makeNameRows();
  makeDateRows();
  makeTimeRows();
  makePlaceRows();
  makeDetailRows();
  makeButtons();
  wireButtons();
  wireEvents();
  // This comes last because it wraps the MouseMove handlers already in place. A MouseMove assigned
  // after it would replace the wrapper, and moves over that control would no longer put lit
  // buttons back to normal.
  LitButtonsFollowThePointer();
}

// The heading and the name row.
void frmEditName::makeNameRows() {
  QWidget* P = Picture1;
  PicHeading = MakeBox(P, 36, 36, 324, 80, RGB(255, 255, 255), true);
  PicHeading->SetBorderStyle(platform::BorderStyle::Single);
  PicHeading->SetAppearance(platform::Appearance::ThreeD);

  PicNameHead = MakeBox(P, 36, 130, 57, 25, RGB(225, 217, 255), true);
  PicNameText = MakeBox(P, 100, 130, 261, 25, RGB(225, 217, 255), true);
  TxtName = new platform::TextBox(PicNameText);
  TxtName->SetBorder(false);
  TxtName->Move(5, 3, 255, 19);
  TxtName->SetBackColor(RGB(225, 217, 255));
  TxtName->SetFont(kArial10Bold);
}

// The year, month and day rows and their grids.
void frmEditName::makeDateRows() {
  QWidget* P = Picture1;
  PicBirthYearHead = MakeHead(P, 36, 162, 90, 24, RGB(202, 222, 255), "Birth Year", 3, 90, &lblBirthYearHead);
  PicBirthYearData = MakeBox(P, 132, 162, 45, 24, RGB(202, 222, 255));
  // The year grid starts at top 193, which is also the top of the month row, so the grid has to be
  // hidden before the month row can be seen. The month and day grids likewise cover the value
  // boxes of their own rows.
  PicYears = MakeBox(P, 36, 193, 551, 151, RGB(202, 222, 255));
  PicYearBack = MakeBox(P, 593, 283, 25, 31, RGB(255, 255, 255));
  PicYearNext = MakeBox(P, 593, 313, 25, 31, RGB(255, 255, 255));
  PicBirthMonthHead = MakeHead(P, 36, 193, 90, 24, RGB(185, 235, 242), "Birth Month", 3, 90, &lblBirthMonthHead);
  PicBirthMonthData = MakeBox(P, 132, 193, 45, 24, RGB(185, 235, 242));
  PicMonths = MakeBox(P, 132, 193, 89, 151, RGB(185, 235, 242));
  PicBirthDayHead = MakeHead(P, 36, 224, 90, 24, RGB(198, 239, 214), "Birth Day", 3, 90, &lblBirthDayHead);
  PicBirthDayData = MakeBox(P, 132, 224, 45, 24, RGB(198, 239, 214));
  PicCalendar = MakeBox(P, 132, 224, 198, 151, RGB(198, 239, 214));
}

// The time question, the hour, minute and AM/PM rows and their grids.
void frmEditName::makeTimeRows() {
  QWidget* P = Picture1;
  // The time question shares top 255 with the hour, minute and AM/PM row, so the two are
  // alternatives on one strip of the window and must not be shown together.
  PicTimeOfBirth = MakeBox(P, 36, 255, 300, 25, RGB(235, 235, 240));
  lblTimeOfBirth = MakeLabel(PicTimeOfBirth, 6, 3, 290, 17, "If you know your time of birth, click on arrow");
  PicArrow = MakeBox(P, 341, 255, 25, 25, RGB(231, 231, 231));
  PicTimeOfBirth2 = MakeBox(P, 371, 255, 160, 25, RGB(235, 235, 240));
  lblTimeOfBirth2 = MakeLabel(PicTimeOfBirth2, 6, 3, 145, 17, "if not, click on Done.");
  PicBirthHourHead = MakeHead(P, 36, 255, 90, 24, RGB(215, 240, 180), "Birth Hour", 3, 90, &lblBirthHourHead);
  PicBirthHourData = MakeBox(P, 132, 255, 45, 24, RGB(215, 240, 180));
  PicHours = MakeBox(P, 132, 255, 71, 151, RGB(215, 240, 180));
  PicBirthMinuteHead = MakeHead(P, 183, 255, 42, 24, RGB(215, 240, 180), "Min.", 3, 42, &lblBirthMinuteHead);
  PicBirthMinuteData = MakeBox(P, 231, 255, 35, 24, RGB(215, 240, 180));
  PicMinutes = MakeBox(P, 231, 255, 350, 151, RGB(215, 240, 180));
  PicAmPm = MakeBox(P, 272, 255, 40, 48, RGB(215, 240, 180));
  PicBirthAmPmData = MakeBox(P, 272, 255, 40, 24, RGB(215, 240, 180));
}

// The country and city rows with their lists and the typed city box.
void frmEditName::makePlaceRows() {
  QWidget* P = Picture1;
  PicBirthCountryHead =
      MakeHead(P, 36, 290, 141, 24, RGB(250, 245, 175), "Country of Birth", 3, 141, &lblBirthCountryHead);
  PicBirthCountryData = MakeBox(P, 183, 290, 200, 24, RGB(250, 245, 175));
  ListCountries = MakeList(P, 183, 290, 200, 125, RGB(250, 245, 185), 0, false);
  ListNations = MakeList(P, 400, 130, 220, 290, RGB(250, 245, 175), 2, false);
  ListExpandCountries = MakeList(P, 201, 324, 142, 16, RGB(250, 245, 185), 3, false);
  ListExpandCountries->SetFont({"Arial", 8.25, true});
  PicBirthCityHead = MakeHead(P, 36, 321, 141, 24, RGB(255, 229, 178), "Place of Birth", 3, 146, &lblBirthCityHead);
  PicBirthCityData = MakeBox(P, 183, 321, 200, 24, RGB(255, 229, 178));
  PicBirthCityLat = MakeBox(P, 389, 321, 52, 24, RGB(255, 229, 178));
  PicBirthCityLong = MakeBox(P, 447, 321, 63, 24, RGB(255, 229, 178));
  PicBirthCityTZ = MakeBox(P, 516, 321, 100, 24, RGB(255, 229, 178));
  // The box for a typed city, the city list CmboCities and the chosen city's value box all start
  // at 183, 321 and are 200 wide. Whoever shows one of them has to hide the other two.
  PicAddCity = MakeBox(P, 183, 321, 200, 24, RGB(255, 229, 178));
  txtAddCity = new platform::TextBox(PicAddCity);
  txtAddCity->SetBorder(false);
  // The text box is as large as the box around it but starts at 7, 3, so its right and bottom
  // edges are clipped by the parent.
  txtAddCity->Move(7, 3, 200, 24);
  txtAddCity->SetBackColor(RGB(255, 229, 178));
  txtAddCity->SetFont(kArial9Bold);
  CmboCities = MakeList(P, 183, 321, 200, 95, RGB(255, 229, 178), 0, true);
  ListCities = MakeList(P, 400, 130, 220, 280, RGB(255, 229, 178), 2, true);
  ListExpandCities = MakeList(P, 400, 130, 220, 280, RGB(255, 229, 178), 2, true);
}

// The state, coordinate, zone and daylight-saving rows.
void frmEditName::makeDetailRows() {
  QWidget* P = Picture1;
  const platform::Color place = RGB(255, 229, 178);
  // The state, coordinate, zone and daylight-saving controls all sit at top 352. One strip serves
  // several questions in turn, so a new control added here needs its own hiding when the entry
  // moves on.
  PicBirthStateHead = MakeHead(P, 36, 352, 141, 23, place, "State ( abrev. )", 2, 146, &lblBirthStateHead);
  cmboState = new platform::ComboBox(P, platform::ComboStyle::DropDownCombo);
  StyleCombo(cmboState, 183, 352, 60, place, kArial9Bold);
  cmboState->SetForeColor(RGB(70, 70, 70));
  PicBirthCityXHead = MakeHead(P, 36, 352, 141, 23, place, "Latitude", 2, 141, &lblBirthCityXHead);
  CmboDegree = new platform::ComboBox(P, platform::ComboStyle::DropDownCombo);
  StyleCombo(CmboDegree, 183, 352, 52, place, kArial9Bold);
  PicDegree = MakeHead(P, 240, 352, 85, 23, place, "Degrees", 2, 85, &lblDegree);
  CmboMinute = new platform::ComboBox(P, platform::ComboStyle::DropDownCombo);
  StyleCombo(CmboMinute, 331, 352, 52, place, kArial9Bold);
  PicMinute = MakeHead(P, 388, 352, 80, 23, place, "Minutes", 2, 60, &lblMinute);
  CmboNSEW = new platform::ComboBox(P, platform::ComboStyle::DropDownCombo);
  StyleCombo(CmboNSEW, 473, 352, 52, place, kArial9Bold);
  CmboTZ = new platform::ComboBox(P, platform::ComboStyle::DropDownCombo);
  StyleCombo(CmboTZ, 183, 352, 201, place, platform::FontSpec{"Courier", 12, false});
  PicBirthDSTHead =
      MakeHead(P, 36, 352, 210, 24, RGB(255, 215, 210), "Daylight Saving Time ( DST )", 3, 210, &lblBirthDSTHead);
  CmboDST = new platform::ComboBox(P, platform::ComboStyle::DropDownCombo);
  StyleCombo(CmboDST, 252, 352, 60, RGB(255, 215, 210), kArial10Bold);
  PicBirthDSTData = MakeBox(P, 252, 352, 50, 24, RGB(255, 215, 210));
  PicBirthDSTComment = MakeBox(P, 36, 382, 435, 24, RGB(255, 215, 210));
  lblBirthDSTComment = MakeLabel(PicBirthDSTComment, 6, 3, 435, 15, "");
  lblBirthDSTComment->SetForeColor(RGB(60, 60, 60));
}

// The picture-box buttons and their captions.
void frmEditName::makeButtons() {
  QWidget* P = Picture1;
  CmdHelp = MakeButton(P, 480, 36, 140, 26, "   Help", 5, &lblHelp);
  CmdCancel = MakeButton(P, 480, 61, 140, 26, "   Cancel", 5, &lblCancel);
  CmdBack = MakeButton(P, 480, 86, 71, 26, "   Back", 5, &lblBack);
  CmdNext = MakeButton(P, 550, 86, 70, 26, "   Next", 5, &lblNext);
  CmdDone = MakeButton(P, 480, 111, 140, 26, "   Done", 5, &lblDone);
  PicGetCityDataOnline = MakeButton(P, 389, 290, 140, 24, "Get City Info Online", 4, &lblGetCityDataOnline);
  CmdExpandListCountry = MakeButton(P, 36, 321, 141, 24, "Expand List", 4, &lblExpandListCountry);
  CmdExpandListCity = MakeButton(P, 36, 350, 141, 24, "Expand City List", 4, &lblExpandListCity);
  CmdAddCity = MakeButton(P, 36, 379, 141, 24, "Add City", 4, &lblAddCity);
  CmdBirthDSTChange = MakeButton(P, 308, 352, 75, 24, "   Change", 4, &lblBirthDSTChange);
  // MakeButton sets this caption in by 8 pixels. It is moved back to the left edge and given the
  // button's full width of 75, so the label also takes the mouse at the far left.
  lblBirthDSTChange->Move(0, 4, 75, 22);
  CmdVerifyDSTonline = MakeButton(P, 349, 446, 135, 24, "Verify DST Online", 4, &lblVerifyDSTonline);
  lblVerifyDSTonline->SetFont({"Arial", 8.25, true});
}

// Each button's caption: pressed, hovered and released; the top strips of
// Done, Cancel and Expand List.
void frmEditName::wireButtons() {
  // One row ties a button's box and caption to its hover flag. The flag points into the
  // application state, which therefore has to outlive the window's handlers.
  struct Btn {
    PictureBox* box;
    Label* lbl;
    int* flag;
    std::function<void()> mouseUp;  // the caption's release handler
  };
  BirthEntryState& b = app.birth;
  const std::vector<Btn> buttons = {
      {CmdDone, lblDone, &b.DoneHover, [this] { lblDone_MouseUp(); }},
      {CmdCancel, lblCancel, &b.CancelHover, [this] { lblCancel_MouseUp(); }},
      {CmdHelp, lblHelp, &b.HelpButtonHover, [this] { lblHelp_MouseUp(); }},
      {CmdNext, lblNext, &b.NextHover, [this] { lblNext_MouseUp(); }},
      {CmdBack, lblBack, &b.BackHover, [this] { lblBack_MouseUp(); }},
      {CmdBirthDSTChange, lblBirthDSTChange, &b.DSTChangeHover, [this] { lblBirthDSTChange_MouseUp(); }},
      {PicGetCityDataOnline, lblGetCityDataOnline, &b.CityOnlineHover, [this] { lblGetCityDataOnline_MouseUp(); }},
      {CmdExpandListCountry, lblExpandListCountry, &b.ExpandCountryHover,
       [this] { lblExpandListCountry_MouseUp(); }},
      {CmdExpandListCity, lblExpandListCity, &b.ExpandCityHover, [this] { lblExpandListCity_MouseUp(); }},
      {CmdAddCity, lblAddCity, &b.AddCityHover, [this] { lblAddCity_MouseUp(); }},
  };
  for (const Btn& k : buttons) {
    // The row is captured by value: the vector is local to this method, and a reference to it
    // would dangle by the time the mouse event arrives.
    k.lbl->MouseDown = [this, k](int, int, float, float) { ButtonDown(*k.box, *k.lbl); };
    k.lbl->MouseMove = [this, k](int, int, float, float) { ButtonHover(*k.box, *k.lbl, *k.flag); };
    k.lbl->MouseUp = [k](int, int, float, float) { k.mouseUp(); };
  }
  // The top strips of Done, Cancel and Expand List.
  CmdDone->MouseDown = [this](int, int, float, float) { ButtonDown(*CmdDone, *lblDone); };
  // The caption starts 5 pixels below the top of its box, so the mouse in that strip reaches the
  // box and not the label. Done needs the same three handlers on both to behave as one button.
  CmdDone->MouseMove = [this](int, int, float, float) { ButtonHover(*CmdDone, *lblDone, app.birth.DoneHover); };
  CmdDone->MouseUp = [this](int, int, float, float) { lblDone_MouseUp(); };
  // Cancel's strip does not share the caption's handler: a release here runs the shrinking close
  // of CmdCancel_MouseUp, while the caption leaves at once.
  CmdCancel->MouseUp = [this](int, int, float, float) { CmdCancel_MouseUp(); };
  CmdExpandListCountry->MouseDown = [this](int, int, float, float) { CmdExpandListCountry_MouseDown(); };
  CmdExpandListCountry->MouseMove = [this](int, int, float, float) { CmdExpandListCountry_MouseMove(); };
  CmdExpandListCountry->MouseUp = [this](int, int, float, float) { CmdExpandListCountry_MouseUp(); };
}

// The handlers of the window's other controls.
void frmEditName::wireEvents() {
  Picture1->MouseMove = [this](int Button, int, float, float) { Picture1_MouseMove(Button); };
  // This is shared by the background, the heading and the name head. The step test keeps a click
  // or key there from pulling the focus back to the name box once the entry has moved past the
  // name.
  auto focusName = [this] {
    if (app.birth.EditStep <= 0) TxtName->SetFocus();
  };
  Picture1->Click = focusName;
  PicNameHead->Click = focusName;
  PicHeading->Click = focusName;
  Picture1->KeyPress = [focusName](int&) { focusName(); };
  Picture1->KeyDown = [focusName](int&, int) { focusName(); };
  PicHeading->MouseDown = [this](int, int, float, float) { HeadingTitle(); };

  TxtName->Change = [this] { TxtName_Change(); };
  TxtName->GotFocus = [this] { TxtName_GotFocus(); };

  // A grid's press carries the pointer position but its release does not, so the cell has to be
  // worked out on the press and remembered for the release. The AM/PM box needs only the vertical
  // position.
  PicYears->MouseDown = [this](int, int, float X, float Y) { PicYears_MouseDown(X, Y); };
  PicYears->MouseUp = [this](int, int, float, float) { PicYears_MouseUp(); };
  PicYearBack->MouseDown = [this](int, int, float, float) { PicYearBack_MouseDown(); };
  PicYearBack->MouseUp = [this](int, int, float, float) { PicYearBack_MouseUp(); };
  PicYearNext->MouseDown = [this](int, int, float, float) { PicYearNext_MouseDown(); };
  PicYearNext->MouseUp = [this](int, int, float, float) { PicYearNext_MouseUp(); };
  PicMonths->MouseDown = [this](int, int, float X, float Y) { PicMonths_MouseDown(X, Y); };
  PicMonths->MouseUp = [this](int, int, float, float) { PicMonths_MouseUp(); };
  PicCalendar->MouseDown = [this](int, int, float X, float Y) { PicCalendar_MouseDown(X, Y); };
  PicCalendar->MouseUp = [this](int, int, float, float) { PicCalendar_MouseUp(); };
  PicArrow->MouseDown = [this](int, int, float, float) { PicArrow_MouseDown(); };
  PicArrow->MouseMove = [this](int, int, float, float) { PicArrow_MouseMove(); };
  PicArrow->MouseUp = [this](int, int, float, float) { PicArrow_MouseUp(); };
  PicHours->MouseDown = [this](int, int, float X, float Y) { PicHours_MouseDown(X, Y); };
  PicHours->MouseUp = [this](int, int, float, float) { PicHours_MouseUp(); };
  PicMinutes->MouseDown = [this](int, int, float X, float Y) { PicMinutes_MouseDown(X, Y); };
  PicMinutes->MouseUp = [this](int, int, float, float) { PicMinutes_MouseUp(); };
  PicAmPm->MouseDown = [this](int, int, float, float Y) { PicAmPm_MouseDown(Y); };
  PicAmPm->MouseUp = [this](int, int, float, float) { PicAmPm_MouseUp(); };

  ListCountries->Click = [this] { ListCountries_Click(); };
  ListNations->Click = [this] { ListNations_Click(); };
  ListExpandCountries->Click = [this] { ListExpandCountries_Click(); };
  ListCities->Click = [this] { ListCities_Click(); };
  CmboCities->Click = [this] { CmboCities_Click(); };
  CmboCities->KeyDown = [this](int& KeyCode, int) { CmboCities_KeyDown(KeyCode); };
  ListExpandCities->Click = [this] { ListExpandCities_Click(); };
  txtAddCity->Change = [this] { txtAddCity_Change(); };
  // Degrees and minutes share one key handler, told apart by the combo box passed to it.
  CmboDegree->KeyPress = [this](int& k) { DegreeKeyPress(*CmboDegree, k); };
  CmboMinute->KeyPress = [this](int& k) { DegreeKeyPress(*CmboMinute, k); };
  CmboDegree->Change = [this] { CmboDegree_Change(); };
  CmboMinute->Change = [this] { CmboMinute_Change(); };
  CmboNSEW->Change = [this] { CmboNSEW_Change(); };
  CmboNSEW->Click = [this] { CmboNSEW_Click(); };
  cmboState->Click = [this] { cmboState_Click(); };
  CmboTZ->Change = [this] { CmboTZ_Change(); };
  CmboTZ->Click = [this] { CmboTZ_Click(); };
  CmboDST->Change = [this] { CmboDST_Change(); };
  CmboDST->Click = [this] { CmboDST_Click(); };
}

// ---- Opening and closing ----

void frmEditName::Form_Load() {
  BirthEntryState& b = app.birth;
  PeopleState& people = app.people;
  // This window is number 4 while it is open; Form_Unload sets 3 again.
  app.view.ActiveWindow = 4;
  // The scope object lives until this method returns, so it also covers the reveal at the end. The
  // button handlers do nothing while app.view.Busy is 1.
  BusyScope busy(app.view);
  Hide();
  SetBackColor(RGB(200, 200, 200));
  Picture1->SetVisible(false);
  Picture1->Move(0, 0, kEditNameWidth, kFullHeight);
  // Exactly over the person chooser, at the place it recorded as it handed
  // over (both windows are 654 x 442).
  Move(platform::TwipsToPixels(app.peopleWindows.ChooserShownLeft),
       platform::TwipsToPixels(app.peopleWindows.ChooserShownTop), kEditNameWidth, kFullHeight);

  // A typed place left half entered by a Cancel does not carry over.
  b.PlaceEntryStage = 0;
  b.AddCityMode = 0;
  b.PlaceEntryStarted = 0;
  b.CountryListExpanded = 0;
  b.CityListExpanded = 0;
  b.DSTChangeCount = 0;

  // A stored texture number outside the list is pulled to its nearest end: with 5 pictures, 9
  // becomes 4 and -1 becomes 0. The list must hold at least one picture, otherwise the upper bound
  // would lie below the lower one.
  const QImage& texture = program.pictures.TexturePictures[std::size_t(
      std::clamp(app.background.BackgroundTexture, 0, int(program.pictures.TexturePictures.size()) - 1))];
  TilePicture(*Picture1, texture);
  Picture1->SetPictureFromImage();
  // The frames are drawn after the texture is laid, since tiling afterwards would cover them.
  // Passing false leaves out the Cls, as the picture has only just been filled.
  SetWindowHeight(kNameStepHeight, false);

  HeadingTitle();

  // An edited person's fields as far as they read: a field the chart cannot
  // read (a record edited by hand) is asked for anew, never stored again.
  const bool editing = b.EditMode == "Edit Name";
  // A record handed over in Edited takes precedence over the current person. It is cleaned into a
  // copy, so neither source is changed by opening the window.
  const PersonRecord edited = ReadableRecord(Edited ? *Edited : people.CurrentPerson);
  // SavedPerson keeps the person as it was on opening. On Done its name decides whether the name
  // was changed, and it is passed to the store as the old name, so it must not follow what the
  // user types.
  people.SavedPerson = editing ? edited : people.CurrentPerson;
  people.SavedPerson.Monthnumber.clear();
  people.SavedPerson.DST.clear();
  if (b.EditMode == "New Name")
    people.EditPerson = PersonRecord{};
  else if (editing)
    people.EditPerson = edited;

  app.words.EditCaptions[3] = "Name";
  app.words.EditCaptions[4] = "Get City Info Online";
  PicNameHead->Cls();
  showValue(*PicNameHead, app.words.EditCaptions[3], 6, 3, 10);
  PicNameHead->SetVisible(true);
  TxtName->SetText(people.EditPerson.Name);
  // The flag is cleared after the name is put in the box, so that filling it from the record does
  // not count as typing by the user.
  b.NameFormDirty = 0;

  drawPickersAhead();
  app.buttons.ButtonPressed = 0;
  b.DSTChangeHover = 0;
  for (PictureBox* box : {CmdHelp, CmdCancel, CmdBack, CmdNext, CmdDone, PicGetCityDataOnline, CmdExpandListCountry,
                          CmdExpandListCity, CmdAddCity, CmdVerifyDSTonline})
    editname::PaintLoadFace(*box);
  // EditStep may still hold the last entry's value at this point. That does no harm, because
  // PaintEditButton looks at the step only to enable or disable Back and Next.
  PaintEditButton(*CmdBirthDSTChange, *lblBirthDSTChange, Face::Normal);
  b.DoneHover = b.CancelHover = b.HelpButtonHover = b.NextHover = b.BackHover = 0;
  b.CityOnlineHover = b.ExpandCountryHover = b.ExpandCityHover = b.AddCityHover = 0;
  if (!people.EditPerson.DST.empty()) showValue(*PicBirthDSTData, people.EditPerson.DST, 8, 4, 9);
  // showValue makes its box visible as it prints, so the box is hidden again here and the value
  // waits, already drawn, for its own step.
  PicBirthDSTData->SetVisible(false);

  CmdHelp->SetVisible(true);
  CmdCancel->SetVisible(true);
  CmdBack->SetVisible(true);
  CmdBack->SetEnabled(false);
  lblBack->SetEnabled(false);
  CmdNext->SetVisible(true);
  lblNext->SetEnabled(true);
  // Next needs a name with at least one character that is not blank. A new entry whose name is
  // empty therefore opens with Next disabled, while an edited person can go on at once.
  CmdNext->SetEnabled(!Trim(TxtName->Text()).empty());
  lblNext->SetEnabled(CmdNext->Enabled());
  CmdDone->SetVisible(false);

  b.NameFormDirty = 0;
  b.EditStep = 0;
  SetBackColor(RGB(170, 170, 170));
  Picture1->SetVisible(true);

  // Reveal: the name step unrolls from the top in eleven steps.
  RevealWindow(*this, kEditNameWidth, kNameStepHeight, kCorner, rollPause);
  // The focus is set last, when the picture box and the name box in it are visible.
  TxtName->SetFocus();
}

// The closed callback runs last because it gives up the registry's ownership of this window. No
// member should be used after it.
void frmEditName::Form_Unload() {
  ComputeNatalPositions(app);
  app.view.ActiveWindow = 3;
  if (closed) closed();
}

// Common way out for Done and both forms of Cancel. Callers must return straight after it, as the
// window has been unloaded.
void frmEditName::leaveToChooser() {
  Program& p = program;
  // The program reference and the view to return to are taken into locals before UnloadForm, so
  // that nothing is read through the window once it has been unloaded.
  const int returnView = app.view.ReturnView;
  UnloadForm();
  if (p.windows.openPersonChooser) p.windows.openPersonChooser(p, returnView);
}

// ---- Window region and frames ----

void frmEditName::SetWindowHeight(int height, bool tileBackground) {
  // The same rounded shape is set on the window and on the picture box that fills it, so that both
  // are cut at the same height.
  SetRoundRegion(0, 0, kEditNameWidth, height, kCorner, kCorner);
  Picture1->SetRoundRegion(0, 0, kEditNameWidth, height, kCorner, kCorner);
  if (tileBackground) Picture1->Cls();
  // Between the two resting heights the three frame lines are scaled from the full window's 439,
  // 437 and 436; a height of 221 gives 219.5, 218.5 and 218. The name step has fixed values
  // instead, because scaling 202 would put the first line at about 200.6 and not 3 pixels above
  // the edge.
  const double f = height / double(kFullHeight);
  if (height == kNameStepHeight)
    drawWindowFrames(kEditNameWidth, 199, 197, 196);
  else
    drawWindowFrames(kEditNameWidth, f * (kFullHeight - 3), f * (kFullHeight - 5), f * (kFullHeight - 6));
}

// The draw width is set to 1 after the frame, so that later drawing on the picture box does not
// depend on the width DrawPanelFrame used.
void frmEditName::drawWindowFrames(int width, double bottom1, double bottom2, double bottom3) {
  DrawPanelFrame(*Picture1, width, bottom1, bottom2, bottom3);
  Picture1->SetDrawWidth(1);
  Picture1->Changed();
}

// Grows the window from the name step to its full height in twelve steps. It starts at 45 per cent
// because 202 of 442 pixels is about 46 per cent. Each step clears the background first, so the
// frame of the step before does not stay behind.
void frmEditName::rollOpen() {
  Picture1->SetVisible(true);
  for (int p = 45; p <= 100; p += 5) {
    const double start = platform::Clock();
    platform::WaitWithoutInput(std::max(0.0, rollPause - (platform::Clock() - start)));
    SetWindowHeight(editname::UnrollHeight(p), true);
    Refresh();
  }
  // Ends on the exact full height, whatever the last unroll step came to.
  SetWindowHeight(kFullHeight, true);
}

// Reverse of rollOpen, from 100 down to 45 per cent. It sets the regions directly and does not
// clear between steps, so the frames pile up on the background until the Cls after the loop. At 50
// per cent they lie at 219.5, 218.5 and 218.
void frmEditName::rollShut() {
  for (int p = 100; p >= 45; p -= 5) {
    platform::WaitWithoutInput(rollPause);
    const int h = editname::UnrollHeight(p);
    SetRoundRegion(0, 0, kEditNameWidth, h, kCorner, kCorner);
    Picture1->SetRoundRegion(0, 0, kEditNameWidth, h, kCorner, kCorner);
    drawWindowFrames(kEditNameWidth, p / 100.0 * 439, p / 100.0 * 437, p / 100.0 * 436);
    Refresh();
  }
  // Removes the frames left by the loop, so SetWindowHeight is told not to clear again.
  Picture1->Cls();
  SetWindowHeight(kNameStepHeight, false);
}

// ---- Painters ----

void frmEditName::PaintEditButton(PictureBox& box, Label& caption, Face face) {
  editname::PaintButtonFace(app, box, face);
  // The caption's identity selects its height in the box: 4 for the Change button and the place
  // buttons, 5 for the others. These match the tops given in makeButtons, so a repaint does not
  // shift the text.
  const bool placeButton = &caption == lblBirthDSTChange || &caption == lblGetCityDataOnline ||
                           &caption == lblExpandListCountry || &caption == lblExpandListCity ||
                           &caption == lblAddCity;
  // The label takes the full size of its box, so that the mouse reaches it everywhere below its
  // top offset. Its left position is kept as makeButtons set it.
  caption.Move(caption.Left(), placeButton ? 4 : 5, box.Width(), box.Height());
  caption.SetFont(kArial10Bold);
  caption.SetForeColor(RGB(60, 60, 60));
  // In the name step every repaint of Back or Next also sets whether it can be used, so a hover or
  // a reset cannot leave Back enabled where there is no earlier step.
  if (app.birth.EditStep == 0) {
    if (&caption == lblBack) {
      CmdBack->SetEnabled(false);
      lblBack->SetEnabled(false);
    } else if (&caption == lblNext) {
      // Either the dirty flag or a name that is not blank is enough to enable Next.
      const bool on = app.birth.NameFormDirty == 1 || !Trim(TxtName->Text()).empty();
      CmdNext->SetEnabled(on);
      lblNext->SetEnabled(on);
    }
  }
}

// Draws the arrow purely from the three fields in app.birth, so a caller changes those first and
// then calls this.
void frmEditName::ButArrow() {
  editname::PaintArrowFace(app, *PicArrow, app.birth.ArrowButtonHover, app.birth.ArrowButtonDown,
                           app.birth.ArrowDirection);
}

// The title follows EditMode, which openWindow sets before the window is built. With any other
// mode the heading is still painted, with an empty title.
void frmEditName::HeadingTitle() {
  BirthEntryState& b = app.birth;
  std::string title;
  if (b.EditMode == "New Name") {
    title = "NEW  NAME";
    app.words.EditCaptions[1] = title;
  } else if (b.EditMode == "Edit Name") {
    title = "EDIT  NAME";
    app.words.EditCaptions[2] = title;
  }
  PicHeading->Cls();
  PaintHeadingTitle(*PicHeading, program.pictures, b.HeadingTitleFlag, title, RGB(130, 130, 130));
}

// Replaces whatever the box held and, as a side effect, makes it visible. A caller that only wants
// the text prepared has to hide the box afterwards.
void frmEditName::showValue(PictureBox& box, const std::string& text, int x, int y, double points) {
  box.Cls();
  box.SetFont({"Arial", points, true});
  box.SetForeColor(RGB(0, 0, 0));
  box.SetCurrentX(x);
  box.SetCurrentY(y);
  box.Print(text);
  box.SetVisible(true);
}

// ---- Button rule ----

void frmEditName::ButtonDown(PictureBox& box, Label& caption) {
  if (app.view.Busy == 1) return;
  // One press flag serves all the buttons: while it is 1, moving onto another button does not
  // light it, until a release or a reset clears it.
  app.buttons.ButtonPressed = 1;
  PaintEditButton(box, caption, Face::Pressed);
}

// Lights a button as the pointer comes onto it. The flag stops it from being painted again on each
// further motion, and a held press keeps other buttons dark. Done is the exception: it drops the
// press and is painted on every move.
void frmEditName::ButtonHover(PictureBox& box, Label& caption, int& flag) {
  if (app.view.Busy == 1) return;
  const bool doneCaption = &caption == lblDone;
  if (doneCaption) {
    app.buttons.ButtonPressed = 0;
  } else if (app.buttons.ButtonPressed == 1 || flag == 1) {
    return;
  }
  flag = 1;
  // ButtonPressed cannot be 1 here: Done has just cleared it, and the other buttons returned
  // above.
  PaintEditButton(box, caption, FaceOf(1, app.buttons.ButtonPressed));
}

// Used on release, where the button has to be painted even if its flag is already 1. Callers clear
// ButtonPressed first, because it also goes into the choice of face.
void frmEditName::ButtonLit(PictureBox& box, Label& caption, int& flag) {
  flag = 1;
  PaintEditButton(box, caption, FaceOf(1, app.buttons.ButtonPressed));
}

// The window has no border to take hold of, so dragging its background moves it. This handler runs
// before ButtonsOff for the same motion, so ArrowButtonHover can still be 1 when it is tested
// here.
void frmEditName::Picture1_MouseMove(int Button) {
  if (Button == platform::LeftButton) StartDrag();
  // The background shows the step arrow again as it puts it back to normal.
  if (app.birth.ArrowButtonHover == 1) PicArrow->SetVisible(true);
}

// The lit buttons go back to normal wherever the pointer comes but on
// them: a move that jumps from a button straight onto a grid, a list or the
// name box (the server merges the motions of a quick way) leaves no button
// lit. A place button's reset also ends the press of the window's buttons;
// a move over Done's top strip leaves Next lit.
void frmEditName::ButtonsOff(const QWidget* under) {
  BirthEntryState& b = app.birth;
  // The arrow is reset apart from the table because it has no caption and is drawn from its own
  // state. Besides losing its light and press, it goes back to pointing right.
  if (b.ArrowButtonHover == 1 && under != PicArrow) {
    b.ArrowButtonHover = 0;
    b.ArrowButtonDown = 0;
    b.ArrowDirection = 1;
    ButArrow();
  }
  // The place mark singles out the four buttons whose reset also clears the shared press flag.
  struct Row {
    PictureBox* box;
    Label* lbl;
    int* flag;
    bool place;
  };
  const Row all[] = {{CmdNext, lblNext, &b.NextHover, false},
                     {CmdHelp, lblHelp, &b.HelpButtonHover, false},
                     {CmdCancel, lblCancel, &b.CancelHover, false},
                     {CmdBack, lblBack, &b.BackHover, false},
                     {CmdDone, lblDone, &b.DoneHover, false},
                     {CmdBirthDSTChange, lblBirthDSTChange, &b.DSTChangeHover, false},
                     {CmdExpandListCountry, lblExpandListCountry, &b.ExpandCountryHover, true},
                     {CmdExpandListCity, lblExpandListCity, &b.ExpandCityHover, true},
                     {CmdAddCity, lblAddCity, &b.AddCityHover, true},
                     {PicGetCityDataOnline, lblGetCityDataOnline, &b.CityOnlineHover, true}};
  for (const Row& r : all) {
    // A button stays lit while the pointer is on its box or on its caption, because the two are
    // separate widgets and a move from one to the other is not a move away.
    if (*r.flag != 1 || under == r.box || under == r.lbl) continue;
    if (under == CmdDone && r.flag == &b.NextHover) continue;
    *r.flag = 0;
    // The press is cleared before the face is chosen, so that the button is painted in its normal
    // state in the same pass.
    if (r.place) app.buttons.ButtonPressed = 0;
    PaintEditButton(*r.box, *r.lbl, FaceOf(0, app.buttons.ButtonPressed));
  }
}

// Adds the reset to every control in the window, however deeply nested, and to the window itself.
// When the pointer goes from Next to Cancel, Cancel's own handler lights Cancel, then ButtonsOff
// skips Cancel's row and turns Next off.
void frmEditName::LitButtonsFollowThePointer() {
  QList<QWidget*> controls = findChildren<QWidget*>();
  controls.append(this);
  // The cast leaves out widgets that have no such events. For the others, the old handler is
  // copied into the new one before it is replaced, so it is kept and not lost.
  for (QWidget* w : controls)
    if (auto* c = dynamic_cast<platform::ControlEvents*>(w))
      c->MouseMove = [this, w, hover = c->MouseMove](int Button, int Shift, float X, float Y) {
        // The control's own handler goes first and may be empty. ButtonsOff follows and spares the
        // control the pointer is on, so the light just given is not taken away again.
        if (hover) hover(Button, Shift, X, Y);
        ButtonsOff(w);
      };
}

// ---- Commands ----

bool frmEditName::nameTaken(const std::string& name) const {
  // Names are compared without the blanks around them but with exact case, so " Test 1" matches
  // "Test 1" and "test 1" does not. The list is read afresh on every call.
  const std::string wanted = Trim(name);
  for (const std::string& line : readNamesFile())
    if (Trim(line) == wanted) return true;
  return false;
}

// Checks the entry and stores it, then leaves. Each failure returns before leaveToChooser, so the
// window stays open with what was entered. The order matters: unknown parts are filled in, the
// name is settled, the record is checked, and only then is it saved.
void frmEditName::lblDone_MouseUp() {
  BirthEntryState& b = app.birth;
  PeopleState& people = app.people;
  if (app.view.Busy == 1) return;
  app.buttons.ButtonPressed = 0;
  b.DoneHover = 1;
  PaintEditButton(*CmdDone, *lblDone, Face::Lit);

  // Done in step 4 ends the entry at the question about the time of birth, so the time and place
  // are set to unknown. This has to precede PersonRecordFault, which must see the record as it
  // will be stored.
  if (b.EditStep == 4) people.EditPerson = editname::WithUnknownTimeAndPlace(people.EditPerson);
  const bool editing = b.EditMode == "Edit Name";
  if (editing) {
    // Only an edit takes its name from the box here. If "Test 1" is left as it was, or gains only
    // blanks at its ends, it equals the saved name and the list is not even read.
    const std::string name = Trim(TxtName->Text());
    // An edited person may keep its own name but not take another's.
    if (name != Trim(people.SavedPerson.Name) && nameTaken(name)) {
      platform::MsgBox("Name Already Exists!", platform::vbOKOnly, "Filename Problem:");
      return;
    }
    // The record takes the new name only after the test above, so a refused name leaves EditPerson
    // as it was.
    people.EditPerson.Name = name;
  }
  // No person whose birth data cannot be used is stored or made current: a
  // mended record is stored once every field reads.
  if (const BirthDataFault fault = PersonRecordFault(app, people.EditPerson); fault != BirthDataFault::None) {
    platform::MsgBox(IncompleteBirthDataMessage(people.EditPerson.Name, fault), platform::vbOKOnly,
                     app.words.MessageTitles[1]);
    return;
  }
  // The person's record, its listed and recent names, the current person and
  // the capitalised list are one save: on a failure (a full disk) none of
  // them changes, the user is told once, the person is not made current and
  // the entry stays open to try again or cancel.
  const EnteredPersonSave saved =
      StoreEnteredPerson(app, people.EditPerson,
                         editing ? std::optional<std::string_view>(people.SavedPerson.Name) : std::nullopt);
  if (saved == EnteredPersonSave::Failed) return;
  // The flag is 1 only when the save added a person; any other success sets it to 0, so a value
  // from an earlier entry does not linger.
  b.NewNameSaved = saved == EnteredPersonSave::Added ? 1 : 0;
  // The person picture window, while shown, shows the person now current.
  if (app.prefs.NamePictureShown == 1 && program.windows.showNamePicture) program.windows.showNamePicture(program, true);
  leaveToChooser();
}

// Serves the Cancel caption and, through the constructor's handler, a close from outside. It
// writes no record and leaves EditPerson as it stands.
void frmEditName::lblCancel_MouseUp() {
  if (app.view.Busy == 1) return;
  app.buttons.ButtonPressed = 0;
  ButtonLit(*CmdCancel, *lblCancel, app.birth.CancelHover);
  leaveToChooser();
}

// Close from Cancel's top strip: it empties the entry back to the bare name step, then shrinks the
// window to nothing before leaving. The rows of the date steps are hidden first, so that they do
// not show while the window shrinks.
void frmEditName::CmdCancel_MouseUp() {
  PicArrow->SetVisible(false);
  for (QWidget* w : std::initializer_list<QWidget*>{CmdBack, lblBack, CmdNext, lblNext}) w->setEnabled(false);
  CmdDone->SetVisible(false);
  for (PictureBox* p : {PicBirthYearHead, PicBirthMonthHead, PicBirthDayHead, PicYears, PicMonths, PicCalendar})
    p->SetVisible(false);
  for (PictureBox* p : {PicBirthYearData, PicBirthMonthData, PicBirthDayData}) {
    p->Cls();
    p->SetVisible(false);
  }
  TxtName->SetText("");
  app.birth.EditStep = 0;
  // Runs from 100 per cent down to one step below zero. The last pass, at -5, does not wait, and
  // its height is held at 0, so the window is gone before it is unloaded.
  for (int n = 100; n >= -5; n -= 5) {
    if (n >= 0) platform::WaitWithoutInput(rollPause / 4);
    int w = kEditNameWidth, left = 0;
    // Near the end the shape narrows as well. The left offset is always half the width taken off:
    // at 10 per cent, 14 pixels less leaves 640 of 654 with an offset of 7.
    if (n == 20) w -= 4, left = 2;
    if (n == 15) w -= 8, left = 4;
    if (n == 10) w -= 14, left = 7;
    if (n <= 5) w -= 18, left = 9;
    // The tests run from high to low and each later one overrides the one before, so at 30 per
    // cent the value is 192. At 50 per cent it is 196, which puts the frame lines at 96.5, 95.5
    // and 95 inside a height of 101.
    int f = 202;
    if (n < 80) f = 200;
    if (n < 60) f = 196;
    if (n < 40) f = 192;
    if (n < 20) f = 188;
    if (n < 10) f = 184;
    // Halves round to the even number, so at 25 per cent 50.5 becomes 50, and at 75 per cent 151.5
    // becomes 152. The lower bound is needed for the pass at -5.
    const int h = std::max(0, int(platform::RoundHalfEven(n / 100.0 * 202)));
    SetRoundRegion(left, 0, w, h, kCorner, kCorner);
    Picture1->SetRoundRegion(0, 0, w, h, kCorner, kCorner);
    drawWindowFrames(w, n / 100.0 * (f - 3), n / 100.0 * (f - 5), n / 100.0 * (f - 6));
    Refresh();
  }
  app.view.ActiveWindow = 3;
  leaveToChooser();
}

void frmEditName::lblHelp_MouseUp() {
  if (app.view.Busy == 1) return;
  app.buttons.ButtonPressed = 0;
  ButtonLit(*CmdHelp, *lblHelp, app.birth.HelpButtonHover);
  ShowHelpPage("Entering-Birth-Data.htm");
}

void frmEditName::lblNext_MouseUp() { NextStep(); }

void frmEditName::lblBirthDSTChange_MouseUp() {
  BirthEntryState& b = app.birth;
  if (app.view.Busy == 1) return;
  app.buttons.ButtonPressed = 0;
  ButtonLit(*CmdBirthDSTChange, *lblBirthDSTChange, b.DSTChangeHover);
  // The question is asked while the count is 0, which Form_Load sets on each opening. Any answer
  // but OK leaves it at 0, so the next click asks again and the value stays unchanged.
  if (b.DSTChangeCount == 0) {
    app.words.Messages[5] = "The DST value of " + app.people.EditPerson.DST + " appears to be correct." +
                            "\r\nClick on Cancel if no change is desired." +
                            "\r\nTo change DST, click OK and click again on Change.\r\n";
    if (platform::MsgBox(app.words.Messages[5], platform::vbOKCancel, app.words.MessageTitles[1]) !=
        platform::vbOK)
      return;
    b.DSTChangeCount = 1;
  }
  // After an OK the count runs from 1 to 3 and starts over: 2 gives "1 Hr.", 3 gives "2 Hr.", and
  // then 4 is past the end and becomes 1, "0 Hr.".
  b.DSTChangeCount = b.DSTChangeCount + 1 > 3 ? 1 : b.DSTChangeCount + 1;
  // The empty first entry only fills index 0, which the count cannot have here, so that the count
  // can be used as the index directly.
  static const char* kValues[] = {"", "0 Hr.", "1 Hr.", "2 Hr."};
  app.people.EditPerson.DST = kValues[b.DSTChangeCount];
  showValue(*PicBirthDSTData, app.people.EditPerson.DST, 8, 3, 10);
}

void frmEditName::lblGetCityDataOnline_MouseUp() {
  if (app.view.Busy == 1) return;
  app.buttons.ButtonPressed = 0;
  ButtonLit(*PicGetCityDataOnline, *lblGetCityDataOnline, app.birth.CityOnlineHover);
  SetWindowState(platform::WindowState::Normal);
  ShellOpen(cityInfoAddress, 0);
}

// ---- Registration ----

namespace {
// Owns the open windows, at most one for each Program. The map is built on first use, so it does
// not depend on the order in which other static objects are set up.
std::map<Program*, std::unique_ptr<frmEditName>>& OpenWindows() {
  static std::map<Program*, std::unique_ptr<frmEditName>> windows;
  return windows;
}
}  // namespace

// Gives a pointer without ownership, or null when no window is open for this program. Do not keep
// it, since closing the window or opening another one gives the object up for deletion.
frmEditName* OpenBirthDataWindow(Program& program) {
  auto it = OpenWindows().find(&program);
  return it == OpenWindows().end() ? nullptr : it->second.get();
}

namespace {
// A fresh window over the chooser: New Name (0) or Edit Name (1) of
// `edited`, the current person when unset.
void openWindow(Program& p, int editMode, std::optional<PersonRecord> edited) {
  if (auto old = OpenWindows().find(&p); old != OpenWindows().end()) {
    // The old window is released and handed to DeleteWhenIdle, because erasing the entry while it
    // still owned the window would destroy it on the spot, possibly in the middle of one of its
    // own handlers.
    platform::DeleteWhenIdle(old->second.release());
    OpenWindows().erase(old);
  }
  // The mode has to be set before the window loads: Form_Load and HeadingTitle read it to choose
  // the fields and the title.
  p.app.birth.EditMode = editMode == 1 ? "Edit Name" : "New Name";
  auto form = std::make_unique<frmEditName>(p);
  frmEditName* raw = form.get();
  // The record and the closed callback are set before Show, so that Form_Load finds the record to
  // edit.
  raw->Edited = std::move(edited);
  // Removes the window from the map when it closes. The pointer test matters when a replaced
  // window closes late: the entry then belongs to its successor and must stay.
  raw->closed = [&p, raw] {
    auto it = OpenWindows().find(&p);
    if (it != OpenWindows().end() && it->second.get() == raw) {
      platform::DeleteWhenIdle(it->second.release());
      OpenWindows().erase(it);
    }
  };
  // The map takes ownership before the window is shown, so that a close at any time from then on
  // finds its entry. The raw pointer stays valid for Show.
  OpenWindows()[&p] = std::move(form);
  raw->Show();
}
}  // namespace

void RegisterBirthDataWindows(Program& program) {
  // Both entry points go through openWindow. This one leaves the record unset, so an edit works on
  // the current person.
  program.windows.openBirthData = [](Program& p, int editMode) { openWindow(p, editMode, std::nullopt); };
  // Mending is always an edit. The stored record is copied into the window, so the caller's object
  // need not live on after this call.
  program.windows.mendBirthData = [](Program& p, const PersonRecord& stored) { openWindow(p, 1, stored); };
}

}  // namespace jyx
