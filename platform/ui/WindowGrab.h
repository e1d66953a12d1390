// A grab of an area of a window as the screen shows it: the window's drawing
// with every visible control drawn in, pixel for pixel.
#pragma once
#include <QImage>
#include <QRect>
#include <QWidget>

namespace platform {

// The area (in the window's pixels) of what the window shows; parts of the
// area outside the window are left black.
QImage GrabWindowArea(QWidget& window, const QRect& area);

}  // namespace platform
