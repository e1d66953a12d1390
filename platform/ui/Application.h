// Start-up of the window layer for a program.
#pragma once
#include <QApplication>
#include <QImage>
#include <QPointer>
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
// Every mouse button, wheel and key event goes where the rules of
// InputRoutes.h send it, decided before Qt's window looks for the control
// under the pointer or with the focus: through a balloon to the control
// beneath it, kept while an earlier input is still being answered (a month
// being built with its controls disabled, events let run after each row)
// and answered after it while the window it was aimed at still stands in
// front, every later input (keys and moves too) waiting behind a kept one,
// dropped for a window left, nowhere for a disabled control, one MouseDown
// for each press of a double click. A key the X server sent to a window the
// program has hidden since goes to the window with the keyboard focus now. A keyboard focus that a build's disable
// or hide took goes back to its control when the input is let go; which
// window has the keys follows the same rules. A window closed
// from outside while input is handled or kept takes its turn among the kept
// input (KeepCloseInTurn).
//
// A hint never takes the pointer: a move onto the place where one stands
// goes to the control under it.
//
// A control that comes under the resting pointer (shown, or bared by the one
// over it hiding, by a hover, a build or a list closing) gets a move at the
// pointer's place once the program waits again, as the pointer now stands
// over it: its hover runs (a button a background's hover shows under the
// pointer lights at once). THE RESTING POINTER in InputRoutes.h.
class WidgetRoutes;
class KeysFromTheServer;
class UiApplication : private detail::PreparedUi, public QApplication {
 public:
  UiApplication(int& argc, char** argv);
  ~UiApplication() override;
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  WidgetRoutes* routes_;
  KeysFromTheServer* keys_ = nullptr;
  friend bool KeepCloseInTurn(QWidget* window, std::function<void()> close);
  friend void ProgramShowed(QWidget* window);
  friend void ProgramHidingToShowAgain(QWidget* window);
  friend void ProgramHid(QWidget* window);
  friend bool GiveFocusByTheRules(QWidget* control);
  friend class HoldInput;
  friend void LookUnderTheRestingPointer();
};

// The program showed or hid one of its windows (Form tells): a window
// opened for the user to work in takes the keys, and one hidden with them
// passes them on, as the input rules say (InputRoutes.h, THE WINDOW WITH
// THE KEYS). ProgramHidingToShowAgain comes before a window the program
// hides to lay it out anew goes. Nothing in a program that is no
// UiApplication.
void ProgramShowed(QWidget* window);
void ProgramHidingToShowAgain(QWidget* window);
void ProgramHid(QWidget* window);

// The program's code gives `control` the focus (FocusControl): the input
// rules decide where it lands and whether its window is made active. False
// in a program that is no UiApplication.
bool GiveFocusByTheRules(QWidget* control);

// A close from outside of `window` that comes while an input is still being
// handled or kept: kept in turn after the input kept before it, and `close`
// run when its turn comes, if the window still stands then (shown, not
// under a modal box, not left by an event handed on before it); the presses
// kept after it for that window are dropped. False when nothing is handled
// or kept (or the program is no UiApplication): the caller closes now.
bool KeepCloseInTurn(QWidget* window, std::function<void()> close);

// While one lives, the user's input waits: every input that comes is kept,
// a press aimed at the control under the pointer as it stands when the
// press comes, and all of it is answered in order once the input being
// handled is over (WaitHoldingInput). Does nothing in a program that is no
// UiApplication (InputCanBeHeld).
class HoldInput {
 public:
  HoldInput();
  ~HoldInput();
  HoldInput(const HoldInput&) = delete;
  HoldInput& operator=(const HoldInput&) = delete;

 private:
  QPointer<UiApplication> app_;
};
bool InputCanBeHeld();

// A wait of the program's own that naps (WaitUntil) waits as the program's
// loop does: a change under the resting pointer is looked at then, while
// no input is handled.
void LookUnderTheRestingPointer();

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
