// The persons' names in alphabetical order in every list, as a user sees and
// picks them on the real JYX: names with accents (Windows-1252 letters in
// Names.qzv) among their plain letters, capitals and small letters as one
// letter, every initial a capital. View 1's names database and the file it
// writes, the recent names' alphabetical form, the person chooser's names box
// and its typing, the names list window and view 2's names database. Names
// with accents typed, picked and edited as any name: the é key in the names
// box, a name stored in small letters picked where it shows capitalised, and
// Edit Name's Done keeping an accented name.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "onscreen/ButtonLook.h"
#include "onscreen/OnScreenSteps.h"
#include "support/OnScreen.h"

namespace {

using namespace std::chrono_literals;
using namespace testsupport::onscreen;

// Persons appended to the shipped ones, "Åda Berg" first of all in
// alphabetical order, "émile Zola" stored with a small initial.
const char* const kAppended[] = {"\xC9mile Arnaud", "\xE9mile Zola", "Eva Stone", "Zoe Adams", "\xC5" "da Berg"};

// Each appended person listed in Names.qzv, with a record in BirthData.qzv.
void appendPersons(Session& s) { AppendPersons(s, {std::begin(kAppended), std::end(kAppended)}); }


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
  EXPECT_TRUE(s.waitUntil([&] { return CurrentName(s) == "Theo Brandvold"; }, 60s)) << CurrentName(s);
}

// Where a list is picked from: in view 1 (Main) or view 2, the window JYX
// starts in.
struct Pick {
  const char* list;
  bool view2;
  const char* person;  // the person the pick makes current
  std::function<void(Session&, const Window& view)> pick;
};

// The names list window, from view 1's side-window button over the name
// label, reached from the left.
std::optional<Window> namesListWindowOf(Session& s, const Window& view1) {
  s.moveTo(view1.x - 40, view1.y + kNameLabelY, 1);
  ByWayOf(s, view1, 100, kNameLabelY, 71, 51);
  const auto before = s.mappedIds();
  s.click(view1, 71, 51);
  auto list = s.waitForNewWindow(
      before, [](const Window& w) { return w.width >= 266 && w.width <= 267 && w.height == 376; }, 60s);
  if (list) s.settle();
  return list;
}

// An entry (from 0) of the chooser's names box picked from its drop-down
// list, whose entries are 15 pixels high; the list kept in `shot`.
void pickFromNamesBox(Session& s, const Window& chooser, int entry, const std::string& shot) {
  const auto before = s.mappedIds();
  s.click(chooser, 348, 142);  // the names box's arrow
  const auto list = s.waitForNewWindow(before, [&](const Window& w) { return w.y > chooser.y + 140; }, 60s);
  ASSERT_TRUE(list) << "the names box did not open";
  ASSERT_TRUE(s.settle());
  // The list opens at the name the box shows; Home brings its first entry
  // to the top (nothing is chosen by it).
  s.key("Home");
  ASSERT_TRUE(s.settle());
  s.screenshot(*list, shot);
  s.click(*list, 60, 8 + 15 * entry);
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
         const auto list = namesListWindowOf(s, view1);
         ASSERT_TRUE(list) << "no names list window";
         s.screenshot(*list, "onscreen_names_list_alphabetical");
         s.click(*list, 100, 40);  // the first row
       }},
      {"the chooser's names box", false, "\xC5" "da Berg",
       [](Session& s, const Window& view1) {
         const auto chooser = ChooserOf(s, view1);
         ASSERT_TRUE(chooser) << "no chooser";
         pickFromNamesBox(s, *chooser, 0, "onscreen_chooser_names_alphabetical");
       }},
      {"the chooser's names box, typed", false, "\xC9mile Arnaud",
       [](Session& s, const Window& view1) {
         const auto chooser = ChooserOf(s, view1);
         ASSERT_TRUE(chooser) << "no chooser";
         s.click(*chooser, 200, 142);  // the names box's text
         s.settle();
         s.key("BackSpace");
         s.settle();
         s.key("eacute");  // the first name that begins with é, before "Eva Stone"
         s.settle();
         s.screenshot(*chooser, "onscreen_chooser_typed_eacute_first");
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
    const auto view = p.view2 ? WaitForSize(s, 800, 539, kView2Unrolled) : WaitForSize(s, 433, 460);
    ASSERT_TRUE(view) << "the start view never appeared";
    appendPersons(s);
    p.pick(s, *view);
    EXPECT_TRUE(s.waitUntil([&] { return CurrentName(s) == p.person; }, 60s)) << CurrentName(s);
  }
}

// ---- Accented names typed, picked and edited --------------------------------

// Persons appended to the shipped ones, each with a record of its own (the
// first shipped person's birth data on a day of its own): "émile Zola" and
// "oscar Wilde" stored in small letters, as a first-run import takes them.
struct Typed {
  const char* name;
  const char* day;
};
const Typed kTyped[] = {{"\xC9mile Arnaud", "11"}, {"\xE9mile Zola", "12"},   {"Emile Zola", "13"},
                        {"Eva Stone", "14"},       {"\xD8ystein Berg", "15"}, {"oscar Wilde", "16"}};

// The record of one of them, as BirthData.qzv holds it.
std::string typedRecord(const Session& s, const Typed& t) {
  const std::string birthData = s.readFile("BirthData.qzv");
  const size_t nameEnd = birthData.find("\r\n");
  std::string fields = birthData.substr(nameEnd, birthData.find("---------------------\r\n") + 23 - nameEnd);
  // Lines 2-4 (year, month number, month name), then the day.
  size_t day = 0;
  for (int n = 0; n < 4; ++n) day = fields.find("\r\n", day) + 2;
  fields.replace(day, fields.find("\r\n", day) - day, t.day);
  return t.name + fields;
}

const Typed& typedNamed(const char* name) {
  for (const Typed& t : kTyped)
    if (std::string(t.name) == name) return t;
  return kTyped[0];
}

// Those persons, and `more` after them, listed with their records.
void appendTypedPersons(Session& s, const std::vector<Typed>& more = {}) {
  std::string names = s.readFile("Names.qzv"), records = s.readFile("BirthData.qzv");
  std::vector<Typed> persons(std::begin(kTyped), std::end(kTyped));
  persons.insert(persons.end(), more.begin(), more.end());
  for (const Typed& t : persons) {
    names += std::string(t.name) + "\r\n";
    records += typedRecord(s, t);
  }
  s.writeFile("Names.qzv", names);
  s.writeFile("BirthData.qzv", records);
}

// View 1 with the persons above (and `more`) appended, and its person
// chooser.
std::optional<Window> typedPersonsChooser(Session& s, const std::vector<Typed>& more = {}) {
  const auto view1 = StartMainView1(s);
  if (!view1) return std::nullopt;
  appendTypedPersons(s, more);
  return ChooserOf(s, *view1);
}

// The person current once `t` is: ActiveData.qzv holds that record, and
// no box said that the pick was refused.
void expectCurrent(Session& s, const Typed& t) {
  EXPECT_TRUE(s.waitUntil([&] { return CurrentName(s) == t.name; }, 30s)) << CurrentName(s);
  ASSERT_TRUE(s.settle());
  EXPECT_EQ(s.readFile("ActiveData.qzv"), typedRecord(s, t));
  EXPECT_TRUE(s.windowsTitled("Note:").empty()) << "a box refused " << t.name;
}
void expectCurrent(Session& s, const char* name) { expectCurrent(s, typedNamed(name)); }

// In the chooser's names box: the é key completes to the first name that
// begins with é, who becomes current; "e m i l e space z", typed key by key,
// reaches "Emile Zola": every completion goes by the letters typed, not by
// the É an earlier one showed.
TEST(NameOrderOnScreen, TheChoosersNamesBoxCompletesTheLettersTyped) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto chooser = typedPersonsChooser(s);
  ASSERT_TRUE(chooser) << "no chooser";
  auto lines = [&] { return s.grab(*chooser).copy(36, 163, 324, 50); };
  const QImage shipped = lines();

  ASSERT_NO_FATAL_FAILURE(EmptyNamesBox(s, *chooser));
  s.key("eacute");
  expectCurrent(s, "\xC9mile Arnaud");
  s.screenshot(*chooser, "onscreen_chooser_typed_eacute");
  const QImage arnaud = lines();
  EXPECT_FALSE(arnaud == shipped) << "the birth-data lines still show the person current before";

  ASSERT_NO_FATAL_FAILURE(EmptyNamesBox(s, *chooser));
  for (const char c : std::string("emile z")) {
    s.typeText(std::string(1, c));
    ASSERT_TRUE(s.settle());
  }
  expectCurrent(s, "Emile Zola");
  s.screenshot(*chooser, "onscreen_chooser_typed_emile_z");
  EXPECT_FALSE(lines() == arnaud) << "the birth-data lines still show \xC9mile Arnaud";
}

// A name stored in small letters ("émile Zola", "oscar Wilde") shows with
// capitals in the names list window and in the chooser's names box; a pick
// there makes that person current, and a person shown alike beside it
// ("Émile Zola" stored so as well) is never picked in its place.
TEST(NameOrderOnScreen, ANameStoredInSmallLettersIsPickedWhereItShowsCapitalised) {
  {
    SCOPED_TRACE("the names list window");
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    auto view1 = StartMainView1(s);
    ASSERT_TRUE(view1) << "view 1 never appeared";
    appendTypedPersons(s);
    const auto list = namesListWindowOf(s, *view1);
    ASSERT_TRUE(list) << "no names list window";
    s.screenshot(*list, "onscreen_names_list_small_letters");
    // Rows of 15 pixels from the list's top (31): Arvid, Callum, Émile
    // Arnaud, Emile Zola, Émile Zola, Eva, Lucia, Marianne, Nalini, Oscar.
    for (const auto& [row, name] : {std::pair<int, const char*>{4, "\xE9mile Zola"}, {9, "oscar Wilde"}}) {
      s.click(*list, 100, 31 + 15 * row + 7);
      expectCurrent(s, name);
    }
  }
  {
    SCOPED_TRACE("the chooser's names box");
    Session s;
    if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
    // "Émile Zola" stored with its capital too: two rows shown alike.
    const Typed capital{"\xC9mile Zola", "17"};
    const auto chooser = typedPersonsChooser(s, {capital});
    ASSERT_TRUE(chooser) << "no chooser";
    // Entries of 15 pixels: Arvid, Callum, Émile Arnaud, Emile Zola, then
    // émile Zola and Émile Zola, both shown "Émile Zola".
    for (const auto& [entry, person] :
         {std::pair<int, Typed>{5, capital}, {4, typedNamed("\xE9mile Zola")}, {5, capital}}) {
      ASSERT_NO_FATAL_FAILURE(pickFromNamesBox(s, *chooser, entry, "onscreen_chooser_names_small_letters"));
      expectCurrent(s, person);
    }
    // Typed: "o" completes to "Oscar Wilde", the record "oscar Wilde".
    ASSERT_NO_FATAL_FAILURE(EmptyNamesBox(s, *chooser));
    s.key("o");
    expectCurrent(s, "oscar Wilde");
    s.screenshot(*chooser, "onscreen_chooser_typed_o_small_letters");
  }
}

// Edit Name of "Émile Arnaud": the birth-data window opens with the name in
// its name box; its last name typed anew with an accented capital
// ("Åberg"), Done renames the person, the É kept: the record, the listed
// name and the current person change in their name alone.
TEST(NameOrderOnScreen, EditNameKeepsAnAccentedNameThroughDone) {
  Session s;
  if (!s.haveDisplay()) GTEST_SKIP() << "no X server with XTest";
  const auto chooser = typedPersonsChooser(s);
  ASSERT_TRUE(chooser) << "no chooser";
  ASSERT_NO_FATAL_FAILURE(pickFromNamesBox(s, *chooser, 2, "onscreen_edit_name_accented_picked"));  // Émile Arnaud
  expectCurrent(s, "\xC9mile Arnaud");
  const std::string births = s.readFile("BirthData.qzv"), names = s.readFile("Names.qzv"),
                    recent = s.readFile("RecentNames.qzv"), active = s.readFile("ActiveData.qzv");

  const auto beforeEdit = s.mappedIds();
  s.click(*chooser, 550, 74);  // Edit Name
  const auto entry = WaitForSize(s, beforeEdit, 654, 442, kNameStepUnrolled);
  ASSERT_TRUE(entry) << "no birth-data window";
  ParkPointer(s);
  ASSERT_TRUE(s.settle());
  const QImage opened = s.screenshot(*entry, "onscreen_edit_name_accented");
  // The name box (255 x 19 at 105, 133) holds the name's dark letters.
  auto darkInNameBox = [](const QImage& shot) {
    int dark = 0;
    for (int y = 133; y < 152; ++y)
      for (int x = 105; x < 360; ++x) {
        const Rgb p = PixelOf(shot, x, y);
        if (p.r < 80 && p.g < 80 && p.b < 80) ++dark;
      }
    return dark;
  };
  const int whole = darkInNameBox(opened);
  EXPECT_GT(whole, 40) << "the name box is empty";

  // "Arnaud" taken back and "Åberg" typed: the box keeps every letter.
  for (int i = 0; i < 6; ++i) s.key("BackSpace");
  s.typeText("\xC5" "berg");
  ParkPointer(s);
  ASSERT_TRUE(s.settle());
  const QImage renamed = s.screenshot(*entry, "onscreen_edit_name_accented_renamed");
  EXPECT_GT(darkInNameBox(renamed), whole / 2) << "the name box lost letters";
  const auto back = DoneBackToChooser(s, *entry);
  ASSERT_TRUE(back) << "Done did not bring the chooser back";
  s.screenshot(*back, "onscreen_edit_name_accented_done");
  EXPECT_TRUE(s.windowsTitled("Note:").empty());
  // The person's one line that bears the name, renamed.
  auto renamedIn = [](std::string file) {
    const std::string old = "\xC9mile Arnaud\r\n";
    const size_t at = file.find(old);
    if (at != std::string::npos) file.replace(at, old.size(), "\xC9mile \xC5" "berg\r\n");
    return file;
  };
  EXPECT_EQ(s.readFile("BirthData.qzv"), renamedIn(births));
  EXPECT_EQ(s.readFile("Names.qzv"), renamedIn(names));
  EXPECT_EQ(s.readFile("RecentNames.qzv"), recent);
  EXPECT_EQ(s.readFile("ActiveData.qzv"), renamedIn(active));
}

}  // namespace
