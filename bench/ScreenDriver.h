// Driving the real programs on a private X server for the benches that time
// what a user feels: the programs copied into a program folder of their own
// and started there on their own Xvfb, the pointer and keys given through
// XTest, and the screen's changes watched through the X DAMAGE extension.
//
// A screen change is a damaged area of the root window whose pixels differ
// from what the screen showed before; only the damaged areas are read back,
// so the server is loaded little. A caret blinking in a text box is not a
// change: a box one or two pixels wide and a line high that changes again at
// the same place, with nothing else changing between, is a caret's, and its
// blinks are left out of every wait (the window that shows the caret has
// settled when all else has).
//
// BENCH_ONSCREEN_WINDOWS=1 lists the windows found; BENCH_ONSCREEN_SHOTS=1
// saves the screen to /tmp/bench-onscreen-*.png when a click changed nothing,
// BENCH_ONSCREEN_SHOTS=all also the screen each timed click settled on
// (/tmp/bench-onscreen-<folder>-<action>-<run>.png, to compare two builds
// pixel by pixel); BENCH_ONSCREEN_TRACE=1 prints every screen change of a
// timed click (ms after the press, the changed box).
#pragma once
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/PrivateXServer.h"

namespace bench::screen {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point t0, Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(t - t0).count();
}

inline void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// --- The program under test --------------------------------------------------

// A box of screen pixels.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool operator==(const Box& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// A change of the screen: when it was read back, and the box of the pixels
// that differ.
struct Change {
  Clock::time_point at;
  Box box;
};

struct Program {
  std::string label;
  fs::path source;  // the folder the programs are copied from
  fs::path folder;  // the fresh program folder
  bench::XServer server;
  pid_t pid = 0;
  Display* dpy = nullptr;
  int damageEvent = 0;
  Damage damage = 0;
  int screenW = 0, screenH = 0;
  std::vector<uint32_t> shown;  // what the screen shows, as last read back
  int steps = 0;                // month steps made: forward and back in turn
  std::string action;           // the action timed now, and its run
  int run = 0;
  int heldClicks = 0;           // clicks answered only when the pointer moved again
  int lostClicks = 0;           // clicks never answered
  long changedPixels = 0;       // pixels found changed so far
  std::optional<Clock::time_point> traceFrom;  // the press of a traced click
  std::vector<Box> caretBoxes;                 // where a caret was seen blinking
  // Waits also last until JYX has stopped working (work that paints nothing
  // for a while, and paints at its end, is waited for), up to waitLimitMs.
  bool untilIdle = false;
  int waitLimitMs = 15000;

  bool isCaret(const Box& b) const { return std::find(caretBoxes.begin(), caretBoxes.end(), b) != caretBoxes.end(); }
};


// A fresh program folder with copies of the four programs of `p.source`.
inline bool makeProgramFolder(Program& p) {
  char tmpl[] = "/tmp/jyx-onscreen-bench-XXXXXX";
  if (!mkdtemp(tmpl)) return false;
  p.folder = tmpl;
  for (const char* name : {"JYX", "JyxRes", "JyxEph", "JyxHelp"}) {
    std::error_code ec;
    fs::copy_file(p.source / name, p.folder / name, ec);
    if (ec) {
      std::fprintf(stderr, "%s: cannot copy %s: %s\n", p.label.c_str(), name, ec.message().c_str());
      return false;
    }
  }
  return true;
}

// The private Xvfb of `p`, with the screen's changes reported.
inline bool startScreen(Program& p) {
  auto server = bench::startXvfb();
  if (!server) return false;
  p.server = *server;
  const std::string displayName = ":" + std::to_string(p.server.display);
  p.dpy = XOpenDisplay(displayName.c_str());
  if (!p.dpy) return false;
  int damageError = 0, major = 1, minor = 1;
  if (!XDamageQueryExtension(p.dpy, &p.damageEvent, &damageError) || !XDamageQueryVersion(p.dpy, &major, &minor))
    return false;
  const Window root = DefaultRootWindow(p.dpy);
  p.screenW = DisplayWidth(p.dpy, DefaultScreen(p.dpy));
  p.screenH = DisplayHeight(p.dpy, DefaultScreen(p.dpy));
  p.damage = XDamageCreate(p.dpy, root, XDamageReportRawRectangles);
  return true;
}

// JYX started in the program folder, on the private server.
inline bool spawnJyx(Program& p) {
  bench::ProgramEnvironment envp(":" + std::to_string(p.server.display));
  std::string program = (p.folder / "JYX").string();
  char* argv[] = {program.data(), nullptr};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addchdir_np(&fa, p.folder.c_str());
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  const int r = posix_spawn(&p.pid, program.c_str(), &fa, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&fa);
  return r == 0;
}

// The running JYX ended (asked first, then made to).
inline void stopJyx(Program& p) {
  if (p.pid <= 0) return;
  kill(p.pid, SIGTERM);
  for (int i = 0; i < 50 && waitpid(p.pid, nullptr, WNOHANG) == 0; ++i) sleepMs(20);
  kill(p.pid, SIGKILL);
  waitpid(p.pid, nullptr, 0);
  p.pid = 0;
}

// A fresh program folder, the private server and JYX started there.
inline bool startProgram(Program& p) { return startScreen(p) && makeProgramFolder(p) && spawnJyx(p); }

// JYX ended, the server stopped and the program folder removed.
inline void stopProgram(Program& p) {
  stopJyx(p);
  if (p.dpy) XCloseDisplay(p.dpy);
  p.dpy = nullptr;
  bench::stopXvfb(p.server);
  std::error_code ec;
  if (!p.folder.empty()) fs::remove_all(p.folder, ec);
}

// Prints the machine's load average, `when` before it.
inline void printLoadAverage(const char* when) {
  std::ifstream la("/proc/loadavg");
  std::string l;
  std::getline(la, l);
  std::printf("Load average at the %s: %s\n", when, l.c_str());
}

// --- Windows -----------------------------------------------------------------

struct Win {
  Window id = 0;
  std::string title;
  int x = 0, y = 0, w = 0, h = 0;
};

inline std::vector<Win> windows(Program& p) {
  std::vector<Win> out;
  Window root = DefaultRootWindow(p.dpy), parent, *children = nullptr;
  unsigned n = 0;
  if (!XQueryTree(p.dpy, root, &root, &parent, &children, &n)) return out;
  for (unsigned i = 0; i < n; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(p.dpy, children[i], &a) || a.map_state != IsViewable) continue;
    if (a.override_redirect) continue;
    Win w;
    w.id = children[i];
    w.x = a.x;
    w.y = a.y;
    w.w = a.width;
    w.h = a.height;
    char* name = nullptr;
    if (XFetchName(p.dpy, children[i], &name) && name) {
      w.title = name;
      XFree(name);
    }
    out.push_back(w);
  }
  if (children) XFree(children);
  return out;
}

inline std::optional<Win> findWindow(Program& p, const std::function<bool(const Win&)>& match, int timeoutMs = 20000) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  if (std::getenv("BENCH_ONSCREEN_WINDOWS"))
    for (const Win& w : windows(p))
      std::fprintf(stderr, "  window \"%s\" %dx%d at %d,%d\n", w.title.c_str(), w.w, w.h, w.x, w.y);
  do {
    for (const Win& w : windows(p))
      if (match(w)) return w;
    if (Clock::now() >= end) break;
    sleepMs(20);
  } while (Clock::now() < end);
  return std::nullopt;
}

// --- The screen --------------------------------------------------------------

// Reads back an area of the screen into `shown`; the box of the pixels that
// differ from what it showed before (empty when none did).
inline Box readBack(Program& p, int x, int y, int w, int h) {
  x = std::max(0, x);
  y = std::max(0, y);
  w = std::min(w, p.screenW - x);
  h = std::min(h, p.screenH - y);
  if (w <= 0 || h <= 0) return {};
  XImage* img = XGetImage(p.dpy, DefaultRootWindow(p.dpy), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
  if (!img) return {};
  int x1 = w, y1 = h, x2 = -1, y2 = -1;
  for (int row = 0; row < h; ++row) {
    const uint32_t* src = reinterpret_cast<const uint32_t*>(img->data + row * img->bytes_per_line);
    uint32_t* dst = p.shown.data() + size_t(y + row) * size_t(p.screenW) + size_t(x);
    for (int col = 0; col < w; ++col) {
      const uint32_t v = src[col] & 0xFFFFFF;
      if (dst[col] != v) {
        dst[col] = v;
        ++p.changedPixels;
        x1 = std::min(x1, col);
        x2 = std::max(x2, col);
        y1 = std::min(y1, row);
        y2 = std::max(y2, row);
      }
    }
  }
  XDestroyImage(img);
  if (x2 < 0) return {};
  return {x + x1, y + y1, x2 - x1 + 1, y2 - y1 + 1};
}

inline void readWholeScreen(Program& p) {
  p.shown.assign(size_t(p.screenW) * size_t(p.screenH), 0);
  readBack(p, 0, 0, p.screenW, p.screenH);
}

// Handles the damage events waiting; the last real change among them, if
// any: when it came and the box of the pixels it changed.
inline std::optional<Change> takeDamage(Program& p) {
  std::vector<Box> rects;
  while (XPending(p.dpy)) {
    XEvent ev;
    XNextEvent(p.dpy, &ev);
    if (ev.type == p.damageEvent + XDamageNotify) {
      const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(ev);
      rects.push_back({d.area.x, d.area.y, d.area.width, d.area.height});
    }
  }
  if (rects.empty()) return std::nullopt;
  // One read-back of the box around them.
  int x1 = p.screenW, y1 = p.screenH, x2 = 0, y2 = 0;
  for (const Box& r : rects) {
    x1 = std::min(x1, r.x);
    y1 = std::min(y1, r.y);
    x2 = std::max(x2, r.x + r.w);
    y2 = std::max(y2, r.y + r.h);
  }
  const auto now = Clock::now();
  const long before = p.changedPixels;
  const Box changed = readBack(p, x1, y1, x2 - x1, y2 - y1);
  if (changed.empty()) return std::nullopt;
  if (p.traceFrom)
    std::fprintf(stderr, "  %7.1f ms  %ld px in %dx%d at %d,%d, changed %dx%d at %d,%d%s\n", msSince(*p.traceFrom, now),
                 p.changedPixels - before, x2 - x1, y2 - y1, x1, y1, changed.w, changed.h, changed.x, changed.y,
                 p.isCaret(changed) ? " (caret)" : "");
  return Change{now, changed};
}

// A blinking caret is the one change on a screen that has otherwise
// settled: a line of a text's height, one or two pixels wide, turned on and
// off at the same place every half second or so. A change of that size is
// taken for a caret once the same box has changed again without any other
// change between; until then it is watched for as long as a blink takes. A
// change of that size that does not come again counts as any other.
inline constexpr int kCaretBlinkWatchMs = 1200;
inline bool caretSized(const Box& b) { return b.w <= 2 && b.h >= 4 && b.h <= 40; }

// Sorts the changes of a wait: the last real change, and the caret-sized
// changes since it that have not been seen again yet.
struct ScreenWatch {
  Program& p;
  std::optional<Clock::time_point> last;
  std::vector<Change> pending;

  // A change that is not a caret's; false for a caret's blink.
  bool take(const Change& c) {
    if (p.isCaret(c.box)) return false;
    if (!caretSized(c.box)) {
      last = c.at;
      pending.clear();
      return true;
    }
    for (auto it = pending.begin(); it != pending.end(); ++it)
      if (it->box == c.box) {
        p.caretBoxes.push_back(c.box);
        pending.erase(it);
        return false;
      }
    pending.push_back(c);
    return false;
  }
  // When the wait may end: `quietMs` after the last real change (or its
  // start), and a blink's time after a caret-sized change not seen again.
  Clock::time_point settlesAt(Clock::time_point start, int quietMs) const {
    auto at = (last ? *last : start) + std::chrono::milliseconds(quietMs);
    const auto watch = std::chrono::milliseconds(std::max(quietMs, kCaretBlinkWatchMs));
    for (const Change& c : pending) at = std::max(at, c.at + watch);
    return at;
  }
  // The last change once the wait ends: caret-sized changes that never came
  // again were real.
  std::optional<Clock::time_point> lastChange() const {
    std::optional<Clock::time_point> t = last;
    for (const Change& c : pending)
      if (!t || c.at > *t) t = c.at;
    return t;
  }
};

// The processor time a process has had so far, in nanoseconds (0 when it
// cannot be read).
inline long long cpuNs(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = 0;
  in >> ns;
  return ns;
}

// Waits until the screen has not changed for `quietMs` (a caret's blinks
// aside) and, with `untilIdle`, JYX has used the processor no more than a
// tenth of the time for as long; the time of the last change (nullopt when
// none came). A limit of 0 is the program's waitLimitMs.
inline std::optional<Clock::time_point> waitSettled(Program& p, int quietMs, int limitMs = 0) {
  if (limitMs <= 0) limitMs = p.waitLimitMs;
  const auto start = Clock::now();
  ScreenWatch watch{p, std::nullopt, {}};
  auto busySince = start;  // the end of the last sample in which JYX worked
  auto sampled = start;
  long long cpu = p.untilIdle ? cpuNs(p.pid) : 0;
  for (;;) {
    XSync(p.dpy, False);
    if (auto c = takeDamage(p)) watch.take(*c);
    const auto now = Clock::now();
    if (p.untilIdle && msSince(sampled, now) >= 50) {
      const long long used = cpuNs(p.pid);
      if (double(used - cpu) / 1e6 > msSince(sampled, now) / 10) busySince = now;
      cpu = used;
      sampled = now;
    }
    const bool idle = !p.untilIdle || msSince(busySince, now) >= quietMs;
    if ((now >= watch.settlesAt(start, quietMs) && idle) || msSince(start, now) >= limitMs) return watch.lastChange();
    pollfd fd{ConnectionNumber(p.dpy), POLLIN, 0};
    poll(&fd, 1, 2);
  }
}

// --- Input -------------------------------------------------------------------

inline void moveTo(Program& p, int x, int y) {
  XTestFakeMotionEvent(p.dpy, -1, x, y, CurrentTime);
  XSync(p.dpy, False);
}

inline void press(Program& p, int button) {
  XTestFakeButtonEvent(p.dpy, unsigned(button), True, CurrentTime);
  XFlush(p.dpy);
}

inline void release(Program& p, int button) {
  XTestFakeButtonEvent(p.dpy, unsigned(button), False, CurrentTime);
  XFlush(p.dpy);
}

// A key, named by its keysym ("Return", "y"), pressed or released.
inline void keyEvent(Program& p, const char* keysym, bool down) {
  const KeyCode code = XKeysymToKeycode(p.dpy, XStringToKeysym(keysym));
  XTestFakeKeyEvent(p.dpy, code, down ? True : False, CurrentTime);
  XFlush(p.dpy);
}

// Types lower-case letters, digits and blanks, a key at a time, as a quick
// hand does.
inline void typeText(Program& p, const std::string& text) {
  for (const char c : text) {
    const std::string name = c == ' ' ? "space" : std::string(1, c);
    keyEvent(p, name.c_str(), true);
    sleepMs(15);
    keyEvent(p, name.c_str(), false);
    sleepMs(25);
  }
}

// A key pressed and released, timed from the press to the last change of
// the screen it brought; -1 when nothing changed.
inline double timedKey(Program& p, const char* keysym, int quietMs) {
  waitSettled(p, 250, 3000);
  const auto t0 = Clock::now();
  if (std::getenv("BENCH_ONSCREEN_TRACE")) {
    p.traceFrom = t0;
    std::fprintf(stderr, "key %s\n", keysym);
  }
  keyEvent(p, keysym, true);
  sleepMs(30);
  keyEvent(p, keysym, false);
  const auto answered = waitSettled(p, quietMs);
  p.traceFrom.reset();
  return answered ? msSince(t0, *answered) : -1;
}

// Moves the pointer onto the point and lets the hover faces settle, then
// clicks: presses, holds until the screen's answer to the press has settled
// (at least 30 ms as a quick hand does, at most 150 ms: below any held-button
// repeat), and releases. Each input is timed from itself to the last change of
// the screen it brought (a pressed face, or work done on the press; the click's
// action on the release); the click's time is the longer of the two, -1 when
// nothing changed.
inline double timedClick(Program& p, int x, int y, int quietMs, int button = 1) {
  moveTo(p, x, y);
  waitSettled(p, 250, 3000);
  const auto t0 = Clock::now();
  if (std::getenv("BENCH_ONSCREEN_TRACE")) {
    p.traceFrom = t0;
    std::fprintf(stderr, "click at %d,%d\n", x, y);
  }
  press(p, button);
  std::optional<Clock::time_point> pressAnswered;
  for (auto quietSince = t0;;) {
    XSync(p.dpy, False);
    // A caret known to blink is no answer; any other change is.
    if (auto c = takeDamage(p); c && !p.isCaret(c->box)) pressAnswered = quietSince = c->at;
    const auto now = Clock::now();
    if ((msSince(t0, now) >= 30 && msSince(quietSince, now) >= 40) || msSince(t0, now) >= 150) break;
    pollfd fd{ConnectionNumber(p.dpy), POLLIN, 0};
    poll(&fd, 1, 1);
  }
  const auto t1 = Clock::now();
  if (p.traceFrom) std::fprintf(stderr, "  %7.1f ms  release\n", msSince(t0, t1));
  release(p, button);
  const auto releaseAnswered = waitSettled(p, quietMs);
  p.traceFrom.reset();
  if (const char* shots = std::getenv("BENCH_ONSCREEN_SHOTS"); shots && std::string(shots) == "all") {
    std::string name = p.label + "-" + p.action + "-" + std::to_string(p.run);
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    const std::string cmd =
        "DISPLAY=:" + std::to_string(p.server.display) + " import -window root /tmp/bench-onscreen-" + name + ".png";
    std::system(cmd.c_str());
  }
  if (!pressAnswered && !releaseAnswered && std::getenv("BENCH_ONSCREEN_SHOTS")) {
    const std::string cmd = "DISPLAY=:" + std::to_string(p.server.display) + " import -window root /tmp/bench-onscreen-" +
                            std::to_string(x) + "-" + std::to_string(y) + ".png";
    std::system(cmd.c_str());
  }
  if (!pressAnswered && !releaseAnswered) return -1;
  return std::max(pressAnswered ? msSince(t0, *pressAnswered) : 0.0,
                  releaseAnswered ? msSince(t1, *releaseAnswered) : 0.0);
}

// An untimed click that waits for the screen to settle.
inline void click(Program& p, int x, int y, int button = 1) {
  moveTo(p, x, y);
  waitSettled(p, 150, 3000);
  press(p, button);
  sleepMs(30);
  release(p, button);
  waitSettled(p, 400);
}

// An untimed key press and release that waits for the screen to settle.
inline void key(Program& p, const char* keysym) {
  keyEvent(p, keysym, true);
  sleepMs(30);
  keyEvent(p, keysym, false);
  waitSettled(p, 400);
}

// --- The actions -------------------------------------------------------------

inline constexpr const char* kView1Title = "Solvane Calendar";

// View 2's window is about 796 x 533; view 1's is 433 wide (Main, Enhanced)
// or 800 wide and about 600 high (Full).
inline bool isView2(const Win& w) { return w.w > 700 && w.h < 570 && w.h > 450; }
// The person chooser and the birth-data window are both 654 x 442; the help
// viewer has its own title.
inline bool isPeople(const Win& w) { return w.w == 654 && w.h == 442 && w.title == kView1Title; }
inline bool isHelp(const Win& w) { return w.title.find("Help") != std::string::npos; }
inline std::optional<Win> view1(Program& p, int timeoutMs = 20000) {
  return findWindow(
      p, [](const Win& w) { return w.w >= 400 && w.h >= 400 && !isView2(w) && !isPeople(w) && !isHelp(w); },
      timeoutMs);
}
inline std::optional<Win> people(Program& p, int timeoutMs = 20000, Window other = 0) {
  return findWindow(p, [other](const Win& w) { return isPeople(w) && w.id != other; }, timeoutMs);
}
inline std::optional<Win> helpViewer(Program& p, int timeoutMs = 20000) { return findWindow(p, isHelp, timeoutMs); }
inline std::optional<Win> view2(Program& p, int timeoutMs = 20000) { return findWindow(p, isView2, timeoutMs); }

struct Figures {
  std::vector<double> ms;
  double median() const { return at(0.5); }
  double p90() const { return at(0.9); }
  double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
  double at(double q) const {
    if (ms.empty()) return 0;
    std::vector<double> s = ms;
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, size_t(q * double(s.size() - 1) + 0.5))];
  }
};


}  // namespace bench::screen
