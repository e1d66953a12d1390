#include "calendar/printing/frmPrintFile.h"

#include <QPointer>
#include <chrono>
#include <thread>

#include "calendar/export/ExportWindowParts.h"
#include "calendar/printing/PrintJob.h"
#include "calendar/printing/PrintPreview.h"
#include "calendar/startup/ExitProgram.h"
#include "calendar/startup/ProgramWindows.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Blit.h"
#include "platform/ui/BusyPointer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScreenCopy.h"
#include "platform/ui/Printer.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Waits.h"

namespace jyx {

namespace {

constexpr platform::Color kGrey110 = platform::RGB(110, 110, 110);
constexpr platform::Color kGrey150 = platform::RGB(150, 150, 150);
constexpr platform::Color kCell = platform::RGB(230, 240, 255);
constexpr platform::Color kWhite = platform::RGB(255, 255, 255);


void readoutFont(platform::PictureBox& box) {
  box.SetFontName("Verdana");
  box.SetFontSize(8);
  box.SetFontBold(true);
  box.SetForeColor(kGrey110);
  box.SetFontTransparent(true);
}

void printAt(platform::PictureBox& box, double x, double y, const std::string& text) {
  readoutFont(box);
  box.SetCurrentX(x);
  box.SetCurrentY(y);
  box.Print(text);
}

// A framed cell whose drawing becomes its background picture.
void framedBackground(platform::PictureBox& box, platform::Color back) {
  box.ClearPicture();
  FrameBox(box, back, kGrey110);
  box.SetPictureFromImage();
}

// A table: frame, lines across at `rows`, one down at x 65, labels.
void drawTable(platform::PictureBox& box, std::initializer_list<int> rows,
               std::initializer_list<std::pair<const char*, int>> labels) {
  box.ClearPicture();
  FrameBox(box, kCell, kGrey110);
  for (int y : rows) box.Line(1, y, box.Width() - 1, y, kGrey150);
  box.Line(65, 21, 65, box.Height() - 1, kGrey150);
  for (const auto& [text, y] : labels) printAt(box, 12, y, text);
  box.SetPictureFromImage();
}

}  // namespace

frmPrintFile::frmPrintFile(Program& program, int view)
    : Form(platform::FormBorder::FixedSingle, false),
      program_(program),
      app_(program.app),
      view_(view),
      buttons_(program.app) {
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

frmPrintFile::~frmPrintFile() { DropAllHandlers(); }  // before the members the handlers use go

std::string frmPrintFile::LastSettingsName() const {
  return std::string(view_ == 2 ? files::LastPrintSettings2 : files::LastPrintSettings1);
}

std::string frmPrintFile::UserSettingsName() const {
  return std::string(view_ == 2 ? files::UserPrintSettings2 : files::UserPrintSettings1);
}

void frmPrintFile::Form_Load() {
  PrintDialogState& s = app_.printing;
  hide();
  SetBackColor(platform::RGB(210, 210, 210));
  SetCaption("");
  MoveTwips((platform::ScreenWidthTwips() - 10200) / 2, (platform::ScreenHeightTwips() - 9000) / 2, 10200, 9000);

  // The preview area with the page's shadow, and the page.
  PicPreview->Move(20, 20, 442, 525);
  PicPreview->ClearPicture();
  FrameBox(*PicPreview, platform::RGB(240, 240, 240), platform::RGB(100, 100, 100));
  const int greys[10] = {235, 230, 225, 220, 215, 210, 200, 190, 180, 170};
  for (int k = 0; k < 10; ++k) {
    const platform::Color g = platform::RGB(greys[k], greys[k], greys[k]);
    PicPreview->Line(28, 28, 442 - 12 - k, 525 - 11 - k, g, platform::LineMode::BoxFill);
  }
  PicPreview->SetPictureFromImage();
  PicPreview->show();
  // Centred in the backdrop: 20 across, 19.5 down, which the screen shows
  // on the even pixel 20.
  const double pageTop = PicPreview->Height() / 2.0 - 486 / 2.0;
  const double pageLeft = PicPreview->Width() / 2.0 - 402 / 2.0;
  PicPreviewPage->Move(static_cast<int>(platform::CIntHalfEven(pageLeft)),
                       static_cast<int>(platform::CIntHalfEven(pageTop)), 402, 486);
  s.PreviewPageWidth = 402;
  s.PreviewPageHeight = 486;
  shpPrintFile->SetBorderWidth(2);
  shpPrintFile->SetBorderColor(platform::RGB(50, 175, 255));
  // The added picture waits hidden in its design place with a plain border.
  addedBox_ = {18, 145, 35, 49};
  PicPicture1->Move(18, 145, 35, 49);
  PicPicture1->SetBorderStyle(platform::BorderStyle::Single);
  PicPicture1->SetToolTipText(
      "  Click to add image  -  Right-click to delete  -  To move: Left-click and drag  -  To stretch:  "
      "Right-click and Drag Right or Down  ");
  chosenPicture_.clear();
  PicPreviewPage->ClearPicture();
  FrameBox(*PicPreviewPage, kWhite, platform::RGB(140, 140, 140));
  PicPreviewPage->Line(401, 0, 401, 485, kGrey110);
  PicPreviewPage->Line(0, 485, 401, 485, kGrey110);
  PicPreviewPage->SetPictureFromImage();
  PicPreviewPage->SetToolTipText("  Click to stretch object  -  Right-click to add image");
  PicPreviewPage->show();

  platform::PictureBox* out = app_.exporting.output.OutputPicture;
  s.outputWidth = out ? out->Width() : 0;
  s.outputHeight = out ? out->Height() : 0;
  printing::SetLoadDefaults(s);
  // The record's picture items start from the load's placement, so a write
  // before any Close or Save (the end of a drag) never stores an empty place.
  printing::TakeRecordPicture(s);
  // The added picture's items likewise start from this dialog's own picture,
  // waiting at its design place: a record's absurd box keeps them.
  printing::TakeRecordAdded(s, addedBox_);
  PlacePicture();

  // The menu panel.
  PicPrintFileMenuBase->Move(483, 20, 170, 525);
  FrameBox(*PicPrintFileMenuBase, platform::RGB(230, 230, 230), kGrey110);
  PicPrintHead->Move(0, 19, 140, 22);
  FrameBox(*PicPrintHead, platform::RGB(230, 255, 250), kGrey110);
  PicPrintHead->SetFontName("Verdana");
  PicPrintHead->SetFontSize(9);
  PicPrintHead->SetFontBold(true);
  PicPrintHead->SetForeColor(kGrey110);
  PicPrintHead->SetCurrentX(12);
  PicPrintHead->SetCurrentY(3);
  PicPrintHead->Print("         Print Output");

  PicControlsBase->Move(40, 63, 130, 43);
  FrameBox(*PicControlsBase, kCell, kGrey110);
  ButView100->Move(0, 0, 66, 22);
  ButView100->SetToolTipText("  Show 100% close-up of object on preview page   ");
  PicView100->Move(65, 0, 65, 22);
  framedBackground(*PicView100, kCell);
  PicView100->Line(0, 21, 64, 21, kGrey150);
  PicView100->SetPictureFromImage();
  printAt(*PicView100, 8, 4, s.CloseUpView == 1 ? "100%" : "Page");
  ButUnits->Move(0, 21, 66, 22);
  ButUnits->SetToolTipText("  Click to toggle between Inches and Centimeters  ");
  PicUnits->Move(65, 21, 65, 22);
  framedBackground(*PicUnits, kCell);
  PicUnits->Line(0, 0, 64, 0, kGrey150);
  PicUnits->SetPictureFromImage();
  RedrawUnits();

  PicPrintData1->Move(40, 120, 130, 64);
  drawTable(*PicPrintData1, {21, 42}, {{"Width", 25}, {"Height", 46}});
  ButPaperSize->Move(0, 0, 130, 22);
  ButPaperSize->SetToolTipText(
      "  Click to toggle through different paper sizes  (not available in current version)  ");
  RedrawPaper(46);

  PicPrintData2->Move(40, 197, 130, 106);
  drawTable(*PicPrintData2, {21, 42, 63, 84}, {{"Top", 25}, {"Left", 46}, {"Width", 67}, {"Height", 88}});
  ButPosition->Move(0, 0, 130, 22);
  ButPosition->SetToolTipText("  Click for controls to adjust object on preview page  ");
  PicPrintData2HL->Move(0, 22, 66, 22);
  framedBackground(*PicPrintData2HL, static_cast<platform::Color>(app_.colors.HoverColor));
  PicPrintData2HL->SetToolTipText("  Click for slider control.  ");
  PicPrintData2DN->Move(0, 22, 66, 22);
  framedBackground(*PicPrintData2DN, static_cast<platform::Color>(app_.colors.PressedColor));
  s.PlacementRow = 0;
  PicPrintData2HL2->Move(66, 22, 65, 22);
  framedBackground(*PicPrintData2HL2, platform::RGB(250, 248, 225));
  PicPrintData2HL2->SetToolTipText(
      "  Left (or Right)-Click to adjust object on preview page. Hold down for faster adjustment.  ");
  PicCenterDragBase->Move(0, 21, 130, 43);
  PicCenterDragBase->SetBackColor(kCell);
  PicCenterDragBase->Cls();
  ButPrintCenter->Move(0, 0, 130, 22);
  ButPrintCenter->SetToolTipText("  Click to center object on preview page  ");
  ButPrintDrag->Move(0, 21, 130, 22);
  ButPrintDrag->SetToolTipText("  Click to show drag-object handle on preview page  ");
  UpdatePlacementReadout();

  // The slider: gradient, frame and groove as its background; the thumb.
  PicSliderBase->Move(0, 162, 41, 201);
  PicSliderBase->ClearPicture();
  PicSliderBase->SetBackColor(platform::RGB(250, 250, 255));
  PicSliderBase->Cls();
  {
    PaintParams& p = app_.paint;
    p.GradientToRed = 245, p.GradientToGreen = 250, p.GradientToBlue = 255;
    p.GradientFromRed = 215, p.GradientFromGreen = 215, p.GradientFromBlue = 215;
    DrawHorizGradient6(app_, *PicSliderBase, 5, 0, PicSliderBase->Width() - 5, PicSliderBase->Height(), 2);
    const int h = PicSliderBase->Height();
    PicSliderBase->Line(0, 0, PicSliderBase->Width() - 1, h - 1, kGrey110, platform::LineMode::Box);
    PicSliderBase->Line(15, 10, 18, h - 10, platform::RGB(190, 190, 190), platform::LineMode::BoxFill);
    PicSliderBase->Line(15, 10, 18, h - 10, platform::RGB(100, 100, 100), platform::LineMode::Box);
    PicSliderBase->Line(15, 10, 15, h - 10, platform::RGB(70, 70, 70));
    PicSliderBase->Line(18, 10, 18, h - 10, platform::RGB(255, 255, 255));
    PicSliderBase->Line(19, 10, 19, h - 10, platform::RGB(245, 245, 245));
    PicSliderBase->SetPictureFromImage();
    PicArrow2->Move(6, 20, 22, 22);
    PicArrow2->ClearPicture();
    p.GradientToRed = 210, p.GradientToGreen = 210, p.GradientToBlue = 210;
    p.GradientFromRed = 250, p.GradientFromGreen = 250, p.GradientFromBlue = 255;
    ButArrowGradH(app_, *PicArrow2);
    PicArrow2->SetPictureFromImage();
    PicArrow2->show();
  }

  PicButtonsBase1->Move(40, 316, 130, 65);
  ButSettings->Move(0, 0, 130, 22);
  ButSettings->SetToolTipText("  Click to Save or Open User print settings.  Right-Click for Default settings.  ");
  ButQuality->Move(0, 21, 66, 22);
  ButQuality->SetToolTipText("  Click for print quality settings.    ");
  PicQualityData->Move(65, 21, 65, 22);
  framedBackground(*PicQualityData, kCell);
  PicQualityData->Line(0, 21, 64, 21, kGrey150);
  PicQualityData->SetPictureFromImage();
  RedrawQuality();
  ButPrintOptions->Move(0, 42, 130, 22);
  ButSettingsDefault->Move(0, 21, 130, 22);
  PicSettingsBase->Move(40, 337, 130, 43);
  ButSettingsSave->Move(0, 0, 130, 22);
  ButSettingsOpen->Move(0, 21, 130, 22);

  PicPrintOptionsBase->Move(40, 379, 130, 22);
  ButAddImage->Move(0, 0, 130, 22);
  PicQualityBase->Move(40, 358, 130, 85);
  for (int q = 1; q <= 4; ++q) ButQualityChoice[q]->Move(0, 21 * (q - 1), 130, 22);
  PicButtonsBase2->Move(40, 393, 130, 106);
  int y = 0;
  for (platform::PictureBox* b : {ButPrintFile, ButPrintFileHelp, ButPrintFileCancel, ButPrintFileExit,
                                  ButPrintFileClose}) {
    b->Move(0, y, 130, 22);
    y += 21;
  }
  ButPrintFile->SetToolTipText("  Click to print preview object on printer.  ");
  app_.exporting.HoverButton = 0;
  for (const SkinnedButton& sb : buttons_.Buttons()) {
    SkinnedButton* b = buttons_.Find(sb.Number);
    b->HoverFlag = 0;
    buttons_.DrawNormal(*b);
  }
  ImgLstArrows.Clear();
  ImgLstArrows.SetImageSize(16, 16);
  if (!program_.pictures.PrintPicture.isNull()) {
    ImgLstArrows.Add(program_.pictures.PrintPicture);
    ImgLstArrows.Add(program_.pictures.PrintPicture);
  }
  ImgLstArrows.SetMaskColor(platform::RGB(255, 255, 255));

  // The last settings of this view, if any (a missing file is left empty).
  PrintSettingsRecord r = printing::RecordToWrite(s, LastSettingsName());
  if (ReadLastPrintSettings(platform::DataPath(LastSettingsName()), r)) {
    printing::ApplyRecord(s, r);
    showApplied();
    restoreAddedPicture();
  }
  Show();
}

void frmPrintFile::PlacePicture() {
  const PrintDialogState& s = app_.printing;
  const PreviewBox& b = s.picture;
  PicPrintFile->Move(static_cast<int>(platform::CIntHalfEven(b.left)), static_cast<int>(platform::CIntHalfEven(b.top)),
                     s.PreviewPictureWidth, static_cast<int>(platform::CIntHalfEven(b.height)));
  PicPrintFile->ClearPicture();
  PicPrintFile->SetBackColor(kWhite);
  PicPrintFile->Cls();
  if (platform::PictureBox* out = app_.exporting.output.OutputPicture) {
    out->SetPictureFromImage();
    PicPrintFile->PaintPicture(out->Picture(), 0, 0, s.PreviewPictureWidth, s.PreviewPictureHeight);
  }
  PicPrintFile->show();
}

void frmPrintFile::RedrawUnits() {
  PicUnits->Cls();
  const int u = app_.printing.UnitIndex;
  printAt(*PicUnits, 8, 4, u >= 0 && u < 6 ? app_.printing.UnitNames[u] : "");
}

void frmPrintFile::RedrawPaper(int heightY) {
  const PrintDialogState& s = app_.printing;
  PicPrintData1->Cls();
  printAt(*PicPrintData1, 72, 25, printing::ReadoutText(s.PaperWidths[s.PaperIndex], s.UnitIndex));
  printAt(*PicPrintData1, 72, heightY, printing::ReadoutText(s.PaperHeights[s.PaperIndex], s.UnitIndex));
}

void frmPrintFile::RedrawQuality() {
  PicQualityData->Cls();
  const int q = app_.printing.QualityIndex;
  printAt(*PicQualityData, 8, 4, q >= 1 && q <= 4 ? app_.printing.QualityNames[q] : "");
}

void frmPrintFile::UpdatePlacementReadout() {
  printing::UpdatePlacementReadout(app_.printing);
  const auto texts = printing::PlacementTexts(app_.printing);
  PicPrintData2->Cls();
  for (int i = 0; i < 4; ++i) printAt(*PicPrintData2, 72, 25 + 21 * i, texts[i]);
}

void frmPrintFile::Form_MouseMove(float x) {
  app_.exporting.HoverButton = 0;
  buttons_.ButtonsOff();
  PicQualityBase->hide();
  if (x > 600) {
    for (platform::PictureBox* b :
         {PicPrintData2HL, PicPrintData2HL2, PicCenterDragBase, PicSettingsBase, PicPrintOptionsBase})
      b->hide();
    app_.printing.SliderKeepOpen = 0;
    PicSliderBase->hide();
    PicPrintData2DN->hide();
    app_.printing.PlacementRow = 0;
  }
}

void frmPrintFile::ButUnits_Release() {
  PrintDialogState& s = app_.printing;
  s.UnitIndex = s.UnitIndex + 1 > 2 ? 1 : s.UnitIndex + 1;
  RedrawUnits();
  RedrawPaper(45);
  UpdatePlacementReadout();
}

void frmPrintFile::ButView100_Release() {
  PrintDialogState& s = app_.printing;
  s.CloseUpView = 1 - s.CloseUpView;
  if (s.CloseUpView == 1) {
    PicPreviewPage->hide();
    PicPreviewPage2->Move(0, 0, PicPreview->Width(), PicPreview->Height());
    PicPreviewPage2->ClearPicture();
    PicPreviewPage2->SetBackColor(kWhite);
    PicPreviewPage2->Cls();
    PicPreviewPage2->Line(0, 0, PicPreviewPage2->Width() - 1, PicPreviewPage2->Height() - 1,
                          platform::RGB(100, 100, 100), platform::LineMode::Box);
    const PreviewBox at = printing::CloseUpPlace(s, PicPreviewPage2->Width(), PicPreviewPage2->Height());
    PicPrintFile2->Move(static_cast<int>(platform::CIntHalfEven(at.left)),
                        static_cast<int>(platform::CIntHalfEven(at.top)), s.outputWidth, s.outputHeight);
    PicPrintFile2->ClearPicture();
    PicPrintFile2->SetBackColor(kWhite);
    PicPrintFile2->Cls();
    if (platform::PictureBox* out = app_.exporting.output.OutputPicture) {
      out->SetPictureFromImage();
      PicPrintFile2->PaintPicture(out->Picture(), 0, 0, s.outputWidth, s.outputHeight);
    }
    PicPrintFile2->show();
    PicPreviewPage2->show();
    PicPreviewPage2->raise();
  } else {
    PicPreviewPage2->hide();
    PicPreviewPage->show();
  }
  PicView100->Cls();
  printAt(*PicView100, 8, 4, s.CloseUpView == 1 ? "100%" : "Page");
}

void frmPrintFile::ButQuality_Release() { openPopupOverTint(PicQualityBase, ButSettings->Height()); }

void frmPrintFile::ButPrintOptions_Release() { openPopupOverTint(PicPrintOptionsBase, ButSettings->Height() + 22); }

void frmPrintFile::ButPaperSize_Release() {
  PrintDialogState& s = app_.printing;
  s.PaperIndex = s.PaperIndex + 1 > 1 ? 1 : s.PaperIndex + 1;
  RedrawPaper(46);
}

void frmPrintFile::ButQualityChoice_Release(int quality) {
  app_.printing.QualityIndex = quality;
  RedrawQuality();
  PicQualityBase->hide();
  buttons_.EndAction(30 + quality);
}

void frmPrintFile::writeLastSettingsTakingPage() {
  printing::TakeRecordPicture(app_.printing);
  printing::TakeRecordAdded(app_.printing, addedBox_);
  WritePrintSettingsRecord(platform::DataPath(LastSettingsName()),
                           printing::RecordToWrite(app_.printing, LastSettingsName()));
}

void frmPrintFile::backToExportWindow() {
  auto& w = view_ == 2 ? app_.exporting.ExportWindow2 : app_.exporting.ExportWindow1;
  if (w) w->Show();
}

void frmPrintFile::Form_Unload() {
  app_.printing.AdjusterHeld = 0;  // ends a held adjuster's wait
  backToExportWindow();
}

void frmPrintFile::ButPrintFile_Release() {
  PrintDialogState& s = app_.printing;
  if (!s.printer) s.printer = std::make_shared<platform::Printer>();
  QImage calendar;
  if (platform::PictureBox* out = app_.exporting.output.OutputPicture) {
    out->SetPictureFromImage();
    calendar = out->Picture();
  }
  // The added picture prints as loaded, at its own resolution.
  std::optional<printing::AddedPage> added;
  if (PicPicture1->isVisible() && !ImgPicture->Picture().isNull())
    added = printing::AddedPage{ImgPicture->Picture(), addedBox_};
  switch (printing::RunPrintJob(s, *s.printer, calendar, added, this)) {
    case printing::PrintResult::Cancelled:
      platform::MsgBox("cancelled", platform::vbOKOnly);
      break;
    case printing::PrintResult::Failed:
      platform::MsgBox("The page could not be printed.", platform::vbOKOnly);
      break;
    case printing::PrintResult::Printed:
      break;
  }
  buttons_.EndAction(8);
}

void frmPrintFile::showApplied() {
  PlacePicture();
  RedrawUnits();
  RedrawPaper(45);
  UpdatePlacementReadout();
  RedrawQuality();
}

std::string frmPrintFile::userSettingsPath() const {
  return (platform::ProgramFolder() / UserSettingsName()).string();
}

void frmPrintFile::writeLastSettingsTakingAdded() {
  printing::TakeRecordAdded(app_.printing, addedBox_);
  WritePrintSettingsRecord(platform::DataPath(LastSettingsName()),
                           printing::RecordToWrite(app_.printing, LastSettingsName()));
}

namespace {
// The held adjuster's clock: the monotonic clock, one pass over the pending
// window events, and a pause in which the window does not respond.
struct WindowClock : printing::AdjusterClock {
  double now() override { return platform::Clock(); }
  void runEvents() override { platform::DoEvents(); }
  void pause(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
};
}  // namespace

void frmPrintFile::PicPrintData2_MouseMove(float x, float y) {
  PrintDialogState& s = app_.printing;
  app_.exporting.HoverButton = 0;
  buttons_.ButtonsOff();
  PicCenterDragBase->hide();
  int row = 0;
  for (int r = 1; r <= 4 && row == 0; ++r)
    if (y > 21 * r && y < 21 * r + 22) row = r;
  if (x < 66) {
    PicPrintData2HL2->hide();
    s.PlacementRowHover = row;
    if (row == 0) return;
    static const char* const names[] = {"", "Top", "Left", "Width", "Height"};
    PicPrintData2HL->Move(0, 21 * row, 66, 22);
    PicPrintData2HL->Cls();
    printAt(*PicPrintData2HL, 12, 4, names[row]);
    PicPrintData2HL->setVisible(row != 4);
    if (row != 4) PicPrintData2HL->raise();
    return;
  }
  PicPrintData2HL->hide();
  s.PlacementRowHover = row;
  if (row == 0) return;
  printing::UpdatePlacementReadout(s);
  const std::array<float, 4> inches{s.PictureTopInches, s.PictureLeftInches, s.PictureWidthInches,
                                    s.PictureHeightInches};
  s.DisplayValue = printing::DisplayNumber(inches[row - 1], s.UnitIndex);
  PicPrintData2HL2->Move(65, 21 * row, 65, 22);
  PicPrintData2HL2->Cls();
  printAt(*PicPrintData2HL2, 7, 4, printing::ShownNumberText(s.DisplayValue));
  if (row == 4) PicPrintData2HL2->hide();
  else {
    PicPrintData2HL2->show();
    PicPrintData2HL2->raise();
  }
}

void frmPrintFile::PicPrintData2HL2_MouseDown(int button) {
  PrintDialogState& s = app_.printing;
  s.PlacementRow = s.PlacementRowHover;
  const int row = s.PlacementRow;
  if (s.AdjusterPressed == 0) {
    s.AdjusterPressed = 1;
    chooseRow();
  }
  s.AdjusterHeld = -1;
  QPointer<frmPrintFile> alive(this);
  WindowClock clock;
  printing::RunHeldAdjuster(
      clock,
      [&] {
        if (!alive || !printing::AdjusterStep(s, row, button)) return;
        PlacePicture();
        placeThumb();
        PicPrintData2HL2->Cls();
        printAt(*PicPrintData2HL2, 7, 4, printing::ShownNumberText(s.DisplayValue));
        const auto texts = printing::PlacementTexts(s);
        PicPrintData2->Cls();
        for (int i = 0; i < 4; ++i) printAt(*PicPrintData2, 72, 25 + 21 * i, texts[i]);
      },
      [&] { return alive && IsLoaded() && s.AdjusterHeld == -1; });
}

void frmPrintFile::PicPrintData2HL2_MouseUp() {
  app_.printing.AdjusterHeld = 0;
  app_.printing.AdjusterPressed = 0;
}

void frmPrintFile::ButSettings_MouseDown(int button) {
  buttons_.Press(25);
  PicSliderBase->hide();
  if (button == 1) {
    PicSettingsBase->show();
    PicSettingsBase->raise();
    ButSettingsDefault->hide();
  } else if (button == 2) {
    ButSettingsDefault->show();
    ButSettingsDefault->raise();
    PicSettingsBase->hide();
  }
}

void frmPrintFile::ButSettingsSave_Release() {
  platform::FileDialogRequest req;
  req.Save = true;
  req.Title = "Save Print Settings";
  req.Filter = "Files (*.ups)|*.ups";
  req.FileName = userSettingsPath();
  req.DefaultExt = "ups";
  const platform::FileDialogResult chosen = platform::ShowFileDialog(req, this);
  if (chosen.Ok) {
    printing::TakeRecordPicture(app_.printing);
    printing::TakeRecordAdded(app_.printing, addedBox_);
    // A user file that cannot be written (a read-only folder, a full disk)
    // is said; the last settings are kept all the same.
    if (!WritePrintSettingsRecord(chosen.FileName, printing::RecordToWrite(app_.printing, UserSettingsName())))
      platform::MsgBox("The print settings could not be saved to " + chosen.FileName + ".", platform::vbOKOnly);
    WritePrintSettingsRecord(platform::DataPath(LastSettingsName()),
                             printing::RecordToWrite(app_.printing, LastSettingsName()));
  }
  buttons_.EndAction(26);
}

void frmPrintFile::ButSettingsOpen_Release() {
  platform::FileDialogRequest req;
  req.Title = "Open Print Settings";
  req.Filter = "Files (*.ups)|*.ups";
  req.FileName = userSettingsPath();
  req.DefaultExt = "ups";
  req.FileMustExist = false;
  const platform::FileDialogResult chosen = platform::ShowFileDialog(req, this);
  PrintDialogState& s = app_.printing;
  PrintSettingsRecord r = printing::RecordToWrite(s, LastSettingsName());
  // A name that does not exist reads as nothing (and is not created).
  if (chosen.Ok && ReadPrintSettingsRecord(chosen.FileName, r)) {
    r.SettingsName = LastSettingsName();
    // The page's drawing first: the selection frame and the stretch handle go.
    s.SelectionFrameShown = false;
    RedrawSelection();
    printing::ApplyRecord(s, r);
    showApplied();
    restoreAddedPicture();
  }
  buttons_.EndAction(27);
}

void frmPrintFile::ButSettingsDefault_Release() {
  PrintDialogState& s = app_.printing;
  if (s.SelectionFrameShown) {
    s.SelectionFrameShown = false;
    RedrawSelection();
  }
  s.QualityIndex = 4;
  s.PaperIndex = 1;
  s.UnitIndex = 1;
  printing::SetDefaultPlacement(s);
  printing::TakeRecordPicture(s);
  s.record.SettingsName = LastSettingsName();
  showApplied();
  buttons_.EndAction(28);
}

void frmPrintFile::PicPrintFile_MouseDown(int button, float x, float y) {
  PrintDialogState& s = app_.printing;
  if (button == 2 || s.CloseUpView == 1) return;
  PicPrintData2DN->hide();
  PicSliderBase->hide();
  if (button == 1) {
    s.StretchActive = 0;
    s.PointerMoved = 0;
    s.MouseHeld = -1;
    grabX_ = static_cast<int>(platform::CIntHalfEven(x));
    grabY_ = static_cast<int>(platform::CIntHalfEven(y));
  }
}

void frmPrintFile::PicPrintFile_MouseMove(int button, float x, float y) {
  PrintDialogState& s = app_.printing;
  if (s.CloseUpView == 1 || s.MouseHeld == 0 || s.StretchActive != 0 || !(button & 1)) return;
  s.picture.left = printing::Twips(s.picture.left + x - grabX_);
  s.picture.top = printing::Twips(s.picture.top + y - grabY_);
  if (s.PointerMoved == 0) {
    s.PointerMoved = -1;
    s.SelectionFrameShown = false;
  }
  RedrawSelection();
  PicPrintFile->move(static_cast<int>(platform::CIntHalfEven(s.picture.left)),
                     static_cast<int>(platform::CIntHalfEven(s.picture.top)));
  UpdatePlacementReadout();
}

void frmPrintFile::PicPrintFile_MouseUp(int button, float x, float y) {
  PrintDialogState& s = app_.printing;
  if (button == 2 || s.CloseUpView == 1) return;
  if (button != 1) return;
  s.MouseHeld = 0;
  s.StretchActive = 0;
  if (s.PointerMoved == 0) {
    printing::ToggleHandle(s);
    RedrawSelection();
    return;
  }
  s.PointerMoved = 0;
  s.picture.left = printing::Twips(s.picture.left + x - grabX_);
  s.picture.top = printing::Twips(s.picture.top + y - grabY_);
  printing::ClampDraggedPicture(s);
  if (s.PlacementRow == 1 || s.PlacementRow == 2) placeThumb();
  RedrawSelection();
  PicPrintFile->move(static_cast<int>(platform::CIntHalfEven(s.picture.left)),
                     static_cast<int>(platform::CIntHalfEven(s.picture.top)));
  UpdatePlacementReadout();
  writeLastSettingsTakingAdded();
}

void frmPrintFile::ButPrintFileCancel_Release() { UnloadForm(); }

void frmPrintFile::ButPrintFileClose_Release() {
  writeLastSettingsTakingPage();
  UnloadForm();
}

void frmPrintFile::ButPrintFileExit_Release() {
  writeLastSettingsTakingPage();
  if (view_ == 2) {
    app_.prefs.StartView = 2;
    app_.prefs.View2Active = 1;
    if (app_.exporting.View2Source) {
      View2ExportSource v2 = app_.exporting.View2Source();
      if (v2.UnloadView) v2.UnloadView();
    }
  } else {
    View1ExportSource v1 = app_.exporting.View1Source ? app_.exporting.View1Source() : View1ExportSource{};
    EndView1ForExit(app_, v1);
  }
  ExitProgram(app_);
}

// ---- Selection frame, row choice, slider ------------------------------------

void frmPrintFile::RedrawSelection() {
  const PrintDialogState& s = app_.printing;
  PicPreviewPage->Cls();
  if (!s.SelectionFrameShown) {
    shpPrintFile->hide();
    return;
  }
  const PreviewBox& b = s.picture;
  shpPrintFile->Move(static_cast<int>(platform::CIntHalfEven(b.left - 2)),
                     static_cast<int>(platform::CIntHalfEven(b.top - 2)),
                     static_cast<int>(platform::CIntHalfEven(b.width + 4)),
                     static_cast<int>(platform::CIntHalfEven(b.height + 4)));
  shpPrintFile->SetBorderColor(platform::RGB(50, 175, 255));
  shpPrintFile->show();
  shpPrintFile->raise();
  ImgLstArrows.Draw(*PicPreviewPage, 1, static_cast<int>(platform::CIntHalfEven(s.StretchHandleX)),
                    static_cast<int>(platform::CIntHalfEven(s.StretchHandleY)));
}

void frmPrintFile::placeThumb() {
  PicArrow2->move(PicArrow2->Left(),
                  static_cast<int>(platform::CIntHalfEven(printing::ThumbTopFor(app_.printing.SliderFraction))));
}

void frmPrintFile::chooseRow() {
  PrintDialogState& s = app_.printing;
  if (s.SelectionFrameShown) {
    s.SelectionFrameShown = false;
    RedrawSelection();
  }
  s.PlacementRow = s.PlacementRowHover;
  static const char* const names[] = {"", "Top", "Left", "Width", "Height"};
  const int row = s.PlacementRow;
  if (row >= 1 && row <= 4) {
    PicPrintData2DN->Move(0, 21 * row, 66, 22);
    PicPrintData2DN->Cls();
    printAt(*PicPrintData2DN, 12, 4, names[row]);
    PicPrintData2DN->show();
    PicPrintData2DN->raise();
  }
  PicPrintData2HL->hide();
  const PreviewBox& b = s.picture;
  switch (row) {
    case 1: s.SliderFraction = static_cast<float>(b.top / s.PreviewPageHeight); break;
    case 2: s.SliderFraction = static_cast<float>(b.left / s.PreviewPageWidth); break;
    case 3: s.SliderFraction = static_cast<float>(b.width / s.PreviewPageWidth); break;
    default: return;
  }
  placeThumb();
  PicSliderBase->show();
  PicSliderBase->raise();
}

void frmPrintFile::dropPlacementChoice() {
  PrintDialogState& s = app_.printing;
  if (s.PlacementRow <= 0) return;
  s.PlacementRow = 0;
  s.SliderKeepOpen = 0;
  for (platform::PictureBox* b : {PicSliderBase, PicPrintData2HL, PicPrintData2HL2, PicPrintData2DN}) b->hide();
}

void frmPrintFile::PicPrintData2_MouseUp() {
  PicPrintData2DN->hide();
  PicPrintData2HL->show();
  PicSliderBase->show();
  PicSliderBase->raise();
}

void frmPrintFile::PicPrintData2HL_MouseDown(int button) {
  PrintDialogState& s = app_.printing;
  if (s.SelectionFrameShown) {
    s.SelectionFrameShown = false;
    RedrawSelection();
  }
  if (button != printing::LeftButton) return;
  chooseRow();
}

void frmPrintFile::PicPrintData2DN_MouseMove() {
  PicPrintData2HL->hide();
  PicPrintData2HL2->hide();
}

void frmPrintFile::PicPrintData2DN_MouseUp() {
  PicPrintData2HL->show();
  PicPrintData2DN->hide();
  PicSliderBase->hide();
  app_.printing.PlacementRow = 0;
  app_.printing.SliderKeepOpen = 0;
}

void frmPrintFile::keepOrDropSlider() {
  PrintDialogState& s = app_.printing;
  if (s.SliderKeepOpen < 0) {
    PicSliderBase->show();
    return;
  }
  s.SliderKeepOpen = 0;
  PicSliderBase->hide();
  PicPrintData2DN->hide();
  s.PlacementRow = 0;
}

void frmPrintFile::ButPosition_MouseDown() {
  PicPrintData2HL->hide();
  PicPrintData2HL2->hide();
  keepOrDropSlider();
  buttons_.Press(20);
  PicCenterDragBase->show();
  PicCenterDragBase->raise();
}

void frmPrintFile::ButPosition_MouseMove() {
  PrintDialogState& s = app_.printing;
  if (s.PlacementRow > 0) return;
  buttons_.Hover(20);
  s.PlacementRow = 0;
  for (platform::PictureBox* b : {PicPrintData2DN, PicPrintData2HL, PicPrintData2HL2, PicSliderBase}) b->hide();
}

void frmPrintFile::ButPosition_MouseUp() {
  if (app_.printing.PlacementRow > 0) return;
  buttons_.Release(20);
  PicCenterDragBase->show();
  PicCenterDragBase->raise();
}

void frmPrintFile::ButPrintCenter_Release() {
  printing::CenterPicture(app_.printing);
  RedrawSelection();
  PlacePicture();
  UpdatePlacementReadout();
}

void frmPrintFile::ButPrintDrag_Release() {
  printing::ToggleHandle(app_.printing);
  RedrawSelection();
}

void frmPrintFile::PicPrintFileMenuBase_MouseMove() {
  app_.exporting.HoverButton = 0;
  buttons_.ButtonsOff();
  for (platform::PictureBox* b : {PicCenterDragBase, PicPrintData2HL, PicPrintData2HL2, PicSettingsBase,
                                  PicQualityBase, ButSettingsDefault, PicPrintOptionsBase})
    b->hide();
  hideTints();
  keepOrDropSlider();
}

void frmPrintFile::PicArrow2_MouseDown(int button, float, float y) {
  PrintDialogState& s = app_.printing;
  if (s.SelectionFrameShown) {
    s.SelectionFrameShown = false;
    RedrawSelection();
  }
  if (button != printing::LeftButton) return;
  s.SliderThumbHeld = -1;
  s.SliderGrabY = static_cast<int>(platform::CIntHalfEven(y));
  s.SliderKeepOpen = 0;
}

void frmPrintFile::PicArrow2_MouseMove(int button, float, float y) {
  PrintDialogState& s = app_.printing;
  if (s.SliderThumbHeld != -1) return;
  s.SliderKeepOpen = 0;
  PicPrintData2HL->hide();
  PicPrintData2HL2->hide();
  if (!(button & printing::LeftButton)) return;
  const int top = PicArrow2->Top() + static_cast<int>(platform::CIntHalfEven(y)) - s.SliderGrabY;
  if (printing::SliderDrag(s, top)) {
    PicArrow2->move(PicArrow2->Left(), top);
    PlacePicture();
  }
  UpdatePlacementReadout();
}

void frmPrintFile::PicArrow2_MouseUp(int, float, float) {
  PrintDialogState& s = app_.printing;
  const double top = printing::SliderRelease(s, PicArrow2->Top());
  PicArrow2->move(PicArrow2->Left(), static_cast<int>(platform::CIntHalfEven(top)));
  PlacePicture();
  UpdatePlacementReadout();
}

void frmPrintFile::PicPrintData1_MouseMove() {
  app_.exporting.HoverButton = 0;
  buttons_.ButtonsOff();
  PicSliderBase->hide();
}

void frmPrintFile::PicSliderBase_MouseMove() {
  app_.printing.SliderKeepOpen = 0;
  PicPrintData2HL->hide();
  PicPrintData2HL2->hide();
}

// ---- The page: stretch, click, right press ----------------------------------

void frmPrintFile::PicPreviewPage_MouseDown(int button, float x, float y) {
  PrintDialogState& s = app_.printing;
  PicPrintData2DN->hide();
  PicSliderBase->hide();
  printing::StretchPress(s, x, y, button);
  if (button == printing::RightButton) {
    writeLastSettingsTakingAdded();
    addPicture(AddWay::RightPress, x, y);
  }
}

void frmPrintFile::PicPreviewPage_MouseMove(int, float x, float y) {
  PrintDialogState& s = app_.printing;
  if (s.StretchActive != -1 || s.MouseHeld != -1) return;
  const PreviewBox before = s.picture;
  printing::StretchMove(s, x, y);
  if (before.width == s.picture.width && before.height == s.picture.height && !s.SelectionFrameShown) return;
  PlacePicture();
  RedrawSelection();
  UpdatePlacementReadout();
  if (s.PlacementRow == 3) placeThumb();
}

void frmPrintFile::PicPreviewPage_MouseUp(int button, float, float) {
  PrintDialogState& s = app_.printing;
  if (button == printing::RightButton) return;
  const double width = s.picture.width;
  printing::StretchRelease(s, button);
  if (s.picture.width != width) {
    PlacePicture();
    placeThumb();
    UpdatePlacementReadout();
  }
  if (button == printing::LeftButton && s.PointerMoved == 0) {
    printing::ToggleHandle(s);
  }
  RedrawSelection();
}

// ---- The added picture ---------------------------------------------------------

void frmPrintFile::syncAddedBox() {
  addedBox_ = {static_cast<double>(PicPicture1->Left()), static_cast<double>(PicPicture1->Top()),
       static_cast<double>(PicPicture1->Width()), static_cast<double>(PicPicture1->Height())};
}

void frmPrintFile::showAddedPicture() {
  const PreviewBox& a = addedBox_;
  PicPicture1->SetBorderStyle(platform::BorderStyle::None);
  PicPicture1->Move(static_cast<int>(platform::CIntHalfEven(a.left)), static_cast<int>(platform::CIntHalfEven(a.top)),
                    static_cast<int>(platform::CIntHalfEven(a.width)),
                    static_cast<int>(platform::CIntHalfEven(a.height)));
  PicPicture1->ClearPicture();
  PicPicture1->SetBackColor(kWhite);
  PicPicture1->Cls();
  PicPicture1->PaintPicture(ImgPicture->Picture(), 0, 0, PicPicture1->Width(), PicPicture1->Height());
  PicPicture1->SetPictureFromImage();
  PicPicture1->stackUnder(PicPrintFile);
  PicPicture1->show();
}

void frmPrintFile::restoreAddedPicture() {
  PrintDialogState& s = app_.printing;
  PicPicture1->hide();
  const std::string path = platform::Trim(s.record.AddedPicturePath);
  if (path.empty()) return;
  const QImage picture = platform::LoadPicture(path);
  // A file that is gone or is no picture leaves the added picture hidden.
  if (picture.isNull()) return;
  ImgPicture->SetPicture(picture);
  addedBox_ = {s.record.AddedPictureLeft, s.record.AddedPictureTop, s.record.AddedPictureWidth,
               s.record.AddedPictureHeight};
  showAddedPicture();
}

bool frmPrintFile::addPicture(AddWay way, double left, double top) {
  PrintDialogState& s = app_.printing;
  platform::FileDialogRequest req;
  req.Filter = "(*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp";
  req.FileName = chosenPicture_;
  const platform::FileDialogResult chosen = platform::ShowFileDialog(req, this);
  // A cancel changes nothing: the path, the picture and its box stay.
  if (!chosen.Ok) return false;
  // The path is one line of the settings record: a name holding a line
  // break cannot be kept, and is refused as if nothing had been chosen.
  if (chosen.FileName.find_first_of("\r\n") != std::string::npos) {
    platform::MsgBox("The picture's file name holds a line break and cannot be used.", platform::vbOKOnly);
    return false;
  }
  chosenPicture_ = chosen.FileName;
  if (way != AddWay::Button && chosen.FileName.empty()) {
    ImgPicture->SetPicture(QImage());
    PicPicture1->hide();
    s.record.AddedPicturePath.clear();
    return true;
  }
  const QImage picture = platform::LoadPicture(chosen.FileName);
  if (picture.isNull()) {
    // A file that is no picture leaves no added picture: nothing to show or
    // print, and no path that would fail again at the next opening.
    ImgPicture->SetPicture(QImage());
    PicPicture1->hide();
    s.record.AddedPicturePath.clear();
    return true;
  }
  s.record.AddedPicturePath = chosen.FileName;
  ImgPicture->SetPicture(picture);
  addedBox_ = {left, top, static_cast<double>(picture.width()), static_cast<double>(picture.height())};
  printing::FitAddedToPage(addedBox_, s.PreviewPageWidth, s.PreviewPageHeight);
  showAddedPicture();
  syncAddedBox();
  return true;
}

void frmPrintFile::ButAddImage_Release() {
  // After a cancel the button keeps its lit face.
  if (addPicture(AddWay::Button, 50, 50)) buttons_.EndAction(35);
}

void frmPrintFile::PicPicture1_MouseDown(int button, float x, float y) {
  PrintDialogState& s = app_.printing;
  s.MouseHeld = -1;
  grabX_ = static_cast<int>(platform::CIntHalfEven(x));
  grabY_ = static_cast<int>(platform::CIntHalfEven(y));
  addedLastX_ = x;
  addedLastY_ = y;
  s.PointerMoved = 0;
  s.StretchActive = button == printing::RightButton ? -1 : 0;
}

void frmPrintFile::PicPicture1_MouseMove(int button, float x, float y) {
  PrintDialogState& s = app_.printing;
  // A move along one axis counts as a drag as well.
  if (x != addedLastX_ || y != addedLastY_) s.PointerMoved = -1;
  addedLastX_ = x;
  addedLastY_ = y;
  if (s.MouseHeld != -1 || s.StretchActive != 0 || !(button & printing::LeftButton)) return;
  PicPicture1->move(PicPicture1->Left() + static_cast<int>(platform::CIntHalfEven(x)) - grabX_,
                    PicPicture1->Top() + static_cast<int>(platform::CIntHalfEven(y)) - grabY_);
  syncAddedBox();
}

void frmPrintFile::PicPicture1_MouseUp(int button, float x, float y) {
  PrintDialogState& s = app_.printing;
  syncAddedBox();
  if (button == printing::LeftButton) {
    s.MouseHeld = 0;
    s.StretchActive = 0;
    if (s.PointerMoved == 0) {
      writeLastSettingsTakingAdded();
      addPicture(AddWay::Click, 50, 50);
    }
    return;
  }
  if (button != printing::RightButton) return;
  if (s.PointerMoved == 0) {
    writeLastSettingsTakingAdded();
    if (platform::MsgBox("Delete Image?", platform::vbYesNoCancel) == platform::vbYes) {
      // Deleted for good: the path goes too, so the next opening does not
      // bring the picture back.
      ImgPicture->SetPicture(QImage());
      PicPicture1->hide();
      s.record.AddedPicturePath.clear();
      s.MouseHeld = 0;
      s.StretchActive = 0;
      writeLastSettingsTakingAdded();
      return;
    }
  }
  if (s.StretchActive == -1 && s.MouseHeld == -1) {
    PicPreviewPage->Cls();
    printing::StretchAdded(addedBox_, static_cast<int>(platform::CIntHalfEven(x)) - grabX_,
                           static_cast<int>(platform::CIntHalfEven(y)) - grabY_, s.PreviewPageWidth,
                           s.PreviewPageHeight);
    showAddedPicture();
    syncAddedBox();
    s.MouseHeld = 0;
    s.StretchActive = 0;
    writeLastSettingsTakingAdded();
  }
}

// ---- The tint of the Quality and Options popups -------------------------------

void frmPrintFile::TintPanel(QWidget* panel, int width, int height) {
  if (!panel) return;
  platform::SetBusyPointer();
  struct Restore {
    ~Restore() { platform::ResetBusyPointer(); }
  } restore;
  if (width == 0) width = panel->width();
  if (height == 0) height = panel->height();
  PicBoxTint->hide();
  PicOverlay->hide();
  const QImage copy = platform::GrabDisplayedArea(panel, 0, 0, width, height);
  if (copy.isNull()) return;
  PicBoxTint->SetBorderStyle(platform::BorderStyle::None);
  PicBoxTint->Move(0, 0, width, height);
  PicBoxTint->ClearPicture();
  PicBoxTint->Cls();
  PicBoxTint->PaintPicture(copy, 0, 0);
  PicOverlay->SetBorderStyle(platform::BorderStyle::None);
  PicOverlay->Move(0, 0, width, height);
  PicOverlay->ClearPicture();
  PicOverlay->SetBackColor(platform::RGB(235, 235, 235));
  PicOverlay->Cls();
  // The light grey over the copy at 145 of 255.
  QImage tinted = PicBoxTint->Image();
  platform::AlphaBlend(tinted, 0, 0, width, height, PicOverlay->Image(), 0, 0, width, height, 255 - 110);
  PicBoxTint->SetPicture(tinted);
}

void frmPrintFile::hideTints() {
  PicBoxTint1->hide();
  PicBoxTint2->hide();
}

void frmPrintFile::openPopupOverTint(platform::PictureBox* popup, int secondHeight) {
  hideTints();
  const auto showTint = [this](platform::PictureBox* tint, QWidget* panel, int x, int y, int w, int h) {
    TintPanel(panel, w, h);
    tint->SetBorderStyle(platform::BorderStyle::None);
    tint->Move(x, y, w, h);
    tint->ClearPicture();
    tint->SetPicture(PicBoxTint->Picture());
    tint->Cls();
    tint->Line(0, 0, w - 1, h - 1, platform::RGB(100, 100, 100), platform::LineMode::Box);
    tint->show();
    tint->raise();
  };
  showTint(PicBoxTint1, PicButtonsBase2, PicButtonsBase2->Left(), PicButtonsBase2->Top(), PicButtonsBase2->Width(),
           PicButtonsBase2->Height());
  showTint(PicBoxTint2, ButSettings, PicButtonsBase1->Left(), PicButtonsBase1->Top(), ButSettings->Width(),
           secondHeight);
  popup->show();
  popup->raise();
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
