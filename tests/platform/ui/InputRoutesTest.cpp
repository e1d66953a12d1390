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

// A control of the fake window; handle = place in the list + 1; the first
// is the window's own surface.
struct FakeControl {
  std::string name;
  Rect rect;  // window pixels
  RouteControl container = 0;
  bool enabled = true, shown = true;
  bool balloon = false, ownPart = false;
  bool takesPress = true;
  bool doubleClicks = false;  // has a DblClick handler
  bool takesFocus = false;    // with a click (a text box)
  // An element of a control array: its handlers, as the window's code
  // bound them, say whether it takes a press and a double click.
  const platform::ControlEvents* events = nullptr;
  bool TakesPress() const { return events ? events->TakesPresses() : takesPress; }
  bool DoubleClicks() const { return events ? events->Handles(platform::ControlEvents::Handler::DblClick) : doubleClicks; }
};

class Fake;
using Reaction = std::function<void(Fake&)>;

class Fake : public InputRoutes::Scene, public InputRoutes::Hands {
 public:
  static constexpr RouteWindow kWindow = 1, kOtherWindow = 2;

  Fake() { add("Window", {0, 0, 400, 300}, 0).takesPress = false; }

  FakeControl& add(const std::string& name, Rect r, RouteControl container = 1) {
    controls_.push_back({name, r, container});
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
  // The calls the controls received, "Name Call" in order.
  std::vector<std::string> calls;

  bool windowStands = true, otherStands = true;
  // The window that has the window system's keyboard focus (0: none of the
  // program's).
  RouteWindow keyboardWindow = kWindow;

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
  // A key pressed and released, to the control with the focus.
  void key(const std::string& name) {
    input(RouteInput::Key, 0, 0, 0);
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
  void in(RouteWindow w) { window_ = w; }

  // --- the focus ------------------------------------------------------------
  void focusOn(const std::string& name) { moveFocus(handle(name)); }
  // A control (with all it holds) disabled, or enabled again: a disable
  // takes the focus from a control inside, as the toolkit does.
  void disable(const std::string& name) {
    control(name).enabled = false;
    if (focus_ && !Enabled(focus_)) moveFocus(0);
  }
  void enable(const std::string& name) { control(name).enabled = true; }

  // Runs the user's input in order, each event with the program idle
  // after it, as the event loop does.
  void run() {
    while (!pending_.empty()) {
      deliver(take());
      if (routes.Idle()) routes.Answer();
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
      if (routes.Idle()) routes.Answer();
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
    if (window != kWindow) return 0;
    // The last added of the controls there is on top, but a balloon stands
    // over every other.
    RouteControl at = 1;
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
  bool Stands(RouteWindow w) const override { return w == kWindow ? windowStands : otherStands; }
  bool Blocked(RouteWindow w) const override { return modal && w == kWindow; }
  bool ModalBoxUp() const override { return modal; }
  bool Dragging() const override { return false; }
  RouteControl FocusBeside(RouteControl) const override { return focus_; }
  RouteWindow KeyboardWindow() const override { return keyboardWindow; }

  // --- Hands --------------------------------------------------------------
  void Send(RouteControl c, const RouteInput& in) override {
    switch (in.kind) {
      case RouteInput::Press:
        clickFocus(c);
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
  void GiveFocus(RouteControl c) override {
    call(c, "Focus");
    moveFocus(c);
  }
  void Replay(const RouteInput& in) override {
    routes.Begin();
    toolkit(in);
    routes.End();
  }

 private:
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
  void moveFocus(RouteControl to) {
    const RouteControl from = focus_;
    if (from == to) return;
    focus_ = to;
    routes.FocusMoved(from, to);
  }
  RouteInput take() {
    RouteInput in = pending_.front();
    pending_.pop_front();
    return in;
  }
  // As the application's notify: the rules first, then the toolkit. A key
  // goes to the window the rules say as the window system hands it on.
  void deliver(RouteInput in) {
    if (in.kind == RouteInput::Key && !(in.window = routes.KeyWindow(in))) return;
    routes.Begin();
    if (!routes.Take(in)) toolkit(in);
    routes.End();
  }

  // The toolkit's own delivery, as Qt's window makes it.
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
      if (focus_) call(focus_, "Key " + keyName);
      return;
    }
    if (in.window != kWindow) return;
    const RouteControl under = At(in.window, in.x, in.y, 0);
    switch (in.kind) {
      case RouteInput::Press:
        if (in.buttons == in.button) buttonDown_ = under;
        clickFocus(enabledFrom(buttonDown_));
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
  // A press gives the focus to the control it reaches where that takes it.
  void clickFocus(RouteControl c) {
    if (c && controls_[c - 1].takesFocus) moveFocus(c);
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
  int held_ = 0;
  RouteControl buttonDown_ = 0;
  RouteControl focus_ = 0;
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
  f.add("Names", {250, 250, 100, 20}, canvas).takesFocus = true;
  f.add("Box", {0, 0, 0, 0}, 0).shown = false;  // a modal box's, in the other window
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
    // box, which took them as a press of its own.)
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
     {"Check Move", "Check Down", "Check Up", "Check Down", "Check Up"}},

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
    // its aim after a hover there. (0c9fd05: the move went to the window
    // during the build, and the press came without a hover.)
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
     {"Arrow Move", "Arrow Down", "Arrow Up", "Toggle2 Move", "Toggle1 Move", "Toggle1 Down", "Toggle1 Up"}},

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
     {"Arrow Move", "Arrow Down", "Arrow Up", "Names Move", "Names Down", "Names Up", "Names Key End",
      "Names Key BackSpace", "Names Key l"}},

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
       f.in(Fake::kOtherWindow);
       f.key("End");
       f.key("l");
     },
     {"Arrow Move", "Arrow Down", "Arrow Up", "Names Move", "Names Down", "Names Up", "Names Key End",
      "Names Key l"}},
    {"keys sent to a window hidden since, the focus in none of the program's",
     [](Fake& f) {
       f.otherStands = false;
       f.keyboardWindow = 0;
     },
     [](Fake& f) {
       f.click(300, 260);
       f.in(Fake::kOtherWindow);
       f.key("l");
     },
     {"Names Move", "Names Down", "Names Up"}},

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
       f.control("Canvas").takesFocus = true;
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
       f.in(Fake::kOtherWindow);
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
