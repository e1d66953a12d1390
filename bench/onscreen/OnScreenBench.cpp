// Speed as a user feels it: each action clicked through the X server, each
// input of it (the press, the release) timed from itself to the last change
// of the screen it brought.
//
//   bench_onscreen [--runs N] [--quiet MS] [--only NAME] FOLDER [FOLDER ...]
//
// Each FOLDER holds the four programs (JYX, JyxRes, JyxEph, JyxHelp), for
// instance a build's bin folder. Every folder gets its own private Xvfb and a
// fresh program folder with copies of its programs; the real JYX runs there
// as its own process. The actions are then run in turn on each folder, run
// by run interleaved, so that both builds of a before/after comparison see
// the same machine load. Times are the median, the 90th percentile and the
// worst of the runs; an action whose own reveal or unroll wait is part of it
// is reported beside that wait and with the wait taken off.
//
// A screen change is a damaged area of the root window (the X DAMAGE
// extension) whose pixels differ from what the screen showed before; the
// bench reads back only the damaged areas, so it loads the server little.
// A caret blinking in a text box is not a change: a box one or two pixels
// wide and a line high that changes again at the same place, with nothing
// else changing between, is a caret's, and its blinks are left out of every
// wait (the window that shows the caret has settled when all else has).
//
// BENCH_ONSCREEN_WINDOWS=1 lists the windows found; BENCH_ONSCREEN_SHOTS=1
// saves the screen to /tmp/bench-onscreen-*.png when a click changed nothing
// and around a click answered late, BENCH_ONSCREEN_SHOTS=all also the screen
// each timed click settled on (/tmp/bench-onscreen-<folder>-<action>-<run>.png,
// to compare two builds pixel by pixel); BENCH_ONSCREEN_TRACE=1 prints every
// screen change of a timed click (ms after the press, the changed box).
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
#include <chrono>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/PrivateXServer.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t0, Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(t - t0).count();
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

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

  bool isCaret(const Box& b) const { return std::find(caretBoxes.begin(), caretBoxes.end(), b) != caretBoxes.end(); }
};

bool startProgram(Program& p) {
  auto server = bench::startXvfb();
  if (!server) return false;
  p.server = *server;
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

  bench::ProgramEnvironment envp(displayName);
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

void stopProgram(Program& p) {
  if (p.pid > 0) {
    kill(p.pid, SIGTERM);
    for (int i = 0; i < 50 && waitpid(p.pid, nullptr, WNOHANG) == 0; ++i) sleepMs(20);
    kill(p.pid, SIGKILL);
    waitpid(p.pid, nullptr, 0);
  }
  if (p.dpy) XCloseDisplay(p.dpy);
  bench::stopXvfb(p.server);
  std::error_code ec;
  if (!p.folder.empty()) fs::remove_all(p.folder, ec);
}

// --- Windows -----------------------------------------------------------------

struct Win {
  Window id = 0;
  std::string title;
  int x = 0, y = 0, w = 0, h = 0;
};

std::vector<Win> windows(Program& p) {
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

std::optional<Win> findWindow(Program& p, const std::function<bool(const Win&)>& match, int timeoutMs = 20000) {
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
Box readBack(Program& p, int x, int y, int w, int h) {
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

void readWholeScreen(Program& p) {
  p.shown.assign(size_t(p.screenW) * size_t(p.screenH), 0);
  readBack(p, 0, 0, p.screenW, p.screenH);
}

// Handles the damage events waiting; the last real change among them, if
// any: when it came and the box of the pixels it changed.
std::optional<Change> takeDamage(Program& p) {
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
constexpr int kCaretBlinkWatchMs = 1200;
bool caretSized(const Box& b) { return b.w <= 2 && b.h >= 4 && b.h <= 40; }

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

// Waits until the screen has not changed for `quietMs` (a caret's blinks
// aside); the time of the last change (nullopt when none came).
std::optional<Clock::time_point> waitSettled(Program& p, int quietMs, int limitMs = 15000) {
  const auto start = Clock::now();
  ScreenWatch watch{p, std::nullopt, {}};
  for (;;) {
    XSync(p.dpy, False);
    if (auto c = takeDamage(p)) watch.take(*c);
    const auto now = Clock::now();
    if (now >= watch.settlesAt(start, quietMs) || msSince(start, now) >= limitMs) return watch.lastChange();
    pollfd fd{ConnectionNumber(p.dpy), POLLIN, 0};
    poll(&fd, 1, 2);
  }
}

// --- Input -------------------------------------------------------------------

void moveTo(Program& p, int x, int y) {
  XTestFakeMotionEvent(p.dpy, -1, x, y, CurrentTime);
  XSync(p.dpy, False);
}

void press(Program& p, int button) {
  XTestFakeButtonEvent(p.dpy, unsigned(button), True, CurrentTime);
  XFlush(p.dpy);
}

void release(Program& p, int button) {
  XTestFakeButtonEvent(p.dpy, unsigned(button), False, CurrentTime);
  XFlush(p.dpy);
}

// Moves the pointer onto the point and lets the hover faces settle, then
// clicks: presses, holds until the screen's answer to the press has settled
// (at least 30 ms as a quick hand does, at most 150 ms: below any held-button
// repeat), and releases. Each input is timed from itself to the last change of
// the screen it brought (a pressed face, or work done on the press; the click's
// action on the release); the click's time is the longer of the two, -1 when
// nothing changed.
double timedClick(Program& p, int x, int y, int quietMs, int button = 1) {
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
void click(Program& p, int x, int y, int button = 1) {
  moveTo(p, x, y);
  waitSettled(p, 150, 3000);
  press(p, button);
  sleepMs(30);
  release(p, button);
  waitSettled(p, 400);
}

// --- The actions -------------------------------------------------------------

constexpr const char* kView1Title = "Solvane Calendar";

// View 2's window is about 796 x 533; view 1's is 433 wide (Main, Enhanced)
// or 800 wide and about 600 high (Full).
bool isView2(const Win& w) { return w.w > 700 && w.h < 570 && w.h > 450; }
// The person chooser and the birth-data window are both 654 x 442; the help
// viewer has its own title.
bool isPeople(const Win& w) { return w.w == 654 && w.h == 442 && w.title == kView1Title; }
bool isHelp(const Win& w) { return w.title.find("Help") != std::string::npos; }
std::optional<Win> view1(Program& p, int timeoutMs = 20000) {
  return findWindow(
      p, [](const Win& w) { return w.w >= 400 && w.h >= 400 && !isView2(w) && !isPeople(w) && !isHelp(w); },
      timeoutMs);
}
std::optional<Win> people(Program& p, int timeoutMs = 20000, Window other = 0) {
  return findWindow(p, [other](const Win& w) { return isPeople(w) && w.id != other; }, timeoutMs);
}
std::optional<Win> helpViewer(Program& p, int timeoutMs = 20000) { return findWindow(p, isHelp, timeoutMs); }
std::optional<Win> view2(Program& p, int timeoutMs = 20000) { return findWindow(p, isView2, timeoutMs); }

struct Action {
  std::string name;
  double partsWaitMs = 0;  // the reveal or unroll wait inside the action
  // Brings the program to where the action starts (untimed).
  std::function<bool(Program&)> prepare;
  // Runs the action once; its time in ms (negative: failed).
  std::function<double(Program&, int quietMs)> run;
};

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

}  // namespace

int main(int argc, char** argv) {
  int runs = 20, quietMs = 600;
  std::string only;
  std::vector<Program> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc)
      runs = std::atoi(argv[++i]);
    else if (a == "--quiet" && i + 1 < argc)
      quietMs = std::atoi(argv[++i]);
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else {
      Program p;
      p.source = fs::absolute(a);
      p.label = a;
      programs.push_back(std::move(p));
    }
  }
  if (programs.empty()) {
    std::fprintf(stderr, "usage: %s [--runs N] [--quiet MS] [--only NAME] FOLDER [FOLDER ...]\n", argv[0]);
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  for (Program& p : programs) {
    if (!startProgram(p)) {
      std::fprintf(stderr, "%s: could not start JYX on a private Xvfb\n", p.label.c_str());
      for (Program& q : programs) stopProgram(q);
      return 1;
    }
  }
  int rc = 0;
  for (Program& p : programs) {
    if (!view1(p)) {
      std::fprintf(stderr, "%s: view 1 did not show\n", p.label.c_str());
      rc = 1;
    }
    readWholeScreen(p);
    waitSettled(p, 800);
  }
  if (rc != 0) {
    for (Program& q : programs) stopProgram(q);
    return rc;
  }

  // The places of view 1's buttons, in its window's pixels.
  struct Spot {
    int x, y;
  };
  // The date bar lies at 360 in the Main size, below the long-term bars at
  // 450 in the Enhanced and Full sizes (windows 460 and about 595 high).
  const Spot monthNext{194, 20}, monthBack{172, 20}, viewSize{348, 20};
  const Spot quad{31 + 10 + 31, 520 + 9 + 11}, year{31 + 72 + 30, 520 + 9 + 11};
  const Spot basic{41 + 352 * 5 / 12, 37 + 11};  // on the menu row below the date bar
  auto place = [](const Win& w, Spot s, bool onDateBar) {
    const int top = onDateBar ? (w.h > 520 ? 450 : 360) : 0;
    return Spot{w.x + s.x, w.y + top + s.y};
  };

  auto onView1 = [&](Program& p, Spot s, int quiet, bool onDateBar, int button = 1) -> double {
    auto w = view1(p);
    if (!w) return -1;
    const Spot at = place(*w, s, onDateBar);
    return timedClick(p, at.x, at.y, quiet, button);
  };
  auto clickView1 = [&](Program& p, Spot s, bool onDateBar, int button = 1) {
    if (auto w = view1(p)) {
      const Spot at = place(*w, s, onDateBar);
      click(p, at.x, at.y, button);
    }
  };
  // Steps the view size until view 1 has the wanted width class.
  auto viewSizeTo = [&](Program& p, bool wide, int height) {
    for (int i = 0; i < 3; ++i) {
      auto w = view1(p);
      if (!w) return false;
      if ((w->w > 600) == wide && (height == 0 || std::abs(w->h - height) < 40)) return true;
      clickView1(p, viewSize, true);
      waitSettled(p, 800);
    }
    auto w = view1(p);
    return w && (w->w > 600) == wide;
  };
  (void)monthBack;

  auto monthStep = [&](Program& p, int quiet) {
    // Next and back in turn: the same two months every run.
    const Spot s = (p.steps++ % 2 == 0) ? monthNext : monthBack;
    return onView1(p, s, quiet, true);
  };

  // View 2's buttons, in its window's pixels.
  const Spot v2Next{718, 402}, v2Back{637, 402}, v2Main{720, 456}, v2Astro{638, 483};
  auto onView2 = [&](Program& p, Spot s, int quiet) -> double {
    auto w = view2(p);
    if (!w) return -1;
    return timedClick(p, w->x + s.x, w->y + s.y, quiet);
  };
  auto clickView2 = [&](Program& p, Spot s) {
    if (auto w = view2(p)) click(p, w->x + s.x, w->y + s.y);
  };
  auto toView2 = [&](Program& p) {
    if (view2(p, 200)) return true;
    clickView1(p, basic, true);
    return bool(view2(p, 5000));
  };
  auto toView1 = [&](Program& p) {
    if (view1(p, 200)) return true;
    clickView2(p, v2Main);
    waitSettled(p, 800);
    return bool(view1(p, 5000));
  };
  std::vector<Action> actions;
  actions.push_back({"view 1 month step, Main", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, false, 460); },
                     [&](Program& p, int q) { return monthStep(p, q); }});
  actions.push_back({"view 1 month step, Enhanced", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, false, 593); },
                     [&](Program& p, int q) { return monthStep(p, q); }});
  // Two clicks 60 ms apart, the second while the first one's build runs:
  // both must be answered without the pointer moving again. Two slow steps
  // back must then show the month the pair started from again (else a click
  // was lost). `at` finds the window; rows: the height compared.
  auto quickPair = [&](Program& p, const std::function<std::optional<Win>(Program&)>& at, Spot next, Spot back,
                       int rows, int q) -> double {
    auto w = at(p);
    if (!w) return -1;
    auto region = [&](const Win& v) {
      std::vector<uint32_t> out;
      for (int y = v.y; y < v.y + rows && y < p.screenH; ++y)
        out.insert(out.end(), p.shown.begin() + size_t(y) * size_t(p.screenW) + size_t(std::max(0, v.x)),
                   p.shown.begin() + size_t(y) * size_t(p.screenW) + size_t(std::min(p.screenW, v.x + v.w)));
      return out;
    };
    const std::vector<uint32_t> before = region(*w);
    moveTo(p, w->x + next.x, w->y + next.y);
    waitSettled(p, 250, 3000);
    // Timed from the second release: the input the pair ends with.
    Clock::time_point t0;
    for (int k = 0; k < 2; ++k) {
      press(p, 1);
      sleepMs(30);
      release(p, 1);
      t0 = Clock::now();
      if (k == 0) sleepMs(30);
    }
    const auto last = waitSettled(p, q);
    // A click still waiting is let go by the next pointer move.
    const bool shots = std::getenv("BENCH_ONSCREEN_SHOTS") != nullptr;
    const std::string shot = "DISPLAY=:" + std::to_string(p.server.display) +
                             " import -window root /tmp/bench-onscreen-held-";
    if (shots) std::system((shot + "1.png").c_str());
    // The move lights the arrow again (a few hundred pixels); a click
    // answered only now rebuilds the month grid.
    const long changed = p.changedPixels;
    moveTo(p, w->x + next.x + 1, w->y + next.y);
    waitSettled(p, q);
    if (p.changedPixels - changed > 3000) {
      ++p.heldClicks;
      if (shots) std::system((shot + "2.png").c_str());
    }
    for (int k = 0; k < 2; ++k) click(p, w->x + back.x, w->y + back.y);
    moveTo(p, w->x + next.x, w->y + next.y);
    waitSettled(p, 400);
    if (auto again = at(p); !again || region(*again) != before) ++p.lostClicks;
    return last ? msSince(t0, *last) : -1;
  };
  auto dateBarSpot = [&](Program& p, Spot s) {
    auto w = view1(p);
    const Spot at = w ? place(*w, s, true) : Spot{0, 0};
    return w ? Spot{at.x - w->x, at.y - w->y} : s;
  };
  actions.push_back({"two quick month steps, Enhanced", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, false, 593); },
                     [&](Program& p, int q) -> double {
                       return quickPair(p, [&](Program& p) { return view1(p); }, dateBarSpot(p, monthNext),
                                        dateBarSpot(p, monthBack), 300, q);
                     }});
  actions.push_back({"view 1 month step, Full", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, true, 0); },
                     [&](Program& p, int q) { return monthStep(p, q); }});
  actions.push_back({"quad overview open", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, true, 0); },
                     [&](Program& p, int q) {
                       const double t = onView1(p, quad, q, false);
                       clickView1(p, quad, false);  // closes it again, untimed
                       return t;
                     }});
  actions.push_back({"year overview open", 0, [&](Program& p) { return toView1(p) && viewSizeTo(p, true, 0); },
                     [&](Program& p, int q) {
                       const double t = onView1(p, year, q, false);
                       clickView1(p, year, false);
                       return t;
                     }});
  actions.push_back({"view 2 open (from view 1 Main)", 400, [&](Program& p) { return toView1(p) && viewSizeTo(p, false, 460); },
                     [&](Program& p, int q) {
                       const double t = onView1(p, basic, q, true);
                       toView1(p);
                       return t;
                     }});
  // The menu row below the date bar: Name, File, Basic, Help, Options, Exit.
  const Spot nameButton{41 + 352 / 12, 37 + 11}, helpButton{41 + 352 * 7 / 12, 37 + 11};
  // The chooser's buttons (New Name at 36, Cancel at 136, 140 x 26 from 480)
  // and the birth-data window's Cancel on its name step.
  const Spot chooserNew{550, 49}, chooserCancel{550, 149}, entryCancel{550, 74};
  auto closeChooser = [&](Program& p) {
    if (auto c = people(p, 300)) {
      click(p, c->x + chooserCancel.x, c->y + chooserCancel.y);
      waitSettled(p, 800);
    }
    return !people(p, 300);
  };
  auto openChooser = [&](Program& p) {
    if (people(p, 200)) return true;
    clickView1(p, nameButton, true);
    waitSettled(p, 800);
    return bool(people(p, 5000));
  };
  // The chooser unrolls in 11 steps of 20 ms, as does the birth-data window.
  actions.push_back({"person chooser open (Name)", 220,
                     [&](Program& p) { return closeChooser(p) && toView1(p) && viewSizeTo(p, false, 460); },
                     [&](Program& p, int q) {
                       const double t = onView1(p, nameButton, q, true);
                       if (!people(p, 2000)) return -1.0;
                       closeChooser(p);
                       return t;
                     }});
  actions.push_back({"birth-data window open (New Name)", 220,
                     [&](Program& p) { return toView1(p) && viewSizeTo(p, false, 460) && openChooser(p); },
                     [&](Program& p, int q) -> double {
                       auto c = people(p, 2000);
                       if (!c) return -1;
                       const double t = timedClick(p, c->x + chooserNew.x, c->y + chooserNew.y, q);
                       auto e = people(p, 3000, c->id);
                       if (!e) return -1;
                       click(p, e->x + entryCancel.x, e->y + entryCancel.y);  // back to the chooser
                       waitSettled(p, 800);
                       return t;
                     }});
  // The help viewer is its own program: its start is part of the time.
  actions.push_back({"help viewer open (Help)", 0,
                     [&](Program& p) { return closeChooser(p) && toView1(p) && viewSizeTo(p, false, 460); },
                     [&](Program& p, int q) -> double {
                       const double t = onView1(p, helpButton, q, true);
                       auto h = helpViewer(p, 3000);
                       if (!h) return -1;
                       XKillClient(p.dpy, h->id);  // closes the viewer, untimed
                       XSync(p.dpy, False);
                       for (int i = 0; i < 100 && helpViewer(p, 0); ++i) sleepMs(20);
                       waitSettled(p, 800);
                       return t;
                     }});
  actions.push_back({"view 2 month step", 0, toView2, [&](Program& p, int q) {
                       return onView2(p, (p.steps++ % 2 == 0) ? v2Next : v2Back, q);
                     }});
  actions.push_back({"two quick month steps, view 2", 0, toView2, [&](Program& p, int q) -> double {
                       return quickPair(p, [&](Program& p) { return view2(p); }, v2Next, v2Back, 360, q);
                     }});
  actions.push_back({"Astro View switch", 0, toView2, [&](Program& p, int q) { return onView2(p, v2Astro, q); }});

  // View 2 first, from view 1 as it starts; then the windows opened from
  // view 1's Main size; then view 1's sizes in turn.
  auto group = [](const Action& a) {
    if (a.name.find("view 2") != std::string::npos || a.name.find("Astro") != std::string::npos) return 0;
    if (a.name.find("(Name)") != std::string::npos || a.name.find("(New Name)") != std::string::npos ||
        a.name.find("(Help)") != std::string::npos)
      return 1;
    return 2;
  };
  std::stable_sort(actions.begin(), actions.end(),
                   [&](const Action& a, const Action& b) { return group(a) < group(b); });
  std::printf("Load average at the start: ");
  {
    std::ifstream la("/proc/loadavg");
    std::string l;
    std::getline(la, l);
    std::printf("%s\n", l.c_str());
  }
  std::map<std::string, std::vector<Figures>> results;
  for (const Action& a : actions) {
    if (!only.empty() && a.name.find(only) == std::string::npos) continue;
    bool ready = true;
    for (Program& p : programs)
      if (!a.prepare(p)) {
        std::fprintf(stderr, "%s: could not prepare \"%s\"\n", p.label.c_str(), a.name.c_str());
        ready = false;
      }
    if (!ready) continue;
    std::vector<Figures>& f = results[a.name];
    f.resize(programs.size());
    for (int r = 0; r < runs; ++r)
      for (size_t i = 0; i < programs.size(); ++i) {
        programs[i].action = a.name;
        programs[i].run = r;
        const double ms = a.run(programs[i], quietMs);
        if (ms >= 0) f[i].ms.push_back(ms - a.partsWaitMs);
      }
    std::printf("%-34s", a.name.c_str());
    for (size_t i = 0; i < programs.size(); ++i)
      std::printf(" | %-10s median %7.1f p90 %7.1f worst %7.1f (n=%zu)", programs[i].label.c_str(), f[i].median(),
                  f[i].p90(), f[i].worst(), f[i].ms.size());
    if (a.partsWaitMs > 0) std::printf("  [wait of %.0f ms taken off]", a.partsWaitMs);
    std::printf("\n");
    for (Program& p : programs)
    {
      if (p.heldClicks > 0) {
        std::printf("  %s: %d clicks were answered only after the pointer moved again\n", p.label.c_str(),
                    p.heldClicks);
        p.heldClicks = 0;
      }
      if (p.lostClicks > 0) {
        std::printf("  %s: %d pairs of clicks lost one (two steps back did not return)\n", p.label.c_str(),
                    p.lostClicks);
        p.lostClicks = 0;
      }
    }
    std::fflush(stdout);
  }
  std::printf("Load average at the end: ");
  {
    std::ifstream la("/proc/loadavg");
    std::string l;
    std::getline(la, l);
    std::printf("%s\n", l.c_str());
  }
  for (Program& p : programs) stopProgram(p);
  return 0;
}
