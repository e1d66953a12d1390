// Fonts: the font names the windows ask for, mapped to installed free fonts,
// sized in points at a fixed 96 DPI whatever the screen.
#pragma once
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

namespace platform {

// A font as a window asks for it.
struct FontSpec {
  std::string Name = "MS Sans Serif";
  double Size = 8.25;  // points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;

  bool operator==(const FontSpec&) const = default;
};

// The installed family that stands in for a requested family (one table:
// Liberation for the metric-compatible families, DejaVu for the others).
// Names are matched without regard to letter case; an unknown name maps
// to Liberation Sans.
QString MapFontFamily(std::string_view requested);

// Pixel height of a point size at 96 DPI (9 pt -> 12 px).
int FontPixelSize(double points);

// The Qt font for a FontSpec: mapped family, pixel size from the points.
QFont MakeFont(const FontSpec& request);

// The stand-in families run wider than the ones the windows were laid out
// for, so a text may not fit the box it was given. FitFont gives the font to
// draw `text` in so that every word of it shows in `width` x `height`
// pixels: the font asked for when the text fits, else the same font a pixel
// size smaller, and smaller again, the largest size it fits at. A text that
// no size down to kSmallestFitPixels shows whole keeps the font asked for
// (and is cut as before: smaller would not show it either). The text's lines
// (CR LF, CR or LF) each stay one line unless `wrap`: then they wrap at word
// boundaries within the width, and the text fits when no word runs past the
// width and the wrapped lines fit the height (the last line's descenders
// may be cut). A height of 0 looks at the width alone. Blanks at the end of
// a line need no room.
inline constexpr int kSmallestFitPixels = 8;
FontSpec FitFont(const FontSpec& font, std::string_view text, int width, int height = 0, bool wrap = false);
// Whether `text` fits in `font` (the test FitFont makes at each size).
bool TextFits(const FontSpec& font, std::string_view text, int width, int height = 0, bool wrap = false);

}  // namespace platform
