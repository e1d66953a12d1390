// The vertical gradient with which the person chooser and the birth-data
// window paint their button faces: a colour scheme, a rectangle of the
// target and bands `step` pixels high.
#pragma once
#include "calendar/paintkit/PaintBasics.h"
#include "platform/ui/Canvas.h"

namespace jyx {

// Fills (left, top) - (left + width, top + height + step) of the target with
// bands from the scheme's start colour at the top to its end colour at row
// `height`: for i = 0, step, 2 step ... while i <= height each channel is
// start + (end - start) / height x i, rounded to the nearest (a half to
// even). Scheme 0 paints `given` (the callers' grey ramp, GradientFromGrey
// -> GradientToGrey); 1..4 are fixed colour pairs; any other scheme starts
// from given.from (the start colour an earlier gradient returned) and ends
// in white. With reverse 1 the two colours swap, and the run returns them
// swapped. A height or step below 1 paints nothing.
GradientRun DrawVertGradient1(platform::Canvas& target, int scheme, float left, float top, float width, int height,
                              int reverse, int step, const Gradient& given = {});

// The button faces' grey ramp: scheme 0 from grey 255 to grey 191, from
// (0, top) over `width` and `height` rows, a band a row.
void DrawButtonRamp(platform::Canvas& target, float top, float width, int height);

}  // namespace jyx
