#include "platform/ui/Application.h"

#include <QAbstractEventDispatcher>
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
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/Covers.h"
#include "platform/ui/Fonts.h"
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

// Counts the user inputs being handled (nested when a handler lets events
// run) and keeps the button events that would reach a disabled control
// meanwhile; answers them once their window can take them, as long as it
// still stands; see UiApplication.
class UiApplication::ClickKeeper : public QObject {
 public:
  // Called around the delivery of every input event to a window.
  void begin() { ++handling_; }
  void end() {
    if (--handling_ == 0 && !held_.empty() && !answering_) answerHeld();
  }
  // The program waits for input: no work is under way in the loop that
  // waits (a modal window's, say, opened by a click still being handled).
  void idle() {
    if (!held_.empty() && !answering_ && !frontWaits())
      QMetaObject::invokeMethod(this, [this] { if (!answering_) answerHeld(); }, Qt::QueuedConnection);
  }

  // A close from outside that comes while an input is handled or kept
  // waits its turn among the kept input; see KeepCloseInTurn. Not while a
  // kept event is being handed on: a window that event opened (a box)
  // closes at once.
  bool keepClose(QWidget* widget, std::function<void()> close) {
    if (answering_ || (handling_ == 0 && held_.empty())) return false;
    QWindow* window = widget->window()->windowHandle();
    if (!window) return false;
    held_.push_back({QEvent::Close, window, {}, Qt::NoButton, {}, {}, nullptr, std::move(close)});
    return true;
  }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
      return false;
    if (event == handingOn_ || !receiver->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(receiver);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress && mouse->buttons() == mouse->button()) {
      pressed_ = ReceiverAt(window, mouse->position());
      pressedButton_ = mouse->button();
    }
    if (held_.empty() && !keeps(window, mouse)) {
      if (!dropsAtOnce(window, mouse)) return false;
      if (type != QEvent::MouseButtonRelease) pressed_ = nullptr;
      return true;
    }
    const bool endsPress = type == QEvent::MouseButtonRelease && mouse->button() == pressedButton_;
    QPointer<QWidget> pressedControl = endsPress ? pressed_ : nullptr;
    held_.push_back({type, window, mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                     pressedControl, {}});
    return true;
  }

 private:
  struct Held {
    QEvent::Type type;
    QPointer<QWindow> window;
    QPointF global;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
    QPointer<QWidget> pressed;  // a release: the control its press was aimed at
    std::function<void()> close;  // a close from outside (type Close): what it does
  };

  // Whether a button event that comes while nothing is kept is kept: only
  // while another input is still being handled (this one's own delivery
  // counts one).
  bool keeps(QWindow* window, const QMouseEvent* mouse) const {
    if (handling_ < 2) return false;
    if (mouse->type() == QEvent::MouseButtonRelease) {
      // The release of a press a control took, come while that press is
      // still handled (a tap) and its work has disabled the control (a
      // calendar being built): kept until the control can take it, as it
      // takes the release of a slower click, so the press ends there.
      return pressed_ && !pressed_->isEnabled() && mouse->button() == pressedButton_;
    }
    // A press aimed at a disabled control.
    QWidget* target = ReceiverAt(window, mouse->position());
    return target && !target->isEnabled();
  }

  // A press that reaches a window which no longer stands (closed, hidden or
  // minimised since) was made while it stood, and the program, busy, takes
  // it only now: a build that let no input run, a click before it that left
  // for another window. It is dropped, and with it the release that ends
  // it. A press of a window that stands, and the release of any press that
  // reached its window, go on.
  bool dropsAtOnce(QWindow* window, const QMouseEvent* mouse) {
    if (mouse->type() == QEvent::MouseButtonRelease) return dropsReleaseOfDropped(mouse->button());
    return dropsPressUnless(Stands(window), mouse->button());
  }

  // A press is dropped unless it `goes`; a press of the button comes after
  // the release of the one before it, so an earlier drop is over either way.
  bool dropsPressUnless(bool goes, Qt::MouseButton button) {
    dropped_ &= ~button;
    if (goes) return false;
    dropped_ |= button;
    return true;
  }

  // The release of a press that was dropped is dropped too.
  bool dropsReleaseOfDropped(Qt::MouseButton button) {
    if (!(dropped_ & button)) return false;
    dropped_ &= ~button;
    return true;
  }

  // A window of the program stands while it is shown and not minimised. A
  // minimised window is taken off the screen by the window manager, which
  // unmaps it; where none does (no window manager, or one that ignores the
  // request) the window stays on the screen, exposed, and takes clicks as
  // before, though its state says minimised. (A window just shown may not
  // be exposed yet: it stands all the same.) Hints and popups are left to
  // Qt.
  static bool Stands(QWindow* window) {
    if (!window) return false;
    if (window->type() == Qt::ToolTip || window->type() == Qt::Popup) return true;
    QWidget* top = QWidget::find(window->winId());
    return !top || (top->isVisible() && (!top->isMinimized() || window->isExposed()));
  }

  // The first kept event is the release of a press whose control is still
  // disabled, while an input is still being handled: it waits for that
  // handling to end. Not while a modal box is up: the control's window
  // takes no click then, and the box's own clicks must not wait.
  bool frontWaits() const {
    const Held& h = held_.front();
    return handling_ > 0 && h.pressed && !h.pressed->isEnabled() && !QApplication::activeModalWidget();
  }

  // Whether a kept event is handed to its window now. A press, or a close
  // from outside, only while its window still stands in front: open, shown,
  // not minimised, not blocked by a modal box opened since, and not left for
  // another window by an event handed on before it. A release when its
  // window is still open and not blocked, unless its press was dropped: it
  // ends a press that reached its control, even one that left the window.
  bool handsOn(const Held& h) {
    if (h.type == QEvent::Close) return inFront(h.window);
    if (h.type == QEvent::MouseButtonRelease) {
      if (dropsReleaseOfDropped(h.button)) return false;
      return h.window && !blocked(h.window);
    }
    return !dropsPressUnless(inFront(h.window), h.button);
  }

  // Whether a window still stands in front for a kept press or close: not
  // blocked by a modal box, not left by an event handed on before, shown.
  bool inFront(QWindow* window) const {
    const bool left = std::find(left_.begin(), left_.end(), window) != left_.end();
    return window && !blocked(window) && !left && Stands(window);
  }

  // A window blocked by a modal box takes no click.
  static bool blocked(QWindow* window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    QWidget* top = QWidget::find(window->winId());
    return !top || top->window() != modal->window();
  }

  // Hands the kept events to their windows in order; those that come while
  // one of them is handled join the end of the queue. A release whose
  // control is still disabled while its press is handled waits, with all
  // after it, for that handling to end. An event whose handling takes the
  // user away from its window (closes, hides or minimises it, for another
  // window) leaves that window: the presses kept for it after that event
  // are dropped. So does a close from outside, however its window takes it
  // (it may wait for work under way): the user has left the window.
  void answerHeld() {
    answering_ = true;
    while (!held_.empty()) {
      const Held h = held_.front();
      if (frontWaits()) break;
      held_.pop_front();
      if (h.type == QEvent::Close) {
        if (handsOn(h)) h.close();
        if (h.window) left_.push_back(h.window);
        continue;
      }
      if (!handsOn(h)) continue;
      const QPointF local = h.window->mapFromGlobal(h.global);
      QMouseEvent e(h.type, local, local, h.global, h.button, h.buttons, h.modifiers);
      const QEvent* before = handingOn_;
      handingOn_ = &e;
      QCoreApplication::sendEvent(h.window, &e);
      handingOn_ = before;
      if (!Stands(h.window)) left_.push_back(h.window);
    }
    if (held_.empty()) left_.clear();
    answering_ = false;
  }

  int handling_ = 0;
  bool answering_ = false;
  // The control the last first press was aimed at, and its button.
  QPointer<QWidget> pressed_;
  Qt::MouseButton pressedButton_ = Qt::NoButton;
  const QEvent* handingOn_ = nullptr;
  std::deque<Held> held_;
  // The windows that events handed on from the queue have left.
  std::vector<QPointer<QWindow>> left_;
  // The buttons whose press was dropped and whose release is still to come.
  Qt::MouseButtons dropped_;
};

UiApplication::UiApplication(int& argc, char** argv) : QApplication(argc, argv), keeper_(new ClickKeeper) {
  InitUi();
  setQuitOnLastWindowClosed(false);
  keeper_->setParent(this);
  installEventFilter(keeper_);
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, keeper_, [k = keeper_] { k->idle(); });
}

UiApplication::~UiApplication() { removeEventFilter(keeper_); }

bool KeepCloseInTurn(QWidget* window, std::function<void()> close) {
  auto* app = dynamic_cast<UiApplication*>(QCoreApplication::instance());
  return app && window && app->keeper_->keepClose(window, std::move(close));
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
}  // namespace

bool UiApplication::notify(QObject* receiver, QEvent* event) {
  if (!event->isInputEvent() || !receiver->isWindowType()) return QApplication::notify(receiver, event);
  if (PassMoveThroughHint(receiver, event)) return true;
  keeper_->begin();
  struct End {
    ClickKeeper* k;
    ~End() { k->end(); }
  } end{keeper_};
  // Made before the keeper and Qt's window look for the control under the
  // pointer, ended before the keeper hands on what it kept.
  const ClicksThroughBalloons balloons(receiver, event);
  MoveAfterHover hover(receiver, event);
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
