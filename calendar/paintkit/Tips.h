// Tip balloons of the two calendar windows: showing a named tip in its
// window's tip box, the tip box's face and frames, the check box that stops
// a tip for good and the tip-check store.
#pragma once
#include <string_view>

#include "calendar/paintkit/TipTable.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/PictureBox.h"

namespace jyx {

// The tip box of one calendar window: its background panel Picture1, the
// tip box PicToolTip (a child of Picture1) and the check box PicTipCheck
// inside the tip box.
struct TipBoxControls {
  platform::PictureBox* Picture1 = nullptr;
  platform::PictureBox* PicToolTip = nullptr;
  platform::PictureBox* PicTipCheck = nullptr;
};

// The tip boxes of both calendar windows (a window that is not built has
// none); one is kept for the run and handed to the tip routines.
struct TipWindows {
  TipBoxControls View1;
  TipBoxControls View2;
  // Seconds a tip note waits before it replaces the ticked tip.
  double NoteDelay = 0.5;
};

// Gives a window's tip box and check box their design (hidden, 104 x 28 and
// 14 x 14 pixels, the check box's hint) and binds their mouse handlers; the
// tip box is made a balloon (platform::MakeBalloon) whose own part is the
// check box: it keeps the check box's press and release, a left drag that
// starts over the window's background and the hover over it, and lets every
// other click, tap or wheel through to the control beneath.
// `window` 1 is view 1, 2 view 2.
void SetupTipBox(AppState& app, TipWindows& tips, int window);

// Places, paints and shows the tip of that name in its window's tip box
// (see the tip table); "TipNote" waits NoteDelay first and stands where the
// previous tip left its place. The place is the table's, whatever lies
// beneath it (the pointer, the control the tip explains, its neighbours):
// the tip box takes no click meant for a control (platform::MakeBalloon,
// bound by SetupTipBox). A place that would take the box past the right or
// bottom edge of its window moves left or up just enough (TipPlaceInside).
// Does not look at TipsOn or TipChecked: the requester does.
void ShowTip(AppState& app, TipWindows& tips, std::string_view name);

// The font a tip's lines are printed in: Verdana 9 bold, or where a line
// has no room for it at the stand-in font (beside the check box, inside the
// frames), the size every line of the tip fits at (platform::FitFont), so
// that the lines keep one size and none runs into the check box.
platform::FontSpec TipFont(const TipSpec& tip, int viewMode);
inline const platform::FontSpec kTipFont{"verdana", 9, true, false};

// Places and sizes the window's tip box (TipBoxHeight x TipBoxWidth at top,
// left), paints it in the next colour scheme with its rounded region and
// frames, and sets up its check box at TipCheckTop + 1, TipCheckLeft.
void ShowTipBox(AppState& app, TipBoxControls& window, int top, int left);

// The request a hover handler makes for a tip: nothing while tips are off;
// a new area (area > 0) clears TipPending and hides the window's tip box;
// one request per area while TipPending is 1; a ticked tip hides the box,
// any other is shown with the given TipHover. `window` 1 or 2 names the
// box to hide.
void RequestTip(AppState& app, TipWindows& tips, int window, std::string_view name, int area, int tipHover);

// Sets the flag of the tip name (no flag for a name that is no tip) and
// rewrites TipCheckCalSmall.qzv; a file that cannot be written leaves the
// flag set for the rest of the run.
void SaveTipCheck(AppState& app, std::string_view name);

// Face of the window's check box back in TipBackColor, then the tick when
// the tip is the ticked day-box tip.
void DrawTipCheckBox(AppState& app, TipBoxControls& window);
void DrawTipCheckMark(AppState& app, TipBoxControls& window);

// The mouse handlers of a window's check box and tip box (SetupTipBox binds
// them; `window` is the window whose controls raised the event).
void PicTipCheck_MouseDown(AppState& app, TipWindows& tips, TipBoxControls& window);
void PicTipCheck_MouseMove(AppState& app, TipWindows& tips, TipBoxControls& window);
void PicTipCheck_MouseUp(AppState& app, TipWindows& tips, TipBoxControls& window);
void PicToolTip_MouseMove(AppState& app, TipWindows& tips, TipBoxControls& window, int Button);

}  // namespace jyx
