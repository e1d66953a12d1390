// The person picture side window: the current person's face; a left click
// on it chooses a picture, a right click opens the picture gallery, a click
// on the border hides the window. F1 toggles the tip, F2 the window.
#pragma once
#include <memory>
#include <string>

#include "calendar/paintkit/FormTip.h"
#include "calendar/startup/Program.h"
#include "platform/ui/Form.h"
#include "platform/ui/ImageControl.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

class frmNameImage : public platform::Form {
 public:
  explicit frmNameImage(Program& program);
  ~frmNameImage() override;

  platform::PictureBox* PicNameImage;
  platform::ImageControl* ImgNameImageFace;
  platform::PictureBox* PicNameImageFace;

  // Builds the window hidden: size, texture, region, frames, face.
  void Create();
  // Tiles the current texture over the panel, with its region and frames.
  void PaintPanel();
  // Shows the picture of `name` in the face, or an empty face.
  void ShowNamePicture(const std::string& name);

  void ImgNameImageFace_MouseUp(int Button, int Shift, float X, float Y);
  void ImgNameImageFace_MouseMove(int Button, int Shift, float X, float Y);
  void PicNameImage_MouseMove(int Button, int Shift, float X, float Y);
  void PicNameImage_MouseUp(int Button, int Shift, float X, float Y);
  void PicNameImage_KeyUp(int KeyCode, int Shift);
  // The window's F1 toggle (after F1 with a topic): on fills the tip
  // window's box and shows the window, off hides the box (the window stays).
  void F1tipOnOff();

  // The F1 tip window beside this one (null until first shown).
  frmFormTip* FormTip() const { return formTip_.get(); }

 private:
  void choosePicture();
  frmFormTip& formTip();
  F1Geometry tipGeometry() const;

  Program& program_;
  AppState& app_;
  std::unique_ptr<frmFormTip> formTip_;
};

}  // namespace jyx
