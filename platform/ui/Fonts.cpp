#include "platform/ui/Fonts.h"

#include <array>
#include <utility>

#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace platform {

namespace {
// Requested family -> installed family. Arial, Times New Roman and Courier
// New have metric-compatible Liberation fonts; Verdana, Tahoma and
// MS Sans Serif have none and take the DejaVu family nearest in width.
constexpr std::array<std::pair<std::string_view, const char*>, 9> kFontTable = {{
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans Condensed"},
    {"MS Sans Serif", "DejaVu Sans Condensed"},
    {"Microsoft Sans Serif", "DejaVu Sans Condensed"},
}};
}  // namespace

QString MapFontFamily(std::string_view requested) {
  std::string name = Trim(requested);
  for (const auto& [from, to] : kFontTable)
    if (EqualsIgnoreCase(name, from)) return QString::fromLatin1(to);
  return QStringLiteral("Liberation Sans");
}

int FontPixelSize(double points) {
  int px = int(CIntHalfEven(points * 96.0 / 72.0));
  return px < 1 ? 1 : px;
}

QFont MakeFont(const FontSpec& request) {
  QFont f(MapFontFamily(request.Name));
  f.setPixelSize(FontPixelSize(request.Size));
  f.setBold(request.Bold);
  f.setItalic(request.Italic);
  f.setUnderline(request.Underline);
  f.setStrikeOut(request.Strikethrough);
  f.setStyleStrategy(QFont::PreferDefault);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

}  // namespace platform
