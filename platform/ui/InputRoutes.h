// Where each mouse button, wheel and key event of the program goes, where
// the keyboard focus goes, and which window of the program has the keys:
// the rules, in one place, as one table.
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
// THE KEYS, in short (each rule is a row below or a paragraph of THE WINDOW
// WITH THE KEYS and THE FOCUS):
//   - a window opened for the user to work in (it names the control it
//     gives the keys to) takes them when the program shows it; a window the
//     program hides passes them to the one shown in its place; a side
//     window, a tip or a balloon never takes them by being shown;
//   - only the user moves the keys to another program: a hover gives a
//     window of the program the keys only while the program has them; a
//     click still does;
//   - keys go back only where the user typed: a focus the program gives in
//     another window than the one the input came in lands on that window's
//     key control, never in a text box there;
//   - a balloon, its check box and its note never take the keys;
//   - a hide takes the focus as a disable does: the keys typed meanwhile
//     wait, and reach the control that has the focus after;
//   - a click gives a control the focus only where its window reads keys on
//     it (a key handler of its code, or a text, list or names box); a picture
//     box or a label used as a button leaves the focus where it was.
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
//   key, as the window    | for the screen or the program's window that      | the window the keys are for (as the
//   system sends it       | holds the keys (no window: the window system's   | window system would have sent it,
//   (before the toolkit   | focus went back to the screen, or the program    | had it made that window active
//   sees it)              | held it, when the window that had it was         | first); then as below
//                         | hidden), for a window that no longer stands or   |
//                         | for a side window (one the                       |
//                         | window manager gave the focus as the other       |
//                         | went), while the keys are for a window the       |
//                         | window system has not made active yet (see THE   |
//                         | WINDOW WITH THE KEYS)                            |
//                         | its window no longer stands: the program hid (or | the window that has the keyboard
//                         | closed) it after the key was made, before the    | focus now (as the window system would
//                         | window system moved the focus on (a click into   | have sent it, had the hide come
//                         | the window shown in its place, keys typed at     | first), nowhere when none of the
//                         | once)                                            | program's has it; then as below
//   press                 | in a window of the program that stands, not      | the window made active (a click gives
//                         | active, under no modal box                       | a window the keys, as on a desktop);
//                         |                                                  | then as below
//   any input             | a wait holds the input (HoldInput)               | kept, a press aimed now
//   move, a button held   | input kept before it still waits                 | nowhere (its press waits too)
//   any other input       | input kept before it still waits                 | kept, a press aimed now: it waits
//   (a key, a hover move, |                                                  | behind what was kept before it
//   a press, a release)   |                                                  |
//   any input             | in a window the toolkit keeps for itself (a      | the toolkit, as ever
//                         | popup list, a hint)                              |
//   key                   | another input is handled, the control a disable  | kept until that input is over and
//                         | or a hide took the focus from is disabled or     | the focus is back (see THE FOCUS)
//                         | hidden still (a build runs), and no modal box is |
//                         | up                                               |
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
//                         | (a press handed on, either way, and one answered | the focus to the aim when its window
//                         | from the queue)                                  | reads keys on it and it is no part
//                         |                                                  | of a balloon; else the focus stays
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
//   a change under the    | the input is let go (nothing handled, held or    | a move with no button held at the
//   resting pointer (a    | kept), the pointer rests in a window of the      | pointer's place, to the toolkit as
//   build's end, a window | program's that stands in front, no button held,  | the window system sends one: the
//   or control shown,     | no popup of the toolkit's or modal box up, and   | control under it gets its hover
//   hidden, moved,        | the control under the pointer is not the one the | (once for a change: see THE
//   reshaped, enabled;    | pointer last came to (its last move, the user's  | RESTING POINTER)
//   the pointer left by   | press, drag or release there)                    |
//   the window system)    |                                                  |
//
// "Where its press went": the toolkit for a press the toolkit took, straight
// to the aim for one sent there, nowhere for one that went nowhere. The
// press, its double click, its moves and its release go one way.
//
// THE WINDOW WITH THE KEYS. The window system hands the keys to one window
// at a time, the active one; the program asks it for another (Activate:
// of the window manager where one runs, by the program itself where none
// does). The rules ask for a window:
//   - when the program shows a window opened for the user to work in (the
//     person chooser, the birth-data entry, a calendar window, the export
//     and print windows, the help viewer: each names its key control, the
//     control it gives the keys to): it is made active, with the focus on
//     its key control. A window that names none (a side window, a tip
//     window, a box) is not made active by being shown; where the window
//     system makes it active all the same as it shows (a window manager
//     that makes every new window active), the keys go back to the window
//     that had them;
//   - when the program hides such a window while the keys are for it (the
//     window system's active window, or the one the program last asked
//     for): the keys pass to the window opened for the user that had them
//     before it and still stands (a box closed over it); with none, they
//     stay for the hidden window (a build that hides its window to lay it
//     out anew and shows it again), and the keys typed meanwhile come to it
//     and wait with its build. Before it hides a window to lay it out anew
//     and no other window will take its keys, the program takes the window
//     system's keys into a window of its own that shows nothing (a window
//     manager would hand them to a window of its own as the window went, a
//     bare window system to the screen), as of the user's latest input, and
//     they stay there until a window is made active;
//   - when the program's code gives a control the focus (SetFocus): the
//     focus goes to the control, in its window; where the input being
//     handled came in another window of the program (a pick in the names
//     list window that rebuilds view 1), it goes to that window's key
//     control instead (keys go back only where the user typed, never into
//     a text box of a window the user did not type in). The window is made
//     active when it stands and the window system has not the keys there,
//     or the input came in another window (whose click asked the window
//     system for that window) -- but only while a window of the program has
//     the keys, or the input being handled is the user's press, release or
//     key: a hover takes nothing from another program;
//   - a press in a window of the program that is not active (the table).
// A window opened for the user that the window system makes active with the
// focus on none of its controls (a build cleared it meanwhile) gives it to
// its key control (disabled still: as the input is let go, as below).
// Until the window system has made the window asked for active, the keys it
// sends to the screen, to a window hidden since or to a side window (the
// window manager's choice as the other went) are for that window (the first
// row of the table).
//
// THE RESTING POINTER. The window system sends a move when the pointer
// moves; what lies under a pointer at rest may change all the same: a
// build ends and enables its window's controls, a control or a window is
// shown, hidden, moved or reshaped there, a list over it closes. The
// control that then lies under the pointer gets a move at the pointer's
// place, as a move of the pointer onto it would give (the toolkit leaves
// the one that had it and enters this one), so that its hover runs without
// the user moving. A control the pointer itself came to (a press there, a
// drag let go over it) is no change: it gets none. A leave of the window that the window system sends with
// the pointer still in it (its answer to a change of the window's shape
// under the pointer) leaves the control the pointer rests on without its
// hover: it gets it back the same way. Each control gets at most one such
// move for a change, and the control the user's own move went to none: two
// hovers that bring each other back under the pointer run once each and
// wait for the user's next input, or for a change the program makes of its
// own accord (a timer's, not one made while input is handled).
//
// THE FOCUS. A disable or a hide that takes the keyboard focus from a
// control (a build disables its window's controls while it runs, and may
// hide a panel or its whole window; the toolkit then hands the focus to the
// next control, or to none) does not keep it from that control: the input
// is let go (the input being handled is over, the wait that held the input
// has ended, or the program waits for input again after work no input
// started) and the control has the focus again, before the input kept
// meanwhile is answered, if by then it takes input again, the focus has not
// been moved on since to another control than the one the disable gave it
// to, and the input that took it came in that control's window (or no
// input did). A control still disabled or hidden when the input is let go
// has lost the focus for good; it, and a focus that input from another
// window took, goes to the window's key control instead (not where the
// toolkit handed it on, the next text box), on the same terms. The keys
// kept meanwhile go to the control that has the focus then.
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
// After each kept input answered, the focus a disable or a hide took during
// its handling is given back as above, before the next is answered.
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

// The pointer's place in a window of the program's.
struct RoutePointer {
  RouteWindow window = 0;  // 0: in none of the program's windows
  double x = 0, y = 0;
  int buttons = 0;  // held
};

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
    // Where the pointer is now, as the window system last told it: the
    // window of the program's it is in (0 when it is in none of them), its
    // place in that window's pixels as the window stands now (it may have
    // moved under the pointer), and the buttons held.
    virtual RoutePointer Pointer() const = 0;
    // The control that has the keyboard focus in the window that holds
    // `control` (it gets that window's keys while the window is active); 0
    // for none.
    virtual RouteControl FocusBeside(RouteControl control) const = 0;
    // The window of the program that has the window system's keyboard
    // focus now (where the focus is the screen's own, the one under the
    // pointer, which then gets the keys); 0 when none of the program's has
    // it.
    virtual RouteWindow KeyboardWindow() const = 0;
    // The window of the program the toolkit counts active (as the window
    // system told it last); 0 while another program has the keys.
    virtual RouteWindow ActiveWindow() const = 0;
    // The window that holds `control`.
    virtual RouteWindow WindowHolding(RouteControl control) const = 0;
    // Shown: it, its containers and its window.
    virtual bool Visible(RouteControl control) const = 0;
    // Its window reads keys on it: the window's code binds a key handler on
    // it, or it is a control of the toolkit's that reads them (a text, a
    // list, a names box).
    virtual bool ReadsKeys(RouteControl control) const = 0;
    // The control a window opened for the user to work in gives the keys to
    // (view 1's background, the chooser's names box); 0 for a window that
    // takes no keys by being shown (a side window, a tip window, a box).
    virtual RouteControl KeyControl(RouteWindow window) const = 0;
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
    // A move with no button held handed to the toolkit at the pointer's
    // place, as the window system sends one when the pointer comes there
    // (Take sees it as any move).
    virtual void MoveAt(const RoutePointer& at) = 0;
    // The keyboard focus to `control` (its window's focus control, which
    // gets the keys while the window is active).
    virtual void GiveFocus(RouteControl control) = 0;
    // Asks the window system to make `window` the active one.
    virtual void Activate(RouteWindow window) = 0;
    // While on, the keys the window system sends to the screen (its focus
    // went back there with a window hidden) come to the program too.
    virtual void CatchScreenKeys(bool on) = 0;
    // The window system's keys to a window of the program's own that shows
    // nothing, until a window is made active: no window manager hands them
    // to a window of its own while the window that had them is hidden.
    virtual void HoldKeys() = 0;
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
  void Begin() {
    ++handling_;
    handled_.push_back({});
  }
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

  // The program showed a window, or hid it (not the window system: a window
  // restored or minimised is neither); HidingToShowAgain comes before a
  // hide of a window the program lays out anew, to show it again.
  void Shown(RouteWindow window);
  void HidingToShowAgain(RouteWindow window);
  void Hidden(RouteWindow window);
  // The window system made `window` the active one (0: none of the
  // program's).
  void Activated(RouteWindow window);
  // The program's code gives `control` the keyboard focus (SetFocus).
  void FocusAsked(RouteControl control);

  // Something may have changed under the pointer: a control or a window
  // shown, hidden, moved, resized, enabled or disabled by the program, or
  // (`byTheProgram` false) a window moved or entered by the pointer as the
  // window system says. Each input handled counts as such a change too.
  void Changed(bool byTheProgram = true);
  // The window system said the pointer left `window`: the toolkit has left
  // the control the pointer was on.
  void PointerLeft(RouteWindow window);
  // True when the program waiting for input now has a change under the
  // pointer to look at: the caller calls Settle once the loop has woken.
  bool HoverWaits() const;
  void Settle();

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
  void NotePlace(const RouteInput& in);
  RouteControl EnabledFrom(RouteControl control) const;
  // The focus a disable took, given back (or forgotten) as the input is let
  // go.
  void GiveFocusBack();
  bool KeyWaitsForFocus() const;
  bool TakenAway(RouteControl control) const;
  void ClickFocus(RouteControl aim);

  // The input being handled (the innermost that came with a window).
  struct Handled {
    RouteInput::Kind kind = RouteInput::Other;
    RouteWindow window = 0;
  };
  Handled Handling() const;
  bool UsersPressOrKey(const Handled& input) const;
  // The keys asked of the window system for `window`.
  void GiveKeysTo(RouteWindow window);
  RouteWindow HasKeys() const;
  void KeysFor(RouteWindow window);
  void NoteHadKeys(RouteWindow window);
  bool WorkWindowStands(RouteWindow window) const;
  RouteWindow KeysPassFrom(RouteWindow window) const;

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
  // The resting pointer: the pointer's last place (of an input that came)
  // and the control under it then, where the last move with no button held
  // went or the user's press or held move brought the pointer (a balloon
  // too, a disabled control too; 0 once the window system has taken the
  // pointer from it), the controls given a move for a change under the
  // pointer since the user's last input or the program's last change of
  // its own (not one such a move made), whether something may have
  // changed, and whether a move made for one is handled now.
  RoutePointer place_;
  RouteControl movedAt_ = 0;
  // The control the user's own last move went to, while no other input or
  // change of the program's own has come since (and the window system has
  // not taken the pointer from it): its hover ran for the pointer's coming.
  RouteControl userAt_ = 0;
  std::vector<RouteControl> settled_;
  bool changed_ = false;
  bool settling_ = false;
  // The control a disable took the focus from, and the one the disable gave
  // it to (0: none), while the input is not let go; the window of the input
  // handled then.
  RouteControl focusTaken_ = 0;
  RouteControl focusGivenTo_ = 0;
  RouteWindow focusTakenIn_ = 0;
  // The input handled, outermost first (Begin to End).
  std::vector<Handled> handled_;
  // The windows that had the keys, the last last.
  std::vector<RouteWindow> hadKeys_;
  // The window the keys are for while the window system has not made it
  // active (0: none).
  RouteWindow keysFor_ = 0;
  // A side window the program showed while it had the keys, until the next
  // press or activation.
  RouteWindow sideShown_ = 0;
};

}  // namespace platform
