// A window going away: the events its destruction still raises (the focus
// leaving a control, a combo's activation) reach none of its handlers, and
// a control array's elements let go of the array's handlers with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"

using namespace platform;

namespace {
// A window whose handlers use its own members, as the program's windows do.
struct Window : Form {
  explicit Window(int& calls) : calls_(calls) {
    resize(300, 200);
    combo = new ComboBox(this, ComboStyle::DropDownCombo);
    combo->setGeometry(10, 10, 120, 24);
    combo->AddItem("Ann Lee");
    combo->AddItem("Bob Ray");
    text = new TextBox(this);
    text->setGeometry(10, 50, 120, 24);
    for (QWidget* w : {static_cast<QWidget*>(combo), static_cast<QWidget*>(text)}) w->setFocusPolicy(Qt::StrongFocus);
    auto touch = [this] {
      ++calls_;
      state += "!";  // a member: gone while the window is being destroyed
    };
    combo->LostFocus = touch;
    combo->Click = touch;
    combo->Change = touch;
    text->LostFocus = touch;
    text->GotFocus = touch;
    Boxes.LostFocus = [this](int) { ++calls_, state += "!"; };
    Boxes.GotFocus = [this](int) { ++calls_, state += "!"; };
    PictureBox& box = Boxes.Load(1, this);
    box.setGeometry(10, 90, 40, 40);
    box.setFocusPolicy(Qt::StrongFocus);
    box.show();
  }
  std::string state = "alive";
  ComboBox* combo;
  TextBox* text;
  ControlArray<PictureBox> Boxes;
  int& calls_;
};
}  // namespace

TEST(HalfDestroyedWindows, DestroyingAWindowRaisesNoneOfItsHandlers) {
  for (int focused = 0; focused < 3; ++focused) {
    int calls = 0;
    auto w = std::make_unique<Window>(calls);
    w->show();
    w->activateWindow();
    QWidget* target = focused == 0 ? static_cast<QWidget*>(w->combo)
                                   : focused == 1 ? static_cast<QWidget*>(w->text) : &w->Boxes(1);
    target->setFocus();
    QApplication::processEvents();
    calls = 0;
    w.reset();
    QApplication::processEvents();
    EXPECT_EQ(calls, 0) << "focused control " << focused;
  }
}

TEST(HalfDestroyedWindows, AControlArrayLetsGoOfItsElements) {
  int calls = 0;
  PictureBox parent(nullptr);
  PictureBox* element = nullptr;
  {
    ControlArray<PictureBox> boxes;
    boxes.Click = [&](int) { ++calls; };
    element = &boxes.Load(1, &parent);
    ASSERT_TRUE(element->Click);
  }
  // The element outlives the array: its events lead nowhere now.
  EXPECT_FALSE(element->Click);
  EXPECT_FALSE(element->LostFocus);
  EXPECT_EQ(calls, 0);
}

TEST(HalfDestroyedWindows, DropAllHandlersForgetsTheFormsAndItsControls) {
  int calls = 0;
  Window w(calls);
  w.Load = [&] { ++calls; };
  w.DropAllHandlers();
  EXPECT_FALSE(w.Load);
  EXPECT_FALSE(w.combo->Change);
  EXPECT_FALSE(w.combo->Click);
  EXPECT_FALSE(w.text->GotFocus);
  EXPECT_FALSE(w.Boxes(1).LostFocus);
}
