/*
 * Answers, over an X connection each XLook opens and closes itself, whether key presses land in
 * given windows and whether a window's shape covers a rectangle. Both queries ask the server
 * afresh and answer false without a connection. The focus may rest on a nested window, so it is
 * walked up to the root's child before the comparison.
 */
#include "tools/sweep/XLook.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstdlib>

namespace sweep {

struct XLook::Impl {
  Display* dpy = nullptr;

  // The top-level window (a child of the root) that holds `w`, or `w`
  // itself when it is one; 0 for the root and for none.
  ::Window topLevel(::Window w) const {
    const ::Window rootWindow = DefaultRootWindow(dpy);
    while (w != None && w != rootWindow) {
      ::Window root = 0, parent = 0;
      ::Window* children = nullptr;
      unsigned int n = 0;
      if (!XQueryTree(dpy, w, &root, &parent, &children, &n)) return 0;
      // Only the parent matters here, but Xlib allocates the child list at each step up.
      if (children) XFree(children);
      if (parent == rootWindow) return w;
      w = parent;
    }
    return 0;
  }
};

XLook::XLook() : impl_(new Impl) { impl_->dpy = XOpenDisplay(std::getenv("DISPLAY")); }

XLook::~XLook() {
  if (impl_->dpy) XCloseDisplay(impl_->dpy);
  delete impl_;
}

bool XLook::keysGoTo(const std::vector<unsigned long>& windows) const {
  Display* dpy = impl_->dpy;
  if (!dpy) return false;
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(dpy, &focus, &revert);
  ::Window to = None;
  // PointerRoot is a constant, not a window, so it must be handled before topLevel could query it.
  if (focus == PointerRoot) {
    ::Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &rx, &ry, &wx, &wy, &mask);
    // Already a child of the root, or None over the bare root, so no walk is needed.
    to = child;
  } else if (focus != None) {
    to = impl_->topLevel(focus);
  }
  return to != None && std::find(windows.begin(), windows.end(), to) != windows.end();
}

bool XLook::shows(unsigned long window, const QRect& r) const {
  Display* dpy = impl_->dpy;
  if (!dpy) return false;
  int shaped = 0, clipShaped = 0, x = 0, y = 0, cx = 0, cy = 0;
  unsigned int w = 0, h = 0, cw = 0, ch = 0;
  if (!XShapeQueryExtents(dpy, window, &shaped, &x, &y, &w, &h, &clipShaped, &cx, &cy, &cw, &ch)) return false;
  if (!shaped) return true;
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(dpy, window, ShapeBounding, &count, &ordering);
  const auto inside = [&](int px, int py) {
    // The far edges are exclusive: QRect's right() is left + width - 1, so a 10-pixel-wide `r` at
    // 0 tests x = 9, inside a rectangle of width 10.
    for (int k = 0; k < count; ++k)
      if (px >= rects[k].x && px < rects[k].x + rects[k].width && py >= rects[k].y && py < rects[k].y + rects[k].height)
        return true;
    return false;
  };
  // Each point may lie in a different rectangle of the shape.
  const bool all = inside(r.left(), r.top()) && inside(r.right(), r.top()) && inside(r.left(), r.bottom()) &&
                   inside(r.right(), r.bottom()) && inside(r.center().x(), r.center().y());
  if (rects) XFree(rects);
  return all;
}

}  // namespace sweep
