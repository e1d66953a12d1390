// Small drawing steps view 2's files repeat: frames, filled boxes and a text
// printed at a place in a font and colour.
#pragma once
#include <string_view>

#include "platform/ui/Canvas.h"
#include "platform/ui/Fonts.h"

namespace jyx::view2 {

inline constexpr platform::Color kBlack = platform::RGB(0, 0, 0);

inline void Frame(platform::Canvas& c, int x1, int y1, int x2, int y2, platform::Color color = 0) {
  c.Line(x1, y1, x2, y2, color, platform::LineMode::Box);
}
// A frame along the box's edges.
inline void FrameAll(platform::Canvas& c, platform::Color color = 0) {
  Frame(c, 0, 0, c.ScaleWidth() - 1, c.ScaleHeight() - 1, color);
}
inline void FillBox(platform::Canvas& c, int x1, int y1, int x2, int y2, platform::Color color) {
  c.Line(x1, y1, x2, y2, color, platform::LineMode::BoxFill);
}
inline void PrintAt(platform::Canvas& c, double x, double y, std::string_view text, const platform::FontSpec& font,
                    platform::Color color) {
  c.SetFont(font);
  c.SetForeColor(color);
  c.SetFontTransparent(true);
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(text, false);
}
inline platform::FontSpec Arial(double size, bool bold = true) {
  platform::FontSpec f;
  f.Name = "Arial";
  f.Size = size;
  f.Bold = bold;
  return f;
}

}  // namespace jyx::view2
