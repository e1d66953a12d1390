// The command button, the modal showing of a form, copies of what a window
// shows from a control's corner, and message boxes titled with the
// application title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "platform/ui/CommandButton.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScreenCopy.h"

using platform::RGB;

TEST(CommandButton, ClickOnceForMouseAndKeyboard) {
  platform::Form form;
  auto* b = new platform::CommandButton(&form);
  b->Move(10, 10, 80, 25);
  b->SetCaption("OK");
  EXPECT_EQ(b->Caption(), "OK");
  int clicks = 0, ups = 0;
  b->Click = [&] { ++clicks; };
  b->MouseUp = [&](int, int, float, float) { ++ups; };
  form.Show();
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ups, 1);
  // Released outside: no click.
  QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 10));
  EXPECT_EQ(clicks, 1);
  b->setFocus();
  QTest::keyClick(b, Qt::Key_Space);
  EXPECT_EQ(clicks, 2);
}

// ShowModal returns only once the form is unloaded: by its own handler or
// by the close box.
TEST(Modal, ReturnsWhenTheFormUnloads) {
  for (bool closeBox : {false, true}) {
    platform::Form dialog(platform::FormBorder::FixedSingle, false);
    int loads = 0, unloads = 0;
    dialog.Load = [&] { ++loads; };
    dialog.Unload = [&] { ++unloads; };
    QTimer::singleShot(30, [&] {
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_TRUE(dialog.isModal());
      if (closeBox)
        dialog.close();
      else
        dialog.UnloadForm();
    });
    platform::ShowModal(dialog);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(dialog.IsLoaded());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    // The form's own unload handler is back in place.
    dialog.Show();
    dialog.UnloadForm();
    EXPECT_EQ(unloads, 2);
  }
}

TEST(Modal, AnswererWorksTheFormAndALoadedFormIsUnloaded) {
  platform::Form dialog;
  int unloads = 0, answered = 0;
  dialog.Unload = [&] { ++unloads; };
  platform::SetModalAnswerer([&](platform::Form& f) {
    EXPECT_EQ(&f, &dialog);
    EXPECT_TRUE(f.IsLoaded());
    ++answered;
  });
  platform::ShowModal(dialog);
  platform::SetModalAnswerer(nullptr);
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(unloads, 1);
  EXPECT_FALSE(dialog.IsLoaded());
}

// From a control's corner over an area reaching past the control (what the
// window shows there, children included) and past the window (white).
TEST(ScreenCopy, AreaFromAControlReachesBesideItAndPastTheWindow) {
  platform::Form form(platform::FormBorder::None, false);
  form.Move(0, 0, 100, 80);
  form.SetBackColor(RGB(10, 20, 30));
  auto* box = new platform::PictureBox(&form);
  box->Move(20, 10, 40, 30);
  box->SetBackColor(RGB(200, 0, 0));
  auto* child = new platform::PictureBox(box);
  child->Move(5, 5, 10, 10);
  child->SetBackColor(RGB(0, 200, 0));
  form.Show();
  const QImage a = platform::GrabDisplayedArea(box, 1, 1, 100, 100);
  ASSERT_EQ(a.size(), QSize(100, 100));
  EXPECT_EQ(a.pixel(0, 0), qRgb(200, 0, 0));   // box pixel (1, 1)
  EXPECT_EQ(a.pixel(4, 4), qRgb(0, 200, 0));   // the child at (5, 5)
  EXPECT_EQ(a.pixel(45, 5), qRgb(10, 20, 30)); // the window beside the box
  EXPECT_EQ(a.pixel(78, 5), qRgb(10, 20, 30)); // window column 99
  EXPECT_EQ(a.pixel(79, 5), qRgb(255, 255, 255));  // past the window
  EXPECT_EQ(a.pixel(5, 69), qRgb(255, 255, 255));
  EXPECT_TRUE(platform::GrabDisplayedArea(box, 0, 0, 0, 5).isNull());
  EXPECT_TRUE(platform::GrabDisplayedArea(nullptr, 0, 0, 5, 5).isNull());
  // An area wholly outside the window reads white.
  const QImage w = platform::GrabDisplayedArea(box, 200, 200, 3, 3);
  EXPECT_EQ(w.pixel(1, 1), qRgb(255, 255, 255));
}

TEST(MsgBox, WithoutATitleCarriesTheApplicationTitle) {
  std::vector<platform::MessageBoxRequest> seen;
  platform::SetMessageBoxAnswerer([&](const platform::MessageBoxRequest& r) {
    seen.push_back(r);
    return int(platform::vbOK);
  });
  platform::SetApplicationTitle("Solvane Calendar");
  platform::MsgBox("cancelled");
  platform::MsgBox("Can not load", platform::vbExclamation, "File Load Error");
  platform::SetApplicationTitle("");
  platform::SetMessageBoxAnswerer(nullptr);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Title, "Solvane Calendar");
  EXPECT_EQ(seen[1].Title, "File Load Error");
}
