// Stand-in calendar windows for the export window tests: forms with the
// boxes that the real views publish, each box painted in its own colour so
// that a test can tell in a composed picture where every piece came from.
#pragma once
#include <memory>

#include "calendar/startup/SharedState.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

namespace exporttest {

// The colours the stand-ins paint.
inline constexpr platform::Color kHeadingColor = platform::RGB(200, 220, 255);
inline constexpr platform::Color kNameColor = platform::RGB(255, 240, 200);
inline constexpr platform::Color kPicture2Color = platform::RGB(240, 200, 240);  // beside the name box
inline constexpr platform::Color kGridColor = platform::RGB(220, 255, 220);
inline constexpr platform::Color kDayBoxColor = platform::RGB(60, 160, 60);
inline constexpr platform::Color kQuadColor = platform::RGB(255, 220, 180);
inline constexpr platform::Color kVertListColor = platform::RGB(180, 230, 250);
inline constexpr platform::Color kCenterColor = platform::RGB(250, 250, 190);
inline constexpr platform::Color kLTBaseColor = platform::RGB(200, 200, 255);
inline constexpr platform::Color kLTBakColor = platform::RGB(255, 190, 190);

// View 1 with its boxes: Picture2 (404 x 60) holds PicHeading (404 x 30)
// and PicName (200 x 28) with its name label; PicCalCenter (404 x 300)
// holds the month grid PicCal1 (404 x 280, with day boxes), the quad
// overview and the vertical day list (300 x 280); PicLTBase (404 x 60) holds
// PicLTBak (400 x 50). All sizes are the stand-in's own.
struct View1StandIn {
  explicit View1StandIn(int quadViewOn = 0, int vertListOn = 0);
  std::unique_ptr<platform::Form> form;
  platform::PictureBox *Picture2, *PicHeading, *PicName, *PicCalCenter, *PicCal1, *PicCalQuad,
      *PicCalVertScreen, *PicLTBase, *PicLTBak;
  platform::Label* lblName;
  int QuadViewOn, VertListOn;
  int shown = 0, unloaded = 0, quadEnded = 0;
  jyx::View1ExportSource source();
};

// View 2: Picture1 (800 x 236 + copyHeight) with its calendar from (20, 29),
// and the strip PicMultiCal (758 x 4 (copyHeight) + 12) with `copies`
// copies, copy n in colour n.
struct View2StandIn {
  View2StandIn(int copies, int copyHeight = 150);
  std::unique_ptr<platform::Form> form;
  platform::PictureBox *Picture1, *PicMultiCal;
  int CopyCount, copyHeight;
  int shown = 0, unloaded = 0;
  jyx::View2ExportSource source();
};
platform::Color CopyColor(int n);

}  // namespace exporttest
