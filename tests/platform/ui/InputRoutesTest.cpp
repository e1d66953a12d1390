// Where each button and wheel event goes (InputRoutes.h), without a window
// system: one table of {a window of controls, what their handlers do, a
// sequence of the user's input} -> the handler calls each control receives.
//
// The scene is a window of rectangles; the toolkit's own delivery (what Qt
// does with what the rules leave it) is played by the fake as Qt plays it: a
// press holds the control under the pointer until the release, the second
// press of a double click goes on as the double click, an event for a
// disabled control goes to its first enabled container, a key goes to the
// control with the keyboard focus, a click gives the focus to a control
// that takes it, and a disable takes the focus from the control it
// disables. A handler may let events run (a build: the next input comes
// while it works), or wait while the input is held (a balloon's note), and
// change the controls meanwhile. The elements of a control array are the
// platform's own (ControlArray), whose bindings say what a press does.
#include <gtest/gtest.h>

#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ControlArray.h"
#include "platform/ui/InputRoutes.h"
#include "platform/ui/PictureBox.h"

using namespace platform;

namespace {

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// A control of a fake window; handle = place in the list + 1; the first two
// are the windows' own surfaces.
struct FakeControl {
  std::string name;
  Rect rect;  // window pixels
  RouteControl container = 0;
  RouteWindow window = 1;  // Fake::kWindow
  bool enabled = true, shown = true;
  bool balloon = false, ownPart = false;
  bool takesPress = true;
  bool doubleClicks = false;  // has a DblClick handler
  bool readsKeys = false;     // has a key handler (a background, a text box)
  // An element of a control array: its handlers, as the window's code
  // bound them, say whether it takes a press, a double click and keys.
  const platform::ControlEvents* events = nullptr;
  bool TakesPress() const { return events ? events->TakesPresses() : takesPress; }
  bool DoubleClicks() const { return events ? events->Handles(platform::ControlEvents::Handler::DblClick) : doubleClicks; }
  bool ReadsKeys() const { return events ? events->ReadsKeys() : readsKeys; }
};

class Fake;
using Reaction = std::function<void(Fake&)>;

class Fake : public InputRoutes::Scene, public InputRoutes::Hands {
 public:
  // The program's two windows; where else the window system's keyboard
  // focus may be: the screen's own (it went back there with a window
  // hidden), or another program's window.
  static constexpr RouteWindow kWindow = 1, kOtherWindow = 2, kScreen = 0, kAnotherProgram = 3;

  Fake() {
    add("Window", {0, 0, 400, 300}, 0).takesPress = false;
    add("Other", {0, 0, 400, 300}, 0).takesPress = false;
    control("Other").window = kOtherWindow;
    // The window system made the program's window active as it started.
    routes.Activated(kWindow);
  }

  FakeControl& add(const std::string& name, Rect r, RouteControl container = 1) {
    const RouteWindow window = container ? controls_[container - 1].window : kWindow;
    controls_.push_back({name, r, container, window});
    return controls_.back();
  }
  RouteControl handle(const std::string& name) const {
    for (size_t i = 0; i < controls_.size(); ++i)
      if (controls_[i].name == name) return i + 1;
    ADD_FAILURE() << "no control " << name;
    return 0;
  }
  FakeControl& control(const std::string& name) { return controls_[handle(name) - 1]; }
  void moveBy(const std::string& name, int dx, int dy) {
    const RouteControl h = handle(name);
    for (size_t i = 0; i < controls_.size(); ++i)
      if (i + 1 == h || Inside(i + 1, h)) controls_[i].rect.x += dx, controls_[i].rect.y += dy;
  }

  // What the handlers of a control do, by call ("Down", "Up", "Move+").
  std::map<std::string, Reaction> reactions;
  // The calls the controls received, "Name Call" in order; the windows the
  // program asked the window system to make active ("activate Other"); the
  // keys another program got.
  std::vector<std::string> calls;

  bool windowStands = true, otherStands = true;
  // The window system makes every window the program shows active (as some
  // window managers do); it makes a window the program asks for active
  // only before the next input comes, not at once.
  bool activatesShownWindows = false;
  bool activatesLate = false;
  // Where the window system's keyboard focus is (a window of the program,
  // the screen's own or another program's window), and the control each
  // window names as its key control (none: a side window).
  RouteWindow systemFocus = kWindow;
  std::map<RouteWindow, RouteControl> keyControls;
  // A window manager runs: the keys of a window hidden while it has them go
  // to a window of the manager's own (lost to the program), not to the
  // screen, unless the program holds them in a window of its own.
  bool windowManager = false;
  int holds = 0;  // the times the program held the keys in its own window

  // --- the user's input --------------------------------------------------
  void move(double x, double y) { input(RouteInput::Move, x, y, 0); }
  void press(double x, double y, int button = kRouteLeft) {
    held_ |= button;
    input(RouteInput::Press, x, y, button);
  }
  // The second press of a double click: the press, and the double click
  // the platform makes of it, one after the other.
  void pressAgain(double x, double y, int button = kRouteLeft) {
    held_ |= button;
    input(RouteInput::Press, x, y, button, true);
    input(RouteInput::DoubleClick, x, y, button);
  }
  void release(double x, double y, int button = kRouteLeft) {
    held_ &= ~button;
    input(RouteInput::Release, x, y, button);
  }
  void wheel(double x, double y) { input(RouteInput::Wheel, x, y, 0); }
  // A key pressed and released, to where the window system's focus is when
  // it comes (or to the window keysTo names).
  void key(const std::string& name) {
    input(RouteInput::Key, 0, 0, 0);
    pending_.back().window = keysTo_;
    pending_.back().native = std::make_shared<std::string>(name);
  }
  // The pointer onto (x, y), then a click there.
  void click(double x, double y, int button = kRouteLeft) {
    move(x, y);
    press(x, y, button);
    release(x, y, button);
  }
  // The pointer onto (x, y), a left press there, a move on to (toX, toY)
  // and the release.
  void drag(double x, double y, double toX, double toY) {
    move(x, y);
    press(x, y);
    move(toX, toY);
    release(toX, toY);
  }
  // The same with a double click.
  void doubleClick(double x, double y, int button = kRouteLeft) {
    click(x, y, button);
    pressAgain(x, y, button);
    release(x, y, button);
  }
  // The pointer's input from now on comes in window `w`.
  void in(RouteWindow w) { window_ = w; }
  // The window system sends the keys from now on to window `w` (one it has
  // not learnt is hidden).
  void keysTo(RouteWindow w) { keysTo_ = w; }
  // The program's own work between the user's input (a timer's), in turn
  // with it: it changes the scene and tells the rules as the platform does.
  void later(Reaction work) {
    input(RouteInput::Other, 0, 0, 0);
    pending_.back().native = std::make_shared<Reaction>(std::move(work));
  }
  void show(const std::string& name, bool shown = true) {
    control(name).shown = shown;
    routes.Changed();
  }
  // The window system takes the pointer from the window: out of it, or
  // (`stays`) leaving and entering it again at once, as it answers a change
  // of the window's shape under the pointer.
  void leave(bool stays) {
    later([stays](Fake& f) {
      f.pointerIn_ = stays;
      f.routes.PointerLeft(kWindow);
    });
  }

  // --- the focus and the windows -------------------------------------------
  void focusOn(const std::string& name) { moveFocus(WindowHolding(handle(name)), handle(name)); }
  // The program's code gives the control the focus (SetFocus).
  void setFocus(const std::string& name) { routes.FocusAsked(handle(name)); }
  // A control (with all it holds) disabled or hidden, or enabled again: a
  // disable or hide takes the focus from a control inside, as the toolkit
  // does.
  void disable(const std::string& name) {
    control(name).enabled = false;
    dropFocusTakenAway();
  }
  void enable(const std::string& name) { control(name).enabled = true; }
  void hide(const std::string& name) {
    control(name).shown = false;
    dropFocusTakenAway();
  }
  // The program hides or shows one of its windows. The window system's
  // focus goes back to the screen from a window hidden with it.
  // (`showsAgain`: hidden while the program lays it out anew.)
  void hideWindow(RouteWindow w, bool showsAgain = false) {
    if (showsAgain) routes.HidingToShowAgain(w);
    (w == kWindow ? windowStands : otherStands) = false;
    routes.Hidden(w);
    const RouteWindow heldFrom = std::exchange(heldFrom_, 0);
    if (systemFocus != w && !(systemFocus == kKeeper && heldFrom == w)) return;
    if (systemFocus == w) systemFocus = windowManager ? kManagersOwn : kScreen;
    routes.FocusMoved(focus_[w], 0);
    routes.Activated(0);
  }
  void showWindow(RouteWindow w) {
    (w == kWindow ? windowStands : otherStands) = true;
    routes.Shown(w);
    if (activatesShownWindows) makeActive(w);
  }
  // The user makes another program active.
  void leaveForAnotherProgram() { makeActive(kAnotherProgram); }

  // Runs the user's input in order, each event with the program idle
  // after it, as the event loop does.
  void run() {
    idle();
    while (!pending_.empty()) {
      deliver(take());
      idle();
    }
  }

  // A modal box of the other window, opened by a handler: its own loop runs
  // the user's input, as the event loop does, until the box is answered (a
  // Return to it closes it) or no input is left; the calls then say which.
  bool modal = false;
  void modalBox() {
    modal = true;
    while (modal && !pending_.empty()) {
      deliver(take());
      idle();
    }
    calls.push_back(modal ? "the box stands unanswered" : "the box answered");
    modal = false;
  }

  // --- what handlers do ---------------------------------------------------
  // Lets the next `n` events of the user run now (a build's passes over
  // the events).
  void letEventsRun(int n) {
    for (int i = 0; i < n && !pending_.empty(); ++i) deliver(take());
  }
  // The same while the input is held (a note's wait).
  void holdWhileEventsCome(int n) {
    routes.Hold();
    letEventsRun(n);
    routes.Unhold();
  }

  InputRoutes routes{*this, *this};
  // What a row's scene needs to live as long as it (an array's elements).
  std::vector<std::shared_ptr<void>> owned;

  // --- Scene --------------------------------------------------------------
  RouteControl At(RouteWindow window, double x, double y, RouteControl without) const override {
    if (window != kWindow && window != kOtherWindow) return 0;
    // The last added of the controls there is on top, but a balloon stands
    // over every other.
    RouteControl at = window;  // the window's surface
    for (bool deeper = true; deeper;) {
      deeper = false;
      RouteControl top = 0;
      for (size_t i = controls_.size(); i-- > 0;) {
        const FakeControl& c = controls_[i];
        if (c.container != at || !c.shown || i + 1 == without || !c.rect.contains(x, y)) continue;
        if (!top || (c.balloon && !controls_[top - 1].balloon)) top = i + 1;
      }
      if (top) at = top, deeper = true;
    }
    return at;
  }
  RouteControl Container(RouteControl c) const override { return c ? controls_[c - 1].container : 0; }
  bool Exists(RouteControl c) const override { return c > 0 && c <= controls_.size(); }
  bool Enabled(RouteControl c) const override {
    for (; c; c = Container(c))
      if (!controls_[c - 1].enabled) return false;
    return true;
  }
  bool TakesPress(RouteControl c) const override { return controls_[c - 1].TakesPress(); }
  bool IsBalloon(RouteControl c) const override { return controls_[c - 1].balloon; }
  bool IsBalloonsOwnPart(RouteControl c) const override { return controls_[c - 1].ownPart; }
  bool ToolkitsOwn(RouteWindow) const override { return false; }
  bool Stands(RouteWindow w) const override {
    return w == kWindow ? windowStands : w == kOtherWindow ? otherStands : false;
  }
  bool Blocked(RouteWindow w) const override { return modal && w == kWindow; }
  bool ModalBoxUp() const override { return modal; }
  bool Dragging() const override { return false; }
  RouteControl FocusBeside(RouteControl c) const override { return focusIn(WindowHolding(c)); }
  RouteWindow KeyboardWindow() const override { return ActiveWindow(); }
  RouteWindow ActiveWindow() const override {
    return systemFocus == kWindow || systemFocus == kOtherWindow ? systemFocus : 0;
  }
  RouteWindow WindowHolding(RouteControl c) const override { return c ? controls_[c - 1].window : 0; }
  bool Visible(RouteControl c) const override {
    const RouteWindow w = WindowHolding(c);
    for (; c; c = Container(c))
      if (!controls_[c - 1].shown) return false;
    return Stands(w);
  }
  bool ReadsKeys(RouteControl c) const override { return controls_[c - 1].ReadsKeys(); }
  RouteControl KeyControl(RouteWindow w) const override {
    const auto it = keyControls.find(w);
    return it == keyControls.end() ? 0 : it->second;
  }
  RoutePointer Pointer() const override { return pointerIn_ ? pointer_ : RoutePointer{}; }

  // --- Hands --------------------------------------------------------------
  void Send(RouteControl c, const RouteInput& in) override {
    switch (in.kind) {
      case RouteInput::Press:
        return call(c, "Down");
      case RouteInput::DoubleClick:
        return call(c, controls_[c - 1].DoubleClicks() ? "DblClick" : "Down");
      case RouteInput::Release:
        return call(c, "Up");
      case RouteInput::Move:
        return call(c, in.buttons ? "Move+" : "Move");
      case RouteInput::Wheel:
        return call(c, "Wheel");
      case RouteInput::Key:
      case RouteInput::Other:
        return;
    }
  }
  void Hover(RouteControl c, const RouteInput&) override { call(c, "Move"); }
  // (Recorded when the focus moves.)
  void GiveFocus(RouteControl c) override {
    const RouteWindow w = WindowHolding(c);
    if (focusIn(w) == c) return;
    call(c, "Focus");
    moveFocus(w, c);
  }
  void MoveAt(const RoutePointer& at) override {
    RouteInput in;
    in.kind = RouteInput::Move;
    in.window = at.window;
    in.x = at.x;
    in.y = at.y;
    deliver(in);
  }
  void Replay(const RouteInput& in) override {
    routes.Begin();
    toolkit(in);
    routes.End();
  }
  // The window system at once: the window's focus control has the keys.
  void Activate(RouteWindow w) override {
    calls.push_back("activate " + controls_[w - 1].name);
    if (activatesLate)
      activating_ = w;
    else
      makeActive(w);
  }
  void CatchScreenKeys(bool on) override { catchingScreenKeys_ = on; }
  void HoldKeys() override {
    ++holds;
    if (systemFocus != kKeeper) heldFrom_ = systemFocus;
    systemFocus = kKeeper;
  }

 private:
  static constexpr RouteWindow kToTheFocus = 99;
  // The window of the program's own that holds the keys, and one of a
  // window manager's.
  static constexpr RouteWindow kKeeper = 97, kManagersOwn = 98;
  RouteWindow heldFrom_ = 0;

  bool Inside(RouteControl c, RouteControl container) const {
    for (RouteControl k = Container(c); k; k = Container(k))
      if (k == container) return true;
    return false;
  }

  void input(RouteInput::Kind kind, double x, double y, int button, bool makesDoubleClick = false) {
    RouteInput in;
    in.kind = kind;
    in.window = window_;
    in.x = x;
    in.y = y;
    in.button = button;
    in.buttons = held_;
    in.makesDoubleClick = makesDoubleClick;
    pending_.push_back(in);
  }
  void makeActive(RouteWindow w) {
    const RouteControl from = ActiveWindow() ? focusIn(ActiveWindow()) : 0;
    systemFocus = w;
    if (from != focusIn(w)) routes.FocusMoved(from, focusIn(w));
    routes.Activated(ActiveWindow());
  }
  RouteControl focusIn(RouteWindow w) const {
    const auto it = focus_.find(w);
    return it == focus_.end() ? 0 : it->second;
  }
  // The focus control of a window; the toolkit tells the rules of a move in
  // the active window.
  void moveFocus(RouteWindow window, RouteControl to) {
    const RouteControl from = focusIn(window);
    if (from == to) return;
    focus_[window] = to;
    if (window == ActiveWindow()) routes.FocusMoved(from, to);
  }
  void dropFocusTakenAway() {
    for (const auto& [window, c] : focus_)
      if (c && (!Enabled(c) || !Visible(c))) moveFocus(window, 0);
  }
  RouteInput take() {
    RouteInput in = pending_.front();
    pending_.pop_front();
    return in;
  }
  // The program waits for input: what the rules left for then.
  void idle() {
    for (;;) {
      if (routes.Idle())
        routes.Answer();
      else if (routes.HoverWaits())
        routes.Settle();
      else
        return;
    }
  }
  // As the application's notify: the rules first, then the toolkit. A key
  // goes where the window system's focus is as it is typed (another
  // program's; the screen's own, which the program hears only while it
  // catches the screen's keys), then to the window the rules say.
  void deliver(RouteInput in) {
    if (in.kind == RouteInput::Other && in.native) return (*static_cast<Reaction*>(in.native.get()))(*this);
    if (activating_) makeActive(std::exchange(activating_, 0));
    if (in.kind == RouteInput::Key) {
      if (in.window == kToTheFocus) in.window = systemFocus;
      if (in.window == kAnotherProgram) {
        calls.push_back("another program Key " + *static_cast<const std::string*>(in.native.get()));
        return;
      }
      if (in.window == kManagersOwn || (in.window == kScreen && !catchingScreenKeys_)) return;
      if (in.window == kKeeper) in.window = kScreen;  // the program's own: it hears them
      if (!(in.window = routes.KeyWindow(in))) return;
    }
    if (in.kind != RouteInput::Key && in.kind != RouteInput::Other) {
      pointer_ = {in.window, in.x, in.y, in.buttons};
      pointerIn_ = in.window == kWindow;
    }
    routes.Begin();
    if (!routes.Take(in)) toolkit(in);
    routes.End();
  }

  // The toolkit's own delivery, as Qt's window makes it. (A click's focus is
  // the rules': the program's controls take none from the toolkit.)
  void toolkit(const RouteInput& in) {
    const std::string keyName = in.kind == RouteInput::Key ? *static_cast<const std::string*>(in.native.get()) : "";
    // A key for a window that no longer stands is lost with it.
    if (in.kind == RouteInput::Key && !Stands(in.window)) return;
    if (modal) {
      // Only the box takes input; a Return answers it.
      if (in.kind == RouteInput::Key && in.window == kOtherWindow) {
        call(handle("Box"), "Key " + keyName);
        if (keyName == "Return") modal = false;
      }
      return;
    }
    if (in.kind == RouteInput::Key) {
      if (const RouteControl c = focusIn(in.window)) call(c, "Key " + keyName);
      return;
    }
    if (!Stands(in.window)) return;
    const RouteControl under = At(in.window, in.x, in.y, 0);
    switch (in.kind) {
      case RouteInput::Press:
        if (in.buttons == in.button) buttonDown_ = under;
        if (!in.makesDoubleClick) call(enabledFrom(buttonDown_), "Down");
        return;
      case RouteInput::DoubleClick: {
        const RouteControl to = enabledFrom(buttonDown_ ? buttonDown_ : under);
        return call(to, to && controls_[to - 1].DoubleClicks() ? "DblClick" : "Down");
      }
      case RouteInput::Move:
        if (in.buttons == 0) return call(enabledFrom(under), "Move");
        if (buttonDown_) call(enabledFrom(buttonDown_), "Move+");
        return;
      case RouteInput::Release:
        if (buttonDown_) call(enabledFrom(buttonDown_), "Up");
        if (in.buttons == 0) buttonDown_ = 0;
        return;
      case RouteInput::Wheel:
        return call(enabledFrom(under), "Wheel");
      case RouteInput::Key:
      case RouteInput::Other:
        return;
    }
  }
  RouteControl enabledFrom(RouteControl c) const {
    while (c && !Enabled(c)) c = Container(c);
    return c;
  }

  void call(RouteControl c, const std::string& what) {
    if (!c) return;
    const std::string name = controls_[c - 1].name;
    calls.push_back(name + " " + what);
    const auto r = reactions.find(name + " " + what);
    if (r != reactions.end()) r->second(*this);
  }

  std::vector<FakeControl> controls_;
  std::deque<RouteInput> pending_;
  RouteWindow window_ = kWindow;
  RouteWindow keysTo_ = kToTheFocus;
  int held_ = 0;
  RouteControl buttonDown_ = 0;
  std::map<RouteWindow, RouteControl> focus_;
  bool catchingScreenKeys_ = false;
  RouteWindow activating_ = 0;
  // Where the pointer is, as the window system last told it.
  RoutePointer pointer_;
  bool pointerIn_ = false;
};

// The window of the table: a canvas over the window whose moves with the
// left button held drag the window, a heading strip, a step arrow, two
// toggles one above the other, a long-term box, a grey panel that does
// nothing with a press, and a tip balloon (hidden until a row shows it)
// with its check box.
void Window(Fake& f) {
  f.add("Canvas", {0, 0, 400, 300});
  const RouteControl canvas = f.handle("Canvas");
  f.add("Heading", {0, 0, 400, 40}, canvas);
  f.add("Person", {100, 10, 100, 20}, f.handle("Heading"));
  f.add("Arrow", {20, 100, 20, 20}, canvas);
  f.add("Toggle1", {100, 100, 98, 27}, canvas);
  f.add("Toggle2", {100, 127, 98, 27}, canvas);
  f.add("LongTerm", {20, 200, 200, 40}, canvas);
  f.add("Panel", {250, 100, 100, 100}, canvas).takesPress = false;
  f.add("Names", {250, 250, 100, 20}, canvas).readsKeys = true;
  f.add("Box", {0, 0, 0, 0}, f.handle("Other")).shown = false;  // a modal box's, in the other window
  FakeControl& tip = f.add("Tip", {0, 0, 150, 40}, canvas);
  tip.balloon = true;
  tip.shown = false;
  tip.takesPress = false;
  f.add("Check", {0, 0, 13, 13}, f.handle("Tip")).ownPart = true;
  f.reactions["Canvas Move+"] = [](Fake& f) { f.calls.push_back("the window drags"); };
}

// The balloon shown at (x, y), its check box at (cx, cy) inside it.
void ShowTip(Fake& f, int x, int y, int cx, int cy) {
  FakeControl& tip = f.control("Tip");
  f.moveBy("Tip", x - tip.rect.x, y - tip.rect.y);
  FakeControl& check = f.control("Check");
  check.rect.x = x + cx;
  check.rect.y = y + cy;
  tip.shown = true;
}

// A handler that builds: the window's controls disabled while the next `n`
// events of the user run, then enabled again.
Reaction Build(int n) {
  return [n](Fake& f) {
    f.disable("Canvas");
    f.letEventsRun(n);
    f.enable("Canvas");
  };
}

// The elements of a control array of the window's code, placed over the
// window: a row of two at (x, y), 40 by 20 each, whose handlers `bind` sets.
struct Array {
  QWidget parent;
  platform::ControlArray<platform::PictureBox> elements;
  Array(Fake& f, int x, int y, const std::function<void(platform::ControlArray<platform::PictureBox>&)>& bind) {
    bind(elements);
    for (int i = 1; i <= 2; ++i) {
      elements.Load(i, &parent);
      f.add("Element" + std::to_string(i), {x + 40 * (i - 1), y, 40, 20}, f.handle("Canvas")).events = &elements(i);
    }
  }
};

// A list standing over both toggles (a year list dropped over a grid),
// shown or not.
void List(Fake& f, bool shown) { f.add("List", {90, 95, 120, 70}, f.handle("Canvas")).shown = shown; }
// The list shown, closed by its handler of `call` ("Down", "Up").
void ListClosedBy(Fake& f, const std::string& call) {
  List(f, true);
  f.reactions["List " + call] = [](Fake& f) { f.show("List", false); };
}

struct Row {
  const char* name;
  std::function<void(Fake&)> setUp;  // the scene and the handlers
  std::function<void(Fake&)> input;  // the user's input
  std::vector<std::string> calls;
};

const Row kRows[] = {
    // A double click on a balloon's check box: the first release ticks the
    // tip and, after a wait that holds the input, shows the note, whose
    // check box stands 20 pixels further right; the second press and
    // release came during that wait, on the check box. (db53d3c: answered
    // after the note was drawn, where its body stood over the long-term
    // box, which took them as a press of its own.) The note's balloon, now
    // under the pointer, gets its move.
    {"double click on a check box during the note's wait",
     [](Fake& f) {
       ShowTip(f, 10, 190, 120, 10);
       f.reactions["Check Up"] = [](Fake& f) {
         if (f.control("Check").rect.x != 130) return;  // the note has come
         f.holdWhileEventsCome(4);
         f.control("Check").rect.x += 20;
       };
     },
     [](Fake& f) {
       f.doubleClick(135, 205);
     },
     {"Check Move", "Check Down", "Check Up", "Check Down", "Check Up", "Tip Move"}},

    // A double click on a step arrow whose press builds a month with the
    // window's controls disabled, the rest of the double click coming
    // during the build: one step a press. (db53d3c: the kept second press
    // was sent again as a plain press and the double click followed it: a
    // third step.)
    {"double click on a step arrow during the build it starts",
     [](Fake& f) {
       f.reactions["Arrow Down"] = Build(4);
     },
     [](Fake& f) {
       f.doubleClick(30, 110);
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Arrow Down", "Arrow Up"}},

    // The same double click, the build quick enough to be over before the
    // second press: the platform's double click as it comes.
    {"double click on a step arrow after a quick build",
     [](Fake& f) {
       f.reactions["Arrow Down"] = [](Fake& f) {
         f.control("Canvas").enabled = false;
         f.control("Canvas").enabled = true;
       };
     },
     [](Fake& f) {
       f.doubleClick(30, 110);
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Arrow Down", "Arrow Up"}},

    // A control with a DblClick handler gets it for the second press, kept
    // or not.
    {"double click kept through a build on a control that handles it",
     [](Fake& f) {
       f.control("Arrow").doubleClicks = true;
       f.reactions["Arrow Down"] = Build(4);
     },
     [](Fake& f) {
       f.doubleClick(30, 110);
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Arrow DblClick", "Arrow Up"}},

    // A tap (the release with the press) on an arrow whose press disables
    // it: the release waits for the build and reaches the arrow.
    {"tap on a step arrow whose press disables it",
     [](Fake& f) {
       f.reactions["Arrow Down"] = [](Fake& f) {
         f.control("Arrow").enabled = false;
         f.letEventsRun(1);
         f.control("Arrow").enabled = true;
       };
     },
     [](Fake& f) {
       f.click(30, 110);
     },
     {"Arrow Move", "Arrow Down", "Arrow Up"}},

    // A drag from a step arrow whose press disables it for the build it
    // starts, two moves coming during the build: they go nowhere, not to
    // the canvas beneath, whose held move drags the window; the move after
    // the build and the release reach the arrow. (f7fee2b: the window
    // followed the moves that came during the build.)
    {"drag from a step arrow during the build its press starts",
     [](Fake& f) {
       f.reactions["Arrow Down"] = [](Fake& f) {
         f.control("Arrow").enabled = false;
         f.letEventsRun(2);
         f.control("Arrow").enabled = true;
       };
     },
     [](Fake& f) {
       f.move(30, 110);
       f.press(30, 110);
       f.move(40, 115);
       f.move(50, 120);
       f.move(60, 125);
       f.release(60, 125);
     },
     {"Arrow Move", "Arrow Down", "Arrow Move+", "Arrow Up"}},

    // A press on the heading while it is disabled (a day's text open): it,
    // its moves and its release go nowhere; the canvas, which drags the
    // window with a held move, gets none of them. (db53d3c: Qt handed the
    // press to the canvas, and its moves dragged the window.)
    {"press and drag on a disabled heading",
     [](Fake& f) { f.control("Heading").enabled = false; },
     [](Fake& f) {
       f.press(150, 20);
       f.move(160, 25);
       f.move(170, 30);
       f.release(170, 30);
     },
     {}},

    // A press on a disabled control that the pointer reached: its hover
    // went to the enabled container, as ever; the press goes nowhere.
    {"click on a disabled control",
     [](Fake& f) { f.control("Arrow").enabled = false; },
     [](Fake& f) {
       f.click(30, 110);
     },
     {"Canvas Move"}},

    // A left drag that starts on a balloon over a grey panel's empty area
    // (a surface that takes no press) is the balloon's. (db53d3c: only the
    // balloon's own panel counted; the panel took the press and its
    // moves.)
    {"left drag on a balloon over an empty panel",
     [](Fake& f) { ShowTip(f, 240, 150, 120, 10); },
     [](Fake& f) { f.drag(300, 160, 310, 165); },
     {"Tip Move", "Tip Down", "Tip Move+", "Tip Up"}},

    // A right press there goes to the panel: only a left press drags.
    {"right click on a balloon over an empty panel",
     [](Fake& f) { ShowTip(f, 240, 150, 120, 10); },
     [](Fake& f) {
       f.move(300, 160);
       f.press(300, 160, kRouteRight);
       f.release(300, 160, kRouteRight);
     },
     {"Tip Move", "Panel Move", "Panel Down", "Panel Up"}},

    // A click on a balloon over a toggle: the toggle gets the pointer's
    // hover first (its handler lights it, so the next hover elsewhere puts
    // it back), then the press and the release; the balloon keeps the
    // hover after. A second click there finds the hover the toggle's
    // already. (db53d3c: press and release only: the toggle stayed lit.)
    {"click on a balloon over a toggle, twice",
     [](Fake& f) { ShowTip(f, 60, 95, 130, 10); },
     [](Fake& f) {
       f.click(150, 105);
       f.click(151, 105);
       f.click(150, 140);
     },
     {"Tip Move", "Toggle1 Move", "Toggle1 Down", "Toggle1 Up", "Tip Move", "Toggle1 Down", "Toggle1 Up",
      "Toggle2 Move", "Toggle2 Down", "Toggle2 Up"}},

    // A double click on a balloon over a toggle: one press each, the second
    // as the double click.
    {"double click on a balloon over a toggle",
     [](Fake& f) { ShowTip(f, 60, 95, 130, 10); },
     [](Fake& f) {
       f.doubleClick(150, 105);
     },
     {"Tip Move", "Toggle1 Move", "Toggle1 Down", "Toggle1 Up", "Toggle1 Down", "Toggle1 Up"}},

    // A wheel on a balloon goes to the control beneath it; on its check box
    // it stays the check box's.
    {"wheel on a balloon and on its check box",
     [](Fake& f) { ShowTip(f, 10, 190, 120, 10); },
     [](Fake& f) {
       f.move(60, 210);
       f.wheel(60, 210);
       f.move(135, 205);
       f.wheel(135, 205);
     },
     {"Tip Move", "LongTerm Wheel", "Check Move", "Check Wheel"}},

    // A press kept during a build is aimed at what was under the pointer
    // when it came, and answered on it once the build is over, also when
    // the build moved the controls: the move before it, kept behind the
    // arrow's release, reaches what is under the pointer now, and the press
    // its aim after a hover there; the toggle the pointer rests on then
    // has the hover back. (0c9fd05: the move went to the window during the
    // build, and the press came without a hover.)
    {"click kept during a build lands where it was aimed",
     [](Fake& f) {
       f.reactions["Arrow Down"] = [](Fake& f) {
         f.control("Canvas").enabled = false;
         f.letEventsRun(4);
         f.moveBy("Toggle1", 0, 27);
         f.moveBy("Toggle2", 0, -27);
         f.control("Canvas").enabled = true;
       };
     },
     [](Fake& f) {
       f.click(30, 110);
       f.click(150, 110);
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Toggle2 Move", "Toggle1 Move", "Toggle1 Down", "Toggle1 Up",
      "Toggle2 Move"}},

    // A click kept during a build on a control the build leaves disabled
    // is answered nowhere.
    {"click kept during a build on a control left disabled",
     [](Fake& f) {
       f.reactions["Arrow Down"] = [](Fake& f) {
         f.control("Canvas").enabled = false;
         f.letEventsRun(3);
         f.control("Canvas").enabled = true;
         f.control("LongTerm").enabled = false;
       };
     },
     [](Fake& f) {
       f.click(30, 110);
       f.press(60, 210);
       f.release(60, 210);
     },
     {"Arrow Move", "Arrow Down", "Arrow Up"}},

    // Two clicks kept during a build, the first taking the user to another
    // window (its release hides this one): the second is dropped, press
    // and release; the first's release still reaches its control.
    {"release after its window left, and a click after it",
     [](Fake& f) {
       f.reactions["Arrow Down"] = Build(5);
       f.reactions["Toggle1 Down"] = [](Fake& f) { f.windowStands = false; };
     },
     [](Fake& f) {
       f.click(30, 110);
       f.press(150, 110);
       f.release(150, 110);
       f.press(150, 140);
       f.release(150, 140);
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Toggle1 Move", "Toggle1 Down", "Toggle1 Up"}},

    // A press in a window that no longer stands (hidden while the program
    // was busy) is dropped with its release.
    {"press for a window gone",
     [](Fake& f) { f.windowStands = false; },
     [](Fake& f) {
       f.press(30, 110);
       f.release(30, 110);
     },
     {}},

    // A second button pressed during a press goes where the first went,
    // also through a balloon.
    {"second button during a press through a balloon",
     [](Fake& f) { ShowTip(f, 60, 95, 130, 10); },
     [](Fake& f) {
       f.move(150, 105);
       f.press(150, 105);
       f.press(150, 140, kRouteRight);
       f.release(150, 140, kRouteRight);
       f.release(150, 140);
     },
     {"Tip Move", "Toggle1 Move", "Toggle1 Down", "Toggle1 Down", "Toggle1 Up", "Toggle1 Up"}},

    // A press and its drag through a balloon: the control beneath gets the
    // moves with the button held, wherever the pointer goes.
    {"press through a balloon and a drag off it",
     [](Fake& f) { ShowTip(f, 10, 190, 120, 10); },
     [](Fake& f) {
       f.move(60, 210);
       f.press(60, 210, kRouteRight);
       f.move(300, 150);
       f.release(300, 150, kRouteRight);
       f.move(301, 150);
     },
     {"Tip Move", "LongTerm Move", "LongTerm Down", "LongTerm Move+", "LongTerm Up", "Panel Move"}},

    // A click on the names box kept during a build, and keys typed at once
    // after it: the keys wait behind the click and reach the box it gave
    // the focus to. (0c9fd05: the keys went on during the build, to no
    // control, and were lost.)
    {"a press kept during a build, then keys",
     [](Fake& f) { f.reactions["Arrow Down"] = Build(7); },
     [](Fake& f) {
       f.click(30, 110);
       f.click(300, 260);
       f.key("End");
       f.key("BackSpace");
       f.key("l");
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Names Move", "Names Focus", "Names Down", "Names Up",
      "Names Key End", "Names Key BackSpace", "Names Key l"}},

    // Keys that the window system sent to the window the program hid as
    // it showed this one (the focus had not left it yet), typed at once
    // after a click on the names box, kept during a build: they reach the
    // box, in the window that has the focus now. With the focus in none of
    // the program's windows they go nowhere. (2158a2a: lost with the hidden
    // window.)
    {"keys sent to a window hidden since, after a kept click",
     [](Fake& f) {
       f.otherStands = false;
       f.reactions["Arrow Down"] = Build(7);
     },
     [](Fake& f) {
       f.click(30, 110);
       f.click(300, 260);
       f.keysTo(Fake::kOtherWindow);
       f.key("End");
       f.key("l");
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Names Move", "Names Focus", "Names Down", "Names Up",
      "Names Key End", "Names Key l"}},
    {"keys sent to a window hidden since, the focus in none of the program's",
     [](Fake& f) {
       f.otherStands = false;
       f.focusOn("Names");
       f.systemFocus = Fake::kAnotherProgram;
     },
     [](Fake& f) {
       f.keysTo(Fake::kOtherWindow);
       f.key("l");
     },
     {}},

    // Keys typed during a wait that holds the input, in a build that has
    // taken the focus from the names box: kept, and answered once the build
    // is over, to the box, which has the focus back. (0c9fd05: answered to
    // no control.)
    {"a key during a wait that holds the input",
     [](Fake& f) {
       f.focusOn("Names");
       f.reactions["Arrow Down"] = [](Fake& f) {
         f.disable("Canvas");
         f.holdWhileEventsCome(3);
         f.enable("Canvas");
       };
     },
     [](Fake& f) {
       f.click(30, 110);
       f.key("a");
       f.key("b");
     },
     {"Arrow Move", "Arrow Down", "Names Focus", "Arrow Up", "Names Key a", "Names Key b"}},

    // A build (its controls disabled while it runs, the input waiting till
    // it ends) ends with the focus where it was: a key after it, and one
    // typed while it ran, reach the canvas that had it. (0c9fd05: the
    // disable took it for good; the keys reached no control.)
    {"a build that ends with the focus where it was",
     [](Fake& f) {
       f.control("Canvas").readsKeys = true;
       f.focusOn("Canvas");
       f.reactions["Arrow Down"] = Build(0);
       f.reactions["Arrow Up"] = Build(1);
     },
     [](Fake& f) {
       f.click(30, 110);
       f.key("F2");
       f.key("F1");
     },
     {"Arrow Move", "Arrow Down", "Canvas Focus", "Arrow Up", "Canvas Focus", "Canvas Key F2", "Canvas Key F1"}},

    // A click kept during a build that a release started (the pointer's
    // move onto the toggle went to the window, the toggle being disabled):
    // answered after the build with the toggle's hover first, so that the
    // next hover elsewhere puts it back to normal. (0c9fd05: press and
    // release only: the toggle stayed lit.)
    {"a kept press answered after a build, its hover first",
     [](Fake& f) { f.reactions["Arrow Up"] = Build(3); },
     [](Fake& f) {
       f.click(30, 110);
       f.click(150, 110);
       f.move(350, 280);
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Window Move", "Toggle1 Move", "Toggle1 Down", "Toggle1 Up",
      "Canvas Move"}},

    // A click kept during a build whose answer opens a modal box, and a
    // move kept after it: the box takes the input its own loop waits for
    // (a Return) while the move, for the window under the box, is answered
    // nowhere. (d91a5b6: the Return was kept behind the move, which waited
    // for the box's handler to end, and the box stood unanswered.)
    {"a box opened by a kept click takes its own input",
     [](Fake& f) {
       f.reactions["Arrow Down"] = Build(5);
       f.reactions["Toggle1 Up"] = [](Fake& f) { f.modalBox(); };
     },
     [](Fake& f) {
       f.click(30, 110);
       f.click(150, 110);
       f.move(160, 115);
       f.keysTo(Fake::kOtherWindow);
       f.key("Return");
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Toggle1 Move", "Toggle1 Down", "Toggle1 Up", "Box Key Return",
      "the box answered"}},

    // A right double click on an element of a control array whose code
    // handles its presses but no double click: two MouseDowns. (0c9fd05:
    // the array bound a double click on every element, which its empty
    // handler dropped: one press.)
    {"right double click on an array element without a double click handler",
     [](Fake& f) {
       f.owned.push_back(std::make_shared<Array>(f, 20, 260, [](auto& a) { a.MouseDown = [](int, int, int, float, float) {}; }));
     },
     [](Fake& f) { f.doubleClick(30, 270, kRouteRight); },
     {"Element1 Move", "Element1 Down", "Element1 Up", "Element1 Down", "Element1 Up"}},

    // The same on an array whose code handles the double click: its press,
    // then the double click.
    {"right double click on an array element with a double click handler",
     [](Fake& f) {
       f.owned.push_back(std::make_shared<Array>(f, 20, 260, [](auto& a) {
         a.MouseDown = [](int, int, int, float, float) {};
         a.DblClick = [](int) {};
       }));
     },
     [](Fake& f) { f.doubleClick(70, 270, kRouteRight); },
     {"Element2 Move", "Element2 Down", "Element2 Up", "Element2 DblClick", "Element2 Up"}},

    // A balloon over an array that only follows the pointer (no press
    // handler): a left press there starts the balloon's drag. (0c9fd05:
    // every element took presses, and the drag was the element's.)
    {"left drag on a balloon over a hover-only array",
     [](Fake& f) {
       f.owned.push_back(std::make_shared<Array>(f, 20, 260, [](auto& a) { a.MouseMove = [](int, int, int, float, float) {}; }));
       ShowTip(f, 10, 250, 120, 10);
     },
     [](Fake& f) { f.drag(30, 270, 40, 275); },
     {"Tip Move", "Tip Down", "Tip Move+", "Tip Up"}},

    // The resting pointer. A pick in a list closes it: the toggle the
    // pointer now rests on gets one move, its hover, with no move of the
    // user's. Closed by the press, the list leaves the toggle its hover
    // once the button is let go: none while it is held.
    {"a pick that closes a list over a control",
     [](Fake& f) { ListClosedBy(f, "Up"); },
     [](Fake& f) { f.click(150, 110); },
     {"List Move", "List Down", "List Up", "Toggle1 Move"}},
    {"a press that closes a list over a control",
     [](Fake& f) { ListClosedBy(f, "Down"); },
     [](Fake& f) { f.click(150, 110); },
     {"List Move", "List Down", "List Up", "Toggle1 Move"}},

    // A build whose end leaves another control under the pointer: that
    // control's hover once the build is over.
    {"a build that brings a control under the pointer",
     [](Fake& f) {
       f.reactions["Arrow Down"] = [](Fake& f) {
         f.disable("Canvas");
         f.moveBy("Toggle1", -80, 0);
         f.letEventsRun(1);
         f.enable("Canvas");
       };
     },
     [](Fake& f) { f.click(30, 110); },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Toggle1 Move"}},

    // The program's own work (a timer's) takes the list away from under the
    // resting pointer, shows it and takes it away again: each change gives
    // the control beneath its hover; none when the pointer has left the
    // window before.
    {"a list hidden and shown by the program's own work",
     [](Fake& f) { List(f, true); },
     [](Fake& f) {
       f.move(150, 140);
       f.later([](Fake& f) { f.show("List", false); });
       f.later([](Fake& f) { f.show("List"); });
       f.later([](Fake& f) { f.show("List", false); });
     },
     {"List Move", "Toggle2 Move", "List Move", "Toggle2 Move"}},
    {"a list hidden after the pointer left the window",
     [](Fake& f) { List(f, true); },
     [](Fake& f) {
       f.move(150, 140);
       f.leave(false);
       f.later([](Fake& f) { f.show("List", false); });
     },
     {"List Move"}},

    // The window system leaves the window and enters it again at once (its
    // answer to a change of the window's shape under the pointer): the
    // toolkit has left the names box, which gets its hover back.
    {"a leave of the window with the pointer still in it",
     [](Fake&) {},
     [](Fake& f) {
       f.move(300, 260);
       f.leave(true);
     },
     {"Names Move", "Names Move"}},

    // A hover that shows a list under the pointer, whose own hover takes it
    // away again: each runs once for the pointer's one coming, and then they
    // wait for the user.
    {"two hovers that bring each other back under the pointer",
     [](Fake& f) {
       List(f, false);
       f.reactions["Toggle1 Move"] = [](Fake& f) { f.show("List"); };
       f.reactions["List Move"] = [](Fake& f) { f.show("List", false); };
     },
     [](Fake& f) { f.move(150, 110); },
     {"Toggle1 Move", "List Move"}},
};

TEST(InputRoutes, EachSequenceReachesTheControlsAsItShould) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    Fake f;
    Window(f);
    row.setUp(f);
    row.input(f);
    f.run();
    EXPECT_EQ(f.calls, row.calls);
  }
}

// The window of the table as a window opened for the user to work in: its
// canvas reads keys (F1, F2) and is the key control; a note box on it. The
// other window: a list (a names list window: no key control), a close
// button and a names box.
void Windows(Fake& f) {
  f.control("Canvas").readsKeys = true;
  f.keyControls[Fake::kWindow] = f.handle("Canvas");
  f.add("Note", {120, 250, 100, 30}, f.handle("Canvas")).readsKeys = true;
  const RouteControl other = f.handle("Other");
  f.add("List", {20, 20, 100, 200}, other).readsKeys = true;
  f.add("Close", {300, 10, 60, 20}, other);
  f.add("NamesBox", {20, 230, 200, 20}, other).readsKeys = true;
}

// The Name button (Toggle1) hides the window and opens the other in its
// place (the chooser, its names box the key control), whose build disables
// its controls while the next `n` events of the user run.
void NameOpensTheOther(Fake& f, int n) {
  f.otherStands = false;
  f.keyControls[Fake::kOtherWindow] = f.handle("NamesBox");
  f.reactions["Toggle1 Up"] = [n](Fake& f) {
    f.hideWindow(Fake::kWindow);
    f.showWindow(Fake::kOtherWindow);
    f.disable("Other");
    f.letEventsRun(n);
    f.enable("Other");
  };
}

// Which window has the keys, and which control in it.
const Row kKeyRows[] = {
    // The chooser shown in place of view 1, which its Name button hides:
    // it takes the keys on its names box, typed into with no click.
    // (8bf6e46: nothing asked for the chooser; the keys went to the screen
    // and were lost.)
    {"a window shown in place of a hidden one takes the keys on its key control",
     [](Fake& f) {
       f.otherStands = false;
       f.keyControls[Fake::kOtherWindow] = f.handle("NamesBox");
       f.focusOn("Canvas");
       f.reactions["Toggle1 Up"] = [](Fake& f) {
         f.hideWindow(Fake::kWindow);
         f.showWindow(Fake::kOtherWindow);
       };
     },
     [](Fake& f) {
       f.click(150, 110);
       f.key("End");
       f.key("l");
     },
     {"Toggle1 Move", "Toggle1 Down", "Toggle1 Up", "NamesBox Focus", "activate Other", "NamesBox Key End",
      "NamesBox Key l"}},

    // A window opened over view 1 (the export window) closed: the keys go
    // back to view 1, to the note box that had them. (8bf6e46: to the
    // screen.)
    {"a window hidden with the keys passes them to the one that had them before",
     [](Fake& f) {
       f.focusOn("Note");
       f.keyControls[Fake::kOtherWindow] = f.handle("Other");
       f.showWindow(Fake::kOtherWindow);
       f.reactions["Close Up"] = [](Fake& f) { f.hideWindow(Fake::kOtherWindow); };
     },
     [](Fake& f) {
       f.in(Fake::kOtherWindow);
       f.click(320, 20);
       f.key("a");
     },
     {"Other Focus", "activate Other", "Close Move", "Close Down", "Close Up", "activate Window", "Note Key a"}},

    // While another program has the keys, a hover whose handler gives the
    // canvas the focus gives it the canvas's window, not the keys; a click
    // gives the window the keys. (8bf6e46: the hover made the window
    // active, and the other program's keys came to the canvas.)
    {"a hover while another program has the keys takes nothing; a click does",
     [](Fake& f) {
       f.leaveForAnotherProgram();
       f.reactions["Canvas Move"] = [](Fake& f) { f.setFocus("Canvas"); };
     },
     [](Fake& f) {
       f.move(350, 280);
       f.key("a");
       f.click(350, 280);
       f.key("b");
     },
     {"Canvas Move", "Canvas Focus", "another program Key a", "Canvas Move", "activate Window", "Canvas Down",
      "Canvas Up", "Canvas Key b"}},

    // While another window of the program has the keys, the same hover
    // takes them, as the window's code asks.
    {"a hover takes the keys from another window of the program",
     [](Fake& f) {
       f.in(Fake::kOtherWindow);
       f.click(50, 50);
       f.in(Fake::kWindow);
       f.run();
       f.calls.clear();
       f.reactions["Canvas Move"] = [](Fake& f) { f.setFocus("Canvas"); };
     },
     [](Fake& f) {
       f.move(350, 280);
       f.key("a");
     },
     {"Canvas Move", "Canvas Focus", "activate Window", "Canvas Key a"}},

    // A pick in the names list window rebuilds view 1, whose end gives its
    // canvas the focus, and whose agenda, drawn again, gives its note box
    // the focus: the keys typed after go to the canvas, not into the note.
    // (8bf6e46: "T" went into the note, which was saved changed.)
    {"a build started by a pick in another window ends with the keys on the key control",
     [](Fake& f) {
       f.focusOn("Note");
       f.reactions["List Up"] = [](Fake& f) {
         f.disable("Canvas");
         f.enable("Canvas");
         f.setFocus("Canvas");
         f.setFocus("Note");
       };
     },
     [](Fake& f) {
       f.in(Fake::kOtherWindow);
       f.click(50, 50);
       f.key("T");
     },
     {"List Move", "activate Other", "List Focus", "List Down", "List Up", "Canvas Focus", "activate Window",
      "Canvas Key T"}},

    // A side window (the person picture window) shown by view 1's F2, where
    // the window system makes every window shown active: the keys go back
    // to view 1, and the next F2 reaches its canvas. (8bf6e46: they stayed
    // with the side window.)
    {"a side window made active as it shows gives the keys back",
     [](Fake& f) {
       f.otherStands = false;
       f.activatesShownWindows = true;
       f.focusOn("Canvas");
       f.reactions["Canvas Key F2"] = [](Fake& f) {
         if (!f.otherStands) f.showWindow(Fake::kOtherWindow);
       };
     },
     [](Fake& f) {
       f.key("F2");
       f.key("F2");
     },
     {"Canvas Key F2", "activate Window", "Canvas Key F2"}},

    // A build of view 1 that a hover in the other window starts, view 1
    // having the keys: the focus its disable took from the note box is not
    // given back; the canvas has it. (8bf6e46: the note box had it back.)
    {"the focus a build from another window took goes to the key control",
     [](Fake& f) {
       f.focusOn("Note");
       f.reactions["List Move"] = [](Fake& f) {
         f.disable("Canvas");
         f.enable("Canvas");
       };
     },
     [](Fake& f) {
       f.in(Fake::kOtherWindow);
       f.move(50, 50);
       f.key("a");
     },
     {"List Move", "Canvas Focus", "Canvas Key a"}},

    // A tick of a balloon's check box, whose release hides the balloon:
    // the canvas keeps the focus, and F1 reaches it; the long-term box the
    // balloon uncovers under the resting pointer gets its hover, and no
    // focus. (8bf6e46: the check box took the focus with the click and lost
    // it with the balloon; F1 reached no control.)
    {"a tick of a balloon's check box leaves the focus where it was",
     [](Fake& f) {
       f.focusOn("Canvas");
       ShowTip(f, 10, 190, 120, 10);
       f.reactions["Check Up"] = [](Fake& f) { f.hide("Tip"); };
     },
     [](Fake& f) {
       f.click(135, 205);
       f.key("F1");
     },
     {"Check Move", "Check Down", "Check Up", "LongTerm Move", "Canvas Key F1"}},

    // The size switch: its click hides the window and shows it again once
    // the build has laid it out anew; keys typed meanwhile (which a bare
    // window system gives to the screen, a window manager to a window of its
    // own unless the program holds them) wait, and reach the canvas after.
    // (8bf6e46: lost; under a window manager until the program held them.)
    {"keys during a build that hides its window wait for it",
     [](Fake& f) {
       f.focusOn("Canvas");
       f.reactions["Arrow Up"] = [](Fake& f) {
         f.hideWindow(Fake::kWindow, true);
         f.letEventsRun(2);
         f.showWindow(Fake::kWindow);
       };
     },
     [](Fake& f) {
       f.click(30, 110);
       f.key("F2");
       f.key("F1");
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "activate Window", "Canvas Key F2", "Canvas Key F1"}},

    // A build that hides the panel with the focus while it runs: the key
    // typed meanwhile waits, and reaches the control once it has the focus
    // back. (8bf6e46: the key went to no control.)
    {"a key during a build that hides the focused control waits for it",
     [](Fake& f) {
       f.focusOn("Note");
       f.reactions["Arrow Up"] = [](Fake& f) {
         f.hide("Note");
         f.letEventsRun(1);
         f.show("Note");
       };
     },
     [](Fake& f) {
       f.click(30, 110);
       f.key("x");
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Note Focus", "Note Key x"}},

    // The same build leaving the note box hidden (the agenda closed): the
    // key typed meanwhile goes to the canvas, not to the next control that
    // reads keys. (8bf6e46: lost.)
    {"a key during a build that hides the focused control for good goes to the key control",
     [](Fake& f) {
       f.focusOn("Note");
       f.reactions["Arrow Up"] = [](Fake& f) {
         f.hide("Note");
         f.letEventsRun(1);
       };
     },
     [](Fake& f) {
       f.click(30, 110);
       f.key("x");
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Canvas Focus", "Canvas Key x"}},

    // A click on a picture box used as a button leaves the focus on the
    // canvas: F1 reaches it. A click on the note box, and on an element of
    // an array whose code reads keys (view 2's grid), takes the focus.
    // (8bf6e46: every picture box took the focus with a click; F1 went to
    // the toggle, which reads no key.)
    {"a click takes the focus only where the window reads keys",
     [](Fake& f) {
       f.focusOn("Canvas");
       f.owned.push_back(std::make_shared<Array>(f, 20, 260, [](auto& a) {
         a.MouseDown = [](int, int, int, float, float) {};
         a.KeyDown = [](int, int&, int) {};
       }));
     },
     [](Fake& f) {
       f.click(150, 110);
       f.key("F1");
       f.click(150, 260);
       f.key("a");
       f.click(30, 270);
       f.key("Left");
     },
     {"Toggle1 Move", "Toggle1 Down", "Toggle1 Up", "Canvas Key F1", "Note Move", "Note Focus", "Note Down",
      "Note Up", "Note Key a", "Element1 Move", "Element1 Focus", "Element1 Down", "Element1 Up",
      "Element1 Key Left"}},
};

// A window opened by a click (view 2 by view 1's Basic), whose build
// disables its controls before the window system has made it active, with
// no input meanwhile and with the key coming during it: the build cleared
// the focus it had given the key control, without a word to the rules, and
// the window, made active, has the focus on none of its controls. The key
// control has it again (at once, or once the build is over), and the key
// reaches it. (8bf6e46: the window itself had the focus; view 2's arrow keys
// did nothing.)
TEST(InputRoutes, AWindowMadeActiveWithNoControlFocusedGivesItToItsKeyControl) {
  for (const int eventsDuringBuild : {0, 1}) {
    SCOPED_TRACE(eventsDuringBuild);
    Fake f;
    Window(f);
    Windows(f);
    NameOpensTheOther(f, eventsDuringBuild);
    f.activatesLate = true;
    f.click(150, 110);
    f.key("a");
    f.run();
    const std::vector<std::string> expected = {"Toggle1 Move", "Toggle1 Down",   "Toggle1 Up",    "NamesBox Focus",
                                               "activate Other", "NamesBox Focus", "NamesBox Key a"};
    EXPECT_EQ(f.calls, expected);
  }
}

// Each row on a bare window system and under a window manager.
TEST(InputRoutes, TheKeysGoWhereTheUserIs) {
  for (const bool manager : {false, true}) {
    SCOPED_TRACE(manager ? "under a window manager" : "bare");
    for (const Row& row : kKeyRows) {
      SCOPED_TRACE(row.name);
      Fake f;
      f.windowManager = manager;
      Window(f);
      Windows(f);
      row.setUp(f);
      row.input(f);
      f.run();
      EXPECT_EQ(f.calls, row.calls);
    }
  }
}

// The program holds the keys in a window of its own only for a window it
// hides to lay out anew whose keys no other window takes: a window whose
// keys pass to the window that had them before, or one hidden for another
// shown in its place, is left to the window system, whose window manager
// gives the keys on as the window goes. {hidden to be shown again, the
// other window had the keys before, holds}.
TEST(InputRoutes, TheKeysAreHeldOnlyForAWindowLaidOutAnewWhoseKeysNoneTakes) {
  const struct {
    bool showsAgain, otherHadThem;
    int holds;
  } rows[] = {{true, false, 1}, {true, true, 0}, {false, false, 0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.showsAgain) + std::to_string(row.otherHadThem));
    Fake f;
    Window(f);
    Windows(f);
    f.windowManager = true;
    f.focusOn("Note");
    f.keyControls[Fake::kOtherWindow] = f.handle("Other");
    f.showWindow(Fake::kOtherWindow);
    if (!row.otherHadThem) f.hideWindow(Fake::kWindow);
    f.reactions["Close Up"] = [&row](Fake& f) {
      f.hideWindow(Fake::kOtherWindow, row.showsAgain);
      if (row.showsAgain) f.showWindow(Fake::kOtherWindow);
    };
    f.in(Fake::kOtherWindow);
    f.click(320, 20);
    f.run();
    EXPECT_EQ(f.holds, row.holds);
  }
}

// A close from outside kept among the clicks kept during a build: the click
// before it is answered, the one after it is dropped with the window.
TEST(InputRoutes, ACloseFromOutsideTakesItsTurnAmongKeptClicks) {
  Fake f;
  Window(f);
  f.reactions["Arrow Down"] = [](Fake& f) {
    f.control("Canvas").enabled = false;
    f.letEventsRun(3);
    EXPECT_TRUE(f.routes.KeepClose(Fake::kWindow, [&f] {
      f.calls.push_back("closed");
      f.windowStands = false;
    }));
    f.letEventsRun(1);
    f.control("Canvas").enabled = true;
  };
  f.move(30, 110);
  f.press(30, 110);
  f.release(30, 110);
  f.press(150, 110);
  f.release(150, 110);
  f.press(150, 140);
  f.release(150, 140);
  f.run();
  const std::vector<std::string> expected = {"Arrow Move", "Arrow Down", "Arrow Up", "Toggle1 Move", "Toggle1 Down",
                                             "Toggle1 Up", "closed"};
  EXPECT_EQ(f.calls, expected);
  // Nothing handled, nothing kept: a close goes at once.
  EXPECT_FALSE(f.routes.KeepClose(Fake::kWindow, [] {}));
}

}  // namespace
