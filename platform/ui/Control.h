// Controls: the events every control raises and the placing properties they
// share, on top of a Qt widget.
//
// Events are public std::function members named as the handlers read:
//   pic.MouseDown = [&](int Button, int Shift, float X, float Y) { ... };
// Button is 1 left, 2 right, 4 middle (a set of them for MouseMove: the
// buttons held); Shift is 1 Shift, 2 Ctrl, 4 Alt; X and Y are pixels of the
// control's drawing area. The control pressed keeps the mouse until the
// button is released (its MouseMove and MouseUp come to it even outside);
// every control tracks the mouse, so MouseMove arrives with no button held.
// Click follows MouseUp of a left press released over the control. A press
// keeps its release whatever its handler does to the control's visibility:
// a control hidden (and shown again) by its own MouseDown, directly or with
// a container, still gets the MouseUp of that press once (Click only when
// it is visible again), and the moves after the release go to the control
// under the pointer as after any other click (Gesture.h: every press ends
// with its release, whatever takes it).
// KeyDown/KeyUp get the key number (37-40 arrows, 112 F1, 13 Enter, ...)
// by reference; KeyPress gets the character code by reference, and setting
// it to 0 drops the character (text boxes and combos). KeyUp comes only for
// a key whose press the control received while it kept the focus: the
// release of a key that answered a message box, or that was pressed in
// another window or control, does nothing here. A release is matched to its
// press by the keyboard's key and gets the key number of the press, also
// when the keyboard's map changed while the key was down.
#pragma once
#include <QAbstractScrollArea>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QHideEvent>
#include <QList>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/ui/Gesture.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Waits.h"

namespace platform {

// A container whose drawing area starts inside a border: its children and
// its event coordinates are placed from the inside corner.
class ClientArea {
 public:
  virtual ~ClientArea() = default;
  virtual QPoint ClientOffset() const = 0;
};

QPoint ClientOffsetOf(const QWidget* container);

// Where the mouse was at the last mouse event any control received, in
// screen pixels (the start of a window drag).
QPointF LastMouseGlobal();
void NoteMouseGlobal(const QPointF& p);
// Where the left button was last pressed on a control, in screen pixels: the
// point of a window that a drag keeps under the pointer.
QPointF LastPressGlobal();
void NotePressGlobal(const QPointF& p);
// Where any button was last pressed on a control, in screen pixels: the
// press puts the hint of the control under the pointer to sleep until the
// pointer moves on.
QPointF LastAnyPressGlobal();
void NoteAnyPressGlobal(const QPointF& p);

struct ControlEvents {
  virtual ~ControlEvents() = default;
  std::function<void(int Button, int Shift, float X, float Y)> MouseDown, MouseMove, MouseUp;
  std::function<void()> Click, DblClick, GotFocus, LostFocus;
  std::function<void(int& KeyCode, int Shift)> KeyDown, KeyUp;
  std::function<void(int& KeyAscii)> KeyPress;

  // The events whose handling decides what a press does, and whether the
  // control reads keys.
  enum class Handler { MouseDown, MouseUp, Click, DblClick, KeyDown, KeyUp, KeyPress };

  // What holds the handlers the window's code binds for a control that is
  // an element of a control array: the array. The element's own handlers
  // only pass its events on to the array's, so whether one is bound is the
  // array's to say.
  class Owner {
   public:
    virtual bool Binds(Handler handler) const = 0;

   protected:
    ~Owner() = default;
  };
  void SetOwner(const Owner* owner) { owner_ = owner; }

  // A handler the window's code bound for the event: the control's own, or
  // its array's.
  bool Handles(Handler handler) const {
    if (owner_) return owner_->Binds(handler);
    switch (handler) {
      case Handler::MouseDown: return bool(MouseDown);
      case Handler::MouseUp: return bool(MouseUp);
      case Handler::Click: return bool(Click);
      case Handler::DblClick: return bool(DblClick);
      case Handler::KeyDown: return bool(KeyDown);
      case Handler::KeyUp: return bool(KeyUp);
      case Handler::KeyPress: return bool(KeyPress);
    }
    return false;
  }

  // Does something with a press: a handler of its press, release, click or
  // double click is bound (a control of the toolkit's, a text or a list,
  // always does).
  virtual bool TakesPresses() const {
    return Handles(Handler::MouseDown) || Handles(Handler::MouseUp) || Handles(Handler::Click) ||
           Handles(Handler::DblClick);
  }

  // Reads keys: a key handler is bound (a control of the toolkit's, a text or
  // a list, always does). A click gives the focus only to such a control.
  virtual bool ReadsKeys() const {
    return Handles(Handler::KeyDown) || Handles(Handler::KeyUp) || Handles(Handler::KeyPress);
  }

  // Forgets every handler: the window that set them is going away, and the
  // events that its destruction still raises (focus out, a combo's
  // activation) must reach none of its code.
  virtual void DropHandlers() {
    MouseDown = {}, MouseMove = {}, MouseUp = {};
    Click = {}, DblClick = {}, GotFocus = {}, LostFocus = {};
    KeyDown = {}, KeyUp = {};
    KeyPress = {};
    owner_ = nullptr;
  }

 private:
  const Owner* owner_ = nullptr;
};

// Drops the handlers of `root` and of every control inside it.
void DropHandlersWithin(QWidget* root);

// A window's member as a control's event, the event's arguments passed on:
//   lblOK->MouseUp = HandlerOf(this, &frmName::lblOK_MouseUp);
template <class Window, class... Args>
std::function<void(Args...)> HandlerOf(Window* window, void (Window::*handler)(Args...)) {
  return [window, handler](Args... args) { (window->*handler)(args...); };
}

// The focus goes to `control` as the program's code gives it (SetFocus):
// the input rules (InputRoutes.h, THE WINDOW WITH THE KEYS) say whether its
// window is made active (not by a hover while another program has the
// keys) and whether the control itself gets it (in a window the user's
// input did not come in, the window's key control does). Qt puts a hint
// that waits for the pointer to rest back to sleep when the focus moves: a
// hover that hands the keys to another control would lose the hint of the
// control under the pointer, so that hint is woken again after the usual
// rest, unless the pointer moves on, a button is held or a hint shows by
// then. A hint that a press at the pointer's place put to sleep (a click
// whose work moves the focus) stays asleep until the pointer moves, as
// after any click.
void FocusControl(QWidget* control);

// Shows the hint of `control` for the pointer at `pointer` (screen pixels)
// where hints stand, below the pointer; where it would stand over `clearOf`
// (shown), it stands above the control instead, its bottom two pixels over
// the control's top. False when the control has no hint to show.
bool ShowHintClearOf(QWidget* control, const QPoint& pointer, const QWidget* clearOf);

// A control whose look follows its own Enabled setting (a label greys its
// caption) repaints when that setting no longer matches what it last drew.
struct OwnEnabledLook {
  virtual ~OwnEnabledLook() = default;
  virtual void FollowOwnEnabled() = 0;
};

// Brings the look of the controls directly inside `container` whose own
// Enabled is off up to date: Qt tells them nothing when their container
// changes, so a setting changed while the container was disabled would
// otherwise stay undrawn.
void FollowOwnEnabledWithin(QWidget* container);

// Runs the events of ControlEvents from the widget's Qt events. Base is the
// Qt widget class; text controls let Base handle keys and mouse as well.
template <class Base>
class Control : public Base, public ControlEvents, public OwnEnabledLook {
 public:
  template <class... A>
  explicit Control(A&&... a) : Base(std::forward<A>(a)...) {
    this->setMouseTracking(true);
  }

  bool TakesPresses() const override { return !std::is_same_v<Base, QWidget> || ControlEvents::TakesPresses(); }
  bool ReadsKeys() const override { return !std::is_same_v<Base, QWidget> || ControlEvents::ReadsKeys(); }

  // Place in a control array (0 when the control is in none).
  int Index() const { return index_; }
  void SetIndex(int i) { index_ = i; }

  // Place and size in pixels of the container's drawing area.
  int Left() const { return this->x() - ClientOffsetOf(this->parentWidget()).x(); }
  int Top() const { return this->y() - ClientOffsetOf(this->parentWidget()).y(); }
  int Width() const { return this->width(); }
  int Height() const { return this->height(); }
  void SetLeft(int l) { Move(l, Top(), Width(), Height()); }
  void SetTop(int t) { Move(Left(), t, Width(), Height()); }
  void SetWidth(int w) { Move(Left(), Top(), w, Height()); }
  void SetHeight(int h) { Move(Left(), Top(), Width(), h); }
  void Move(int left, int top, int width, int height) {
    QPoint o = ClientOffsetOf(this->parentWidget());
    this->setGeometry(left + o.x(), top + o.y(), width < 0 ? 0 : width, height < 0 ? 0 : height);
    GeometryChanged();
  }
  void Move(int left, int top) { Move(left, top, Width(), Height()); }

  // The control's own Visible and Enabled settings (a hidden container
  // hides its controls without changing theirs).
  bool Visible() const { return !this->isHidden(); }
  void SetVisible(bool v) { this->setVisible(v); }
  bool Enabled() const {
    return this->parentWidget() ? this->isEnabledTo(this->parentWidget()) : this->isEnabled();
  }
  void SetEnabled(bool e) {
    this->setEnabled(e);
    // Qt says nothing of a change made while the container is disabled.
    FollowOwnEnabled();
  }

  // Repaints at once, or at the next display frame when this frame has been
  // flushed to the screen already (a build refreshing box after box shows
  // them a frame at a time).
  void Refresh() {
    if (TakePaintFrame())
      this->repaint();
    else
      this->update();
  }
  // The focus goes to the control (FocusControl: its window made active
  // where the input rules say, so that the keys go there).
  void SetFocus() { FocusControl(this); }
  void SetToolTipText(std::string_view text) { this->setToolTip(FromBytes(text)); }
  // The hint keeps clear of `other` while that is shown (a panel the same
  // hover opens beside the control): where it would stand over it, it
  // stands above the control. nullptr: the hint stands where hints stand.
  void SetToolTipClearOf(QWidget* other) { hintClearOf_ = other; }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::ToolTip && hintClearOf_ && hintClearOf_->isVisible()) {
      if (!ShowHintClearOf(this, static_cast<QHelpEvent*>(e)->globalPos(), hintClearOf_)) e->ignore();
      return true;
    }
    if constexpr (std::is_base_of_v<QAbstractScrollArea, Base>) {
      // The border of a list or text box: Qt leaves the mouse events there
      // to the control beneath, whose hover would run as though the pointer
      // had left this one (the window background's hover closes an open
      // list the moment the pointer crosses its border). The border takes
      // them and does nothing, as a list box's border does.
      if (IsMouseButtonOrMove(e->type())) {
        e->accept();
        return true;
      }
    }
    return Base::event(e);
  }
  static bool IsMouseButtonOrMove(QEvent::Type t) {
    return t == QEvent::MouseMove || t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease ||
           t == QEvent::MouseButtonDblClick;
  }

  // Runs at once when Move changes the place or size, also while the
  // control is hidden (Qt delays its resize event until it shows).
  virtual void GeometryChanged() {}

  // Text controls (combos, text and list boxes) also hand the events to Qt.
  bool passEventsToBase_ = false;
  // Qt's own handling of a move runs before the MouseMove handler (lists:
  // their drag selection first, so what the handler selects on a move is
  // what shows).
  bool baseMovesFirst_ = false;
  // Click on a left press released over the control (list controls raise
  // Click on a new selection instead).
  bool clickOnRelease_ = true;

  QPointF eventPos(const QPointF& p) const { return p - QPointF(ClientOffsetOf(this)); }

  void mousePressEvent(QMouseEvent* e) override {
    QPointer<QWidget> alive(this);
    NoteMouseGlobal(e->globalPosition());
    NoteAnyPressGlobal(e->globalPosition());
    int b = ButtonsOf(e->button());
    if (b == LeftButton) {
      leftPressed_ = true;
      NotePressGlobal(e->globalPosition());
    }
    QPointF p = eventPos(e->position());
    inPress_ = true;
    hiddenInPress_ = false;
    if (MouseDown && b) MouseDown(b, ShiftOf(e->modifiers()), float(p.x()), float(p.y()));
    if (!alive) return;
    inPress_ = false;
    // Qt forgets the press of a control that was hidden (its release would
    // reach nobody) and keeps that of one whose container was: either way
    // the release must reach the control once and end the press.
    if (hiddenInPress_) KeepPressFor(this, e->button());
    if (passEventsToBase_) Base::mousePressEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    QPointer<QWidget> alive(this);
    NoteMouseGlobal(e->globalPosition());
    QPointF p = eventPos(e->position());
    if (baseMovesFirst_ && passEventsToBase_) {
      Base::mouseMoveEvent(e);
      if (!alive) return;
    }
    if (MouseMove) MouseMove(ButtonsOf(e->buttons()), ShiftOf(e->modifiers()), float(p.x()), float(p.y()));
    if (alive && passEventsToBase_ && !baseMovesFirst_) Base::mouseMoveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QPointer<QWidget> alive(this);
    int b = ButtonsOf(e->button());
    QPointF p = eventPos(e->position());
    bool click = clickOnRelease_ && b == LeftButton && leftPressed_ && this->isVisible() &&
                 this->rect().contains(e->position().toPoint());
    if (b == LeftButton) leftPressed_ = false;
    if (MouseUp && b) MouseUp(b, ShiftOf(e->modifiers()), float(p.x()), float(p.y()));
    if (alive && passEventsToBase_) Base::mouseReleaseEvent(e);
    if (alive && click && Click) Click();
  }
  // The second press of a double click raises DblClick where the window's
  // code handles it (an array element: where its array does), else an
  // ordinary MouseDown.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (Handles(Handler::DblClick) && DblClick) {
      QPointer<QWidget> alive(this);
      if (ButtonsOf(e->button()) == LeftButton) {
        leftPressed_ = false;
        NotePressGlobal(e->globalPosition());
      }
      DblClick();
      if (alive && passEventsToBase_) Base::mouseDoubleClickEvent(e);
      return;
    }
    mousePressEvent(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    QPointer<QWidget> alive(this);
    if (!e->isAutoRepeat() && heldKeyOf(e) < 0) keysDown_.append({e->nativeScanCode(), e->key()});
    int code = KeyCodeOf(e->key());
    if (KeyDown && code) KeyDown(code, ShiftOf(e->modifiers()));
    if (!alive) return;
    int ascii = asciiOf(e);
    if (KeyPress && ascii) {
      KeyPress(ascii);
      if (!alive) return;
      if (ascii == 0) return;  // the handler dropped the character
    }
    if (passEventsToBase_)
      Base::keyPressEvent(e);
    else
      e->accept();
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    if (e->isAutoRepeat()) return;
    // A release whose press this control did not get does nothing.
    const int held = heldKeyOf(e);
    if (held < 0) {
      e->accept();
      return;
    }
    const int pressedKey = keysDown_.takeAt(held).key;
    QPointer<QWidget> alive(this);
    // The key as it was pressed: the keyboard's map may have changed while
    // it was down (another layout chosen, a tool that puts a letter on a
    // spare key and takes it off again), and the release then reads as
    // another key, or none.
    int code = KeyCodeOf(pressedKey);
    if (code == 0) code = KeyCodeOf(e->key());
    if (KeyUp && code) KeyUp(code, ShiftOf(e->modifiers()));
    if (!alive) return;
    if (passEventsToBase_)
      Base::keyReleaseEvent(e);
    else
      e->accept();
  }
  // The controls that draw themselves (picture boxes, labels, shapes, forms)
  // look the same with and without the focus: Qt would repaint one whenever
  // the focus comes or goes, and a window's background box repaints the whole
  // window with every control over it (twice a month step: the arrow's press
  // takes the focus from it and the build's end gives it back).
  void focusInEvent(QFocusEvent* e) override {
    if constexpr (!std::is_same_v<Base, QWidget>) Base::focusInEvent(e);
    if (GotFocus) GotFocus();
  }
  void focusOutEvent(QFocusEvent* e) override {
    // Keys held now are released elsewhere (or after the focus came back).
    keysDown_.clear();
    if constexpr (!std::is_same_v<Base, QWidget>) Base::focusOutEvent(e);
    if (LostFocus) LostFocus();
  }

  void hideEvent(QHideEvent* e) override {
    if (inPress_) hiddenInPress_ = true;
    Base::hideEvent(e);
  }

  // The controls that draw themselves look disabled only while their own
  // Enabled is off, as the system draws a control: a window or box disabled
  // for the length of a build leaves the look of what it holds alone. Qt
  // would repaint every control inside it twice per build (and grey their
  // texts for that time); here only a control whose look follows its own
  // setting (a label) repaints, when that setting no longer matches the look
  // it last drew. Qt raises no event for a setting changed while a
  // container is disabled: SetEnabled looks at once, and a container that
  // becomes enabled looks at the controls inside it that Qt leaves out.
  bool LooksDisabled() const { return this->testAttribute(Qt::WA_ForceDisabled); }
  virtual void OwnEnabledChanged() {}
  // For the paint handler: the look to draw now, noted as drawn when all of
  // the control that can be seen is painted (a part covered by a sibling or
  // cut by its container is never painted, so waiting for it would ask for
  // paint after paint). A partial paint in another look than the one drawn
  // asks for the whole control.
  bool DrawDisabledLook(const QRegion& painted) {
    const bool off = LooksDisabled();
    if ((this->visibleRegion() - painted).isEmpty())
      drawnDisabled_ = off;
    else if (off != drawnDisabled_)
      this->update();
    return off;
  }
  void changeEvent(QEvent* e) override {
    if constexpr (std::is_same_v<Base, QWidget>) {
      if (e->type() == QEvent::EnabledChange) {
        FollowOwnEnabled();
        if (this->isEnabled()) FollowOwnEnabledWithin(this);
        return;
      }
    }
    Base::changeEvent(e);
  }

 public:
  void FollowOwnEnabled() override {
    if constexpr (std::is_same_v<Base, QWidget>) {
      if (LooksDisabled() != drawnDisabled_) OwnEnabledChanged();
    }
  }

 protected:
  static int asciiOf(const QKeyEvent* e) {
    switch (e->key()) {
      case Qt::Key_Return: case Qt::Key_Enter: return 13;
      case Qt::Key_Backspace: return 8;
      case Qt::Key_Escape: return 27;
      case Qt::Key_Tab: return 9;
      default: break;
    }
    QString t = e->text();
    if (t.isEmpty()) return 0;
    std::string b = ToBytes(t.left(1));
    return b.empty() ? 0 : (unsigned char)b[0];
  }

 private:
  int index_ = 0;
  bool leftPressed_ = false;
  bool inPress_ = false;        // a MouseDown handler runs
  bool hiddenInPress_ = false;  // ... and hid this control or a container of it
  bool drawnDisabled_ = false;  // drawn with the disabled look
  // A key pressed here and not yet released: the keyboard's key (its scan
  // code; 0 for a key event made by a program) and what it was pressed as.
  struct HeldKey {
    quint32 scanCode;
    int key;
  };
  QList<HeldKey> keysDown_;
  // The place in keysDown_ of the key of `e`, -1 when it is not held: the
  // same key of the keyboard, whatever it reads as now, or, for a key event
  // made by a program, the same key.
  int heldKeyOf(const QKeyEvent* e) const {
    const quint32 scan = e->nativeScanCode();
    for (int i = 0; i < keysDown_.size(); ++i) {
      const HeldKey& k = keysDown_[i];
      if (scan != 0 && k.scanCode != 0 ? k.scanCode == scan : k.key == e->key()) return i;
    }
    return -1;
  }
  QPointer<QWidget> hintClearOf_;  // the hint stands clear of it
};

}  // namespace platform
