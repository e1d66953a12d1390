// The person chooser and the birth-data window as a user works them: a new
// person entered at an AM time and another at a PM time, the birth time by
// clicks on the grids, read back from BirthData.qzv exactly as the grids
// showed it; and the birth-data window opening exactly over the chooser
// (and the chooser coming back there) in each size of view 1; the chooser's
// names box under a pointer that came onto it as the chooser opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "onscreen/ButtonLook.h"
#include "onscreen/OnScreenSteps.h"
#include "onscreen/WindowManagers.h"
#include "platform/runtime/Files.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

constexpr Rgb kLit{40, 240, 190};  // the grids' lit cell
constexpr ButtonLook kOn{Caption::Enabled, Face::Normal}, kOff{Caption::Greyed, Face::Normal};

// The shipped preferences with view 1 in the given size (0 Main, 1
// Enhanced, 2 Full): the third line.
std::string prefsWithViewMode(int mode) {
  std::string bytes = platform::ReadAllBytes(std::string(JYX_SOURCE_DIR) + "/resources/JYX/BAS-Pref.qzv");
  size_t a = bytes.find("\r\n") + 2;
  a = bytes.find("\r\n", a) + 2;
  const size_t b = bytes.find("\r\n", a);
  return bytes.substr(0, a) + " " + std::to_string(mode) + " " + bytes.substr(b);
}

// View 1's Name button opens the chooser (654 x 442).
// (Main shows its menu row after a click on Menu.)
std::optional<Window> openChooser(Session& s, const Window& view1, int mode) {
  if (mode == 0) {
    BringMenus(s, view1);
  } else {
    // Around the window and up from below it: a path over the long-term
    // bars would put their legend over the menu row.
    s.moveTo(1900, view1.y + view1.height + 30);
    s.moveTo(view1.x + 72, view1.y + view1.height + 30);
    s.settle();
  }
  const auto before = s.mappedIds();
  s.moveTo(view1, 72, mode == 0 ? 408 : 497);
  s.settle();
  s.click(view1, 72, mode == 0 ? 408 : 497);
  auto chooser = WaitForSize(s, before, 654, 442, kChooserUnrolled);
  if (chooser) s.settle();
  if (!chooser) s.screenshot(view1, "onscreen_people_no_chooser_" + std::to_string(mode));
  return chooser;
}

struct Session1 {
  explicit Session1(WindowManager manager = WindowManager::Bare) : s(manager) {}
  Session s;
  std::optional<Window> view1;
  bool start(int mode) {
    if (!s.haveDisplay()) return false;
    s.writeFile("Pref.qzv", prefsWithViewMode(mode));
    if (!s.start()) return false;
    // View 1 at the size of the mode: Main, Enhanced, Full.
    constexpr int kSizes[3][2] = {{433, 460}, {433, 593}, {800, 599}};
    view1 = WaitForSize(s, kSizes[mode][0], kSizes[mode][1]);
    return view1 && s.settle();
  }
};

// The last record of BirthData.qzv, its fields.
std::vector<std::string> lastRecord(const std::string& birthData) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = birthData.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(birthData.substr(start, at - start));
  std::vector<std::string> last;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("-----", 0) == 0) {
      if (i + 1 < lines.size()) last.clear();
      continue;
    }
    last.push_back(lines[i]);
  }
  return last;
}

// New Name on the chooser, the person entered by clicks (the name typed),
// 1980 May 9 at 2:30 AM or PM, the first major country and its first city,
// then Done. `beforeDone`: the windows mapped when Done was clicked.
void enterPerson(Session& s, const Window& chooser, const std::string& name, bool pm, const std::string& shot,
                 std::vector<unsigned long>& beforeDone) {
  const auto before = s.mappedIds();
  s.click(chooser, 550, 49);  // New Name
  auto entry = WaitForSize(s, before, 654, 442, kNameStepUnrolled);
  ASSERT_TRUE(entry) << "the birth-data window never appeared";
  ASSERT_TRUE(s.settle());
  ExpectLitUnderThePointer(s, *entry, kBirthDataHelp, kBirthDataBackgroundX, kBirthDataBackgroundY);
  ExpectBirthDataRow(s, *entry, "opened", kOff, kOff);
  s.click(*entry, 200, 142);  // the name box
  s.typeText(name);
  s.settle();
  ExpectBirthDataRow(s, *entry, "name typed", kOff, kOn);
  ASSERT_TRUE(NextToYearGrid(s, *entry));
  // Each later step: Back and Next enabled (Next pressed until the pointer
  // reaches the background on its way to a grid).
  ExpectBirthDataRow(s, *entry, "year step", kOn, {Caption::Enabled, Face::Pressed});
  const ButtonLook nextOn{Caption::Enabled, Face::Any};
  const struct {
    int x, y;
    const char* step;
  } clicks[] = {{63, 298, "1980: month step"}, {152, 305, "May: day step"},     {214, 261, "9: time question"},
                {353, 267, "arrow: hour step"}, {149, 292, "2: minute step"}, {248, 342, "30: AM/PM step"}};
  for (const auto& c : clicks) {
    s.click(*entry, c.x, c.y);
    ASSERT_TRUE(s.settle());
    ExpectBirthDataRow(s, *entry, c.step, kOn, nextOn);
  }
  // The AM/PM grid lights the row that is stored if nothing is clicked: PM
  // for a new person.
  s.screenshot(*entry, shot + "_ampm_grid");
  EXPECT_EQ(s.pixel(*entry, 274, 281), kLit) << "PM row";
  EXPECT_NE(s.pixel(*entry, 274, 257), kLit) << "AM row";
  s.click(*entry, 292, pm ? 290 : 266);
  ASSERT_TRUE(s.settle());
  s.screenshot(*entry, shot + "_country_step");
  EXPECT_EQ(s.pixel(*entry, 274, 255), Rgb({0, 0, 0})) << "the AM/PM value box's frame";
  s.click(*entry, 430, 140);  // the first major country
  ASSERT_TRUE(s.settle());
  s.screenshot(*entry, shot + "_city_step");
  s.click(*entry, 230, 330);  // its first city
  ASSERT_TRUE(s.settle());
  s.click(*entry, 585, 99);  // Next: the end step
  ASSERT_TRUE(s.settle());
  s.screenshot(*entry, shot + "_end_step");
  beforeDone = s.mappedIds();
  s.click(*entry, 550, 124);  // Done
}

TEST(PeopleOnScreen, PersonsEnteredAtAnAmAndAPmTimeAreStoredAsShown) {
  for (const bool pm : {false, true}) {
    Session1 run;
    if (!run.s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    ASSERT_TRUE(run.start(0));
    Session& s = run.s;
    auto chooser = openChooser(s, *run.view1, 0);
    ASSERT_TRUE(chooser) << "the chooser never appeared";
    const std::string name = pm ? "Pat Dusk" : "Amy Dawn";
    const std::string before = s.readFile("BirthData.qzv");
    std::vector<unsigned long> beforeDone;
    enterPerson(s, *chooser, name, pm, pm ? "onscreen_people_pm" : "onscreen_people_am", beforeDone);
    ASSERT_FALSE(beforeDone.empty()) << "Done was not reached";
    // Back in the chooser, which shows the new person's lines.
    auto back = WaitForSize(s, beforeDone, 654, 442, kChooserUnrolled);
    ASSERT_TRUE(back);
    ASSERT_TRUE(s.settle());
    s.screenshot(*back, pm ? "onscreen_people_pm_chooser" : "onscreen_people_am_chooser");
    const std::string after = s.readFile("BirthData.qzv");
    ASSERT_GT(after.size(), before.size()) << "nothing stored";
    const std::vector<std::string> rec = lastRecord(after);
    ASSERT_EQ(rec.size(), 15u);
    EXPECT_EQ(rec[0], name);
    EXPECT_EQ(rec[1], "1980");
    EXPECT_EQ(rec[2], "5");
    EXPECT_EQ(rec[4], "9");
    EXPECT_EQ(rec[5], "2");
    EXPECT_EQ(rec[6], "30");
    EXPECT_EQ(rec[7], pm ? "PM" : "AM");
    // The person is current, record for record.
    EXPECT_EQ(s.readFile("ActiveData.qzv"), after.substr(after.rfind(name + "\r\n")));
  }
}

// The birth-data window takes the chooser's place exactly, and the chooser
// comes back to it, whichever size of view 1 opened the chooser.
TEST(PeopleOnScreen, TheBirthDataWindowOpensOverTheChooserInEverySize) {
  for (int mode : {0, 1, 2}) {
    Session1 run;
    if (!run.s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    ASSERT_TRUE(run.start(mode)) << mode;
    Session& s = run.s;
    auto chooser = openChooser(s, *run.view1, mode);
    ASSERT_TRUE(chooser) << mode;
    const auto beforeEdit = s.mappedIds();
    s.click(*chooser, 550, 74);  // Edit Name
    auto entry = WaitForSize(s, beforeEdit, 654, 442, kNameStepUnrolled);
    ASSERT_TRUE(entry) << mode;
    ASSERT_TRUE(s.settle());
    EXPECT_EQ(entry->x, chooser->x) << mode;
    EXPECT_EQ(entry->y, chooser->y) << mode;
    // What shows is the name step over the chooser's place: its Help button.
    EXPECT_EQ(s.pixel(*entry, 480, 36), Rgb({60, 60, 60})) << mode;
    // Its faces as the load paints them: the ramp from row 2 over 24 rows.
    EXPECT_EQ(s.pixel(*entry, 610, 49), Rgb({226, 226, 226})) << mode;
    EXPECT_EQ(s.pixel(*entry, 610, 37), Rgb({255, 255, 255})) << mode;
    s.screenshot(*entry, "onscreen_people_over_chooser_" + std::to_string(mode));
    // A stored name: Next enabled on the name step, Back not. (It opened
    // with its Cancel button under the pointer.)
    ExpectLitUnderThePointer(s, *entry, kBirthDataCancel, kBirthDataBackgroundX, kBirthDataBackgroundY);
    ExpectBirthDataRow(s, *entry, "Edit Name opened", kOff, kOn);
    const auto beforeCancel = s.mappedIds();
    s.click(*entry, 550, 74);  // Cancel
    auto again = WaitForSize(s, beforeCancel, 654, 442, kChooserUnrolled);
    ASSERT_TRUE(again) << mode;
    EXPECT_EQ(again->x, chooser->x) << mode;
    EXPECT_EQ(again->y, chooser->y) << mode;
  }
}

// A new 654 x 442 window (not one of `before`) caught the moment it first
// shows `box`, the program held there (let run in turns of 2 ms, held at
// each look): the pointer onto the box in one motion and, with
// `clickAndType`, a click there and End, BackSpace, "l". The window, or
// nothing when none showed the box within a minute (or the program ended).
std::optional<Window> OntoTheBoxAsItShows(Session& s, const std::vector<unsigned long>& before, const QRect& box,
                                          bool clickAndType) {
  std::optional<Window> caught;
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (!caught && std::chrono::steady_clock::now() < end) {
    const bool held = s.whileProgramHeld([&] {
      for (const Window& w : s.windows()) {
        if (w.width != 654 || w.height != 442 || !s.shows(w, box) ||
            std::find(before.begin(), before.end(), w.id) != before.end())
          continue;
        caught = w;
        s.moveTo(w.x + box.center().x(), w.y + box.center().y(), 1);
        if (clickAndType) {
          s.press();
          s.release();
          for (const char* k : {"End", "BackSpace", "l"}) s.key(k);
        }
        return;
      }
    });
    if (!held) return std::nullopt;
    if (!caught) std::this_thread::sleep_for(2ms);
  }
  return caught;
}

// The birth-data window of Edit Name after Marianne Holloway's name was
// typed into as "Marianne Hollowal" (End, BackSpace, "l"): the changed name
// brings Done below Back and Next, and Done stores her by that name.
void ExpectDoneStoresHollowal(Session& s, const Window& entry) {
  ExpectBirthDataRow(s, entry, "name typed", kOff, kOn);
  ExpectButtons(s, entry, "name typed", {{{"Done", 480, 111, 140, 26}, kOn}});
  const auto beforeDone = s.mappedIds();
  s.click(entry, 550, 124);  // Done
  ASSERT_TRUE(WaitForSize(s, beforeDone, 654, 442, kChooserUnrolled)) << "Done brought no chooser";
  ASSERT_TRUE(s.settle());
  const std::string stored = s.readFile("BirthData.qzv");
  EXPECT_NE(stored.find("Marianne Hollowal\r\n"), std::string::npos) << stored.substr(0, 400);
  EXPECT_EQ(stored.find("Marianne Holloway\r\n"), std::string::npos);
}

// The birth-data window's journeys that open it run on the bare server and
// under a window manager.
class BirthDataWindows : public UnderWindowManagers {};
JYX_BARE_AND_UNDER_OPENBOX(BirthDataWindows);

// The name box of the birth-data window clicked and typed into (End,
// BackSpace, "l") the moment the window first shows it over the chooser,
// the program held at that moment: the keys, which the X server sends to the
// chooser that had the focus and that the program then closes, reach the
// box the click was on. The name shows as typed, Done comes, and Done
// stores the person by that name.
TEST(PeopleOnScreen, TheNameBoxClickedAndTypedIntoAsTheEntryOpensTakesEveryKey) {
  Session1 run;
  if (!run.s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(run.start(0));
  Session& s = run.s;
  const auto chooser = openChooser(s, *run.view1, 0);
  ASSERT_TRUE(chooser);
  ASSERT_NE(s.readFile("BirthData.qzv").find("Marianne Holloway\r\n"), std::string::npos);
  const QRect box(100, 130, 261, 25);
  const auto beforeEdit = s.mappedIds();
  s.click(*chooser, 550, 74);  // Edit Name
  const auto entry = OntoTheBoxAsItShows(s, beforeEdit, box, true);
  ASSERT_TRUE(entry) << "the birth-data window never showed its name box";
  ASSERT_TRUE(s.settle());
  s.screenshot(*entry, "onscreen_people_typed_as_it_opens");
  ExpectDoneStoresHollowal(s, *entry);
}

// The birth-data window takes the keyboard as it opens in the chooser's
// place: Edit Name, the pointer moved aside off the window, and End,
// BackSpace and "l" typed the moment the window is mapped, with no click:
// the keys go to the window opened, wherever the pointer stands, and reach
// its name box; the name stored is the name as typed.
TEST_P(BirthDataWindows, TheNameBoxTakesTheKeysTypedAsTheEntryOpens) {
  Session1 run(manager());
  if (!run.s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  ASSERT_TRUE(run.start(0));
  Session& s = run.s;
  const auto chooser = openChooser(s, *run.view1, 0);
  ASSERT_TRUE(chooser);
  const auto beforeEdit = s.mappedIds();
  s.click(*chooser, 550, 74);  // Edit Name
  std::optional<Window> entry;
  ASSERT_TRUE(s.waitUntil(
      [&] {
        for (const Window& w : s.windows())
          if (w.width == 654 && w.height == 442 &&
              std::find(beforeEdit.begin(), beforeEdit.end(), w.id) == beforeEdit.end())
            entry = w;
        return entry.has_value();
      },
      90s))
      << "the birth-data window never opened";
  s.moveTo(entry->x - 40, entry->y + 100, 1);
  for (const char* key : {"End", "BackSpace", "l"}) s.key(key);
  ASSERT_TRUE(WaitUntilUnrolled(s, *entry, kNameStepUnrolled) && s.settle());
  s.screenshot(*entry, "onscreen_people_typed_as_it_opens_no_click");
  ExpectActiveWindow(s, *entry);
  ExpectDoneStoresHollowal(s, *entry);
}

// The names box under a pointer that came onto it as the chooser opened,
// the program held at the moment the chooser first shows the box: the
// pointer moved onto the box there in one motion (and, in the second case,
// the box clicked and typed into: End, BackSpace, "l"), then the reveal let
// run on to its end. The reveal's later steps change the window's shape
// under the resting pointer, for which the X server has the pointer leave
// the window and come in again at once. Once the screen has settled the
// box looks as a box the pointer has come onto in the open chooser: its
// arrow part lit as on hover, not as with the pointer elsewhere.
TEST(PeopleOnScreen, TheNamesBoxUnderAPointerThatCameAsTheChooserOpenedLooksHovered) {
  const QRect box(36, 132, 324, 22);
  const QRect arrowPart(340, 134, 19, 20);
  const QPoint background(420, 225);
  struct Case {
    const char* name;
    bool clickAndType;
  };
  for (const Case& c : {Case{"pointer moved onto the box", false}, Case{"box clicked and typed into", true}}) {
    SCOPED_TRACE(c.name);
    Session1 run;
    if (!run.s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    ASSERT_TRUE(run.start(0));
    Session& s = run.s;
    BringMenus(s, *run.view1);
    s.moveTo(*run.view1, 72, 408);  // Name
    ASSERT_TRUE(s.settle());
    const auto before = s.mappedIds();
    s.click(*run.view1, 72, 408);
    const auto chooser = OntoTheBoxAsItShows(s, before, box, c.clickAndType);
    ASSERT_TRUE(chooser) << "the chooser never showed its names box";
    ASSERT_TRUE(WaitForSize(s, 654, 442, kChooserUnrolled)) << "the chooser's reveal never ended";
    const QImage arrived = s.grab(*chooser).copy(arrowPart);
    // The faces to tell apart: the pointer on the background, and back on
    // the box in one motion.
    s.moveTo(*chooser, background.x(), background.y());
    ASSERT_TRUE(s.settle());
    const QImage elsewhere = s.grab(*chooser).copy(arrowPart);
    s.moveTo(*chooser, box.center().x(), box.center().y());
    ASSERT_TRUE(s.settle());
    const QImage hovered = s.grab(*chooser).copy(arrowPart);
    ASSERT_NE(hovered, elsewhere) << "the arrow part lights on hover";
    if (arrived != hovered) s.screenshot(*chooser, std::string("onscreen_people_names_box_unlit_") +
                                                       (c.clickAndType ? "typed" : "moved"));
    EXPECT_EQ(arrived, hovered) << "arrow part " << (arrived == elsewhere ? "unlit" : "unlike either face")
                                << "; pixel at its middle " << PixelOf(arrived, 10, 4).r << ","
                                << PixelOf(arrived, 10, 4).g << "," << PixelOf(arrived, 10, 4).b;
  }
}

}  // namespace
