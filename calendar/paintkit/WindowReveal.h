// The reveal with which the person chooser and the birth-data window open:
// the window's rounded region unrolled from the top.
#pragma once
#include <functional>
#include <vector>

namespace platform {
class Form;
}

namespace jyx {

struct RegionStep {
  int Left = 0, Right = 0, Height = 0;  // region (Left, 0) - (Right, Height)
  bool operator==(const RegionStep&) const = default;
};
// The reveal over `visible` rows of a window `width` wide: eleven steps of
// 10 %, the sides taken in by 11, 8 and 2 pixels (twice on the right) in
// the first three.
std::vector<RegionStep> RevealSteps(int width, int visible);

// Runs the reveal on the window: before each step a wait of `stepWait`
// seconds without input, then the step's region (corners `corner`), the
// window shown and repainted; `atStep` hears each step's height. Ends on
// the whole region (0, 0) - (width, visible).
void RevealWindow(platform::Form& window, int width, int visible, int corner, double stepWait,
                  const std::function<void(int height)>& atStep = {});

}  // namespace jyx
