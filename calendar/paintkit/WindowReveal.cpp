/*
 * Works out the reveal as a list of regions, then plays it on the window one region at a time.
 */
#include "calendar/paintkit/WindowReveal.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Waits.h"

namespace jyx {

std::vector<RegionStep> RevealSteps(int width, int visible) {
  std::vector<RegionStep> steps;
  for (int s = 0; s <= 100; s += 10) {
    const int inset = s == 0 ? 11 : s == 10 ? 8 : s == 20 ? 2 : 0;
    // For width 200 the first step spans 11 to 178 with height 0; half of 245 rows, 122.5, rounds
    // to 122.
    steps.push_back({inset, width - 2 * inset, int(platform::CIntHalfEven(s / 100.0 * visible))});
  }
  return steps;
}

void RevealWindow(platform::Form& window, int width, int visible, int corner, double stepWait,
                  const std::function<void(int height)>& atStep) {
  for (const RegionStep& s : RevealSteps(width, visible)) {
    platform::WaitWithoutInput(stepWait);
    if (atStep) atStep(s.Height);
    // The region is set before the first Show, so the window does not appear whole.
    window.SetRoundRegion(s.Left, 0, s.Right, s.Height, corner, corner);
    if (!window.isVisible()) window.Show();
    window.Refresh();
  }
  window.SetRoundRegion(0, 0, width, visible, corner, corner);
}

}  // namespace jyx
