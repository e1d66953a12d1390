// Copies of what a window shows, taken from a control's corner over an area
// that may reach past the control (and past its window).
#pragma once
#include <QImage>
#include <QWidget>

namespace platform {

// The width x height area of what the control's window shows, starting at
// the control's drawing-area pixel (x, y): the control with everything drawn
// over it and whatever the window shows beside it. Pixels beyond the window
// read white. A null image for a null control or an empty area.
QImage GrabDisplayedArea(QWidget* control, int x, int y, int width, int height);

}  // namespace platform
