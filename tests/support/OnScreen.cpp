#include "support/OnScreen.h"

// Before Xlib, whose macros (None, Bool, Status, ...) would break their names.
#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <unordered_set>
#include <utility>

#include "support/TempProgramFolder.h"
#include "support/XDisplay.h"

extern char** environ;

namespace testsupport::onscreen {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The pause after each input step: long enough for the program to take the
// event on its own before the next one comes.
constexpr milliseconds kStepPause(6);

void Pause(milliseconds ms) { std::this_thread::sleep_for(ms); }

// The screen the on-screen tests need: the Full-size view 1 and the side
// windows beside it fit with room to spare.
constexpr const char* kScreen = "1920x1080x24";

// The display of this test program: one private Xvfb for all its sessions,
// started once and kept while it answers.
bool PrivateDisplay() {
  const int server = PrivateXServerProcess();
  if (server > 0 && XDisplayServerProcess(std::getenv("DISPLAY")) == server) return true;
  return EnsureXDisplay(kScreen);
}

std::string TextProperty(::Display* dpy, ::Window w, Atom property) {
  XTextProperty text{};
  if (!XGetTextProperty(dpy, w, &text, property) || !text.value) return {};
  std::string result;
  char** list = nullptr;
  int count = 0;
  if (Xutf8TextPropertyToTextList(dpy, &text, &list, &count) >= Success && list) {
    for (int i = 0; i < count; ++i) result += list[i];
    XFreeStringList(list);
  } else {
    result.assign(reinterpret_cast<const char*>(text.value), text.nitems);
  }
  XFree(text.value);
  return result;
}

std::string Utf8Property(::Display* dpy, ::Window w, Atom property, Atom type) {
  Atom actual = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  std::string result;
  if (XGetWindowProperty(dpy, w, property, 0, 4096, False, type, &actual, &format, &n, &after, &data) ==
          Success &&
      data) {
    if (actual == type && format == 8) result.assign(reinterpret_cast<const char*>(data), n);
    XFree(data);
  }
  return result;
}

int PidProperty(::Display* dpy, ::Window w, Atom property) {
  Atom actual = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  int pid = 0;
  if (XGetWindowProperty(dpy, w, property, 0, 1, False, XA_CARDINAL, &actual, &format, &n, &after, &data) ==
          Success &&
      data) {
    if (actual == XA_CARDINAL && format == 32 && n == 1) pid = int(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

// An XImage of 24/32-bit true colour turned into a QImage of RGB32.
QImage ToQImage(XImage* image) {
  QImage out(image->width, image->height, QImage::Format_RGB32);
  const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 && image->green_mask == 0xff00 &&
                      image->blue_mask == 0xff && image->byte_order == LSBFirst;
  for (int y = 0; y < image->height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    if (direct) {
      const auto* src = reinterpret_cast<const uint32_t*>(image->data + std::size_t(y) * image->bytes_per_line);
      for (int x = 0; x < image->width; ++x) row[x] = 0xff000000u | src[x];
    } else {
      for (int x = 0; x < image->width; ++x) {
        const unsigned long p = XGetPixel(image, x, y);
        row[x] = qRgb(int((p & image->red_mask) >> 16), int((p & image->green_mask) >> 8), int(p & image->blue_mask));
      }
    }
  }
  return out;
}

std::filesystem::path ScreenshotFolder() {
#ifdef JYX_SCREENSHOT_DIR
  return JYX_SCREENSHOT_DIR;
#else
  return std::filesystem::temp_directory_path() / "screenshots";
#endif
}

std::string ReadSmallFile(const std::string& path) {
  std::string text;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return text;
  char buf[1024];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return text;
}

// The parent of process `p` (field 4 of its stat), or 0 when it has gone.
pid_t ParentOf(pid_t p) {
  const std::string stat = ReadSmallFile("/proc/" + std::to_string(p) + "/stat");
  const auto close = stat.rfind(')');
  if (close == std::string::npos || close + 4 >= stat.size()) return 0;
  return pid_t(std::strtol(stat.c_str() + close + 4, nullptr, 10));
}

// Windows come and go while they are read: an error about a window that has
// just gone is no failure of the test (Xlib's own handler would end it).
int IgnoreXError(::Display*, XErrorEvent*) { return 0; }

// Whether a window manager manages `w`: it has put WM_STATE on it.
bool Managed(::Display* dpy, ::Window w) {
  Atom actual = None;
  int format = 0;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "WM_STATE", False), 0, 1, False, AnyPropertyType, &actual, &format,
                         &n, &after, &data) != Success)
    return false;
  if (data) XFree(data);
  return actual != None;
}

// The program's window that a child of the root stands for: the client
// window a window manager's frame holds (the first managed window inside
// it), else the child itself (a popup or a tip that the manager leaves
// alone is a child of the root itself, and so is every window on a bare
// server).
::Window ClientIn(::Display* dpy, ::Window top) {
  if (Managed(dpy, top)) return top;
  std::vector<::Window> level{top};
  for (int depth = 0; depth < 3 && !level.empty(); ++depth) {
    std::vector<::Window> next;
    for (::Window w : level) {
      ::Window root = 0, parent = 0;
      ::Window* children = nullptr;
      unsigned int n = 0;
      if (!XQueryTree(dpy, w, &root, &parent, &children, &n)) continue;
      for (unsigned int i = 0; i < n; ++i) next.push_back(children[i]);
      if (children) XFree(children);
    }
    for (::Window w : next)
      if (Managed(dpy, w)) return w;
    level = std::move(next);
  }
  return top;
}

// openbox's configuration for the sessions: its own defaults for focus and
// placement (a new window is focused where openbox's rules allow it, a
// click focuses and raises the window clicked), no border on a window that
// asks for no decorations, no animation, one desktop, and no key bindings,
// so that every key the journeys press reaches the programs.
constexpr const char* kOpenboxRc = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse><focusLast>yes</focusLast></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <theme><name>Clearlooks</name><keepBorder>no</keepBorder><animateIconify>no</animateIconify></theme>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <keyboard></keyboard>
  <mouse>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// A window manager running on the session's server: started in a folder of
// its own that holds its configuration (its home and configuration folders
// point there, so no user's settings and no autostart reach it), ready once
// it owns the screen's WM_S0 selection and names its check window on the
// root, ended with the session (it then gives the focus back to the
// pointer, as the server had it).
class ManagerProcess {
 public:
  ManagerProcess() = default;
  ManagerProcess(const ManagerProcess&) = delete;
  ManagerProcess& operator=(const ManagerProcess&) = delete;
  ~ManagerProcess() { stop(); }

  pid_t pid() const { return pid_; }

  // Starts openbox on `display` and waits until it has taken the screen;
  // false, with why, when it did not.
  bool startOpenbox(::Display* dpy, const std::string& display, std::string& why) {
    const Atom selection = XInternAtom(dpy, "WM_S0", False);
    if (XGetSelectionOwner(dpy, selection) != None) {
      why = "another window manager runs on the server";
      return false;
    }
    char name[] = "/tmp/jyx-openbox-XXXXXX";
    if (!mkdtemp(name)) {
      why = std::string("no folder for its configuration: ") + std::strerror(errno);
      return false;
    }
    folder_ = name;
    const std::string rc = folder_ + "/rc.xml", log = folder_ + "/log";
    for (const auto& [file, text] : {std::pair{rc, std::string(kOpenboxRc)},
                                     std::pair{folder_ + "/menu.xml", std::string("<openbox_menu/>\n")}}) {
      FILE* f = std::fopen(file.c_str(), "wb");
      if (!f) {
        why = "its configuration could not be written";
        return false;
      }
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string_view entry(*e);
      bool own = false;
      for (const char* n : {"DISPLAY=", "HOME=", "XDG_CONFIG_HOME=", "XDG_CONFIG_DIRS=", "XDG_CACHE_HOME=",
                            "XDG_DATA_HOME=", "XDG_RUNTIME_DIR=", "DESKTOP_AUTOSTART_ID=", "SESSION_MANAGER="})
        own = own || entry.rfind(n, 0) == 0;
      if (!own) env.emplace_back(entry);
    }
    for (const char* n : {"HOME=", "XDG_CONFIG_HOME=", "XDG_CONFIG_DIRS=", "XDG_CACHE_HOME=", "XDG_DATA_HOME="})
      env.push_back(n + folder_);
    env.push_back("DISPLAY=" + display);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
      why = "fork failed";
      return false;
    }
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(126);
      const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out >= 0) {
        dup2(out, 1);
        dup2(out, 2);
        close(out);
      }
      char* argv[] = {const_cast<char*>("openbox"), const_cast<char*>("--sm-disable"),
                      const_cast<char*>("--config-file"), const_cast<char*>(rc.c_str()), nullptr};
      execvpe("openbox", argv, envp.data());
      _exit(127);
    }
    pid_ = pid;
    // Ready: WM_S0 owned, and the root names the manager's check window,
    // which names itself.
    const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    const auto checkOf = [&](::Window w) {
      Atom actual = None;
      int format = 0;
      unsigned long n = 0, after = 0;
      unsigned char* data = nullptr;
      ::Window named = None;
      if (XGetWindowProperty(dpy, w, check, 0, 1, False, XA_WINDOW, &actual, &format, &n, &after, &data) ==
              Success &&
          data) {
        if (actual == XA_WINDOW && format == 32 && n == 1) named = ::Window(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
      }
      return named;
    };
    const auto end = Clock::now() + milliseconds(60000);
    while (Clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        why = "openbox ended as it started (" +
              std::string(WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "not installed" : "exit") +
              "): " + ReadSmallFile(log);
        return false;
      }
      const ::Window named = checkOf(DefaultRootWindow(dpy));
      if (XGetSelectionOwner(dpy, selection) != None && named != None && checkOf(named) == named) return true;
      Pause(milliseconds(20));
    }
    why = "openbox did not take the screen within a minute: " + ReadSmallFile(log);
    return false;
  }

  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // openbox gives the focus back to the pointer and clears its root
      // properties as it ends; one that does not end is made to.
      const auto end = Clock::now() + milliseconds(20000);
      while (waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (Clock::now() >= end) {
          kill(pid_, SIGKILL);
          waitpid(pid_, nullptr, 0);
          break;
        }
        Pause(milliseconds(10));
      }
      pid_ = 0;
    }
    if (!folder_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(folder_, ec);
      folder_.clear();
    }
  }

 private:
  pid_t pid_ = 0;
  std::string folder_;
};

}  // namespace

struct Session::Impl {
  bool display = false;
  ::Display* dpy = nullptr;
  std::unique_ptr<TempProgramFolder> folder;
  std::string displayName;
  pid_t pid = 0;
  std::string errorFile;  // JYX's standard error, when kept
  std::function<void()> beforeProgram;  // in JYX's process, before it runs
  bool reaped = false;
  int status = 0;
  Atom netWmPid = None, netWmName = None, utf8 = None;
  // The whole screen read through shared memory (MIT-SHM), when the server
  // offers it: the settle loop reads it every few milliseconds, and a copy
  // through the connection takes a tenth of a second on a busy machine.
  XShmSegmentInfo shm{};
  XImage* shmScreen = nullptr;
  XImage* shmPart = nullptr;  // an area's image over the same segment
  // The processes found not to run a program of the folder, each looked at
  // once while it lives: a process comes to run one of the folder's programs
  // only as JYX's own process or as a copy of one of them, which runs the
  // folder's program from its start. The folder's path as the processes'
  // programs name it.
  mutable std::unordered_set<pid_t> foreign;
  mutable std::filesystem::path ownFolder;
  // The last look through /proc and when it was taken.
  mutable std::vector<pid_t> lastFound;
  mutable Clock::time_point lastScan;
  // The processes of the last look that run a pack (JyxRes, JyxEph): each is
  // a run that its caller waits for.
  mutable std::unordered_set<pid_t> packRuns;
  // Whether the last look caught a program of the folder starting another.
  mutable bool startingPack = false;

  bool layoutChanged = false;  // keyboardLayout set another layout than "us"
  // The window manager the programs run under, and its process.
  WindowManager manager = WindowManager::Bare;
  ManagerProcess managerProcess;
  // The X server of the display: the programs' drawing waits in it for its
  // turn, so a server that waits for a processor keeps the screen unsettled.
  pid_t server = 0;

  // Keys go where the keyboard's focus is, and a program gives a window it
  // maps the focus only once it has taken the server's notice of the map: on
  // a busy machine that may be long after the window stands on the screen,
  // and a key sent before would reach the window behind it. A connection of
  // its own hears every top-level window mapped; before the next key, the
  // program of each is asked for the _NET_WM_PING answer, which its event
  // loop sends once it has come to the question, so after the map.
  ::Display* maps = nullptr;
  Atom wmProtocols = None, netWmPing = None;
  mutable std::vector<::Window> mappedSinceKey;
  mutable long lastPing = 0;
  bool held = false;  // whileProgramHeld: the program takes nothing meanwhile

  void watchMaps() {
    maps = XOpenDisplay(displayName.c_str());
    if (!maps) return;
    wmProtocols = XInternAtom(maps, "WM_PROTOCOLS", False);
    netWmPing = XInternAtom(maps, "_NET_WM_PING", False);
    // Substructure: the maps; structure: the answers, which a program sends
    // to the root window for the window manager (there is none here).
    XSelectInput(maps, DefaultRootWindow(maps), SubstructureNotifyMask | StructureNotifyMask);
    XSync(maps, False);
  }

  // Reads what the connection has heard; true when it is the answer `ping`.
  bool takeHeard(long ping) const {
    bool answered = false;
    while (XPending(maps) > 0) {
      XEvent e;
      XNextEvent(maps, &e);
      if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(maps))
        mappedSinceKey.push_back(e.xmap.window);
      else if (e.type == ClientMessage && e.xclient.message_type == wmProtocols &&
               Atom(e.xclient.data.l[0]) == netWmPing && e.xclient.data.l[1] == ping)
        answered = true;
    }
    return answered;
  }

  // Whether the window is mapped and takes _NET_WM_PING.
  bool answersPing(::Window w) const {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(maps, w, &a) || a.map_state != IsViewable) return false;
    Atom* protocols = nullptr;
    int n = 0;
    bool yes = false;
    if (XGetWMProtocols(maps, w, &protocols, &n) && protocols) {
      for (int i = 0; i < n; ++i) yes = yes || protocols[i] == netWmPing;
      XFree(protocols);
    }
    return yes;
  }

  // Waits until the program of every window mapped since the last key has
  // answered a ping sent now, or the window has gone (bounded, as settle is,
  // by a minute for a program that takes nothing).
  void catchUpWithMaps() const {
    if (!maps || held) return;
    takeHeard(0);
    const auto end = Clock::now() + milliseconds(60000);
    while (!mappedSinceKey.empty()) {
      // Under a window manager the window mapped on the root is the frame:
      // its program's window is the one inside.
      const ::Window w = clientIn(mappedSinceKey.front());
      mappedSinceKey.erase(mappedSinceKey.begin());
      if (!answersPing(w)) continue;
      XEvent e{};
      e.xclient.type = ClientMessage;
      e.xclient.window = w;
      e.xclient.message_type = wmProtocols;
      e.xclient.format = 32;
      e.xclient.data.l[0] = long(netWmPing);
      e.xclient.data.l[1] = ++lastPing;  // the answer carries it back
      e.xclient.data.l[2] = long(w);
      XSendEvent(maps, w, False, NoEventMask, &e);
      XFlush(maps);
      while (!takeHeard(lastPing) && Clock::now() < end) {
        if (!answersPing(w)) break;  // gone meanwhile: nothing to wait for
        pollfd heard{ConnectionNumber(maps), POLLIN, 0};
        poll(&heard, 1, 20);
      }
    }
  }

  // Sets the server's keyboard layout with setxkbmap (autorepeat kept off),
  // then brings this client's copy of the keyboard map up to date (the
  // programs' own copies follow the server's notice, which comes before any
  // key sent after it).
  bool setLayout(std::string_view layout) {
    const std::string command = "setxkbmap -display '" + displayName + "' -layout '" + std::string(layout) + "'";
    if (std::system(command.c_str()) != 0) return false;
    // A new keymap turns the server's autorepeat on again: off once more,
    // or a key whose release a busy machine delays types twice.
    XAutoRepeatOff(dpy);
    XSync(dpy, False);
    int first = 0, last = 0;
    XDisplayKeycodes(dpy, &first, &last);
    XMappingEvent changed{};
    changed.type = MappingNotify;
    changed.display = dpy;
    changed.request = MappingKeyboard;
    changed.first_keycode = first;
    changed.count = last - first + 1;
    XRefreshKeyboardMapping(&changed);
    return true;
  }

  // Reaps JYX when it has ended; true while it runs.
  bool alive() {
    if (pid <= 0 || reaped) return false;
    int st = 0;
    const pid_t r = waitpid(pid, &st, WNOHANG);
    if (r == pid) {
      reaped = true;
      status = st;
      return false;
    }
    return r == 0;
  }

  // The program of the folder that process `p` runs, as its path: its own
  // program, or the script its interpreter runs (a script standing in for a
  // program of the folder runs as "/bin/sh <folder>/<program>"); empty when
  // it runs none of the folder's; nullopt while that cannot be told yet.
  std::optional<std::filesystem::path> folderProgramOf(pid_t p) const {
    const std::string proc = "/proc/" + std::to_string(p);
    std::error_code e;
    std::string text = std::filesystem::read_symlink(proc + "/exe", e).string();
    const std::string deleted = " (deleted)";
    if (text.size() > deleted.size() && text.compare(text.size() - deleted.size(), deleted.size(), deleted) == 0)
      text.resize(text.size() - deleted.size());
    const auto inFolder = [&](const std::filesystem::path& program) {
      return program.parent_path() == ownFolder || program.parent_path() == folder->path();
    };
    if (!text.empty() && inFolder(text)) return text;
    // The interpreter's own options come before the script.
    const std::string line = ReadSmallFile(proc + "/cmdline");
    // A process in the middle of starting a program already names the new
    // program but not yet its arguments: the script it will run is unknown.
    if (!text.empty() && line.empty()) return std::nullopt;
    std::size_t at = line.find('\0');
    for (int arg = 1; arg <= 2 && at != std::string::npos && at + 1 < line.size(); ++arg) {
      const std::size_t end = line.find('\0', at + 1);
      const std::filesystem::path script = line.substr(at + 1, end == std::string::npos ? end : end - at - 1);
      if (inFolder(script)) return script;
      at = end;
    }
    return std::filesystem::path();
  }

  // Every process that runs a program of the folder (JYX, the packs, the
  // help viewer, or a script standing in for one of them), whatever group
  // or session it put itself in.
  std::vector<pid_t> folderProcesses() const {
    // The settle loop asks every few milliseconds: a process the folder's
    // programs start is found within a tenth of a second, while its parent
    // waits for it.
    if (Clock::now() - lastScan < milliseconds(100)) {
      std::vector<pid_t> alive;
      for (pid_t p : lastFound)
        if (::kill(p, 0) == 0 || errno == EPERM) alive.push_back(p);
      return alive;
    }
    lastScan = Clock::now();
    std::vector<pid_t>& found = lastFound;
    found.clear();
    packRuns.clear();
    std::error_code ec;
    if (ownFolder.empty()) ownFolder = std::filesystem::weakly_canonical(folder->path(), ec);
    std::unordered_set<pid_t> present;
    std::vector<pid_t> starting;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
      const std::string name = entry.path().filename().string();
      if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
      const pid_t p = pid_t(std::stoi(name));
      present.insert(p);
      if (foreign.count(p)) continue;
      const std::optional<std::filesystem::path> program = folderProgramOf(p);
      if (!program) {
        starting.push_back(p);  // looked at again at the next look
      } else if (!program->empty()) {
        found.push_back(p);
        if (program->filename() == "JyxRes" || program->filename() == "JyxEph") packRuns.insert(p);
      } else if (p != pid)
        foreign.insert(p);  // JYX's own process is ours once it runs the program
    }
    std::erase_if(foreign, [&](pid_t p) { return !present.count(p); });
    // A process that one of the folder's programs is starting, caught before
    // its arguments tell which program it runs, may be a pack: busy until a
    // look tells. It is none of the folder's programs yet, and not ended
    // with them.
    startingPack = false;
    for (pid_t p : starting)
      startingPack = startingPack || std::find(found.begin(), found.end(), ParentOf(p)) != found.end();
    return found;
  }

  // The processor time that the folder's programs have asked for so far, in
  // milliseconds: the time their threads ran, and the time they waited on a
  // busy machine for a processor to run on (both from each thread's
  // schedstat). A program that computes asks for a whole processor however
  // little of one it gets; one that waits for input asks for none. Where
  // the kernel keeps no such counts, the processor time used alone.
  double demandMs(const std::vector<pid_t>& programs) const {
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK) > 0 ? sysconf(_SC_CLK_TCK) : 100;
    double total = 0;
    for (pid_t p : programs) {
      const std::string proc = "/proc/" + std::to_string(p);
      double threads = 0;
      bool counted = false;
      std::error_code ec;
      for (const auto& task : std::filesystem::directory_iterator(proc + "/task", ec)) {
        unsigned long long ran = 0, waited = 0;
        if (std::sscanf(ReadSmallFile((task.path() / "schedstat").string()).c_str(), "%llu %llu", &ran, &waited) != 2)
          continue;
        threads += double(ran + waited) / 1e6;
        counted = true;
      }
      if (counted) {
        total += threads;
        continue;
      }
      const std::string stat = ReadSmallFile(proc + "/stat");
      const auto close = stat.rfind(')');
      if (close == std::string::npos) continue;
      // Fields after the name: state is field 3; utime and stime are 14 and 15.
      std::size_t at = close + 2;
      for (int field = 3; field < 14 && at != std::string::npos; ++field) at = stat.find(' ', at) + 1;
      if (at == 0 || at == std::string::npos) continue;
      char* end = nullptr;
      const long long user = std::strtoll(stat.c_str() + at, &end, 10);
      const long long system = std::strtoll(end, nullptr, 10);
      total += double(user + system) * 1000.0 / double(ticksPerSecond);
    }
    return total;
  }

  // Whether a program of the folder has a child that is not one of the
  // folder's programs running by itself: a pack it runs and sleeps until it
  // ends (however short the run, between two looks through /proc), a
  // program it is starting, or one that has ended and is not collected yet
  // (its parent is about to go on). The help viewer, once a look through
  // /proc has found it, runs by itself.
  bool childAtWork(const std::vector<pid_t>& programs) const {
    for (pid_t p : programs) {
      std::error_code ec;
      for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(p) + "/task", ec)) {
        std::istringstream children(ReadSmallFile((task.path() / "children").string()));
        for (pid_t child = 0; children >> child;) {
          const bool byItself = std::find(programs.begin(), programs.end(), child) != programs.end() &&
                                !packRuns.count(child);
          if (!byItself) return true;
        }
      }
    }
    return false;
  }

  // Whether one of the processes runs a pack: the calendar that started it
  // sleeps until it ends, and the screen stays still meanwhile.
  bool packRunning(const std::vector<pid_t>& programs) const {
    if (startingPack) return true;
    for (pid_t p : programs)
      if (packRuns.count(p)) return true;
    return false;
  }

  // Whether a thread of the folder's programs is running or ready to run.
  // A program that has an event to take, a timer that has fired or a month
  // to compute is; one that waits for input is not. A thread waiting for
  // the disk (a file flushed to it or read from it, on a machine whose disk
  // other work keeps busy) is at work too: it takes no processor time, yet
  // the program goes on once the disk has answered.
  bool runnable(const std::vector<pid_t>& programs) const {
    for (pid_t p : programs) {
      std::error_code ec;
      for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(p) + "/task", ec)) {
        const std::string stat = ReadSmallFile((task.path() / "stat").string());
        const auto close = stat.rfind(')');
        if (close == std::string::npos || close + 2 >= stat.size()) continue;
        if (stat[close + 2] == 'R' || stat[close + 2] == 'D') return true;
      }
    }
    return false;
  }

  void sync() const {
    XSync(dpy, False);
  }

  Window describe(::Window w) const {
    Window out;
    out.id = w;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(dpy, w, &attributes)) return out;
    out.mapped = attributes.map_state == IsViewable;
    out.width = attributes.width;
    out.height = attributes.height;
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
    out.x = x;
    out.y = y;
    out.pid = PidProperty(dpy, w, netWmPid);
    out.title = TextProperty(dpy, w, XA_WM_NAME);
    out.netTitle = Utf8Property(dpy, w, netWmName, utf8);
    return out;
  }

  bool managed(::Window w) const { return Managed(dpy, w); }

  // The program's window that a child of the root stands for (ClientIn);
  // on the bare server the child itself.
  ::Window clientIn(::Window top) const { return manager == WindowManager::Bare ? top : ClientIn(dpy, top); }

  // The top-level windows, bottom first, each the program's own (clientIn).
  std::vector<Window> topLevels() const {
    std::vector<Window> out;
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n)) return out;
    for (unsigned int i = 0; i < n; ++i) {
      Window w = describe(clientIn(children[i]));
      if (w.mapped) out.push_back(std::move(w));
    }
    if (children) XFree(children);
    return out;
  }

  // Whether `w` is a top-level window: a child of the root, or a window a
  // window manager manages in its frame.
  bool isTopLevel(::Window w) const {
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &children, &n)) return false;
    if (children) XFree(children);
    return parent == DefaultRootWindow(dpy) || (manager != WindowManager::Bare && managed(w));
  }

  // The top-level window that holds `w`, or `w` itself when it is one (a
  // window a window manager manages, not its frame); None for the root and
  // for none.
  ::Window topLevel(::Window w) const {
    const ::Window rootWindow = DefaultRootWindow(dpy);
    while (w != None && w != rootWindow) {
      if (manager != WindowManager::Bare && managed(w)) return w;
      ::Window root = 0, parent = 0;
      ::Window* children = nullptr;
      unsigned int n = 0;
      if (!XQueryTree(dpy, w, &root, &parent, &children, &n)) return None;
      if (children) XFree(children);
      if (parent == rootWindow) return w;
      w = parent;
    }
    return None;
  }

  // The key of a keysym. One the server's keyboard lacks (é on the private
  // server's US keyboard) is put on a key that has no keysym, its small
  // letter plain and its capital with Shift, as a keyboard that has it
  // does; the programs are told of the new map before any key of it comes.
  KeyCode keyOf(KeySym sym) const {
    if (sym == NoSymbol) return 0;
    if (const KeyCode code = XKeysymToKeycode(dpy, sym)) return code;
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(dpy, &first, &last);
    KeySym* map = XGetKeyboardMapping(dpy, KeyCode(first), last - first + 1, &perKey);
    if (!map) return 0;
    KeyCode spare = 0;
    for (int code = last; code >= first && spare == 0; --code) {
      bool empty = true;
      for (int k = 0; k < perKey; ++k) empty = empty && map[(code - first) * perKey + k] == NoSymbol;
      if (empty) spare = KeyCode(code);
    }
    XFree(map);
    if (spare == 0) return 0;
    KeySym cases[2] = {NoSymbol, NoSymbol};
    XConvertCase(sym, &cases[0], &cases[1]);
    XChangeKeyboardMapping(dpy, spare, 2, cases, 1);
    sync();
    // This client's own copy of the map is refreshed as a program's is.
    XMappingEvent changed{};
    changed.type = MappingNotify;
    changed.display = dpy;
    changed.request = MappingKeyboard;
    changed.first_keycode = spare;
    changed.count = 1;
    XRefreshKeyboardMapping(&changed);
    return XKeysymToKeycode(dpy, sym) == spare ? spare : 0;
  }

  // The key that went down for each keysym held: its release is that key's,
  // whatever the keyboard's map says of it by then.
  mutable std::map<KeySym, KeyCode> keysDown;

  void fakeKey(KeySym sym, bool down) const {
    KeyCode code = 0;
    if (const auto held = keysDown.find(sym); !down && held != keysDown.end()) {
      code = held->second;
      keysDown.erase(held);
    } else {
      code = keyOf(sym);
    }
    if (code == 0) return;
    if (down) keysDown[sym] = code;
    catchUpWithMaps();
    XTestFakeKeyEvent(dpy, code, down ? True : False, CurrentTime);
    sync();
    Pause(kStepPause);
  }

  // Whether the keysym sits on its key's shifted level.
  bool needsShift(KeySym sym) const {
    const KeyCode code = keyOf(sym);
    if (code == 0) return false;
    return XkbKeycodeToKeysym(dpy, code, 0, 0) != sym && XkbKeycodeToKeysym(dpy, code, 0, 1) == sym;
  }

  // The screen's image in shared memory, made at the first use; nullptr
  // where the server or the system offers none (the copy is then read
  // through the connection).
  XImage* screenInShm() {
    if (shmScreen || shm.shmid == -1) return shmScreen;
    shm.shmid = -1;
    if (!XShmQueryExtension(dpy)) return nullptr;
    const int screen = DefaultScreen(dpy);
    XImage* image = XShmCreateImage(dpy, DefaultVisual(dpy, screen), unsigned(DefaultDepth(dpy, screen)), ZPixmap,
                                    nullptr, &shm, unsigned(DisplayWidth(dpy, screen)),
                                    unsigned(DisplayHeight(dpy, screen)));
    if (!image) return nullptr;
    const int id = shmget(IPC_PRIVATE, std::size_t(image->bytes_per_line) * std::size_t(image->height), IPC_CREAT | 0600);
    if (id < 0) {
      XDestroyImage(image);
      return nullptr;
    }
    void* at = shmat(id, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
      shmctl(id, IPC_RMID, nullptr);
      XDestroyImage(image);
      return nullptr;
    }
    shm.shmid = id;
    shm.shmaddr = image->data = static_cast<char*>(at);
    shm.readOnly = False;
    const bool attached = XShmAttach(dpy, &shm);
    XSync(dpy, False);
    // Marked for removal once the server holds it too: the segment goes when
    // both let it go, however the test ends.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached) {
      shmdt(at);
      shm.shmid = -1;
      image->data = nullptr;
      XDestroyImage(image);
      return nullptr;
    }
    shmScreen = image;
    return shmScreen;
  }

  // An area of the screen read through shared memory, as an image over the
  // segment that holds until the next read; nullptr where there is no shared
  // memory (or the area is not on the screen).
  XImage* shmArea(int x, int y, int w, int h) {
    if (!screenInShm()) return nullptr;
    const int sw = DisplayWidth(dpy, DefaultScreen(dpy)), sh = DisplayHeight(dpy, DefaultScreen(dpy));
    const int x0 = std::max(0, x), y0 = std::max(0, y), x1 = std::min(sw, x + w), y1 = std::min(sh, y + h);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    if (!shmPart || shmPart->width != x1 - x0 || shmPart->height != y1 - y0) {
      dropShmPart();
      const int screen = DefaultScreen(dpy);
      shmPart = XShmCreateImage(dpy, DefaultVisual(dpy, screen), unsigned(DefaultDepth(dpy, screen)), ZPixmap,
                                shm.shmaddr, &shm, unsigned(x1 - x0), unsigned(y1 - y0));
      if (!shmPart) return nullptr;
    }
    if (!XShmGetImage(dpy, DefaultRootWindow(dpy), shmPart, x0, y0, AllPlanes)) return nullptr;
    return shmPart;
  }

  void dropShmPart() {
    if (!shmPart) return;
    shmPart->data = nullptr;  // the segment's, not the image's
    XDestroyImage(shmPart);
    shmPart = nullptr;
  }

  void releaseShm() {
    dropShmPart();
    if (!shmScreen) return;
    XShmDetach(dpy, &shm);
    XSync(dpy, False);
    shmdt(shm.shmaddr);
    shmScreen->data = nullptr;
    XDestroyImage(shmScreen);
    shmScreen = nullptr;
  }

  // Where the mapped top-level windows stand, together: the only part of
  // the private server's screen that can change (elsewhere the root's
  // background shows).
  QRect mappedArea() const {
    // A window off the screen (a window manager's own 1 x 1 window left of
    // and above it) widens nothing.
    const QRect screen(0, 0, DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy)));
    QRect area;
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n)) return area;
    for (unsigned int i = 0; i < n; ++i) {
      XWindowAttributes a{};
      if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable)
        area |= QRect(a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width) & screen;
    }
    if (children) XFree(children);
    return area;
  }

  // The screen as one look of the settle loop saw it: where the windows
  // stood and the bytes there read through shared memory, or a picture of
  // the whole screen where there is none.
  struct Look {
    QRect area;
    std::vector<char> bytes;
    QImage picture;
  };
  // Looks at the screen again; true when it differs from `look`, which then
  // holds the new look.
  bool lookAgain(Look& look) {
    if (screenInShm()) {
      const QRect area = mappedArea();
      XImage* part = area.isEmpty() ? nullptr : shmArea(area.x(), area.y(), area.width(), area.height());
      const std::size_t n = part ? std::size_t(part->bytes_per_line) * std::size_t(part->height) : 0;
      if (area == look.area && look.bytes.size() == n && (n == 0 || std::memcmp(look.bytes.data(), part->data, n) == 0))
        return false;
      look.area = area;
      look.bytes.assign(part ? part->data : nullptr, part ? part->data + n : nullptr);
      return true;
    }
    QImage now = readScreen(0, 0, DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy)));
    if (now == look.picture) return false;
    look.picture = std::move(now);
    return true;
  }

  // The part of an area that is on the screen, read through shared memory
  // where there is some, else through XGetImage; a null image when none of
  // the area is on the screen.
  QImage readScreen(int x, int y, int w, int h) {
    if (XImage* shared = shmArea(x, y, w, h)) return ToQImage(shared);
    XImage* copy = image(x, y, w, h);
    if (!copy) return {};
    QImage q = ToQImage(copy);
    XDestroyImage(copy);
    return q;
  }

  XImage* image(int x, int y, int w, int h) const {
    const int sw = DisplayWidth(dpy, DefaultScreen(dpy)), sh = DisplayHeight(dpy, DefaultScreen(dpy));
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(sw, x + w), y1 = std::min(sh, y + h);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    return XGetImage(dpy, DefaultRootWindow(dpy), x0, y0, unsigned(x1 - x0), unsigned(y1 - y0), AllPlanes, ZPixmap);
  }
};

Session::Session(WindowManager manager) : Session(BuiltProgramFolder(), manager) {}

Session::Session(const std::filesystem::path& programs, WindowManager manager) : impl_(new Impl) {
  impl_->folder = std::make_unique<TempProgramFolder>();
  for (const char* program : {"JYX", "JyxRes", "JyxEph", "JyxHelp"}) impl_->folder->linkProgram(program, programs);
  if (!PrivateDisplay()) return;
  const char* name = std::getenv("DISPLAY");
  impl_->displayName = name ? name : "";
  XSetErrorHandler(IgnoreXError);
  impl_->dpy = XOpenDisplay(impl_->displayName.c_str());
  if (!impl_->dpy) return;
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(impl_->dpy, &event, &error, &major, &minor)) return;
  // A key held down across a wait (the press before a box closes, the
  // release after) must not repeat, however long a busy machine makes the
  // wait: the private server's autorepeat is off.
  XAutoRepeatOff(impl_->dpy);
  impl_->netWmPid = XInternAtom(impl_->dpy, "_NET_WM_PID", False);
  impl_->netWmName = XInternAtom(impl_->dpy, "_NET_WM_NAME", False);
  impl_->utf8 = XInternAtom(impl_->dpy, "UTF8_STRING", False);
  impl_->server = XDisplayServerProcess(impl_->displayName.c_str());
  if (manager == WindowManager::Openbox) {
    std::string why;
    if (!impl_->managerProcess.startOpenbox(impl_->dpy, impl_->displayName, why)) {
      ADD_FAILURE() << "no window manager: " << why;
      return;
    }
    impl_->manager = manager;
  }
  impl_->watchMaps();
  impl_->display = true;
}

Session::~Session() {
  // A journey that failed leaves the whole screen as it stood, and the
  // windows the server had, for whoever reads the log.
  if (impl_->display && testing::Test::HasFailure()) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string("failed_") + (test ? std::string(test->test_suite_name()) + "_" + test->name() : "session");
    std::replace(name.begin(), name.end(), '/', '_');  // a run of a parameterized test: ".../Openbox"
    const auto dir = ScreenshotFolder();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const auto path = dir / (name + ".png");
    grabScreen().save(QString::fromStdString(path.string()));
    std::printf("failure screenshot: %s\n", path.string().c_str());
    for (const Window& w : windows())
      std::printf("  window %#lx \"%s\" %dx%d+%d+%d%s\n", w.id, w.title.c_str(), w.width, w.height, w.x, w.y,
                  w.mapped ? "" : " (unmapped)");
  }
  if (impl_->pid > 0 && !impl_->reaped) kill(-impl_->pid, SIGKILL);
  // The packs and the help viewer may have left JYX's group: end them by
  // their program's place.
  for (int round = 0; round < 3; ++round) {
    const auto rest = impl_->folderProcesses();
    if (rest.empty()) break;
    for (pid_t p : rest) kill(p, SIGKILL);
    Pause(milliseconds(20));
  }
  if (impl_->pid > 0 && !impl_->reaped) waitpid(impl_->pid, nullptr, 0);
  // The window manager goes once the programs have: the next session on
  // the server finds it bare, the focus following the pointer.
  impl_->managerProcess.stop();
  if (!impl_->errorFile.empty()) std::remove(impl_->errorFile.c_str());
  if (impl_->dpy) {
    // Release whatever a test left pressed.
    if (impl_->display) {
      for (int b = 1; b <= 3; ++b) XTestFakeButtonEvent(impl_->dpy, unsigned(b), False, CurrentTime);
      XSync(impl_->dpy, False);
    }
    if (impl_->layoutChanged) impl_->setLayout("us");
    impl_->releaseShm();
    XCloseDisplay(impl_->dpy);
  }
  if (impl_->maps) XCloseDisplay(impl_->maps);
  delete impl_;
}

bool Session::haveDisplay() const { return impl_->display; }

WindowManager Session::windowManager() const { return impl_->manager; }

const std::filesystem::path& Session::folder() const { return impl_->folder->path(); }
std::filesystem::path Session::file(std::string_view name) const { return impl_->folder->file(name); }
void Session::writeFile(std::string_view name, std::string_view bytes) const { impl_->folder->write(name, bytes); }
std::string Session::readFile(std::string_view name) const {
  if (!fileExists(name)) return {};
  return impl_->folder->read(name);
}
bool Session::fileExists(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(file(name), ec);
}

bool Session::start() { return start("JYX"); }

namespace {
// The programs' environment: the test's with the private server, and the
// real window system, whatever platform the test itself was given. The
// program folder is their home too, so Qt's printer dialog offers to print
// to a file there (print.pdf in the current folder, when that lies in the
// home folder) and no journey types a path through its file box, whose
// completer lists every folder on the way. Settings, caches and data stay
// where the user's home keeps them.
std::vector<std::string> ProgramEnvironment(const std::filesystem::path& folder, const std::string& displayName) {
  std::vector<std::string> env;
  const char* home = std::getenv("HOME");
  const std::string userHome = home && *home ? home : "/root";
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("QT_QPA_PLATFORM=", 0) == 0 ||
        entry.rfind("WAYLAND_DISPLAY=", 0) == 0 || entry.rfind("HOME=", 0) == 0)
      continue;
    env.emplace_back(entry);
  }
  for (auto [name, under] : {std::pair{"XDG_CONFIG_HOME", "/.config"}, std::pair{"XDG_CACHE_HOME", "/.cache"},
                             std::pair{"XDG_DATA_HOME", "/.local/share"}}) {
    if (!std::getenv(name)) env.push_back(std::string(name) + "=" + userHome + under);
  }
  env.push_back("HOME=" + folder.string());
  env.push_back("DISPLAY=" + displayName);
  env.push_back("QT_QPA_PLATFORM=xcb");
  return env;
}

std::vector<char*> EnvironmentPointers(std::vector<std::string>& env) {
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  return envp;
}
}  // namespace

bool Session::start(std::string_view programName) {
  // Once the last JYX has ended (its status reaped), it may start again.
  if (!impl_->display || impl_->alive()) return false;
  std::vector<std::string> env = ProgramEnvironment(folder(), impl_->displayName);
  std::vector<char*> envp = EnvironmentPointers(env);
  const std::string program = file(programName).string();
  const std::string cwd = folder().string();
  const std::string errorFile = impl_->errorFile;
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(126);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    if (!errorFile.empty()) {
      const int fd = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd < 0 || dup2(fd, 2) < 0) _exit(126);
      close(fd);
    }
    if (impl_->beforeProgram) impl_->beforeProgram();
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  setpgid(pid, pid);  // either side may come first
  impl_->pid = pid;
  impl_->lastScan = {};  // the next look through /proc finds it
  impl_->reaped = false;
  return true;
}

std::optional<int> Session::startAgain(std::string_view programName, milliseconds timeout) {
  if (!impl_->display) return std::nullopt;
  std::vector<std::string> env = ProgramEnvironment(folder(), impl_->displayName);
  std::vector<char*> envp = EnvironmentPointers(env);
  const std::string program = file(programName).string();
  const std::string cwd = folder().string();
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(126);
    if (chdir(cwd.c_str()) != 0) _exit(126);
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  const auto end = Clock::now() + timeout;
  int st = 0;
  for (;;) {
    const pid_t r = waitpid(pid, &st, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) return std::nullopt;
    if (Clock::now() >= end) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return std::nullopt;
    }
    Pause(milliseconds(10));
  }
  if (WIFEXITED(st)) return WEXITSTATUS(st);
  return 128 + WTERMSIG(st);
}

int Session::pid() const { return impl_->pid; }

bool Session::running() const { return impl_->alive(); }

std::optional<int> Session::waitForExit(milliseconds timeout) {
  const auto end = Clock::now() + timeout;
  while (impl_->alive()) {
    if (Clock::now() >= end) return std::nullopt;
    Pause(milliseconds(10));
  }
  if (!impl_->reaped) return std::nullopt;
  const int st = impl_->status;
  if (WIFEXITED(st)) return WEXITSTATUS(st);
  return 128 + WTERMSIG(st);
}

bool Session::whileProgramHeld(const std::function<void()>& meanwhile) {
  if (!impl_->alive() || kill(impl_->pid, SIGSTOP) != 0) return false;
  // Stopped once /proc says so: every thread of it then waits.
  const auto stopped = [&] {
    const std::string stat = ReadSmallFile("/proc/" + std::to_string(impl_->pid) + "/stat");
    const size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'T';
  };
  const auto end = Clock::now() + milliseconds(10000);
  while (!stopped() && Clock::now() < end) Pause(milliseconds(1));
  impl_->held = true;
  meanwhile();
  impl_->held = false;
  if (impl_->dpy) XSync(impl_->dpy, False);
  kill(impl_->pid, SIGCONT);
  return true;
}

std::vector<int> Session::processesOf(std::string_view program) const {
  std::vector<int> out;
  for (pid_t p : impl_->folderProcesses()) {
    std::error_code ec;
    std::string name = std::filesystem::read_symlink("/proc/" + std::to_string(p) + "/exe", ec).filename().string();
    const std::string deleted = " (deleted)";
    if (name.size() > deleted.size() && name.compare(name.size() - deleted.size(), deleted.size(), deleted) == 0)
      name.resize(name.size() - deleted.size());
    if (!ec && name == program) out.push_back(p);
  }
  return out;
}

std::vector<Window> Session::windows(int pid) const {
  if (!impl_->display) return {};
  if (pid == 0) pid = impl_->pid;
  std::vector<Window> out;
  for (auto& w : impl_->topLevels())
    if (w.pid == pid) out.push_back(std::move(w));
  return out;
}

std::vector<Window> Session::programWindows() const {
  if (!impl_->display) return {};
  const std::vector<pid_t> programs = impl_->folderProcesses();
  const Atom type = XInternAtom(impl_->dpy, "_NET_WM_WINDOW_TYPE", False);
  const Atom tooltip = XInternAtom(impl_->dpy, "_NET_WM_WINDOW_TYPE_TOOLTIP", False);
  std::vector<Window> out;
  for (auto& w : impl_->topLevels()) {
    if (std::find(programs.begin(), programs.end(), pid_t(w.pid)) == programs.end()) continue;
    Atom actual = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    // A window whose type cannot be read has gone meanwhile (a hint's
    // window is made anew for the next hint).
    if (XGetWindowProperty(impl_->dpy, w.id, type, 0, 8, False, XA_ATOM, &actual, &format, &n, &after, &data) !=
        Success)
      continue;
    if (data) {
      const auto* types = reinterpret_cast<const Atom*>(data);
      for (unsigned long i = 0; actual == XA_ATOM && format == 32 && i < n; ++i) w.hint = w.hint || types[i] == tooltip;
      XFree(data);
    }
    out.push_back(std::move(w));
  }
  return out;
}

std::vector<Window> Session::windowsTitled(std::string_view title) const {
  if (!impl_->display) return {};
  std::vector<Window> out;
  for (auto& w : impl_->topLevels())
    if (w.title == title) out.push_back(std::move(w));
  return out;
}

std::optional<Window> Session::waitForWindow(std::string_view title, milliseconds timeout, int pid) const {
  return waitForWindowWhere([&](const Window& w) { return w.title == title; }, timeout, pid);
}

std::optional<Window> Session::waitForWindowWhere(const std::function<bool(const Window&)>& match,
                                                  milliseconds timeout, int pid) const {
  const auto end = Clock::now() + timeout;
  std::optional<Window> last;
  auto since = Clock::now();
  for (;;) {
    std::optional<Window> now;
    for (auto& w : windows(pid))
      if (match(w)) now = w;  // the topmost that matches
    if (!now) {
      last.reset();
    } else if (!last || last->id != now->id || last->x != now->x || last->y != now->y ||
               last->width != now->width || last->height != now->height) {
      last = now;
      since = Clock::now();
    } else if (Clock::now() - since >= milliseconds(120)) {
      return now;
    }
    if (Clock::now() >= end) return std::nullopt;
    Pause(milliseconds(15));
  }
}

bool Session::waitForWindowGone(std::string_view title, milliseconds timeout, int pid) const {
  const auto end = Clock::now() + timeout;
  for (;;) {
    const auto list = windows(pid);
    if (std::none_of(list.begin(), list.end(), [&](const Window& w) { return w.title == title; })) return true;
    if (Clock::now() >= end) return false;
    Pause(milliseconds(15));
  }
}

bool Session::waitForWindowGone(const Window& w, milliseconds timeout) const {
  return waitUntil([&] { return !refresh(w).value_or(Window{}).mapped; }, timeout);
}

std::vector<unsigned long> Session::mappedIds(int pid) const {
  std::vector<unsigned long> ids;
  for (const Window& w : windows(pid)) ids.push_back(w.id);
  return ids;
}

std::optional<Window> Session::waitForNewWindow(const std::vector<unsigned long>& before,
                                                const std::function<bool(const Window&)>& match,
                                                milliseconds timeout, int pid) const {
  const auto isNew = [&](const Window& w) {
    return std::find(before.begin(), before.end(), w.id) == before.end() && match(w);
  };
  const auto end = Clock::now() + timeout;
  while (Clock::now() < end) {
    const auto found = waitForWindowWhere(isNew, std::chrono::duration_cast<milliseconds>(end - Clock::now()), pid);
    if (!found) return std::nullopt;
    // Still there after it kept its place: the window the action brought.
    const auto now = refresh(*found);
    if (now && now->mapped && isNew(*now)) return now;
  }
  return std::nullopt;
}

std::optional<Window> Session::waitForSettledWindow(const std::function<bool(const Window&)>& match,
                                                    milliseconds timeout, int pid) const {
  const auto end = Clock::now() + timeout;
  while (Clock::now() < end) {
    const auto found = waitForWindowWhere(match, std::chrono::duration_cast<milliseconds>(end - Clock::now()), pid);
    if (!found) return std::nullopt;
    settle();
    const auto now = refresh(*found);
    if (now && now->mapped && match(*now)) return now;
  }
  return std::nullopt;
}

std::optional<Window> Session::waitForNewWindow(const std::vector<unsigned long>& before, int width, int height,
                                                milliseconds timeout, int pid) const {
  return waitForNewWindow(
      before, [&](const Window& w) { return w.width == width && w.height == height; }, timeout, pid);
}

std::optional<Window> Session::refresh(const Window& w) const {
  if (!impl_->display) return std::nullopt;
  // Only a window that still exists as a top-level window.
  if (!impl_->isTopLevel(w.id)) return std::nullopt;
  return impl_->describe(w.id);
}

QRegion Session::region(const Window& w) const {
  if (!impl_->dpy) return {};
  int shaped = 0, clipShaped = 0, x = 0, y = 0, cx = 0, cy = 0;
  unsigned int width = 0, height = 0, cw = 0, ch = 0;
  if (!XShapeQueryExtents(impl_->dpy, w.id, &shaped, &x, &y, &width, &height, &clipShaped, &cx, &cy, &cw, &ch))
    return {};
  if (!shaped) return QRegion(0, 0, w.width, w.height);
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(impl_->dpy, w.id, ShapeBounding, &count, &ordering);
  QRegion region;
  for (int k = 0; k < count; ++k) region += QRect(rects[k].x, rects[k].y, rects[k].width, rects[k].height);
  if (rects) XFree(rects);
  return region;
}

bool Session::Shows(const QRegion& region, const QRect& r) {
  return region.contains(r.topLeft()) && region.contains(r.topRight()) && region.contains(r.bottomLeft()) &&
         region.contains(r.bottomRight()) && region.contains(r.center());
}

void Session::moveTo(int x, int y, int steps) {
  if (!impl_->display) return;
  ::Window root = 0, child = 0;
  int fromX = x, fromY = y, wx = 0, wy = 0;
  unsigned int mask = 0;
  XQueryPointer(impl_->dpy, DefaultRootWindow(impl_->dpy), &root, &child, &fromX, &fromY, &wx, &wy, &mask);
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    const int px = fromX + (x - fromX) * i / steps, py = fromY + (y - fromY) * i / steps;
    XTestFakeMotionEvent(impl_->dpy, -1, px, py, CurrentTime);
    impl_->sync();
    Pause(kStepPause);
  }
}

void Session::moveTo(const Window& w, int x, int y, int steps) { moveTo(w.x + x, w.y + y, steps); }

void Session::press(int button) {
  if (!impl_->display) return;
  XTestFakeButtonEvent(impl_->dpy, unsigned(button), True, CurrentTime);
  impl_->sync();
  Pause(kStepPause);
}

void Session::release(int button) {
  if (!impl_->display) return;
  XTestFakeButtonEvent(impl_->dpy, unsigned(button), False, CurrentTime);
  impl_->sync();
  Pause(kStepPause);
}

void Session::tap(int button) {
  if (!impl_->display) return;
  XTestFakeButtonEvent(impl_->dpy, unsigned(button), True, CurrentTime);
  XTestFakeButtonEvent(impl_->dpy, unsigned(button), False, CurrentTime);
  impl_->sync();
  Pause(kStepPause);
}

void Session::click(const Window& w, int x, int y, int button) {
  moveTo(w, x, y);
  Pause(milliseconds(20));
  press(button);
  Pause(milliseconds(30));
  release(button);
  Pause(milliseconds(20));
}

void Session::drag(const Window& w, int x1, int y1, int x2, int y2, int button, int steps) {
  moveTo(w, x1, y1);
  press(button);
  moveTo(w, x2, y2, steps);
  release(button);
}

void Session::keyDown(std::string_view keysym) {
  if (!impl_->display) return;
  impl_->fakeKey(XStringToKeysym(std::string(keysym).c_str()), true);
}

void Session::keyUp(std::string_view keysym) {
  if (!impl_->display) return;
  impl_->fakeKey(XStringToKeysym(std::string(keysym).c_str()), false);
}

void Session::key(std::string_view keysym) {
  if (!impl_->display) return;
  const KeySym sym = XStringToKeysym(std::string(keysym).c_str());
  const bool shift = impl_->needsShift(sym);
  const KeySym shiftKey = XStringToKeysym("Shift_L");
  if (shift) impl_->fakeKey(shiftKey, true);
  impl_->fakeKey(sym, true);
  impl_->fakeKey(sym, false);
  if (shift) impl_->fakeKey(shiftKey, false);
}

bool Session::keyboardLayout(std::string_view layout) {
  if (!impl_->display) return false;
  if (!impl_->setLayout(layout)) return false;
  impl_->layoutChanged = layout != "us";
  return true;
}

std::string Session::copyBoxText(milliseconds timeout) {
  if (!impl_->dpy) return {};
  ::Display* dpy = impl_->dpy;
  // A box just mapped may not have been given the keyboard yet when a busy
  // machine gives its program little time: the copy waits for the settled
  // screen, or the keys would go to the window behind it.
  settle();
  const Atom clipboard = XInternAtom(dpy, "CLIPBOARD", False);
  const Atom into = XInternAtom(dpy, "JYX_TEST_COPIED", False);
  // Whatever the clipboard held is no answer: only the copy of this box.
  XSetSelectionOwner(dpy, clipboard, None, CurrentTime);
  impl_->sync();
  keyDown("Control_L");
  key("c");
  keyUp("Control_L");
  const ::Window asker = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
  std::string text;
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (text.empty() && std::chrono::steady_clock::now() < end) {
    if (XGetSelectionOwner(dpy, clipboard) == None) {
      Pause(milliseconds(20));
      continue;
    }
    XConvertSelection(dpy, clipboard, impl_->utf8, into, asker, CurrentTime);
    XFlush(dpy);
    // The owner answers with a SelectionNotify to the asking window.
    XEvent e{};
    bool answered = false;
    while (!answered && std::chrono::steady_clock::now() < end) {
      if (XCheckTypedWindowEvent(dpy, asker, SelectionNotify, &e))
        answered = true;
      else
        Pause(milliseconds(10));
    }
    if (answered && e.xselection.property != None) text = Utf8Property(dpy, asker, into, impl_->utf8);
  }
  XDestroyWindow(dpy, asker);
  impl_->sync();
  return text;
}

void Session::closeFromOutside(const Window& w) {
  if (!impl_->dpy) return;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w.id;
  e.xclient.message_type = XInternAtom(impl_->dpy, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(impl_->dpy, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(impl_->dpy, w.id, False, NoEventMask, &e);
  XFlush(impl_->dpy);
}

void Session::lower(const Window& w) {
  if (!impl_->dpy) return;
  // Under a window manager the request reaches the manager, which lowers
  // the window's frame.
  XLowerWindow(impl_->dpy, w.id);
  XFlush(impl_->dpy);
}

void Session::giveFocus(const Window& w) {
  if (!impl_->dpy) return;
  XSetInputFocus(impl_->dpy, w.id, RevertToParent, CurrentTime);
  XSync(impl_->dpy, False);
}

void Session::focusFollowsPointer() {
  if (!impl_->dpy) return;
  XSetInputFocus(impl_->dpy, PointerRoot, RevertToPointerRoot, CurrentTime);
  XSync(impl_->dpy, False);
}

bool Session::hasFocus(const Window& w) const {
  if (!impl_->dpy) return false;
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(impl_->dpy, &focus, &revert);
  return focus == w.id;
}

std::optional<Window> Session::activeWindow() const {
  if (!impl_->dpy) return std::nullopt;
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(impl_->dpy, &focus, &revert);
  if (focus == None || focus == PointerRoot) return std::nullopt;
  const ::Window top = impl_->topLevel(focus);
  if (top == None) return std::nullopt;
  if (impl_->manager != WindowManager::Bare) {
    const Atom active = XInternAtom(impl_->dpy, "_NET_ACTIVE_WINDOW", False);
    Atom actual = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    ::Window named = None;
    if (XGetWindowProperty(impl_->dpy, DefaultRootWindow(impl_->dpy), active, 0, 1, False, XA_WINDOW, &actual,
                           &format, &n, &after, &data) == Success &&
        data) {
      if (actual == XA_WINDOW && format == 32 && n == 1) named = ::Window(*reinterpret_cast<unsigned long*>(data));
      XFree(data);
    }
    if (named != top) return std::nullopt;
  }
  Window w = impl_->describe(top);
  if (!w.mapped) return std::nullopt;
  return w;
}

bool Session::keysGoTo(const std::vector<unsigned long>& windows) const {
  if (!impl_->dpy) return false;
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(impl_->dpy, &focus, &revert);
  ::Window to = None;
  if (focus == PointerRoot) {
    ::Window root = 0, child = 0;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(impl_->dpy, DefaultRootWindow(impl_->dpy), &root, &child, &rx, &ry, &wx, &wy, &mask);
    to = child;
  } else if (focus != None) {
    to = impl_->topLevel(focus);
  }
  return to != None && std::find(windows.begin(), windows.end(), to) != windows.end();
}

Window Session::layWindowOver(const Window& w) {
  Window cover = w;
  cover.pid = 0;
  cover.title.clear();
  cover.netTitle.clear();
  if (!impl_->dpy) return cover;
  cover.id = XCreateSimpleWindow(impl_->dpy, DefaultRootWindow(impl_->dpy), w.x, w.y, unsigned(w.width),
                                 unsigned(w.height), 0, 0, 0x808080);
  // Its place and size its own, with no decorations: a window manager puts
  // it exactly over `w`.
  XSizeHints hints{};
  hints.flags = USPosition | USSize;
  hints.x = w.x;
  hints.y = w.y;
  hints.width = w.width;
  hints.height = w.height;
  XSetWMNormalHints(impl_->dpy, cover.id, &hints);
  const Atom motif = XInternAtom(impl_->dpy, "_MOTIF_WM_HINTS", False);
  const long noDecorations[5] = {2, 0, 0, 0, 0};  // flags: decorations; decorations: none
  XChangeProperty(impl_->dpy, cover.id, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(noDecorations), 5);
  XMapRaised(impl_->dpy, cover.id);
  XSync(impl_->dpy, False);
  cover.mapped = true;
  return cover;
}

bool Session::isAbove(const Window& a, const Window& b) const {
  if (!impl_->dpy) return false;
  const auto all = impl_->topLevels();  // bottom first
  const auto at = [&](unsigned long id) {
    return std::find_if(all.begin(), all.end(), [&](const Window& w) { return w.id == id; });
  };
  const auto ia = at(a.id), ib = at(b.id);
  return ia != all.end() && ib != all.end() && ia > ib;
}

void Session::typeText(std::string_view text) {
  if (!impl_->display) return;
  const KeySym shiftKey = XStringToKeysym("Shift_L");
  for (const char c : text) {
    // Printable ASCII keysyms, and those of the Windows-1252 letters from
    // 0xA0 on (É, ø, ß: Latin-1), are the characters' own codes.
    const unsigned char b = static_cast<unsigned char>(c);
    KeySym sym = NoSymbol;
    if (c == '\n') sym = XStringToKeysym("Return");
    else if (c == '\t') sym = XStringToKeysym("Tab");
    else if ((b >= 0x20 && b < 0x7f) || b >= 0xA0) sym = KeySym(b);
    if (sym == NoSymbol) continue;
    const bool shift = impl_->needsShift(sym);
    if (shift) impl_->fakeKey(shiftKey, true);
    impl_->fakeKey(sym, true);
    impl_->fakeKey(sym, false);
    if (shift) impl_->fakeKey(shiftKey, false);
  }
}

bool Session::waitUntil(const std::function<bool()>& done, milliseconds timeout) const {
  const auto end = Clock::now() + timeout;
  for (;;) {
    if (done()) return true;
    if (Clock::now() >= end) return false;
    Pause(milliseconds(20));
  }
}

bool Session::settle(milliseconds quiet, milliseconds limit) const {
  if (!impl_->display) return false;
  // Settled: the screen unchanged and the programs idle for `quiet`. A
  // program that computes a month keeps the screen still while it works, so
  // the screen alone would call it settled too early. Idle: no thread ready
  // to run at the look, and less than a third of a processor's time since
  // the last look (a blinking caret or a dialog's timers use far less; a
  // computation uses a whole one). On a machine busier than it has
  // processors a computing program gets only a share of one, but it stays
  // ready to run throughout: ready at two looks running is busy (a timer's
  // wake-up is over long before the next look). The X server counts as
  // ready likewise: a program that has drawn waits no more, but what it
  // drew shows only once the server has had its turn. The processor time
  // counted is the time asked for: used, or waited for on a busy machine,
  // where looks come far apart and a program ready at one of them may be
  // asleep at the next, waiting for the server or for a pack.
  // A pack's run is busy while it lives: the calendar sleeps until the pack
  // has ended and only then reads or clears its answer, so the screen and
  // the calendar stay still however slowly the pack (or a script in its
  // place, whose own processes wait on the commands it runs) gets along. A
  // run is seen through the calendar's children at every look, also one that
  // starts and ends between two looks through /proc.
  const auto end = Clock::now() + limit;
  Impl::Look look;
  impl_->lookAgain(look);
  double asked = impl_->demandMs(impl_->folderProcesses());
  auto last = Clock::now();
  auto since = last;
  bool wasReady = false;
  for (;;) {
    Pause(milliseconds(25));
    const bool changed = impl_->lookAgain(look);
    const std::vector<pid_t> programs = impl_->folderProcesses();
    const double nowAsked = impl_->demandMs(programs);
    const auto at = Clock::now();
    const double askedMs = nowAsked - asked;
    const double elapsedMs = double(std::chrono::duration_cast<milliseconds>(at - last).count());
    std::vector<pid_t> drawing = programs;
    if (impl_->server > 0) drawing.push_back(impl_->server);
    // A window manager that has yet to frame, place or map a window keeps
    // the screen from its last state as surely.
    if (impl_->managerProcess.pid() > 0) drawing.push_back(impl_->managerProcess.pid());
    const bool ready = impl_->runnable(drawing);
    const bool busy = askedMs > elapsedMs / 3 + 10 || (ready && wasReady) || impl_->packRunning(programs) ||
                      impl_->childAtWork(programs);
    wasReady = ready;
    if (changed || busy) {
      since = at;
    } else if (at - since >= quiet) {
      // The looks between two scans of /proc see only the processes the
      // last scan found: a pack started since then would be missed, and
      // its run is still, so the last look before settling scans afresh.
      impl_->lastScan = {};
      const std::vector<pid_t> now = impl_->folderProcesses();
      if (!impl_->packRunning(now) && !impl_->childAtWork(now)) return true;
      since = at;
    }
    asked = nowAsked;
    last = at;
    if (at >= end) return false;
  }
}

Rgb Session::pixel(int x, int y) const {
  if (!impl_->display) return {};
  XImage* image = impl_->image(x, y, 1, 1);
  if (!image) return {};
  const QImage q = ToQImage(image);
  XDestroyImage(image);
  return PixelOf(q, 0, 0);
}

Rgb Session::pixel(const Window& w, int x, int y) const { return pixel(w.x + x, w.y + y); }

QImage Session::grab(const Window& w) const {
  if (!impl_->display) return {};
  // The parts off the screen stay black.
  QImage out(w.width, w.height, QImage::Format_RGB32);
  out.fill(Qt::black);
  const QImage part = impl_->readScreen(w.x, w.y, w.width, w.height);
  if (part.isNull()) return out;
  const int ox = std::max(0, -w.x), oy = std::max(0, -w.y);
  for (int y = 0; y < part.height(); ++y)
    std::memcpy(out.scanLine(y + oy) + ox * 4, part.constScanLine(y), std::size_t(part.width()) * 4);
  return out;
}

QImage Session::grabScreen() const {
  if (!impl_->display) return {};
  const int width = DisplayWidth(impl_->dpy, DefaultScreen(impl_->dpy));
  const int height = DisplayHeight(impl_->dpy, DefaultScreen(impl_->dpy));
  return impl_->readScreen(0, 0, width, height);
}

QImage Session::screenshot(const Window& w, std::string_view name) const {
  const QImage shot = grab(w);
  const auto dir = ScreenshotFolder();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const auto path = dir / (std::string(name) + ".png");
  shot.save(QString::fromStdString(path.string()));
  std::printf("screenshot: %s\n", path.string().c_str());
  return shot;
}

void Session::keepErrorOutput() {
  if (!impl_->errorFile.empty()) return;
  char name[] = "/tmp/jyx-stderr-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) return;
  close(fd);
  impl_->errorFile = name;
}

void Session::beforeProgramRuns(std::function<void()> inChild) { impl_->beforeProgram = std::move(inChild); }

std::string Session::errorOutput() const {
  return impl_->errorFile.empty() ? std::string() : ReadSmallFile(impl_->errorFile);
}

struct RootListener::Impl {
  ::Display* dpy = nullptr;
  std::vector<RootEvent> events;
};

RootListener::RootListener(const Session& session) : impl_(new Impl) {
  if (!session.haveDisplay()) return;
  impl_->dpy = XOpenDisplay(std::getenv("DISPLAY"));
  if (!impl_->dpy) return;
  XSelectInput(impl_->dpy, DefaultRootWindow(impl_->dpy), SubstructureNotifyMask);
  XSync(impl_->dpy, False);
}

RootListener::~RootListener() {
  if (impl_->dpy) XCloseDisplay(impl_->dpy);
  delete impl_;
}

std::vector<RootEvent> RootListener::events() {
  if (!impl_->dpy) return {};
  XSync(impl_->dpy, False);
  while (XPending(impl_->dpy) > 0) {
    XEvent e;
    XNextEvent(impl_->dpy, &e);
    RootEvent r;
    if (e.type == ClientMessage) {
      r.kind = RootEvent::Request;
      if (char* name = XGetAtomName(impl_->dpy, e.xclient.message_type)) {
        r.request = name;
        XFree(name);
      }
      r.data0 = e.xclient.data.l[0];
    } else if (e.type == MapNotify) {
      r.kind = RootEvent::Mapped;
      // A window manager's frame: the window it holds, which it manages.
      r.window = ClientIn(impl_->dpy, e.xmap.window);
      r.unmanaged = r.window == e.xmap.window && e.xmap.override_redirect;
    } else {
      continue;
    }
    impl_->events.push_back(std::move(r));
  }
  return impl_->events;
}

Rgb PixelOf(const QImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return {};
  const QRgb p = image.pixel(x, y);
  return {qRed(p), qGreen(p), qBlue(p)};
}

}  // namespace testsupport::onscreen
