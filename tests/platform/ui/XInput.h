// Input sent through the X server (XTest) and window properties read back
// from it, for the window layer's tests on a private Xvfb. A connection of
// its own, apart from the program's.
#pragma once
#include <string>

namespace xinput {

bool Open();  // connects to DISPLAY; false when that fails
void Close();
void MoveTo(int x, int y);
void Button(int button, bool down);
// A key by its X keysym name ("Return", "a").
void Key(const char* keysym, bool down);
// The 8-bit value of a window property ("" when unset); isSet tells whether
// the property exists.
std::string WindowProperty(unsigned long window, const char* name, bool* isSet = nullptr);

}  // namespace xinput
