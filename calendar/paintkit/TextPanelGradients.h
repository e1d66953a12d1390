// The gradients and the bevel of view 1's centre panel: the heading bands of
// the interpretation and agenda screens, the grey and lilac bands of those
// screens and of the vertical day list, and the raised two-pixel bevel.
#pragma once
#include "calendar/paintkit/PaintBasics.h"
#include "platform/ui/Canvas.h"

namespace jyx {

// View 1's three screens inside its centre panel and the flags that say
// which of them is open. View 1 keeps one and hands it to the painters.
struct TextPanels {
  platform::Canvas* PicCalText = nullptr;
  platform::Canvas* PicCalAgenda = nullptr;
  platform::Canvas* PicCalVertScreen = nullptr;
  int TextPanelOpen = 0;  // 1 while the text panel is open
  int AgendaMode = 0;     // 1 while the agenda panel is shown
  int VertListOn = 0;     // 1 while the vertical day list is shown
};

// Start and end colour of a DrawTextGradient scheme (0 .. 7); false for
// any other scheme.
bool TextGradientScheme(int scheme, Rgb& from, Rgb& to);

// Heading band of the shown day or month: scheme 0 grey-blue, 1..7 the
// colour class fading from white; any other scheme paints `given`. Reverse
// 1 exchanges the two colours (the run returns them exchanged). Paints on
// the text panel when it is open and again on the agenda panel when that is
// shown; positions 0 .. length rounded (inclusive), stripes `step` wide.
GradientRun DrawTextGradient(const TextPanels& view1, int scheme, float x, float y, float length, int height,
                             int reverse, int step, const Gradient& given = {});

// Grey and lilac bands: scheme 0 paints `given`, the colours the caller
// chose; 1 keeps given.from and runs to white, 2 and 5 start from a lilac
// and keep given.to, 3 and 4 are fixed greys; any other scheme paints
// `given` (the bevel's greys, say). Reverse 1 exchanges the two colours
// (the run returns them exchanged). Paints on one panel only, the text
// panel, else the agenda panel, else the day list; a stripe is drawn only
// for positions below length.
GradientRun DrawScreenGradient(const TextPanels& view1, int scheme, float x, float y, float length, int height,
                               int reverse, int step, const Gradient& given = {});

// Raised bevel two pixels wide around the whole box. Returns the greys of
// its inner ring, grey 160 -> grey 235 (GradientFromGrey, GradientToGrey),
// which a following DrawScreenGradient without a scheme of its own may be
// given. The box is not refreshed.
Gradient DrawBevelBorder(platform::Canvas& box);

}  // namespace jyx
