// The exact angle and the orb of every aspect kind, in hundredths of a
// degree (kind 1..5: conjunction, sextile, square, trine, opposition). One
// definition for the start-up tables and the engine.
#pragma once

#include <array>

namespace jyx {

struct AspectDefinitions {
  std::array<int, 6> AspectAngles{0, 0, 6000, 9000, 12000, 18000};
  std::array<int, 6> AspectOrbs{0, 300, 300, 300, 300, 300};
  float Pi = 3.141593f;
};

}  // namespace jyx
