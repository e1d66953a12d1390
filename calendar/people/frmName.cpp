#include "calendar/people/frmName.h"

#include <QPointer>

#include "calendar/engine/TextHelpers.h"
#include "calendar/paintkit/Borders.h"
#include "calendar/paintkit/CurrentNatal.h"
#include "calendar/paintkit/HeadingTitle.h"
#include "calendar/paintkit/NameWheel.h"
#include "calendar/paintkit/PassPainters.h"
#include "calendar/paintkit/PersonLists.h"
#include "calendar/paintkit/WindowGradient.h"
#include "calendar/paintkit/WindowReveal.h"
#include "calendar/people/PanelPainting.h"
#include "calendar/people/PeopleRules.h"
#include "calendar/people/PeopleWindows.h"
#include "calendar/startup/CloseFromOutside.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/ui/BusyPointer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Waits.h"

namespace jyx {

using platform::RGB;
using platform::Trim;

namespace {

constexpr int kWidth = 654;
constexpr int kFullHeight = 442;
constexpr int kClosedHeight = 260;
constexpr int kButtonTops[7] = {0, 36, 61, 86, 111, 136, 161};

const platform::FontSpec kArial10Bold{"Arial", 10, true};

// The chooser's copy of the calendar's wait before each roll step.
void rollWait(double seconds) {
  if (seconds > 0) platform::WaitWithoutInput(seconds);
}

}  // namespace

frmName::frmName(Program& program, PeopleWindows& owner)
    : Form(platform::FormBorder::None, false), program_(program), app_(program.app), owner_(owner) {
  SetCaption("Solvane Calendar");
  // A close from outside is the Cancel button's release, kept while the
  // chooser is being built.
  ClosedFromOutside = [this] {
    CloseFromOutsideWhenFree(*this, app_.view, [this] { lblCancel_MouseUp(1, 0, 0, 0); });
  };
  Picture1 = new platform::PictureBox(this);
  PicHeading = new platform::PictureBox(Picture1);
  CmboName = new platform::ComboBox(Picture1, platform::ComboStyle::DropDownCombo);
  // Opened, the chooser gives the keys to its names box: a name is typed there.
  SetKeyControl(CmboName);
  PicBirth1 = new platform::PictureBox(Picture1);
  lblBirth1 = new platform::Label(PicBirth1);
  PicBirth2 = new platform::PictureBox(Picture1);
  lblBirth2 = new platform::Label(PicBirth2);
  auto makeButton = [&](platform::PictureBox*& box, platform::Label*& label) {
    box = new platform::PictureBox(Picture1);
    label = new platform::Label(box);
  };
  makeButton(CmdNewName, lblNewName);
  makeButton(CmdEditName, lblEditName);
  makeButton(CmdDeleteName, lblDeleteName);
  makeButton(CmdAstroData, lblAstroData);
  makeButton(CmdCancel, lblCancel);
  makeButton(CmdOk, lblOK);
  PicAstroDatahead = new platform::PictureBox(Picture1);
  PicListNatAstro = new platform::PictureBox(Picture1);
  PicWheelName1 = new platform::PictureBox(Picture1);

  // Design places and colours of the natal controls (shown by Show Astro Data).
  PicAstroDatahead->Move(36, 225, 324, 22);
  PicAstroDatahead->SetBackColor(RGB(208, 208, 255));
  PicListNatAstro->Move(36, 254, 324, 152);
  PicListNatAstro->SetBackColor(RGB(208, 213, 255));
  PicListNatAstro->SetFont({"Arial", 8.25, true});
  PicWheelName1->Move(390, 225, 228, 182);
  for (auto* w : {PicAstroDatahead, PicListNatAstro, PicWheelName1}) w->SetVisible(false);
  CmboName->SetSorted(true);

  Load = [this] { Form_Load(); };
  Picture1->MouseMove = platform::HandlerOf(this, &frmName::Picture1_MouseMove);
  PicHeading->MouseDown = platform::HandlerOf(this, &frmName::PicHeading_MouseDown);
  CmboName->KeyUp = [this](int& k, int s) { CmboName_KeyUp(k, s); };
  CmboName->Click = [this] {
    // A name chosen in the list: its row is the person, whatever another
    // row shows alike.
    NamesBoxTextReplaced(app_.peopleWindows);
    CmboName_Click(CmboName->ListIndex());
  };
  lblNewName->MouseDown = platform::HandlerOf(this, &frmName::lblNewName_MouseDown);
  lblNewName->MouseMove = platform::HandlerOf(this, &frmName::lblNewName_MouseMove);
  lblNewName->MouseUp = platform::HandlerOf(this, &frmName::lblNewName_MouseUp);
  lblEditName->MouseDown = platform::HandlerOf(this, &frmName::lblEditName_MouseDown);
  lblEditName->MouseMove = platform::HandlerOf(this, &frmName::lblEditName_MouseMove);
  lblEditName->MouseUp = platform::HandlerOf(this, &frmName::lblEditName_MouseUp);
  lblDeleteName->MouseDown = platform::HandlerOf(this, &frmName::lblDeleteName_MouseDown);
  lblDeleteName->MouseMove = platform::HandlerOf(this, &frmName::lblDeleteName_MouseMove);
  lblDeleteName->MouseUp = platform::HandlerOf(this, &frmName::lblDeleteName_MouseUp);
  lblAstroData->MouseDown = platform::HandlerOf(this, &frmName::lblAstroData_MouseDown);
  lblAstroData->MouseMove = platform::HandlerOf(this, &frmName::lblAstroData_MouseMove);
  lblAstroData->MouseUp = platform::HandlerOf(this, &frmName::lblAstroData_MouseUp);
  lblCancel->MouseDown = platform::HandlerOf(this, &frmName::lblCancel_MouseDown);
  lblCancel->MouseMove = platform::HandlerOf(this, &frmName::lblCancel_MouseMove);
  lblCancel->MouseUp = platform::HandlerOf(this, &frmName::lblCancel_MouseUp);
  lblOK->MouseDown = platform::HandlerOf(this, &frmName::lblOK_MouseDown);
  lblOK->MouseMove = platform::HandlerOf(this, &frmName::lblOK_MouseMove);
  lblOK->MouseUp = platform::HandlerOf(this, &frmName::lblOK_MouseUp);
}

bool frmName::isOpen() const { return owner_.Chooser() == this; }

frmName::ButtonParts frmName::button(int n) {
  PeopleWindowState& w = app_.peopleWindows;
  switch (n) {
    case 1: return {CmdNewName, lblNewName, &w.NewNameHover};
    case 2: return {CmdEditName, lblEditName, &w.EditNameHover};
    case 3: return {CmdDeleteName, lblDeleteName, &w.DeleteNameHover};
    case 4: return {CmdAstroData, lblAstroData, &w.AstroDataHover};
    case 5: return {CmdCancel, lblCancel, &app_.birth.CancelHover};
    default: return {CmdOk, lblOK, &w.OKHover};
  }
}

void frmName::setRegion(int height) {
  regionHeight_ = height;
  SetRoundRegion(0, 0, kWidth, height, 60, 60);
  Picture1->SetRoundRegion(0, 0, kWidth, height, 60, 60);
}

void frmName::Form_Load() {
  // Busy while the chooser is built and unrolls.
  BusyScope busy(app_.view);
  startHidden();
  placeWindow();
  paintPanel();
  loadHeading();
  loadNamesBox();
  loadBirthLineBoxes();
  loadButtons();
  loadPerson();
  reveal();
}

// Built hidden and disabled.
void frmName::startHidden() {
  PeopleWindowState& w = app_.peopleWindows;
  app_.view.ActiveWindow = 3;
  SetEnabled(false);
  Hide();
  SetBackColor(platform::Grey(200));
  Picture1->SetVisible(false);
  // What the names box remembers of an earlier opening goes: OK after New
  // Name must not act on a typed text of the last opening.
  w.NameTyped = 0;
  w.TypedNameMatch = 0;
  w.AutoCompleteLength = 0;
  NamesBoxTextReplaced(w);
}

// Size and placement.
void frmName::placeWindow() {
  PeopleWindowState& w = app_.peopleWindows;
  Picture1->Move(0, 0, kWidth, kFullHeight);
  Move(Left(), Top(), kWidth, kFullHeight);
  const ChooserPlacement place =
      PlaceChooser(w, app_.places, app_.view.ReturnView, app_.prefs.ViewMode, WidthTwips(), HeightTwips(), LeftTwips());
  if (place.Moves) {
    SetTopTwips(place.TopTwips);
    SetLeftTwips(place.LeftTwips);
  }
}

// Background and frame, the window shown.
void frmName::paintPanel() {
  TilePicture(*Picture1, CurrentTexture(program_));
  Picture1->SetRoundRegion(0, 0, kWidth, kClosedHeight, 60, 60);
  DrawPanelFrame(*Picture1, kWidth, kClosedHeight);
  Picture1->SetRoundRegion(0, 0, kWidth, kClosedHeight, 60, 60);
  Picture1->SetVisible(true);
  SetEnabled(true);
  Show();
  Picture1->SetDrawWidth(1);
}

// The heading.
void frmName::loadHeading() {
  PicHeading->Move(36, 36, 324, 80);
  PicHeading->SetAppearance(platform::Appearance::ThreeD);
  PicHeading->SetBorderStyle(platform::BorderStyle::Single);
  HeadingTitle();
}

// The names box with every stored name.
void frmName::loadNamesBox() {
  CmboName->Move(36, 132, 324, CmboName->Height());
  CmboName->SetFont(kArial10Bold);
  CmboName->SetForeColor(RGB(25, 25, 25));
  CmboName->SetBackColor(RGB(224, 224, 255));
  fillNamesBox();
  CmboName->SetText(app_.people.CurrentPerson.Name);
  // The box takes the keys as the chooser opens with its name selected, as
  // a combo box selects its text when it gets the focus: the first letter
  // typed starts a new name instead of adding to the current one.
  CmboName->SetSelStart(0);
  CmboName->SetSelLength(int(CmboName->Text().size()));
}

// Every stored name in the names box, capitalised; the box sorts them once,
// in the order of their rows, which keep the names as stored.
void frmName::fillNamesBox() {
  CmboName->Clear();
  listed_ = NamesBoxRows(readNamesFile());
  std::vector<std::string> shown;
  shown.reserve(listed_.size());
  for (const PersonRow& r : listed_) shown.push_back(r.shown);
  CmboName->AddItems(shown);
  // The names as the box lists them (in the rows' order, which the sorted
  // box keeps) and gives them back as its text.
  for (std::string& name : shown) name = platform::BytesAsShown(name);
  names_ = NamesBoxList(std::move(shown));
}

// The boxes of the two birth-data lines.
void frmName::loadBirthLineBoxes() {
  PicBirth1->Move(36, 163, 324, 25);
  PicBirth1->SetBackColor(RGB(192, 224, 255));
  lblBirth1->Move(6, 3, 348, 25);
  PicBirth2->Move(36, 187, 324, 25);
  PicBirth2->SetBackColor(RGB(245, 240, 190));
  lblBirth2->Move(6, 3, 349, 25);
  for (platform::Label* l : {lblBirth1, lblBirth2}) {
    l->SetFont(kArial10Bold);
    l->SetForeColor(RGB(25, 25, 25));
  }
  PicBirth1->SetVisible(true);
  PicBirth2->SetVisible(true);
}

// The six buttons with the load's own face (gradient from row 2 on white).
void frmName::loadButtons() {
  PeopleWindowState& w = app_.peopleWindows;
  for (int n = 1; n <= 6; ++n) {
    ButtonParts b = button(n);
    b.box->Move(480, kButtonTops[n], 140, 26);
    b.box->SetBackColor(RGB(255, 255, 255));
    b.box->SetBorderStyle(platform::BorderStyle::None);
    DrawButtonRamp(*b.box, 2, 140, 24);
    b.box->Line(0, 0, 139, 25, RGB(50, 50, 50), platform::LineMode::Box);
    b.box->Refresh();
    b.box->SetVisible(true);
    b.label->Move(0, 5, 140, 24);
    b.label->SetFont(kArial10Bold);
    b.label->SetForeColor(RGB(60, 60, 60));
    b.label->SetCaption(app_.words.NameCaptions[size_t(n)]);
  }
  // OK only after a pick, or after the birth-data entry saved a person.
  const bool okOn = w.PersonPicked != 0 || app_.birth.NewNameSaved == 1;
  CmdOk->SetEnabled(okOn);
  lblOK->SetEnabled(okOn);
}

// The current person's lines and natal positions; the natal controls hidden.
void frmName::loadPerson() {
  PeopleWindowState& w = app_.peopleWindows;
  app_.people.PreviousName = app_.people.CurrentPerson.Name;
  ShowBirthLines();
  computeNatal();
  w.AstroDataShown = 0;
  showNatalControls(false);
}

// The reveal; the window enabled.
void frmName::reveal() {
  SetBackColor(platform::Grey(200));
  Picture1->SetVisible(true);
  RevealWindow(*this, kWidth, kClosedHeight, 60, RollStepWait, [this](int height) { regionHeight_ = height; });
  regionHeight_ = kClosedHeight;
  showNatalControls(false);
  SetEnabled(true);
}

void frmName::ShowBirthLines() {
  const BirthLines b = MakeBirthLines(app_.people.CurrentPerson, app_.words);
  lblBirth1->SetCaption(b.Line1);
  app_.engine.BirthDataKnown = b.BirthDataKnown;
  if (b.BirthDataKnown == 1) {
    lblBirth2->SetCaption(b.Line2);
    PicBirth2->SetVisible(true);
  } else {
    PicBirth2->SetVisible(false);
  }
}

void frmName::HeadingTitle() {
  platform::SetBusyPointer();
  PaintHeadingTitle(*PicHeading, program_.pictures, app_.birth.HeadingTitleFlag, app_.words.NameCaptions[11],
                    RGB(120, 120, 120));
  platform::ResetBusyPointer();
  PicHeading->Refresh();
}

void frmName::PaintChooserButton(platform::PictureBox& box, platform::Label* caption, Face face) {
  const int W = box.ScaleWidth(), H = box.ScaleHeight();
  if (face == Face::Pressed) {
    box.SetBackColor(app_.colors.PressedColor);
  } else if (face == Face::Lit) {
    box.SetBackColor(app_.colors.HoverColor);
  } else {
    DrawButtonRamp(box, 0, W, H);
  }
  box.Line(0, 0, W - 1, H - 1, RGB(50, 50, 50), platform::LineMode::Box);
  if (caption) {
    caption->Move(0, 5, W, H);
    caption->SetAlignment(platform::Alignment::Left);
    caption->SetFont(kArial10Bold);
    caption->SetForeColor(RGB(90, 90, 90));
    caption->SetVisible(true);
  }
}

void frmName::paintButton(int n, int highlighted) {
  ButtonParts b = button(n);
  if (!b.box) return;
  PaintChooserButton(*b.box, b.label, FaceOf(highlighted, app_.buttons.ButtonPressed));
}

void frmName::MenuButtonsOff() {
  for (int n = 1; n <= 6; ++n) {
    ButtonParts b = button(n);
    if (*b.lit != 1 || app_.peopleWindows.HoverButton == n) continue;
    *b.lit = 0;
    paintButton(n, 0);
  }
}

// Each button's caption label and its events.
void frmName::lblNewName_MouseDown(int, int, float, float) { ChooserButtonPress(ChooserButton::NewName); }
void frmName::lblNewName_MouseMove(int, int, float, float) { ChooserButtonHover(ChooserButton::NewName); }
void frmName::lblNewName_MouseUp(int, int, float, float) { ChooserButtonReleased(ChooserButton::NewName); }
void frmName::lblEditName_MouseDown(int, int, float, float) { ChooserButtonPress(ChooserButton::EditName); }
void frmName::lblEditName_MouseMove(int, int, float, float) { ChooserButtonHover(ChooserButton::EditName); }
void frmName::lblEditName_MouseUp(int, int, float, float) { ChooserButtonReleased(ChooserButton::EditName); }
void frmName::lblDeleteName_MouseDown(int, int, float, float) { ChooserButtonPress(ChooserButton::DeleteName); }
void frmName::lblDeleteName_MouseMove(int, int, float, float) { ChooserButtonHover(ChooserButton::DeleteName); }
void frmName::lblDeleteName_MouseUp(int, int, float, float) { ChooserButtonReleased(ChooserButton::DeleteName); }
void frmName::lblAstroData_MouseDown(int, int, float, float) { ChooserButtonPress(ChooserButton::AstroData); }
void frmName::lblAstroData_MouseMove(int, int, float, float) { ChooserButtonHover(ChooserButton::AstroData); }
void frmName::lblAstroData_MouseUp(int, int, float, float) { ChooserButtonReleased(ChooserButton::AstroData); }
void frmName::lblCancel_MouseDown(int, int, float, float) { ChooserButtonPress(ChooserButton::Cancel); }
void frmName::lblCancel_MouseMove(int, int, float, float) { ChooserButtonHover(ChooserButton::Cancel); }
void frmName::lblCancel_MouseUp(int, int, float, float) { ChooserButtonReleased(ChooserButton::Cancel); }
void frmName::lblOK_MouseDown(int, int, float, float) { ChooserButtonPress(ChooserButton::OK); }
void frmName::lblOK_MouseMove(int, int, float, float) { ChooserButtonHover(ChooserButton::OK); }
void frmName::lblOK_MouseUp(int, int, float, float) { ChooserButtonReleased(ChooserButton::OK); }

void frmName::ChooserButtonPress(ChooserButton which) {
  const int n = int(which);
  if (app_.view.Busy == 1) return;
  app_.buttons.ButtonPressed = 1;
  paintButton(n, *button(n).lit);
}

void frmName::ChooserButtonHover(ChooserButton which) {
  const int n = int(which);
  if (app_.view.Busy == 1 || app_.buttons.ButtonPressed == 1 || *button(n).lit == 1) return;
  *button(n).lit = 1;
  paintButton(n, 1);
  app_.peopleWindows.HoverButton = n;
  MenuButtonsOff();
}

void frmName::ChooserButtonReleased(ChooserButton which) {
  const int n = int(which);
  if (app_.view.Busy == 1) return;
  if (n == 5) app_.peopleWindows.PersonPicked = 0;
  if (n != 3) {
    app_.buttons.ButtonPressed = 0;
    *button(n).lit = 1;
    paintButton(n, 1);
    button(n).box->Refresh();
  }
  switch (which) {
    case ChooserButton::NewName: editReleased(true); break;
    case ChooserButton::EditName: editReleased(false); break;
    case ChooserButton::DeleteName: deleteReleased(); break;
    case ChooserButton::AstroData: astroDataReleased(); break;
    case ChooserButton::Cancel: cancelReleased(); break;
    case ChooserButton::OK: okReleased(); break;
  }
}

void frmName::Picture1_MouseMove(int Button, int, float, float) {
  if (app_.view.Busy == 1) return;
  PeopleWindowState& w = app_.peopleWindows;
  if (Button == platform::LeftButton) {
    w.ChooserPosSaved = 1;
    StartDrag([this] {
      PeopleWindowState& s = app_.peopleWindows;
      s.ChooserTop = app_.places.View1Top = TopTwips();
      s.ChooserLeft = app_.places.View1Left = LeftTwips();
    });
    Refresh();
  }
  w.HoverButton = 0;
  MenuButtonsOff();
}

void frmName::PicHeading_MouseDown(int, int, float, float) { HeadingTitle(); }

void frmName::CmboName_KeyUp(int KeyCode, int) {
  if (sayingRefusal_ == 1) return;
  PeopleWindowState& w = app_.peopleWindows;
  app_.input.LastKey = KeyCode;
  NamesBoxText box{CmboName->Text(), CmboName->SelStart(), CmboName->SelLength()};
  const std::string before = box.Text;
  const NamesBoxKeyResult r = NamesBoxKeyUp(w, box, names_, KeyCode);
  if (box.Text != before) CmboName->SetText(box.Text);
  CmboName->SetSelStart(box.SelStart);
  CmboName->SetSelLength(box.SelLength);
  if (r.MatchIndex >= 0) {
    CmboName_Click(r.MatchIndex);
    w.NameTyped = 1;
    w.TypedNameMatch = 1;
  }
  if (r.RunOk) lblOK_MouseUp(platform::LeftButton, 0, 0, 0);
}

void frmName::CmboName_Click(int row) {
  PeopleWindowState& w = app_.peopleWindows;
  w.NameTyped = 0;
  if (app_.view.Busy == 1 || sayingRefusal_ == 1) return;
  // The person as stored behind the name the box shows (capitalised there).
  const std::string name = Trim(StoredNameOf(listed_, CmboName->Text(), row));
  if (name == Trim(app_.people.CurrentPerson.Name)) return;
  if (!pickPerson(name)) return;
  refusedName_.clear();
  HeadingTitle();
  ShowBirthLines();
  computeNatal();
  if (!drawNatalData()) return;
  w.PersonPicked = 1;
  CmdOk->SetEnabled(true);
  lblOK->SetEnabled(true);
  showPicture();
}

bool frmName::pickPerson(const std::string& name) {
  // A name without a record, or whose birth data no chart can be computed
  // from (a record edited by hand or cut short), is refused: the person
  // shown stays current and ActiveData.qzv keeps it.
  const PersonPick pick = LookUpPersonPick(app_, name);
  if (const std::optional<ChooserPickRefusal> refusal = ChooserRefusal(pick, name)) {
    sayPickRefused(refusal->message, refusal->mendable ? name : std::string());
    return false;
  }
  LoadBirthDataRecord(app_, name, *pick.record);
  return true;
}

void frmName::sayPickRefused(const std::string& message, const std::string& mendable) {
  QPointer<frmName> alive(this);
  sayingRefusal_ = 1;
  platform::MsgBox(message, platform::vbOKOnly, app_.words.MessageTitles[1]);
  if (!alive) return;
  sayingRefusal_ = 0;
  refusedName_ = mendable;
  NamesBoxTextReplaced(app_.peopleWindows);
  if (mendable.empty()) {
    // The box names the person whose lines it shows, the one OK keeps.
    CmboName->SetText(app_.people.CurrentPerson.Name);
  } else {
    // The refused person stays selected for Edit Name and Delete Name; a
    // key typed replaces it.
    CmboName->SetText(mendable);
    CmboName->SetSelStart(0);
    CmboName->SetSelLength(int(mendable.size()));
  }
  CmboName->SetFocus();
}

std::string frmName::heldRefusal() const {
  return !refusedName_.empty() && Trim(CmboName->Text()) == refusedName_ ? refusedName_ : std::string();
}

std::string frmName::actedOnPerson() const {
  const std::string refused = heldRefusal();
  return refused.empty() ? app_.people.CurrentPerson.Name : refused;
}

bool frmName::makeCurrent(const std::string& name) { return LoadBirthDataByName(app_, name); }

void frmName::computeNatal() { ComputeNatalPositions(app_); }

bool frmName::drawNatalData() {
  const int shown = app_.peopleWindows.AstroDataShown;
  if (shown != 0 && app_.engine.NatalUsable == 0) {
    // Nobody current, or birth data no chart is computed from: there is no
    // natal chart to show, and the boxes stay blank as the birth-data
    // strips do.
    PicAstroDatahead->Cls();
    PicListNatAstro->Cls();
    PicWheelName1->SetPicture(QImage());
    PicWheelName1->Cls();
  } else if (shown != 0) {
    PassContext ctx{app_, app_.engine, program_.ephemeris};
    DrawNatalAstroData(ctx, *PicAstroDatahead, *PicListNatAstro, shown);
    DrawNameWheel(app_, *PicWheelName1, program_.pictures.NameWheelPictures, app_.engine.NatalPositions, shown);
    if (!isOpen()) return false;
  }
  showNatalControls(shown != 0);
  return true;
}

void frmName::showNatalControls(bool shown) {
  for (auto* c : {PicAstroDatahead, PicListNatAstro, PicWheelName1}) c->SetVisible(shown);
}

void frmName::showPicture() {
  if (app_.prefs.NamePictureShown == 1) owner_.ShowNamePicture(app_.people.CurrentPerson.Name);
}

void frmName::astroDataReleased() {
  PeopleWindowState& w = app_.peopleWindows;
  if (++w.AstroDataShown > 2) w.AstroDataShown = 0;
  lblAstroData->SetCaption(AstroDataCaption(app_.words, w.AstroDataShown));
  const QImage& texture = CurrentTexture(program_);
  if (w.AstroDataShown == 1) {
    if (!drawNatalData()) return;
    for (int h : AstroRollOpenHeights()) {
      rollWait(RollStepWait);
      Refresh();
      setRegion(h);
      TilePicture(*Picture1, texture);
      DrawPanelFrame(*Picture1, kWidth, h);
    }
    setRegion(kFullHeight);
    DrawPanelFrame(*Picture1, kWidth, kFullHeight);
    showNatalControls(true);
    lblAstroData->SetCaption(app_.words.NameCaptions[12]);
  } else if (w.AstroDataShown == 2) {
    if (!drawNatalData()) return;
    lblAstroData->SetCaption(app_.words.NameCaptions[13]);
  } else {
    for (int h : AstroRollShutHeights()) {
      rollWait(RollStepWait);
      setRegion(h);
      DrawPanelFrame(*Picture1, kWidth, h);
      Refresh();
    }
    setRegion(kClosedHeight);
    DrawPanelFrame(*Picture1, kWidth, kClosedHeight);
    showNatalControls(false);
  }
  Picture1->SetDrawWidth(1);
}

void frmName::cancelReleased() {
  // A previous person that is gone (deleted since the chooser opened) has
  // no record: the person current now stays.
  makeCurrent(app_.people.PreviousName);
  CmboName->SetText(" " + Trim(app_.people.CurrentPerson.Name));
  ShowBirthLines();
  computeNatal();
  PicListNatAstro->SetVisible(false);
  PicWheelName1->SetVisible(false);
  showPicture();
  returnToView(true);
}

void frmName::deleteReleased() {
  PeopleWindowState& w = app_.peopleWindows;
  CmdDeleteName->SetEnabled(false);
  // A refused person the box still shows is deleted alone: the current
  // person stays.
  const std::string refused = heldRefusal();
  const std::string name = actedOnPerson();
  bool others = false;
  for (const std::string& n : readNamesFile()) others = others || n != name;
  bool nobodyLeft = false;
  if (Trim(name).empty()) {
    // Nobody is current and the box holds no person: there is no one to
    // delete, and the box says how to choose one.
    platform::MsgBox(NobodySelectedMessage(NobodySelectedFor::Delete), platform::vbOKOnly,
                     app_.words.MessageTitles[1]);
  } else if (!others) {
    // The calendar always shows someone: the only person is not deleted.
    platform::MsgBox(OnlyNameMessage(name), platform::vbOKOnly, app_.words.MessageTitles[1]);
  } else if (platform::MsgBox("Are you sure you want to delete " + name + "?",
                              platform::vbYesNo | platform::vbDefaultButton2,
                              app_.words.MessageTitles[1]) == platform::vbYes) {
    // The record, the listed and recent names and the person made current
    // are one save: on a failure (a full disk) none of them changes and the
    // user is told once.
    const bool deleted = DeletePerson(app_, name, [&](const BirthDataRecords& records) {
      // The names box lists the names the delete leaves. Unless a refused
      // person was deleted (the current person stays), the first person it
      // lists whose birth data can be used becomes current; failing that,
      // nobody is (no person whose birth data cannot be used becomes
      // current), and ActiveData.qzv says so.
      fillNamesBox();
      if (!refused.empty()) return;
      for (const PersonRow& row : listed_) {
        const std::string name = Trim(row.stored);
        const std::optional<PersonRecord> record = records.Named(name);
        if (!record) continue;
        if (PersonRecordFault(app_, *record) == BirthDataFault::None) {
          LoadBirthDataRecord(app_, name, *record);
          return;
        }
      }
      nobodyLeft = true;
      app_.people.CurrentPerson = PersonRecord{};
      SaveActiveData(app_);
    });
    refusedName_.clear();
    // No popup may offer the deleted person again.
    loadRecentNames(app_);
    // The box lists the names as the delete left them; one that could not
    // be saved changed no file, and the box lists them as they are.
    if (!deleted) fillNamesBox();
    CmboName->SetText(" " + Trim(app_.people.CurrentPerson.Name));
    NamesBoxTextReplaced(w);
    ShowBirthLines();
    computeNatal();
    if (!drawNatalData()) return;
    if (deleted && nobodyLeft) {
      // Said here, once: the calendar's own box for a person without usable
      // birth data is not shown again for nobody.
      app_.people.UnusableBirthDataTold = app_.people.CurrentPerson.Name;
      platform::MsgBox(NoUsablePersonMessage(), platform::vbOKOnly, app_.words.MessageTitles[1]);
    }
  }
  CmdDeleteName->SetEnabled(true);
  CmboName->SetFocus();
  app_.buttons.ButtonPressed = 0;
  w.DeleteNameHover = 1;
  paintButton(3, 0);
}

void frmName::editReleased(bool newName) {
  PeopleWindowState& w = app_.peopleWindows;
  if (!newName && Trim(actedOnPerson()).empty()) {
    // Nobody is current and the box holds no person: an empty record would
    // be edited (and stored as a new person). The box says how to choose
    // one; the chooser stays.
    platform::MsgBox(NobodySelectedMessage(NobodySelectedFor::Edit), platform::vbOKOnly,
                     app_.words.MessageTitles[1]);
    CmboName->SetFocus();
    *button(2).lit = 0;
    paintButton(2, 0);
    return;
  }
  if (newName) app_.birth.NewNameSaved = 0;
  app_.view.WindowOpenFlags[3] = 1;
  w.ChooserShownTop = TopTwips();
  w.ChooserShownLeft = LeftTwips();
  // A refused person the box still shows is mended; else the current person
  // is edited.
  const std::string refused = newName ? std::string() : heldRefusal();
  const std::optional<PersonRecord> mended = refused.empty() ? std::nullopt : BirthDataRecordNamed(refused);
  if (mended)
    program_.windows.mendBirthData(program_, *mended);
  else
    program_.windows.openBirthData(program_, newName ? 0 : 1);
  if (!isOpen()) return;
  *button(newName ? 1 : 2).lit = 0;
  paintButton(newName ? 1 : 2, 0);
  owner_.CloseChooser();
}

void frmName::okReleased() {
  PeopleWindowState& w = app_.peopleWindows;
  if (w.NameTyped == 1) {
    w.NameTyped = 0;
    if (w.TypedNameMatch == 0) {
      CmboName->SetText("");
      CmboName->SetFocus();
      return;
    }
    const std::string typed = Trim(StoredNameOf(listed_, CmboName->Text(), -1));
    if (!pickPerson(typed)) return;
    HeadingTitle();
    ShowBirthLines();
  }
  computeNatal();
  if (!drawNatalData()) return;
  const std::string name = app_.people.CurrentPerson.Name;
  pushRecentName(app_, name);
  loadRecentNames(app_);
  app_.people.PreviousName = name;
  app_.view.WindowOpenFlags[3] = 1;
  w.PersonPicked = 0;
  showPicture();
  returnToView(false);
}

void frmName::returnToView(bool cancelled) {
  const int view = app_.view.ReturnView;
  if (view != 1 && view != 2) return;
  app_.view2Cursor.PersonChanged = 0;
  app_.view.Busy = 1;
  app_.view.ActiveWindow = view;
  if (cancelled && view == 2) app_.view2Cursor.NameWindowClosed = 1;
  app_.places.RestoreWindowPos = 1;
  if (view == 1)
    program_.windows.rebuildView(program_, 1);
  else
    program_.windows.openView2(program_);
  if (isOpen()) owner_.CloseChooser();
}

}  // namespace jyx
