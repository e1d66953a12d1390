#include "platform/ui/WidgetRoutes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>

#include "platform/ui/Control.h"
#include "platform/ui/Covers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Gesture.h"
#include "platform/ui/XcbConnection.h"

namespace platform {

namespace {

bool IsMouseButtonOrMove(QEvent::Type t) {
  return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::MouseButtonRelease ||
         t == QEvent::MouseMove;
}

QEvent* EventOf(const RouteInput& input) { return static_cast<QEvent*>(input.native.get()); }

QEvent::Type MouseTypeOf(RouteInput::Kind kind) {
  switch (kind) {
    case RouteInput::Press:
      return QEvent::MouseButtonPress;
    case RouteInput::DoubleClick:
      return QEvent::MouseButtonDblClick;
    case RouteInput::Release:
      return QEvent::MouseButtonRelease;
    default:
      return QEvent::MouseMove;
  }
}

}  // namespace

WidgetRoutes::WidgetRoutes() {
  // Every move of the keyboard focus, for the rule that gives back a focus
  // a disable took, and of the active window.
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    connect(app, &QApplication::focusChanged, this,
            [this](QWidget* from, QWidget* to) { routes_.FocusMoved(HandleOf(from), HandleOf(to)); });
    connect(app, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow* window) { routes_.Activated(HandleOf(window)); });
  }
}

// --- Handles ------------------------------------------------------------------

std::uintptr_t WidgetRoutes::HandleOf(QObject* object) const {
  if (!object) return 0;
  const auto known = handles_.constFind(object);
  if (known != handles_.constEnd() && objects_.value(*known) == object) return *known;
  // Now and then the handles of objects gone are let go (a handle the rules
  // still hold then names nothing, as it would anyway).
  if (objects_.size() > 4096) {
    for (auto it = objects_.begin(); it != objects_.end();) it = it.value() ? std::next(it) : objects_.erase(it);
    for (auto it = handles_.begin(); it != handles_.end();) it = objects_.contains(*it) ? std::next(it) : handles_.erase(it);
  }
  const std::uintptr_t handle = ++lastHandle_;
  handles_.insert(object, handle);
  objects_.insert(handle, object);
  return handle;
}

QObject* WidgetRoutes::ObjectOf(std::uintptr_t handle) const { return handle ? objects_.value(handle).data() : nullptr; }
QWidget* WidgetRoutes::WidgetOf(RouteControl control) const { return qobject_cast<QWidget*>(ObjectOf(control)); }
QWindow* WidgetRoutes::WindowOf(RouteWindow window) const { return qobject_cast<QWindow*>(ObjectOf(window)); }

// --- The scene ----------------------------------------------------------------

RouteControl WidgetRoutes::At(RouteWindow window, double x, double y, RouteControl without) const {
  QWindow* w = WindowOf(window);
  QWidget* top = w ? QWidget::find(w->winId()) : nullptr;
  if (!top) return 0;
  // Qt's own look for the control under the pointer, with `without` taken
  // away for it.
  QWidget* away = WidgetOf(without);
  const bool wasAway = away && away->testAttribute(Qt::WA_TransparentForMouseEvents);
  if (away && !wasAway) away->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  QWidget* child = top->childAt(QPointF(x, y).toPoint());
  if (away && !wasAway) away->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  return HandleOf(child ? child : top);
}

RouteControl WidgetRoutes::Container(RouteControl control) const {
  QWidget* w = WidgetOf(control);
  return w && !w->isWindow() ? HandleOf(w->parentWidget()) : 0;
}

bool WidgetRoutes::Exists(RouteControl control) const { return WidgetOf(control) != nullptr; }

bool WidgetRoutes::Enabled(RouteControl control) const {
  QWidget* w = WidgetOf(control);
  return w && w->isEnabled();
}

bool WidgetRoutes::TakesPress(RouteControl control) const {
  QWidget* w = WidgetOf(control);
  if (!w) return false;
  const auto* events = dynamic_cast<const ControlEvents*>(w);
  return !events || events->TakesPresses();
}

bool WidgetRoutes::IsBalloon(RouteControl control) const { return platform::IsBalloon(WidgetOf(control)); }

bool WidgetRoutes::IsBalloonsOwnPart(RouteControl control) const {
  return platform::IsBalloonsOwnPart(WidgetOf(control));
}

bool WidgetRoutes::ToolkitsOwn(RouteWindow window) const {
  QWindow* w = WindowOf(window);
  return !w || w->type() == Qt::ToolTip || w->type() == Qt::Popup || QApplication::activePopupWidget();
}

// A window of the program stands while it is shown and not minimised. A
// minimised window is taken off the screen by the window manager, which
// unmaps it; where none does (no window manager, or one that ignores the
// request) the window stays on the screen, exposed, and takes clicks as
// before, though its state says minimised. (A window just shown may not be
// exposed yet: it stands all the same.)
bool WidgetRoutes::Stands(RouteWindow window) const {
  QWindow* w = WindowOf(window);
  if (!w) return false;
  if (w->type() == Qt::ToolTip || w->type() == Qt::Popup) return true;
  QWidget* top = QWidget::find(w->winId());
  return !top || (top->isVisible() && (!top->isMinimized() || w->isExposed()));
}

bool WidgetRoutes::Blocked(RouteWindow window) const {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return false;
  QWindow* w = WindowOf(window);
  QWidget* top = w ? QWidget::find(w->winId()) : nullptr;
  return !top || top->window() != modal->window();
}

bool WidgetRoutes::ModalBoxUp() const { return QApplication::activeModalWidget() != nullptr; }

bool WidgetRoutes::Dragging() const { return WindowDragActive(); }

RouteControl WidgetRoutes::FocusBeside(RouteControl control) const {
  QWidget* w = WidgetOf(control);
  return w ? HandleOf(w->window()->focusWidget()) : 0;
}

RouteWindow WidgetRoutes::KeyboardWindow() const {
#ifdef JYX_SET_X_PROPERTIES
  xcb_connection_t* c = XcbConnection();
  if (!c) return 0;
  xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
  if (!focus) return 0;
  xcb_window_t id = focus->focus;
  free(focus);
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  // The screen's own focus (the root window, or the pointer's root): the
  // keys go to the window under the pointer.
  if (screen && (id == screen->root || id == XCB_INPUT_FOCUS_POINTER_ROOT)) {
    xcb_query_pointer_reply_t* pointer = xcb_query_pointer_reply(c, xcb_query_pointer(c, screen->root), nullptr);
    id = pointer && pointer->same_screen ? pointer->child : xcb_window_t(XCB_WINDOW_NONE);
    free(pointer);
  }
  if (QWindow* w = TopLevelWithId(id)) return HandleOf(w);
#endif
  return 0;
}

RouteWindow WidgetRoutes::ActiveWindow() const { return HandleOf(QGuiApplication::focusWindow()); }

RouteWindow WidgetRoutes::WindowHolding(RouteControl control) const {
  QWidget* w = WidgetOf(control);
  return w ? HandleOf(w->window()->windowHandle()) : 0;
}

bool WidgetRoutes::Visible(RouteControl control) const {
  QWidget* w = WidgetOf(control);
  return w && w->isVisible();
}

// A control of the toolkit's own inside one of the program's (a names box's
// field, a list's inner area) reads keys as that control does.
bool WidgetRoutes::ReadsKeys(RouteControl control) const {
  for (QWidget* w = WidgetOf(control); w; w = w->isWindow() ? nullptr : w->parentWidget())
    if (const auto* events = dynamic_cast<const ControlEvents*>(w)) return events->ReadsKeys();
  return false;
}

RouteControl WidgetRoutes::KeyControl(RouteWindow window) const {
  QWindow* w = WindowOf(window);
  const auto* form = w ? dynamic_cast<const Form*>(QWidget::find(w->winId())) : nullptr;
  return form ? HandleOf(form->KeyControl()) : 0;
}

// The window the pointer was last seen in, while the toolkit has it there
// (a leave of the window that the window system sent with the pointer
// still in it, which the toolkit takes together with the enter after it,
// leaves it there).
RoutePointer WidgetRoutes::Pointer() const {
  RoutePointer p;
  QWindow* w = pointerWindow_;
  QWidget* top = w && w->handle() ? QWidget::find(w->winId()) : nullptr;
  if (!top || !top->isVisible() || !top->underMouse()) return p;
  const QPointF local = w->mapFromGlobal(pointerAt_);
  if (!QRectF(QPointF(0, 0), QSizeF(w->size())).contains(local)) return p;
  p.window = HandleOf(w);
  p.x = local.x();
  p.y = local.y();
  p.buttons = int(QGuiApplication::mouseButtons());
  return p;
}

QWindow* TopLevelWithId(WId id) {
  if (!id) return nullptr;
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w->handle() && w->winId() == id) return w;
  return nullptr;
}

// --- The hands ----------------------------------------------------------------

void WidgetRoutes::Send(RouteControl control, const RouteInput& input) {
  QWidget* w = WidgetOf(control);
  QEvent* e = EventOf(input);
  if (!w || !e) return;
  if (e->type() == QEvent::Wheel) {
    // Qt hands a wheel the control leaves to its container, outwards, as it
    // does with one from the window system.
    const auto* wheel = static_cast<QWheelEvent*>(e);
    const QPointF global = wheel->globalPosition();
    for (QPointer<QWidget> to = w; to;) {
      QWheelEvent copy(to->mapFromGlobal(global), global, wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                       wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                       wheel->pointingDevice());
      copy.setTimestamp(wheel->timestamp());
      const bool handled = QCoreApplication::sendEvent(to, &copy);
      if (!to || (handled && copy.isAccepted()) || to->isWindow()) return;
      to = to->parentWidget();
    }
    return;
  }
  if (!IsMouseButtonOrMove(e->type())) return;
  const auto* mouse = static_cast<QMouseEvent*>(e);
  const QPointF global = mouse->globalPosition();
  const QPointF local = w->mapFromGlobal(global);
  const QEvent::Type type = MouseTypeOf(input.kind);
  QMouseEvent copy(type, local, w->window()->mapFromGlobal(global), global, mouse->button(), mouse->buttons(),
                   mouse->modifiers(), mouse->pointingDevice());
  copy.setTimestamp(mouse->timestamp());
  QCoreApplication::sendEvent(w, &copy);
}

void WidgetRoutes::Hover(RouteControl control, const RouteInput& at) {
  QWidget* w = WidgetOf(control);
  QEvent* e = EventOf(at);
  if (!w || !e || !IsMouseButtonOrMove(e->type())) return;
  const auto* mouse = static_cast<QMouseEvent*>(e);
  const QPointF global = mouse->globalPosition();
  QMouseEvent move(QEvent::MouseMove, w->mapFromGlobal(global), w->window()->mapFromGlobal(global), global,
                   Qt::NoButton, Qt::NoButton, mouse->modifiers(), mouse->pointingDevice());
  move.setTimestamp(mouse->timestamp());
  QCoreApplication::sendEvent(w, &move);
}

void WidgetRoutes::Replay(const RouteInput& input) {
  QWindow* window = WindowOf(input.window);
  QEvent* e = EventOf(input);
  if (!window || !e) return;
  std::unique_ptr<QEvent> copy;
  // A pointer event at the place of the screen it was made at (the window
  // may have moved since).
  if (IsMouseButtonOrMove(e->type())) {
    const auto* mouse = static_cast<QMouseEvent*>(e);
    const QPointF global = mouse->globalPosition();
    const QPointF local = window->mapFromGlobal(global);
    copy = std::make_unique<QMouseEvent>(MouseTypeOf(input.kind), local, local, global, mouse->button(),
                                         mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
  } else if (e->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(e);
    const QPointF global = wheel->globalPosition();
    copy = std::make_unique<QWheelEvent>(window->mapFromGlobal(global), global, wheel->pixelDelta(),
                                         wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                                         wheel->inverted(), wheel->source(), wheel->pointingDevice());
  } else {
    copy.reset(e->clone());
  }
  const QEvent* before = replaying_;
  replaying_ = copy.get();
  QCoreApplication::sendEvent(window, copy.get());
  replaying_ = before;
}

void WidgetRoutes::MoveAt(const RoutePointer& at) {
  QWindow* window = WindowOf(at.window);
  if (!window) return;
  const QPointF local(at.x, at.y);
  QMouseEvent move(QEvent::MouseMove, local, local, window->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   QGuiApplication::keyboardModifiers());
  QCoreApplication::sendEvent(window, &move);
}

// A control of the toolkit's own inside one of the program's takes the
// focus as the toolkit gives it on a click: the first from it outwards that
// takes it so.
void WidgetRoutes::GiveFocus(RouteControl control) {
  QWidget* w = WidgetOf(control);
  while (w && !dynamic_cast<ControlEvents*>(w) && !(w->focusPolicy() & Qt::ClickFocus) && !w->isWindow())
    w = w->parentWidget();
  if (w) w->setFocus(Qt::OtherFocusReason);
}

void WidgetRoutes::Activate(RouteWindow window) {
  QWindow* w = WindowOf(window);
  if (QWidget* top = w ? QWidget::find(w->winId()) : nullptr) top->activateWindow();
}

// The screen's own keys: with no window of the program left to have the
// X server's focus (it went back to the root window with the window
// hidden), the keys typed over the screen go to the root window; the
// program takes them from there while it catches them.
void WidgetRoutes::CatchScreenKeys(bool on) {
#ifdef JYX_SET_X_PROPERTIES
  xcb_connection_t* c = XcbConnection();
  const xcb_screen_t* screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
  if (!screen) return;
  if (rootEvents_ < 0) {
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, screen->root), nullptr);
    rootEvents_ = a ? long(a->your_event_mask) : 0;
    free(a);
  }
  const uint32_t mask = uint32_t(rootEvents_) | (on ? XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE : 0);
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);
#else
  (void)on;
#endif
}

// The keys held in a window of the program's own that shows nothing: the
// X server's focus goes there, so a window manager sees it leave for a window
// it does not manage and hands it nowhere when the window that had it is
// hidden. The keys sent there come to the program, as the screen's do.
// (Only while the program lays a window out anew: a window manager places
// and activates a window shown in place of another as it does when the
// focus went its own way.)
void WidgetRoutes::HoldKeys() {
#ifdef JYX_SET_X_PROPERTIES
  xcb_connection_t* c = XcbConnection();
  const xcb_screen_t* screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
  // (Before the user's first input there is nothing to hold them as of,
  // and no key of the user's to keep.)
  if (!screen || !lastInputTime_) return;
  if (!keyHolder_) {
    keyHolder_ = xcb_generate_id(c);
    const uint32_t values[] = {1, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, keyHolder_, screen->root, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                      XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(c, keyHolder_);
  }
  // As of the user's latest input, not of the server's time now: the window
  // system ignores a focus change dated before the last one, and the
  // activations asked after this (the toolkit's, the window manager's) are
  // dated as of that input or later.
  xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, keyHolder_, xcb_timestamp_t(lastInputTime_));
  xcb_flush(c);
#endif
}

std::shared_ptr<void> WidgetRoutes::Retain(const RouteInput& input) {
  QEvent* e = EventOf(input);
  return e ? std::shared_ptr<QEvent>(e->clone()) : nullptr;
}

// --- The application's side ---------------------------------------------------

bool WidgetRoutes::Take(QWindow* window, QEvent* event) {
  if (event == replaying_) return false;
  if (event->isInputEvent())
    lastInputTime_ = std::max(lastInputTime_, static_cast<const QInputEvent*>(event)->timestamp());
  RouteInput in;
  in.window = HandleOf(window);
  // The event itself, not owned: kept events are copied (Retain).
  in.native = std::shared_ptr<void>(std::shared_ptr<void>(), event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      in.kind = RouteInput::Press;
      break;
    case QEvent::MouseButtonDblClick:
      in.kind = RouteInput::DoubleClick;
      break;
    case QEvent::MouseButtonRelease:
      in.kind = RouteInput::Release;
      break;
    case QEvent::MouseMove:
      in.kind = RouteInput::Move;
      break;
    case QEvent::Wheel:
      in.kind = RouteInput::Wheel;
      break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      in.kind = RouteInput::Key;
      break;
    default:
      in.kind = RouteInput::Other;
      break;
  }
  if (IsMouseButtonOrMove(event->type())) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // (A press holds the pointer for its window: its moves come there from
    // anywhere.)
    pointerAt_ = mouse->globalPosition();
    if (window && QRectF(QPointF(0, 0), QSizeF(window->size())).contains(mouse->position())) pointerWindow_ = window;
    in.x = mouse->position().x();
    in.y = mouse->position().y();
    in.button = int(mouse->button());
    in.buttons = int(mouse->buttons());
    in.makesDoubleClick = mouse->flags().testFlag(Qt::MouseEventCreatedDoubleClick);
  } else if (event->type() == QEvent::Wheel) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    in.x = wheel->position().x();
    in.y = wheel->position().y();
    in.buttons = int(wheel->buttons());
  }
  return routes_.Take(in);
}

QWindow* WidgetRoutes::KeyWindow(QWindow* window) {
  RouteInput key;
  key.kind = RouteInput::Key;
  key.window = HandleOf(window);
  return WindowOf(routes_.KeyWindow(key));
}

void WidgetRoutes::Idle() {
  // Done once the loop has woken, as any handler runs.
  if (routes_.FocusWaits())
    QMetaObject::invokeMethod(this, [this] { routes_.LetGo(); }, Qt::QueuedConnection);
  if (routes_.Idle())
    QMetaObject::invokeMethod(
        this, [this] { if (routes_.Idle()) routes_.Answer(); }, Qt::QueuedConnection);
  if (routes_.HoverWaits()) QMetaObject::invokeMethod(this, [this] { routes_.Settle(); }, Qt::QueuedConnection);
}

void WidgetRoutes::Shown(QWidget* window) {
  if (QWindow* handle = window->windowHandle()) routes_.Shown(HandleOf(handle));
}

void WidgetRoutes::HidingToShowAgain(QWidget* window) {
  if (QWindow* handle = window->windowHandle()) routes_.HidingToShowAgain(HandleOf(handle));
}

void WidgetRoutes::Hidden(QWidget* window) {
  if (QWindow* handle = window->windowHandle()) routes_.Hidden(HandleOf(handle));
}

void WidgetRoutes::AskFocus(QWidget* control) { routes_.FocusAsked(HandleOf(control)); }

void WidgetRoutes::PointerEntered(QWindow* window, QPointF global) {
  pointerWindow_ = window;
  pointerAt_ = global;
  routes_.Changed(false);
}

void WidgetRoutes::PointerLeft(QWindow* window) { routes_.PointerLeft(HandleOf(window)); }

bool WidgetRoutes::KeepClose(QWidget* window, std::function<void()> close) {
  QWindow* handle = window ? window->window()->windowHandle() : nullptr;
  return handle && routes_.KeepClose(HandleOf(handle), std::move(close));
}

}  // namespace platform
