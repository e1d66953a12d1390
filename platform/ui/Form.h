// Form: a top-level window of the program. A form is drawable like a picture
// box (it is a Canvas) and holds the controls built in its Load event.
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

namespace platform {

enum class FormBorder {
  None,         // borderless, no title bar (moved by dragging its background)
  FixedSingle,  // title bar and close box, fixed size
  Sizable,      // ordinary resizable window
};

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

class Form : public Control<QWidget>, public Canvas {
 public:
  explicit Form(FormBorder border = FormBorder::Sizable, bool showInTaskbar = true);
  ~Form() override;

  // Events of the form itself (besides the control events).
  std::function<void()> Load;    // runs once when the form is first shown or loaded
  std::function<void()> Unload;  // runs when the form is unloaded (also by its close box)
  // Runs in place of the unload when the window is closed from outside (the
  // window manager's close, Alt+F4): a borderless window does there what
  // its own Cancel or Exit does. Unset, such a close unloads the form.
  std::function<void()> ClosedFromOutside;
  std::function<void()> Activate;
  std::function<void()> Resize;

  // Forgets the handlers of the form and of every control on it. The form's
  // destructor does it before Qt destroys the controls; a form whose own
  // destructor does more calls it first, before its members go.
  void DropAllHandlers();

  // Runs Load unless the form is loaded already.
  void LoadForm();
  bool IsLoaded() const { return loaded_; }
  // Loads the form when needed and shows it.
  void Show();
  void Hide() { hide(); }
  // Hides the window while the program lays it out anew, to show it again:
  // the keys it has wait for it meanwhile (InputRoutes.h).
  void HideToLayOut();
  // Runs Unload, hides the form and marks it not loaded (its controls stay;
  // the next LoadForm runs Load again).
  void UnloadForm();

  // An empty caption is an empty title, for the window manager too.
  std::string Caption() const { return ToBytes(windowTitle()); }
  void SetCaption(std::string_view caption) { setWindowTitle(FromBytes(caption)); }

  FormBorder Border() const { return border_; }

  // A window opened for the user to work in names the control it gives the
  // keys to (its background panel, its names box): shown by the program, it
  // becomes the active window with the focus there, and hidden while it has
  // the keys it passes them to the window shown in its place (InputRoutes.h).
  // A form that names none (a side window, a tip window) is not made active
  // by being shown.
  void SetKeyControl(QWidget* control);
  QWidget* KeyControl() const { return keyControl_; }

  platform::WindowState WindowState() const;
  void SetWindowState(platform::WindowState state);
  // Restores a minimised window and brings it to the front with the focus,
  // as a later start of the program asks from outside: the window system
  // makes it active whatever input came since.
  void BringToFront();

  // Place and size in pixels (the window's outside for a borderless form;
  // the inside below the title bar otherwise).
  void Move(int left, int top, int width, int height);
  void Move(int left, int top) { move(left, top); }
  int Left() const { return x(); }
  int Top() const { return y(); }

  // The same in twips (15 a pixel), as the window's own size and place are
  // given; values convert to the nearest pixel.
  int LeftTwips() const { return PixelsToTwips(x()); }
  int TopTwips() const { return PixelsToTwips(y()); }
  int WidthTwips() const { return PixelsToTwips(width()); }
  int HeightTwips() const { return PixelsToTwips(height()); }
  void SetLeftTwips(double t) { move(TwipsToPixels(t), y()); }
  void SetTopTwips(double t) { move(x(), TwipsToPixels(t)); }
  void SetWidthTwips(double t) { Move(x(), y(), TwipsToPixels(t), height()); }
  void SetHeightTwips(double t) { Move(x(), y(), width(), TwipsToPixels(t)); }
  void MoveTwips(double left, double top, double width, double height) {
    Move(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
  }

  // Rounded window region in the form's pixels (see RoundRectRegion).
  void SetRoundRegion(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);

  // Drags the form with the mouse from a MouseDown/MouseMove handler of the
  // form or of any control on it; `ended` runs when the button is released.
  void StartDrag(std::function<void()> ended = {});

  void Changed() override { update(); }
  void ChangedArea(const QRect& area) override { update(area); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void closeEvent(QCloseEvent*) override;
  void changeEvent(QEvent*) override;
  void GeometryChanged() override;

 private:
  void applyFlags();
  FormBorder border_;
  bool inTaskbar_;
  bool loaded_ = false;
  bool unloading_ = false;
  QPointer<QWidget> keyControl_;
};

// The screen the windows are placed on, in pixels and twips.
int ScreenWidth();
int ScreenHeight();
inline int ScreenWidthTwips() { return PixelsToTwips(ScreenWidth()); }
inline int ScreenHeightTwips() { return PixelsToTwips(ScreenHeight()); }

}  // namespace platform
