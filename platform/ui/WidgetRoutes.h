// The rules of InputRoutes.h over the program's widgets: the scene they
// look at (Qt's widgets and windows) and the hands that hand the events on,
// for UiApplication, which asks them about every input event before Qt's
// window hands it to a control.
#pragma once
#include <QEvent>
#include <QHash>
#include <QObject>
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
  void Hold() { routes_.Hold(); }
  void Unhold() { routes_.Unhold(); }
  bool KeepClose(QWidget* window, std::function<void()> close);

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
  // Hands.
  void Send(RouteControl control, const RouteInput& input) override;
  void Hover(RouteControl control, const RouteInput& at) override;
  void Replay(const RouteInput& input) override;
  void GiveFocus(RouteControl control) override;
  std::shared_ptr<void> Retain(const RouteInput& input) override;

  // Handles of widgets and windows: numbers that outlive them.
  std::uintptr_t HandleOf(QObject* object) const;
  QObject* ObjectOf(std::uintptr_t handle) const;
  QWidget* WidgetOf(RouteControl control) const;
  QWindow* WindowOf(RouteWindow window) const;

  InputRoutes routes_{*this, *this};
  // An event the rules hand to Qt's window themselves: not taken again.
  const QEvent* replaying_ = nullptr;
  mutable QHash<std::uintptr_t, QPointer<QObject>> objects_;
  mutable QHash<const QObject*, std::uintptr_t> handles_;
  mutable std::uintptr_t lastHandle_ = 0;
};

}  // namespace platform
