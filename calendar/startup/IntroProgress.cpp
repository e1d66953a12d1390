/*
 * Counts start-up steps, turns the count into a stage and draws that stage's dot, leaving earlier
 * dots in place so that the row grows.
 */
#include "calendar/startup/IntroProgress.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Waits.h"

namespace jyx {

int advanceIntroProgress(IntroProgress& p) {
  p.IntroProgressCount += 1;
  if (p.IntroProgressCount > 60) p.IntroProgressCount += 1;
  const int count = p.IntroProgressCount;
  if (count < 2) {
    p.IntroProgressStage = 1;
  } else if (count >= 20 && count <= 60 && count % 5 == 0) {
    // Counts in between keep the stage, so several steps redraw the same dot: 20 to 24 all give
    // stage 2, at x 174.
    p.IntroProgressStage = count / 5 - 2;  // 20 -> 2 .. 60 -> 10
  }
  return 23 * p.IntroProgressStage + 128;
}

void IntroProgressStep(Program& program) {
  if (program.app.view.StartupPhase != 1) return;
  const int x = advanceIntroProgress(program.intro);
  if (platform::Canvas* bar = program.intro.PicBar2) {
    bar->SetDrawWidth(2);
    bar->SetFillStyle(platform::FillStyle::Solid);
    bar->SetFillColor(platform::RGB(200, 255, 215));
    bar->Circle(x, 6, 3, platform::RGB(170, 170, 220));
    bar->Changed();
  }
  platform::DoEvents();
}

}  // namespace jyx
