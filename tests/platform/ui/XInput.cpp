#include "XInput.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace xinput {

namespace {
Display* gDisplay = nullptr;
}

bool Open() {
  if (!gDisplay) gDisplay = XOpenDisplay(nullptr);
  // A key is held only as long as a test holds it: on a busy machine the
  // server would otherwise repeat a key held past its repeat delay.
  if (gDisplay) XAutoRepeatOff(gDisplay);
  return gDisplay != nullptr;
}

void Close() {
  if (gDisplay) XCloseDisplay(gDisplay);
  gDisplay = nullptr;
}

void MoveTo(int x, int y) {
  XTestFakeMotionEvent(gDisplay, -1, x, y, 0);
  XSync(gDisplay, False);
}

void Button(int button, bool down) {
  XTestFakeButtonEvent(gDisplay, unsigned(button), down ? True : False, 0);
  XSync(gDisplay, False);
}

void Key(const char* keysym, bool down) {
  XTestFakeKeyEvent(gDisplay, XKeysymToKeycode(gDisplay, XStringToKeysym(keysym)), down ? True : False, 0);
  XSync(gDisplay, False);
}

std::string WindowProperty(unsigned long window, const char* name, bool* isSet) {
  Atom atom = XInternAtom(gDisplay, name, False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string value;
  bool set = false;
  if (XGetWindowProperty(gDisplay, window, atom, 0, 1024, False, AnyPropertyType, &type, &format, &count, &after,
                         &data) == Success) {
    set = type != None;
    if (data && format == 8) value.assign(reinterpret_cast<char*>(data), count);
  }
  if (data) XFree(data);
  if (isSet) *isSet = set;
  return value;
}

}  // namespace xinput
