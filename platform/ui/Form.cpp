#include "platform/ui/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <cstdlib>
#include <cstring>

#include "platform/ui/Application.h"
#include "platform/ui/Gesture.h"
#include "platform/ui/Region.h"
#include "platform/ui/XcbConnection.h"

namespace platform {

namespace {
// Qt names a window whose title is empty after the program
// (_NET_WM_NAME "JYX") for the window manager to show; a window without a
// caption has no title there either. Runs after Qt has set the title.
void KeepEmptyTitleEmpty(QWidget* window) {
#ifdef JYX_SET_X_PROPERTIES
  if (!window->windowTitle().isEmpty() || !window->internalWinId()) return;
  xcb_connection_t* c = XcbConnection();
  if (!c) return;
  static const xcb_atom_t netWmName = XcbAtom(c, "_NET_WM_NAME");
  static const xcb_atom_t utf8 = XcbAtom(c, "UTF8_STRING");
  if (netWmName == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->internalWinId()), netWmName, utf8, 8, 0,
                      nullptr);
  xcb_flush(c);
#else
  (void)window;
#endif
}

// Makes the window the active one at the window system's time now. A
// request that comes from outside (a later start of the program, over its
// socket) follows no event of the program's own, whose time is all the
// program has: the X server, and a window manager that sets the focus with
// the time it is given, refuse a focus change older than the last one (a
// click into another window since).
void ActivateNow(QWidget* window) {
#ifdef JYX_SET_X_PROPERTIES
  xcb_connection_t* c = XcbConnection();
  const xcb_window_t id = xcb_window_t(window->internalWinId());
  const xcb_screen_t* screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
  if (c && id && screen) {
    const xcb_atom_t active = XcbAtom(c, "_NET_ACTIVE_WINDOW");
    const xcb_atom_t check = XcbAtom(c, "_NET_SUPPORTING_WM_CHECK");
    xcb_get_property_reply_t* wm =
        xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool windowManager = wm && xcb_get_property_value_length(wm) > 0;
    free(wm);
    if (windowManager && active != XCB_ATOM_NONE) {
      // (Asked of the window manager as by the program, at no time: now.)
      xcb_client_message_event_t request{};
      request.response_type = XCB_CLIENT_MESSAGE;
      request.format = 32;
      request.window = id;
      request.type = active;
      request.data.data32[0] = 1;
      request.data.data32[1] = XCB_CURRENT_TIME;
      xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                     reinterpret_cast<const char*>(&request));
    } else {
      xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    }
    xcb_flush(c);
    return;
  }
#endif
  window->activateWindow();
}
}  // namespace

Form::Form(FormBorder border, bool showInTaskbar)
    : Control<QWidget>(nullptr), Canvas(0, 0), border_(border), inTaskbar_(showInTaskbar) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The window takes the focus where none of its controls has it, but not
  // with a click (InputRoutes.h: a click gives the focus only where the
  // window reads keys).
  setFocusPolicy(Qt::TabFocus);
  // Until it names a key control, the window is shown without taking the
  // keys: a window manager that makes every new window active leaves it be.
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  applyFlags();
  Canvas::SetBackColor(RGB(240, 240, 240));
}

Form::~Form() { DropAllHandlers(); }

void Form::DropAllHandlers() {
  Load = {}, Unload = {}, Activate = {}, Resize = {}, ClosedFromOutside = {};
  DropHandlersWithin(this);
}

void DropHandlersWithin(QWidget* root) {
  if (!root) return;
  if (auto* events = dynamic_cast<ControlEvents*>(root)) events->DropHandlers();
  for (QWidget* w : root->findChildren<QWidget*>())
    if (auto* events = dynamic_cast<ControlEvents*>(w)) events->DropHandlers();
}

void Form::applyFlags() {
  Qt::WindowFlags f = inTaskbar_ ? Qt::Window : Qt::Tool;
  switch (border_) {
    case FormBorder::None:
      f |= Qt::FramelessWindowHint;
      break;
    case FormBorder::FixedSingle:
      // A fixed dialog: its title bar carries the close box only.
      f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
      break;
    case FormBorder::Sizable:
      break;
  }
  bool shown = isVisible();
  setWindowFlags(f);
  if (border_ == FormBorder::FixedSingle && width() > 0) setFixedSize(size());
  if (shown) show();
}

void Form::SetKeyControl(QWidget* control) {
  keyControl_ = control;
  setAttribute(Qt::WA_ShowWithoutActivating, control == nullptr);
}

void Form::LoadForm() {
  if (loaded_) return;
  loaded_ = true;
  if (Load) Load();
}

void Form::Show() {
  QPointer<Form> alive(this);
  LoadForm();
  if (!alive || !loaded_) return;
  show();
}

void Form::UnloadForm() {
  if (unloading_) return;
  unloading_ = true;
  QPointer<Form> alive(this);
  if (loaded_ && Unload) Unload();
  if (!alive) return;
  loaded_ = false;
  unloading_ = false;
  hide();
}

platform::WindowState Form::WindowState() const {
  if (isMinimized()) return platform::WindowState::Minimized;
  if (isMaximized()) return platform::WindowState::Maximized;
  return platform::WindowState::Normal;
}

void Form::SetWindowState(platform::WindowState s) {
  Qt::WindowStates st = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (s == platform::WindowState::Minimized) st |= Qt::WindowMinimized;
  if (s == platform::WindowState::Maximized) st |= Qt::WindowMaximized;
  setWindowState(st);
}

void Form::BringToFront() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  LoadForm();
  show();
  raise();
  ActivateNow(this);
}

void Form::Move(int left, int top, int w, int h) {
  move(left, top);
  if (border_ == FormBorder::FixedSingle)
    setFixedSize(std::max(w, 0), std::max(h, 0));
  else
    resize(std::max(w, 0), std::max(h, 0));
  GeometryChanged();
}

void Form::GeometryChanged() { ResizeCanvas(width(), height()); }

void Form::SetRoundRegion(int x1, int y1, int x2, int y2, int cw, int ch) {
  SetWidgetRegion(this, RoundRectRegion(x1, y1, x2, y2, cw, ch));
}

void Form::StartDrag(std::function<void()> ended) { StartWindowDrag(this, std::move(ended)); }

void Form::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, Image());
}

void Form::showEvent(QShowEvent* e) {
  Control<QWidget>::showEvent(e);
  KeepEmptyTitleEmpty(this);
  if (!e->spontaneous()) ProgramShowed(this);
}

void Form::HideToLayOut() {
  // (Before the window goes: the keys it has may have to be held.)
  if (isVisible()) ProgramHidingToShowAgain(this);
  hide();
}

void Form::hideEvent(QHideEvent* e) {
  Control<QWidget>::hideEvent(e);
  if (!e->spontaneous()) ProgramHid(this);
}

void Form::resizeEvent(QResizeEvent*) {
  ResizeCanvas(width(), height());
  if (Resize) Resize();
}

void Form::closeEvent(QCloseEvent* e) {
  // The close box unloads the form; the form object itself stays.
  e->ignore();
  if (e->spontaneous() && ClosedFromOutside) {
    // Made while input is still handled or kept, the close waits its turn
    // among that input, as the user gave them.
    QPointer<Form> self(this);
    if (KeepCloseInTurn(this, [self] {
          if (self && self->ClosedFromOutside) self->ClosedFromOutside();
        }))
      return;
    ClosedFromOutside();
    return;
  }
  UnloadForm();
}

void Form::changeEvent(QEvent* e) {
  Control<QWidget>::changeEvent(e);
  if (e->type() == QEvent::WindowTitleChange) KeepEmptyTitleEmpty(this);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && Activate) Activate();
}

int ScreenWidth() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().width() : 1024;
}

int ScreenHeight() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

}  // namespace platform
