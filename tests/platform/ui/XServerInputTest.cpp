// The window layer on a real X server (a private Xvfb), worked with input
// sent through the server itself (XTest), as a user's mouse and keys arrive:
// what shows on the screen when a window's region grows, a press whose
// handler hides and shows its own control, every gesture (a drag of the
// window or of a tip box among them) ending with its release, a key release
// left over from a message box answered with Return, a click made while work
// runs with its controls disabled, a tap on a control that its own press
// disables (and a double click on one), a right double click on a control
// array's element, a click made while the input is held, a move onto a
// hint, a control that a hover brings under the resting pointer (two hovers
// that bring each other back among them), a combo box whose moves stay its
// own, labels without word wrap and empty window titles as a window manager
// reads them.
//
// Tests that send events straight to a widget miss these: the faults lie on
// the way from the server through Qt's window to the control.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Gesture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Waits.h"
#include "support/XDisplay.h"

#include "XInput.h"

using namespace platform;

namespace {

bool gHaveX = false;

// Lets the program take what the server has sent.
void Pump(double seconds = 0.08) { WaitWithEvents(seconds); }

// Shows the form active on the server and lets it paint.
testing::AssertionResult Shown(Form& form, double paint = 0.2) {
  form.Show();
  form.activateWindow();
  if (!QTest::qWaitForWindowExposed(&form)) return testing::AssertionFailure() << "the form was never exposed";
  Pump(paint);
  return testing::AssertionSuccess();
}

void MoveTo(int x, int y) { xinput::MoveTo(x, y); }
void Button(bool down) { xinput::Button(1, down); }
void Key(const char* keysym, bool down) { xinput::Key(keysym, down); }

// A user's click on a point of a control: move there, press, release.
void ClickAt(QWidget* w, QPoint p) {
  const QPoint g = w->mapToGlobal(p);
  MoveTo(g.x(), g.y());
  Pump();
  Button(true);
  Pump();
  Button(false);
  Pump();
}

QRgb ScreenPixel(int x, int y) {
  return QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage().pixel(0, 0);
}
QRgb ScreenPixel(QWidget* w, int x, int y) {
  const QPoint g = w->mapToGlobal(QPoint(x, y));
  return ScreenPixel(g.x(), g.y());
}
QRgb Q(Color c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

using xinput::WindowProperty;

// The hint (Qt's tool tip window) that stands on the screen, if any.
QWidget* ShownHint() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->inherits("QTipLabel")) return w;
  return nullptr;
}

// A window with a hinted control at (20, 20) and, below it, a panel that
// takes the keys (the background of a calendar window).
struct HintedWindow {
  Form form{FormBorder::None, false};
  PictureBox* keys = nullptr;
  template <class Hinted>
  Hinted* Add(const char* hint) {
    form.Move(100, 80, 300, 200);
    form.SetBackColor(RGB(255, 255, 255));
    keys = new PictureBox(&form);
    keys->Move(0, 100, 300, 100);
    auto* hinted = new Hinted(&form);
    hinted->Move(20, 20, 120, 22);
    hinted->SetToolTipText(hint);
    return hinted;
  }
};

class OnXServer : public testing::Test {
 protected:
  void SetUp() override {
    if (!gHaveX) GTEST_SKIP() << "no X server could be had";
  }
};

// A borderless window shown with the top 202 rows of its rounded region, a
// panel over the whole of it and a grid inside the panel below row 202, as
// the birth-data window's name step: a click on "Next" shows the grid and
// unrolls the window to its full height in timed steps, then every pixel of
// the window shows what its controls hold.
TEST_F(OnXServer, ControlsNewlyInsideAGrowingRegionShowOnTheScreen) {
  const int W = 654, H = 442, top = 202;
  const Color formBack = RGB(170, 170, 170), panelBack = RGB(60, 120, 200), gridBack = RGB(250, 240, 100);
  Form form(FormBorder::None, false);
  form.Move(100, 80, W, H);
  form.SetBackColor(formBack);
  auto* panel = new PictureBox(&form);
  panel->Move(0, 0, W, H);
  panel->SetBackColor(panelBack);
  auto* next = new PictureBox(panel);
  next->Move(500, 140, 90, 30);
  next->SetBackColor(RGB(200, 60, 60));
  auto* grid = new PictureBox(panel);
  grid->Move(36, 193, 551, 151);
  grid->SetBackColor(gridBack);
  grid->Line(0, 29, 551, 29, RGB(0, 0, 0));
  grid->SetVisible(false);
  auto* pageButton = new PictureBox(panel);
  pageButton->Move(596, 250, 25, 31);
  pageButton->SetBackColor(RGB(180, 190, 255));  // shown from the start, below the region

  auto setHeight = [&](int h) {
    form.SetRoundRegion(0, 0, W, h, 60, 60);
    panel->SetRoundRegion(0, 0, W, h, 60, 60);
    panel->Cls();
  };
  setHeight(top);
  ASSERT_TRUE(Shown(form, 0.3));
  ASSERT_EQ(ScreenPixel(&form, 300, 100), Q(panelBack));

  next->MouseUp = [&](int, int, float, float) {
    grid->SetVisible(true);
    for (int p = 45; p <= 100; p += 5) {
      WaitWithoutInput(0.02);
      setHeight(int(p / 100.0 * H + 0.5));
      form.Refresh();
    }
    setHeight(H);
  };
  ClickAt(next, QPoint(40, 15));
  Pump(0.5);
  EXPECT_EQ(ScreenPixel(&form, 300, 100), Q(panelBack));
  EXPECT_EQ(ScreenPixel(&form, 36 + 300, 193 + 5), Q(gridBack)) << "grid rows inside the first region";
  EXPECT_EQ(ScreenPixel(&form, 36 + 300, 193 + 100), Q(gridBack)) << "grid rows below the first region";
  EXPECT_EQ(ScreenPixel(&form, 36 + 300, 193 + 29), qRgb(0, 0, 0));
  EXPECT_EQ(ScreenPixel(&form, 596 + 12, 250 + 15), Q(RGB(180, 190, 255))) << "page button";
  EXPECT_EQ(ScreenPixel(&form, 20, 400), Q(panelBack)) << "panel below the first region";
  EXPECT_EQ(ScreenPixel(&form, 300, H - 2), Q(panelBack));
  // The corners stay cut.
  EXPECT_NE(ScreenPixel(&form, 0, H - 1), Q(panelBack));
  form.hide();
}

// A press handler that hides its own control and shows it again (a grid
// drawn anew): the release of that press still reaches the control, as its
// MouseUp and its Click.
TEST_F(OnXServer, APressKeepsItsReleaseWhenItsHandlerHidesTheControl) {
  Form form(FormBorder::None, false);
  form.Move(100, 80, 300, 200);
  form.SetBackColor(RGB(200, 200, 200));
  auto* holder = new PictureBox(&form);
  holder->Move(20, 20, 200, 120);
  auto* box = new PictureBox(holder);
  box->Move(20, 20, 40, 48);
  box->SetBackColor(RGB(215, 240, 180));
  ASSERT_TRUE(Shown(form));

  struct Case {
    const char* name;
    std::function<void()> onPress;
    bool visibleAfter;
  };
  const Case cases[] = {
      {"hidden and shown again", [&] { box->SetVisible(false); box->Cls(); box->SetVisible(true); }, true},
      {"its container hidden and shown again", [&] { holder->SetVisible(false); holder->SetVisible(true); }, true},
      {"left hidden", [&] { box->SetVisible(false); }, false},
      {"left alone", [&] {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box->SetVisible(true);
    Pump();
    int downs = 0, ups = 0, clicks = 0;
    box->MouseDown = [&](int, int, float, float) {
      ++downs;
      c.onPress();
    };
    box->MouseUp = [&](int, int, float, float) { ++ups; };
    box->Click = [&] { ++clicks; };
    ClickAt(box, QPoint(20, 30));
    Pump(0.2);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, c.visibleAfter ? 1 : 0);
    EXPECT_EQ(box->Visible(), c.visibleAfter);
    // The next press and release are the control's own again.
    box->SetVisible(true);
    box->MouseDown = nullptr;
    ClickAt(box, QPoint(20, 30));
    Pump(0.1);
    EXPECT_EQ(ups, 2);
  }
  form.hide();
}

// A press whose handler hides its control, hides the container the control
// stands in, or moves the control into another container ends with its
// release: the control gets that release once and no other control gets
// it, and the moves that follow go to the control under the pointer and to
// the window's own surface again, not to the control pressed before.
TEST_F(OnXServer, APressThatHidesItsControlEndsWithItsRelease) {
  Form form(FormBorder::None, false);
  form.Move(100, 80, 300, 200);
  form.SetBackColor(RGB(200, 200, 200));
  auto* holder = new PictureBox(&form);
  holder->Move(20, 20, 200, 120);
  auto* other = new PictureBox(&form);  // beside the holder, never hidden
  other->Move(230, 20, 50, 120);
  auto* box = new PictureBox(holder);
  box->Move(20, 20, 40, 48);
  box->SetBackColor(RGB(215, 240, 180));
  ASSERT_TRUE(Shown(form));

  struct Case {
    const char* name;
    std::function<void()> onPress;
  };
  const Case cases[] = {
      {"hidden and shown again", [&] { box->SetVisible(false); box->SetVisible(true); }},
      {"its container hidden and shown again", [&] { holder->SetVisible(false); holder->SetVisible(true); }},
      {"its container left hidden", [&] { holder->SetVisible(false); }},
      {"moved into another container",
       [&] {
         box->setParent(&form);
         box->Move(40, 40, 40, 48);
         box->SetVisible(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box->setParent(holder);
    box->Move(20, 20, 40, 48);
    box->SetVisible(true);
    holder->SetVisible(true);
    Pump();
    int ups = 0, otherUps = 0, holderUps = 0, formUps = 0;
    int boxMoves = 0, otherMoves = 0, formMoves = 0;
    bool pressed = false;
    box->MouseDown = [&](int, int, float, float) {
      pressed = true;
      c.onPress();
    };
    box->MouseUp = [&](int, int, float, float) { ++ups; };
    box->MouseMove = [&](int, int, float, float) { ++boxMoves; };
    other->MouseUp = [&](int, int, float, float) { ++otherUps; };
    other->MouseMove = [&](int, int, float, float) { ++otherMoves; };
    holder->MouseUp = [&](int, int, float, float) { ++holderUps; };
    form.MouseUp = [&](int, int, float, float) { ++formUps; };
    form.MouseMove = [&](int, int, float, float) { ++formMoves; };
    ClickAt(box, QPoint(20, 30));
    Pump(0.2);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(otherUps + holderUps + formUps, 0) << "the release reached another control";
    boxMoves = 0;
    for (const QPoint p : {QPoint(240, 60), QPoint(250, 70)}) {  // over `other`
      MoveTo(form.Left() + p.x(), form.Top() + p.y());
      Pump();
    }
    for (const QPoint p : {QPoint(280, 170), QPoint(290, 180)}) {  // the form's bare surface
      MoveTo(form.Left() + p.x(), form.Top() + p.y());
      Pump();
    }
    EXPECT_GT(otherMoves, 0) << "the control under the pointer had no move";
    EXPECT_GT(formMoves, 0) << "the window's surface had no move";
    EXPECT_EQ(boxMoves, 0) << "the control pressed before still took the moves";
  }
  form.hide();
}

// Every gesture ends with its release, whatever took it: the next move
// lights what it is over. One table of gestures made on a bare form (a
// background canvas inside the window's margin, a button that lights under
// the pointer, a tip box dragged within the canvas, a control hidden by its
// own press), each followed by the pointer brought from the background onto
// the button, whose face must light.
TEST_F(OnXServer, EveryGestureEndsWithItsReleaseAndTheNextMoveLightsTheButton) {
  const Color normal = RGB(240, 240, 240), lit = RGB(210, 205, 255);
  Form form(FormBorder::None, false);
  form.Move(100, 80, 420, 300);
  form.SetBackColor(RGB(190, 190, 190));
  auto* canvas = new PictureBox(&form);
  canvas->Move(12, 12, 396, 276);
  canvas->SetBackColor(RGB(225, 225, 205));
  auto* button = new PictureBox(canvas);
  button->Move(280, 220, 80, 26);
  button->SetBackColor(normal);
  auto* tip = new PictureBox(canvas);
  tip->Move(30, 30, 120, 50);
  tip->SetBackColor(RGB(255, 255, 225));
  auto* hider = new PictureBox(canvas);  // hidden by its own press
  hider->Move(200, 30, 60, 30);
  hider->SetBackColor(RGB(120, 200, 120));
  auto* redrawn = new PictureBox(canvas);  // drawn anew by its press, drags the window
  redrawn->Move(200, 100, 60, 30);
  redrawn->SetBackColor(RGB(200, 120, 120));

  // The window's wiring, as the calendar windows have it: the margin and
  // the canvas drag the window, the canvas puts the button back to normal,
  // the button lights under the pointer, the tip box drags within the
  // canvas.
  int drags = 0;
  form.MouseMove = [&](int b, int, float, float) {
    if (b == LeftButton) form.StartDrag([&] { ++drags; });
  };
  canvas->MouseMove = [&](int b, int, float, float) {
    if (b == LeftButton) form.StartDrag([&] { ++drags; });
    if (button->BackColor() != normal) button->SetBackColor(normal);
  };
  button->MouseMove = [&](int, int, float, float) {
    if (button->BackColor() != lit) button->SetBackColor(lit);
  };
  tip->MouseMove = [&](int b, int, float, float) {
    if (b == LeftButton) StartControlDrag(tip, [&] { ++drags; });
  };
  hider->MouseDown = [&](int, int, float, float) { hider->SetVisible(false); };
  redrawn->MouseDown = [&](int, int, float, float) {
    redrawn->SetVisible(false);
    redrawn->Cls();
    redrawn->SetVisible(true);
  };
  redrawn->MouseMove = [&](int b, int, float, float) {
    if (b == LeftButton) form.StartDrag([&] { ++drags; });
  };
  ASSERT_TRUE(Shown(form));

  // Screen points of a control's point, read when the step is made (the
  // window moves).
  auto at = [](QWidget* w, int x, int y) { return w->mapToGlobal(QPoint(x, y)); };
  auto moveTo = [](QPoint g) {
    MoveTo(g.x(), g.y());
    Pump();
  };
  auto press = [] {
    Button(true);
    Pump();
  };
  auto release = [] {
    Button(false);
    Pump();
  };
  // A press at a point, three motions of `step`, the release.
  auto dragFrom = [&](QPoint g, QPoint step) {
    moveTo(g);
    press();
    for (int i = 1; i <= 3; ++i) moveTo(g + i * step);
    release();
  };

  struct Gesture {
    const char* name;
    std::function<void()> make;
    QPoint windowMoves, tipMoves;
    int drags;
  };
  const Gesture gestures[] = {
      {"press and release on the canvas", [&] { ClickAt(canvas, QPoint(240, 160)); }, {}, {}, 0},
      {"press and release on the button", [&] { ClickAt(button, QPoint(40, 13)); }, {}, {}, 0},
      {"drag of the window by its margin", [&] { dragFrom(at(&form, 5, 150), QPoint(10, 10)); }, {30, 30}, {}, 1},
      {"drag of the window by its canvas", [&] { dragFrom(at(canvas, 240, 160), QPoint(-10, 5)); }, {-30, 15}, {},
       1},
      {"drag of a tip", [&] { dragFrom(at(tip, 20, 20), QPoint(10, 7)); }, {}, {30, 21}, 1},
      {"press on a control hidden during the press", [&] { ClickAt(hider, QPoint(30, 15)); }, {}, {}, 0},
      {"drag of the window from a control its press drew anew",
       [&] { dragFrom(at(redrawn, 30, 15), QPoint(8, -6)); }, {24, -18}, {}, 1},
      {"release outside the window",
       [&] {
         moveTo(at(button, 40, 13));
         press();
         moveTo(at(&form, 480, 150));
         release();
       },
       {}, {}, 0},
      {"double click on the canvas",
       [&] {
         moveTo(at(canvas, 240, 160));
         Button(true);
         Button(false);
         Button(true);
         Button(false);
         Pump();
       },
       {}, {}, 0},
  };
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.name);
    hider->SetVisible(true);
    button->SetBackColor(normal);
    drags = 0;
    Pump();
    const QPoint windowBefore = form.pos(), tipBefore = tip->pos();
    g.make();
    Pump(0.15);
    EXPECT_EQ(form.pos() - windowBefore, g.windowMoves);
    EXPECT_EQ(tip->pos() - tipBefore, g.tipMoves);
    EXPECT_EQ(drags, g.drags);
    // The pointer from the canvas onto the button: the button lights.
    moveTo(at(canvas, 240, 160));
    moveTo(at(button, 40, 13));
    Pump(0.1);
    EXPECT_EQ(ScreenPixel(button, 70, 4), Q(lit)) << "the button did not light under the pointer";
    // The tip box back where it was, the window too.
    tip->move(tipBefore);
    form.move(windowBefore);
    Pump();
  }
  form.hide();
}

// A control that the hover of another brings under the resting pointer
// gets a move there, as it would had the pointer just come onto it: the
// pointer jumped in one motion onto a button's place lights the button
// when the move's hover shows the bar the button stands in (as the
// background's hover does), when the button's cover hides itself at the
// pointer, and when the cover's going lets the background's hover show the
// bar. A cover whose hover hides it and shows it again brings nothing new
// under the pointer: it gets that one move. Two hovers that bring each
// other back (the button's shows the cover, the cover's hides it) run once
// each for the pointer's one arrival.
TEST_F(OnXServer, AControlAHoverBringsUnderThePointerGetsItsMove) {
  const Color normal = RGB(240, 240, 240), lit = RGB(210, 205, 255), coverBack = RGB(255, 255, 225);
  Form form(FormBorder::None, false);
  form.Move(100, 80, 420, 300);
  auto* canvas = new PictureBox(&form);
  canvas->Move(0, 0, 420, 300);
  canvas->SetBackColor(RGB(225, 225, 205));
  auto* bar = new PictureBox(canvas);
  bar->Move(200, 200, 200, 60);
  bar->SetBackColor(RGB(200, 200, 200));
  auto* button = new PictureBox(bar);
  button->Move(20, 15, 80, 30);
  auto* cover = new PictureBox(canvas);
  cover->Move(190, 190, 220, 80);
  cover->SetBackColor(coverBack);
  bool coverComesBack = false, buttonShowsCover = false;
  int buttonMoves = 0, coverMoves = 0;
  canvas->MouseMove = [&](int, int, float, float) {
    button->SetBackColor(normal);
    bar->SetVisible(true);
  };
  button->MouseMove = [&](int, int, float, float) {
    ++buttonMoves;
    button->SetBackColor(lit);
    if (buttonShowsCover) cover->SetVisible(true);
  };
  cover->MouseMove = [&](int, int, float, float) {
    ++coverMoves;
    cover->SetVisible(false);
    cover->SetVisible(coverComesBack);
  };
  ASSERT_TRUE(Shown(form));

  struct Case {
    const char* name;
    bool barShown, coverShown, coverComesBack, buttonShowsCover;
    Color seen;  // under the pointer, once it rests
    int buttonMoves, coverMoves;
  };
  const Case cases[] = {
      {"the bar shown by the background's hover", false, false, false, false, lit, 1, 0},
      {"the button's cover gone", true, true, false, false, lit, 1, 1},
      {"the cover gone, the bar shown by the background's hover", false, true, false, false, lit, 1, 1},
      {"the cover hidden and shown again", true, true, true, false, coverBack, 0, 1},
      {"the cover shown by the button's hover gone", true, false, false, true, lit, 1, 1},
  };
  // The pointer from below the window onto the button, each time at
  // another point of it (Qt drops a move to the point it saw last).
  const QPoint outside = form.mapToGlobal(QPoint(250, 340));
  QPoint onButton = button->mapToGlobal(QPoint(20, 15));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    onButton += QPoint(5, 0);
    MoveTo(outside.x(), outside.y());
    Pump();
    bar->SetVisible(c.barShown);
    cover->SetVisible(c.coverShown);
    button->SetBackColor(normal);
    coverComesBack = c.coverComesBack;
    buttonShowsCover = c.buttonShowsCover;
    buttonMoves = coverMoves = 0;
    Pump();
    MoveTo(onButton.x(), onButton.y());
    Pump(0.2);
    EXPECT_EQ(ScreenPixel(onButton.x(), onButton.y()), Q(c.seen));
    EXPECT_EQ(buttonMoves, c.buttonMoves);
    EXPECT_EQ(coverMoves, c.coverMoves);
  }
  form.hide();
}

// A combo box takes the pointer's moves over it, as a list box does: the
// hover of the panel that holds it, which stands for the rest of the panel,
// never runs there. A search bar whose hover lays a face over its combo, and
// the face whose hover takes itself away and bares the combo: the pointer
// come onto the face from the bar, in one motion or in small moves, and left
// at rest bares the combo for good, and a press there drops its list.
TEST_F(OnXServer, AComboBoxTakesThePointersMovesOverIt) {
  const Color faceBack = RGB(250, 180, 60);
  Form form(FormBorder::None, false);
  form.Move(100, 80, 320, 160);
  form.SetBackColor(RGB(255, 255, 255));
  auto* bar = new PictureBox(&form);
  bar->Move(20, 50, 280, 60);
  bar->SetBackColor(RGB(220, 220, 220));
  auto* combo = new ComboBox(bar);
  combo->Move(60, 20, 165, combo->Height());
  for (const char* entry : {" One", " Two", " Three"}) combo->AddItem(entry);
  auto* face = new PictureBox(bar);
  face->Move(60, 20, 165, combo->Height());
  face->SetBackColor(faceBack);
  int barMoves = 0;
  bar->MouseMove = [&](int, int, float, float) {
    ++barMoves;
    face->SetVisible(true);
    face->raise();
  };
  face->MouseMove = [&](int, int, float, float) {
    combo->SetVisible(true);
    face->SetVisible(false);
  };
  ASSERT_TRUE(Shown(form));

  struct Case {
    const char* name;
    int moves;  // of 6 pixels along the face
  };
  for (const Case c : {Case{"one motion", 1}, Case{"two moves", 2}, Case{"seven moves", 7}, Case{"eight moves", 8}}) {
    SCOPED_TRACE(c.name);
    const QPoint inBar = bar->mapToGlobal(QPoint(10, 45));
    MoveTo(inBar.x(), inBar.y());
    Pump(0.2);
    ASSERT_TRUE(face->isVisible()) << "the bar's hover laid no face";
    barMoves = 0;
    const QPoint start = face->mapToGlobal(QPoint(20, 10));
    for (int k = 0; k < c.moves; ++k) {
      MoveTo(start.x() + 6 * k, start.y());
      Pump(0.05);
    }
    Pump(0.3);
    EXPECT_FALSE(face->isVisible()) << "the face came back over the combo";
    EXPECT_EQ(barMoves, 0) << "the bar's hover ran over the combo";
    EXPECT_NE(ScreenPixel(start.x() + 6 * (c.moves - 1), start.y()), Q(faceBack));
    Button(true);
    Pump(0.3);
    EXPECT_TRUE(combo->view()->isVisible()) << "the press dropped no list";
    Button(false);
    Pump();
    combo->hidePopup();
    Pump(0.2);
  }
  form.hide();
}

// A click made while a long piece of work runs (a month being built, its
// controls disabled meanwhile, events let run after each row) is not lost:
// it is answered once the work is over, on the control then under it. A
// control still disabled after the work takes no click, as ever.
TEST_F(OnXServer, AClickOnAControlDisabledDuringWorkIsAnsweredAfterIt) {
  Form form(FormBorder::None, false);
  form.Move(100, 80, 300, 200);
  form.SetBackColor(RGB(200, 200, 200));
  auto* step = new PictureBox(&form);
  step->Move(20, 20, 60, 30);
  step->SetBackColor(RGB(120, 200, 120));
  auto* other = new PictureBox(&form);
  other->Move(100, 20, 60, 30);
  other->SetBackColor(RGB(200, 120, 120));
  auto* off = new PictureBox(&form);
  off->Move(180, 20, 60, 30);
  off->SetBackColor(RGB(120, 120, 200));
  off->SetEnabled(false);
  ASSERT_TRUE(Shown(form));

  struct Case {
    const char* name;
    PictureBox* second;  // where the click during the work lands
    int steps, others;   // Click counts expected
  };
  const Case cases[] = {
      {"the same control again", step, 2, 0},
      {"another control disabled by the work", other, 1, 1},
      {"a control disabled before and after", off, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int steps = 0, others = 0;
    bool working = false, answeredInWork = false;
    const QPoint target = c.second->mapToGlobal(QPoint(30, 15));
    step->Click = [&] {
      ++steps;
      answeredInWork |= working;
      working = true;
      step->SetEnabled(false);
      other->SetEnabled(false);
      if (steps == 1) {
        // The user's next click comes while the rows are still drawn.
        QTimer::singleShot(120, [&] { MoveTo(target.x(), target.y()); });
        QTimer::singleShot(160, [] { Button(true); });
        QTimer::singleShot(200, [] { Button(false); });
      }
      const double end = Clock() + 0.45;
      while (Clock() < end) DoEvents();
      step->SetEnabled(true);
      other->SetEnabled(true);
      working = false;
    };
    other->Click = [&] {
      ++others;
      answeredInWork |= working;
    };
    off->Click = [&] { ++others; };
    ClickAt(step, QPoint(30, 15));
    Pump(0.8);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(others, c.others);
    EXPECT_FALSE(answeredInWork) << "a click was answered while the work ran";
    // The next click made when nothing runs is answered as ever.
    ClickAt(other, QPoint(30, 15));
    Pump(0.2);
    EXPECT_EQ(others, c.others + 1);
  }
  form.hide();
}

// A press whose own work disables its control and lets events run (a
// calendar rebuilt by a step arrow's press): its release, come during that
// work (a touchpad's tap, or a quick click), reaches the control once the
// work is over, as the release of a slower click does; the control is not
// left pressed. A double click made so is two presses, each one MouseDown,
// the second answered after the work its first started.
TEST_F(OnXServer, ATapOnAControlItsPressDisablesEndsWithItsRelease) {
  Form form(FormBorder::None, false);
  form.Move(100, 80, 300, 200);
  auto* arrow = new PictureBox(&form);
  arrow->Move(20, 20, 60, 30);
  arrow->SetBackColor(RGB(120, 200, 120));
  ASSERT_TRUE(Shown(form));
  const struct {
    const char* name;
    int releaseAfterMs;  // -1: with the press, no wait between
    int presses;
  } cases[] = {{"a tap", -1, 1},
               {"a release during the work", 100, 1},
               {"a release after the work", 600, 1},
               {"a double click", -1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int downs = 0, ups = 0;
    bool working = false, upInWork = false, upDisabled = false, downInWork = false;
    arrow->MouseDown = [&](int, int, float, float) {
      ++downs;
      downInWork |= working;
      working = true;
      arrow->SetEnabled(false);
      if (c.releaseAfterMs >= 0) QTimer::singleShot(c.releaseAfterMs, [] { Button(false); });
      const double end = Clock() + 0.3;
      while (Clock() < end) DoEvents();
      arrow->SetEnabled(true);
      working = false;
    };
    arrow->MouseUp = [&](int, int, float, float) {
      ++ups;
      upInWork |= working;
      upDisabled |= !arrow->isEnabled();
    };
    const QPoint at = arrow->mapToGlobal(QPoint(30, 15));
    MoveTo(at.x(), at.y());
    Pump();
    Button(true);
    if (c.releaseAfterMs < 0) Button(false);
    for (int k = 1; k < c.presses; ++k) {
      Button(true);
      Button(false);
    }
    Pump(0.9 * c.presses);
    EXPECT_EQ(downs, c.presses);
    EXPECT_EQ(ups, c.presses) << "a press never ended";
    EXPECT_FALSE(upInWork) << "a release was answered while the work ran";
    EXPECT_FALSE(downInWork) << "a press was answered while the work ran";
    EXPECT_FALSE(upDisabled);
  }
  form.hide();
}

// A right double click on an element of a control array: two presses, the
// second with the double click the platform makes of it. Where the window's
// code binds only the array's MouseDown, each press is a MouseDown (the
// element's own double-click handler only passes the event on to an array
// that has none); where it binds DblClick too, the second press is that.
TEST_F(OnXServer, ARightDoubleClickOnAnArrayElementIsTwoPressesWhereTheArrayHandlesNoDoubleClick) {
  Form form(FormBorder::None, false);
  form.Move(100, 80, 300, 200);
  form.SetBackColor(RGB(200, 200, 200));
  ASSERT_TRUE(Shown(form));
  const struct {
    const char* name;
    bool dblClick;
    std::vector<std::string> calls;
  } cases[] = {
      {"MouseDown bound", false, {"MouseDown 2 2", "MouseUp 2 2", "MouseDown 2 2", "MouseUp 2 2"}},
      {"MouseDown and DblClick bound", true, {"MouseDown 2 2", "MouseUp 2 2", "DblClick 2", "MouseUp 2 2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    ControlArray<PictureBox> boxes;
    boxes.MouseDown = [&](int index, int button, int, float, float) {
      calls.push_back("MouseDown " + std::to_string(index) + " " + std::to_string(button));
    };
    boxes.MouseUp = [&](int index, int button, int, float, float) {
      calls.push_back("MouseUp " + std::to_string(index) + " " + std::to_string(button));
    };
    if (c.dblClick) boxes.DblClick = [&](int index) { calls.push_back("DblClick " + std::to_string(index)); };
    for (int i = 1; i <= 2; ++i) {
      PictureBox& box = boxes.Load(i, &form);
      box.Move(20 + 70 * (i - 1), 20, 60, 30);
      box.SetBackColor(RGB(120, 200, 120));
      box.SetVisible(true);
    }
    const QPoint at = boxes(2).mapToGlobal(QPoint(30, 15));
    MoveTo(at.x(), at.y());
    Pump();
    for (int k = 0; k < 2; ++k) {
      xinput::Button(3, true);
      xinput::Button(3, false);
    }
    Pump(0.3);
    EXPECT_EQ(calls, c.calls);
    // Away, so that the next case's clicks make a double click of their own.
    MoveTo(form.Left() + 280, form.Top() + 180);
    Pump(0.5);
  }
  form.hide();
}

// A press made while a handler waits holding the input (a balloon's note
// on its way) lands where it was made, on the control that stood under the
// pointer then, though the handler moves that control away before it ends;
// the control now under that point gets nothing.
TEST_F(OnXServer, APressMadeWhileTheInputIsHeldLandsWhereItWasMade) {
  Form form(FormBorder::None, false);
  form.Move(100, 80, 300, 200);
  auto* beneath = new PictureBox(&form);
  beneath->Move(10, 10, 280, 100);
  beneath->SetBackColor(RGB(200, 200, 240));
  auto* check = new PictureBox(&form);
  check->Move(100, 40, 14, 14);
  check->SetBackColor(RGB(255, 255, 255));
  ASSERT_TRUE(Shown(form));
  int checkDowns = 0, checkUps = 0, beneathDowns = 0, beneathUps = 0;
  check->MouseDown = [&](int, int, float, float) { ++checkDowns; };
  check->MouseUp = [&](int, int, float, float) {
    if (++checkUps > 1) return;
    // The second click comes during the wait.
    QTimer::singleShot(100, [] {
      Button(true);
      Button(false);
    });
    WaitHoldingInput(0.4);
    check->Move(120, 40, 14, 14);
  };
  beneath->MouseDown = [&](int, int, float, float) { ++beneathDowns; };
  beneath->MouseUp = [&](int, int, float, float) { ++beneathUps; };
  ClickAt(check, QPoint(7, 7));
  Pump(0.8);
  EXPECT_EQ(checkDowns, 2);
  EXPECT_EQ(checkUps, 2);
  EXPECT_EQ(beneathDowns + beneathUps, 0) << "the control now under the point took the click";
  form.hide();
}

// A modal window opened by a click (the click's handling goes on until it
// closes): a click on one of its disabled controls changes nothing, and its
// other controls still take their clicks.
TEST_F(OnXServer, AModalWindowOpenedByAClickTakesClicksAfterOneOnADisabledControl) {
  Form form(FormBorder::None, false);
  form.Move(100, 80, 300, 200);
  auto* open = new PictureBox(&form);
  open->Move(20, 20, 60, 30);
  open->SetBackColor(RGB(120, 200, 120));
  ASSERT_TRUE(Shown(form));

  Form modal(FormBorder::None, false);
  modal.Move(450, 80, 200, 120);
  auto* off = new PictureBox(&modal);
  off->Move(10, 10, 60, 30);
  off->SetBackColor(RGB(120, 120, 200));
  off->SetEnabled(false);
  auto* ok = new PictureBox(&modal);
  ok->Move(100, 10, 60, 30);
  ok->SetBackColor(RGB(200, 120, 120));
  int offClicks = 0, okClicks = 0;
  off->Click = [&] { ++offClicks; };
  ok->Click = [&] {
    ++okClicks;
    modal.UnloadForm();
  };
  bool returned = false;
  // Stopped with the test (it goes before the modal window does).
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    if (modal.IsLoaded()) modal.UnloadForm();
  });
  open->Click = [&] {
    const QPoint offAt = off->mapToGlobal(QPoint(30, 15)), okAt = ok->mapToGlobal(QPoint(30, 15));
    QTimer::singleShot(300, [=] { MoveTo(offAt.x(), offAt.y()); });
    QTimer::singleShot(350, [] { Button(true); });
    QTimer::singleShot(400, [] { Button(false); });
    QTimer::singleShot(500, [=] { MoveTo(okAt.x(), okAt.y()); });
    QTimer::singleShot(550, [] { Button(true); });
    QTimer::singleShot(600, [] { Button(false); });
    // Closed by the test itself if the clicks were lost, so it ends.
    guard.start(3000);
    ShowModal(modal, &form);
    returned = true;
  };
  ClickAt(open, QPoint(30, 15));
  for (int i = 0; i < 20 && !returned; ++i) Pump(0.1);
  EXPECT_TRUE(returned);
  EXPECT_EQ(offClicks, 0);
  EXPECT_EQ(okClicks, 1) << "the modal window took no click after the one on its disabled control";
  form.hide();
}

// Return answers a message box (its default button No) and closes it on
// the press; the release then arrives at the window below, whose field has
// the focus again. That field's KeyUp must not see it: it got no press.
TEST_F(OnXServer, AKeyReleaseWithoutItsPressDoesNothing) {
  Form form(FormBorder::None, false);
  form.Move(100, 80, 300, 200);
  auto* field = new TextBox(&form, false);
  field->Move(20, 20, 200, 24);
  auto* button = new PictureBox(&form);
  button->Move(20, 80, 100, 30);
  button->SetBackColor(RGB(120, 200, 120));
  int returnUps = 0, returnDowns = 0, answer = 0;
  field->KeyDown = [&](int& k, int) { returnDowns += k == Key::Return; };
  field->KeyUp = [&](int& k, int) { returnUps += k == Key::Return; };
  form.Show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  field->SetFocus();
  Pump(0.2);

  button->MouseUp = [&](int, int, float, float) {
    // The key goes down once the box is up and has the keys, and comes up
    // after it closed.
    QTimer pressWhenBoxActive;
    QObject::connect(&pressWhenBoxActive, &QTimer::timeout, [&pressWhenBoxActive] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box || !box->isVisible() || QApplication::activeWindow() != box) return;
      pressWhenBoxActive.stop();
      Key("Return", true);
    });
    pressWhenBoxActive.start(20);
    answer = MsgBox("Are you sure you want to delete Someone?", vbYesNo + vbDefaultButton2, "Note:");
    field->SetFocus();
    QTimer::singleShot(150, [] { Key("Return", false); });
  };
  ClickAt(button, QPoint(50, 15));
  for (int i = 0; i < 300 && answer == 0; ++i) Pump(0.1);
  Pump(0.5);
  EXPECT_EQ(answer, vbNo);
  EXPECT_EQ(returnDowns, 0);
  EXPECT_EQ(returnUps, 0) << "the release of the box's Return reached the field";

  // Return pressed and released in the field itself: both arrive.
  form.activateWindow();
  field->SetFocus();
  Pump(0.2);
  ASSERT_TRUE(field->hasFocus());
  Key("Return", true);
  Pump(0.1);
  Key("Return", false);
  Pump(0.2);
  EXPECT_EQ(returnDowns, 1);
  EXPECT_EQ(returnUps, 1);
  form.hide();
}

// The hint that shows while the pointer rests on a control (a window of its
// own below the pointer) never takes the pointer: a move in one motion
// onto the place where it stands, over the control below, runs that
// control's hover, and the hint goes.
TEST_F(OnXServer, AMoveOntoAHintReachesTheControlUnderIt) {
  Form form(FormBorder::None, false);
  form.Move(100, 80, 300, 200);
  form.SetBackColor(RGB(255, 255, 255));
  auto* hinted = new PictureBox(&form);
  hinted->Move(20, 20, 22, 22);
  hinted->SetToolTipText("  A hint over the button below  ");
  auto* below = new PictureBox(&form);
  below->Move(10, 42, 280, 60);
  below->SetBackColor(RGB(200, 200, 240));
  int belowMoves = 0;
  below->MouseMove = [&](int, int, float, float) { ++belowMoves; };
  ASSERT_TRUE(Shown(form));

  const QPoint rest = hinted->mapToGlobal(QPoint(11, 11));
  MoveTo(rest.x(), rest.y());
  for (int i = 0; i < 300 && !ShownHint(); ++i) Pump(0.05);
  QWidget* hint = ShownHint();
  ASSERT_TRUE(hint) << "the control showed no hint";
  Pump(0.2);
  const QRect under = hint->frameGeometry() & QRect(below->mapToGlobal(QPoint(0, 0)), below->size());
  ASSERT_FALSE(under.isEmpty()) << "the hint does not stand over the control below";
  belowMoves = 0;
  MoveTo(under.center().x(), under.center().y());
  for (int i = 0; i < 100 && belowMoves == 0; ++i) Pump(0.05);
  EXPECT_GT(belowMoves, 0) << "the hint took the move";
  for (int i = 0; i < 40 && ShownHint(); ++i) Pump(0.05);
  EXPECT_FALSE(ShownHint()) << "the hint stayed";
  form.hide();
}

// A hover that gives the keys to another control (as view 1's labels hand
// them to the background for F1) keeps the hint of the control under the
// pointer: reached in one move from outside the window, with the focus
// still elsewhere, it shows its hint once the pointer rests.
TEST_F(OnXServer, AHoverThatMovesTheFocusKeepsTheHint) {
  HintedWindow h;
  Form& form = h.form;
  auto* hinted = h.Add<Label>("  The label's hint  ");
  PictureBox* keys = h.keys;
  hinted->SetCaption("Name");
  int moves = 0;
  hinted->MouseMove = [&](int, int, float, float) {
    ++moves;
    keys->SetFocus();
  };
  ASSERT_TRUE(Shown(form));
  const QPoint outside = form.mapToGlobal(QPoint(60, -30));
  MoveTo(outside.x(), outside.y());
  Pump(0.3);
  ASSERT_FALSE(keys->hasFocus());
  const QPoint rest = hinted->mapToGlobal(QPoint(30, 11));
  MoveTo(rest.x(), rest.y());
  for (int i = 0; i < 100 && moves == 0; ++i) Pump(0.05);
  ASSERT_GT(moves, 0) << "the label never saw the pointer";
  for (int i = 0; i < 100 && !ShownHint(); ++i) Pump(0.05);
  EXPECT_TRUE(ShownHint()) << "the focus change took the label's hint away";
  EXPECT_TRUE(keys->hasFocus());
  form.hide();
}

// A click on a hinted control whose work moves the keyboard focus (a build
// that ends by giving its window's background the keys): the hint the press
// put to sleep stays asleep while the pointer rests, as after any click.
// (d91a5b6: the focus change woke it, and it came up after the rest.)
TEST_F(OnXServer, AClickThatMovesTheFocusLeavesTheHintAsleep) {
  HintedWindow h;
  Form& form = h.form;
  auto* hinted = h.Add<PictureBox>("  The button's hint  ");
  PictureBox* keys = h.keys;
  int clicks = 0;
  hinted->Click = [&] {
    ++clicks;
    keys->SetFocus();
  };
  ASSERT_TRUE(Shown(form));
  const QPoint at = hinted->mapToGlobal(QPoint(30, 11));
  MoveTo(at.x(), at.y());
  Pump(0.1);
  Button(true);
  Button(false);
  for (int i = 0; i < 100 && clicks == 0; ++i) Pump(0.05);
  ASSERT_EQ(clicks, 1) << "the click never came";
  EXPECT_TRUE(keys->hasFocus());
  // Twice the rest after which a hint comes.
  for (int i = 0; i < 30 && !ShownHint(); ++i) Pump(0.05);
  EXPECT_FALSE(ShownHint()) << "the click's focus change woke the hint";
  form.hide();
}

// Labels without word wrap show one line cut at their right edge, with or
// without auto-size; with word wrap the text wraps.
TEST_F(OnXServer, ALabelWithoutWordWrapNeverWraps) {
  Form form(FormBorder::None, false);
  form.Move(100, 80, 400, 300);
  form.SetBackColor(RGB(255, 255, 255));
  const std::string longName = "Alexandra Maximiliana Featherstonehaugh-Cholmondeley";
  struct Case {
    bool autoSize, wordWrap, wraps;
  };
  const Case cases[] = {{false, false, false}, {true, false, false}, {false, true, true}, {true, true, true}};
  std::vector<Label*> labels;
  int y = 10;
  for (const Case& c : cases) {
    auto* l = new Label(&form);
    l->SetFont({"Arial", 10, true});
    l->SetForeColor(RGB(0, 0, 0));
    l->Move(10, y, 160, 60);
    l->SetWordWrap(c.wordWrap);
    l->SetAutoSize(c.autoSize);
    l->SetCaption(longName);
    labels.push_back(l);
    y += 70;
  }
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  Pump(0.3);
  const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  for (size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    const Label* l = labels[i];
    const QRect area(l->mapTo(&form, QPoint(0, 0)) + form.pos(), l->size());
    // Rows with ink below the first line (line height of Arial 10: 16).
    bool inkBelowFirstLine = false, inkBeyondWidth = false;
    for (int yy = area.top() + 17; yy < area.top() + 60; ++yy)
      for (int xx = area.left(); xx < area.left() + 160; ++xx)
        if (qGray(shot.pixel(xx, yy)) < 128) inkBelowFirstLine = true;
    for (int yy = area.top(); yy < area.top() + 16; ++yy)
      for (int xx = area.left() + 161; xx < area.left() + 380; ++xx)
        if (qGray(shot.pixel(xx, yy)) < 128) inkBeyondWidth = true;
    EXPECT_EQ(inkBelowFirstLine, cases[i].wraps);
    EXPECT_FALSE(inkBeyondWidth && !cases[i].autoSize) << "a label without auto-size is cut at its right edge";
    if (!cases[i].wraps) {
      // One line: as high as one line of text, the text cut at the edge (no
      // auto-size) or the label as wide as the text (auto-size).
      EXPECT_EQ(l->Width(), cases[i].autoSize ? l->Width() : 160);
      if (cases[i].autoSize) {
        EXPECT_GT(l->Width(), 160);
        EXPECT_LT(l->Height(), 25);
      }
    }
  }
  form.hide();
}

// A window whose caption is empty has an empty title for the window manager
// too: neither WM_NAME nor _NET_WM_NAME names the program. A caption set
// later shows in both, and emptied again leaves both empty.
TEST_F(OnXServer, AnEmptyCaptionIsAnEmptyTitle) {
  for (FormBorder border : {FormBorder::FixedSingle, FormBorder::None, FormBorder::Sizable}) {
    SCOPED_TRACE(int(border));
    Form form(border, true);
    form.Move(120, 100, 300, 200);
    form.SetCaption("");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Pump(0.2);
    const unsigned long id = form.winId();
    EXPECT_EQ(WindowProperty(id, "WM_NAME"), "");
    EXPECT_EQ(WindowProperty(id, "_NET_WM_NAME"), "");

    form.SetCaption("Solvane Calendar");
    Pump(0.1);
    EXPECT_EQ(WindowProperty(id, "_NET_WM_NAME"), "Solvane Calendar");
    form.SetCaption("");
    Pump(0.1);
    EXPECT_EQ(WindowProperty(id, "_NET_WM_NAME"), "");
    EXPECT_EQ(WindowProperty(id, "WM_NAME"), "");

    // Hidden and shown again.
    form.Hide();
    Pump(0.1);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Pump(0.1);
    EXPECT_EQ(WindowProperty(form.winId(), "_NET_WM_NAME"), "");
    form.Hide();
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  gHaveX = testsupport::EnsureXDisplay();
  if (!gHaveX) return RUN_ALL_TESTS();
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (!xinput::Open()) gHaveX = false;
  int rc;
  {
    UiApplication app(argc, argv);
    QCoreApplication::setApplicationName("JYX");
    rc = RUN_ALL_TESTS();
  }
  xinput::Close();
  testsupport::StopPrivateXServer();
  return rc;
}
