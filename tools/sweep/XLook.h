// What the sweep asks the X server itself, on a connection of its own to
// the job's server (DISPLAY): where the keyboard's focus stands, and which
// part of a window its shape shows. The session (tests/support/OnScreen.h)
// answers neither.
#pragma once
#include <QRect>
#include <vector>

namespace sweep {

class XLook {
 public:
  XLook();  // the server DISPLAY names, as the session's is
  ~XLook();
  XLook(const XLook&) = delete;
  XLook& operator=(const XLook&) = delete;

  // Whether keys go to one of `windows` (top-level windows): the focus is
  // one of them or inside one, or it follows the pointer (PointerRoot) and
  // the pointer stands over one of them.
  bool keysGoTo(const std::vector<unsigned long>& windows) const;

  // Whether the region the window shows (its shape; the whole window where
  // it has none) holds the rectangle `r` of its own pixels: its corners and
  // its centre.
  bool shows(unsigned long window, const QRect& r) const;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace sweep
