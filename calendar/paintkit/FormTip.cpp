/*
 * Builds a borderless window whose picture panel carries the F1 help panel on top. The constructor
 * nests and wires the controls; EnsureCreated sizes and places them on its first call and then
 * fills the help for topic 10. Each fill takes its area from the picture's current size, so the
 * picture has to be sized first.
 */
#include "calendar/paintkit/FormTip.h"

namespace jyx {

frmFormTip::frmFormTip(AppState& app)
    : Form(platform::FormBorder::None, /*showInTaskbar*/ false),
      PicNameImage(new platform::PictureBox(this)),
      PicMisc(new platform::PictureBox(PicNameImage)),
      lblPicMisc1a(new platform::Label(PicMisc)),
      lblPicMisc1b(new platform::Label(PicMisc)),
      app_(app) {
  F1Box box = Box();
  SetupF1Box(box, F1Window::FormTip);
  lblPicMisc1a->SetWordWrap(true);
  // Without a title bar, the window is moved by dragging its surface.
  auto focusAndDrag = [this](int Button, int, float, float) {
    SetFocus();
    if (Button == platform::LeftButton) StartDrag();
  };
  MouseMove = focusAndDrag;
  PicNameImage->MouseMove = focusAndDrag;
  PicMisc->MouseMove = [this](int, int, float, float) { SetFocus(); };
}

F1Geometry frmFormTip::Geometry(const F1Geometry& lists) const {
  F1Geometry g = lists;
  g.AreaWidth = PicNameImage->Width();
  g.AreaHeight = PicNameImage->Height();
  return g;
}

void frmFormTip::EnsureCreated(const Anchor& a, const F1Geometry& g) {
  if (created_) return;
  // Set before the window is shown, so a call arriving during the build returns at once.
  created_ = true;
  // Building the window must not end a build that is running: Busy is set
  // while it is made and then put back as it was.
  const int busy = app_.view.Busy;
  app_.view.Busy = 1;
  Hide();
  SetBackColor(RgbColor(150, 150, 150));
  MoveTwips(a.LeftTwips + 0.8 * a.WidthTwips, a.TopTwips + 0.2 * a.HeightTwips, 4000, 6000);
  Show();
  SetEnabled(true);
  SetFocus();
  PicNameImage->Move(0, 0, width(), height());
  PicNameImage->SetBorderStyle(platform::BorderStyle::None);
  PicNameImage->SetDrawWidth(1);
  PicNameImage->SetVisible(true);
  SetHeightTwips(platform::PixelsToTwips(PicNameImage->Height()));
  SetWidthTwips(platform::PixelsToTwips(PicNameImage->Width()));
  PicMisc->Move(PicNameImage->Left(), PicNameImage->Top(), PicNameImage->Width(), PicNameImage->Height());
  PicMisc->SetBackColor(RgbColor(245, 245, 245));
  PicMisc->SetBorderStyle(platform::BorderStyle::None);
  PicMisc->SetVisible(true);
  SetFocus();
  app_.view.Busy = busy;
  // The topic must be set before the fill, which hides the panel for topic 0.
  app_.tips.F1TipContext = 10;
  F1TipTextBox(g);
}

void frmFormTip::F1TipTextBox(const F1Geometry& lists) {
  F1Box box = Box();
  // The qualifier is needed: the member of the same name hides the free function.
  jyx::F1TipTextBox(app_, box, F1Window::FormTip, Geometry(lists));
}

}  // namespace jyx
