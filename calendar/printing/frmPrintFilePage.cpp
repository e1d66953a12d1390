// frmPrintFile: the page: the calendar picture dragged, its selection frame
// and stretch, and the added picture (chosen, moved, stretched, deleted).
#include "calendar/printing/frmPrintFile.h"

#include "calendar/printing/PrintPreview.h"
#include "calendar/printing/frmPrintFileCells.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiTypes.h"

namespace jyx {

using namespace printcells;

// Brings the frame and the stretch handle in line with the state. The handle is painted onto the
// page itself, so Cls must run even when nothing is to be shown; otherwise the old handle would
// remain.
void frmPrintFile::RedrawSelection() {
  const PrintDialogState& s = app_.printing;
  PicPreviewPage->Cls();
  if (!s.SelectionFrameShown) {
    shpPrintFile->hide();
    return;
  }
  const PreviewBox& b = s.picture;
  // The frame stands 2 pixels outside the picture on each side: a picture at left 100 and 200 wide
  // gets a frame at 98 that is 204 wide.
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

// A press only notes the grab point and clears PointerMoved. Whether it was a click or a drag is
// decided by the move and release handlers. The right button and the close-up view are ignored.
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
  // x and y are relative to the picture, which follows the pointer, so x less grabX_ is the step
  // since the last move. With left at 100, a grab at 10 and x at 15, left becomes 105. The
  // unrounded position is kept in s.picture and only the control is rounded.
  s.picture.left = printing::Twips(s.picture.left + x - grabX_);
  s.picture.top = printing::Twips(s.picture.top + y - grabY_);
  // The first move marks the press as a drag and drops the frame. PicPrintFile_MouseUp reads the
  // flag to tell a drag from a click.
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
  // A press without a move is a click: it toggles the handle, moves nothing and writes nothing.
  if (s.PointerMoved == 0) {
    printing::ToggleHandle(s);
    RedrawSelection();
    return;
  }
  s.PointerMoved = 0;
  s.picture.left = printing::Twips(s.picture.left + x - grabX_);
  s.picture.top = printing::Twips(s.picture.top + y - grabY_);
  // The clamp is applied at release only, so the picture may run past its limits while it is being
  // dragged. The thumb, frame, control and readout are updated after it so that they show the
  // clamped position.
  printing::ClampDraggedPicture(s);
  if (s.PlacementRow == 1 || s.PlacementRow == 2) placeThumb();
  RedrawSelection();
  PicPrintFile->move(static_cast<int>(platform::CIntHalfEven(s.picture.left)),
                     static_cast<int>(platform::CIntHalfEven(s.picture.top)));
  UpdatePlacementReadout();
  writeLastSettingsTakingAdded();
}

void frmPrintFile::PicPreviewPage_MouseDown(int button, float x, float y) {
  PrintDialogState& s = app_.printing;
  PicPrintData2DN->hide();
  PicSliderBase->hide();
  printing::StretchPress(s, x, y, button);
  if (button == printing::RightButton) {
    // Written before the file dialog opens, so the file holds the state before the choice.
    // addPicture writes nothing itself; a newly chosen picture reaches the last settings with a
    // later write.
    writeLastSettingsTakingAdded();
    addPicture(AddWay::RightPress, x, y);
  }
}

void frmPrintFile::PicPreviewPage_MouseMove(int, float x, float y) {
  PrintDialogState& s = app_.printing;
  // Both flags must be -1, so a plain hover over the page or a press that started no stretch
  // changes nothing.
  if (s.StretchActive != -1 || s.MouseHeld != -1) return;
  const PreviewBox before = s.picture;
  printing::StretchMove(s, x, y);
  // With the size unchanged and no frame showing there is nothing to redraw. While the frame
  // shows, the redraw goes ahead even at the same size.
  if (before.width == s.picture.width && before.height == s.picture.height && !s.SelectionFrameShown) return;
  PlacePicture();
  RedrawSelection();
  UpdatePlacementReadout();
  if (s.PlacementRow == 3) placeThumb();
}

void frmPrintFile::PicPreviewPage_MouseUp(int button, float, float) {
  PrintDialogState& s = app_.printing;
  // The right button did its work at the press, where it opened the file dialog, so its release
  // must not end a stretch or toggle the handle.
  if (button == printing::RightButton) return;
  // The width is kept from before StretchReleased, which may alter the picture. The control, thumb
  // and readout are updated only if it did.
  const double width = s.picture.width;
  printing::StretchReleased(s, button);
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

// Expects the picture in ImgPicture and its place in addedBox_, so both must be set before the
// call.
void frmPrintFile::showAddedPicture() {
  const PreviewBox& a = addedBox_;
  PicPicture1->SetBorderStyle(platform::BorderStyle::None);
  PicPicture1->Move(static_cast<int>(platform::CIntHalfEven(a.left)), static_cast<int>(platform::CIntHalfEven(a.top)),
                    static_cast<int>(platform::CIntHalfEven(a.width)),
                    static_cast<int>(platform::CIntHalfEven(a.height)));
  PicPicture1->ClearPicture();
  PicPicture1->SetBackColor(kWhite);
  PicPicture1->Cls();
  // The scaled copy is painted afresh from ImgPicture, which keeps the picture as loaded. Repeated
  // stretching therefore does not wear down its quality, and printing can use the full resolution.
  PicPicture1->PaintPicture(ImgPicture->Picture(), 0, 0, PicPicture1->Width(), PicPicture1->Height());
  PicPicture1->SetPictureFromImage();
  // The added picture lies beneath the calendar picture, so where the two overlap the calendar
  // stays visible and takes the mouse.
  PicPicture1->stackUnder(PicPrintFile);
  PicPicture1->show();
}

// Hiding comes first, so an empty path or a failed load leaves no picture on the page. After a
// failed load the path stays in the record, whereas addPicture clears it.
void frmPrintFile::restoreAddedPicture() {
  PrintDialogState& s = app_.printing;
  PicPicture1->hide();
  const std::string path = platform::Trim(s.record.AddedPicturePath);
  if (path.empty()) return;
  const QImage picture = platform::LoadPicture(path);
  // A file that is gone or is no picture leaves the added picture hidden.
  if (picture.isNull()) return;
  ImgPicture->SetPicture(picture);
  // The recorded box is used as it stands, without the fitting to the page that addPicture does
  // for a new picture.
  addedBox_ = {s.record.AddedPictureLeft, s.record.AddedPictureTop, s.record.AddedPictureWidth,
               s.record.AddedPictureHeight};
  showAddedPicture();
}

// Returns false only when nothing was changed, after a cancel or a refused name. A file that
// cannot be loaded still returns true, because the earlier picture has been removed. left and top
// give the corner for the new picture before fitting.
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
  // An accepted but empty name removes the picture when the call came from a click or a right
  // press. From the button it goes on to the load below.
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
  // The box starts at one page unit per picture pixel and is then fitted to the page. A picture of
  // 300 by 200 added by the button starts as 50, 50, 300, 200.
  addedBox_ = {left, top, static_cast<double>(picture.width()), static_cast<double>(picture.height())};
  printing::FitAddedToPage(addedBox_, s.PreviewPageWidth, s.PreviewPageHeight);
  showAddedPicture();
  syncAddedBox();
  return true;
}

// The new picture starts at 50, 50, whereas a right press on the page puts it where the pointer
// is.
void frmPrintFile::ButAddImage_MouseUp() {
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
  // The right button arms a stretch and the left one a move. The stretch is carried out at
  // release, so the picture keeps its size during a right drag.
  s.StretchActive = button == printing::RightButton ? -1 : 0;
}

void frmPrintFile::PicPicture1_MouseMove(int button, float x, float y) {
  PrintDialogState& s = app_.printing;
  // A move along one axis counts as a drag as well.
  if (x != addedLastX_ || y != addedLastY_) s.PointerMoved = -1;
  addedLastX_ = x;
  addedLastY_ = y;
  if (s.MouseHeld != -1 || s.StretchActive != 0 || !(button & printing::LeftButton)) return;
  // Same reckoning as for the calendar picture: with Left at 50, a grab at 10 and x at 14, the
  // control goes to 54. Here the box is read back from the control after each step.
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
    // A left click without a drag offers another picture. The held flag is cleared before the
    // dialog opens, so moves after it do not drag. A finished left drag writes nothing here; its
    // box waits in addedBox_ for the next write.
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
      // Written after the path is cleared, because the write before the question still held it.
      writeLastSettingsTakingAdded();
      return;
    }
  }
  // Reached after a right drag, and also when the delete question is answered No or Cancel. In
  // that case the pointer has not moved, so the offsets are 0, and the block ends the press and
  // writes the settings.
  if (s.StretchActive == -1 && s.MouseHeld == -1) {
    PicPreviewPage->Cls();
    // The offsets are the whole way from grab to release, as the control did not move meanwhile: a
    // grab at 30 and a release at 80 pass 50.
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

}  // namespace jyx
