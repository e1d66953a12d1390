// View 2 over damaged settings, on the real JYX: an Astro View switch file
// holding a number that is no presentation opens the one view the rest of
// the settings name, and copies whose bitmaps cannot be read back after the
// person chooser leave a count, a strip and caption lines of the copies that
// are there.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "onscreen/OnScreenSteps.h"
#include "platform/runtime/Files.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// The shipped preferences with view 2 as the start view (their line 12, the
// Astro View switch, holds 1).
std::string StartViewTwoPrefs() {
  std::string bytes = platform::ReadAllBytes(std::string(JYX_SOURCE_DIR) + "/resources/JYX/BAS-Pref.qzv");
  const size_t second = bytes.find("\r\n", bytes.find("\r\n") + 2) + 2;
  return " 2 \r\n 1 \r\n" + bytes.substr(second);
}

// View 2's places, in pixels of its window.
constexpr int kCopyX = 300, kCopyY = 485;   // the Copy button of the extras
constexpr int kNameX = 722, kNameY = 430;   // Name in the menu
constexpr int kParkX = 10, kParkY = 338;    // the panel's left margin, below the names
const QRect kCopyButton(259, 471, 98, 28);
// The Copy preview (PicX at 365, 15): the strip scaled into 335 x 400 from
// (40, 20), a copy 99 px high every 100.3 px; caption line n at y 415 + 15 n.
const QRect kPreviewCopy1(365 + 40 + 20, 15 + 20 + 20, 295, 60);
const QRect kPreviewCopy2(365 + 40 + 20, 15 + 20 + 120, 295, 60);
QRect CaptionLine(int n) { return QRect(365 + 40, 15 + 415 + 15 * n + 3, 260, 9); }

// How many pixels of an area are not white.
int Ink(const QImage& shot, const QRect& r) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += PixelOf(shot, x, y) != Rgb{255, 255, 255};
  return n;
}

// The pointer parked on the panel's left margin, below the category names
// (whose hover boxes cover the toolbars), coming in from left of the window
// so that it crosses nothing on the way. A strip of copies shown over the
// window goes as the pointer crosses its left edge and back.
void Park(Session& s, const Window& v) {
  s.moveTo(v.x - 20, v.y + kParkY, 1);
  s.moveTo(v, kParkX, kParkY);
  s.moveTo(v, kParkX + 15, kParkY);
  s.moveTo(v, kParkX, kParkY);
  s.settle();
}

// View 2 at start, unrolled, drawn and still, the pointer parked.
std::optional<Window> View2AtStart(Session& s) {
  if (!s.start()) return std::nullopt;
  const auto v = WaitForSize(s, 800, 539, kView2Unrolled);
  if (!v) return std::nullopt;
  Park(s, *v);
  if (!s.settle(400ms)) return std::nullopt;
  return v;
}

// Pixels that differ between two pictures of the same size.
int Differing(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += PixelOf(a, x, y) != PixelOf(b, x, y);
  return n;
}

// ChartWheel.qzv " 5 ": no presentation, so Pref.qzv's switch (1, the Astro
// View) stands, and the window is the one a " 1 " opens, pixel for pixel:
// title, planet strip, wheel, extras. Exit writes the switch back as 1.
TEST(View2DamagedSettingsOnScreen, AnAstroViewSwitchOfFiveOpensTheViewThePreferencesName) {
  QImage shot[2];
  const char* files[2] = {" 5 \r\n", " 1 \r\n"};
  for (int i = 0; i < 2; ++i) {
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    s.writeFile("Pref.qzv", StartViewTwoPrefs());
    s.writeFile("ChartWheel.qzv", files[i]);
    const auto v = View2AtStart(s);
    ASSERT_TRUE(v) << "view 2 never appeared";
    shot[i] = s.screenshot(*v, i == 0 ? "view2_damaged_switch_5" : "view2_damaged_switch_1");
    if (i == 1) break;
    // Exit (the menu's bottom right button) saves the switch as it stands.
    s.moveTo(*v, 722, 470);
    s.click(*v, 722, 484);
    ASSERT_TRUE(s.waitForExit(60s)) << "JYX did not end";
    EXPECT_EQ(s.readFile("ChartWheel.qzv"), " 1 \r\n");
  }
  ASSERT_EQ(shot[0].size(), shot[1].size());
  const int differing = Differing(shot[0], shot[1]);
  std::printf("view 2 with the switch 5 against 1: %d pixels differ\n", differing);
  EXPECT_EQ(differing, 0);
}

// The Copy button's preview, shown by the pointer over the button.
QImage PreviewOfCopies(Session& s, const Window& v, const char* name) {
  Park(s, v);
  s.moveTo(v, kCopyX, kCopyY);
  s.settle();
  return s.screenshot(v, name);
}

// The Copy button as it looks with the pointer parked.
QImage CopyButtonFace(Session& s, const Window& v) {
  Park(s, v);
  return s.grab(v).copy(kCopyButton);
}

// The Copy button's face once the program has drawn the copy taken: two
// looks in a row alike, the pointer parked, and not the face `before`. The
// copy's file is written before the button is drawn again, and a busy
// machine can keep the two far apart.
QImage FaceAfterCopy(Session& s, const Window& v, const QImage& before) {
  QImage last, face;
  s.waitUntil(
      [&] {
        last = face;
        face = CopyButtonFace(s, v);
        return face == last && !(face == before);
      },
      60s);
  return face;
}

// Whether the Copy button shows `expected`; when not, both faces go to the
// screenshots beside the journey's pictures.
bool FaceIs(Session& s, const Window& v, const QImage& expected, const char* name) {
  const QImage face = CopyButtonFace(s, v);
  if (face == expected) return true;
  const std::string base = std::string(JYX_SCREENSHOT_DIR) + "/failed_" + name;
  expected.save(QString::fromStdString(base + "_expected.png"));
  face.save(QString::fromStdString(base + "_shown.png"));
  return false;
}

// Name, then Cancel in the person chooser: view 2 opens anew and reloads
// the copies from their files; `whileAway` runs while the chooser is open.
std::optional<Window> ThroughTheChooser(Session& s, const Window& v, const std::function<void()>& whileAway) {
  Park(s, v);  // off the Copy button: its preview goes
  s.moveTo(v, kNameX, kNameY);
  s.click(v, kNameX, kNameY);
  const auto chooser = WaitForSize(s, 654, 442, kChooserUnrolled);
  if (!chooser || !s.settle()) return std::nullopt;
  whileAway();
  s.click(*chooser, 550, 149);  // Cancel
  const auto again = WaitForSize(s, 800, 539, kView2Unrolled);
  if (!again) return std::nullopt;
  Park(s, *again);
  if (!s.settle(400ms)) return std::nullopt;
  return again;
}

// Two copies taken; while the chooser is open PicCopy2.bmp goes: view 2
// comes back with one copy (the Copy button as it was after the first
// copy, the preview with copy 1 and one caption line, no blank second
// copy). Then Multical.bmp is damaged the same way: the strip is drawn
// from the copy that is there, with its caption line.
TEST(View2DamagedSettingsOnScreen, CopiesThatCannotBeReadBackAreNotCounted) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  s.writeFile("Pref.qzv", StartViewTwoPrefs());
  s.writeFile("ChartWheel.qzv", " 0 \r\n");  // Basic Items View: the Copy button is there
  const auto v = View2AtStart(s);
  ASSERT_TRUE(v) << "view 2 never appeared";
  const QImage noCopy = CopyButtonFace(s, *v);
  QImage faces[3] = {noCopy};
  for (int n = 1; n <= 2; ++n) {
    s.moveTo(*v, kCopyX, kCopyY);
    s.click(*v, kCopyX, kCopyY);
    ASSERT_TRUE(s.waitUntil([&] { return s.fileExists("PicCopy" + std::to_string(n) + ".bmp"); }, 60s));
    faces[n] = FaceAfterCopy(s, *v, faces[n - 1]);  // the count shows on the button
  }
  const QImage oneCopy = faces[1];
  EXPECT_FALSE(oneCopy == noCopy);
  QImage shot = PreviewOfCopies(s, *v, "view2_copies_two");
  EXPECT_GT(Ink(shot, kPreviewCopy2), 1000);
  EXPECT_GT(Ink(shot, CaptionLine(1)), 20);
  EXPECT_GT(Ink(shot, CaptionLine(2)), 20);

  auto again = ThroughTheChooser(s, *v, [&] { std::filesystem::remove(s.file("PicCopy2.bmp")); });
  ASSERT_TRUE(again) << "view 2 did not come back from the chooser";
  EXPECT_TRUE(FaceIs(s, *again, oneCopy, "view2_copies_copy2_gone_face")) << "the button does not count one copy";
  shot = PreviewOfCopies(s, *again, "view2_copies_copy2_gone");
  EXPECT_GT(Ink(shot, kPreviewCopy1), 1000);
  EXPECT_EQ(Ink(shot, kPreviewCopy2), 0) << "a second copy is still shown";
  EXPECT_GT(Ink(shot, CaptionLine(1)), 20);
  EXPECT_EQ(Ink(shot, CaptionLine(2)), 0);

  again = ThroughTheChooser(s, *again, [&] { s.writeFile("Multical.bmp", "BM damaged"); });
  ASSERT_TRUE(again) << "view 2 did not come back from the chooser";
  EXPECT_TRUE(FaceIs(s, *again, oneCopy, "view2_copies_strip_damaged_face"));
  shot = PreviewOfCopies(s, *again, "view2_copies_strip_damaged");
  EXPECT_GT(Ink(shot, kPreviewCopy1), 1000) << "the preview is blank";
  EXPECT_GT(Ink(shot, CaptionLine(1)), 20) << "the caption line is missing";
  EXPECT_EQ(Ink(shot, CaptionLine(2)), 0);
}

}  // namespace
