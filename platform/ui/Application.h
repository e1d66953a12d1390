// Start-up of the window layer for a program.
#pragma once
#include <QApplication>
#include <QImage>
#include <functional>

namespace platform {

// Call first thing in main(), before the QApplication exists: one device
// pixel per pixel (no high-DPI scaling) and fonts at 96 DPI whatever the
// screen.
void PrepareUi();

// Call once the QApplication exists: the same look on every desktop (the
// Fusion style) and the default font of controls (MS Sans Serif 8).
void InitUi();

namespace detail {
struct PreparedUi {
  PreparedUi() { PrepareUi(); }
};
}  // namespace detail

// The application of a program whose windows come and go (the calendar, its
// tests, benchmarks and tools): PrepareUi before the QApplication, InitUi
// after it, and it stays up when its last window closes.
//
// A click made while the program works on the answer to an earlier one (a
// month being built with its controls disabled, events let run after each
// row) is not lost: a press aimed at a disabled control while another input
// is still being handled is kept, with every mouse button after it, and
// handed to its window again once that handling is over, or as soon as the
// program waits for input again (a modal window opened by that handling).
// It is then answered on whatever is under it (a control still disabled
// ignores it), but only while the window it was aimed at still stands in
// front: open, shown, not minimised, not blocked by a modal box. Once a kept
// event has taken the user to another window (its handling closed, hid or
// minimised its own), the presses kept after it for the window it left are
// dropped, with their releases. So is a press that reaches a window no
// longer shown however it was held back (a build that let no input run): it
// was made while the window stood. The release of a press that reached its
// window still goes there, so that press ends.
//
// A window closed from outside (the window manager's close) while an input
// is still being handled, or while input is kept, takes its turn among the
// kept input in the order the user gave them (KeepCloseInTurn): a click made
// after the close, aimed at the window the user closed, is dropped, and one
// made before it is answered first.
//
// A press ends with its release at the control that took it, however fast
// the release comes: a release that comes while the press is still handled
// (a touchpad's tap) and finds that control disabled by the press's own
// work (the calendar it rebuilds) is kept the same way, and reaches the
// control once that handling is over, as the release of a slower click
// does.
//
// A hint never takes the pointer: a move onto the place where one stands
// goes to the control under it.
//
// A balloon (Covers.h) takes no click meant for a control: a press, tap,
// double click or wheel on it outside its own part goes to the control
// beneath it, the press's moves and release with it, and so does the
// keeping of such a press or release above.
//
// A move whose handling brings another control under the resting pointer
// (shows it, or hides the one over it) is followed by a move at the same
// place, as the pointer now stands over that control: its hover runs (a
// button a background's hover shows under the pointer lights at once).
class UiApplication : private detail::PreparedUi, public QApplication {
 public:
  UiApplication(int& argc, char** argv);
  ~UiApplication() override;
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  class ClickKeeper;
  ClickKeeper* keeper_;
  friend bool KeepCloseInTurn(QWidget* window, std::function<void()> close);
};

// A close from outside of `window` that comes while an input is still being
// handled or kept: kept in turn after the input kept before it, and `close`
// run when its turn comes, if the window still stands then (shown, not
// under a modal box, not left by an event handed on before it); the presses
// kept after it for that window are dropped. False when nothing is handled
// or kept (or the program is no UiApplication): the caller closes now.
bool KeepCloseInTurn(QWidget* window, std::function<void()> close);

// Asks the window manager to show the desktop (the freedesktop
// _NET_SHOWING_DESKTOP request): the other windows make way for the splash.
// Without a window manager, or off an X server, nothing happens.
void MinimizeOtherWindows();

// Showing or hiding the desktop's taskbar: a no-op here, as the taskbar
// belongs to the desktop environment, not to this program.
void ShowTaskbar(bool show);

// Moves the mouse pointer to a screen position (pixels). Where the platform
// sends no real pointer event for it (offscreen tests), one MouseMove is
// posted to the control under the new position: it arrives after the caller
// has returned, as it would on a desktop.
void SetCursorPos(int x, int y);

// The mouse pointer over all windows of the program: a picture with its hot
// spot, until ResetScreenPointer returns the ordinary arrow.
void SetScreenPointer(const QImage& picture, int hotX, int hotY);
void ResetScreenPointer();

}  // namespace platform
