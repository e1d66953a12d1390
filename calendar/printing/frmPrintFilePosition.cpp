// frmPrintFile: the Position table (lit and pressed rows, the held
// adjuster), Center and Drag, and the slider.
#include "calendar/printing/frmPrintFile.h"

#include <QPointer>
#include <chrono>
#include <thread>

#include "calendar/printing/PrintPreview.h"
#include "calendar/printing/frmPrintFileCells.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Waits.h"

namespace jyx {

using namespace printcells;

namespace {
// The held adjuster's clock: the monotonic clock, one pass over the pending
// window events, and a pause in which the window does not respond.
struct WindowClock : printing::AdjusterClock {
  double now() override { return platform::Clock(); }
  void runEvents() override { platform::DoEvents(); }
  void pause(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
};
}  // namespace

// Lights the part of the row under the pointer: the name strip left of x 66, otherwise the value
// strip, hiding the other one so that the two are not lit together. Both branches store
// PlacementRowHover before they leave for row 0, because chooseRow and the held adjuster later
// take their row from it.
void frmPrintFile::PicPrintData2_MouseMove(float x, float y) {
  PrintDialogState& s = app_.printing;
  app_.exporting.HoverButton = 0;
  buttons_.ButtonsOff();
  PicCenterDragBase->hide();
  int row = 0;
  // The bands are 21 apart but 22 high with open ends: y 42 is row 1 and y 43 is row 2, while a
  // fractional 42.5 fits both and the row == 0 test keeps the first. Up to y 21 and from y 106 on,
  // the row stays 0.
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
    // Height is drawn but not shown: row 4 gets no lit name here and no lit value below.
    PicPrintData2HL->setVisible(row != 4);
    if (row != 4) PicPrintData2HL->raise();
    return;
  }
  PicPrintData2HL->hide();
  s.PlacementRowHover = row;
  if (row == 0) return;
  // The hovered row's value alone is taken from the box: the others stay
  // as the user set them.
  printing::DerivePlacementRow(s, row);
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

void frmPrintFile::PicPrintData2_MouseUp() {
  PicPrintData2DN->hide();
  PicPrintData2HL->show();
  PicSliderBase->show();
  PicSliderBase->raise();
}

void frmPrintFile::PicPrintData2HL_MouseDown(int button) {
  PrintDialogState& s = app_.printing;
  // The selection frame goes for any button, while only the left one chooses the row.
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

// A release on the pressed row takes the choice back, with PlacementRow 0 and the slider hidden; a
// release on the table itself opens the slider instead.
void frmPrintFile::PicPrintData2DN_MouseUp() {
  PicPrintData2HL->show();
  PicPrintData2DN->hide();
  PicSliderBase->hide();
  app_.printing.PlacementRow = 0;
  app_.printing.SliderKeepOpen = 0;
}

// Stays in this handler while the mouse is held: RunHeldAdjuster gets one step and a test for
// going on. The release arrives among the events the clock runs meanwhile, and
// PicPrintData2HL2_MouseUp then sets AdjusterHeld to 0, which makes the test fail.
void frmPrintFile::PicPrintData2HL2_MouseDown(int button) {
  PrintDialogState& s = app_.printing;
  s.PlacementRow = s.PlacementRowHover;
  // A copy, so that the whole hold adjusts one row even if an event handled meanwhile changes
  // PlacementRow.
  const int row = s.PlacementRow;
  if (s.AdjusterPressed == 0) {
    s.AdjusterPressed = 1;
    chooseRow();
  }
  s.AdjusterHeld = -1;
  // Events run during the hold may destroy the window. The pointer then turns null, and both
  // lambdas test it before they touch a member.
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
        // These positions match the lit strip: x 72 is its left edge 65 plus 7, and y is the top
        // of row i + 1 plus 4, so 46 for Left.
        for (int i = 0; i < 4; ++i) printAt(*PicPrintData2, 72, 25 + 21 * i, texts[i]);
      },
      [&] { return alive && IsLoaded() && s.AdjusterHeld == -1; });
}

void frmPrintFile::PicPrintData2HL2_MouseUp() {
  app_.printing.AdjusterHeld = 0;
  app_.printing.AdjusterPressed = 0;
}

// Makes the hovered row the chosen one and sets the slider to the picture's share of the preview
// page: a top of 100 on a page 400 high gives 0.25. Height shows a pressed name but leaves through
// the default case, so it opens no slider.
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
  // Must follow the switch, since the thumb's place is computed from SliderFraction.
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

void frmPrintFile::ButPosition_MouseDown() {
  PicPrintData2HL->hide();
  PicPrintData2HL2->hide();
  // May set PlacementRow to 0, which decides what the release does: ButPosition_MouseUp returns at
  // once while a row is chosen.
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
  buttons_.Released(20);
  PicCenterDragBase->show();
  PicCenterDragBase->raise();
}

void frmPrintFile::ButPrintCenter_MouseUp() {
  printing::CenterPicture(app_.printing);
  RedrawSelection();
  PlacePicture();
  UpdatePlacementReadout();
}

void frmPrintFile::ButPrintDrag_MouseUp() {
  printing::ToggleHandle(app_.printing);
  RedrawSelection();
}

void frmPrintFile::placeThumb() {
  PicArrow2->move(PicArrow2->Left(),
                  static_cast<int>(platform::CIntHalfEven(printing::ThumbTopFor(app_.printing.SliderFraction))));
}

void frmPrintFile::keepOrDropSlider() {
  PrintDialogState& s = app_.printing;
  // Only a negative SliderKeepOpen keeps the slider and the chosen row; any other value closes
  // both.
  if (s.SliderKeepOpen < 0) {
    PicSliderBase->show();
    return;
  }
  s.SliderKeepOpen = 0;
  PicSliderBase->hide();
  PicPrintData2DN->hide();
  s.PlacementRow = 0;
}

void frmPrintFile::PicArrow2_MouseDown(int button, float, float y) {
  PrintDialogState& s = app_.printing;
  if (s.SelectionFrameShown) {
    s.SelectionFrameShown = false;
    RedrawSelection();
  }
  if (button != printing::LeftButton) return;
  s.SliderThumbHeld = -1;
  // Where inside the thumb it was grabbed. The drag subtracts this, so the thumb does not jump to
  // bring its top under the pointer.
  s.SliderGrabY = static_cast<int>(platform::CIntHalfEven(y));
  s.SliderKeepOpen = 0;
}

void frmPrintFile::PicArrow2_MouseMove(int button, float, float y) {
  PrintDialogState& s = app_.printing;
  if (s.SliderThumbHeld != -1) return;
  s.SliderKeepOpen = 0;
  PicPrintData2HL->hide();
  PicPrintData2HL2->hide();
  // Tested as a bit, so the drag goes on while another button is down as well.
  if (!(button & printing::LeftButton)) return;
  // y counts from the thumb's own top: a thumb at 40, grabbed at 6 with the pointer now at 10,
  // goes to 44.
  const int top = PicArrow2->Top() + static_cast<int>(platform::CIntHalfEven(y)) - s.SliderGrabY;
  // When the position is not taken, thumb and picture stay put, but the readout is still
  // refreshed.
  if (printing::SliderDrag(s, top)) {
    PicArrow2->move(PicArrow2->Left(), top);
    PlacePicture();
  }
  UpdatePlacementReadout();
}

void frmPrintFile::PicArrow2_MouseUp(int, float, float) {
  PrintDialogState& s = app_.printing;
  // The top that comes back may differ from the one passed in and may be fractional, so it is
  // rounded before the thumb moves there.
  const double top = printing::SliderReleased(s, PicArrow2->Top());
  PicArrow2->move(PicArrow2->Left(), static_cast<int>(platform::CIntHalfEven(top)));
  PlacePicture();
  UpdatePlacementReadout();
}

void frmPrintFile::PicSliderBase_MouseMove() {
  app_.printing.SliderKeepOpen = 0;
  PicPrintData2HL->hide();
  PicPrintData2HL2->hide();
}

}  // namespace jyx
