// The persons' names in alphabetical order in every list, as a user sees and
// picks them on the real JYX: names with accents (Windows-1252 letters in
// Names.qzv) among their plain letters, capitals and small letters as one
// letter, every initial a capital. View 1's names database and the file it
// writes, the recent names' alphabetical form, the person chooser's names box
// and its typing, the names list window and view 2's names database.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// Persons appended to the shipped ones, "Åda Berg" first of all in
// alphabetical order, "émile Zola" stored with a small initial.
const char* const kAppended[] = {"\xC9mile Arnaud", "\xE9mile Zola", "Eva Stone", "Zoe Adams", "\xC5" "da Berg"};

// Each appended person listed in Names.qzv, with a record in BirthData.qzv:
// the birth data of the first shipped person under the new name.
void appendPersons(Session& s) {
  const std::string birthData = s.readFile("BirthData.qzv");
  const std::string separator = "---------------------\r\n";
  const std::string first = birthData.substr(0, birthData.find(separator) + separator.size());
  const std::string fields = first.substr(first.find("\r\n"));
  std::string names = s.readFile("Names.qzv"), records = birthData;
  for (const char* name : kAppended) {
    names += std::string(name) + "\r\n";
    records += name + fields;
  }
  s.writeFile("Names.qzv", names);
  s.writeFile("BirthData.qzv", records);
}

std::string currentName(const Session& s) { return LineOf(s.readFile("ActiveData.qzv"), 1); }

// Places in view 1's Main size (window pixels).
constexpr int kNameLabelX = 80, kNameLabelY = 70;    // the current person's name label
constexpr int kBackgroundX = 15, kBackgroundY = 70;  // the window background left of the heading
constexpr int kListLeft = 41, kListTop = 80;         // the names database and the recent-names popup
constexpr Rgb kListBack{225, 230, 255};               // the names database's back colour
constexpr Rgb kBlack{0, 0, 0};

// View 1's names database: a left click on the name label. The pointer then
// walks down from the label onto the list a pixel row at a time, across the
// list's border, which leaves the list open.
void openNamesDatabase(Session& s, const Window& view1) {
  ByWayOf(s, view1, kBackgroundX, kBackgroundY, kNameLabelX, kNameLabelY);
  s.click(view1, kNameLabelX, kNameLabelY);
  s.settle();
  for (int y = kNameLabelY + 1; y <= kListTop + 10; ++y) {
    s.moveTo(view1, kNameLabelX, y, 1);
    s.settle();
  }
}

// The names database as view 1 lists it, one right click on it after the
// other: ListNames.qzv holds the list in the other name order each time,
// every name with its accents among its plain letters and its initials in
// capitals.
TEST(NameOrderOnScreen, View1sNamesDatabaseListsAccentedNamesWithTheirLetters) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  appendPersons(s);
  openNamesDatabase(s, *view1);
  s.moveTo(*view1, kListLeft + 90, kListTop + 300, 1);  // below the last name
  ASSERT_TRUE(s.settle());
  s.screenshot(*view1, "view1_onscreen_names_database_alphabetical");
  ASSERT_EQ(s.pixel(*view1, kListLeft + 90, kListTop + 300), kListBack) << "the names database is not shown";

  const struct {
    const char* order;
    std::vector<std::string> lines;
  } clicks[] = {
      {"last name first",
       {"Adams, Zoe", "Arnaud, \xC9mile", "Ashworth, Callum", "Berg, \xC5" "da", "Brandvold, Theo", "Ferrandi, Lucia",
        "Holloway, Marianne", "Lindqvist, Arvid", "Marenko, Sofia", "Stone, Eva", "Varadan, Nalini",
        "Zola, \xC9mile"}},
      {"first names first",
       {"\xC5" "da Berg", "Arvid Lindqvist", "Callum Ashworth", "\xC9mile Arnaud", "\xC9mile Zola", "Eva Stone",
        "Lucia Ferrandi", "Marianne Holloway", "Nalini Varadan", "Sofia Marenko", "Theo Brandvold", "Zoe Adams"}},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.order);
    const std::string before = s.readFile("ListNames.qzv");
    s.click(*view1, kListLeft + 90, kListTop + 300, 3);
    ASSERT_TRUE(s.waitUntil([&] { return s.readFile("ListNames.qzv") != before; }, 60s)) << "no list written";
    std::string expected;
    for (const std::string& line : c.lines) expected += line + " \r\n";
    EXPECT_EQ(s.readFile("ListNames.qzv"), expected);
  }
}

// The recent names in alphabetical form (a right click on the popup): a
// name stored in small letters sorts and shows as the same name stored in
// capitals ("Émile Zola" twice, one row like the other), before "Theo
// Brandvold", whom the third row makes current.
TEST(NameOrderOnScreen, TheRecentNamesAlphabeticalFormSortsAndCapitalisesAccentedNames) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  auto view1 = StartMainView1(s);
  ASSERT_TRUE(view1) << "view 1 never appeared";
  s.writeFile("RecentNames.qzv", CrLfLines({"Zoe Adams", "\xE9mile zola", "Theo Brandvold", "\xC9MILE ZOLA"}));
  ByWayOf(s, *view1, kBackgroundX, kBackgroundY, kNameLabelX, kNameLabelY);
  const int marginY = kListTop + 16 * 4 + 1;  // the popup's bottom margin, below its four rows
  s.moveTo(*view1, kListLeft + 100, marginY, 4);
  ASSERT_TRUE(s.settle());
  s.click(*view1, kListLeft + 100, marginY, 3);
  ASSERT_TRUE(s.settle());
  const QImage shot = s.screenshot(*view1, "view1_onscreen_recent_names_alphabetical");
  ASSERT_EQ(PixelOf(shot, kListLeft, kListTop + 8), kBlack) << "the recent names are not shown";
  auto row = [&](int r) { return shot.copy(kListLeft + 2, kListTop + 16 * (r - 1) + 1, 175, 15); };
  EXPECT_TRUE(row(1) == row(2)) << "the two forms of the name do not show alike, one above the other";
  EXPECT_FALSE(row(1) == row(3));

  s.moveTo(*view1, kListLeft + 100, kListTop + 16 * 2 + 8, 2);
  ASSERT_TRUE(s.settle());
  s.click(*view1, kListLeft + 100, kListTop + 16 * 2 + 8);
  EXPECT_TRUE(s.waitUntil([&] { return currentName(s) == "Theo Brandvold"; }, 60s)) << currentName(s);
}

// Where a list is picked from: in view 1 (Main) or view 2, the window JYX
// starts in.
struct Pick {
  const char* list;
  bool view2;
  const char* person;  // the person the pick makes current
  std::function<void(Session&, const Window& view)> pick;
};

// View 1's Name button brings the person chooser.
std::optional<Window> chooserOf(Session& s, const Window& view1) {
  BringMenus(s, view1);
  s.moveTo(view1, 72, 407);
  s.settle();
  const auto before = s.mappedIds();
  s.click(view1, 72, 407);
  auto chooser = WaitForSize(s, before, 654, 442);
  if (chooser) s.settle();
  return chooser;
}

// The first entry of every list and the first name a typed "e" completes to
// are the alphabetically first: a pick there makes that person current.
TEST(NameOrderOnScreen, EveryPersonListPicksInAlphabeticalOrder) {
  const Pick picks[] = {
      {"view 1's names database", false, "\xC5" "da Berg",
       [](Session& s, const Window& view1) {
         openNamesDatabase(s, view1);
         s.moveTo(view1, kListLeft + 60, kListTop + 10, 1);
         s.settle();
         s.screenshot(view1, "view1_onscreen_names_database_first_name");
         s.click(view1, kListLeft + 60, kListTop + 10);
       }},
      {"the names list window", false, "\xC5" "da Berg",
       [](Session& s, const Window& view1) {
         // The side-window button over the name label, from the left.
         s.moveTo(view1.x - 40, view1.y + kNameLabelY, 1);
         ByWayOf(s, view1, 100, kNameLabelY, 71, 51);
         const auto before = s.mappedIds();
         s.click(view1, 71, 51);
         const auto list = s.waitForNewWindow(
             before, [](const Window& w) { return w.width >= 266 && w.width <= 267 && w.height == 376; }, 60s);
         ASSERT_TRUE(list) << "no names list window";
         s.settle();
         s.screenshot(*list, "onscreen_names_list_alphabetical");
         s.click(*list, 100, 40);  // the first row
       }},
      {"the chooser's names box", false, "\xC5" "da Berg",
       [](Session& s, const Window& view1) {
         const auto chooser = chooserOf(s, view1);
         ASSERT_TRUE(chooser) << "no chooser";
         const auto before = s.mappedIds();
         s.click(*chooser, 348, 142);  // the names box's arrow
         const auto list =
             s.waitForNewWindow(before, [&](const Window& w) { return w.y > chooser->y + 140; }, 60s);
         ASSERT_TRUE(list) << "the names box did not open";
         s.settle();
         s.screenshot(*list, "onscreen_chooser_names_alphabetical");
         s.click(*list, 60, 10);  // the first entry
       }},
      {"the chooser's names box, typed", false, "\xC9mile Arnaud",
       [](Session& s, const Window& view1) {
         const auto chooser = chooserOf(s, view1);
         ASSERT_TRUE(chooser) << "no chooser";
         s.click(*chooser, 200, 142);  // the names box's text
         s.settle();
         s.key("BackSpace");
         s.settle();
         s.key("e");
         s.settle();
         s.screenshot(*chooser, "onscreen_chooser_typed_e");
       }},
      {"view 2's names database", true, "\xC5" "da Berg",
       [](Session& s, const Window& view2) {
         ByWayOf(s, view2, 364, 20, 364, 49);  // the name label, from the background above it
         s.click(view2, 364, 49);
         s.settle();
         for (int y = 50; y <= 69; ++y) {  // down onto the first name, a pixel row at a time
           s.moveTo(view2, 365, y, 1);
           s.settle();
         }
         s.screenshot(view2, "view2_onscreen_names_database_alphabetical");
         s.click(view2, 365, 69);
       }},
  };
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.list);
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    // View 2 as the start view: the first two lines of the preferences.
    if (p.view2) s.writeFile("Pref.qzv", ShippedPrefsWith({{1, 2}, {2, 1}}));
    ASSERT_TRUE(s.start());
    const auto view = WaitForSize(s, p.view2 ? 800 : 433, p.view2 ? 539 : 460);
    ASSERT_TRUE(view) << "the start view never appeared";
    appendPersons(s);
    p.pick(s, *view);
    EXPECT_TRUE(s.waitUntil([&] { return currentName(s) == p.person; }, 60s)) << currentName(s);
  }
}

}  // namespace
