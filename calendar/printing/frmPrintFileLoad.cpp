// frmPrintFile: the load, step by step, and the readouts it draws.
#include "calendar/printing/frmPrintFile.h"

#include "calendar/export/ExportWindowParts.h"
#include "calendar/printing/PrintPreview.h"
#include "calendar/printing/frmPrintFileCells.h"
#include "calendar/startup/Store.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/UiTypes.h"

namespace jyx {

using namespace printcells;

// Lays out and paints the dialog when it loads, then puts the saved settings of its view on top.
// The steps share the placement state in app.printing: the page size and picture size are stored
// first, the load's placement is set from there, and the tables and readouts are drawn from the
// result. The last-settings file comes last, because applying it repaints controls that the
// earlier steps must have sized and given a background. The readout methods at the end only clear
// and reprint from that state, so they can be called again after a change.
void frmPrintFile::Form_Load() {
  // Kept hidden until the last step, so the half-built layout is not seen.
  hide();
  SetBackColor(platform::RGB(210, 210, 210));
  SetCaption("");
  // Twips are 1/1440 inch, so at 96 dpi 15 of them make a pixel and the window is 680 by 600
  // pixels. On a screen 28800 twips wide the left edge is (28800 - 10200) / 2 = 9300, or pixel
  // 620.
  MoveTwips((platform::ScreenWidthTwips() - 10200) / 2, (platform::ScreenHeightTwips() - 9000) / 2, 10200, 9000);
  loadPreviewPage();
  loadPlacement();
  loadMenuHead();
  loadViewAndUnits();
  loadPaperTable();
  loadPositionTable();
  loadSlider();
  loadButtonPanels();
  loadButtonFaces();
  loadLastSettings();
  Show();
}

// The preview area with the page's shadow, the page and the added picture's box waiting at its design place.
void frmPrintFile::loadPreviewPage() {
  PrintDialogState& s = app_.printing;
  PicPreview->Move(20, 20, 442, 525);
  PicPreview->ClearPicture();
  FrameBox(*PicPreview, platform::RGB(240, 240, 240), platform::RGB(100, 100, 100));
  // The shadow is a stack of filled boxes from the same corner, each one pixel smaller and darker
  // than the last. The first ends at (430, 514) and the tenth at (421, 505), so what remains
  // visible beyond the page is a soft edge that lightens outwards.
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
  // Stored for the placement model, which works in preview pixels. These must stay equal to the
  // size given to Move above.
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
  // Form_Load can run again on the same object, so a name chosen before does not carry over.
  chosenPicture_.clear();
  PicPreviewPage->ClearPicture();
  FrameBox(*PicPreviewPage, kWhite, platform::RGB(140, 140, 140));
  // The right and bottom edges, at 402 - 1 and 486 - 1, are drawn again in a darker grey over the
  // frame. The capture that follows keeps them when the selection drawing is cleared from the
  // page.
  PicPreviewPage->Line(401, 0, 401, 485, kGrey110);
  PicPreviewPage->Line(0, 485, 401, 485, kGrey110);
  PicPreviewPage->SetPictureFromImage();
  PicPreviewPage->SetToolTipText("  Click to stretch object  -  Right-click to add image");
  PicPreviewPage->show();
}

// The calendar picture's sizes, the load's placement and the record's items taken from it; the picture placed.
void frmPrintFile::loadPlacement() {
  PrintDialogState& s = app_.printing;
  // Without an output picture both sizes become 0, and the preview later stays plain white.
  platform::PictureBox* out = app_.exporting.output.OutputPicture;
  s.outputWidth = out ? out->Width() : 0;
  s.outputHeight = out ? out->Height() : 0;
  // Called once the page and output sizes are in the state, so the defaults are worked out with
  // the current ones.
  printing::SetLoadDefaults(s);
  // The record's picture items start from the load's placement, so a write
  // before any Close or Save (the end of a drag) never stores an empty place.
  printing::TakeRecordPicture(s);
  // The added picture's items likewise start from this dialog's own picture,
  // waiting at its design place: a record's absurd box keeps them.
  printing::TakeRecordAdded(s, addedBox_);
  // Shows the default placement; if a settings file is read later, showApplied places the picture
  // again.
  PlacePicture();
}

// The menu panel and its heading.
void frmPrintFile::loadMenuHead() {
  // The panels below are placed relative to this one, so moving it takes them all along.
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
}

// The View and Units rows.
void frmPrintFile::loadViewAndUnits() {
  PrintDialogState& s = app_.printing;
  // Rows are 22 high but 21 apart, so neighbours share one border line. Two rows therefore need 21
  // + 22 = 43 pixels; the other panels follow the same sum.
  PicControlsBase->Move(40, 63, 130, 43);
  FrameBox(*PicControlsBase, kCell, kGrey110);
  ButView100->Move(0, 0, 66, 22);
  ButView100->SetToolTipText("  Show 100% close-up of object on preview page   ");
  PicView100->Move(65, 0, 65, 22);
  framedBackground(*PicView100, kCell);
  // Lightens the edge shared with the Units row into an inner rule. It is drawn after
  // framedBackground has captured the cell, so it has to be captured again.
  PicView100->Line(0, 21, 64, 21, kGrey150);
  PicView100->SetPictureFromImage();
  // Printed after the capture on purpose: pressing View clears this cell with Cls, which must take
  // away the text alone.
  printAt(*PicView100, 8, 4, s.CloseUpView == 1 ? "100%" : "Page");
  ButUnits->Move(0, 21, 66, 22);
  ButUnits->SetToolTipText("  Click to toggle between Inches and Centimeters  ");
  PicUnits->Move(65, 21, 65, 22);
  framedBackground(*PicUnits, kCell);
  PicUnits->Line(0, 0, 64, 0, kGrey150);
  PicUnits->SetPictureFromImage();
  RedrawUnits();
}

// The paper table.
void frmPrintFile::loadPaperTable() {
  PicPrintData1->Move(40, 120, 130, 64);
  drawTable(*PicPrintData1, {21, 42}, {{"Width", 25}, {"Height", 46}});
  ButPaperSize->Move(0, 0, 130, 22);
  ButPaperSize->SetToolTipText(
      "  Click to toggle through different paper sizes  (not available in current version)  ");
  // Comes after drawTable, whose captured background the readout's Cls restores.
  RedrawPaper(46);
}

// The Position table with its lit, pressed and adjuster cells, and Center/Drag.
void frmPrintFile::loadPositionTable() {
  PrintDialogState& s = app_.printing;
  PicPrintData2->Move(40, 197, 130, 106);
  // Five bands of 21 pixels, the header and four values, plus the closing line give the height of
  // 106.
  drawTable(*PicPrintData2, {21, 42, 63, 84}, {{"Top", 25}, {"Left", 46}, {"Width", 67}, {"Height", 88}});
  ButPosition->Move(0, 0, 130, 22);
  ButPosition->SetToolTipText("  Click for controls to adjust object on preview page  ");
  PicPrintData2HL->Move(0, 22, 66, 22);
  framedBackground(*PicPrintData2HL, static_cast<platform::Color>(app_.colors.HoverColor));
  PicPrintData2HL->SetToolTipText("  Click for slider control.  ");
  PicPrintData2DN->Move(0, 22, 66, 22);
  framedBackground(*PicPrintData2DN, static_cast<platform::Color>(app_.colors.PressedColor));
  // The state outlives the window, so a row chosen in an earlier opening is dropped here.
  s.PlacementRow = 0;
  PicPrintData2HL2->Move(66, 22, 65, 22);
  framedBackground(*PicPrintData2HL2, platform::RGB(250, 248, 225));
  PicPrintData2HL2->SetToolTipText(
      "  Left (or Right)-Click to adjust object on preview page. Hold down for faster adjustment.  ");
  // Placed right under the Position button, where it covers the Top and Left rows while it is
  // open.
  PicCenterDragBase->Move(0, 21, 130, 43);
  PicCenterDragBase->SetBackColor(kCell);
  PicCenterDragBase->Cls();
  ButPrintCenter->Move(0, 0, 130, 22);
  ButPrintCenter->SetToolTipText("  Click to center object on preview page  ");
  ButPrintDrag->Move(0, 21, 130, 22);
  ButPrintDrag->SetToolTipText("  Click to show drag-object handle on preview page  ");
  UpdatePlacementReadout();
}

// The slider: gradient, frame and groove as its background; the thumb.
void frmPrintFile::loadSlider() {
  // Sits to the left of the tables, in the 40 pixels the menu panel leaves free beside them.
  PicSliderBase->Move(0, 162, 41, 201);
  PicSliderBase->ClearPicture();
  PicSliderBase->SetBackColor(platform::RGB(250, 250, 255));
  PicSliderBase->Cls();
  DrawHorizGradient6(*PicSliderBase, 5, 0, PicSliderBase->Width() - 5, PicSliderBase->Height(), 2,
                     {{215, 215, 215}, {245, 250, 255}});
  const int h = PicSliderBase->Height();
  PicSliderBase->Line(0, 0, PicSliderBase->Width() - 1, h - 1, kGrey110, platform::LineMode::Box);
  // The groove runs from y 10 to 191. A dark left edge and light lines on the right make it look
  // sunken; they go over the filled box, so their order matters.
  PicSliderBase->Line(15, 10, 18, h - 10, platform::RGB(190, 190, 190), platform::LineMode::BoxFill);
  PicSliderBase->Line(15, 10, 18, h - 10, platform::RGB(100, 100, 100), platform::LineMode::Box);
  PicSliderBase->Line(15, 10, 15, h - 10, platform::RGB(70, 70, 70));
  PicSliderBase->Line(18, 10, 18, h - 10, platform::RGB(255, 255, 255));
  PicSliderBase->Line(19, 10, 19, h - 10, platform::RGB(245, 245, 245));
  PicSliderBase->SetPictureFromImage();
  // A starting place only. The thumb is 22 wide, so x 6 puts its middle at 17, over the groove
  // between 15 and 18.
  PicArrow2->Move(6, 20, 22, 22);
  PicArrow2->ClearPicture();
  ButArrowGradH(*PicArrow2, {{250, 250, 255}, {210, 210, 210}});
  PicArrow2->SetPictureFromImage();
  // The thumb is marked visible inside a hidden parent, so it appears as soon as the slider does.
  PicArrow2->show();
}

// The Settings, Quality and Options panels, their popups and the command buttons.
void frmPrintFile::loadButtonPanels() {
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
  // 316 + 21 = 337: the popup opens right under the Settings button and covers the Quality and
  // Options rows.
  PicSettingsBase->Move(40, 337, 130, 43);
  ButSettingsSave->Move(0, 0, 130, 22);
  ButSettingsOpen->Move(0, 21, 130, 22);

  // 316 + 42 + 21 = 379, directly under the Options button. The popup reaches down to 401 and so
  // overlaps the top of the command buttons, which start at 393.
  PicPrintOptionsBase->Move(40, 379, 130, 22);
  ButAddImage->Move(0, 0, 130, 22);
  // Opens at 316 + 21 + 21 = 358, under the Quality button. Four choices 21 apart end at 63 + 22 =
  // 85.
  PicQualityBase->Move(40, 358, 130, 85);
  for (int q = 1; q <= 4; ++q) ButQualityChoice[q]->Move(0, 21 * (q - 1), 130, 22);
  PicButtonsBase2->Move(40, 393, 130, 106);
  int y = 0;
  // The order of this list is the order on screen. The fifth button lands at y 84 and ends at 106,
  // the height of its panel.
  for (platform::PictureBox* b : {ButPrintFile, ButPrintFileHelp, ButPrintFileCancel, ButPrintFileExit,
                                  ButPrintFileClose}) {
    b->Move(0, y, 130, 22);
    y += 21;
  }
}

// Every skinned button at its normal face; the stretch handle's picture.
void frmPrintFile::loadButtonFaces() {
  ButPrintFile->SetToolTipText("  Click to print preview object on printer.  ");
  // The lit button's number is kept in the application state, outside this window, so a value left
  // from before must not make a button here count as lit.
  app_.exporting.HoverButton = 0;
  // Runs after the layout steps, because the faces are drawn on boxes that must have their final
  // size. Buttons() is walked read-only, so Find fetches the entry to change; it needs no null
  // test, since the number comes from the set itself.
  for (const SkinnedButton& sb : buttons_.Buttons()) {
    SkinnedButton* b = buttons_.Find(sb.Number);
    b->HoverFlag = 0;
    buttons_.DrawNormal(*b);
  }
  // Emptied first, so that a second load does not append to the old images. With a null
  // PrintPicture the list stays empty, and code that draws from it must allow for that.
  ImgLstArrows.Clear();
  ImgLstArrows.SetImageSize(16, 16);
  if (!program_.pictures.PrintPicture.isNull()) {
    ImgLstArrows.Add(program_.pictures.PrintPicture);
    ImgLstArrows.Add(program_.pictures.PrintPicture);
  }
  ImgLstArrows.SetMaskColor(platform::RGB(255, 255, 255));
}

// The last settings of this view, if any (a missing file is left empty).
void frmPrintFile::loadLastSettings() {
  PrintDialogState& s = app_.printing;
  // The record is filled from the current state before reading, so it starts with the defaults
  // just set up.
  PrintSettingsRecord r = printing::RecordToWrite(s, LastSettingsName());
  // When the read fails, neither the state nor the screen is touched, and the defaults drawn so
  // far stand. On success the state changes first, then the readouts follow, and the added picture
  // is restored last.
  if (ReadLastPrintSettings(platform::DataPath(LastSettingsName()), r)) {
    printing::ApplyRecord(s, r);
    showApplied();
    restoreAddedPicture();
  }
}

// The control is resized before it is painted. Its position may be fractional in the state and is
// rounded half to even, so 20.5 becomes 20 and 21.5 becomes 22; the exact values stay in the
// state, and repeated placing adds no rounding error.
void frmPrintFile::PlacePicture() {
  const PrintDialogState& s = app_.printing;
  const PreviewBox& b = s.picture;
  PicPrintFile->Move(static_cast<int>(platform::CIntHalfEven(b.left)), static_cast<int>(platform::CIntHalfEven(b.top)),
                     s.PreviewPictureWidth, static_cast<int>(platform::CIntHalfEven(b.height)));
  paintCalendarPicture(*PicPrintFile, s.PreviewPictureWidth, s.PreviewPictureHeight);
  PicPrintFile->show();
}

// The old background has to go first, or Cls would bring back the previous picture. If there is no
// output picture, the box is left white.
void frmPrintFile::paintCalendarPicture(platform::PictureBox& box, double width, double height) {
  box.ClearPicture();
  box.SetBackColor(kWhite);
  box.Cls();
  if (platform::PictureBox* out = app_.exporting.output.OutputPicture) {
    // Turns what has been drawn on the output box into its picture, since Picture() is what gets
    // copied. This changes the source box too: its drawing becomes its background.
    out->SetPictureFromImage();
    box.PaintPicture(out->Picture(), 0, 0, width, height);
  }
}

// An index outside 0 to 5 prints nothing instead of reading past the unit names.
void frmPrintFile::RedrawUnits() {
  PicUnits->Cls();
  const int u = app_.printing.UnitIndex;
  printAt(*PicUnits, 8, 4, u >= 0 && u < 6 ? app_.printing.UnitNames[u] : "");
}

// PaperIndex is used unchecked and must be valid for both arrays. The label positions are fixed in
// the background, so heightY only shifts the height value.
void frmPrintFile::RedrawPaper(int heightY) {
  const PrintDialogState& s = app_.printing;
  PicPrintData1->Cls();
  printAt(*PicPrintData1, 72, 25, printing::ReadoutText(s.PaperWidths[s.PaperIndex], s.UnitIndex));
  printAt(*PicPrintData1, 72, heightY, printing::ReadoutText(s.PaperHeights[s.PaperIndex], s.UnitIndex));
}

// Qualities count from 1, so 0 or a number above 4 leaves the cell blank.
void frmPrintFile::RedrawQuality() {
  PicQualityData->Cls();
  const int q = app_.printing.QualityIndex;
  printAt(*PicQualityData, 8, 4, q >= 1 && q <= 4 ? app_.printing.QualityNames[q] : "");
}

// The model's function of the same name, reached through its namespace, refreshes the values; this
// method then prints them. The rows fall at 25, 46, 67 and 88, level with the labels of the
// Position table.
void frmPrintFile::UpdatePlacementReadout() {
  printing::UpdatePlacementReadout(app_.printing);
  const auto texts = printing::PlacementTexts(app_.printing);
  PicPrintData2->Cls();
  for (int i = 0; i < 4; ++i) printAt(*PicPrintData2, 72, 25 + 21 * i, texts[i]);
}

// Leaves out the added picture, which loadLastSettings restores with a call of its own right after
// this one.
void frmPrintFile::showApplied() {
  PlacePicture();
  RedrawUnits();
  RedrawPaper(45);
  UpdatePlacementReadout();
  RedrawQuality();
}

}  // namespace jyx
