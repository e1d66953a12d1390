// Input as it comes from a real keyboard and a touchpad, on the real JYX:
// every key release in the person chooser's names box runs the box's rule,
// whatever the layout of the keyboard and whichever letter of the code page
// the key is (é on a French keyboard, ß on a German one, ñ on a Spanish
// one); and a tap (a press and its release with no wait between) on a
// control whose press rebuilds the calendar ends as a slow click does: the
// same screen, the same files, and the control lights at the next hover.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "onscreen/ButtonLook.h"
#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// ---- Keys of every layout in the names box --------------------------------

// Persons appended to the shipped ones, each with the first shipped
// person's birth data: one a letter with an accent that begins a name, and
// two that "stra" begins, "Strand Eva" first (ß sorts as ss).
const char* const kPersons[] = {"\xC9mile Arnaud", "\xC8ve Lune",  "\xC0lvaro Ruiz",  "\xC7" "elik Ay",
                                "\xD9rsula Neri",  "\xC4nne Weber", "\xD6zlem Kaya",  "\xDClk\xFC Demir",
                                "\xD1uria Soto",   "Strand Eva",    "Stra\xDF" "er Anna", "Zoe Adams"};

// Keys typed into the emptied box, the last one the key of the row, and the
// person the release of that last key makes current.
struct Typing {
  const char* layout;
  std::vector<const char*> keys;  // X keysym names
  const char* person;
};

// The chooser with the persons above and a person other than `t`'s made
// current first (a "z" typed), so that the row's last release alone makes
// its person current.
void typeRow(Session& s, const Window& chooser, const Typing& t) {
  ASSERT_NO_FATAL_FAILURE(EmptyNamesBox(s, chooser));
  s.key("z");
  ASSERT_TRUE(s.waitUntil([&] { return CurrentName(s) == "Zoe Adams"; }, 30s)) << CurrentName(s);
  ASSERT_NO_FATAL_FAILURE(EmptyNamesBox(s, chooser));
  for (const char* k : t.keys) {
    s.key(k);
    ASSERT_TRUE(s.settle());
  }
}

std::optional<Window> personsChooser(Session& s) {
  const auto view1 = StartMainView1(s);
  if (!view1) return std::nullopt;
  AppendPersons(s, {std::begin(kPersons), std::end(kPersons)});
  return ChooserOf(s, *view1);
}

// The é key of a French keyboard, ten times in a row, each with another
// person current before, pressed and released at once or held 120 ms: each
// release completes the box to "Émile Arnaud", who becomes current.
TEST(InputEndsOnScreen, TheEKeyOfAFrenchKeyboardCompletesEveryTime) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.keyboardLayout("fr"));
  const auto chooser = personsChooser(s);
  ASSERT_TRUE(chooser) << "no chooser";
  for (int round = 1; round <= 10; ++round) {
    SCOPED_TRACE(round);
    ASSERT_NO_FATAL_FAILURE(typeRow(s, *chooser, {"fr", {}, nullptr}));
    s.keyDown("eacute");
    if (round % 2 == 0) std::this_thread::sleep_for(120ms);  // the key held, not a wait for the program
    s.keyUp("eacute");
    EXPECT_TRUE(s.waitUntil([&] { return CurrentName(s) == "\xC9mile Arnaud"; }, 30s)) << CurrentName(s);
  }
  s.screenshot(*chooser, "input_ends_french_eacute");
}

// A key pressed and released after the keyboard's map changed under it:
// the é key of a French keyboard released once the layout is the US one (a
// user switching layouts with the key down), where that key reads as 2; the
// é put on a spare key of a US keyboard released once the key is bare again
// (as a tool that types a letter the keyboard lacks takes it off), where it
// reads as no key. The release still completes the box, as the é it was
// pressed as.
TEST(InputEndsOnScreen, AKeyReleasedAfterTheKeyboardMapChangedCompletesAsPressed) {
  const struct {
    const char* name;
    const char* pressedOn;
  } rows[] = {{"French, released on US", "fr"}, {"spare key of a US keyboard, released bare", "us"}};
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto chooser = personsChooser(s);
  ASSERT_TRUE(chooser) << "no chooser";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(s.keyboardLayout(row.pressedOn));
    ASSERT_NO_FATAL_FAILURE(typeRow(s, *chooser, {row.pressedOn, {}, nullptr}));
    s.keyDown("eacute");
    ASSERT_TRUE(s.settle());
    ASSERT_TRUE(s.keyboardLayout("us"));  // a new map: the spare key bare again
    s.keyUp("eacute");
    EXPECT_TRUE(s.waitUntil([&] { return CurrentName(s) == "\xC9mile Arnaud"; }, 30s)) << CurrentName(s);
  }
  s.screenshot(*chooser, "input_ends_released_after_map_change");
}

// Every letter of the code page with an accent that a layout has on a key
// of its own, on that layout, and the same letters on a US keyboard, where
// they stand on a spare key: the key's release completes the box.
TEST(InputEndsOnScreen, EveryLetterKeyOfEveryLayoutCompletesTheNamesBox) {
  const Typing rows[] = {
      {"fr", {"eacute"}, "\xC9mile Arnaud"},   {"fr", {"egrave"}, "\xC8ve Lune"},
      {"fr", {"agrave"}, "\xC0lvaro Ruiz"},    {"fr", {"ccedilla"}, "\xC7" "elik Ay"},
      {"fr", {"ugrave"}, "\xD9rsula Neri"},    {"fr", {"s", "t"}, "Strand Eva"},
      {"de", {"adiaeresis"}, "\xC4nne Weber"}, {"de", {"odiaeresis"}, "\xD6zlem Kaya"},
      {"de", {"udiaeresis"}, "\xDClk\xFC Demir"},
      {"de", {"s", "t", "r", "a", "ssharp"}, "Stra\xDF" "er Anna"},
      {"es", {"ntilde"}, "\xD1uria Soto"},     {"es", {"ccedilla"}, "\xC7" "elik Ay"},
      {"us", {"eacute"}, "\xC9mile Arnaud"},   {"us", {"ntilde"}, "\xD1uria Soto"},
      {"us", {"adiaeresis"}, "\xC4nne Weber"}, {"us", {"s", "t", "r", "a", "ssharp"}, "Stra\xDF" "er Anna"},
  };
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto chooser = personsChooser(s);
  ASSERT_TRUE(chooser) << "no chooser";
  for (const Typing& t : rows) {
    SCOPED_TRACE(std::string(t.layout) + " " + t.keys.back());
    ASSERT_TRUE(s.keyboardLayout(t.layout));
    ASSERT_NO_FATAL_FAILURE(typeRow(s, *chooser, t));
    EXPECT_TRUE(s.waitUntil([&] { return CurrentName(s) == t.person; }, 30s)) << CurrentName(s);
  }
}


// ---- A tap ends as a slow click does ----------------------------------------

// The program folder's files and their bytes.
std::map<std::string, std::string> FolderFiles(const Session& s) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(s.folder()))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = s.readFile(entry.path().filename().string());
  return files;
}

// A press and its release where the pointer stands, the release `heldMs`
// after the press: a tap (0: no wait between; 10: a slower touchpad), or a
// click held 200 ms.
struct Gesture {
  const char* name;
  int heldMs;
};
constexpr Gesture kHeld{"held click", 200};
void Make(Session& s, const Gesture& g) {
  if (g.heldMs == 0) return s.tap();
  s.press();
  std::this_thread::sleep_for(std::chrono::milliseconds(g.heldMs));  // the click's length, not a wait for the program
  s.release();
}

// A step button whose press rebuilds the calendar: where it is (window
// pixels, 22 or 28 pixels square from its top left), and the part of the
// window that shows the step (a caption).
struct Arrow {
  const char* name;
  int left, top;
};
constexpr Rgb kLit{210, 205, 255};

// What a gesture on an arrow leaves: the window once the rebuild has
// settled, the pointer parked away; the folder's files; and the arrow's look
// once the pointer has come back onto it straight from outside the window
// (crossing nothing whose hover would redraw the arrow).
struct After {
  QImage parked;
  std::map<std::string, std::string> files;
  Rgb face;  // a corner pixel of the arrow's face, hovered
};

// The pointer onto the arrow from outside the window: a jump onto it, then
// a move within it. Each time to another place in it: a program takes no
// move to where it saw the pointer last (the window system may hand it the
// two motions as one).
void OntoArrow(Session& s, const Window& w, const Arrow& a) {
  static int n = 0;
  const int x = a.left + 8 + n++ % 6;
  ParkPointer(s);
  EXPECT_TRUE(s.settle());
  s.moveTo(w, x - 3, a.top + 10, 1);
  s.moveTo(w, x, a.top + 11, 1);
  EXPECT_TRUE(s.settle());
}

After GestureOn(Session& s, const Window& w, const Arrow& a, const Gesture& g, const QRect& caption) {
  After out;
  OntoArrow(s, w, a);
  const QImage before = s.grab(w).copy(caption);
  Make(s, g);
  EXPECT_TRUE(s.waitUntil([&] { return !(s.grab(w).copy(caption) == before); }, 60s)) << "no step";
  EXPECT_TRUE(s.settle());
  ParkPointer(s);
  EXPECT_TRUE(s.settle());
  out.parked = s.grab(w);
  out.files = FolderFiles(s);
  OntoArrow(s, w, a);
  out.face = s.pixel(w, a.left + 2, a.top + 2);
  return out;
}

// On a pair of step arrows of a window (forwards, backwards), after a held
// click on each, for a tap of 0 ms and one of 10 ms: a tap forwards, a held
// click backwards, a held click forwards and a tap backwards, each come to
// as the one before. Each leaves the arrow lit at the next hover, and a tap
// leaves the same screen and files as the held click in its direction.
void TapsEndAsHeldClicks(Session& s, const Window& w, const Arrow& forwards, const Arrow& backwards,
                         const QRect& caption, const std::string& shot) {
  for (const Arrow* a : {&forwards, &backwards}) GestureOn(s, w, *a, kHeld, caption);
  for (const Gesture tap : {Gesture{"tap", 0}, Gesture{"10 ms tap", 10}}) {
    const struct {
      const Arrow& arrow;
      Gesture gesture;
    } steps[] = {{forwards, tap}, {backwards, kHeld}, {forwards, kHeld}, {backwards, tap}};
    std::vector<After> after;
    for (const auto& step : steps) {
      SCOPED_TRACE(std::string(step.gesture.name) + " on " + step.arrow.name);
      after.push_back(GestureOn(s, w, step.arrow, step.gesture, caption));
      EXPECT_EQ(after.back().face, kLit) << "the arrow does not light at the next hover";
      if (step.gesture.heldMs == 0) s.screenshot(w, shot + "_" + step.arrow.name + "_after_tap");
    }
    for (int k : {0, 1}) {
      const After& tapped = after[k == 0 ? 0 : 3];
      const After& held = after[k == 0 ? 2 : 1];
      SCOPED_TRACE(std::string(tap.name) + " on " + (k == 0 ? forwards.name : backwards.name));
      EXPECT_TRUE(tapped.parked == held.parked) << "the tap and the held click leave different screens";
      EXPECT_TRUE(tapped.files == held.files) << "the tap and the held click leave different files";
    }
  }
}

// View 2, tips off: its next-year and previous-year arrows.
TEST(InputEndsOnScreen, ATapOnView2sYearArrowsEndsAsAHeldClick) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));  // view 2 as the start view
  ASSERT_TRUE(s.start());
  const auto view2 = WaitForSize(s, 800, 539, kView2Unrolled);
  ASSERT_TRUE(view2) << "view 2 never appeared";
  TapsEndAsHeldClicks(s, *view2, {"PicYearNext", 368, 390}, {"PicYearBack", 368, 444}, QRect(126, 70, 178, 20),
                      "input_ends_view2");
}

// View 1 (Main, its menu panels up): the date bar's year and month arrows.
TEST(InputEndsOnScreen, ATapOnView1sDateBarArrowsEndsAsAHeldClick) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto view1 = View1WithMenus(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  {
    SCOPED_TRACE("year");
    TapsEndAsHeldClicks(s, *view1, {"PicYearNext", 103, 369}, {"PicYearBack", 82, 369}, QRect(41, 369, 41, 22),
                        "input_ends_view1");
  }
  {
    SCOPED_TRACE("month");
    TapsEndAsHeldClicks(s, *view1, {"PicMonthNext", 183, 369}, {"PicMonthBack", 162, 369}, QRect(124, 369, 38, 22),
                        "input_ends_view1");
  }
}

}  // namespace
