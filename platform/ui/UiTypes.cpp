#include "platform/ui/UiTypes.h"

#include <array>

#include "platform/runtime/Collation.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Numbers.h"

namespace platform {

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

int TwipsToPixels(double twips) { return PixelRound(twips / TwipsPerPixel); }

int PixelRound(double v) { return int(CIntHalfEven(v)); }

int KeyCodeOf(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return 48 + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return Key::F1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return Key::Back;
    case Qt::Key_Tab: case Qt::Key_Backtab: return Key::Tab;
    case Qt::Key_Return: case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Shift: return Key::Shift;
    case Qt::Key_Control: return Key::Control;
    case Qt::Key_Alt: return Key::Menu;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_End: return Key::End;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    default: break;
  }
  // A key of a letter with an accent (Qt names it by its capital, as it
  // names A..Z): that capital's code in the code page, so that the letter
  // reaches a key handler as any letter does.
  if (k > 0x7F && k < Qt::Key_Escape) {
    const std::optional<unsigned char> b = Cp1252Byte(char32_t(k));
    if (b && *b > 0x7F && IsLetter(char(*b))) return *b;
  }
  return 0;
}

int ShiftOf(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= ShiftKey;
  if (m & Qt::ControlModifier) s |= CtrlKey;
  if (m & Qt::AltModifier) s |= AltKey;
  return s;
}

int ButtonsOf(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= LeftButton;
  if (b & Qt::RightButton) r |= RightButton;
  if (b & Qt::MiddleButton) r |= MiddleButton;
  return r;
}

QString FromBytes(std::string_view cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

std::string ToBytes(const QString& text) { return Utf8ToCp1252(text.toStdString()); }

std::string BytesAsShown(std::string_view cp1252) {
  // Each byte as FromBytes and ToBytes take it (a QString holds the UTF-8
  // text FromBytes gives it as it is).
  static const std::array<char, 256> shown = [] {
    std::array<char, 256> t{};
    for (int b = 0; b < 256; ++b) t[size_t(b)] = char(Cp1252Byte(Cp1252Char((unsigned char)b)).value_or('?'));
    return t;
  }();
  std::string out(cp1252);
  for (char& c : out) c = shown[(unsigned char)c];
  return out;
}

}  // namespace platform
