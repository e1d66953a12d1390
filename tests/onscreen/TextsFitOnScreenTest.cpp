// Texts a user must be able to read, on the real display: the stand-in
// fonts run wider than the boxes were laid out for, so a tip balloon's
// lines are drawn at the size that keeps them clear of its check box; and
// a label's hint stands clear of the F1 box its hover fills.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <optional>
#include <string>

#include "onscreen/ButtonLook.h"
#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// The text's brown (140, 120, 110), smoothed into the tip's pale gradient.
bool Ink(const Rgb& p) { return p.r + p.g + p.b < 600; }

// View 1's tips switched on in its Options menu (Main size, the menu panels
// up), then the pointer over the window's border: the "Background" tip,
// whose second line "and drag calendar.  Right-click for options." ran into
// its check box. The line now ends a gap before the box: the two columns
// left of it hold none of the text, and the text reaches close to them.
TEST(TextsFitOnScreen, TheBackgroundTipEndsBeforeItsCheckBox) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1);
  s.click(*view1, 306, 408);  // Options
  ASSERT_TRUE(s.settle());
  s.click(*view1, 310, 317);  // Show Tips
  ASSERT_TRUE(s.settle());
  // Out of the menu panels and onto the left border, where the pointer
  // stays clear of the tip (it stands right of x 5).
  s.moveTo(view1->x - 30, view1->y + 250, 1);
  s.moveTo(*view1, 3, 250, 4);
  ASSERT_TRUE(s.settle());
  s.moveTo(*view1, 4, 252, 2);
  ASSERT_TRUE(s.settle());
  ParkPointer(s);
  ASSERT_TRUE(s.settle());
  const QImage shot = s.screenshot(*view1, "texts_fit_background_tip");
  const auto check = FindCheckBox(shot);
  ASSERT_TRUE(check) << "no tip balloon with its check box";
  int inkBeside = 0, inkNear = 0;
  for (int y = check->y(); y < check->y() + 13; ++y) {
    for (int x = check->x() - 2; x < check->x(); ++x) inkBeside += Ink(PixelOf(shot, x, y));
    for (int x = check->x() - 30; x < check->x() - 2; ++x) inkNear += Ink(PixelOf(shot, x, y));
  }
  EXPECT_EQ(inkBeside, 0) << "the tip's text runs into its check box at " << check->x() << ", " << check->y();
  EXPECT_GT(inkNear, 0) << "no text beside the check box";
}

// The F1 box of view 1's name label, topic "Names List": at (220, 80) of
// the window, 172 x 370, its heading "TIP" at (8, 10) in Verdana 9 bold,
// RGB(110, 150, 190).
constexpr QRect kF1Box(220, 80, 172, 370);
constexpr Rgb kTipHeading{110, 150, 190};

// On a first start the F1 help is on and the tip balloons off: resting the
// pointer on the name label fills the F1 box beside it and, after a moment,
// shows the label's hint "Current Name (Press F1 for Tip)". Hints stand
// below the pointer, which put this one over the box's "TIP" heading for
// the ten seconds it stays; it now stands clear of the box, and the
// heading shows while the pointer rests there.
TEST(TextsFitOnScreen, TheNameLabelsHintLeavesTheF1HeadingReadable) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto view1 = WaitForSize(s, 433, 460);
  ASSERT_TRUE(view1);
  ASSERT_TRUE(s.settle());
  ASSERT_EQ(s.readFile("F1tipRun.qzv"), "1000000000\r\n");  // the F1 help is on
  // From above the window onto its background, then down onto the label.
  // The hover of either takes the keyboard focus to the window's picture,
  // and a change of focus puts a hint that is about to show back to sleep:
  // on a busy machine that merges the moves of a straight way, the label's
  // hover was the first to take the focus and its hint never came. The
  // program has seen the pointer on the background (the focus there) before
  // the pointer goes on, as on a desktop that keeps up with the pointer.
  s.moveTo(view1->x + 118, view1->y - 30, 1);
  s.moveTo(*view1, 118, 20, 2);
  ASSERT_TRUE(s.settle());
  const auto before = s.mappedIds();
  s.moveTo(*view1, 118, 70, 4);
  const auto hint = s.waitForNewWindow(
      before, [](const Window& w) { return w.height < 40 && w.width > 60; }, 30s);
  ASSERT_TRUE(hint) << "the name label showed no hint";
  ASSERT_TRUE(s.settle());
  const QImage shot = s.screenshot(*view1, "texts_fit_name_hint_f1_box");
  const QRect box = kF1Box.translated(view1->x, view1->y);
  EXPECT_FALSE(QRect(hint->x, hint->y, hint->width, hint->height).intersects(box))
      << "the hint stands at " << hint->x - view1->x << ", " << hint->y - view1->y << " of the window";
  int heading = 0;
  for (int y = kF1Box.top() + 8; y < kF1Box.top() + 24; ++y)
    for (int x = kF1Box.left() + 6; x < kF1Box.left() + 40; ++x) heading += PixelOf(shot, x, y) == kTipHeading;
  EXPECT_GT(heading, 20) << "the F1 box's heading does not show";
}

}  // namespace
