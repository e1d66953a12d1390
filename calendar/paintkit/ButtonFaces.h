// Faces of view 1's buttons in their three states: normal (a grey gradient
// 255 -> 191), lit (HoverColor) and pressed (PressedColor). Each painter
// draws on the box it is given, in the face it is given.
#pragma once
#include <array>

#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"

namespace platform {
class Label;
}

namespace jyx {

// The face a button is painted in: normal, lit (the pointer is over it) or
// pressed.
enum class Face { Normal, Lit, Pressed };
// The face of a lit flag and a pressed flag (each 0 or 1): pressed wins
// over lit.
constexpr Face FaceOf(int lit, int pressed) {
  return pressed == 1 ? Face::Pressed : (lit == 1 ? Face::Lit : Face::Normal);
}

// Normal face of a menu-bar button (CmdMenu, CmdExit) or of the item-class
// button: white, the gradient, an outline in grey 50; refreshed.
void ButVG1(platform::Canvas& box);
// Lit face of the same buttons: HoverColor and the grey 50 outline.
void ButVG2(AppState& app, platform::Canvas& box);

// Returns the lit menu-bar buttons to normal and clears their flags; also
// takes the current-date box out of its lit state.
void HLoff(AppState& app, platform::Canvas& CmdMenu, platform::Canvas& CmdExit, platform::Canvas& PicCurrent);
// Paints lit every menu-bar button whose flag is set.
void HLon(AppState& app, platform::Canvas& CmdMenu, platform::Canvas& CmdExit);

// The view-size button in a face, with its black outline and four framed
// bars.
void PicBut(AppState& app, platform::Canvas& box, Face face);

// Face and caption of a label-carrying menu or mode button: gradient,
// HoverColor or PressedColor, grey 50 outline; the caption (when given) in
// Arial 9 bold grey 90 at top MenuButtonFace (4 when 0), centred or, with
// CaptionLeftAlign, left-aligned, and shown.
void PaintMenuButton(AppState& app, platform::Canvas& box, platform::Label* caption, Face face,
                     int MenuButtonFace = 0, bool CaptionLeftAlign = false);

// The strip colours of the category-selector rows: element k (1..4) is the
// colour of row k, the others unused.
using CatSelColors = std::array<ColorValue, 6>;
// The strip colour number (1..4) and gradient scheme (11..14) of
// category-selector button i (1..12).
int CatSelStripColorIndex(int i);
int CatSelScheme(int i);
// Face of category-selector button ButtonIndex (1..12): normal, a strip in
// its row's colour of CatSelButtonColors and the row's gradient.
void PaintCatSelButton(AppState& app, platform::Canvas& box, int ButtonIndex, Face face,
                       const CatSelColors& CatSelButtonColors);

// Face of the category-selector heading, underlined in the Full view unless
// CatSelHeadPlain is set.
void PaintMenuBar(AppState& app, platform::Canvas& box, Face face);

// Empty check box of an options-menu entry and its tick.
void DrawCheckMarkBox(platform::Canvas& entry);
void DrawCheckMark(platform::Canvas& entry);

}  // namespace jyx
