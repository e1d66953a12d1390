// Event routing of forms, picture boxes and labels, with synthetic input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <string>
#include <vector>

#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Gesture.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"

using namespace platform;

namespace {
// Records the events of a control as lines "Name Event Button X Y".
struct Recorder {
  std::vector<std::string> lines;
  template <class C>
  void Watch(C& c, const std::string& name) {
    c.MouseDown = [this, name](int b, int, float x, float y) { add(name + " Down", b, x, y); };
    c.MouseMove = [this, name](int b, int, float x, float y) { add(name + " Move", b, x, y); };
    c.MouseUp = [this, name](int b, int, float x, float y) { add(name + " Up", b, x, y); };
    c.Click = [this, name] { lines.push_back(name + " Click"); };
  }
  void add(const std::string& what, int b, float x, float y) {
    lines.push_back(what + " " + std::to_string(b) + " " + std::to_string(int(x)) + " " + std::to_string(int(y)));
  }
};

// Synthetic input through the window, as the window system delivers it (so
// the pressed control's hold on the mouse applies).
QPoint InWindow(QWidget* w, QPoint p) { return w->mapTo(w->window(), p); }
void Press(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
  QTest::mousePress(w->window()->windowHandle(), b, m, InWindow(w, p));
}
void Release(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
  QTest::mouseRelease(w->window()->windowHandle(), b, m, InWindow(w, p));
}
void MoveTo(QWidget* w, QPoint p) { QTest::mouseMove(w->window()->windowHandle(), InWindow(w, p)); }
void ClickAt(QWidget* w, Qt::MouseButton b, Qt::KeyboardModifiers m, QPoint p) {
  Press(w, b, m, p);
  Release(w, b, m, p);
}

struct TestWindow {
  Form form{FormBorder::None, false};
  PictureBox* a;
  PictureBox* b;
  Label* label;
  TestWindow() {
    form.Move(100, 100, 300, 200);
    a = new PictureBox(&form);
    a->Move(10, 10, 100, 100);
    b = new PictureBox(&form);
    b->Move(150, 10, 100, 100);
    label = new Label(a);
    label->Move(20, 20, 50, 20);
    label->SetCaption("Label");
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
};
}  // namespace

TEST(Events, PressedControlKeepsTheMouseUntilRelease) {
  TestWindow w;
  Recorder r;
  r.Watch(*w.a, "A");
  r.Watch(*w.b, "B");
  Press(w.a, Qt::LeftButton, {}, QPoint(5, 5));
  MoveTo(w.b, QPoint(10, 10));  // over B, A still pressed
  Release(w.b, Qt::LeftButton, {}, QPoint(10, 10));
  // The pointer arrives (a move without button), presses, then drags over B.
  std::vector<std::string> expected = {"A Move 0 5 5", "A Down 1 5 5", "A Move 1 150 10", "A Up 1 150 10"};
  EXPECT_EQ(r.lines, expected);  // no Click: released outside A

  r.lines.clear();
  MoveTo(w.b, QPoint(30, 40));  // no button: tracking reaches B
  Press(w.b, Qt::RightButton, {}, QPoint(30, 40));
  Release(w.b, Qt::RightButton, {}, QPoint(30, 40));
  ClickAt(w.b, Qt::LeftButton, Qt::ShiftModifier, QPoint(31, 41));
  expected = {"B Move 0 30 40", "B Down 2 30 40", "B Up 2 30 40", "B Move 0 31 41", "B Down 1 31 41",
              "B Up 1 31 41", "B Click"};
  EXPECT_EQ(r.lines, expected);
}

TEST(Events, LabelsReceiveTheirOwnEvents) {
  TestWindow w;
  Recorder r;
  r.Watch(*w.a, "A");
  r.Watch(*w.label, "L");
  ClickAt(w.label, Qt::LeftButton, {}, QPoint(3, 4));
  std::vector<std::string> expected = {"L Move 0 3 4", "L Down 1 3 4", "L Up 1 3 4", "L Click"};
  EXPECT_EQ(r.lines, expected);
  r.lines.clear();
  ClickAt(w.a, Qt::LeftButton, {}, QPoint(80, 80));  // beside the label
  expected = {"A Move 0 80 80", "A Down 1 80 80", "A Up 1 80 80", "A Click"};
  EXPECT_EQ(r.lines, expected);
}

TEST(Events, KeysArriveWithTheirKeyNumbers) {
  TestWindow w;
  std::vector<int> down, up;
  w.b->KeyDown = [&](int& k, int) { down.push_back(k); };
  w.b->KeyUp = [&](int& k, int) { up.push_back(k); };
  w.b->SetFocus();
  // Letters with accents give their capital's code in the code page (Š is
  // U+0160 there); signs beside them (§, µ, ×) give none and raise nothing.
  const Qt::Key keys[] = {Qt::Key_Left,    Qt::Key_Up,     Qt::Key_Right,  Qt::Key_Down,     Qt::Key_F1,
                          Qt::Key_F2,      Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Shift, Qt::Key_Delete,
                          Qt::Key_A,       Qt::Key_Eacute, Qt::Key_Ooblique, Qt::Key_ssharp, Qt::Key(0x160),
                          Qt::Key_section, Qt::Key_mu,     Qt::Key_multiply};
  for (Qt::Key k : keys) {
    // As the keyboard sends them (QTest has no text for most of these keys).
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier), release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w.b, &press);
    QApplication::sendEvent(w.b, &release);
  }
  std::vector<int> expected = {37, 38, 39, 40, 112, 113, 8, 13, 16, 46, 65, 201, 216, 223, 138};
  EXPECT_EQ(down, expected);
  EXPECT_EQ(up, expected);
}

TEST(Events, ControlArrayEventsCarryTheIndexFromOne) {
  TestWindow w;
  ControlArray<PictureBox> boxes;
  std::vector<std::string> got;
  boxes.MouseDown = [&](int index, int button, int, float x, float) {
    got.push_back(std::to_string(index) + ":" + std::to_string(button) + ":" + std::to_string(int(x)));
  };
  boxes.Click = [&](int index) { got.push_back("click " + std::to_string(index)); };
  for (int i = 1; i <= 3; ++i) {
    PictureBox& p = boxes.Load(i, w.b);
    p.Move((i - 1) * 30, 0, 25, 25);
    p.SetVisible(true);
  }
  EXPECT_EQ(boxes.LBound(), 1);
  EXPECT_EQ(boxes.UBound(), 3);
  ClickAt(&boxes(2), Qt::LeftButton, {}, QPoint(7, 7));
  Press(&boxes(3), Qt::RightButton, {}, QPoint(1, 1));
  Release(&boxes(3), Qt::RightButton, {}, QPoint(1, 1));
  std::vector<std::string> expected = {"2:1:7", "click 2", "3:2:1"};
  EXPECT_EQ(got, expected);
}

TEST(Events, LoadingAnElementThatExistsReturnsItAndAddsNoControl) {
  TestWindow w;
  ControlArray<PictureBox> boxes;
  int downs = 0;
  boxes.MouseDown = [&](int, int, int, float, float) { ++downs; };
  PictureBox& first = boxes.Load(1, w.b);
  first.Move(0, 0, 20, 20);
  first.SetBackColor(RGB(255, 0, 0));
  const auto before = w.b->findChildren<PictureBox*>().size();
  PictureBox& again = boxes.Load(1, w.b);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(w.b->findChildren<PictureBox*>().size(), before);
  EXPECT_EQ(again.Point(5, 5), RGB(255, 0, 0));  // the drawing stays
  again.SetVisible(true);
  ClickAt(&again, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(downs, 1);  // one control, one event
}

TEST(Events, DraggingTheBackgroundMovesTheWindowAndReportsTheEnd) {
  TestWindow w;
  QPoint start = w.form.pos();
  int ended = 0;
  QPoint endedAt;
  w.a->MouseMove = [&](int button, int, float, float) {
    if (button == LeftButton) w.form.StartDrag([&] {
      ++ended;
      endedAt = w.form.pos();
    });
  };
  Press(w.a, Qt::LeftButton, {}, QPoint(5, 5));
  const QPoint grabbed = LastMouseGlobal().toPoint() - start;  // the point pressed, in the window
  MoveTo(w.a, QPoint(6, 6));    // starts the drag: the window follows at once
  MoveTo(w.a, QPoint(46, 26));  // 40 right, 20 down
  EXPECT_TRUE(WindowDragActive());
  // The point pressed stays under the pointer, the first motion included.
  const QPoint pointer = LastMouseGlobal().toPoint();
  EXPECT_EQ(w.form.pos() + grabbed, pointer);
  EXPECT_GE(w.form.pos().x() - start.x(), 41);
  Release(w.a, Qt::LeftButton, {}, QPoint(5, 5));  // same screen point: the point pressed
  EXPECT_FALSE(WindowDragActive());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(w.form.pos(), pointer - grabbed);
  EXPECT_EQ(endedAt, w.form.pos());
}
