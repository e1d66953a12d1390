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
#include "platform/ui/ImageControl.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Shape.h"

namespace jyx {

class frmPrintFile : public platform::Form {
 public:
  // view: 1 (opened by frmFile) or 2 (opened by frmFile2).
  frmPrintFile(Program& program, int view);
  ~frmPrintFile() override;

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
  platform::PictureBox* PicPrintData2HL;   // the name cell lit
  platform::PictureBox* PicPrintData2DN;   // the name cell pressed: the row chosen
  platform::PictureBox* PicPrintData2HL2;  // the value cell lit: the adjuster
  platform::PictureBox* PicCenterDragBase;
  platform::PictureBox* ButPrintCenter;
  platform::PictureBox* ButPrintDrag;
  platform::PictureBox* PicSliderBase;
  platform::PictureBox* PicArrow2;  // the slider's thumb
  platform::Shape* shpPrintFile;    // the selection frame
  platform::ImageControl* ImgPicture;  // the added picture's loader, never shown
  platform::ImageList ImgLstArrows;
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
  platform::PictureBox* PicPrintOptionsBase;
  platform::PictureBox* ButAddImage;
  platform::PictureBox* PicButtonsBase2;
  platform::PictureBox* ButPrintFile;
  platform::PictureBox* ButPrintFileHelp;
  platform::PictureBox* ButPrintFileCancel;
  platform::PictureBox* ButPrintFileExit;
  platform::PictureBox* ButPrintFileClose;
  // The tint of the Quality and Options popups: two work surfaces and the
  // two panels shown over the buttons.
  platform::PictureBox* PicBoxTint;
  platform::PictureBox* PicOverlay;
  platform::PictureBox* PicBoxTint1;
  platform::PictureBox* PicBoxTint2;

  void Form_Load();
  void Form_Unload();
  void Form_MouseMove(float x);

  // Dragging the calendar picture (positions inside the picture).
  void PicPrintFile_MouseDown(int button, float x, float y);
  void PicPrintFile_MouseMove(int button, float x, float y);
  void PicPrintFile_MouseUp(int button, float x, float y);

  // The Position table: hover, and the value adjuster held on a cell.
  void PicPrintData2_MouseMove(float x, float y);
  void PicPrintData2_MouseUp();
  void PicPrintData2HL_MouseDown(int button);
  void PicPrintData2DN_MouseMove();
  void PicPrintData2DN_MouseUp();
  void PicPrintData2HL2_MouseDown(int button);
  void PicPrintData2HL2_MouseUp();

  // The Position button and its Center/Drag popup.
  void ButPosition_MouseDown();
  void ButPosition_MouseMove();
  void ButPosition_MouseUp();
  void ButPrintCenter_MouseUp();
  void ButPrintDrag_MouseUp();
  // The menu panel's background.
  void PicPrintFileMenuBase_MouseMove();

  // The slider's thumb (positions inside the thumb).
  void PicArrow2_MouseDown(int button, float x, float y);
  void PicArrow2_MouseMove(int button, float x, float y);
  void PicArrow2_MouseUp(int button, float x, float y);
  void PicSliderBase_MouseMove();
  // The paper panel outside its header button.
  void PicPrintData1_MouseMove();

  // The page: stretching the calendar picture by its corner, a click
  // toggling the selection frame, a right press adding a picture there.
  void PicPreviewPage_MouseDown(int button, float x, float y);
  void PicPreviewPage_MouseMove(int button, float x, float y);
  void PicPreviewPage_MouseUp(int button, float x, float y);

  // The added picture: moved with the left button, stretched with the
  // right one, a click replaces it, a right click asks to delete it.
  void PicPicture1_MouseDown(int button, float x, float y);
  void PicPicture1_MouseMove(int button, float x, float y);
  void PicPicture1_MouseUp(int button, float x, float y);
  void ButAddImage_MouseUp();

  // A translucent light-grey copy of `panel` as the screen shows it,
  // width x height from its corner (0: the panel's own size), in PicBoxTint.
  void TintPanel(QWidget* panel, int width, int height);

  // Settings: left press opens Save/Open, right press shows Default.
  void ButSettings_MouseDown(int button);
  void ButSettingsSave_MouseUp();
  void ButSettingsOpen_MouseUp();
  void ButSettingsDefault_MouseUp();

  // Button actions (after the skinned release).
  void ButUnits_MouseUp();
  void ButView100_MouseUp();
  void ButQuality_MouseUp();
  void ButPrintOptions_MouseUp();
  void ButPaperSize_MouseUp();
  void ButQualityChoice_MouseUp(int quality);
  void ButPrintFile_MouseUp();
  void ButPrintFileCancel_MouseUp();
  void ButPrintFileClose_MouseUp();
  void ButPrintFileExit_MouseUp();

  // Readouts.
  void RedrawUnits();
  void RedrawPaper(int heightY);
  void RedrawQuality();
  void UpdatePlacementReadout();
  // The calendar picture placed and painted from app.printing.picture.
  void PlacePicture();
  // The page's drawing cleared; the selection frame and the stretch handle
  // shown where the picture lies when they are on.
  void RedrawSelection();


 private:
  // The constructor's parts.
  void makeControls();
  void wireSkinnedButtons();
  void wireEvents();
  // The load's steps, in order (frmPrintFileLoad.cpp).
  void loadPreviewPage();
  void loadPlacement();
  void loadMenuHead();
  void loadViewAndUnits();
  void loadPaperTable();
  void loadPositionTable();
  void loadSlider();
  void loadButtonPanels();
  void loadButtonFaces();
  void loadLastSettings();
  // Record items 4-7 and 10-13 taken from the page, then the last-settings
  // file written.
  void writeLastSettingsTakingPage();
  // The box cleared to white and the calendar picture (the export's output
  // picture) painted into it at width x height.
  void paintCalendarPicture(platform::PictureBox& box, double width, double height);
  // The last-settings file with items 10-13 taken afresh, 4-7 as held.
  void writeLastSettingsTakingAdded();
  // Redraws every readout after a record or the defaults were applied.
  void showApplied();
  std::string userSettingsPath() const;
  void backToExportWindow();
  // Row choice for the slider (the name cell pressed, or an adjuster's
  // first press): the row's name pressed, the slider opened at its value.
  void chooseRow();
  void placeThumb();
  // After a slider release that clamped the slider stays; otherwise it
  // closes with the chosen row.
  void keepOrDropSlider();
  // Drops the row chosen for the slider (Settings and Quality hovered).
  void dropPlacementChoice();
  void hideTints();
  // Opens the Quality or Options popup over a tint of the panels it covers.
  void openPopupOverTint(platform::PictureBox* popup, int secondHeight);
  // The way a picture is chosen for the page.
  enum class AddWay { RightPress, Click, Button };
  // False when the file dialog was cancelled.
  bool addPicture(AddWay way, double left, double top);
  // The added picture shown at its box with ImgPicture's picture stretched
  // over it, under the calendar picture.
  void showAddedPicture();
  // The added picture restored from the record at load.
  void restoreAddedPicture();
  void syncAddedBox();

  Program& program_;
  AppState& app_;
  int view_;
  SkinnedButtonSet buttons_;
  int grabX_ = 0, grabY_ = 0;
  // The picture-file dialog's last chosen name in this opening.
  std::string chosenPicture_;
  // This dialog's added picture: its box in preview pixels (fractions as the
  // record holds them), the design place until a picture is placed.
  PreviewBox addedBox_{18, 145, 35, 49};
  // The pointer's place at the added picture's previous move event.
  float addedLastX_ = 0, addedLastY_ = 0;
};

// Fills program.windows.openPrintView1 and openPrintView2: a fresh dialog
// per opening, kept in app.printing.PrintWindow1/2 until the next one.
void RegisterPrintingWindows(Program& program);
// The dialog of the last opening of a view, or null.
frmPrintFile* OpenPrintDialog(AppState& app, int view);

}  // namespace jyx
