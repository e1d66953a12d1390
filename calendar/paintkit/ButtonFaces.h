// Faces of view 1's buttons in their three states: normal (a grey gradient
// 255 -> 191), lit (HoverColor) and pressed (PressedColor). The window's
// handlers set PaintTarget (and PaintCaption) and the flags of
// AppState::buttons just before a call.
#pragma once
#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"

namespace jyx {

// Normal face of a menu-bar button (CmdMenu, CmdExit) or of the item-class
// button: white, the gradient, an outline in grey 50; refreshed.
void ButVG1(AppState& app);
// Lit face of the same buttons: HoverColor and the grey 50 outline.
void ButVG2(AppState& app);

// Returns the lit menu-bar buttons to normal and clears their flags; also
// takes the current-date box out of its lit state.
void HLoff(AppState& app, platform::Canvas& CmdMenu, platform::Canvas& CmdExit, platform::Canvas& PicCurrent);
// Paints lit every menu-bar button whose flag is set.
void HLon(AppState& app, platform::Canvas& CmdMenu, platform::Canvas& CmdExit);

// The view-size button: face by ViewSizeButtonHover / ViewSizeButtonDown
// (pressed wins), black outline and four framed bars.
void PicBut(AppState& app);

// Face and caption of a label-carrying menu or mode button (PaintCaption
// is its label): gradient, HoverColor or PressedColor, grey 50 outline, the
// caption in Arial 9 bold grey 90 at top 4 (or MenuButtonFace), centred (or
// left-aligned with CaptionLeftAlign). Resets MenuButtonFace and
// CaptionLeftAlign to 0.
void PaintMenuButton(AppState& app);

// The strip colour number (1..4) and gradient scheme (11..14) of
// category-selector button i (1..12).
int CatSelStripColorIndex(int i);
int CatSelScheme(int i);
// Face of category-selector button ButtonIndex.
void PaintCatSelButton(AppState& app);

// Face of the category-selector heading, underlined in the Full view unless
// CatSelHeadPlain is set.
void PaintMenuBar(AppState& app);

// Empty check box of an options-menu entry (PaintTarget3) and its tick.
void DrawCheckMarkBox(AppState& app);
void DrawCheckMark(AppState& app);

}  // namespace jyx
