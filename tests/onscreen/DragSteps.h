// A window dragged by its background as a user drags it: the button pressed
// on a point, the pointer moved in a number of motions, the button released.
#pragma once
#include <optional>

#include "support/OnScreen.h"

namespace testsupport::onscreen {

struct DragMotions {
  const char* name;
  int motions;  // motion events between the press and the release
  int dx, dy;   // each motion's step
};

// Drags the window from its point (x, y) and returns how far it moved (the
// pointer moved motions x (dx, dy)); nothing when the window went away.
inline std::optional<std::pair<int, int>> DragWindow(Session& s, const Window& w, int x, int y,
                                                     const DragMotions& m) {
  const auto before = s.refresh(w);
  if (!before) return std::nullopt;
  s.moveTo(*before, x, y, 4);
  s.settle();
  s.press();
  s.settle();
  for (int i = 1; i <= m.motions; ++i) s.moveTo(before->x + x + i * m.dx, before->y + y + i * m.dy, 1);
  s.settle();
  s.release();
  s.settle();
  const auto after = s.refresh(w);
  if (!after) return std::nullopt;
  return std::make_pair(after->x - before->x, after->y - before->y);
}

// The drags the windows are tried with: a few long motions, many short
// ones, and the whole way in one motion.
inline constexpr DragMotions kDrags[] = {
    {"three motions of (+40,+20)", 3, 40, 20},
    {"twenty motions of (+5,0)", 20, 5, 0},
    {"one motion of (-60,+30)", 1, -60, 30},
};

}  // namespace testsupport::onscreen
