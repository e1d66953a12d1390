// Basic types of the window layer: colour numbers, units, mouse and key codes.
#pragma once
#include <QColor>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A colour number as the calendar writes colours: red + 256 green + 65536 blue.
using Color = std::int32_t;

constexpr Color RGB(int r, int g, int b) {
  return Color((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
constexpr int RedOf(Color c) { return c & 255; }
constexpr int GreenOf(Color c) { return (c >> 8) & 255; }
constexpr int BlueOf(Color c) { return (c >> 16) & 255; }
// Grey g: RGB(g, g, g).
constexpr Color Grey(int g) { return RGB(g, g, g); }

QColor ToQColor(Color c);
Color FromQColor(const QColor& c);
// The colour number of a pixel value of a 32-bit image (alpha ignored).
constexpr Color FromQRgb(unsigned int argb) {
  return RGB(int((argb >> 16) & 255), int((argb >> 8) & 255), int(argb & 255));
}
constexpr unsigned int ToQRgb(Color c) {
  return 0xFF000000u | (unsigned(RedOf(c)) << 16) | (unsigned(GreenOf(c)) << 8) | unsigned(BlueOf(c));
}

// Window sizes and places are given in twips: 15 twips a pixel (96 DPI).
constexpr int TwipsPerPixel = 15;
// Pixels of a twips value, rounded to the nearest pixel (a half to even).
int TwipsToPixels(double twips);
constexpr int PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

// The one rounding rule every drawing primitive applies to a fractional
// coordinate or size: to the nearest whole pixel, a half to the even one
// (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
int PixelRound(double v);

// Mouse buttons as the event handlers receive them (Button argument).
enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
// Shift argument: which of Shift, Ctrl and Alt are held.
enum ShiftMask : int { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// Key numbers as the key handlers receive them (KeyCode argument).
namespace Key {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18,
              Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
              F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118,
              F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
// Letters are 65..90 (A..Z, whatever the case typed), digits 48..57; a
// letter with an accent or a ligature gives its capital's code in the code
// page (É 201, Ø 216, Š 138; ß 223).
}  // namespace Key

// The key number of a Qt key (0 for keys that have none).
int KeyCodeOf(int qtKey);
// The Shift argument of Qt keyboard modifiers.
int ShiftOf(Qt::KeyboardModifiers modifiers);
// The Button argument of Qt mouse buttons (a set of them for moves).
int ButtonsOf(Qt::MouseButtons buttons);

// Texts of the calendar are Windows-1252 bytes; the controls show them
// decoded and hand typed text back encoded.
QString FromBytes(std::string_view cp1252);
std::string ToBytes(const QString& text);
// The bytes a control hands back for a text it was given, ToBytes of
// FromBytes made without a QString: a byte the code page leaves undefined
// comes back as '?'.
std::string BytesAsShown(std::string_view cp1252);

}  // namespace platform
