/*
 * Grabs part of a window holding two coloured controls and samples the image over each control,
 * the bare window and the space outside it.
 */
#include <gtest/gtest.h>

#include "platform/ui/PictureBox.h"
#include "platform/ui/WindowGrab.h"

using namespace platform;

TEST(WindowGrab, AreaFromAControlsCornerWithItsNeighboursDrawnIn) {
  PictureBox window(nullptr);
  window.Move(0, 0, 200, 150);
  window.SetBackColor(RGB(10, 20, 30));
  window.Cls();
  PictureBox left(&window), right(&window);
  left.Move(20, 10, 50, 40);
  left.SetBackColor(RGB(200, 0, 0));
  left.Cls();
  right.Move(70, 10, 50, 40);  // beside the source: the grab takes it in too
  right.SetBackColor(RGB(0, 200, 0));
  right.Cls();
  left.show();
  right.show();

  const QImage area = GrabWindowArea(window, QRect(20, 10, 400, 500));
  ASSERT_EQ(area.size(), QSize(400, 500));
  EXPECT_EQ(FromQRgb(area.pixel(5, 5)), RGB(200, 0, 0));
  // Image points count from the area's corner: x 55 is window x 75, within the right control's 70
  // to 119.
  EXPECT_EQ(FromQRgb(area.pixel(55, 5)), RGB(0, 200, 0));
  // Window x 170: past both controls, still inside the width of 200.
  EXPECT_EQ(FromQRgb(area.pixel(150, 5)), RGB(10, 20, 30));
  EXPECT_EQ(FromQRgb(area.pixel(300, 300)), RGB(0, 0, 0));  // past the window's edge
}
