// A press of a mouse button and its end.
//
// Qt follows a press from its press to its release by itself: the control
// pressed gets the moves and the release, wherever the pointer is. Three
// things take the moves of a press over from it: a window or a control that
// moves with the pointer (a window dragged by its background, a tip box
// dragged within its panel), and a control hidden by its own press handler,
// which Qt lets go of. Whatever takes them, the press ends with its release,
// for Qt as well: the release goes through Qt's own window handling, so the
// control pressed gets no move after it, and the next move goes to the
// control under the pointer and lights what it is over. One press is
// followed so at a time; a drag started from a kept press takes it over.
//
// Where the events of a followed press go, by what took its moves over (F
// is the button of the press; "as ever": Qt's own delivery):
//
//   event                     a control keeps the press      a window or a control is dragged
//   ------------------------  -----------------------------  --------------------------------
//   move with F held          to Qt's window; the keeper     moves the dragged widget; no
//                             gets it (a copy when Qt gives  control gets it
//                             it none), no other control
//   release of F              to Qt's window, whose press    to Qt's window, whose press
//                             ends; the keeper gets it once  ends; no control gets it; the
//                             (a copy when Qt gives it       drag's `ended` runs
//                             none), no other control
//   move without F held       as ever                        nowhere
//   other button pressed      as ever                        nowhere
//   or released
//   F pressed again           the following ends (the release came where this program did
//                             not see it); the press goes on as ever
//
// A release of F ends the following. An event sent to a control straight,
// past its window (as tests do), goes to that control as ever, or to the
// drag during one.
#pragma once
#include <QWidget>
#include <functional>

namespace platform {

// The press of `button` on `control` keeps its moves and its release: they
// go to the control wherever the pointer is, also when Qt has let go of the
// press (a control hidden, even for a moment, loses it), and the release
// reaches the control once and no other control. Called after a press
// handler hid the control or a container of it; does nothing once the
// button is up or while a drag holds the press (the drag's release reaches
// no handler).
void KeepPressFor(QWidget* control, Qt::MouseButton button);

// Moves the window of `surface` with the mouse until the left button is
// released, then calls `ended` (where the new place is recorded). Called
// from a MouseDown or MouseMove handler with the left button held; the
// mouse moves of the drag and its release go to no handler, as when the
// window manager moves a window. The move is done here rather than by the
// window manager, so it behaves the same on every desktop and where no
// window manager runs (bare Xvfb), and its end is known. (Under Wayland,
// where programs cannot place their windows, the compositor moves it and
// `ended` runs at once.)
void StartWindowDrag(QWidget* surface, std::function<void()> ended = {});
// Moves a control inside its parent with the mouse until the left button
// is released (a tip box dragged within its panel), like StartWindowDrag.
void StartControlDrag(QWidget* control, std::function<void()> ended = {});
bool WindowDragActive();

}  // namespace platform
