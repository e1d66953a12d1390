// frmPrintFile: its controls and their wiring, the settings files' names,
// the registration; the cells every part of the dialog draws.
#include "calendar/printing/frmPrintFile.h"

#include "calendar/export/ExportWindowParts.h"
#include "calendar/printing/frmPrintFileCells.h"
#include "calendar/startup/ProgramWindows.h"
#include "calendar/startup/Store.h"

namespace jyx {

using namespace printcells;

namespace {

// Builds the print dialog and the functions that open it, leaving layout and painting to the Load
// event. The constructor creates the controls first and then binds handlers to them, since the
// bindings copy or dereference the control pointers. Opening a view unloads the previous dialog of
// that view, stores a new one in the application state and only then shows it. The cell helpers at
// the top capture a box's frame, lines and labels as its background picture, so a later Cls
// removes the printed values and leaves the table standing.
void readoutFont(platform::PictureBox& box) {
  box.SetFontName("Verdana");
  box.SetFontSize(8);
  box.SetFontBold(true);
  box.SetForeColor(kGrey110);
  box.SetFontTransparent(true);
}

}  // namespace

namespace printcells {

// Sets the font anew before printing, so callers need not prepare the box. The text stays loose
// drawing that the next Cls wipes, unless the caller captures it with SetPictureFromImage
// afterwards, as drawTable does with its labels.
void printAt(platform::PictureBox& box, double x, double y, const std::string& text) {
  readoutFont(box);
  box.SetCurrentX(x);
  box.SetCurrentY(y);
  box.Print(text);
}

// The old background is dropped before the frame is drawn and captured. Lines added after this
// call need a second SetPictureFromImage to survive a Cls, which is what the View and Units cells
// do.
void framedBackground(platform::PictureBox& box, platform::Color back) {
  box.ClearPicture();
  FrameBox(box, back, kGrey110);
  box.SetPictureFromImage();
}

// The box must have its final size already, since the lines are measured from Width and Height.
// The vertical line starts at y 21, leaving the top band undivided for a header button. With rows
// 21 and 42 in a box 64 high, the labels at 25 and 46 sit 4 pixels below their lines.
void drawTable(platform::PictureBox& box, std::initializer_list<int> rows,
               std::initializer_list<std::pair<const char*, int>> labels) {
  box.ClearPicture();
  FrameBox(box, kCell, kGrey110);
  for (int y : rows) box.Line(1, y, box.Width() - 1, y, kGrey150);
  box.Line(65, 21, 65, box.Height() - 1, kGrey150);
  for (const auto& [text, y] : labels) printAt(box, 12, y, text);
  // Captured after the labels, so readouts can clear and reprint their values without drawing the
  // table again.
  box.SetPictureFromImage();
}

}  // namespace printcells

// The program and its state are held by reference and must outlive the dialog. Nothing is sized or
// painted here; that waits for Form_Load.
frmPrintFile::frmPrintFile(Program& program, int view)
    : Form(platform::FormBorder::FixedSingle, false),
      program_(program),
      app_(program.app),
      view_(view),
      buttons_(program.app) {
  // Opened, the window takes the keys (none of its controls reads any).
  SetKeyControl(this);
  // Must come first: the control pointers have no initial value, and the two wiring steps below
  // use them at once.
  makeControls();
  wireSkinnedButtons();
  wireEvents();
}

// The controls are child widgets, which Qt deletes in the base class destructor, when buttons_ and
// the other members no longer exist.
frmPrintFile::~frmPrintFile() { DropAllHandlers(); }  // before the members the handlers use go

// Every control, parent by parent, in the stacking the dialog needs.
void frmPrintFile::makeControls() {
  // The parent owns the new box and deletes it, so the raw pointers kept in the class are never
  // deleted by hand. Qt puts a new child on top of its siblings, which makes the order of creation
  // below the stacking order.
  auto box = [](QWidget* parent) { return new platform::PictureBox(parent); };
  PicPreview = box(this);
  PicPreviewPage = box(PicPreview);
  PicPrintFile = box(PicPreviewPage);
  PicPicture1 = box(PicPreviewPage);
  PicPreviewPage2 = box(PicPreview);
  // An explicit hide is needed, because Qt would otherwise show the child together with its
  // parent.
  PicPreviewPage2->hide();
  PicPrintFile2 = box(PicPreviewPage2);
  PicPicture1->hide();
  // The page shows what prints: the calendar picture over the added one.
  PicPicture1->stackUnder(PicPrintFile);
  PicPrintFileMenuBase = box(this);
  PicPrintHead = box(PicPrintFileMenuBase);
  PicControlsBase = box(PicPrintFileMenuBase);
  ButView100 = box(PicControlsBase);
  PicView100 = box(PicControlsBase);
  ButUnits = box(PicControlsBase);
  PicUnits = box(PicControlsBase);
  PicPrintData1 = box(PicPrintFileMenuBase);
  ButPaperSize = box(PicPrintData1);
  PicPrintData2 = box(PicPrintFileMenuBase);
  ButPosition = box(PicPrintData2);
  PicPrintData2HL = box(PicPrintData2);
  PicPrintData2HL->hide();
  PicPrintData2DN = box(PicPrintData2);
  PicPrintData2DN->hide();
  PicPrintData2HL2 = box(PicPrintData2);
  PicPrintData2HL2->hide();
  // Created after the lit and pressed cells, so that the open Center/Drag popup covers them along
  // with the Top and Left rows.
  PicCenterDragBase = box(PicPrintData2);
  PicCenterDragBase->hide();
  ButPrintCenter = box(PicCenterDragBase);
  ButPrintDrag = box(PicCenterDragBase);
  shpPrintFile = new platform::Shape(PicPreviewPage);
  shpPrintFile->hide();
  ImgPicture = new platform::ImageControl(PicPreviewPage);
  ImgPicture->hide();
  PicButtonsBase1 = box(PicPrintFileMenuBase);
  ButSettings = box(PicButtonsBase1);
  ButQuality = box(PicButtonsBase1);
  PicQualityData = box(PicButtonsBase1);
  ButPrintOptions = box(PicButtonsBase1);
  PicButtonsBase2 = box(PicPrintFileMenuBase);
  ButPrintFile = box(PicButtonsBase2);
  ButPrintFileHelp = box(PicButtonsBase2);
  ButPrintFileCancel = box(PicButtonsBase2);
  ButPrintFileExit = box(PicButtonsBase2);
  ButPrintFileClose = box(PicButtonsBase2);
  // Created after the Quality button and its readout because it is laid out on the same row, y 21,
  // and has to cover them when shown.
  ButSettingsDefault = box(PicButtonsBase1);
  ButSettingsDefault->hide();
  PicSettingsBase = box(PicPrintFileMenuBase);
  PicSettingsBase->hide();
  ButSettingsSave = box(PicSettingsBase);
  ButSettingsOpen = box(PicSettingsBase);
  // Stacking: the tint panels over the Settings popup and the button
  // panels, the Quality and Options popups over the tint.
  PicBoxTint = box(PicPrintFileMenuBase);
  PicOverlay = box(PicPrintFileMenuBase);
  PicBoxTint1 = box(PicPrintFileMenuBase);
  PicBoxTint2 = box(PicPrintFileMenuBase);
  for (platform::PictureBox* b : {PicBoxTint, PicOverlay, PicBoxTint1, PicBoxTint2}) b->hide();
  PicQualityBase = box(PicPrintFileMenuBase);
  PicQualityBase->hide();
  // Slot 0 stays null, so the index equals the quality number; loops over the array must start at
  // 1.
  for (int q = 1; q <= 4; ++q) ButQualityChoice[q] = box(PicQualityBase);
  PicPrintOptionsBase = box(PicPrintFileMenuBase);
  PicPrintOptionsBase->hide();
  ButAddImage = box(PicPrintOptionsBase);
  // Made after the other panels of the menu so that the slider lies above them when it opens.
  PicSliderBase = box(PicPrintFileMenuBase);
  PicSliderBase->hide();
  PicArrow2 = box(PicSliderBase);
}

// The skinned buttons: number, faces and caption place, and what each does
// on release, on first lighting, on every move and on press (or its own
// press handler). Each button's events are bound here once.
void frmPrintFile::wireSkinnedButtons() {
  // Shared by the five command buttons at the bottom: lighting one of them closes a popup left
  // open above. The slider is not included, so Print hides it separately.
  const auto closePopups = [this] {
    PicPrintOptionsBase->hide();
    PicQualityBase->hide();
  };
  // One row of the button table. The named initialisers have to follow this field order, as C++20
  // demands. A function left empty means no action and is tested before it is called. When
  // mouseDown is set, press is ignored and the shared pressed face is not drawn.
  struct Entry {
    int number;
    platform::PictureBox* b;
    const char* normal;
    const char* lit;
    int captionX = 0;
    std::function<void()> mouseUp = {};        // the button's release handler, after the lit face
    std::function<void()> lit1st = {};         // when the pointer first lights it
    // Runs even while the button is already lit, so it should be cheap and harmless to repeat.
    std::function<void()> before = {};         // every move, before it lights
    std::function<void()> press = {};          // besides the pressed face
    std::function<void(int)> mouseDown = {};   // a press handler of its own, in place of the pressed face
  };
  // The number is the key under which buttons_ finds a button, so it must not be used twice.
  // Number 20, the Position button, is missing here because wireEvents adds it with handlers of
  // its own.
  const Entry entries[] = {
      {.number = 15, .b = ButView100, .normal = "View", .lit = "View",
       .mouseUp = [this] { ButView100_MouseUp(); }, .press = [this] { PicView100->Cls(); }},
      {.number = 16, .b = ButUnits, .normal = "Units", .lit = "Units",
       .mouseUp = [this] { ButUnits_MouseUp(); }, .press = [this] { PicUnits->Cls(); }},
      {.number = 17, .b = ButPaperSize, .normal = "Paper Size", .lit = "Paper Size",
       .mouseUp = [this] { ButPaperSize_MouseUp(); }, .press = [this] { PicPrintData1->Cls(); }},
      {.number = 25, .b = ButSettings, .normal = "Settings", .lit = "Settings",
       .lit1st =
           [this] {
             // Save and Open belong to the popup under Settings. Their faces go back to normal
             // when the pointer returns to Settings; Find may give null, hence the test.
             for (int n : {26, 27})
               if (SkinnedButton* b = buttons_.Find(n)) buttons_.DrawNormal(*b);
           },
       .before =
           [this] {
             dropPlacementChoice();
             PicQualityBase->hide();
           },
       .mouseDown = [this](int button) { ButSettings_MouseDown(button); }},
      {.number = 30, .b = ButQuality, .normal = "Quality", .lit = "Quality",
       .mouseUp = [this] { ButQuality_MouseUp(); },
       .before =
           [this] {
             // Hovering Quality closes the rival Options popup and drops the slider's row, but
             // leaves the Quality popup alone so that it can stay open.
             dropPlacementChoice();
             PicPrintOptionsBase->hide();
           },
       .press = [this] { hideTints(); }},
      {.number = 29, .b = ButPrintOptions, .normal = "Options", .lit = "Options",
       .mouseUp = [this] { ButPrintOptions_MouseUp(); }, .press = [this] { hideTints(); }},
      {.number = 26, .b = ButSettingsSave, .normal = "Save", .lit = "Save", .captionX = 30,
       .mouseUp = [this] { ButSettingsSave_MouseUp(); }},
      {.number = 27, .b = ButSettingsOpen, .normal = "Open", .lit = "Open", .captionX = 30,
       .mouseUp = [this] { ButSettingsOpen_MouseUp(); }},
      {.number = 28, .b = ButSettingsDefault, .normal = "Default", .lit = "Default", .captionX = 30,
       .mouseUp = [this] { ButSettingsDefault_MouseUp(); }},
      {.number = 31, .b = ButQualityChoice[1], .normal = "Draft", .lit = "Draft", .captionX = 72,
       .mouseUp = [this] { ButQualityChoice_MouseUp(1); }},
      {.number = 32, .b = ButQualityChoice[2], .normal = "Low", .lit = "Low", .captionX = 72,
       .mouseUp = [this] { ButQualityChoice_MouseUp(2); }},
      {.number = 33, .b = ButQualityChoice[3], .normal = "Medium", .lit = "Medium", .captionX = 72,
       .mouseUp = [this] { ButQualityChoice_MouseUp(3); }},
      {.number = 34, .b = ButQualityChoice[4], .normal = "High", .lit = "High", .captionX = 72,
       .mouseUp = [this] { ButQualityChoice_MouseUp(4); }},
      {.number = 35, .b = ButAddImage, .normal = "Add Image", .lit = "Add Image", .captionX = 30,
       .mouseUp = [this] { ButAddImage_MouseUp(); }},
      {.number = 8, .b = ButPrintFile, .normal = "Print", .lit = "Print File",
       .mouseUp = [this] { ButPrintFile_MouseUp(); },
       .lit1st =
           [this, closePopups] {
             closePopups();
             PicSliderBase->hide();
           }},
      {.number = 9, .b = ButPrintFileHelp, .normal = "Help", .lit = "Help", .lit1st = closePopups},
      {.number = 10, .b = ButPrintFileCancel, .normal = "Cancel", .lit = "Cancel",
       .mouseUp = [this] { ButPrintFileCancel_MouseUp(); }, .lit1st = closePopups},
      {.number = 12, .b = ButPrintFileExit, .normal = "Exit", .lit = "Exit Program",
       .mouseUp = [this] { ButPrintFileExit_MouseUp(); }, .lit1st = closePopups},
      {.number = 11, .b = ButPrintFileClose, .normal = "Close", .lit = "Close",
       .mouseUp = [this] { ButPrintFileClose_MouseUp(); }, .lit1st = closePopups},
      {.number = 21, .b = ButPrintCenter, .normal = "Center", .lit = "Center",
       .mouseUp = [this] { ButPrintCenter_MouseUp(); }},
      {.number = 22, .b = ButPrintDrag, .normal = "Drag", .lit = "Drag",
       .mouseUp = [this] { ButPrintDrag_MouseUp(); }, .lit1st = [this] { PicSliderBase->hide(); }},
  };
  // The table is local to this method, while the handlers live as long as the controls. The number
  // and the functions are therefore copied into the closures; capturing the entry by reference
  // would leave them dangling.
  for (const Entry& e : entries) {
    buttons_.Add(e.number, e.b, e.normal, e.lit, e.captionX);
    const int n = e.number;
    auto mouseUp = e.mouseUp;
    auto lit1st = e.lit1st;
    auto before = e.before;
    auto press = e.press;
    e.b->MouseMove = [this, n, lit1st, before](int, int, float, float) {
      // This goes ahead of Hover, so competing popups are already closed when the new face is
      // drawn.
      if (before) before();
      // Hover's result limits lit1st to the move that lights the button, so the popups are not
      // hidden again on each further move.
      if (buttons_.Hover(n) && lit1st) lit1st();
    };
    // Only Settings takes this branch. It needs to know which mouse button was pressed, which the
    // shared press handler discards.
    if (auto mouseDown = e.mouseDown) {
      e.b->MouseDown = [mouseDown](int button, int, float, float) { mouseDown(button); };
    } else {
      e.b->MouseDown = [this, n, press](int, int, float, float) {
        buttons_.Press(n);
        if (press) press();
      };
    }
    // The face is released before the action runs, so an action that takes long or opens a dialog
    // does not leave the button looking pressed.
    e.b->MouseUp = [this, n, mouseUp](int, int, float, float) {
      buttons_.Released(n);
      if (mouseUp) mouseUp();
    };
  }
}

// The handlers of the Position button, the page, the added picture, the
// slider, the Position table and the panels.
void frmPrintFile::wireEvents() {
  // Registered for its faces only. The wiring here calls neither Hover, Press nor Released for
  // number 20, so those changes are left to its three handlers.
  buttons_.Add(20, ButPosition, "Position", "Position");
  ButPosition->MouseDown = [this](int, int, float, float) { ButPosition_MouseDown(); };
  ButPosition->MouseMove = [this](int, int, float, float) { ButPosition_MouseMove(); };
  ButPosition->MouseUp = [this](int, int, float, float) { ButPosition_MouseUp(); };
  // The coordinates are relative to the control under the pointer, not to the page. Handlers that
  // move the control must allow for its origin shifting beneath the pointer.
  PicPrintFile->MouseDown = [this](int b, int, float x, float y) { PicPrintFile_MouseDown(b, x, y); };
  PicPrintFile->MouseMove = [this](int b, int, float x, float y) { PicPrintFile_MouseMove(b, x, y); };
  PicPrintFile->MouseUp = [this](int b, int, float x, float y) { PicPrintFile_MouseUp(b, x, y); };
  PicPreviewPage->MouseDown = [this](int b, int, float x, float y) { PicPreviewPage_MouseDown(b, x, y); };
  PicPreviewPage->MouseMove = [this](int b, int, float x, float y) { PicPreviewPage_MouseMove(b, x, y); };
  PicPreviewPage->MouseUp = [this](int b, int, float x, float y) { PicPreviewPage_MouseUp(b, x, y); };
  PicPicture1->MouseDown = [this](int b, int, float x, float y) { PicPicture1_MouseDown(b, x, y); };
  PicPicture1->MouseMove = [this](int b, int, float x, float y) { PicPicture1_MouseMove(b, x, y); };
  PicPicture1->MouseUp = [this](int b, int, float x, float y) { PicPicture1_MouseUp(b, x, y); };
  PicArrow2->MouseDown = [this](int b, int, float x, float y) { PicArrow2_MouseDown(b, x, y); };
  PicArrow2->MouseMove = [this](int b, int, float x, float y) { PicArrow2_MouseMove(b, x, y); };
  PicArrow2->MouseUp = [this](int b, int, float x, float y) { PicArrow2_MouseUp(b, x, y); };
  PicSliderBase->MouseMove = [this](int, int, float, float) { PicSliderBase_MouseMove(); };
  PicPrintData2->MouseMove = [this](int, int, float x, float y) { PicPrintData2_MouseMove(x, y); };
  PicPrintData2->MouseUp = [this](int, int, float, float) { PicPrintData2_MouseUp(); };
  PicPrintData2HL->MouseDown = [this](int b, int, float, float) { PicPrintData2HL_MouseDown(b); };
  PicPrintData2DN->MouseMove = [this](int, int, float, float) { PicPrintData2DN_MouseMove(); };
  PicPrintData2DN->MouseUp = [this](int, int, float, float) { PicPrintData2DN_MouseUp(); };
  PicPrintData2HL2->MouseDown = [this](int b, int, float, float) { PicPrintData2HL2_MouseDown(b); };
  PicPrintData2HL2->MouseUp = [this](int, int, float, float) { PicPrintData2HL2_MouseUp(); };
  PicPrintFileMenuBase->MouseMove = [this](int, int, float, float) { PicPrintFileMenuBase_MouseMove(); };
  PicPrintData1->MouseMove = [this](int, int, float, float) { PicPrintData1_MouseMove(); };
  // A tint panel lies over the buttons while a popup is open. Moving the pointer onto it removes
  // the tints and makes the buttons reachable again.
  for (platform::PictureBox* t : {PicBoxTint1, PicBoxTint2}) t->MouseMove = [this](int, int, float, float) { hideTints(); };
  MouseMove = [this](int, int, float x, float) { Form_MouseMove(x); };
  // Load is only bound here and runs later, when the finished object is shown, so Form_Load can
  // rely on all controls and handlers being in place.
  Load = [this] { Form_Load(); };
  Unload = [this] { Form_Unload(); };
}

// A bare file name; the load turns it into a full path with DataPath. A view number other than 2
// gets the names of view 1, so each view keeps its own settings.
std::string frmPrintFile::LastSettingsName() const {
  return std::string(view_ == 2 ? files::LastPrintSettings2 : files::LastPrintSettings1);
}

std::string frmPrintFile::UserSettingsName() const {
  return std::string(view_ == 2 ? files::UserPrintSettings2 : files::UserPrintSettings1);
}

// Null when the view has not been opened yet, because dynamic_cast passes null through. The dialog
// may already be unloaded, and the caller does not own it: the pointer goes stale when the next
// opening replaces the window.
frmPrintFile* OpenPrintDialog(AppState& app, int view) {
  auto& w = view == 2 ? app.printing.PrintWindow2 : app.printing.PrintWindow1;
  return dynamic_cast<frmPrintFile*>(w.get());
}

void RegisterPrintingWindows(Program& program) {
  for (int view : {1, 2}) {
    // The view number is captured by value, as the opener is called long after this loop has
    // ended.
    auto open = [view](Program& p) {
      auto& w = view == 2 ? p.app.printing.PrintWindow2 : p.app.printing.PrintWindow1;
      // The earlier dialog is unloaded while it still sits in its slot, so its unload handler runs
      // before the new window exists.
      if (w && w->IsLoaded()) w->UnloadForm();
      // Stored before Show, because showing starts the load; code that runs then and asks
      // OpenPrintDialog gets this window and not the old one.
      w = std::make_shared<frmPrintFile>(p, view);
      w->Show();
    };
    (view == 1 ? program.windows.openPrintView1 : program.windows.openPrintView2) = open;
  }
}

}  // namespace jyx
