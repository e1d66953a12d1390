// Where each mouse button, wheel and key event of the program goes, and
// where the keyboard focus goes back to: the rules, in one place, as one
// table.
//
// The window system hands every input to a window of the program. Before the
// toolkit looks for the control under the pointer (or, for a key, the
// control with the keyboard focus), these rules decide where the event
// goes: to the toolkit's own delivery (the control under the pointer or
// with the focus, as ever), straight to a control of their choosing, into
// a queue to be answered later, or nowhere. They know the widgets only
// through `Scene` (what lies where, what is enabled, which window stands,
// where the focus is), so they run without a window system: their tests
// give them a scene of their own and read the handler calls each control
// gets.
//
// THE AIM OF A PRESS is the control the press is for, found when the press
// comes, with the controls as they stand at that moment:
//   - the deepest shown control under the pointer (the window's own surface
//     where no control is);
//   - on a balloon (a box that explains a control, Covers.h): the balloon's
//     own part where the press is on it (its check box); the balloon itself
//     for a left press where only the balloon's own panel or the window, or
//     a surface that takes no press, lies beneath it (the start of the
//     balloon's drag); else the control beneath the balloon at that point,
//     as if the balloon were not there.
//
// THE HOVER. The control the pointer's last move went to (the first enabled
// one outwards from the control under the pointer, as the toolkit hands a
// move on) has the hover. A press the rules send straight to its aim
// (through a balloon, or kept and answered later) comes after a hover move
// at the press's place when the aim has not the hover, so that the aim
// lights, and goes back to normal at the next hover elsewhere, as any
// control the pointer comes onto.
//
// A second button pressed during a press goes where the first went. The
// second press of a double click is one physical press with the double
// click the platform makes of it: it is handed on once, as that double
// click (the control's DblClick where the window's code handles one, else
// its MouseDown: a double click on a control that handles none, an array
// element too, is its two presses).
//
// Each event, in the order of the rows, as the code tries them (the first
// row that fits decides):
//
//   event                 | when                                             | goes
//   ----------------------+--------------------------------------------------+---------------------------------------
//   key, as the window    | its window no longer stands: the program hid (or | the window that has the keyboard
//   system sends it       | closed) it after the key was made, before the    | focus now (as the window system would
//   (before the toolkit   | window system moved the focus on (a click into   | have sent it, had the hide come
//   sees it)              | the window shown in its place, keys typed at     | first), nowhere when none of the
//                         | once)                                            | program's has it; then as below
//   any input             | a wait holds the input (HoldInput)               | kept, a press aimed now
//   move, a button held   | input kept before it still waits                 | nowhere (its press waits too)
//   any other input       | input kept before it still waits                 | kept, a press aimed now: it waits
//   (a key, a hover move, |                                                  | behind what was kept before it
//   a press, a release)   |                                                  |
//   any input             | in a window the toolkit keeps for itself (a      | the toolkit, as ever
//                         | popup list, a hint)                              |
//   key                   | another input is handled, the control a disable  | kept until that input is over and
//                         | took the focus from is disabled still (a build   | the focus is back (see THE FOCUS)
//                         | runs), and no modal box is up                    |
//                         | otherwise                                        | the toolkit: the control with the
//                         |                                                  | focus
//   press                 | its window no longer stands (closed, hidden,     | nowhere, with its moves and release
//                         | minimised): made while it stood, come late       |
//                         | another input is handled and the aim is disabled | kept, aimed now (a build disables its
//                         |                                                  | window's controls while it runs)
//                         | the aim is disabled (a panel switched off)       | nowhere, with its moves and release:
//                         |                                                  | no container takes it, so no press on
//                         |                                                  | a disabled panel drags the window
//                         | the aim is the control under the pointer         | the toolkit (its press holds the
//                         |                                                  | control until the release)
//                         | the aim lies beneath a balloon                   | straight to the aim, its hover first
//   double click          | -                                                | where its press went
//   release               | another input is handled, and the aim of its     | kept until the aim takes input again
//                         | press is disabled (a tap on a step arrow: the    | (the tap ends as a slower click does)
//                         | build it started runs)                           |
//   move, a button held   | the toolkit took its press and the aim is        | nowhere: the toolkit would hand it to
//                         | disabled now (the build its press started runs)  | a container, whose held move drags
//                         |                                                  | the window
//   move with a button    | a drag of a window or a balloon holds the press  | the toolkit, where the drag takes it
//   held, release         | (Gesture.h)                                      | or ends
//                         | otherwise                                        | where its press went
//   move, no button held  | -                                                | the toolkit: the control under the
//                         |                                                  | pointer (a balloon keeps its hover)
//   wheel                 | on a balloon, not on its own part                | straight to the control beneath it
//                         | otherwise                                        | the toolkit
//
// "Where its press went": the toolkit for a press the toolkit took, straight
// to the aim for one sent there, nowhere for one that went nowhere. The
// press, its double click, its moves and its release go one way.
//
// THE FOCUS. A disable that takes the keyboard focus from a control (a build
// disables its window's controls while it runs, and the toolkit then hands
// the focus to the next control, or to none) does not keep it from that
// control: the input is let go (the input being handled is over, the wait
// that held the input has ended, or the program waits for input again
// after work no input started) and the control has the focus again, before
// the input kept meanwhile is answered, if by then it takes input again
// and the focus has not been moved on since to another control than the
// one the disable gave it to. A control still disabled when the input is
// let go has lost the focus for good.
//
// Kept input is answered in the order it came, once no input is handled any
// more, or as soon as the program waits for input again (a modal box opened
// by the handling, or by the answer of input kept before: the rest is then
// answered in the box's loop, so that the box's own input does not wait
// behind it), but not while a wait holds the input and not while the first
// kept event is a release whose aim is still disabled by the input being
// handled. Answered:
//   - a press goes straight to its aim (its hover first), only while its
//     window still stands in front (shown, not minimised, not under a modal
//     box opened since, not left for another window by input answered
//     before it) and the aim is still there and takes input; else nowhere,
//     with its moves and release;
//   - a double click, a move with a button held and a release go where
//     their press went (a release of a press whose window is under a modal
//     box now goes nowhere);
//   - a move with no button held, a key and the like go to the toolkit as
//     they came (a key: to the control with the focus then, which the
//     presses answered before it and the focus given back have set); a
//     wheel to where it was aimed;
//   - a close from outside (KeepClose) closes its window while it stands in
//     front.
// After each kept input answered, the focus a disable took during its
// handling is given back as above, before the next is answered.
// Input that takes the user away from its window (closes, hides or
// minimises it) leaves that window: the presses kept for it after that are
// answered nowhere.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A window and a control of the program as the rules know them: handles the
// scene hands out (0: none). A control handle stays valid after the control
// is gone (the scene then says it does not exist).
using RouteWindow = std::uintptr_t;
using RouteControl = std::uintptr_t;

// Mouse buttons as the controls number them.
constexpr int kRouteLeft = 1, kRouteRight = 2, kRouteMiddle = 4;

struct RouteInput {
  enum Kind { Press, DoubleClick, Release, Move, Wheel, Key, Other };
  Kind kind = Other;
  RouteWindow window = 0;
  double x = 0, y = 0;  // the pointer in the window's pixels
  int button = 0;       // of a press, double click or release (a key: none)
  int buttons = 0;      // held once the event has happened
  // A press that the platform follows with the double click it makes of it.
  bool makesDoubleClick = false;
  // What the window system sent, for the hands that hand it on: the event
  // itself while it is taken, a copy the hands made (Retain) once kept. The
  // rules do not look at it.
  std::shared_ptr<void> native;
};

class InputRoutes {
 public:
  // What the rules ask of the widgets, at the moment of a decision.
  class Scene {
   public:
    virtual ~Scene() = default;
    // The deepest shown control at (x, y) of the window, or the window's own
    // surface where no control is; `without`: a control taken away for the
    // look, with everything it holds. 0 for a window that is not one of the
    // program's.
    virtual RouteControl At(RouteWindow window, double x, double y, RouteControl without = 0) const = 0;
    // The control that holds `control` (0 for the window's surface).
    virtual RouteControl Container(RouteControl control) const = 0;
    virtual bool Exists(RouteControl control) const = 0;
    // Takes input: it and its containers enabled.
    virtual bool Enabled(RouteControl control) const = 0;
    // Does something with a press (a handler of its press, release, click or
    // double click, or a control of the toolkit's that uses presses).
    virtual bool TakesPress(RouteControl control) const = 0;
    virtual bool IsBalloon(RouteControl control) const = 0;
    virtual bool IsBalloonsOwnPart(RouteControl control) const = 0;
    // A window the toolkit keeps for itself: a popup list, a hint.
    virtual bool ToolkitsOwn(RouteWindow window) const = 0;
    // Shown and not minimised.
    virtual bool Stands(RouteWindow window) const = 0;
    // Under a modal box: takes no input.
    virtual bool Blocked(RouteWindow window) const = 0;
    virtual bool ModalBoxUp() const = 0;
    // A drag of a window or of a balloon holds the press under way.
    virtual bool Dragging() const = 0;
    // The control that has the keyboard focus in the window that holds
    // `control` (it gets that window's keys while the window is active); 0
    // for none.
    virtual RouteControl FocusBeside(RouteControl control) const = 0;
    // The window of the program that has the window system's keyboard
    // focus now (where the focus is the screen's own, the one under the
    // pointer, which then gets the keys); 0 when none of the program's has
    // it.
    virtual RouteWindow KeyboardWindow() const = 0;
  };

  // What the rules do with an event they take.
  class Hands {
   public:
    virtual ~Hands() = default;
    // The event straight to `control`, at the input's place (a press, a
    // double click, a release, a move with a button held or a wheel).
    virtual void Send(RouteControl control, const RouteInput& input) = 0;
    // A move with no button held straight to `control` at the input's
    // place: the control's hover.
    virtual void Hover(RouteControl control, const RouteInput& at) = 0;
    // A kept event handed to the toolkit as it came.
    virtual void Replay(const RouteInput& input) = 0;
    // The keyboard focus to `control` (its window's focus control, which
    // gets the keys while the window is active).
    virtual void GiveFocus(RouteControl control) = 0;
    // What to keep of an event that is kept (its `native`).
    virtual std::shared_ptr<void> Retain(const RouteInput& input) { return input.native; }
  };

  InputRoutes(Scene& scene, Hands& hands) : scene_(scene), hands_(hands) {}

  // The window a key the window system sent to `key.window` goes to (the
  // first row of the table): `key.window`, another window, or 0 (nowhere).
  RouteWindow KeyWindow(const RouteInput& key) const;

  // The window system's input for a window, before the toolkit hands it on.
  // True: taken here (kept, sent, or nowhere); false: the toolkit's own
  // delivery hands it on as ever.
  bool Take(const RouteInput& input);

  // Around the handling of every input (nested when a handler lets events
  // run); the last end answers what was kept.
  void Begin() { ++handling_; }
  void End();
  // The program waits for input (its loop, or a modal box's, is about to
  // sleep): true when kept input is to be answered now. The caller answers
  // it once the loop has woken (Answer).
  bool Idle() const;
  void Answer();
  // True when the program waiting for input now lets the input go (nothing
  // is handled or held) with a focus to give back or forget: the caller
  // calls LetGo once the loop has woken.
  bool FocusWaits() const;
  void LetGo();

  // The keyboard focus moved from `from` to `to` (0: none), as the toolkit
  // says, whatever moved it.
  void FocusMoved(RouteControl from, RouteControl to);

  // While held (counted), every input is kept (HoldInput).
  void Hold() { ++holding_; }
  void Unhold();

  // A close from outside of `window` while input is handled or kept: kept
  // in turn; `close` runs when its turn comes, if the window still stands
  // in front. False when nothing is handled or kept: the caller closes now.
  bool KeepClose(RouteWindow window, std::function<void()> close);

 private:
  // How a press went.
  enum class Way {
    None,      // no press known (one made outside the program's sight)
    Toolkit,   // the toolkit's delivery took it
    Straight,  // sent straight to its aim
    Nowhere,   // to no control
  };
  // The press under way: the last one handed on (kept presses take their
  // turn when they are answered).
  struct Press {
    Way way = Way::None;
    int button = 0;  // the first button of the press
    RouteWindow window = 0;
    RouteControl aim = 0;
    bool throughBalloon = false;
  };
  struct Aim {
    RouteControl control = 0;
    bool throughBalloon = false;
  };
  struct Kept {
    RouteInput input;
    Aim aim;  // a press's or a wheel's, found when it came
    std::function<void()> close;  // a close from outside
  };

  Aim AimOf(const RouteInput& input) const;
  RouteControl BalloonOf(RouteControl control, bool* ownPart) const;
  bool Holds(RouteControl container, RouteControl control) const;

  bool TakePress(const RouteInput& input);
  bool TakeFollowing(const RouteInput& input);
  void Keep(const RouteInput& input, Aim aim);
  void Keep(const RouteInput& input) { Keep(input, Aim()); }
  // Where a press goes, once it is known to go now.
  void Go(const RouteInput& input, Aim aim, bool answered);
  // A double click, a move with a button held or a release of the press
  // under way, handed on where its press went; `answered`: from the queue.
  void Follow(const RouteInput& input, bool answered);
  void EndPressIfUp(const RouteInput& input);

  bool FrontWaits() const;
  bool InFront(RouteWindow window) const;
  void AnswerOne(const Kept& k);
  void NoteHover(const RouteInput& move);
  RouteControl EnabledFrom(RouteControl control) const;
  // The focus a disable took, given back (or forgotten) as the input is let
  // go.
  void GiveFocusBack();
  bool KeyWaitsForFocus() const;

  Scene& scene_;
  Hands& hands_;
  int handling_ = 0;
  int holding_ = 0;
  bool answering_ = false;
  Press press_;
  std::deque<Kept> kept_;
  // The windows that input answered from the queue has left.
  std::vector<RouteWindow> left_;
  // The control that has the pointer's hover (a balloon over it aside).
  RouteControl hovered_ = 0;
  // The control a disable took the focus from, and the one the disable gave
  // it to (0: none), while the input is not let go.
  RouteControl focusTaken_ = 0;
  RouteControl focusGivenTo_ = 0;
};

}  // namespace platform
