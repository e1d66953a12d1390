#include "platform/ui/Fonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <array>
#include <utility>

#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiTypes.h"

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

namespace {

// The text's lines as drawn, blanks at their ends left out.
QStringList drawnLines(std::string_view text) {
  QStringList lines;
  for (std::string_view line : SplitLines(text)) {
    QString l = FromBytes(line);
    while (!l.isEmpty() && l.back().isSpace()) l.chop(1);
    lines << l;
  }
  return lines;
}

bool linesFit(const QFont& font, const QStringList& lines, int width, int height, bool wrap) {
  const QFontMetrics fm(font);
  if (!wrap) {
    for (const QString& l : lines)
      if (fm.horizontalAdvance(l) > width) return false;
    return height <= 0 || int(lines.size()) * fm.height() <= height;
  }
  const QRect need =
      fm.boundingRect(QRect(0, 0, width, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines.join('\n'));
  // The last line's descenders may be cut, as a box cuts them: its words
  // still show.
  return need.width() <= width && (height <= 0 || need.height() - fm.descent() <= height);
}

FontSpec atPixels(FontSpec font, int pixels) {
  font.Size = pixels * 72.0 / 96.0;
  return font;
}

}  // namespace

bool TextFits(const FontSpec& font, std::string_view text, int width, int height, bool wrap) {
  return linesFit(MakeFont(font), drawnLines(text), width, height, wrap);
}

FontSpec FitFont(const FontSpec& font, std::string_view text, int width, int height, bool wrap) {
  const QStringList lines = drawnLines(text);
  if (linesFit(MakeFont(font), lines, width, height, wrap)) return font;
  for (int pixels = FontPixelSize(font.Size) - 1; pixels >= kSmallestFitPixels; --pixels) {
    const FontSpec smaller = atPixels(font, pixels);
    if (linesFit(MakeFont(smaller), lines, width, height, wrap)) return smaller;
  }
  return font;
}

}  // namespace platform
