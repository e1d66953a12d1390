// A tip balloon read off the screen: its check box, the balloon around it
// and the pointer's way from a control to the check box across the balloon.
//
// The sweep ticks a balloon wherever the program put it, so it finds the
// check box in the picture instead of being told where it stands: a 13 x 13
// box whose outermost ring of pixels is RGB(80, 60, 40), inside a balloon
// whose outermost frame line is RGB(200, 200, 200). Plain functions of a
// picture, so that they can be tried on small made pictures.
#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <optional>
#include <vector>

namespace sweep {

// The check box's size and the colour of its outline.
inline constexpr int kCheckBoxSize = 13;
inline constexpr QRgb kCheckOutline = 0x503c28;  // RGB(80, 60, 40)
// The colour of a balloon's outermost frame line.
inline constexpr QRgb kBalloonFrame = 0xc8c8c8;  // RGB(200, 200, 200)
// How far a balloon's frame may lie from its check box: the widest balloon
// is 400 pixels wide and the tallest 94 high.
inline constexpr int kBalloonReach = 480;
// A balloon's rounded corner: within this many pixels of two of its sides a
// point of its rectangle may lie outside it.
inline constexpr int kBalloonCorner = 17;

// A check box found in a picture and the balloon it stands in, both in the
// picture's pixels.
struct FoundBalloon {
  QRect check;    // the 13 x 13 box, its outline included
  QRect balloon;  // from the frame's pixels nearest the check box on each side
};

// Every check box in the picture, from the top: a 13 x 13 ring of the
// outline colour with another colour inside (a face, lit or not, ticked or
// not).
std::vector<QRect> FindCheckBoxes(const QImage& picture);

// The balloon around a check box: along the check box's middle row and
// column, the first pixel of the frame colour on each side, each within
// kBalloonReach. Nothing when one side has none (no balloon around it).
std::optional<QRect> BalloonAround(const QImage& picture, const QRect& check);

// Every check box in the picture that stands in a balloon, with it.
std::vector<FoundBalloon> FindBalloons(const QImage& picture);

// The pointer's way from `from` (a control's centre) to the middle of the
// check box of `found`: the points to go to in turn, in small steps. Onto
// the balloon by the shortest way that meets its straight sides (straight
// up or down where the balloon spans the control's column, sideways where it
// spans its row, else to the nearest point clear of its rounded corners),
// then straight to the check box. A balloon is convex, so once on it the
// pointer stays on it to the end. From a point on the balloon, straight to
// the check box.
std::vector<QPoint> WayToCheckBox(QPoint from, const FoundBalloon& found);

}  // namespace sweep
