/*
 * Shows the current person's face in a small borderless side window and lets the user replace it.
 * Create builds the window while it is hidden; ShowNamePicture then loads the file that belongs to
 * a name. A left click on the face runs choosePicture, which shows the chosen file and saves a
 * scaled copy under the current person's name, where ShowNamePicture looks for it. Mouse and key
 * handlers share the tip state in app_.tips and the NamePictureShown setting, and the tip window
 * beside this one is made on first use.
 */
#include "calendar/people/frmNameImage.h"

#include <filesystem>

#include "calendar/people/PanelPainting.h"
#include "calendar/people/PeopleRules.h"
#include "calendar/people/PeopleWindows.h"
#include "calendar/startup/Store.h"
#include "platform/process/Process.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Picture.h"

namespace jyx {

namespace fs = std::filesystem;

namespace {
constexpr int kHeight = 310;
constexpr int kF2 = 113;

// Gives an empty string for a name that would lead out of the pictures' folder, so callers test
// for empty before they touch the disk.
std::string pictureFile(const std::string& name) {
  return NamePictureFile(platform::ProgramFolder().string(), name);
}
}  // namespace

frmNameImage::frmNameImage(Program& program)
    : Form(platform::FormBorder::None, false), program_(program), app_(program.app) {
  PicNameImage = new platform::PictureBox(this);
  ImgNameImageFace = new platform::ImageControl(PicNameImage);
  PicNameImageFace = new platform::PictureBox(PicNameImage);
  PicNameImageFace->SetVisible(false);
  ImgNameImageFace->MouseUp = platform::HandlerOf(this, &frmNameImage::ImgNameImageFace_MouseUp);
  ImgNameImageFace->MouseMove = platform::HandlerOf(this, &frmNameImage::ImgNameImageFace_MouseMove);
  PicNameImage->MouseMove = platform::HandlerOf(this, &frmNameImage::PicNameImage_MouseMove);
  PicNameImage->MouseUp = platform::HandlerOf(this, &frmNameImage::PicNameImage_MouseUp);
  PicNameImage->KeyUp = [this](int& k, int s) { PicNameImage_KeyUp(k, s); };
  PicNameImage->setFocusPolicy(Qt::StrongFocus);
  // Key events are handled on PicNameImage alone, so the form passes focus to it.
  MouseMove = [this](int b, int, float, float) {
    PicNameImage->SetFocus();
    if (b == platform::LeftButton) StartDrag();
  };
}

frmNameImage::~frmNameImage() { DropAllHandlers(); }  // before the members the handlers use go

void frmNameImage::PaintPanel() { PaintSidePanel(program_, *this, *PicNameImage, Width(), kHeight); }

void frmNameImage::Create() {
  BusyScope busy(app_.view);
  SetEnabled(false);
  Hide();
  // At 15 twips to a pixel, 4650 twips make the 310 pixels of kHeight. The size must be set before
  // PaintPanel, which reads Width().
  Move(Left(), Top(), platform::TwipsToPixels(4000), platform::TwipsToPixels(4650));
  SetBackColor(platform::Grey(200));
  PicNameImage->Move(0, 0, Width(), Height());
  PicNameImage->SetBorderStyle(platform::BorderStyle::None);
  PicNameImage->SetDrawWidth(1);
  PicNameImage->SetVisible(false);

  PaintPanel();

  ImgNameImageFace->Move(30, 30, 71, 81);
  ImgNameImageFace->SetStretch(true);
  ImgNameImageFace->SetBorder(true);
  ImgNameImageFace->SetVisible(true);
  // This box stays hidden: choosePicture draws the scaled copy in it and saves from there, while
  // the image control shows the face.
  PicNameImageFace->Move(30, 30, 67, 80);
  PicNameImageFace->SetAppearance(platform::Appearance::Flat);
  PicNameImageFace->SetBorderStyle(platform::BorderStyle::Single);
  PicNameImageFace->SetVisible(false);

  PicNameImage->SetVisible(true);
  SetEnabled(true);
}

void frmNameImage::ShowNamePicture(const std::string& name) {
  const std::string path = pictureFile(name);
  app_.view2Cursor.NamePicturePath = path;
  // With an error code, a failing file check counts as no file instead of throwing.
  std::error_code ec;
  if (!path.empty() && fs::is_regular_file(fs::path(path), ec)) {
    // A file that cannot be read as a picture leaves the face as it was.
    const QImage picture = platform::LoadPicture(path);
    if (picture.isNull()) return;
    ImgNameImageFace->SetPicture(picture);
    ImgNameImageFace->SetVisible(true);
  } else {
    ImgNameImageFace->SetPicture(QImage());
  }
}

void frmNameImage::ImgNameImageFace_MouseUp(int Button, int, float, float) {
  if (Button == platform::LeftButton) {
    choosePicture();
  } else if (Button == platform::RightButton) {
    SetWindowState(platform::WindowState::Normal);
    platform::OpenWebAddress(kPictureGalleryAddress);
  }
}

void frmNameImage::choosePicture() {
  platform::FileDialogRequest request;
  request.Filter = "(*.gif;*.jpg;*.bmp)|*.gif;*.jpg;*.bmp";
  request.FileMustExist = true;
  const platform::FileDialogResult chosen = platform::ShowFileDialog(request, this);
  if (!chosen.Ok || chosen.FileName.empty()) return;
  // A name that would lead out of the pictures' folder gets no picture; a
  // file that is no picture changes nothing.
  const std::string& name = app_.people.CurrentPerson.Name;
  const std::string path = pictureFile(name);
  if (path.empty()) return;
  // Loaded before anything changes, so a refused file leaves both the face and the stored path
  // alone.
  const QImage picture = platform::LoadPicture(chosen.FileName);
  if (picture.isNull()) return;
  ImgNameImageFace->SetPicture(picture);
  ImgNameImageFace->SetVisible(true);

  PicNameImageFace->Cls();
  // Scaled to the box's outer size (67 x 80); the bitmap keeps what its
  // inner area shows.
  PicNameImageFace->PaintPicture(picture, 0, 0, PicNameImageFace->Width(), PicNameImageFace->Height());
  PicNameImageFace->SetPictureFromImage();

  app_.view2Cursor.NamePicturePath = path;
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  if (!platform::SavePicture(PicNameImageFace->Image(), path)) return;
  // Reached only once the file is written; the check keeps a replaced picture from listing the
  // name twice.
  if (!NameHasImage(name)) appendNameToImagesList(name);
}

F1Geometry frmNameImage::tipGeometry() const {
  F1Geometry g;
  if (formTip_) g = formTip_->Geometry(g);
  return g;
}

// Calls EnsureCreated on each use with this window's present position. Code that only hides the
// tip tests formTip_ instead, so that it creates nothing.
frmFormTip& frmNameImage::formTip() {
  if (!formTip_) formTip_ = std::make_unique<frmFormTip>(app_);
  formTip_->EnsureCreated({LeftTwips(), TopTwips(), WidthTwips(), HeightTwips()}, tipGeometry());
  return *formTip_;
}

void frmNameImage::ImgNameImageFace_MouseMove(int, int, float, float) {
  TipState& t = app_.tips;
  Refresh();
  PicNameImage->SetFocus();
  if (t.F1TipShown[1] == 1) {
    frmFormTip& tip = formTip();
    tip.Show();
    tip.SetFocus();
  } else if (formTip_) {
    formTip_->Hide();
  }
  ImgNameImageFace->SetToolTipText(t.TipsOn == 0 ? "  Current Name  (Press F1 for Tip)  " : "");
  t.F1TipContext = 10;
  // The tip text is refilled only on entering the face: the first move sets 7, later moves skip
  // this, and a move over the border resets it to 0.
  if (t.HoverArea != 7) {
    t.HoverArea = 7;
    if (t.F1TipShown[1] == 1) formTip().F1TipTextBox(tipGeometry());
  }
}

void frmNameImage::PicNameImage_MouseMove(int Button, int, float, float) {
  PicNameImage->SetFocus();
  if (formTip_) formTip_->Hide();
  app_.tips.HoverArea = 0;
  app_.tips.F1TipContext = 10;
  if (Button == platform::LeftButton) StartDrag([this] { PicNameImage->Refresh(); });
}

void frmNameImage::PicNameImage_MouseUp(int, int, float, float) {
  Hide();
  // Cleared along with hiding, so a pick in the names list no longer loads a picture here.
  app_.prefs.NamePictureShown = 0;
}

void frmNameImage::PicNameImage_KeyUp(int KeyCode, int) {
  TipState& t = app_.tips;
  // While TipsOn is 1, a key only resets the tip state: F2 does not toggle the window and LastKey
  // keeps its value.
  if (t.TipsOn == 1) {
    t.F1TipShown[1] = 0;
    t.F1TipContext = 0;
    t.HoverArea = 0;
    return;
  }
  // Stored before F1tipOnOff, since F1Toggle receives nothing but app_.
  app_.input.LastKey = KeyCode;
  if (KeyCode == kF2) {
    app_.prefs.NamePictureShown = app_.prefs.NamePictureShown == 1 ? 0 : 1;
    SetVisible(app_.prefs.NamePictureShown == 1);
  } else {
    F1tipOnOff();
  }
}

void frmNameImage::F1tipOnOff() {
  switch (F1Toggle(app_)) {
    case F1Action::Show: {
      frmFormTip& tip = formTip();
      tip.F1TipTextBox(tipGeometry());
      tip.Show();
      break;
    }
    case F1Action::Hide:
      if (formTip_) formTip_->PicMisc->SetVisible(false);
      break;
    case F1Action::None:
      break;
  }
}

}  // namespace jyx
