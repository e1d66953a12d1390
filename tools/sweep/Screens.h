// The two sides' screens of a sweep step compared (Screens.cpp): the
// pixels that differ outside the masks, and the text carets among them.
#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

namespace sweep {

// Whether a screen point lies in one of the masks.
bool Masked(const std::vector<QRect>& masks, QPoint p);
// The pixel of one picture at a screen point, or nothing outside it.
std::optional<QRgb> PixelAt(const QImage& image, const QRect& area, QPoint p);

// The screen rectangle around every pixel outside the masks that differs
// between two pictures, each standing at its area on the screen (a pixel
// that only one covers differs), and, when `picture` is given, the
// difference picture: differing pixels red, masked ones blue, the rest the
// first picture dimmed.
QRect ScreenDifference(const QImage& a, const QRect& areaA, const QImage& b, const QRect& areaB,
                       const std::vector<QRect>& masks, QImage* picture = nullptr);

// The rectangles of the groups of pixels (8-connected) that differ between
// two pictures of one size.
std::vector<QRect> ChangedPatches(const QImage& a, const QImage& b);

// Whether a patch of changed pixels has a text caret's size: up to 3
// pixels wide and a text line high.
bool CaretSized(const QRect& r);

// The text carets among the differences of two pictures as
// ScreenDifference reads them: each group of differing pixels outside the
// masks (8-connected) that is caret-sized and on one side one colour throughout,
// darker than what lies beside it: a caret standing there on that side
// only. A caret blinks, and a read made while a loaded machine
// gave the program no turn to blink it finds it on or off as it happens:
// where it stands counts, not its phase.
std::vector<QRect> CaretBars(const QImage& a, const QRect& areaA, const QImage& b, const QRect& areaB,
                             const std::vector<QRect>& masks);

}  // namespace sweep
