// The main of view 1's screenshot tests: a private Xvfb when one can be had,
// the QApplication prepared as the calendar prepares its own.
#pragma once

namespace view1test {
// True when the screenshot tests run on an X server.
bool HaveX();
}  // namespace view1test
