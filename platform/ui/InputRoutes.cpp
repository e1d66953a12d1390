#include "platform/ui/InputRoutes.h"

#include <algorithm>
#include <utility>

namespace platform {

// --- The aim ------------------------------------------------------------------

RouteControl InputRoutes::BalloonOf(RouteControl control, bool* ownPart) const {
  *ownPart = false;
  for (RouteControl c = control; c; c = scene_.Container(c)) {
    if (scene_.IsBalloonsOwnPart(c)) *ownPart = true;
    if (scene_.IsBalloon(c)) return c;
  }
  return 0;
}

bool InputRoutes::Holds(RouteControl container, RouteControl control) const {
  for (RouteControl c = scene_.Container(control); c; c = scene_.Container(c))
    if (c == container) return true;
  return false;
}

InputRoutes::Aim InputRoutes::AimOf(const RouteInput& in) const {
  Aim aim;
  const RouteControl hit = scene_.At(in.window, in.x, in.y);
  if (!hit) return aim;
  bool own = false;
  const RouteControl balloon = BalloonOf(hit, &own);
  aim.control = hit;
  if (!balloon || own) return aim;
  const RouteControl beneath = scene_.At(in.window, in.x, in.y, balloon);
  // A left press with nothing beneath that takes a press starts the
  // balloon's drag.
  const bool dragStart = in.kind == RouteInput::Press && in.button == kRouteLeft &&
                         (!beneath || Holds(beneath, balloon) || !scene_.TakesPress(beneath));
  if (dragStart || !beneath) return aim;
  aim.control = beneath;
  aim.throughBalloon = true;
  return aim;
}

// --- Fresh input --------------------------------------------------------------

// A key is made for the window that has the focus when it is made. One that
// comes for a window the program has hid since was made before the window
// system moved the focus on: it is for the window the focus went to. Until
// the window system has made the window the program asked for active, the
// keys it sends elsewhere (the screen, a window hidden, a side window) are
// for that window.
RouteWindow InputRoutes::KeyWindow(const RouteInput& key) const {
  const bool stands = key.window && scene_.Stands(key.window);
  // (A window the keys stay for while hidden names its key control; one
  // gone since names none.)
  const bool keysForLive = keysFor_ && (scene_.Stands(keysFor_) || scene_.KeyControl(keysFor_));
  if (keysForLive && keysFor_ != key.window && (!stands || !scene_.KeyControl(key.window))) return keysFor_;
  if (stands) return key.window;
  const RouteWindow now = scene_.KeyboardWindow();
  return now && scene_.Stands(now) ? now : 0;
}

bool InputRoutes::Take(const RouteInput& in) {
  if (!handled_.empty()) handled_.back() = {in.kind, in.window};
  // A click gives its window the keys.
  if (in.kind == RouteInput::Press) {
    sideShown_ = 0;
    if (HasKeys() != in.window && scene_.Stands(in.window) && !scene_.Blocked(in.window) &&
        !scene_.ToolkitsOwn(in.window))
      GiveKeysTo(in.window);
  }
  // The user's input (not the move made for a change under the pointer):
  // each control may get a move for a change under the pointer once again.
  if (!(settling_ && handling_ == 1) && in.kind != RouteInput::Other) {
    settled_.clear();
    userAt_ = 0;
  }
  if (in.kind == RouteInput::Press || in.kind == RouteInput::DoubleClick || in.kind == RouteInput::Release ||
      (in.kind == RouteInput::Move && in.buttons != 0))
    NotePlace(in);
  const bool aimed = in.kind == RouteInput::Press || in.kind == RouteInput::Wheel;
  if (holding_ > 0) {
    Keep(in, aimed ? AimOf(in) : Aim{});
    return true;
  }
  if (!kept_.empty()) {
    // A held move waits with its press; the rest waits behind what was
    // kept before it.
    if (in.kind != RouteInput::Move || in.buttons == 0) Keep(in, aimed ? AimOf(in) : Aim{});
    return true;
  }
  if (scene_.ToolkitsOwn(in.window)) return false;
  switch (in.kind) {
    case RouteInput::Key:
      if (KeyWaitsForFocus()) {
        Keep(in);
        return true;
      }
      // (The keys of a window hidden with the keys wait with the build that
      // shows it again, or go nowhere.)
      return !scene_.Stands(in.window);
    case RouteInput::Press:
      return TakePress(in);
    case RouteInput::DoubleClick:
    case RouteInput::Release:
      return TakeFollowing(in);
    case RouteInput::Move:
      if (in.buttons == 0) {
        NoteHover(in);
        return false;
      }
      return TakeFollowing(in);
    case RouteInput::Wheel: {
      const Aim aim = AimOf(in);
      if (!aim.throughBalloon) return false;
      if (scene_.Exists(aim.control)) hands_.Send(aim.control, in);
      return true;
    }
    case RouteInput::Other:
      return false;
  }
  return false;
}

// A key that comes while a build holds the focus from its control: it is
// for that control, which has it back once the build is over. (A modal box
// the handling opened takes its keys.)
bool InputRoutes::KeyWaitsForFocus() const {
  return handling_ >= 2 && focusTaken_ && TakenAway(focusTaken_) && !scene_.ModalBoxUp();
}

// Disabled or hidden, as a build leaves a control while it runs.
bool InputRoutes::TakenAway(RouteControl control) const {
  return scene_.Exists(control) && (!scene_.Enabled(control) || !scene_.Visible(control));
}

bool InputRoutes::TakePress(const RouteInput& in) {
  // A second button goes where the first went.
  if (in.buttons != in.button && press_.way != Way::None) return TakeFollowing(in);
  press_ = Press{};
  press_.button = in.button;
  press_.window = in.window;
  if (!scene_.Stands(in.window)) {
    press_.way = Way::Nowhere;
    return true;
  }
  const Aim aim = AimOf(in);
  if (!aim.control) {
    press_.way = Way::Toolkit;
    return false;
  }
  if (handling_ >= 2 && !scene_.Enabled(aim.control)) {
    Keep(in, aim);
    return true;
  }
  Go(in, aim, false);
  return press_.way != Way::Toolkit;
}

bool InputRoutes::TakeFollowing(const RouteInput& in) {
  // The release of a press whose own work has disabled its aim, come while
  // that work runs: kept until the aim takes input again.
  if (in.kind == RouteInput::Release && handling_ >= 2 && in.button == press_.button &&
      (press_.way == Way::Toolkit || press_.way == Way::Straight) && scene_.Exists(press_.aim) &&
      !scene_.Enabled(press_.aim)) {
    Keep(in);
    return true;
  }
  // A move with the button held whose press's aim no longer takes input (a
  // build the press started has disabled it): nowhere. The toolkit would
  // hand it to the first enabled container, where a move with a button held
  // drags the window.
  if (in.kind == RouteInput::Move && press_.way == Way::Toolkit && scene_.Exists(press_.aim) &&
      !scene_.Enabled(press_.aim) && !scene_.Dragging())
    return true;
  bool taken = true;
  switch (press_.way) {
    case Way::None:
    case Way::Toolkit:
      taken = false;
      break;
    case Way::Nowhere:
      break;
    case Way::Straight:
      if (scene_.Dragging() && in.kind != RouteInput::Press && in.kind != RouteInput::DoubleClick)
        taken = false;
      else
        Follow(in, false);
      break;
  }
  EndPressIfUp(in);
  return taken;
}

void InputRoutes::Go(const RouteInput& in, Aim aim, bool answered) {
  press_.aim = aim.control;
  press_.throughBalloon = aim.throughBalloon;
  if (!scene_.Exists(aim.control) || !scene_.Enabled(aim.control)) {
    press_.way = Way::Nowhere;
    return;
  }
  ClickFocus(aim.control);
  if (!answered && !aim.throughBalloon) {
    press_.way = Way::Toolkit;
    return;
  }
  press_.way = Way::Straight;
  // (A balloon keeps the hover of the moves over it: a press on it, or on
  // its check box, has it already.)
  bool own = false;
  if (hovered_ != aim.control && (aim.throughBalloon || !BalloonOf(aim.control, &own))) {
    hovered_ = aim.control;
    if (!aim.throughBalloon) place_ = {in.window, in.x, in.y, 0}, movedAt_ = aim.control, userAt_ = 0;
    hands_.Hover(aim.control, in);
  }
  // The second press of a double click goes on as that double click.
  if (!in.makesDoubleClick && scene_.Exists(aim.control)) hands_.Send(aim.control, in);
}

void InputRoutes::Follow(const RouteInput& in, bool answered) {
  switch (press_.way) {
    case Way::None:
    case Way::Toolkit:
      if (answered) hands_.Replay(in);
      return;
    case Way::Nowhere:
      return;
    case Way::Straight:
      if (answered && scene_.Dragging() && in.kind != RouteInput::Press && in.kind != RouteInput::DoubleClick) {
        hands_.Replay(in);
        return;
      }
      if (scene_.Exists(press_.aim)) hands_.Send(press_.aim, in);
      return;
  }
}

void InputRoutes::EndPressIfUp(const RouteInput& in) {
  if (in.kind == RouteInput::Release && in.buttons == 0) press_ = Press{};
}

void InputRoutes::Keep(const RouteInput& in, Aim aim) {
  kept_.push_back({in, aim, {}});
  kept_.back().input.native = hands_.Retain(in);
}

// The control a move with no button held goes to: the first enabled one
// outwards from the control under the pointer.
void InputRoutes::NoteHover(const RouteInput& move) {
  const RouteControl under = scene_.At(move.window, move.x, move.y);
  place_ = {move.window, move.x, move.y, 0};
  movedAt_ = under;
  if (!settling_) userAt_ = under;
  bool own = false;
  if (under && !BalloonOf(under, &own)) hovered_ = EnabledFrom(under);
}

// A press, a release or a move with a button held where the pointer was not
// before: the user brought it there, over what lies there now (which gets
// no hover of it: the press holds the moves).
void InputRoutes::NotePlace(const RouteInput& in) {
  if (in.window == place_.window && in.x == place_.x && in.y == place_.y) return;
  place_ = {in.window, in.x, in.y, 0};
  movedAt_ = scene_.At(in.window, in.x, in.y);
}

RouteControl InputRoutes::EnabledFrom(RouteControl control) const {
  while (control && !scene_.Enabled(control)) control = scene_.Container(control);
  return control;
}

// --- Kept input ---------------------------------------------------------------

bool InputRoutes::KeepClose(RouteWindow window, std::function<void()> close) {
  if (answering_ || (handling_ == 0 && kept_.empty() && holding_ == 0)) return false;
  RouteInput in;
  in.window = window;
  kept_.push_back({in, {}, std::move(close)});
  return true;
}

void InputRoutes::End() {
  if (!handled_.empty()) handled_.pop_back();
  changed_ = true;
  if (--handling_ > 0 || holding_ > 0 || answering_) return;
  GiveFocusBack();
  if (!kept_.empty()) Answer();
}

void InputRoutes::Unhold() {
  if (--holding_ > 0 || handling_ > 0 || answering_) return;
  GiveFocusBack();
  if (!kept_.empty()) Answer();
}

// --- The resting pointer -----------------------------------------------------

void InputRoutes::Changed(bool byTheProgram) {
  changed_ = true;
  // A change of the program's own accord (no input handled, not a hover's)
  // is a new change for every control.
  if (byTheProgram && !settling_ && handling_ == 0) {
    settled_.clear();
    userAt_ = 0;
  }
}

void InputRoutes::PointerLeft(RouteWindow window) {
  if (window == place_.window) movedAt_ = userAt_ = 0;
  changed_ = true;
}

bool InputRoutes::HoverWaits() const {
  return changed_ && handling_ == 0 && holding_ == 0 && kept_.empty() && !answering_ && !settling_;
}

void InputRoutes::Settle() {
  if (!HoverWaits()) return;
  changed_ = false;
  const RoutePointer at = scene_.Pointer();
  if (!at.window || at.buttons != 0 || scene_.Dragging() || scene_.ModalBoxUp() || scene_.ToolkitsOwn(at.window) ||
      !scene_.Stands(at.window) || scene_.Blocked(at.window))
    return;
  const RouteControl under = scene_.At(at.window, at.x, at.y);
  if (!under || under == movedAt_ || under == userAt_ ||
      std::find(settled_.begin(), settled_.end(), under) != settled_.end())
    return;
  settled_.push_back(under);
  settling_ = true;
  hands_.MoveAt(at);
  settling_ = false;
}

// --- The focus ----------------------------------------------------------------

// A press gives the focus to a control its window reads keys on; a picture
// box or label used as a button, and a balloon with all it holds, leave it
// where it was.
void InputRoutes::ClickFocus(RouteControl aim) {
  bool own = false;
  if (!BalloonOf(aim, &own) && scene_.ReadsKeys(aim)) hands_.GiveFocus(aim);
}

void InputRoutes::FocusMoved(RouteControl from, RouteControl to) {
  if (from && TakenAway(from)) {
    // Taken by a disable or a hide: the first control it was taken from is
    // the one to give it back to.
    if (!focusTaken_) {
      focusTaken_ = from;
      focusTakenIn_ = Handling().window;
    }
    focusGivenTo_ = to;
    return;
  }
  // Moved on by anything else (a click, the program, another window made
  // active): there is nothing to give back.
  if (to != focusGivenTo_) focusTaken_ = focusGivenTo_ = 0;
}

void InputRoutes::GiveFocusBack() {
  const RouteControl to = focusTaken_, givenTo = focusGivenTo_;
  const RouteWindow takenIn = focusTakenIn_;
  if (!to) return;
  focusTaken_ = focusGivenTo_ = 0;
  focusTakenIn_ = 0;
  if (!scene_.Exists(to)) return;
  // Moved on since (a click, the program): it stays.
  const RouteControl now = scene_.FocusBeside(to);
  if (now != 0 && now != givenTo) return;
  // Back to the control, unless it is lost for good (disabled or hidden
  // still) or the input that took it came in another window (the user
  // typed there): then to the window's key control, not where the toolkit
  // handed it on (the next text box).
  const RouteWindow window = scene_.WindowHolding(to);
  const bool back = !TakenAway(to) && (!takenIn || takenIn == window);
  const RouteControl home = back ? to : scene_.KeyControl(window);
  if (home && !TakenAway(home)) hands_.GiveFocus(home);
}

// --- The window with the keys ---------------------------------------------------

InputRoutes::Handled InputRoutes::Handling() const {
  for (auto it = handled_.rbegin(); it != handled_.rend(); ++it)
    if (it->window) return *it;
  return {};
}

bool InputRoutes::UsersPressOrKey(const Handled& input) const {
  switch (input.kind) {
    case RouteInput::Press:
    case RouteInput::DoubleClick:
    case RouteInput::Release:
    case RouteInput::Key:
      return true;
    default:
      return false;
  }
}

void InputRoutes::NoteHadKeys(RouteWindow window) {
  hadKeys_.erase(std::remove_if(hadKeys_.begin(), hadKeys_.end(),
                                [&](RouteWindow w) { return w == window || !scene_.Stands(w); }),
                 hadKeys_.end());
  hadKeys_.push_back(window);
}

void InputRoutes::KeysFor(RouteWindow window) {
  if (keysFor_ == window) return;
  const bool catching = keysFor_ != 0;
  keysFor_ = window;
  if (catching != (window != 0)) hands_.CatchScreenKeys(window != 0);
}

void InputRoutes::GiveKeysTo(RouteWindow window) {
  NoteHadKeys(window);
  KeysFor(window);
  hands_.Activate(window);
}

bool InputRoutes::WorkWindowStands(RouteWindow window) const {
  return scene_.Stands(window) && !scene_.Blocked(window) && scene_.KeyControl(window);
}

void InputRoutes::Shown(RouteWindow window) {
  const RouteControl key = scene_.KeyControl(window);
  if (!key) {
    // (A window manager may make it active all the same.)
    if (keysFor_ || scene_.ActiveWindow()) sideShown_ = window;
    return;
  }
  if (scene_.Blocked(window)) return;
  hands_.GiveFocus(key);
  GiveKeysTo(window);
}

// The window opened for the user that had the keys before `window` and
// still stands to take them (0: none).
RouteWindow InputRoutes::KeysPassFrom(RouteWindow window) const {
  for (auto it = hadKeys_.rbegin(); it != hadKeys_.rend(); ++it)
    if (*it != window && WorkWindowStands(*it)) return *it;
  return 0;
}

void InputRoutes::HidingToShowAgain(RouteWindow window) {
  const bool has = keysFor_ ? keysFor_ == window : scene_.ActiveWindow() == window;
  if (!has || !scene_.KeyControl(window) || KeysPassFrom(window)) return;
  // None will take them: they are held for it until the window system
  // makes a window active.
  KeysFor(window);
  hands_.HoldKeys();
}

void InputRoutes::Hidden(RouteWindow window) {
  const bool had = keysFor_ ? keysFor_ == window : scene_.ActiveWindow() == window;
  hadKeys_.erase(std::remove(hadKeys_.begin(), hadKeys_.end(), window), hadKeys_.end());
  if (!had || !scene_.KeyControl(window)) return;
  if (const RouteWindow next = KeysPassFrom(window)) {
    GiveKeysTo(next);
    return;
  }
  // None to take them: they stay for the hidden window.
  KeysFor(window);
}

void InputRoutes::Activated(RouteWindow window) {
  if (!window) return;
  // A side window the window system made active as the program showed it
  // (a window manager that makes every new window active) gives the keys
  // back to the window that had them.
  const bool sideShown = window == sideShown_ && window != keysFor_ && !scene_.KeyControl(window);
  sideShown_ = 0;
  NoteHadKeys(window);
  if (sideShown) {
    for (auto it = hadKeys_.rbegin(); it != hadKeys_.rend(); ++it) {
      if (*it != window && WorkWindowStands(*it)) {
        GiveKeysTo(*it);
        return;
      }
    }
  }
  // (A side window the window manager chose as the one asked for went
  // leaves the keys for that one.)
  if (window == keysFor_ || scene_.KeyControl(window)) KeysFor(0);
  // Made active with the focus on none of its controls (a build that
  // disabled them cleared it while the window waited for the window
  // system, which the toolkit does without a word): its key control takes
  // it, or, disabled by the build still, has it as the input is let go, as
  // from a disable.
  const RouteControl key = scene_.KeyControl(window);
  const RouteControl now = key ? scene_.FocusBeside(key) : 0;
  if (!key || (now != 0 && (now == key || scene_.Container(now)))) return;
  if (!TakenAway(key)) {
    hands_.GiveFocus(key);
  } else if (!focusTaken_) {
    focusTaken_ = key;
    focusGivenTo_ = now;
    focusTakenIn_ = 0;
  }
}

void InputRoutes::FocusAsked(RouteControl control) {
  const RouteWindow window = scene_.WindowHolding(control);
  const Handled in = Handling();
  const bool fromElsewhere = window && in.window && in.window != window;
  if (fromElsewhere)
    if (const RouteControl key = scene_.KeyControl(window)) control = key;
  hands_.GiveFocus(control);
  const RouteWindow hasKeys = HasKeys();
  if (window && hasKeys != window && scene_.Stands(window) && !scene_.Blocked(window) &&
      (hasKeys || UsersPressOrKey(in)))
    GiveKeysTo(window);
}

// The window the program asked the window system for last, until it has
// made it active, else the active one: a click in another window asked for
// that one, though the toolkit may count this one active still.
RouteWindow InputRoutes::HasKeys() const { return keysFor_ ? keysFor_ : scene_.ActiveWindow(); }

bool InputRoutes::FocusWaits() const { return focusTaken_ && handling_ == 0 && holding_ == 0 && !answering_; }

void InputRoutes::LetGo() {
  if (FocusWaits()) GiveFocusBack();
}

// A modal box opened by the answer of kept input waits for input of its own:
// what is kept after that answer is answered in the box's loop (for the
// windows under the box, nowhere), so that the box's input is not kept
// behind it.
bool InputRoutes::Idle() const {
  return !kept_.empty() && (!answering_ || scene_.ModalBoxUp()) && holding_ == 0 && !FrontWaits();
}

bool InputRoutes::FrontWaits() const {
  if (kept_.empty() || handling_ == 0 || scene_.ModalBoxUp()) return false;
  const RouteInput& front = kept_.front().input;
  return front.kind == RouteInput::Release && front.button == press_.button &&
         (press_.way == Way::Toolkit || press_.way == Way::Straight) && scene_.Exists(press_.aim) &&
         !scene_.Enabled(press_.aim);
}

bool InputRoutes::InFront(RouteWindow window) const {
  const bool left = std::find(left_.begin(), left_.end(), window) != left_.end();
  return window && !left && !scene_.Blocked(window) && scene_.Stands(window);
}

void InputRoutes::Answer() {
  const bool outer = !answering_;
  answering_ = true;
  while (!kept_.empty() && holding_ == 0) {
    if (FrontWaits()) break;
    Kept k = std::move(kept_.front());
    kept_.pop_front();
    ++handling_;
    handled_.push_back({k.input.kind, k.input.window});
    AnswerOne(k);
    handled_.pop_back();
    --handling_;
    if (handling_ == 0 && holding_ == 0) GiveFocusBack();
  }
  if (kept_.empty()) left_.clear();
  answering_ = !outer;
}

void InputRoutes::AnswerOne(const Kept& k) {
  const RouteInput& in = k.input;
  if (k.close) {
    if (InFront(in.window)) k.close();
    if (in.window) left_.push_back(in.window);
    return;
  }
  switch (in.kind) {
    case RouteInput::Press:
      if (in.buttons != in.button && press_.way != Way::None) {
        Follow(in, true);
        break;
      }
      press_ = Press{Way::Nowhere, in.button, in.window, k.aim.control, k.aim.throughBalloon};
      if (InFront(in.window)) Go(in, k.aim, true);
      break;
    case RouteInput::Release:
      if (scene_.Blocked(in.window)) {
        EndPressIfUp(in);
        break;
      }
      [[fallthrough]];
    case RouteInput::DoubleClick:
      Follow(in, true);
      EndPressIfUp(in);
      break;
    case RouteInput::Move:
      if (in.buttons != 0) {
        Follow(in, true);
        break;
      }
      NoteHover(in);
      hands_.Replay(in);
      break;
    case RouteInput::Wheel:
      if (!k.aim.throughBalloon)
        hands_.Replay(in);
      else if (scene_.Exists(k.aim.control))
        hands_.Send(k.aim.control, in);
      break;
    case RouteInput::Key:
    case RouteInput::Other:
      hands_.Replay(in);
      break;
  }
  if (in.window && !scene_.Stands(in.window)) left_.push_back(in.window);
}

}  // namespace platform
