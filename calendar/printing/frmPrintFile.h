// The print dialog of either view (frmPrintFile of view 1, frmPrintFile2 of
// view 2: one class, told apart by its view number): the preview page with
// the calendar picture, the Position, paper and quality readouts and the
// command buttons. The placement itself is PrintPreview's model on
// app.printing; this window shows it and writes the settings record.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "calendar/export/SkinnedButtons.h"
#include "calendar/startup/Program.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

class frmPrintFile : public platform::Form {
 public:
  // view: 1 (opened by frmFile) or 2 (opened by frmFile2).
  frmPrintFile(Program& program, int view);
  ~frmPrintFile() override;

  int View() const { return view_; }
  // The last-settings file of this view and the name a user file carries.
  std::string LastSettingsName() const;
  std::string UserSettingsName() const;

  platform::PictureBox* PicPreview;
  platform::PictureBox* PicPreviewPage;
  platform::PictureBox* PicPrintFile;
  platform::PictureBox* PicPreviewPage2;  // the 100 % close-up page
  platform::PictureBox* PicPrintFile2;
  platform::PictureBox* PicPicture1;
  platform::PictureBox* PicPrintFileMenuBase;
  platform::PictureBox* PicPrintHead;
  platform::PictureBox* PicControlsBase;
  platform::PictureBox* ButView100;
  platform::PictureBox* PicView100;
  platform::PictureBox* ButUnits;
  platform::PictureBox* PicUnits;
  platform::PictureBox* PicPrintData1;
  platform::PictureBox* ButPaperSize;
  platform::PictureBox* PicPrintData2;
  platform::PictureBox* ButPosition;
  platform::PictureBox* PicPrintData2HL2;  // the value cell lit: the adjuster
  platform::PictureBox* PicButtonsBase1;
  platform::PictureBox* ButSettings;
  platform::PictureBox* ButQuality;
  platform::PictureBox* PicQualityData;
  platform::PictureBox* ButPrintOptions;
  platform::PictureBox* PicSettingsBase;
  platform::PictureBox* ButSettingsSave;
  platform::PictureBox* ButSettingsOpen;
  platform::PictureBox* ButSettingsDefault;
  platform::PictureBox* PicQualityBase;
  std::array<platform::PictureBox*, 5> ButQualityChoice{};  // 1 Draft .. 4 High
  platform::PictureBox* PicButtonsBase2;
  platform::PictureBox* ButPrintFile;
  platform::PictureBox* ButPrintFileHelp;
  platform::PictureBox* ButPrintFileCancel;
  platform::PictureBox* ButPrintFileExit;
  platform::PictureBox* ButPrintFileClose;

  void Form_Load();
  void Form_Unload();
  void Form_MouseMove(float x);

  // Dragging the calendar picture (positions inside the picture).
  void PicPrintFile_MouseDown(int button, float x, float y);
  void PicPrintFile_MouseMove(int button, float x, float y);
  void PicPrintFile_MouseUp(int button, float x, float y);

  // The Position table: hover, and the value adjuster held on a cell.
  void PicPrintData2_MouseMove(float x, float y);
  void PicPrintData2HL2_MouseDown(int button);
  void PicPrintData2HL2_MouseUp();

  // Settings: left press opens Save/Open, right press shows Default.
  void ButSettings_MouseDown(int button);
  void ButSettingsSave_Release();
  void ButSettingsOpen_Release();
  void ButSettingsDefault_Release();

  // Button actions (after the skinned release).
  void ButUnits_Release();
  void ButView100_Release();
  void ButQuality_Release();
  void ButQualityChoice_Release(int quality);
  void ButPrintFile_Release();
  void ButPrintFileCancel_Release();
  void ButPrintFileClose_Release();
  void ButPrintFileExit_Release();

  // Readouts.
  void RedrawUnits();
  void RedrawPaper(int heightY);
  void RedrawQuality();
  void UpdatePlacementReadout();
  // The calendar picture placed and painted from app.printing.picture.
  void PlacePicture();

  const SkinnedButtonSet& Buttons() const { return buttons_; }

 private:
  // Record items 4-7 and 10-13 taken from the page, then the last-settings
  // file written.
  void writeLastSettingsTakingPage();
  // The last-settings file with items 10-13 taken afresh, 4-7 as held.
  void writeLastSettingsTakingAdded();
  // Redraws every readout after a record or the defaults were applied.
  void showApplied();
  std::string userSettingsPath() const;
  void backToExportWindow();

  Program& program_;
  AppState& app_;
  int view_;
  SkinnedButtonSet buttons_;
  int grabX_ = 0, grabY_ = 0;
};

// Fills program.windows.openPrintView1 and openPrintView2: a fresh dialog
// per opening, kept in app.printing.PrintWindow1/2 until the next one.
void RegisterPrintingWindows(Program& program);
// The dialog of the last opening of a view, or null.
frmPrintFile* OpenPrintDialog(AppState& app, int view);

}  // namespace jyx
