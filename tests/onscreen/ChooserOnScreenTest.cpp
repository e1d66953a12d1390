// The person chooser worked as a user works it: Show Astro Data twice, Delete
// Name answered No by a click and by Return, a pick from the names box with
// Cancel and with OK, the names box clicked and typed into while the chooser
// still unrolls on a busy machine.
#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <thread>
#include <vector>

#include "onscreen/ButtonLook.h"
#include "onscreen/OnScreenSteps.h"
#include "onscreen/WindowManagers.h"
#include "support/OnScreen.h"
#include "support/PlacesInTheWay.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;


// View 1's Name button, through the Main view's Menu button (ChooserOf).
std::optional<Window> OpenChooser(Session& s, std::optional<Window>* view1Out = nullptr) {
  auto view1 = WaitForSize(s, 433, 460);
  if (!view1 || !s.settle()) return std::nullopt;
  if (view1Out) *view1Out = view1;
  return ChooserOf(s, *view1);
}

// The chooser's six buttons, top to bottom.
constexpr ButtonPlace kNewName{"New Name", 480, 36, 140, 26}, kEditName{"Edit Name", 480, 61, 140, 26},
    kDeleteName{"Delete Name", 480, 86, 140, 26}, kAstroData{"Show Astro Data", 480, 111, 140, 26},
    kCancel{"Cancel", 480, 136, 140, 26}, kOk{"OK", 480, 161, 140, 26};
constexpr ButtonLook kEnabled{Caption::Enabled, Face::Normal}, kGreyed{Caption::Greyed, Face::Normal},
    kLit{Caption::Enabled, Face::Lit};

// The six buttons with the pointer away: every one enabled and normal but OK,
// which a chosen name enables; `lit` the one a release left lit.
void ExpectChooserButtons(Session& s, const Window& c, std::string_view step, bool okEnabled,
                          const ButtonPlace* lit = nullptr) {
  std::vector<ExpectedButton> expected;
  for (const ButtonPlace& b : {kNewName, kEditName, kDeleteName, kAstroData, kCancel})
    expected.push_back({b, lit && lit->y == b.y ? kLit : kEnabled});
  expected.push_back({kOk, okEnabled ? kEnabled : kGreyed});
  ExpectButtons(s, c, step, expected);
}

// Not painted: the window's bare back colours.
double Unpainted(const QImage& area) {
  int n = 0;
  for (int j = 0; j < area.height(); ++j)
    for (int i = 0; i < area.width(); ++i) {
      const Rgb p = PixelOf(area, i, j);
      if (p == Rgb{170, 170, 170} || p == Rgb{200, 200, 200}) ++n;
    }
  return double(n) / (area.width() * area.height());
}

// The planet rows down to Neptune and the wheel; Pluto's row is painted in
// its category colour, the same grey as the window's back, so it is proven
// by its printed text (PlutoRowDark).
double AstroUnpainted(const Session& s, const Window& c) {
  const QImage shot = s.grab(c);
  return std::max(Unpainted(shot.copy(36, 254, 324, 135)), Unpainted(shot.copy(390, 225, 228, 182)));
}

// Share of dark (text) pixels in Pluto's row of the natal list.
double PlutoRowDark(const Session& s, const Window& c) {
  const QImage row = s.grab(c).copy(60, 390, 240, 14);
  int n = 0;
  for (int j = 0; j < row.height(); ++j)
    for (int i = 0; i < row.width(); ++i) {
      const Rgb p = PixelOf(row, i, j);
      if (p.r < 100 && p.g < 100 && p.b < 100) ++n;
    }
  return double(n) / (row.width() * row.height());
}

// The two birth-data strips as they stand, the pointer parked away.
QImage BirthStrips(Session& s, const Window& c) {
  ParkPointer(s);
  EXPECT_TRUE(s.settle());
  return s.grab(c).copy(36, 163, 324, 50);
}

// Show Astro Data's first click: the chooser rolled open over its whole
// height (its natal list and wheel below the first 260 rows), the screen
// settled; false when it did not.
bool ShowAstroData(Session& s, const Window& chooser) {
  s.click(chooser, 550, 124);
  return WaitUntilUnrolled(s, chooser) && s.settle();
}

// Edit Name: the birth-data window that opens over the chooser, the screen
// settled; nothing when none opens.
std::optional<Window> EditNameWindow(Session& s, const Window& chooser) {
  const auto before = s.mappedIds();
  s.click(chooser, 550, 74);  // Edit Name
  auto entry = WaitForSize(s, before, 654, 442, kNameStepUnrolled);
  if (entry && !s.settle()) return std::nullopt;
  return entry;
}

// Picks a name from the names box: its drop-down list, then the entry.
void PickName(Session& s, const Window& c, int entry) {
  const auto before = s.mappedIds();
  s.click(c, 348, 142);
  s.settle();
  const auto list = s.waitForNewWindow(before, [&](const Window& w) { return w.y > c.y + 140; }, 60s);
  ASSERT_TRUE(list);
  s.screenshot(*list, "onscreen_chooser_names_list");
  s.click(*list, 60, 10 + 20 * entry);
  s.settle();
}

// Answers the delete question with a click on No.
void DeleteAnsweredNo(Session& s, const Window& c) {
  s.click(c, 550, 99);  // Delete Name
  const auto note = s.waitForWindow("Note:", 60s);
  ASSERT_TRUE(note);
  s.screenshot(*note, "onscreen_chooser_delete_question");
  s.click(*note, 250, 48);  // No
  ASSERT_TRUE(s.waitForWindowGone("Note:", 60s));
  s.settle();
}

// The chooser's journeys that open windows run on the bare server and
// under a window manager.
class ChooserWindows : public UnderWindowManagers {};
JYX_BARE_AND_UNDER_OPENBOX(ChooserWindows);

TEST_P(ChooserWindows, AstroDataDeleteAnsweredNoPickCancelAndOk) {
  Session s(manager());
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  std::optional<Window> view1;
  auto chooser = OpenChooser(s, &view1);
  ASSERT_TRUE(chooser);
  const std::string names = s.readFile("Names.qzv");
  const std::string birthData = s.readFile("BirthData.qzv");
  const std::string active = s.readFile("ActiveData.qzv");
  s.screenshot(*chooser, "onscreen_chooser");
  // Nobody chosen yet: OK is disabled.
  ExpectChooserButtons(s, *chooser, "opened", false);

  // Show Astro Data: the natal list and the wheel; a second click the sign page.
  ASSERT_TRUE(ShowAstroData(s, *chooser));
  s.screenshot(*chooser, "onscreen_chooser_astro1");
  ExpectChooserButtons(s, *chooser, "Show Astro Data released", false, &kAstroData);
  EXPECT_LT(AstroUnpainted(s, *chooser), 0.05);
  const QImage page1 = s.grab(*chooser).copy(36, 225, 324, 40);
  s.click(*chooser, 550, 124);
  ASSERT_TRUE(s.settle());
  s.screenshot(*chooser, "onscreen_chooser_astro2");
  EXPECT_LT(AstroUnpainted(s, *chooser), 0.05);
  EXPECT_FALSE(s.grab(*chooser).copy(36, 225, 324, 40) == page1);

  // Delete Name answered No: nothing changes, the chooser stays.
  DeleteAnsweredNo(s, *chooser);
  ExpectChooserButtons(s, *chooser, "delete answered No", false);
  EXPECT_TRUE(s.refresh(*chooser).value_or(Window{}).mapped);
  EXPECT_EQ(s.readFile("Names.qzv"), names);
  EXPECT_EQ(s.readFile("BirthData.qzv"), birthData);

  // A pick shows the person's lines; Cancel goes back to view 1 unchanged.
  const QImage lines = s.grab(*chooser).copy(36, 163, 324, 50);
  PickName(s, *chooser, 0);  // Arvid Lindqvist, first in the sorted box
  ExpectChooserButtons(s, *chooser, "a name picked", true);
  s.screenshot(*chooser, "onscreen_chooser_picked");
  EXPECT_FALSE(s.grab(*chooser).copy(36, 163, 324, 50) == lines);
  const auto beforeCancel = s.mappedIds();
  s.click(*chooser, 550, 149);  // Cancel
  view1 = WaitForSize(s, beforeCancel, 433, 460);
  ASSERT_TRUE(view1);
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.readFile("ActiveData.qzv"), active);
  const QImage header = s.grab(*view1).copy(44, 62, 150, 16);

  // Again with OK: view 1 shows the picked person. Cancel forgot the pick.
  chooser = OpenChooser(s);
  ASSERT_TRUE(chooser);
  ExpectChooserButtons(s, *chooser, "opened after Cancel", false);
  PickName(s, *chooser, 0);
  ExpectChooserButtons(s, *chooser, "a name picked again", true);
  const auto beforeOk = s.mappedIds();
  s.click(*chooser, 550, 174);  // OK
  view1 = WaitForSize(s, beforeOk, 433, 460);
  ASSERT_TRUE(view1);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "onscreen_chooser_view1_after_ok");
  EXPECT_EQ(s.readFile("ActiveData.qzv").substr(0, 17), "Arvid Lindqvist\r\n");
  EXPECT_FALSE(s.grab(*view1).copy(44, 62, 150, 16) == header);
}

// The chooser shown in place of view 1 or of view 2 takes the keyboard as
// it opens with the current name selected: once it has unrolled, "l" with
// no click replaces the name in its names box, which completes the letter
// and makes Lucia Ferrandi current; the chooser is the active window.
TEST_P(ChooserWindows, TheChooserTakesTheKeysAsItOpens) {
  const struct {
    const char* from;
    const char* shot;
    std::function<std::optional<Window>(Session&)> open;
  } rows[] = {
      {"view 1's Name", "onscreen_chooser_typed_as_it_opens_from_view1",
       [](Session& s) {
         const auto view1 = StartMainView1(s);
         return view1 ? ChooserOf(s, *view1) : std::nullopt;
       }},
      {"view 2's Name", "onscreen_chooser_typed_as_it_opens_from_view2",
       [](Session& s) {
         const auto view2 = StartInView2(s);
         return view2 ? ChooserOfView2(s, *view2) : std::nullopt;
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.from);
    Session s(manager());
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    const auto chooser = row.open(s);
    ASSERT_TRUE(chooser) << "no chooser";
    ASSERT_NE(CurrentName(s), "Lucia Ferrandi");
    // The current name is selected: a letter replaces it.
    s.key("l");
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(CurrentName(s), "Lucia Ferrandi") << "the keys did not reach the names box, or added to its name";
    ExpectActiveWindow(s, *chooser);
    s.screenshot(*chooser, row.shot);
  }
}

// A name chosen in the names box enables OK, and OK shows it at once with
// the pointer away from it: picked from the list, or typed and completed.
TEST(ChooserOnScreen, OkLooksEnabledOnceANameIsChosen) {
  struct Way {
    const char* name;
    std::function<void(Session&, const Window&)> choose;
  };
  const Way ways[] = {
      {"picked from the list", [](Session& s, const Window& c) { PickName(s, c, 0); }},
      {"typed and completed",
       [](Session& s, const Window& c) {
         s.click(c, 200, 142);  // into the names box
         for (int i = 0; i < 30; ++i) s.key("BackSpace");
         s.typeText("ar");  // completes to Arvid Lindqvist
         s.settle();
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    ASSERT_TRUE(s.start());
    const auto chooser = OpenChooser(s);
    ASSERT_TRUE(chooser);
    ExpectChooserButtons(s, *chooser, "opened", false);
    const std::string active = s.readFile("ActiveData.qzv");
    way.choose(s, *chooser);
    ASSERT_TRUE(s.waitUntil([&] { return s.readFile("ActiveData.qzv") != active; }, 60s));
    ExpectChooserButtons(s, *chooser, way.name, true);
    s.screenshot(*chooser, std::string("onscreen_chooser_ok_enabled_") + (way.name[0] == 'p' ? "picked" : "typed"));
  }
}

// The side-window button over view 1's name label: a left click shows the
// names list window, whose rows change the person; a right click the person
// picture window beside view 1. Both switches are kept at exit.
TEST_P(ChooserWindows, NamesListAndPictureWindowsBesideView1) {
  Session s(manager());
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  auto view1 = WaitForSize(s, 433, 460);
  ASSERT_TRUE(view1);
  ASSERT_TRUE(s.settle());
  // In from the left at the name label's height, then onto the button the
  // label shows: the screen settled on the label first, since a busy machine
  // merges the moves, and a move seen only on the button's place (over the
  // title, until the label has shown it) hides the button.
  auto showButton = [&] {
    s.moveTo(view1->x - 40, view1->y + 70, 1);
    ByWayOf(s, *view1, 100, 70, 71, 51);
  };
  showButton();
  s.screenshot(*view1, "onscreen_side_button");
  const auto beforeList = s.mappedIds();
  s.click(*view1, 71, 51);
  const auto list = s.waitForNewWindow(
      beforeList, [&](const Window& w) { return w.width >= 266 && w.width <= 267 && w.height == 376; }, 60s);
  ASSERT_TRUE(list);
  ASSERT_TRUE(s.settle());
  s.screenshot(*list, "onscreen_names_list");
  EXPECT_TRUE(list->x + list->width <= view1->x || list->x >= view1->x + view1->width);  // beside, not over

  // A row of the list: the person of view 1 changes.
  const std::string active = s.readFile("ActiveData.qzv");
  const QImage grid = s.grab(*view1).copy(40, 125, 354, 190);
  s.click(*list, 100, 40);  // the first row
  ASSERT_TRUE(s.waitUntil([&] { return s.readFile("ActiveData.qzv") != active; }, 60s));
  ASSERT_TRUE(s.waitUntil([&] { return !(s.grab(*view1).copy(40, 125, 354, 190) == grid); }, 60s));
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "onscreen_names_list_view1");

  // The picture window by a right click on the same button.
  showButton();
  s.click(*view1, 71, 51, 3);
  // The picture window, neither view 1 nor the list, as it stands once the
  // screen has settled.
  const auto picture = s.waitForSettledWindow(
      [&](const Window& w) {
        return w.id != view1->id && w.id != list->id && w.width >= 266 && w.width <= 267 && w.height == 310;
      },
      60s);
  ASSERT_TRUE(picture);
  ASSERT_TRUE(s.settle());
  s.screenshot(*picture, "onscreen_person_picture");
  // Beside view 1's left edge: 3620 twips left of it, 400 twips above its top.
  EXPECT_NEAR(picture->x, view1->x - 3620 / 15, 1);
  EXPECT_NEAR(picture->y, view1->y - 400 / 15, 1);

  // Exit by the window-control strip: both switches are saved.
  ByWayOf(s, *view1, 300, 12, 394, 17);
  ASSERT_TRUE(s.settle());
  s.click(*view1, 394, 17);
  ASSERT_TRUE(s.waitForExit(60s));
  const std::string pref = s.readFile("Pref.qzv");
  EXPECT_EQ(pref.substr(pref.size() - 10), " 1 \r\n 1 \r\n");
}

// The first page of Show Astro Data is painted whole when it is revealed.
TEST(ChooserOnScreen, TheFirstAstroPageIsPainted) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto chooser = OpenChooser(s);
  ASSERT_TRUE(chooser);
  ASSERT_TRUE(ShowAstroData(s, *chooser));
  EXPECT_LT(AstroUnpainted(s, *chooser), 0.05);
  EXPECT_GT(PlutoRowDark(s, *chooser), 0.03);
}

// Return answers the delete question with its default, No: nothing changes
// and the chooser stays open; the key does not reach the chooser's OK, which
// a pick has enabled, neither by its press nor by its release.
TEST(ChooserOnScreen, ReturnAnswersNoAndTheChooserStays) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  const auto chooser = OpenChooser(s);
  ASSERT_TRUE(chooser);
  const std::string names = s.readFile("Names.qzv");
  PickName(s, *chooser, 0);
  s.click(*chooser, 550, 99);  // Delete Name
  ASSERT_TRUE(s.waitForWindow("Note:", 60s));
  s.key("Return");
  ASSERT_TRUE(s.waitForWindowGone("Note:", 60s));
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.refresh(*chooser).value_or(Window{}).mapped);
  EXPECT_EQ(s.readFile("Names.qzv"), names);
}

// A listed name without a birth record, typed at a normal pace (60 ms
// between keys): one box says so, the keys typed while it opens complete
// nothing, and Return closes it; no second box follows.
TEST(ChooserOnScreen, ANameWithoutARecordTypedAtANormalPaceIsToldOnce) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  auto view1 = WaitForSize(s, 433, 460);
  ASSERT_TRUE(view1);
  s.writeFile("Names.qzv", s.readFile("Names.qzv") + "Qqq Nobody\r\n");
  const auto chooser = OpenChooser(s);
  ASSERT_TRUE(chooser);
  const std::string active = s.readFile("ActiveData.qzv");
  auto notes = [&] { return s.windowsTitled("Note:").size(); };
  s.click(*chooser, 200, 142);  // the names box's text
  ASSERT_TRUE(s.settle());
  s.key("BackSpace");  // nothing typed yet: the box empties
  ASSERT_TRUE(s.settle());
  for (const char* k : {"Q", "q", "q", "q"}) {
    s.key(k);
    std::this_thread::sleep_for(60ms);
  }
  const auto told = s.waitForWindow("Note:", 60s);
  s.screenshot(*chooser, "onscreen_chooser_name_without_record");
  ASSERT_TRUE(told) << "no box told the missing record";
  size_t most = 0;
  for (int i = 0; i < 50; ++i, std::this_thread::sleep_for(20ms)) most = std::max(most, notes());
  EXPECT_EQ(most, 1u);
  s.key("Return");
  ASSERT_TRUE(s.waitForWindowGone("Note:", 60s)) << "the box did not take Return";
  for (int i = 0; i < 50; ++i, std::this_thread::sleep_for(20ms)) most = std::max(most, notes());
  EXPECT_EQ(notes(), 0u) << "a second box followed the first";
  EXPECT_EQ(most, 1u);
  EXPECT_EQ(s.readFile("ActiveData.qzv"), active);
}

// A listed person whose birth data cannot be used (a record edited by hand
// to year "abcd", month 13 and zone "zz"; a record cut short at the end of
// BirthData.qzv), its first letters typed at a normal pace: one box says
// so, Return closes it, no second box follows; the birth-data lines still
// show the person current before and ActiveData.qzv is byte for byte as
// it was.
TEST(ChooserOnScreen, APersonWhoseBirthDataCannotBeUsedIsToldOnceAndTheCurrentPersonStays) {
  const struct Case {
    const char* what;
    const char* appended;  // to BirthData.qzv, with "Zed Roe" listed
  } cases[] = {
      {"edited", "Zed Roe\r\nabcd\r\n13\r\nJan\r\n1\r\n1\r\n00\r\nAM\r\nPeru\r\n\r\nLima\r\n12S03\r\n"
                 "77W03\r\nzz\r\n0 Hr\r\n---------------------\r\n"},
      {"cut", "Zed Roe\r\n1990\r\n1\r\nJan\r\n1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    ASSERT_TRUE(s.start());
    auto view1 = WaitForSize(s, 433, 460);
    ASSERT_TRUE(view1);
    s.writeFile("BirthData.qzv", s.readFile("BirthData.qzv") + c.appended);
    s.writeFile("Names.qzv", s.readFile("Names.qzv") + "Zed Roe\r\n");
    const auto chooser = OpenChooser(s);
    ASSERT_TRUE(chooser);
    const std::string active = s.readFile("ActiveData.qzv");
    const QImage lines = BirthStrips(s, *chooser);
    auto notes = [&] { return s.windowsTitled("Note:").size(); };
    s.click(*chooser, 200, 142);  // the names box's text
    ASSERT_TRUE(s.settle());
    s.key("BackSpace");  // nothing typed yet: the box empties
    ASSERT_TRUE(s.settle());
    for (const char* k : {"Z", "e", "d"}) {
      s.key(k);
      std::this_thread::sleep_for(60ms);
    }
    const auto told = s.waitForWindow("Note:", 60s);
    ASSERT_TRUE(told) << "no box told the unusable birth data";
    s.screenshot(*told, std::string("onscreen_chooser_unusable_birth_data_box_") + c.what);
    size_t most = 0;
    for (int i = 0; i < 50; ++i, std::this_thread::sleep_for(20ms)) most = std::max(most, notes());
    EXPECT_EQ(most, 1u);
    s.key("Return");
    ASSERT_TRUE(s.waitForWindowGone("Note:", 60s)) << "the box did not take Return";
    for (int i = 0; i < 50; ++i, std::this_thread::sleep_for(20ms)) most = std::max(most, notes());
    EXPECT_EQ(notes(), 0u) << "a second box followed the first";
    EXPECT_EQ(most, 1u);
    ParkPointer(s);
    ASSERT_TRUE(s.settle());
    s.screenshot(*chooser, std::string("onscreen_chooser_unusable_birth_data_") + c.what);
    EXPECT_TRUE(s.grab(*chooser).copy(36, 163, 324, 50) == lines) << "the birth-data lines changed";
    EXPECT_EQ(s.readFile("ActiveData.qzv"), active);
    // Nobody was chosen: OK stays disabled.
    ExpectChooserButtons(s, *chooser, "the pick refused", false);
  }
}

// The names box emptied and `letter` typed: the first listed name that
// begins with it is chosen (or refused).
void TypeFirstLetter(Session& s, const Window& c, const char* letter) {
  s.click(c, 200, 142);  // the names box's text
  ASSERT_TRUE(s.settle());
  // The first takes the text back to what was typed, the second empties it.
  s.key("BackSpace");
  s.key("BackSpace");
  ASSERT_TRUE(s.settle());
  s.key(letter);
}

// One "Note:" box, shown and kept in a picture, closed with Return; no
// second box follows.
void AnswerOneNote(Session& s, const std::string& shot) {
  const auto told = s.waitForWindow("Note:", 60s);
  ASSERT_TRUE(told) << shot;
  s.screenshot(*told, shot);
  s.key("Return");
  ASSERT_TRUE(s.waitForWindowGone("Note:", 60s)) << shot;
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.windowsTitled("Note:").empty()) << shot << ": a second box";
}

// A damaged person is not a dead end. Two records edited by hand: "Odd
// Person" (year "abcd", month 13, day 45, hour 99, "XM", zone "zz") and
// "Quin Damaged" (latitude "9X9Q", longitude "abc"), the second also among
// the recent names. Odd Person is refused with one box and stays selected;
// Edit Name opens it in the birth-data window, where it is stepped through
// by clicks and Done stores it in its place; it is then chosen like any
// person. Quin Damaged is refused as well, and Delete Name deletes it alone.
// The other persons' records, names and recent names stay byte for byte,
// and view 1 rates the mended person's days.
TEST(ChooserOnScreen, ADamagedPersonIsMendedAndAnotherDeletedFromTheChooser) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  ASSERT_TRUE(WaitForSize(s, 433, 460));
  const std::string births = s.readFile("BirthData.qzv"), names = s.readFile("Names.qzv"),
                    recent = s.readFile("RecentNames.qzv"), active = s.readFile("ActiveData.qzv");
  const std::string odd =
      "Odd Person\r\nabcd\r\n13\r\nJan\r\n45\r\n99\r\n00\r\nXM\r\nCanada\r\nNS\r\nHalifax\r\n44N39\r\n63W36\r\n"
      "zz\r\n0 Hr\r\n---------------------\r\n";
  const std::string quin =
      "Quin Damaged\r\n1990\r\n1\r\nJan\r\n1\r\n1\r\n00\r\nAM\r\nPeru\r\n\r\nLima\r\n9X9Q\r\nabc\r\n5\r\n0 Hr\r\n"
      "---------------------\r\n";
  s.writeFile("BirthData.qzv", births + odd + quin);
  s.writeFile("Names.qzv", names + "Odd Person\r\nQuin Damaged\r\n");
  s.writeFile("RecentNames.qzv", recent + "Quin Damaged\r\n");
  const auto chooser = OpenChooser(s);
  ASSERT_TRUE(chooser);
  const QImage lines = BirthStrips(s, *chooser);

  // Refused: one box; the lines and ActiveData.qzv keep the current person.
  TypeFirstLetter(s, *chooser, "O");
  AnswerOneNote(s, "onscreen_chooser_damaged_refused_box");
  ParkPointer(s);
  ASSERT_TRUE(s.settle());
  s.screenshot(*chooser, "onscreen_chooser_damaged_refused");
  EXPECT_TRUE(s.grab(*chooser).copy(36, 163, 324, 50) == lines) << "the birth-data lines changed";
  EXPECT_EQ(s.readFile("ActiveData.qzv"), active);

  // Edit Name: the birth-data window over the chooser, on the name step.
  const auto entry = EditNameWindow(s, *chooser);
  ASSERT_TRUE(entry);
  const Window& e = *entry;
  s.screenshot(e, "onscreen_chooser_damaged_mend_name_step");
  ASSERT_TRUE(NextToYearGrid(s, e));
  s.screenshot(e, "onscreen_chooser_damaged_mend_years");
  ASSERT_NO_FATAL_FAILURE(ClickHalifaxBirth(s, e));
  s.click(e, 345, 363);  // daylight saving's Change: asked first, then one hour
  AnswerOneNote(s, "onscreen_chooser_damaged_mend_dst_note");
  s.click(e, 585, 99);  // Next: the Done button
  ASSERT_TRUE(s.settle());
  s.screenshot(e, "onscreen_chooser_damaged_mend_done");
  const auto back = DoneBackToChooser(s, e);
  ASSERT_TRUE(back);
  s.screenshot(*back, "onscreen_chooser_damaged_mended");
  EXPECT_TRUE(s.windowsTitled("Note:").empty());

  // Stored in its place; every other record, name and recent name as it was.
  const std::string mended =
      "Odd Person\r\n1961\r\n3\r\nMar\r\n5\r\n3\r\n05\r\nPM\r\nCanada\r\nNS\r\nHalifax\r\n44N39\r\n63W36\r\n4\r\n"
      "1 Hr.\r\n---------------------\r\n";
  EXPECT_EQ(s.readFile("BirthData.qzv"), births + mended + quin);
  EXPECT_EQ(s.readFile("Names.qzv"), names + "Odd Person\r\nQuin Damaged\r\n");
  EXPECT_EQ(s.readFile("RecentNames.qzv"), recent + "Quin Damaged\r\n");
  EXPECT_EQ(s.readFile("ActiveData.qzv"), mended);

  // Chosen like any person: another one, then the mended one, without a box.
  TypeFirstLetter(s, *back, "M");
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.readFile("ActiveData.qzv"), active);
  TypeFirstLetter(s, *back, "O");
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.windowsTitled("Note:").empty()) << "the mended person was refused";
  EXPECT_EQ(s.readFile("ActiveData.qzv"), mended);

  // Quin Damaged: refused, then deleted from the chooser, alone.
  TypeFirstLetter(s, *back, "Q");
  AnswerOneNote(s, "onscreen_chooser_damaged_place_refused_box");
  s.click(*back, 550, 99);  // Delete Name
  const auto question = s.waitForWindow("Note:", 60s);
  ASSERT_TRUE(question);
  s.screenshot(*question, "onscreen_chooser_damaged_delete_question");
  s.key("y");  // Yes
  ASSERT_TRUE(s.waitForWindowGone("Note:", 60s));
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.windowsTitled("Note:").empty());
  ParkPointer(s);
  ASSERT_TRUE(s.settle());
  s.screenshot(*back, "onscreen_chooser_damaged_deleted");
  EXPECT_EQ(s.readFile("BirthData.qzv"), births + mended);
  EXPECT_EQ(s.readFile("Names.qzv"), names + "Odd Person\r\n");
  EXPECT_EQ(s.readFile("RecentNames.qzv"), recent);
  EXPECT_EQ(s.readFile("ActiveData.qzv"), mended);

  // OK: view 1 rates the mended person's days.
  const auto beforeOk = s.mappedIds();
  s.click(*back, 550, 174);
  const auto view1 = WaitForSize(s, beforeOk, 433, 460);
  ASSERT_TRUE(view1);
  s.moveTo(view1->x + view1->width + 40, view1->y + 10);
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "onscreen_chooser_damaged_view1_after");
  EXPECT_EQ(s.pixel(*view1, 230, 232), Rgb({245, 125, 130}));  // 15 August 2007: challenging for Odd Person
  EXPECT_EQ(s.readFile("RecentNames.qzv"), "Odd Person\r\n" + recent);
}

// The words of the box of that title: shown and kept in a picture, copied
// as a user copies them, closed with Return. Empty when no box came.
std::string BoxWords(Session& s, const char* title, const std::string& shot) {
  const auto box = s.waitForWindow(title, 60s);
  if (!box) return {};
  s.screenshot(*box, shot);
  const std::string words = s.copyBoxText(30s);
  s.key("Return");
  EXPECT_TRUE(s.waitForWindowGone(*box, 60s)) << shot;
  s.settle();
  return words;
}

// Nobody current, as a user comes to it. The default persons and one whose
// birth data cannot be used (Zed Roe: year "abcd", month 13, hour 99, zone
// "zz"); Delete Name answered with y on the current person seven times: one
// box says that no person left can be used. With nobody current and no
// person in the names box, Edit Name and Delete Name say how to choose one:
// no empty record is edited, nothing is deleted. Ended and started again,
// JYX says the words of the delete once, and the chooser answers as
// before; Zed Roe picked is refused and kept in the box, where Delete Name
// says it is the only name and Edit Name opens it in the birth-data window.
TEST(ChooserOnScreen, NobodyCurrentIsSaidOnceAndEditAndDeleteSayHowToChooseOne) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  const std::string zed = CrLfLines({"Zed Roe", "abcd", "13", "Jan", "1", "99", "00", "AM", "Peru", "", "Lima",
                                     "12S03", "77W03", "zz", "0 Hr", "---------------------"});
  s.writeFile("BirthData.qzv", s.readFile("BirthData.qzv") + zed);
  s.writeFile("Names.qzv", s.readFile("Names.qzv") + "Zed Roe\r\n");
  ASSERT_TRUE(s.start());
  auto chooser = OpenChooser(s);
  ASSERT_TRUE(chooser);
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE("delete " + std::to_string(n));
    s.click(*chooser, 550, 99);  // Delete Name
    const auto question = s.waitForWindow("Note:", 60s);
    ASSERT_TRUE(question);
    s.key("y");  // Yes
    ASSERT_TRUE(s.waitForWindowGone(*question, 60s));
    ASSERT_TRUE(s.settle());
  }
  const std::string nobodyLeft = "No person left has birth data the calendar can use, so no person is current";
  EXPECT_NE(BoxWords(s, "Note:", "onscreen_chooser_nobody_left_box").find(nobodyLeft), std::string::npos);
  EXPECT_TRUE(s.windowsTitled("Note:").empty()) << "said twice";
  const std::string empty =
      CrLfLines({"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "---------------------"});
  EXPECT_EQ(s.readFile("ActiveData.qzv"), empty);
  EXPECT_EQ(s.readFile("BirthData.qzv"), zed);

  // Edit Name and Delete Name with nobody current: each says how to choose
  // a person; the chooser stays, alone, and the files stay.
  const std::string mend = "Select the person to mend in the names box first, or enter one with New Name.";
  const std::string remove = "Select the person to delete in the names box first.";
  auto expectNobodySelected = [&](const Window& c, const std::string& when) {
    s.click(c, 550, 74);  // Edit Name
    EXPECT_NE(BoxWords(s, "Note:", "onscreen_chooser_nobody_edit_box_" + when).find(mend), std::string::npos) << when;
    s.click(c, 550, 99);  // Delete Name
    EXPECT_NE(BoxWords(s, "Note:", "onscreen_chooser_nobody_delete_box_" + when).find(remove), std::string::npos)
        << when;
    ExpectChooserButtons(s, c, when, false);
    s.screenshot(c, "onscreen_chooser_nobody_current_" + when);
    // The two birth-data strips are blank: nobody's date, time or place,
    // not even the punctuation between them.
    const QImage strips = s.grab(c).copy(38, 165, 318, 44);
    int inked = 0;
    for (int y = 0; y < strips.height(); ++y)
      for (int x = 0; x < strips.width(); ++x) {
        const Rgb p = PixelOf(strips, x, y);
        inked += p.r + p.g + p.b < 300 ? 1 : 0;
      }
    EXPECT_EQ(inked, 0) << when << ": the birth-data strips show text";
    int chooserSized = 0;
    for (const Window& w : s.windows()) chooserSized += w.width == 654 && w.height == 442 ? 1 : 0;
    EXPECT_EQ(chooserSized, 1) << when << ": a birth-data window opened";
    EXPECT_TRUE(s.refresh(c).value_or(Window{}).mapped) << when;
    EXPECT_EQ(s.readFile("ActiveData.qzv"), empty) << when;
    EXPECT_EQ(s.readFile("BirthData.qzv"), zed) << when;
    EXPECT_EQ(s.readFile("Names.qzv"), "Zed Roe\r\n") << when;
  };
  expectNobodySelected(*chooser, "after_the_deletes");

  // Cancel (nobody was chosen: OK stays disabled), and the end through
  // view 1's window-control strip.
  const auto beforeCancel = s.mappedIds();
  s.click(*chooser, 550, 149);
  auto view1 = WaitForSize(s, beforeCancel, 433, 460);
  ASSERT_TRUE(view1);
  ASSERT_TRUE(s.settle());
  EXPECT_TRUE(s.windowsTitled("Birth Data Problem:").empty()) << "said again by view 1";
  ByWayOf(s, *view1, 300, 12, 394, 17);
  s.click(*view1, 394, 17);
  ASSERT_TRUE(s.waitForExit(60s));

  // Started again: the words of the delete, once.
  ASSERT_TRUE(s.start());
  const std::string atStart = BoxWords(s, "Birth Data Problem:", "onscreen_chooser_nobody_current_start_box");
  EXPECT_NE(atStart.find(nobodyLeft), std::string::npos) << atStart;
  EXPECT_EQ(atStart.find("The birth data of the current person"), std::string::npos) << atStart;
  chooser = OpenChooser(s);
  ASSERT_TRUE(chooser);
  EXPECT_TRUE(s.windowsTitled("Birth Data Problem:").empty()) << "said twice";
  expectNobodySelected(*chooser, "after_a_new_start");

  // Zed Roe picked: refused and kept in the box. Delete Name says it is the
  // only name; Edit Name opens it in the birth-data window.
  TypeFirstLetter(s, *chooser, "Z");
  AnswerOneNote(s, "onscreen_chooser_nobody_zed_refused_box");
  s.click(*chooser, 550, 99);  // Delete Name
  EXPECT_NE(BoxWords(s, "Note:", "onscreen_chooser_nobody_zed_only_name_box")
                .find("Zed Roe is the only name stored and cannot be deleted."),
            std::string::npos);
  EXPECT_EQ(s.readFile("BirthData.qzv"), zed);
  const auto entry = EditNameWindow(s, *chooser);
  ASSERT_TRUE(entry) << "Edit Name did not open Zed Roe";
  s.screenshot(*entry, "onscreen_chooser_nobody_zed_mend");
}

// The inside of a box (its edge left out) all of one colour.
bool BlankBox(const QImage& shot, int x, int y, int width, int height) {
  const QImage area = shot.copy(x + 3, y + 3, width - 6, height - 6);
  const Rgb first = PixelOf(area, 0, 0);
  for (int j = 0; j < area.height(); ++j)
    for (int i = 0; i < area.width(); ++i)
      if (PixelOf(area, i, j) != first) return false;
  return true;
}

// Nobody current (an empty ActiveData.qzv; the seven default persons can be
// used). Show Astro Data unrolls the chooser with its natal heading, list and
// wheel blank, as the two birth-data strips are: no page of planets "at 0
// degrees", no wheel; the second page is as blank. A person then picked in
// the names box fills them.
TEST(ChooserOnScreen, ShowAstroDataWithNobodyCurrentShowsNoChart) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  s.writeFile("ActiveData.qzv", "");
  ASSERT_TRUE(s.start());
  const std::string told = BoxWords(s, "Birth Data Problem:", "onscreen_chooser_astro_nobody_start_box");
  EXPECT_NE(told.find("No person is current"), std::string::npos) << told;
  const auto chooser = OpenChooser(s);
  ASSERT_TRUE(chooser);
  auto expectBlank = [&](const std::string& page, bool blank) {
    ParkPointer(s);
    ASSERT_TRUE(s.settle());
    const QImage shot = s.screenshot(*chooser, "onscreen_chooser_astro_nobody_" + page);
    EXPECT_EQ(BlankBox(shot, 36, 225, 324, 22), blank) << page << ": the heading";
    EXPECT_EQ(BlankBox(shot, 36, 254, 324, 152), blank) << page << ": the natal list";
    EXPECT_EQ(BlankBox(shot, 390, 225, 228, 182), blank) << page << ": the wheel";
    if (blank) {
      // Shown, in their own colours: not the window's back.
      EXPECT_EQ(PixelOf(shot, 100, 300), (Rgb{208, 213, 255})) << page;
      EXPECT_EQ(PixelOf(shot, 100, 235), (Rgb{208, 208, 255})) << page;
    }
  };
  ASSERT_TRUE(ShowAstroData(s, *chooser));
  expectBlank("page1", true);
  s.click(*chooser, 550, 124);  // Show Astro Data 2
  expectBlank("page2", true);
  TypeFirstLetter(s, *chooser, "M");  // Marianne Holloway
  expectBlank("page2_after_a_pick", false);
  EXPECT_EQ(LineOf(s.readFile("ActiveData.qzv"), 1), "Marianne Holloway");
}

// Sofia Marenko's record, the last of BirthData.qzv, cut after its line 14:
// her daylight saving ("1 Hr", a birth in June) is lost with line 15. Picked,
// she is refused with one box that says so and offers Edit Name and Delete
// Name; the current person stays, ActiveData.qzv byte for byte. Edit Name
// opens her record; Done is refused until her daylight saving is found
// again, with her birth place: her birth stepped through anew, Done stores
// her whole in her place, the other records and names byte for byte.
TEST(ChooserOnScreen, ARecordCutAfterItsZoneIsRefusedAtAPickAndMendedWithEditName) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  WriteRestoredFolder(s);
  const std::string shipped = s.readFile("BirthData.qzv"), names = s.readFile("Names.qzv");
  const std::string whole = FirstLinesOf(shipped, 96);
  s.writeFile("BirthData.qzv", FirstLinesOf(shipped, 110));
  ASSERT_TRUE(s.start());
  const auto chooser = OpenChooser(s);
  ASSERT_TRUE(chooser);
  const std::string active = s.readFile("ActiveData.qzv");
  const QImage lines = BirthStrips(s, *chooser);

  TypeFirstLetter(s, *chooser, "S");
  const std::string words = BoxWords(s, "Note:", "onscreen_chooser_cut_after_zone_refused_box");
  EXPECT_NE(words.find("The birth data of Sofia Marenko cannot be used: the end of its record was lost"),
            std::string::npos)
      << "Sofia Marenko was not refused: " << words;
  EXPECT_NE(words.find("Edit Name mends its birth data, Delete Name deletes it."), std::string::npos) << words;
  EXPECT_TRUE(s.windowsTitled("Note:").empty()) << "a second box";
  EXPECT_TRUE(BirthStrips(s, *chooser) == lines) << "the birth-data lines changed";
  s.screenshot(*chooser, "onscreen_chooser_cut_after_zone_refused");
  EXPECT_EQ(s.readFile("ActiveData.qzv"), active);
  ExpectChooserButtons(s, *chooser, "the pick refused", false);

  // Edit Name: her record in the birth-data window; Done before her
  // daylight saving is found again is refused.
  const auto entry = EditNameWindow(s, *chooser);
  ASSERT_TRUE(entry);
  const Window& e = *entry;
  // Her name touched and left as it was: Done shows.
  s.click(e, 230, 142);  // the name box
  for (const char* k : {"End", "space", "BackSpace"}) s.key(k);
  ASSERT_TRUE(s.settle());
  s.click(e, 550, 124);  // Done
  const std::string notYet = BoxWords(s, "Note:", "onscreen_chooser_cut_after_zone_done_refused_box");
  EXPECT_NE(notYet.find("The birth data of Sofia Marenko cannot be stored yet: the daylight saving of the birth "
                        "time was lost with the end of its record."),
            std::string::npos)
      << notYet;
  EXPECT_EQ(s.readFile("BirthData.qzv"), FirstLinesOf(shipped, 110));

  ASSERT_TRUE(NextToYearGrid(s, e));
  const auto back = HalifaxBirthDone(s, e);
  ASSERT_TRUE(back);
  s.screenshot(*back, "onscreen_chooser_cut_after_zone_mended");
  EXPECT_TRUE(s.windowsTitled("Note:").empty());
  // The year grid opened on the page of her stored year (2001): the year
  // clicked there is 2011.
  const std::string mended = CrLfLines({"Sofia Marenko", "2011", "3", "Mar", "5", "3", "05", "PM", "Canada", "NS",
                                        "Halifax", "44N39", "63W36", "4", "0 Hr", "---------------------"});
  EXPECT_EQ(s.readFile("BirthData.qzv"), whole + mended);
  EXPECT_EQ(s.readFile("Names.qzv"), names);
  EXPECT_EQ(s.readFile("ActiveData.qzv"), mended);
}

// Something other than a file where BirthData.qzv goes (a pipe, a broken
// link): the start names it once; a listed name typed in the chooser is
// refused with one box that says its birth data cannot be read for what
// stands in the place (never that none is stored), and the current person,
// whose record ActiveData.qzv still holds, stays current and saved as it
// was.
TEST(ChooserOnScreen, UnreadableBirthDataIsSaidAsWhatStandsInItsPlace) {
  for (const testsupport::PlaceKind kind : {testsupport::PlaceKind::Pipe, testsupport::PlaceKind::BrokenLink}) {
    const std::string what = testsupport::PlaceWords(kind);
    SCOPED_TRACE(what);
    [&] {
      Session s;
      if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
      WriteRestoredFolder(s);
      std::filesystem::remove(s.file("BirthData.qzv"));
      ASSERT_TRUE(testsupport::MakePlace(kind, s.file("BirthData.qzv")));
      const std::string shot = "onscreen_chooser_unreadable_birth_data_" + testsupport::PlaceShortName(kind);
      std::string words;
      ASSERT_TRUE(StartPastOneBox(s, "Birth Data Problem:", shot + "_start", &words));
      EXPECT_NE(words.find(" named BirthData.qzv stands in the program folder in place of the file that holds the "
                           "birth data of the people, so no person can be chosen."),
                std::string::npos)
          << words;
      const std::string active = s.readFile("ActiveData.qzv");
      const auto chooser = OpenChooser(s);
      ASSERT_TRUE(chooser);
      TypeFirstLetter(s, *chooser, "T");  // Theo Brandvold
      const std::string refused = BoxWords(s, "Note:", shot + "_pick");
      EXPECT_NE(refused.find("The birth data of Theo Brandvold cannot be read: " + what +
                             " named BirthData.qzv stands in the program folder in place of the file that holds it."),
                std::string::npos)
          << refused;
      EXPECT_EQ(refused.find("No birth data is stored"), std::string::npos) << refused;
      EXPECT_TRUE(s.windowsTitled("Note:").empty()) << "a second box";
      EXPECT_EQ(s.readFile("ActiveData.qzv"), active);
      EXPECT_TRUE(testsupport::PlaceStands(kind, s.file("BirthData.qzv")));
    }();
  }
}

// Every core the test may use kept busy by a loop of its own for as long as
// it lives, as other work on the machine does: the program then takes
// longer for its load than the user does to act.
class BusyCores {
 public:
  BusyCores() {
    cpu_set_t set;
    const int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 2;
    for (int i = 0; i < cores; ++i)
      loops_.emplace_back([this] {
        while (!stop_.load(std::memory_order_relaxed)) {
        }
      });
  }
  ~BusyCores() {
    stop_ = true;
    for (std::thread& t : loops_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> loops_;
};

}  // namespace

// The names box emptied, a letter typed (the completion makes that person
// current), then an arrow key: the arrow steps from the completed name to
// its neighbour in the sorted list, which becomes current and is saved as
// such. The default seven persons, sorted: Arvid Lindqvist, Callum Ashworth,
// Lucia Ferrandi, Marianne Holloway, Nalini Varadan, Sofia Marenko, Theo
// Brandvold.
TEST(ChooserOnScreen, AnArrowAfterATypedNameStepsFromTheCompletedName) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  ASSERT_TRUE(WaitForSize(s, 433, 460));
  const auto chooser = OpenChooser(s);
  ASSERT_TRUE(chooser);
  const struct {
    const char* letter;
    const char* completed;
    const char* arrow;
    const char* stepped;
  } rows[] = {
      {"s", "Sofia Marenko", "Down", "Theo Brandvold"},
      {"l", "Lucia Ferrandi", "Up", "Callum Ashworth"},
      {"n", "Nalini Varadan", "Down", "Sofia Marenko"},
  };
  const auto current = [&](const std::string& name) {
    return s.waitUntil([&] { return s.readFile("ActiveData.qzv").rfind(name + "\r\n", 0) == 0; }, 30s);
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.letter) + " then " + row.arrow);
    // The text taken away a letter at a time from its end (each key's
    // completion would choose it whole again), then the letter.
    s.click(*chooser, 200, 142);  // the names box's text
    ASSERT_TRUE(s.settle());
    s.key("End");
    for (int i = 0; i < 20; ++i) s.key("BackSpace");
    ASSERT_TRUE(s.settle());
    s.key(row.letter);
    ASSERT_TRUE(current(row.completed)) << "the typed letter made nobody current";
    ASSERT_TRUE(s.settle());
    s.key(row.arrow);
    EXPECT_TRUE(current(row.stepped)) << "current after the arrow: " << s.readFile("ActiveData.qzv").substr(0, 20);
    ASSERT_TRUE(s.settle());
    s.screenshot(*chooser, std::string("onscreen_chooser_typed_") + row.letter + "_then_" + row.arrow);
  }
}

// The names box clicked the moment the chooser's reveal has unrolled over it
// and typed into at once (End, 20 BackSpace, "l"), every core busy: the
// click is made while the load still runs and waits for its end, and each
// key comes after it, to the box it gave the keys, so Lucia Ferrandi is
// current. Cancel takes her back; 30 rounds, each counted.
TEST(ChooserOnScreen, TheNamesBoxClickedAndTypedIntoAsItUnrollsTakesEveryKey) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(s.start());
  auto view1 = WaitForSize(s, 433, 460);
  ASSERT_TRUE(view1 && s.settle());
  const std::string first = CurrentName(s);
  ASSERT_NE(first, "Lucia Ferrandi");
  // The names box's row of the chooser, and a row below its unrolled 260
  // that the region shows only while the chooser stands whole before its
  // reveal: a click then would land while the reveal cuts the window away.
  const QRect box(36, 132, 324, 24);
  const QRect below(327, 300, 1, 1);
  int lost = 0, rounds = 0;
  std::string whatCame;
  for (int round = 1; round <= 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    BringMenus(s, *view1);
    s.moveTo(*view1, 72, 407);
    ASSERT_TRUE(s.settle());
    const auto before = s.mappedIds();
    {
      BusyCores busy;
      s.click(*view1, 72, 407);  // Name
      std::optional<Window> chooser;
      ASSERT_TRUE(s.waitUntil(
          [&] {
            for (const Window& w : s.windows()) {
              if (w.width != 654 || w.height != 442 || std::find(before.begin(), before.end(), w.id) != before.end())
                continue;
              // Both places of one read of the region: read twice, the
              // box could be seen while the chooser stands whole and the
              // row below once the reveal has cut it, and the click would
              // land on nothing.
              const QRegion region = s.region(w);
              if (Session::Shows(region, box) && !Session::Shows(region, below)) {
                chooser = w;
                return true;
              }
            }
            return false;
          },
          60s))
          << "the chooser's region never reached its names box";
      s.click(*chooser, 150, 142);
      s.key("End");
      for (int i = 0; i < 20; ++i) s.key("BackSpace");
      s.key("l");
      ASSERT_TRUE(s.settle());
    }
    ++rounds;
    const std::string now = CurrentName(s);
    if (now != "Lucia Ferrandi") {
      ++lost;
      whatCame += " " + std::to_string(round) + ": " + now + ";";
    }
    ASSERT_TRUE(s.settle());
    const auto chooser = s.waitForSettledWindow(
        [&](const Window& w) { return w.width == 654 && w.height == 442 && Unrolled(s, w, kChooserUnrolled); },
        60s);
    ASSERT_TRUE(chooser) << "no chooser after the keys";
    const auto withChooser = s.mappedIds();
    s.click(*chooser, 550, 149);  // Cancel
    view1 = WaitForSize(s, withChooser, 433, 460);
    ASSERT_TRUE(view1 && s.settle()) << "Cancel brought no view 1";
    ASSERT_EQ(CurrentName(s), first) << "Cancel did not take the pick back";
  }
  EXPECT_EQ(lost, 0) << "of " << rounds << " rounds, the keys made another person current in:" << whatCame;
}
