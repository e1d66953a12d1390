// The tip balloons' fixed table (number, window, place, size, check box,
// text and the place left for a following note), their colour schemes and
// the placing rules. Pure: no window needed.
#pragma once
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "calendar/paintkit/PaintBasics.h"

namespace jyx {

enum class TipWindow { View1, View2, ByActiveView };

// A top that differs by view 1's size: Main, Enhanced, Full.
struct ModeTop {
  int main = 0, enhanced = 0, full = 0;
  int at(int viewMode) const { return viewMode == 0 ? main : viewMode == 1 ? enhanced : full; }
};

struct TipSpec {
  int number = 0;  // index of the tip's flag in TipChecked
  std::string_view name;
  TipWindow window = TipWindow::View1;
  ModeTop top;  // unused for the tips placed by a rule
  int left = 0;
  int width = 0, height = 0;
  int checkTop = 0, checkLeft = 0;
  std::array<std::string_view, 3> lines{};
  int lineCount = 0;
  bool hasNotePlace = false;  // a following note goes to noteTop / noteLeft
  ModeTop noteTop;
  int noteLeft = 0;
};

// The entry of a tip name, or nullptr for a name that is no tip.
const TipSpec* FindTip(std::string_view name);
// The number of a tip name (its flag in TipChecked), 0 for no tip.
int TipNumber(std::string_view name);
// Every tip of the table, in number order.
std::span<const TipSpec> AllTips();

// The text lines of a tip for view 1's size (the view-size button's tip
// names the size it switches to).
std::array<std::string_view, 3> TipLines(const TipSpec& tip, int viewMode);

// Where each text line is printed in the tip box (CurrentX, CurrentY).
struct TipTextPlace {
  int x = 0, y = 0;
};
std::array<TipTextPlace, 3> TipTextPlaces(const TipSpec& tip);

// The room a text line has in its tip box, in pixels from its place: up to
// a gap before the check box where the line, `lineHeight` pixels high,
// shares rows with it; else up to the innermost frame. The check box stands
// one pixel below TipCheckTop, 13 x 13.
inline constexpr int kTipCheckGap = 3;   // clear space left of the check box
inline constexpr int kTipFrameInset = 9;  // the frames take 8 pixels at the right
int TipLineRoom(const TipSpec& tip, int line, int lineHeight);

// The colours of a tip box scheme 1..4.
struct TipScheme {
  Rgb gradientEnd, frame2, frame3, frame4, back;
};
TipScheme TipSchemeColors(int scheme);
// The scheme after `current`: 1, 2, 3, 4, 1, ... (0 before the first tip).
int NextTipScheme(int current);

// Top of the day-box tip for a day box whose Top is `anchorTop`.
int DayBoxTipTop(float anchorTop);

// The place of the background tip. `anchorTop` is the pointer y (limited to
// 320 and stored back when the tip stands above the pointer); `boxHeight`
// and `boxWidth` are the size the tip is drawn at (340 x 74), so that "just
// above the pointer" leaves the pointer uncovered. No value: the tip does
// not fit above the bottom of the background panel and is not shown.
struct TipPlace {
  int top = 0, left = 0;
};
std::optional<TipPlace> BackgroundTipPlace(float& anchorTop, float pointerX, int boxHeight, int boxWidth,
                                           int picture1Height);

// A balloon `width` x `height` at `place` stands whole inside its window
// (`windowWidth` x `windowHeight`, the window's background panel): where it
// would reach past the right or the bottom edge it moves left or up just
// enough, its check box then in reach; elsewhere it keeps its place.
TipPlace TipPlaceInside(TipPlace place, int width, int height, int windowWidth, int windowHeight);

}  // namespace jyx
