// Window regions: rounded rectangles that clip a window or a picture box.
#pragma once
#include <QRegion>
#include <QWidget>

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

}  // namespace platform
