// The F1 tip window: a borderless window that holds the person picture
// window's F1 help box, placed over the right part of that window when it
// is first used.
#pragma once
#include "calendar/paintkit/F1Help.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

class frmFormTip : public platform::Form {
 public:
  explicit frmFormTip(AppState& app);

  platform::PictureBox* PicNameImage;
  platform::PictureBox* PicMisc;
  platform::Label* lblPicMisc1a;
  platform::Label* lblPicMisc1b;

  // The place of the person picture window (twips) the window is put over
  // when it is created.
  struct Anchor {
    int LeftTwips = 0, TopTwips = 0, WidthTwips = 0, HeightTwips = 0;
  };

  bool Created() const { return created_; }
  // Creates the window on first use: placed at the picture window's top +
  // 0.2 x its height and left + 0.8 x its width, 4000 x 6000 twips, shown
  // with the focus, its box filled with topic 10. Busy is left as it was.
  void EnsureCreated(const Anchor& nameImage, const F1Geometry& g);

  // Fills the box for F1TipContext (hides it without a topic).
  void F1TipTextBox(const F1Geometry& g);
  F1Box Box() { return {PicMisc, lblPicMisc1a, lblPicMisc1b}; }
  // The geometry of the box: the recent lists' widths and the picture area.
  F1Geometry Geometry(const F1Geometry& lists) const;

 private:
  AppState& app_;
  bool created_ = false;
};

}  // namespace jyx
