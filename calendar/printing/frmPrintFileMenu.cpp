// frmPrintFile: the menu panel's buttons (View, Units, Paper Size, Settings,
// Quality, Options, Print, Cancel, Close, Exit), the panel's hovers and the
// tint under the Quality and Options popups.
#include "calendar/printing/frmPrintFile.h"

#include "calendar/export/ExportWindowParts.h"
#include "calendar/printing/PrintJob.h"
#include "calendar/printing/PrintPreview.h"
#include "calendar/printing/frmPrintFileCells.h"
#include "calendar/startup/ExitProgram.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Blit.h"
#include "platform/ui/BusyPointer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Printer.h"
#include "platform/ui/ScreenCopy.h"

namespace jyx {

using namespace printcells;

// How much closes depends on x. The hover lights and the Quality popup go on each move, but the
// settings, options and slider panels close only once x passes 600. At 600 or less they stay open,
// so the pointer can travel to them over the bare form. Clearing PlacementRow also matters to the
// page's mouse handlers, which move the slider thumb only while a row is set.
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

void frmPrintFile::PicPrintFileMenuBase_MouseMove() {
  app_.exporting.HoverButton = 0;
  buttons_.ButtonsOff();
  for (platform::PictureBox* b : {PicCenterDragBase, PicPrintData2HL, PicPrintData2HL2, PicSettingsBase,
                                  PicQualityBase, ButSettingsDefault, PicPrintOptionsBase})
    b->hide();
  // The tints belong to the popups hidden just above. Left showing, they would cover the button
  // panels with a stale grey copy.
  hideTints();
  keepOrDropSlider();
}

void frmPrintFile::PicPrintData1_MouseMove() {
  app_.exporting.HoverButton = 0;
  buttons_.ButtonsOff();
  PicSliderBase->hide();
}

void frmPrintFile::ButUnits_MouseUp() {
  PrintDialogState& s = app_.printing;
  // The index cycles through 1 and 2: from 1 the sum is 2 and is taken, from 2 the sum is 3 and it
  // falls back to 1.
  s.UnitIndex = s.UnitIndex + 1 > 2 ? 1 : s.UnitIndex + 1;
  RedrawUnits();
  RedrawPaper(45);
  UpdatePlacementReadout();
}

void frmPrintFile::ButView100_MouseUp() {
  PrintDialogState& s = app_.printing;
  // CloseUpView is a 0 or 1 switch, so 1 minus it flips it. While it is 1, PicPrintFile's press,
  // move and release handlers return at once, so the calendar picture cannot be dragged.
  s.CloseUpView = 1 - s.CloseUpView;
  if (s.CloseUpView == 1) {
    PicPreviewPage->hide();
    PicPreviewPage2->Move(0, 0, PicPreview->Width(), PicPreview->Height());
    PicPreviewPage2->ClearPicture();
    PicPreviewPage2->SetBackColor(kWhite);
    PicPreviewPage2->Cls();
    PicPreviewPage2->Line(0, 0, PicPreviewPage2->Width() - 1, PicPreviewPage2->Height() - 1,
                          platform::RGB(100, 100, 100), platform::LineMode::Box);
    // CloseUpPlace gives only the position here. The size is the output's own width and height,
    // not the preview's, which is why the close-up can be larger than the area showing it.
    const PreviewBox at = printing::CloseUpPlace(s, PicPreviewPage2->Width(), PicPreviewPage2->Height());
    PicPrintFile2->Move(static_cast<int>(platform::CIntHalfEven(at.left)),
                        static_cast<int>(platform::CIntHalfEven(at.top)), s.outputWidth, s.outputHeight);
    paintCalendarPicture(*PicPrintFile2, s.outputWidth, s.outputHeight);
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

// The second argument is the height of the tint laid over the settings side.
// ButPrintOptions_MouseUp passes 22 more, so its tint reaches further down.
void frmPrintFile::ButQuality_MouseUp() { openPopupOverTint(PicQualityBase, ButSettings->Height()); }

void frmPrintFile::ButPrintOptions_MouseUp() { openPopupOverTint(PicPrintOptionsBase, ButSettings->Height() + 22); }

void frmPrintFile::ButPaperSize_MouseUp() {
  PrintDialogState& s = app_.printing;
  s.PaperIndex = s.PaperIndex + 1 > 1 ? 1 : s.PaperIndex + 1;
  RedrawPaper(46);
}

void frmPrintFile::ButQualityChoice_MouseUp(int quality) {
  app_.printing.QualityIndex = quality;
  RedrawQuality();
  PicQualityBase->hide();
  // Each choice has its own action number: quality 4 ends action 34. Number 35 belongs to
  // ButAddImage_MouseUp, so a fifth choice would collide with it.
  buttons_.EndAction(30 + quality);
}

// The left button opens the settings panel and the right one shows the Default button in its
// place. Each branch hides what the other shows, so the two are not left open together.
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

void frmPrintFile::ButSettingsSave_MouseUp() {
  platform::FileDialogRequest req;
  req.Save = true;
  req.Title = "Save Print Settings";
  req.Filter = "Files (*.ups)|*.ups";
  req.FileName = userSettingsPath();
  req.DefaultExt = "ups";
  const platform::FileDialogResult chosen = platform::ShowFileDialog(req, this);
  if (chosen.Ok) {
    // The calendar picture's placement and the added picture's box are taken into the record
    // before RecordToWrite builds what goes to disk. The same state is written twice, to the
    // chosen file under the user settings name and to the last settings under theirs. A cancelled
    // dialog writes neither.
    printing::TakeRecordPicture(app_.printing);
    printing::TakeRecordAdded(app_.printing, addedBox_);
    // A user file that cannot be written (a read-only folder, a full disk,
    // a pipe in its place) is said with its cause; the last settings are
    // kept all the same.
    if (!WritePrintSettingsRecord(chosen.FileName, printing::RecordToWrite(app_.printing, UserSettingsName())))
      platform::MsgBoxShown("The print settings could not be saved to " + platform::PathShown(chosen.FileName) +
                                " (" + UserFileCauseText(platform::LastFileError(), chosen.FileName) + ").",
                            platform::vbOKOnly);
    SaveLastPrintSettings(LastSettingsName(), printing::RecordToWrite(app_.printing, LastSettingsName()));
  }
  buttons_.EndAction(26);
}

void frmPrintFile::ButSettingsOpen_MouseUp() {
  platform::FileDialogRequest req;
  req.Title = "Open Print Settings";
  req.Filter = "Files (*.ups)|*.ups";
  req.FileName = userSettingsPath();
  req.DefaultExt = "ups";
  req.FileMustExist = false;
  const platform::FileDialogResult chosen = platform::ShowFileDialog(req, this);
  PrintDialogState& s = app_.printing;
  // r is a working copy that starts from the current state. It reaches the dialog only through
  // ApplyRecord after a successful read, so a cancel or a failed read leaves the settings as they
  // were.
  PrintSettingsRecord r = printing::RecordToWrite(s, LastSettingsName());
  // A name that does not exist reads as nothing (and is not created).
  if (chosen.Ok && ReadPrintSettingsRecord(chosen.FileName, r)) {
    // The record read may carry the name it was saved under. From here on it serves as the last
    // settings, so it takes that name before it is applied.
    r.SettingsName = LastSettingsName();
    // The page's drawing first: the selection frame and the stretch handle go.
    s.SelectionFrameShown = false;
    RedrawSelection();
    printing::ApplyRecord(s, r);
    showApplied();
    // This has to follow ApplyRecord, because it takes the path and box of the added picture from
    // s.record.
    restoreAddedPicture();
  }
  buttons_.EndAction(27);
}

void frmPrintFile::ButSettingsDefault_MouseUp() {
  PrintDialogState& s = app_.printing;
  // The frame is drawn round the old placement, so it is taken down before the placement changes.
  if (s.SelectionFrameShown) {
    s.SelectionFrameShown = false;
    RedrawSelection();
  }
  s.QualityIndex = 4;
  s.PaperIndex = 1;
  s.UnitIndex = 1;
  printing::SetDefaultPlacement(s);
  // Taken after SetDefaultPlacement so that the record holds the default placement and not the one
  // before it. No file is written here; the defaults reach the disk with a later save.
  printing::TakeRecordPicture(s);
  s.record.SettingsName = LastSettingsName();
  showApplied();
  buttons_.EndAction(28);
}

void frmPrintFile::ButPrintFile_MouseUp() {
  PrintDialogState& s = app_.printing;
  // The printer is created at the first print and kept in the printing state, so later prints use
  // the same object.
  if (!s.printer) s.printer = std::make_shared<platform::Printer>();
  QImage calendar;
  // Without an output picture, calendar stays a null image and is still handed to RunPrintJob.
  if (platform::PictureBox* out = app_.exporting.output.OutputPicture) {
    out->SetPictureFromImage();
    calendar = out->Picture();
  }
  // The added picture prints as loaded, at its own resolution.
  std::optional<printing::AddedPage> added;
  // Both tests are needed. restoreAddedPicture hides the panel without emptying ImgPicture, so a
  // picture that is no longer shown could otherwise be printed.
  if (PicPicture1->isVisible() && !ImgPicture->Picture().isNull())
    added = printing::AddedPage{ImgPicture->Picture(), addedBox_};
  // The form stays open after each of the four results, so the user can change something and print
  // again. Only a completed print passes without a message.
  switch (printing::RunPrintJob(s, *s.printer, calendar, added, this)) {
    case printing::PrintResult::Cancelled:
      platform::MsgBox("cancelled", platform::vbOKOnly);
      break;
    case printing::PrintResult::Failed:
      platform::MsgBox("The page could not be printed.", platform::vbOKOnly);
      break;
    case printing::PrintResult::OffSheet:
      platform::MsgBox("The calendar picture runs past the edge of the sheet. Move it or make it smaller and "
                       "print again.",
                       platform::vbOKOnly);
      break;
    case printing::PrintResult::Printed:
      break;
  }
  buttons_.EndAction(8);
}

// Unlike Close and Exit, this leaves without writing the last settings. Whatever earlier drags or
// saves wrote stays in the file.
void frmPrintFile::ButPrintFileCancel_MouseUp() { UnloadForm(); }

void frmPrintFile::ButPrintFileClose_MouseUp() {
  writeLastSettingsTakingPage();
  UnloadForm();
}

void frmPrintFile::ButPrintFileExit_MouseUp() {
  // The settings are written first, while the form and its state still exist; ExitProgram comes
  // last, after the view has been dealt with.
  writeLastSettingsTakingPage();
  if (view_ == 2) {
    app_.prefs.StartView = 2;
    app_.prefs.View2Active = 1;
    // View2Source and the UnloadView it returns may each be unset, so both are tested before they
    // are called. The other branch passes an empty View1ExportSource in the same case.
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

// Cancel and Close both call UnloadForm and leave it to this handler to bring the export window
// back.
void frmPrintFile::Form_Unload() {
  app_.printing.AdjusterHeld = 0;  // ends a held adjuster's wait
  backToExportWindow();
}

void frmPrintFile::backToExportWindow() {
  auto& w = view_ == 2 ? app_.exporting.ExportWindow2 : app_.exporting.ExportWindow1;
  if (w) w->Show();
}

void frmPrintFile::writeLastSettingsTakingPage() {
  printing::TakeRecordPicture(app_.printing);
  writeLastSettingsTakingAdded();
}

// Takes in only the added picture's box before writing. The calendar picture's placement is taken
// by writeLastSettingsTakingPage, which calls this afterwards; the page's mouse handlers use this
// shorter form.
void frmPrintFile::writeLastSettingsTakingAdded() {
  printing::TakeRecordAdded(app_.printing, addedBox_);
  SaveLastPrintSettings(LastSettingsName(), printing::RecordToWrite(app_.printing, LastSettingsName()));
}

std::string frmPrintFile::userSettingsPath() const {
  return (platform::ProgramFolder() / UserSettingsName()).string();
}

// ---- The tint of the Quality and Options popups -------------------------------

void frmPrintFile::TintPanel(QWidget* panel, int width, int height) {
  if (!panel) return;
  platform::SetBusyPointer();
  // The destructor puts the pointer back on each way out, including the early return when the grab
  // yields nothing.
  struct Restore {
    ~Restore() { platform::ResetBusyPointer(); }
  } restore;
  if (width == 0) width = panel->width();
  if (height == 0) height = panel->height();
  // Both helper boxes are hidden before the grab, since the copy is of what is displayed and would
  // otherwise include them.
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
  // Each pixel keeps 110 parts of itself and takes 145 of the grey 235: black becomes about 134
  // and white about 244, so the buttons stay faintly readable.
  platform::AlphaBlend(tinted, 0, 0, width, height, PicOverlay->Image(), 0, 0, width, height, 255 - 110);
  PicBoxTint->SetPicture(tinted);
}

void frmPrintFile::hideTints() {
  PicBoxTint1->hide();
  PicBoxTint2->hide();
}

void frmPrintFile::openPopupOverTint(platform::PictureBox* popup, int secondHeight) {
  // Old tints must go before the panels are grabbed, or a second opening would tint an already
  // tinted picture.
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
  // The grab is of ButSettings, but the tint is placed at the corner of PicButtonsBase1. The popup
  // is raised after both tints so that it lies on top of them.
  showTint(PicBoxTint2, ButSettings, PicButtonsBase1->Left(), PicButtonsBase1->Top(), ButSettings->Width(),
           secondHeight);
  popup->show();
  popup->raise();
}

}  // namespace jyx
