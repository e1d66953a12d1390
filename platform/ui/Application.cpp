#include "platform/ui/Application.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyleFactory>
#include <QToolTip>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/ui/Fonts.h"
#include "platform/ui/WidgetRoutes.h"
#include "platform/ui/XcbConnection.h"

namespace platform {

void PrepareUi() {
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  setenv("QT_SCALE_FACTOR", "1", 1);
  setenv("QT_FONT_DPI", "96", 1);
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

void InitUi() {
  if (auto* style = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(style);
  FontSpec f;
  f.Name = "MS Sans Serif";
  f.Size = 8.25;
  QApplication::setFont(MakeFont(f));
}

#ifdef JYX_SET_X_PROPERTIES
// A key from the X server goes where the input rules say before Qt reads
// it: the server sends a key to the window that had the focus when the key
// was made, and one made just before the program hid or closed that window
// (keys typed at once into the window shown in its place) would be lost
// with it.
class KeysFromTheServer : public QAbstractNativeEventFilter {
 public:
  explicit KeysFromTheServer(WidgetRoutes* routes) : routes_(routes) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const uint8_t kind = event->response_type & 0x7f;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    // (The server sends keys only to windows of the program: one with no
    // window now was closed since.)
    QWindow* sentTo = TopLevelWithId(key->event);
    QWindow* goesTo = routes_->KeyWindow(sentTo);
    if (!goesTo) return true;  // nowhere
    if (goesTo != sentTo) {
      const QPoint at = goesTo->geometry().topLeft();
      key->event = xcb_window_t(goesTo->winId());
      key->child = XCB_WINDOW_NONE;
      key->event_x = int16_t(key->root_x - at.x());
      key->event_y = int16_t(key->root_y - at.y());
    }
    return false;
  }

 private:
  WidgetRoutes* routes_;
};
#else
class KeysFromTheServer {};
#endif

UiApplication::UiApplication(int& argc, char** argv) : QApplication(argc, argv), routes_(new WidgetRoutes) {
  InitUi();
#ifdef JYX_SET_X_PROPERTIES
  if (XcbConnection()) {
    keys_ = new KeysFromTheServer(routes_);
    installNativeEventFilter(keys_);
  }
#endif
  setQuitOnLastWindowClosed(false);
  routes_->setParent(this);
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, routes_, [r = routes_] { r->Idle(); });
}

UiApplication::~UiApplication() {
#ifdef JYX_SET_X_PROPERTIES
  if (keys_) removeNativeEventFilter(keys_);
#endif
  delete keys_;
  delete routes_;
  routes_ = nullptr;
}

namespace {
UiApplication* Ui() { return dynamic_cast<UiApplication*>(QCoreApplication::instance()); }
}  // namespace

bool KeepCloseInTurn(QWidget* window, std::function<void()> close) {
  UiApplication* app = Ui();
  return app && window && app->routes_ && app->routes_->KeepClose(window, std::move(close));
}

HoldInput::HoldInput() : app_(Ui()) {
  if (app_ && app_->routes_) app_->routes_->Hold();
}

HoldInput::~HoldInput() {
  if (app_ && app_->routes_) app_->routes_->Unhold();
}

bool InputCanBeHeld() { return Ui() != nullptr; }

namespace {
// A hint (Qt's tool tip, a window of its own below the pointer) never takes
// the pointer: a move onto the place where it stands ends the hint, as the
// pointer has left the control it tells of, and goes to the window under
// it, whose control's hover runs. True when the move was the hint's.
bool PassMoveThroughHint(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::MouseMove || !receiver->isWindowType()) return false;
  auto* window = static_cast<QWindow*>(receiver);
  if (window->type() != Qt::ToolTip) return false;
  const QList<QWidget*> tops = QApplication::topLevelWidgets();
  const auto hint = std::find_if(tops.begin(), tops.end(), [&](const QWidget* w) {
    return w->windowHandle() == window && w->inherits("QTipLabel");
  });
  if (hint == tops.end()) return false;
  const auto* move = static_cast<QMouseEvent*>(event);
  const QPointF global = move->globalPosition();
  // Gone at once (Qt's own end of the hint follows and finds it hidden).
  QToolTip::hideText();
  (*hint)->hide();
  QWindow* under = QGuiApplication::topLevelAt(global.toPoint());
  if (!under || under == window) return true;
  const QPointF local = under->mapFromGlobal(global);
  QMouseEvent e(QEvent::MouseMove, local, local, global, move->button(), move->buttons(), move->modifiers());
  QCoreApplication::sendEvent(under, &e);
  return true;
}

// The control a move in `window` at `local` goes to with no button held:
// the one under the pointer there, or the window's own surface.
QWidget* ControlUnder(QWindow* window, const QPointF& local) {
  QWidget* top = QWidget::find(window->winId());
  if (!top || !top->isVisible()) return nullptr;
  QWidget* child = top->childAt(local.toPoint());
  return child ? child : top;
}

// A move whose handling brings another control under the resting pointer
// (shows it, or hides or moves the one that stood over it) is followed by
// a move at the same place, which goes to that control as the window
// system would send it had the pointer just come there: its hover runs and
// lights it. Without it the control would wait for the pointer to move
// again (a menu bar that the background's hover shows under the pointer
// would keep its button unlit). So on while each such move brings there a
// control that no move of this chain has reached yet, a few times at most:
// a control gets one hover for one arrival of the pointer, and two hovers
// that bring each other back wait for the user's next move.
class MoveAfterHover {
 public:
  MoveAfterHover(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
      return;
    ++pointerEvents_;
    if (following_ || type != QEvent::MouseMove) return;
    const auto* move = static_cast<QMouseEvent*>(event);
    if (move->buttons() != Qt::NoButton) return;  // the pressed control keeps the moves
    window_ = static_cast<QWindow*>(receiver);
    local_ = move->position();
    global_ = move->globalPosition();
    modifiers_ = move->modifiers();
    under_ = ControlUnder(window_, local_);
    serial_ = pointerEvents_;
  }

  // After the move has been handled.
  void follow() {
    // Not when a later event of the pointer was handled meanwhile.
    if (!window_ || serial_ != pointerEvents_) return;
    following_ = true;
    // The controls this chain's moves have reached, the user's own first.
    QList<QPointer<QWidget>> reached{under_};
    for (int n = 0; n < kMostFollowing && window_ && serial_ == pointerEvents_; ++n) {
      if (QApplication::mouseButtons() != Qt::NoButton || QApplication::activePopupWidget()) break;
      QWidget* now = ControlUnder(window_, local_);
      if (!now || reached.contains(now)) break;
      if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->window() != now->window()) break;
      reached.append(now);
      QMouseEvent again(QEvent::MouseMove, local_, local_, global_, Qt::NoButton, Qt::NoButton, modifiers_);
      QCoreApplication::sendEvent(window_, &again);
      if (pointerEvents_ != ++serial_) break;  // more than this move was handled meanwhile
    }
    following_ = false;
  }

 private:
  static constexpr int kMostFollowing = 3;
  static inline unsigned pointerEvents_ = 0;  // the pointer's events handed to a window so far
  static inline bool following_ = false;
  QPointer<QWindow> window_;
  QPointF local_, global_;
  Qt::KeyboardModifiers modifiers_;
  QPointer<QWidget> under_;
  unsigned serial_ = 0;
};

// A window the pointer leaves and enters again at once, without moving,
// gives its hover back to the control under the pointer. The X server sends
// such a pair (out to the root window and back in) when the window's shape
// changes under a resting pointer: the person chooser's reveal grows its
// region step by step. Qt takes the Enter queued behind the Leave together
// with it and enters only the window's top widget, so the control the
// pointer rests on is left and not entered again: it would show unhovered
// (a combo box's arrow part unlit) until the pointer moves. So after a
// Leave that leaves the window with the pointer (the top widget still
// under it, the pointer over the window), a control under the pointer that
// has lost the hover gets a move at the pointer's place, as the window
// system would send it had the pointer just come there: Qt enters it and
// its hover runs.
void ReenterAfterLeave(QWindow* window) {
  QWidget* top = QWidget::find(window->winId());
  if (!top || !top->isVisible() || !top->underMouse()) return;  // left for good
  if (QApplication::mouseButtons() != Qt::NoButton || QApplication::activePopupWidget()) return;
  const QPoint global = QCursor::pos();
  if (QGuiApplication::topLevelAt(global) != window) return;
  const QPointF local = window->mapFromGlobal(QPointF(global));
  QWidget* under = ControlUnder(window, local);
  if (!under || under->underMouse()) return;
  QMouseEvent move(QEvent::MouseMove, local, local, QPointF(global), Qt::NoButton, Qt::NoButton,
                   QGuiApplication::keyboardModifiers());
  QCoreApplication::sendEvent(window, &move);
}
}  // namespace

bool UiApplication::notify(QObject* receiver, QEvent* event) {
  if (event->type() == QEvent::Leave && receiver->isWindowType() && routes_) {
    QPointer<QWindow> window = static_cast<QWindow*>(receiver);
    const bool handled = QApplication::notify(receiver, event);
    if (window) ReenterAfterLeave(window);
    return handled;
  }
  if (!event->isInputEvent() || !receiver->isWindowType() || !routes_) return QApplication::notify(receiver, event);
  if (PassMoveThroughHint(receiver, event)) return true;
  routes_->Begin();
  struct End {
    WidgetRoutes* r;
    ~End() { r->End(); }
  } end{routes_};
  MoveAfterHover hover(receiver, event);
  // The rules of InputRoutes.h decide first; what they leave goes through
  // Qt's window as ever.
  if (routes_->Take(static_cast<QWindow*>(receiver), event)) return true;
  const bool handled = QApplication::notify(receiver, event);
  hover.follow();
  return handled;
}

void MinimizeOtherWindows() {
#ifdef JYX_SET_X_PROPERTIES
  // The desktop's own "show desktop": a request to the window manager on
  // the root window, which a desktop without one leaves unanswered.
  xcb_connection_t* c = XcbConnection();
  if (!c) return;
  const xcb_atom_t showingDesktop = XcbAtom(c, "_NET_SHOWING_DESKTOP");
  if (showingDesktop == XCB_ATOM_NONE) return;
  const char* display = std::getenv("DISPLAY");
  const char* dot = display ? std::strrchr(display, '.') : nullptr;
  const char* colon = display ? std::strrchr(display, ':') : nullptr;
  int screen = dot && colon && dot > colon ? std::atoi(dot + 1) : 0;
  xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (; roots.rem > 1 && screen > 0; --screen) xcb_screen_next(&roots);
  if (!roots.data) return;
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = roots.data->root;
  request.type = showingDesktop;
  request.data.data32[0] = 1;
  xcb_send_event(c, 0, roots.data->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(c);
#endif
}

void ShowTaskbar(bool) {}

void SetCursorPos(int x, int y) {
  QCursor::setPos(x, y);
  // A window system (and the offscreen platform's own cursor) queues the
  // move itself; only the minimal platform needs one posted.
  QString platformName = QGuiApplication::platformName();
  if (platformName != QLatin1String("minimal")) return;
  QPoint global(x, y);
  QWidget* target = QApplication::widgetAt(global);
  if (!target) return;
  // Posted, as a real one arrives: after the handler that moved the pointer
  // has returned, once.
  QPointF local = target->mapFromGlobal(QPointF(global));
  QApplication::postEvent(target, new QMouseEvent(QEvent::MouseMove, local, QPointF(global), Qt::NoButton,
                                                  QGuiApplication::mouseButtons(),
                                                  QGuiApplication::keyboardModifiers()));
}

void SetScreenPointer(const QImage& picture, int hotX, int hotY) {
  ResetScreenPointer();
  if (picture.isNull()) return;
  QApplication::setOverrideCursor(QCursor(QPixmap::fromImage(picture), hotX, hotY));
}

void ResetScreenPointer() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

}  // namespace platform
