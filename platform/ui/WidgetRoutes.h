// The rules of InputRoutes.h over the program's widgets: the scene they
// look at (Qt's widgets and windows) and the hands that hand the events on,
// for UiApplication, which asks them about every input event before Qt's
// window hands it to a control.
#pragma once
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QtGui/qwindowdefs.h>
#include <functional>

#include "platform/ui/InputRoutes.h"

class QWidget;
class QWindow;

namespace platform {

// The program's top-level window with that window-system id, or null (none
// of its windows, or one closed since).
QWindow* TopLevelWithId(WId id);

class WidgetRoutes : public QObject, private InputRoutes::Scene, private InputRoutes::Hands {
 public:
  WidgetRoutes();

  // Around the delivery of every input event to a window.
  void Begin() { routes_.Begin(); }
  void End() { routes_.End(); }
  // An input event for `window`, before Qt's window hands it on: true when
  // the rules took it (Qt does not hand it on).
  bool Take(QWindow* window, QEvent* event);
  // The window a key the window system sent to `window` goes to (null:
  // nowhere), before Qt reads the key; `window` is null for one closed
  // since.
  QWindow* KeyWindow(QWindow* window);
  // The program is about to wait for input.
  void Idle();
  // The program naps in a wait of its own: a change under the resting
  // pointer looked at now.
  void SettleNow() { routes_.Settle(); }
  void Hold() { routes_.Hold(); }
  void Unhold() { routes_.Unhold(); }
  bool KeepClose(QWidget* window, std::function<void()> close);
  // The program showed or hid a window; its code gives a control the focus.
  void Shown(QWidget* window);
  void HidingToShowAgain(QWidget* window);
  void Hidden(QWidget* window);
  void AskFocus(QWidget* control);
  // What may change what lies under the pointer: a control or a window
  // shown, hidden, moved, resized, enabled or disabled, raised or lowered
  // (`byTheProgram` false: as the window system says); the pointer
  // entering a window (at `global`, screen pixels) or leaving it.
  void Changed(bool byTheProgram) { routes_.Changed(byTheProgram); }
  void PointerEntered(QWindow* window, QPointF global);
  void PointerLeft(QWindow* window);

 private:
  // Scene.
  RouteControl At(RouteWindow window, double x, double y, RouteControl without) const override;
  RouteControl Container(RouteControl control) const override;
  bool Exists(RouteControl control) const override;
  bool Enabled(RouteControl control) const override;
  bool TakesPress(RouteControl control) const override;
  bool IsBalloon(RouteControl control) const override;
  bool IsBalloonsOwnPart(RouteControl control) const override;
  bool ToolkitsOwn(RouteWindow window) const override;
  bool Stands(RouteWindow window) const override;
  bool Blocked(RouteWindow window) const override;
  bool ModalBoxUp() const override;
  bool Dragging() const override;
  RouteControl FocusBeside(RouteControl control) const override;
  RouteWindow KeyboardWindow() const override;
  RouteWindow ActiveWindow() const override;
  RouteWindow WindowHolding(RouteControl control) const override;
  bool Visible(RouteControl control) const override;
  bool ReadsKeys(RouteControl control) const override;
  RouteControl KeyControl(RouteWindow window) const override;
  RoutePointer Pointer() const override;
  // Hands.
  void Send(RouteControl control, const RouteInput& input) override;
  void Hover(RouteControl control, const RouteInput& at) override;
  void Replay(const RouteInput& input) override;
  void MoveAt(const RoutePointer& at) override;
  void GiveFocus(RouteControl control) override;
  void Activate(RouteWindow window) override;
  void CatchScreenKeys(bool on) override;
  void HoldKeys() override;
  std::shared_ptr<void> Retain(const RouteInput& input) override;

  // Handles of widgets and windows: numbers that outlive them.
  std::uintptr_t HandleOf(QObject* object) const;
  QObject* ObjectOf(std::uintptr_t handle) const;
  QWidget* WidgetOf(RouteControl control) const;
  QWindow* WindowOf(RouteWindow window) const;

  InputRoutes routes_{*this, *this};
  // An event the rules hand to Qt's window themselves: not taken again.
  const QEvent* replaying_ = nullptr;
  // The window the pointer is in and its place on the screen, as the
  // window system last told them.
  QPointer<QWindow> pointerWindow_;
  QPointF pointerAt_;
  mutable QHash<std::uintptr_t, QPointer<QObject>> objects_;
  mutable QHash<const QObject*, std::uintptr_t> handles_;
  mutable std::uintptr_t lastHandle_ = 0;
  // The events the program itself asked of the screen's root window (the
  // keys added while they are caught); -1 before the first catch.
  long rootEvents_ = -1;
  // The program's window that holds the keys (HoldKeys): 1 pixel off the
  // screen, input only, no window manager's; 0 until first needed.
  std::uint32_t keyHolder_ = 0;
  // The window system's time of the user's latest input (0: none yet).
  quint64 lastInputTime_ = 0;
};

}  // namespace platform
