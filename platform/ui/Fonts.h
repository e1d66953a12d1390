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

}  // namespace platform
