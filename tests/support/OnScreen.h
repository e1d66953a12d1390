// The on-screen test layer: the real programs worked as a user works them.
//
// A session owns a private Xvfb (XDisplay.h) and a temporary program folder
// holding the four built programs (JYX, JyxRes, JyxEph, JyxHelp). start()
// runs the real JYX there as its own process; the test then finds its
// windows on the X server by process and title, moves the pointer, presses
// and releases buttons and keys through the XTest extension, waits until the
// screen has settled and reads pixels back from the root window and files
// back from the program folder. Nothing here calls into the program's code.
//
// Coordinates given with a Window are in that window's own pixels (0,0 its
// top-left corner as the server places it); plain x,y are screen pixels.
// Under a window manager a window is the program's own (the client window),
// never the frame the manager puts around it: its place is where its own
// pixels stand on the screen, and the stacking order is its frame's.
#pragma once
#include <QImage>
#include <QRect>
#include <QRegion>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport::onscreen {

// A top-level window as the X server has it.
struct Window {
  unsigned long id = 0;  // the X window (the client window, not a frame)
  int pid = 0;           // _NET_WM_PID
  std::string title;     // WM_NAME
  std::string netTitle;  // _NET_WM_NAME (empty when unset)
  int x = 0, y = 0;      // place on the screen
  int width = 0, height = 0;
  bool mapped = false;
  bool hint = false;  // a hint (tool tip) window; read by programWindows() only
};

// The window manager a session's programs run under. Bare: none, the X
// server, where a window gets the keyboard only when its program gives it
// the focus itself (or the pointer stands over it while the focus follows
// the pointer). Openbox: openbox started on the session's server with a
// configuration of the session's own (no user's settings, no autostart, no
// key bindings; a click focuses and raises the window clicked, and a new
// window is focused as openbox does by default): it frames the windows,
// places those that name no place, raises and activates them as a user's
// desktop does.
enum class WindowManager { Bare, Openbox };

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};

class Session {
 public:
  // Gets the private X server and a fresh program folder with the four
  // programs in it, and starts the window manager asked for, ready (it has
  // taken the screen) before the session goes on; it ends with the session.
  // haveDisplay() is false when no Xvfb could be started (the tests then
  // skip); a window manager that could not be started fails the test.
  explicit Session(WindowManager manager = WindowManager::Bare);
  // The same with the four programs of another program folder (a build to
  // compare with) instead of the build's own.
  explicit Session(const std::filesystem::path& programs, WindowManager manager = WindowManager::Bare);
  ~Session();  // ends JYX and whatever it started, removes the folder
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool haveDisplay() const;
  WindowManager windowManager() const;

  // --- The program folder --------------------------------------------------
  const std::filesystem::path& folder() const;
  std::filesystem::path file(std::string_view name) const;
  void writeFile(std::string_view name, std::string_view bytes) const;
  std::string readFile(std::string_view name) const;  // "" when missing
  bool fileExists(std::string_view name) const;

  // --- The program ----------------------------------------------------------
  // Starts JYX in the program folder as its own process (no arguments, the
  // folder as working directory, DISPLAY the private server). False when it
  // could not be started, or while it runs: once it has ended, it may be
  // started again (a second run in the same folder).
  bool start();
  // The same for another program of the folder that a user may start by
  // itself ("JyxHelp"); it then stands where JYX does above and below
  // (pid(), running(), waitForExit(), its windows and error output).
  bool start(std::string_view program);
  // A user's second start of a program of the folder while the first runs
  // (JYX by default): the copy started as start() starts it, and waited for
  // until it has ended (a copy that finds the program running hands it the
  // start and ends); its exit status, or nullopt when it did not end within
  // the timeout (it is then ended).
  std::optional<int> startAgain(std::string_view program, std::chrono::milliseconds timeout);
  int pid() const;  // JYX's process, 0 before start()
  bool running() const;
  // What JYX writes to its standard error goes to a file of its own from
  // the next start() on (else to the test's); errorOutput() reads it.
  void keepErrorOutput();
  std::string errorOutput() const;
  // From the next start() on, `inChild` runs in JYX's process just before
  // the program does (system calls only): a view of the file system of its
  // own, for one, which the programs it starts share.
  void beforeProgramRuns(std::function<void()> inChild);
  // Waits for JYX to end by itself; its exit status, or nullopt on timeout.
  std::optional<int> waitForExit(std::chrono::milliseconds timeout);
  // Holds JYX still while `meanwhile` runs (its input reaches the server),
  // then lets it go on: as on a busy machine that gives the program no
  // processor time for a moment, it then finds all that input waiting and
  // takes it in one go. False when JYX was not running.
  bool whileProgramHeld(const std::function<void()>& meanwhile);
  // The running processes of one of the folder's programs ("JYX", "JyxRes",
  // "JyxEph", "JyxHelp"), whichever process started them.
  std::vector<int> processesOf(std::string_view program) const;

  // --- Windows --------------------------------------------------------------
  // The mapped top-level windows of the given process (0: JYX's), in
  // stacking order, bottom first.
  std::vector<Window> windows(int pid = 0) const;
  // The mapped top-level windows of every program of the folder (JYX, the
  // help viewer, ...), hints included and marked, in stacking order, bottom
  // first.
  std::vector<Window> programWindows() const;
  // Waits until a mapped window of the process whose WM_NAME equals `title`
  // exists and has kept its place and size for a short while.
  std::optional<Window> waitForWindow(std::string_view title, std::chrono::milliseconds timeout,
                                      int pid = 0) const;
  // The same for the first mapped window of the process that `match` accepts
  // (a size after a switch, a title that changes, ...).
  std::optional<Window> waitForWindowWhere(const std::function<bool(const Window&)>& match,
                                           std::chrono::milliseconds timeout, int pid = 0) const;
  // Waits until no mapped window of that title is left.
  bool waitForWindowGone(std::string_view title, std::chrono::milliseconds timeout, int pid = 0) const;
  // Waits until that window is no longer mapped (closed or hidden).
  bool waitForWindowGone(const Window& w, std::chrono::milliseconds timeout) const;

  // The ids of the process's windows mapped now (0: JYX's). Taken just
  // before an action, it names the windows the action did not bring: those
  // already on the screen, the one that is closing among them.
  std::vector<unsigned long> mappedIds(int pid = 0) const;
  // Waits for a mapped window of the process that `match` accepts and whose
  // id is not in `before` (a window made by the action, or one shown again),
  // until it has kept its place and size for a short while; it is still
  // mapped when returned. A window closing meanwhile is never taken, however
  // long it stays on a busy machine.
  std::optional<Window> waitForNewWindow(const std::vector<unsigned long>& before,
                                         const std::function<bool(const Window&)>& match,
                                         std::chrono::milliseconds timeout, int pid = 0) const;
  // Waits for a mapped window of the process that `match` accepts, lets the
  // screen settle and reads it again: the window as it stands once the
  // programs are idle. One that has gone meanwhile (a window that was
  // closing) is not returned; the wait goes on for another. For a window
  // that the action lays out anew under the id it had before.
  std::optional<Window> waitForSettledWindow(const std::function<bool(const Window&)>& match,
                                             std::chrono::milliseconds timeout, int pid = 0) const;
  // The same for a window of that size.
  std::optional<Window> waitForNewWindow(const std::vector<unsigned long>& before, int width, int height,
                                         std::chrono::milliseconds timeout, int pid = 0) const;
  // The window read again from the server (place, size, titles, mapped).
  std::optional<Window> refresh(const Window& w) const;
  // The mapped windows of any process whose WM_NAME equals `title`.
  std::vector<Window> windowsTitled(std::string_view title) const;
  // The window's region as the server holds it at one moment: its X shape,
  // or the whole window where it has none; empty when the window is gone.
  // The server gives a click outside the region to the window beneath,
  // however the program would take it. A check of two places of a region
  // that changes (a reveal) reads it once: two reads may straddle a change.
  QRegion region(const Window& w) const;
  // Whether the window's region shows the rectangle `r` of the window's own
  // pixels: its corners and its centre.
  bool shows(const Window& w, const QRect& r) const { return Shows(region(w), r); }
  static bool Shows(const QRegion& region, const QRect& r);

  // --- Input through XTest --------------------------------------------------
  // Moves the pointer to a screen point in steps along a straight line (each
  // step a real motion event), pausing between steps.
  void moveTo(int x, int y, int steps = 8);
  void moveTo(const Window& w, int x, int y, int steps = 8);
  void press(int button = 1);
  void release(int button = 1);
  // Press and release with no wait between, where the pointer stands: a
  // touchpad's tap, whose release comes while the press is still handled.
  void tap(int button = 1);
  // Move, press, release, each as the server sees a user do it.
  void click(const Window& w, int x, int y, int button = 1);
  // Press at (x1,y1), move in steps to (x2,y2), release there.
  void drag(const Window& w, int x1, int y1, int x2, int y2, int button = 1, int steps = 12);
  // A key by its X keysym name ("Return", "Left", "F1", "a", "Escape",
  // "eacute"); a keysym the server's keyboard lacks is put on a free key
  // first. A key held down does not repeat (the private server's autorepeat
  // is off). keyUp releases the key that keyDown pressed for that keysym,
  // whatever the keyboard's map says of it by then.
  void keyDown(std::string_view keysym);
  void keyUp(std::string_view keysym);
  void key(std::string_view keysym);
  // Types text with the keys a user would use (Shift for capitals); the
  // text is Windows-1252 bytes, its letters from 0xA0 on typed as the keys
  // of a keyboard that has them.
  void typeText(std::string_view text);
  // The server's keyboard layout, named as setxkbmap names it ("fr", "de",
  // "es", "us"), as a user switches it: the keys sent after it are that
  // layout's (é the plain level of key 2 on "fr"). The session puts "us"
  // back at its end, for the sessions after it on the same server. False
  // when the layout could not be set.
  bool keyboardLayout(std::string_view layout);
  // Asks the window to close as a window manager does for its close button
  // or Alt+F4: the WM_DELETE_WINDOW message of the window's protocols.
  void closeFromOutside(const Window& w);
  // The words of the message box that has the keys: Ctrl+C, with which a
  // user copies a box's title, text and buttons, then the clipboard read
  // back until it holds them. Empty when nothing came within the timeout.
  std::string copyBoxText(std::chrono::milliseconds timeout);
  // Sends the window to the back, below every other window, as a window
  // manager does when the user lowers it.
  void lower(const Window& w);
  // Gives the window the keyboard focus, as a program does when it
  // activates one of its windows with no window manager about; hasFocus
  // says whether the server's input focus is that window.
  void giveFocus(const Window& w);
  bool hasFocus(const Window& w) const;
  // The window that has the keyboard, as a user tells it by typing: the
  // top-level window the server's input focus is in (held in a frame or
  // not), which a window manager, where one runs, also names its active
  // window (_NET_ACTIVE_WINDOW). Nothing while the focus is on no window of
  // its own (the root, PointerRoot, none) or the two disagree.
  std::optional<Window> activeWindow() const;
  // Lets the keyboard focus follow the pointer (PointerRoot), as a window
  // system without a window manager, or one whose focus follows the mouse,
  // gives it: keys go to the window under the pointer, and no program is
  // told that a window of its own has the focus.
  void focusFollowsPointer();
  // Whether keys pressed now go to one of `windows` (top-level windows, by
  // id): the focus is one of them or inside one, or it follows the pointer
  // (PointerRoot) and the pointer stands over one of them.
  bool keysGoTo(const std::vector<unsigned long>& windows) const;
  // A plain window of another program laid over `w`, on top of every
  // window, as a user brings another program to the front over JYX's
  // window; it stays until the session ends.
  Window layWindowOver(const Window& w);
  // True when window `a` stands above window `b` in the server's stacking
  // order (both mapped).
  bool isAbove(const Window& a, const Window& b) const;

  // --- The screen -----------------------------------------------------------
  // Polls `done` (every 20 ms) until it holds; false on timeout. For work
  // that keeps the screen still while it runs (a calendar being computed).
  bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) const;
  // Waits until the screen has not changed and the folder's programs have
  // been idle for `quiet` (bounded by `limit`); true when it settled. Idle:
  // no thread of theirs ready to run (on a busy machine a program starved
  // of the processor uses little time, but it waits to run) and no
  // processor time to speak of used.
  bool settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(150),
              std::chrono::milliseconds limit = std::chrono::milliseconds(60000)) const;
  // A pixel of the screen, in screen or window coordinates.
  Rgb pixel(int x, int y) const;
  Rgb pixel(const Window& w, int x, int y) const;
  // The window's area as the screen shows it (what a user sees, including any
  // window above it).
  QImage grab(const Window& w) const;
  QImage grabScreen() const;
  // grab(w) saved as build/screenshots/<name>.png; returns the picture.
  QImage screenshot(const Window& w, std::string_view name) const;

 private:
  struct Impl;
  Impl* impl_;
};

// Reads a pixel of a picture grabbed above.
Rgb PixelOf(const QImage& image, int x, int y);

// What reaches the root window of the session's server from the moment the
// listener is made: requests that clients send there for the window manager
// (client messages) and top-level windows being mapped, in the order the
// server delivers them.
struct RootEvent {
  enum Kind { Request, Mapped } kind = Request;
  std::string request;  // the message type's atom name (Request)
  long data0 = 0;       // its first value (Request)
  unsigned long window = 0;  // the window mapped (Mapped)
  bool unmanaged = false;    // (Mapped) one the window manager leaves alone: a tip, a popup
};
class RootListener {
 public:
  explicit RootListener(const Session& session);
  ~RootListener();
  RootListener(const RootListener&) = delete;
  RootListener& operator=(const RootListener&) = delete;
  // Every event that has arrived so far.
  std::vector<RootEvent> events();

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace testsupport::onscreen
