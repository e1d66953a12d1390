// What view 2's own files share besides the window class: the tip boxes
// kept for the run.
#pragma once
#include "calendar/paintkit/Tips.h"

namespace jyx {

TipWindows& View2TipWindows();

}  // namespace jyx
