// Painters of the birth-data window (shared in look with the person
// chooser's buttons): the faces of a button, the arrow button, the page
// buttons of the year grid. Their grey ramp is the painting kit's
// DrawButtonRamp, the one the person chooser paints with; the window's
// frames are the painting kit's DrawPanelFrame.
#pragma once
#include "calendar/paintkit/ButtonFaces.h"
#include "calendar/startup/SharedState.h"
#include "platform/ui/Canvas.h"

namespace jyx::editname {

// A button face: grey ramp 255 -> 191 (normal), HoverColor (lit) or
// PickerSelectColor (pressed), framed in RGB(60,60,60).
void PaintButtonFace(const AppState& app, platform::Canvas& face, Face state);
// The face the window's load gives its buttons: white, the grey ramp
// 255 -> 191 from row 2 over the height less 2 rows, framed in RGB(60,60,60).
void PaintLoadFace(platform::Canvas& face);
// The arrow button: grey ramp from row 2 (normal), RGB(85,250,195) pressed,
// HoverColor lit; black frame and a triangle pointing right (direction != 0)
// or left, filled RGB(175,208,240).
void PaintArrowFace(const AppState& app, platform::Canvas& face, int hover, int down, int direction);
// A page button of the year grid, pointing up (earlier years) or down.
void PaintYearPageButton(const AppState& app, platform::Canvas& face, bool up, bool pressed, bool firstFace);

}  // namespace jyx::editname
