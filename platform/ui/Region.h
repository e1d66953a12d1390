// Window regions: rounded rectangles that clip a window or a picture box,
// and dragging a borderless window by its background.
#pragma once
#include <QRegion>
#include <QWidget>
#include <functional>

namespace platform {

// The rounded rectangle from (x1, y1) to (x2, y2) with corner ellipses
// cornerWidth x cornerHeight, as a set of pixels. The right and bottom
// edges are excluded: the region covers columns x1..x2-1 and rows y1..y2-1,
// so (0, 0)-(W, H) covers a W x H box and a height of 0 is empty. A pixel
// lies in a corner when its centre lies inside the corner ellipse; corner
// sizes larger than the rectangle shrink to it.
QRegion RoundRectRegion(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);

// Clips a window or a control to a region (in its own pixels); an empty
// region shows nothing of it.
void SetWidgetRegion(QWidget* widget, const QRegion& region);

// Moves the window of `surface` with the mouse until the left button is
// released, then calls `ended` (where the new place is recorded). Called
// from a MouseDown or MouseMove handler with the left button held; the
// mouse moves of the drag and its release go to no handler. The move is
// done here rather than by the window manager, so it behaves the same on
// every desktop and where no window manager runs (bare Xvfb), and its end
// is known. (Under Wayland, where programs cannot place their windows, the
// compositor moves it and `ended` runs at once.)
void StartWindowDrag(QWidget* surface, std::function<void()> ended = {});
bool WindowDragActive();

// Moves a control inside its parent with the mouse until the left button
// is released (a tip box dragged within its panel), like StartWindowDrag.
void StartControlDrag(QWidget* control, std::function<void()> ended = {});

}  // namespace platform
