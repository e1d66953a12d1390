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
    // (The server sends keys only to windows of the program, and to the
    // root window while the program catches the screen's keys: one with no
    // window now was closed since, or is the root.)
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

void ProgramShowed(QWidget* window) {
  if (UiApplication* app = Ui(); app && app->routes_ && window) app->routes_->Shown(window);
}

void ProgramHidingToShowAgain(QWidget* window) {
  if (UiApplication* app = Ui(); app && app->routes_ && window) app->routes_->HidingToShowAgain(window);
}

void ProgramHid(QWidget* window) {
  if (UiApplication* app = Ui(); app && app->routes_ && window) app->routes_->Hidden(window);
}

bool GiveFocusByTheRules(QWidget* control) {
  UiApplication* app = Ui();
  if (!app || !app->routes_ || !control) return false;
  app->routes_->AskFocus(control);
  return true;
}

void LookUnderTheRestingPointer() {
  if (UiApplication* app = Ui(); app && app->routes_) app->routes_->SettleNow();
}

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

// What may change what lies under the pointer (see THE RESTING POINTER in
// InputRoutes.h): told to the rules as it happens, looked at once the
// program waits for input. (A type compared: no work for a paint.)
void NoteChangeUnderPointer(WidgetRoutes& routes, QObject* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::EnabledChange:
    case QEvent::ZOrderChange:
      if (receiver->isWidgetType()) routes.Changed(!event->spontaneous());
      return;
    case QEvent::Enter:
      if (receiver->isWindowType())
        if (const auto* enter = dynamic_cast<QEnterEvent*>(event))
          routes.PointerEntered(static_cast<QWindow*>(receiver), enter->globalPosition());
      return;
    default:
      return;
  }
}
}  // namespace

bool UiApplication::notify(QObject* receiver, QEvent* event) {
  if (routes_) NoteChangeUnderPointer(*routes_, receiver, event);
  if (event->type() == QEvent::Leave && receiver->isWindowType() && routes_) {
    QPointer<QWindow> window = static_cast<QWindow*>(receiver);
    const bool handled = QApplication::notify(receiver, event);
    if (window) routes_->PointerLeft(window);
    return handled;
  }
  if (!event->isInputEvent() || !receiver->isWindowType() || !routes_) return QApplication::notify(receiver, event);
  if (PassMoveThroughHint(receiver, event)) return true;
  routes_->Begin();
  struct End {
    WidgetRoutes* r;
    ~End() { r->End(); }
  } end{routes_};
  // The rules of InputRoutes.h decide first; what they leave goes through
  // Qt's window as ever.
  if (routes_->Take(static_cast<QWindow*>(receiver), event)) return true;
  return QApplication::notify(receiver, event);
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
