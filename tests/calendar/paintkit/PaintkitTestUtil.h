// Small helpers of the painting-kit tests.
#pragma once
#include "calendar/startup/SharedState.h"
#include "calendar/startup/SharedTables.h"
#include "platform/ui/Canvas.h"

namespace paintkit_test {

inline jyx::AppState makeApp() {
  jyx::AppState app;
  jyx::initColorTables(app.colors);
  jyx::initAspectDefinitions(app.engine.Aspects);
  return app;
}

constexpr jyx::ColorValue grey(int g) { return jyx::RgbColor(g, g, g); }

// The colour of a pixel as (r, g, b) for readable failures.
struct Px {
  int r, g, b;
  bool operator==(const Px&) const = default;
};
inline Px px(const platform::Canvas& c, int x, int y) {
  jyx::ColorValue v = c.Point(x, y);
  return {jyx::RedOf(v), jyx::GreenOf(v), jyx::BlueOf(v)};
}
inline Px px(jyx::ColorValue v) { return {jyx::RedOf(v), jyx::GreenOf(v), jyx::BlueOf(v)}; }
inline void PrintTo(const Px& p, std::ostream* os) { *os << "(" << p.r << ", " << p.g << ", " << p.b << ")"; }

}  // namespace paintkit_test
