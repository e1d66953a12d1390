// Where the pointer stands among the program's controls, asked when no
// mouse event tells it (a panel hidden from under a pointer that has not
// moved).
#pragma once
#include <QWidget>

namespace platform {

// Whether the pointer stands over `control` where nothing covers it: the
// control, or a control inside it, is what the pointer is over now.
bool PointerOver(const QWidget* control);

}  // namespace platform
