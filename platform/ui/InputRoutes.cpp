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
// system moved the focus on: it is for the window the focus went to.
RouteWindow InputRoutes::KeyWindow(const RouteInput& key) const {
  if (scene_.Stands(key.window)) return key.window;
  const RouteWindow now = scene_.KeyboardWindow();
  return now && scene_.Stands(now) ? now : 0;
}

bool InputRoutes::Take(const RouteInput& in) {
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
      return false;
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
  return handling_ >= 2 && focusTaken_ && scene_.Exists(focusTaken_) && !scene_.Enabled(focusTaken_) &&
         !scene_.ModalBoxUp();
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
  bool own = false;
  if (under && !BalloonOf(under, &own)) hovered_ = EnabledFrom(under);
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
  if (--handling_ > 0 || holding_ > 0 || answering_) return;
  GiveFocusBack();
  if (!kept_.empty()) Answer();
}

void InputRoutes::Unhold() {
  if (--holding_ > 0 || handling_ > 0 || answering_) return;
  GiveFocusBack();
  if (!kept_.empty()) Answer();
}

// --- The focus ----------------------------------------------------------------

void InputRoutes::FocusMoved(RouteControl from, RouteControl to) {
  if (from && scene_.Exists(from) && !scene_.Enabled(from)) {
    // Taken by a disable: the first control it was taken from is the one
    // to give it back to.
    if (!focusTaken_) focusTaken_ = from;
    focusGivenTo_ = to;
    return;
  }
  // Moved on by anything else (a click, the program, another window made
  // active): there is nothing to give back.
  if (to != focusGivenTo_) focusTaken_ = focusGivenTo_ = 0;
}

void InputRoutes::GiveFocusBack() {
  const RouteControl to = focusTaken_, givenTo = focusGivenTo_;
  if (!to) return;
  focusTaken_ = focusGivenTo_ = 0;
  if (!scene_.Exists(to) || !scene_.Enabled(to)) return;  // lost for good
  const RouteControl now = scene_.FocusBeside(to);
  if (now == 0 || now == givenTo) hands_.GiveFocus(to);
}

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
    AnswerOne(k);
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
