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

void readoutFont(platform::PictureBox& box) {
  box.SetFontName("Verdana");
  box.SetFontSize(8);
  box.SetFontBold(true);
  box.SetForeColor(kGrey110);
  box.SetFontTransparent(true);
}

}  // namespace

namespace printcells {

void printAt(platform::PictureBox& box, double x, double y, const std::string& text) {
  readoutFont(box);
  box.SetCurrentX(x);
  box.SetCurrentY(y);
  box.Print(text);
}

void framedBackground(platform::PictureBox& box, platform::Color back) {
  box.ClearPicture();
  FrameBox(box, back, kGrey110);
  box.SetPictureFromImage();
}

void drawTable(platform::PictureBox& box, std::initializer_list<int> rows,
               std::initializer_list<std::pair<const char*, int>> labels) {
  box.ClearPicture();
  FrameBox(box, kCell, kGrey110);
  for (int y : rows) box.Line(1, y, box.Width() - 1, y, kGrey150);
  box.Line(65, 21, 65, box.Height() - 1, kGrey150);
  for (const auto& [text, y] : labels) printAt(box, 12, y, text);
  box.SetPictureFromImage();
}

}  // namespace printcells

frmPrintFile::frmPrintFile(Program& program, int view)
    : Form(platform::FormBorder::FixedSingle, false),
      program_(program),
      app_(program.app),
      view_(view),
      buttons_(program.app) {
  makeControls();
  wireSkinnedButtons();
  wireEvents();
}

frmPrintFile::~frmPrintFile() { DropAllHandlers(); }  // before the members the handlers use go

// Every control, parent by parent, in the stacking the dialog needs.
void frmPrintFile::makeControls() {
  auto box = [](QWidget* parent) { return new platform::PictureBox(parent); };
  PicPreview = box(this);
  PicPreviewPage = box(PicPreview);
  PicPrintFile = box(PicPreviewPage);
  PicPicture1 = box(PicPreviewPage);
  PicPreviewPage2 = box(PicPreview);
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
  for (int q = 1; q <= 4; ++q) ButQualityChoice[q] = box(PicQualityBase);
  PicPrintOptionsBase = box(PicPrintFileMenuBase);
  PicPrintOptionsBase->hide();
  ButAddImage = box(PicPrintOptionsBase);
  PicSliderBase = box(PicPrintFileMenuBase);
  PicSliderBase->hide();
  PicArrow2 = box(PicSliderBase);
}

// The skinned buttons: number, faces and caption place, and what each does
// on release, on first lighting, on every move and on press.
void frmPrintFile::wireSkinnedButtons() {
  const auto closePopups = [this] {
    PicPrintOptionsBase->hide();
    PicQualityBase->hide();
  };
  struct Entry {
    int number;
    platform::PictureBox* b;
    const char* normal;
    const char* lit;
    int captionX;
    std::function<void()> act;
    std::function<void()> lit1st = {};  // when the pointer first lights it
    std::function<void()> before = {};  // every move, before it lights
    std::function<void()> press = {};   // besides the pressed face
  };
  const Entry entries[] = {
      {15, ButView100, "View", "View", 0, [this] { ButView100_Release(); }, {}, {}, [this] { PicView100->Cls(); }},
      {16, ButUnits, "Units", "Units", 0, [this] { ButUnits_Release(); }, {}, {}, [this] { PicUnits->Cls(); }},
      {17, ButPaperSize, "Paper Size", "Paper Size", 0, [this] { ButPaperSize_Release(); }, {}, {},
       [this] { PicPrintData1->Cls(); }},
      {25, ButSettings, "Settings", "Settings", 0, {},
       [this] {
         for (int n : {26, 27})
           if (SkinnedButton* b = buttons_.Find(n)) buttons_.DrawNormal(*b);
       },
       [this] {
         dropPlacementChoice();
         PicQualityBase->hide();
       }},
      {30, ButQuality, "Quality", "Quality", 0, [this] { ButQuality_Release(); }, {},
       [this] {
         dropPlacementChoice();
         PicPrintOptionsBase->hide();
       },
       [this] { hideTints(); }},
      {29, ButPrintOptions, "Options", "Options", 0, [this] { ButPrintOptions_Release(); }, {}, {},
       [this] { hideTints(); }},
      {26, ButSettingsSave, "Save", "Save", 30, [this] { ButSettingsSave_Release(); }},
      {27, ButSettingsOpen, "Open", "Open", 30, [this] { ButSettingsOpen_Release(); }},
      {28, ButSettingsDefault, "Default", "Default", 30, [this] { ButSettingsDefault_Release(); }},
      {31, ButQualityChoice[1], "Draft", "Draft", 72, [this] { ButQualityChoice_Release(1); }},
      {32, ButQualityChoice[2], "Low", "Low", 72, [this] { ButQualityChoice_Release(2); }},
      {33, ButQualityChoice[3], "Medium", "Medium", 72, [this] { ButQualityChoice_Release(3); }},
      {34, ButQualityChoice[4], "High", "High", 72, [this] { ButQualityChoice_Release(4); }},
      {35, ButAddImage, "Add Image", "Add Image", 30, [this] { ButAddImage_Release(); }},
      {8, ButPrintFile, "Print", "Print File", 0, [this] { ButPrintFile_Release(); },
       [this, closePopups] {
         closePopups();
         PicSliderBase->hide();
       }},
      {9, ButPrintFileHelp, "Help", "Help", 0, {}, closePopups},
      {10, ButPrintFileCancel, "Cancel", "Cancel", 0, [this] { ButPrintFileCancel_Release(); }, closePopups},
      {12, ButPrintFileExit, "Exit", "Exit Program", 0, [this] { ButPrintFileExit_Release(); }, closePopups},
      {11, ButPrintFileClose, "Close", "Close", 0, [this] { ButPrintFileClose_Release(); }, closePopups},
      {21, ButPrintCenter, "Center", "Center", 0, [this] { ButPrintCenter_Release(); }},
      {22, ButPrintDrag, "Drag", "Drag", 0, [this] { ButPrintDrag_Release(); }, [this] { PicSliderBase->hide(); }},
  };
  for (const Entry& e : entries) {
    buttons_.Add(e.number, e.b, e.normal, e.lit, e.captionX);
    const int n = e.number;
    auto act = e.act;
    auto lit1st = e.lit1st;
    auto before = e.before;
    auto press = e.press;
    e.b->MouseMove = [this, n, lit1st, before](int, int, float, float) {
      if (before) before();
      if (buttons_.Hover(n) && lit1st) lit1st();
    };
    e.b->MouseDown = [this, n, press](int, int, float, float) {
      buttons_.Press(n);
      if (press) press();
    };
    e.b->MouseUp = [this, n, act](int, int, float, float) {
      buttons_.Release(n);
      if (act) act();
    };
  }
}

// The handlers of the Position button, the page, the added picture, the
// slider, the Position table and the panels.
void frmPrintFile::wireEvents() {
  buttons_.Add(20, ButPosition, "Position", "Position");
  ButPosition->MouseDown = [this](int, int, float, float) { ButPosition_MouseDown(); };
  ButPosition->MouseMove = [this](int, int, float, float) { ButPosition_MouseMove(); };
  ButPosition->MouseUp = [this](int, int, float, float) { ButPosition_MouseUp(); };
  ButSettings->MouseDown = [this](int button, int, float, float) { ButSettings_MouseDown(button); };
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
  for (platform::PictureBox* t : {PicBoxTint1, PicBoxTint2}) t->MouseMove = [this](int, int, float, float) { hideTints(); };
  MouseMove = [this](int, int, float x, float) { Form_MouseMove(x); };
  Load = [this] { Form_Load(); };
  Unload = [this] { Form_Unload(); };
}

std::string frmPrintFile::LastSettingsName() const {
  return std::string(view_ == 2 ? files::LastPrintSettings2 : files::LastPrintSettings1);
}

std::string frmPrintFile::UserSettingsName() const {
  return std::string(view_ == 2 ? files::UserPrintSettings2 : files::UserPrintSettings1);
}

frmPrintFile* OpenPrintDialog(AppState& app, int view) {
  auto& w = view == 2 ? app.printing.PrintWindow2 : app.printing.PrintWindow1;
  return dynamic_cast<frmPrintFile*>(w.get());
}

void RegisterPrintingWindows(Program& program) {
  for (int view : {1, 2}) {
    auto open = [view](Program& p) {
      auto& w = view == 2 ? p.app.printing.PrintWindow2 : p.app.printing.PrintWindow1;
      if (w && w->IsLoaded()) w->UnloadForm();
      w = std::make_shared<frmPrintFile>(p, view);
      w->Show();
    };
    (view == 1 ? program.windows.openPrintView1 : program.windows.openPrintView2) = open;
  }
}

}  // namespace jyx
